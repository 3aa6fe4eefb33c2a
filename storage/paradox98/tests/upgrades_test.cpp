// The upgrades of a set from before the later columns: every column of the
// declaration with its type, rows kept, nothing rewritten the second time,
// a widened column keeps its values, a failure leaves the table as it was.
#include "platform/fs/atomicfile.h"
#include "platform/db/restructure.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::db::TTable;

// Gives a column's type in the letters the declaration uses, so that both lists can be compared as
// text. The width is added for texts only, as in A70. A type without a case of its own comes out
// as F.
QString Typ(const platform::db::TFieldDef& d)
{
    using platform::db::TFieldType;
    switch (d.DataType) {
    case TFieldType::ftString:
        return QStringLiteral("A%1").arg(d.Size);
    case TFieldType::ftInteger:
        return QStringLiteral("I");
    case TFieldType::ftSmallint:
        return QStringLiteral("S");
    case TFieldType::ftDate:
        return QStringLiteral("D");
    default:
        return QStringLiteral("F");
    }
}

// "NAME:TYPE" of every column the table holds, in upper case, sorted.
QStringList Sloupce(const QString& adresar, const QString& soubor)
{
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(soubor);
    // Reading must not change the files, since some tests compare their bytes before and after.
    t.SetReadOnly(true);
    t.Open();
    QStringList s;
    for (int i = 0; i < t.FieldDefs().Count(); ++i)
        s << t.FieldDefs()[i].Name.toUpper() + QLatin1Char(':') + Typ(t.FieldDefs()[i]);
    // The order of the columns is left out of the comparison: both this list and that of
    // Deklarovane are sorted.
    s.sort();
    return s;
}

// The counterpart of Sloupce, made from the declaration instead of the file: a text column of
// width 70 named BZL_VYUZ becomes "BZL_VYUZ:A70". Columns that do not belong to the given edition
// are left out, so the same table can have different expected lists.
QStringList Deklarovane(const storage::TTabulkaSady& decl, const storage::TEdice& edice)
{
    QStringList s;
    for (const storage::TSloupecSady& c : decl.Sloupce)
        if (c.PatriDo(edice))
            s << c.Jmeno.toUpper() + QLatin1Char(':') + (c.Typ == QLatin1Char('A') ? QStringLiteral("A%1").arg(c.Velikost) : QString(c.Typ));
    s.sort();
    return s;
}

// One hash over the names and contents of the files directly in the directory. Sorting by name
// keeps it the same for the same set, and any file added, removed, renamed or rewritten with other
// bytes changes it.
QByteArray Otisk(const QString& adresar)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(f.filePath());
        file.open(QIODevice::ReadOnly);
        h.addData(f.fileName().toUtf8());
        h.addData(file.readAll());
    }
    return h.result();
}

// Appends one row with its values given as text, so the number 2.5 goes in as "2.5" and the table
// field converts it. Columns not named stay as Append left them, and Post ends the row.
void Pridej(const QString& adresar, const QString& soubor, const std::vector<std::pair<const char*, QVariant>>& hodnoty)
{
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(soubor);
    t.Open();
    t.Append();
    for (const auto& [pole, hodnota] : hodnoty)
        t.FieldByName(QLatin1String(pole)).SetAsString(hodnota.toString());
    t.Post();
}

// Reads the first row only, which is enough because the fixture puts a single row into each table
// it fills.
QString Hodnota(const QString& adresar, const QString& soubor, const char* pole)
{
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(soubor);
    t.SetReadOnly(true);
    t.Open();
    t.First();
    return t.FieldByName(QLatin1String(pole)).AsString();
}

// Runs the upgrades that are methods of their own on top of those made during creation. They work
// on the module's tables, so the tests call this between Vytvor and Zavri.
void VsechnyUpravy(storage::TOvr98& ovr)
{
    ovr.DoplnSloupceBarev();
    ovr.DoplnSloupceEtaze();
    ovr.DoplnProcHS();
    ovr.DoplnSloupceFaceBotanLok();
    ovr.DoplnSloupcePrirStan();
}

// Each test gets a new object and with it a new temporary directory holding an old set with three
// rows, so no test sees the upgrades of another.
class Upgrades : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        QDir().mkpath(data_);
        // The old tables have to be there before rows can be added, and the rows before any
        // upgrade, since the tests check that upgrades keep them.
        storage::VytvorSaduPredUpravami(data_);
        // The value 3 in EKOL_HOD is what the national-park test later expects to find copied into
        // STR_VRS.
        Pridej(data_, QStringLiteral("ETAZ.DB"), {{"VAZBA", 1}, {"ETAZ", QStringLiteral("1")}, {"ID", 7}, {"EKOL_HOD", QStringLiteral("3")}});
        Pridej(data_, QStringLiteral("BEZLESI.DB"), {{"VAZBA", 1}, {"ID", 2}, {"BZL", 1}, {"BZL_VYUZ", dlouhy_}});
        Pridej(data_, QStringLiteral("PS.DB"), {{"VAZBA", 1}, {"PSK", QStringLiteral("1")}, {"ID", 3}, {"PSK_P", 2.5}});
    }

    QTemporaryDir tmp_;
    QString data_;
    // As long as the old column is wide: VytvorSaduPredUpravami makes it 69 and the upgrade 70, so
    // a rewrite that lost the last character would show.
    const QString dlouhy_ = QString(69, QLatin1Char('x'));
    // Collects what the module tells the user; the tests read it back by kind, "inform" or
    // "error", in the order it was told.
    platform::ScriptedInteraction ui_;
};

TEST_F(Upgrades, OldSetGetsEveryDeclaredColumnWithItsTypeAndKeepsItsRows)
{
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(data_, chyba)) << chyba.toStdString();
    VsechnyUpravy(ovr);
    // The module is closed before the helpers open the same files with table components of their
    // own.
    ovr.Zavri();
    // The empty edition stands for a set without the national-park and other special columns,
    // which is how the module above was created.
    for (const storage::TTabulkaSady& decl : storage::TabulkySady())
        if (decl.Skupina == storage::TSkupinaTabulek::Data)
            EXPECT_EQ(Sloupce(data_, decl.Soubor), Deklarovane(decl, {})) << decl.Soubor.toStdString();
    EXPECT_EQ(Hodnota(data_, QStringLiteral("BEZLESI.DB"), "BZL_VYUZ"), dlouhy_);
    EXPECT_EQ(Hodnota(data_, QStringLiteral("PS.DB"), "PSK").trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Hodnota(data_, QStringLiteral("ETAZ.DB"), "ID"), QStringLiteral("7"));
    // The old set is built without this table, so its presence shows that the upgrade created it.
    EXPECT_TRUE(QFileInfo::exists(data_ + QStringLiteral("/ZvlSt.DB")));
    // The jiné table asks the user to fill the two columns it got.
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")),
              QStringList({QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."),
                           QStringLiteral("V tabulce jiné vyplňte kolonku Kategorie. Použijte program Opravy.")}));

    // A second run finds nothing to do and rewrites no file.
    const QByteArray pred = Otisk(data_);
    ASSERT_TRUE(ovr.Vytvor(data_, chyba)) << chyba.toStdString();
    VsechnyUpravy(ovr);
    // The same object was used for the first run, which did change tables. An empty list therefore
    // also shows that Vytvor starts the list anew.
    EXPECT_EQ(ovr.UpraveneTabulky(), QStringList());
    ovr.Zavri();
    EXPECT_EQ(Otisk(data_), pred);
}

TEST_F(Upgrades, NationalParkStructureIsFilledFromTheEcologicalValueAndBringsTheZoning)
{
    storage::TOvr98 ovr;
    // The edition has to be set before Vytvor, because the chain of upgrades that runs there asks
    // for it.
    ovr.Edice.NarodniPark = true;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(data_, chyba)) << chyba.toStdString();
    ovr.Zavri();
    // The storey row had EKOL_HOD 3 and no STR_VRS column; the upgrade added the column and copied
    // the value row by row.
    EXPECT_EQ(Hodnota(data_, QStringLiteral("ETAZ.DB"), "STR_VRS"), QStringLiteral("3"));
    const QStringList porost = Sloupce(data_, QStringLiteral("POROST.DB"));
    EXPECT_TRUE(porost.contains(QStringLiteral("ZONACE:A3")));
    EXPECT_TRUE(Sloupce(data_, QStringLiteral("PS.DB")).contains(QStringLiteral("MNG_REZIM:A4")));
    // TYPMANAG depends on the other edition flag, which is not set here.
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("PS.DB")).contains(QStringLiteral("TYPMANAG:A12")));
}

TEST_F(Upgrades, StoreysWithTheirStructureAlreadyNeverBringTheZoning)
{
    {
        // The first creation runs without the national-park flag and so brings everything up
        // except STR_VRS. The block ends the object before the file is altered directly.
        storage::TOvr98 ovr;
        QString chyba;
        ASSERT_TRUE(ovr.Vytvor(data_, chyba));
        ovr.Zavri();
    }
    // Adds STR_VRS alone, outside the module. The next creation then finds it present, its step
    // answers that nothing was added, and the zoning tied to that answer is left out.
    platform::db::AlterTable(data_ + QStringLiteral("/ETAZ.DB"),
                             {platform::db::TAlterOperation::Add(storage::TabulkaSady(QStringLiteral("ETAZ.DB"))->Sloupec(QStringLiteral("STR_VRS"))->Definice())});
    storage::TOvr98 ovr;
    ovr.Edice.NarodniPark = true;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(data_, chyba));
    ovr.Zavri();
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("POROST.DB")).contains(QStringLiteral("ZONACE:A3")));
}

TEST_F(Upgrades, WideningOnlyBelowSeventy)
{
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(data_, chyba));
    // The column is 69 wide and the limit is 70, so the table counts as changed. The name is
    // compared without regard to case.
    EXPECT_TRUE(ovr.UpraveneTabulky().contains(QStringLiteral("BEZLESI.DB"), Qt::CaseInsensitive));
    ovr.Zavri();
    EXPECT_TRUE(Sloupce(data_, QStringLiteral("BEZLESI.DB")).contains(QStringLiteral("BZL_VYUZ:A70")));
    EXPECT_EQ(Hodnota(data_, QStringLiteral("BEZLESI.DB"), "BZL_VYUZ"), dlouhy_);
}

// A write that fails half-way through an upgrade: creation fails, the table
// is as it was, and the module is not left open.
TEST_F(Upgrades, FailingRestructureLeavesTheTableAsItWas)
{
    QFile f(data_ + QStringLiteral("/DREVINA.DB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pred = f.readAll();
    f.close();
    // The hook answers false for the path of this one table, which makes the final rename of its
    // rewritten file fail; the other tables are upgraded as usual.
    platform::SetBeforeRenameHookForTests(
        [](const QString& path) { return !path.contains(QLatin1String("DREVINA"), Qt::CaseInsensitive); });
    storage::TOvr98 ovr;
    QString chyba;
    const bool otevreno = ovr.Vytvor(data_, chyba);
    // The hook is global, so it is taken off before any check can end the test and leave it on for
    // the next one.
    platform::SetBeforeRenameHookForTests({});
    EXPECT_FALSE(otevreno);
    EXPECT_FALSE(ovr.Otevreny());
    EXPECT_TRUE(chyba.contains(QLatin1String("doplnit"))) << chyba.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pred);
}

// The storey table that cannot be brought up: the user learns the step, and
// the tables after it are left alone.
TEST_F(Upgrades, StoreyFailureEndsTheChainWithItsMarker)
{
    // Refuses the rename for the storey table. Its first repair is PROC_HS, so that is the step
    // whose message is expected below.
    platform::SetBeforeRenameHookForTests(
        [](const QString& path) { return !path.contains(QLatin1String("ETAZ"), Qt::CaseInsensitive); });
    storage::TOvr98 ovr;
    QString chyba;
    EXPECT_FALSE(ovr.Vytvor(data_, chyba));
    platform::SetBeforeRenameHookForTests({});
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")), QStringList({QStringLiteral("Nemohu otevřít tabulku ETAZ.DB. Chyba na BB5")}));
    // Both tables come after the storey table in the chain, so neither may have its new columns.
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("DREVINA.DB")).contains(QStringLiteral("GEN_PUVOD:I")));
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("LHC.DB")).contains(QStringLiteral("KU_DATUM:D")));
}

// The management-set directory: a missing per-stand table is created with
// its key, the others are left alone; a forest-manager table gets its three
// columns and the user is asked to fill them.
TEST_F(Upgrades, ManagementSetTablesCreatedAndBroughtUp)
{
    // The directory lies beside ZDROJ; Vytvor is given only the data directory and is expected to
    // find this one by itself.
    const QString phs = tmp_.filePath(QStringLiteral("PHS"));
    QDir().mkpath(phs);
    TTable olh;
    olh.SetDatabaseName(phs);
    olh.SetTableName(QStringLiteral("OLH.DB"));
    // The old managers' table has just these two columns, so all three later ones have to be added
    // to it.
    olh.FieldDefs().Add(QStringLiteral("Kod"), platform::db::TFieldType::ftSmallint);
    olh.FieldDefs().Add(QStringLiteral("POPIS"), platform::db::TFieldType::ftString, 40);
    olh.CreateTable();
    // Writes the other tables of the group as declared, leaving out PorPP.DB as the one the module
    // has to create.
    for (const storage::TTabulkaSady& decl : storage::TabulkySady())
        if (decl.Skupina == storage::TSkupinaTabulek::Phs && decl.Soubor != QLatin1String("PorPP.DB"))
            storage::VytvorTabulku(phs, decl);
    // The bytes of one table that exists already, compared after the creation to show that it was
    // not written over.
    const QByteArray pr = [&] {
        QFile f(phs + QStringLiteral("/PorPR.DB"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(data_, chyba)) << chyba.toStdString();
    ovr.Zavri();
    TTable pp;
    pp.SetDatabaseName(phs);
    pp.SetTableName(QStringLiteral("PorPP.DB"));
    pp.Open();
    EXPECT_TRUE(pp.IsEmpty());
    // One index, and its fields in exactly this order: the key is part of what creation must get
    // right, beside the columns.
    ASSERT_EQ(pp.IndexDefs().Count(), 1);
    EXPECT_EQ(pp.IndexFieldList(), QStringList({"ODDELENI", "DILEC", "POROST", "PSKBzlJP", "ID"}));
    QFile f(phs + QStringLiteral("/PorPR.DB"));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), pr);
    // Two old columns and three added ones, in the sorted form Sloupce gives.
    EXPECT_EQ(Sloupce(phs, QStringLiteral("OLH.DB")),
              QStringList({"CIS_LIC:A12", "ICO_RC:A12", "KOD:S", "OKR_URAD:A4", "POPIS:A40"}));
    EXPECT_TRUE(ui_.Texts(QStringLiteral("inform")).contains(QStringLiteral(
        "V tabulce OLH vyplňte kolonky ICO_RC,OKR_URAD,CIS_LIC(číslo licence).Použijte program Zevlo98.")));
}

} // namespace

namespace {

// The sample unit and the template set are written in the declared layout:
// opening them runs no upgrade.
TEST(UpgradesOfTheSamples, SampleAndTemplateNeedNone)
{
    // The empty prefix takes the sample unit itself, the other the template set below it.
    for (const char* sada : {"", "PRAZDDATA/"}) {
        QTemporaryDir tmp;
        const QString zdroj = QStringLiteral(VARDO_SAMPLES_DIR "/") + QLatin1String(sada);
        // Both directories are copied side by side, as the module looks for the second next to the
        // first. Working on copies leaves the samples untouched whatever opening does.
        for (const char* podadresar : {"ZDROJ", "PHS"}) {
            const QString cil = tmp.filePath(QLatin1String(podadresar));
            QDir().mkpath(cil);
            for (const QFileInfo& f : QDir(zdroj + QLatin1String(podadresar)).entryInfoList(QDir::Files))
                QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
        }
        storage::TOvr98 ovr;
        QString chyba;
        ASSERT_TRUE(ovr.Vytvor(tmp.filePath(QStringLiteral("ZDROJ")), chyba)) << chyba.toStdString();
        VsechnyUpravy(ovr);
        // If this fails after a change to the declaration, the stored sample files no longer match
        // the declared columns or widths.
        EXPECT_EQ(ovr.UpraveneTabulky(), QStringList()) << sada;
    }
}

} // namespace

namespace {

// The oldest revision brings an old set up by its own shorter chain: only
// the storey's PROC_HS, the header's four columns, the land use of the
// land tables and the category of other land, each told once; a second
// creation rewrites nothing.
TEST_F(Upgrades, TheOldestRevisionRunsItsOwnChain)
{
    const QString nastaveni = tmp_.filePath(QStringLiteral("NAST"));
    QDir().mkpath(nastaveni);
    storage::TVytvoreniOvr98 volby;
    volby.Adresar = data_;
    volby.AdresarNastaveni = nastaveni;
    volby.AdresarCiselniku = nastaveni;
    volby.Revize = storage::TRevizeOvr98::Nejstarsi;
    // The columns of this table before the run; the older chain must leave them exactly as they
    // are.
    const QStringList psPred = Sloupce(data_, QStringLiteral("PS.DB"));
    {
        storage::TOvr98 ovr;
        QString chyba;
        ASSERT_TRUE(ovr.Vytvor(volby, chyba)) << chyba.toStdString();
        QStringList upravene = ovr.UpraveneTabulky();
        upravene.sort();
        // The list has one entry for each rewrite, not for each table: the other-land table is
        // rewritten once for Vyuziti and once for Kategorie, while the header's four columns go in
        // with a single rewrite.
        EXPECT_EQ(upravene, QStringList({"BEZLESI.DB", "ETAZ.DB", "JINE_POZ.DB", "JINE_POZ.DB", "LHC.DB", "OST_POZ.DB"}));
    }
    // The messages come in the order of the chain and are compared letter by letter, so their
    // spelling and spacing are part of the check.
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")),
              QStringList({QStringLiteral("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Opravy."),
                           QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."),
                           QStringLiteral("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Opravy."),
                           QStringLiteral("V tabulce ostatní vyplňte kolonku Vyuziti. Použijte program Opravy.")}));
    // Each table with the columns it must have gained, in the "NAME:TYPE" form of Sloupce.
    struct {
        const char* soubor;
        QStringList pridane;
    } const pripady[] = {
        {"ETAZ.DB", {"PROC_HS:I"}},
        {"LHC.DB", {"KU_DATUM:D", "LHC_IND_TO:I", "LHC_IND_TV:I", "LHC_KOD_ID:I"}},
        {"BEZLESI.DB", {"VYUZITI:A2"}},
        {"JINE_POZ.DB", {"KATEGORIE:A14", "VYUZITI:A2"}},
        {"OST_POZ.DB", {"VYUZITI:A2"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.soubor);
        const QStringList sloupce = Sloupce(data_, QLatin1String(c.soubor));
        for (const QString& s : c.pridane)
            EXPECT_TRUE(sloupce.contains(s)) << s.toStdString();
    }
    // The later columns stay out; the rows stay.
    EXPECT_EQ(Sloupce(data_, QStringLiteral("PS.DB")), psPred);
    // The inventory number belongs to the variant with the cadastre setting, tested separately
    // below.
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("BEZLESI.DB")).contains(QStringLiteral("INV_CIS:A6")));
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("DREVINA.DB")).contains(QStringLiteral("GEN_PUVOD:I")));
    EXPECT_EQ(Hodnota(data_, QStringLiteral("BEZLESI.DB"), "BZL_VYUZ"), dlouhy_);
    EXPECT_EQ(Hodnota(data_, QStringLiteral("ETAZ.DB"), "EKOL_HOD"), QStringLiteral("3"));

    const QByteArray pred = Otisk(data_);
    {
        // A new object on the upgraded set, so nothing remembered from the first run can make it
        // skip the work; it has to see from the files that nothing is missing.
        storage::TOvr98 ovr;
        QString chyba;
        ASSERT_TRUE(ovr.Vytvor(volby, chyba)) << chyba.toStdString();
        EXPECT_TRUE(ovr.UpraveneTabulky().isEmpty());
    }
    EXPECT_EQ(Otisk(data_), pred);
    // The collected messages cover both runs, so the number staying at 4 means that the second run
    // told the user nothing.
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")).size(), 4);
}


TEST_F(Upgrades, TheOldestRevisionsStoreyFailureEndsItsChain)
{
    storage::TVytvoreniOvr98 volby;
    volby.Adresar = data_;
    volby.AdresarNastaveni = tmp_.path();
    volby.AdresarCiselniku = tmp_.path();
    volby.Revize = storage::TRevizeOvr98::Nejstarsi;
    // The storey step is the first of this chain as well, so refusing its rename stops everything
    // that follows.
    platform::SetBeforeRenameHookForTests(
        [](const QString& path) { return !path.contains(QLatin1String("ETAZ"), Qt::CaseInsensitive); });
    storage::TOvr98 ovr;
    QString chyba;
    EXPECT_FALSE(ovr.Vytvor(volby, chyba));
    platform::SetBeforeRenameHookForTests({});
    EXPECT_FALSE(ovr.Otevreny());
    // The older chain has its own wording for this failure, different from that of the later one.
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")), QStringList({QStringLiteral("Nemohu otevřít k tabulku ETAZ.DB")}));
    // The header table comes right after the storey table and must not have been reached.
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("LHC.DB")).contains(QStringLiteral("KU_DATUM:D")));
}


// The copy of the oldest revision with the cadastre setting also gives the
// land tables their inventory number.
TEST_F(Upgrades, TheOldestRevisionWithCadastresAddsTheInventoryNumbers)
{
    storage::TVytvoreniOvr98 volby;
    volby.Adresar = data_;
    volby.AdresarNastaveni = tmp_.path();
    volby.AdresarCiselniku = tmp_.path();
    volby.Revize = storage::TRevizeOvr98::NejstarsiSKatastry;
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(volby, chyba)) << chyba.toStdString();
    // All three land tables get the same two inventory columns, beside the land use that the plain
    // oldest revision adds too.
    for (const char* soubor : {"BEZLESI.DB", "JINE_POZ.DB", "OST_POZ.DB"}) {
        const QStringList sloupce = Sloupce(data_, QLatin1String(soubor));
        EXPECT_TRUE(sloupce.contains(QStringLiteral("INV_CIS:A6"))) << soubor;
        EXPECT_TRUE(sloupce.contains(QStringLiteral("INV_CIS_BR:I"))) << soubor;
        EXPECT_TRUE(sloupce.contains(QStringLiteral("VYUZITI:A2"))) << soubor;
    }
    // The stand-group table is outside this chain, also with the cadastre setting.
    EXPECT_FALSE(Sloupce(data_, QStringLiteral("PS.DB")).contains(QStringLiteral("INV_CIS:A6")));
}

} // namespace
