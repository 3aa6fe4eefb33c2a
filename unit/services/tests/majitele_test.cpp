// The owner services: the owner records and owner-stand records from the
// stands, merging owners, finding an owner-stand record, the owner move from
// non-forest land, keeping one owner's stands, the owner list of the sample
// unit with the details of TBSepMaj.DB, and the owner connection.
#include "unit/services/majitele.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/majetky.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/members.h"
#include "forest/model/tests/modeltree.h"
#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "forest/model/outlineowners.h"
#include "forest/model/standgroup.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"
#include "unit/services/tests/celky.h"
#include "unit/core/unittools.h"

#include <QDir>
#include <QFile>

namespace forest {
namespace {

// Works on a one-stand unit built in memory and an empty owner set. The tests expect that stand as
// compartment 12, DIL a, POR 1. por points into the tree that lhc owns, so it is valid no longer
// than lhc.
class OwnersTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        RegisterUnitServicesClasses();
        lhc = Unit();
        por = Stand(lhc.get());
        majetky.reset(new TmajetkyMN());
    }
    // Returns a bare pointer, so the caller settles who frees it: a record that joins a set is
    // passed as it is, one that gets merged is held in a TOwned.
    static Tmajetky* Owner(const char* druh, const char* kod, const char* olh)
    {
        auto* m = new Tmajetky();
        m->MAJ_DRUH_C = QString::fromLatin1(druh);
        m->MAJ_KOD_C = QString::fromLatin1(kod);
        m->SetPropertyAsString(QStringLiteral("OLH_C"), QString::fromLatin1(olh));
        return m;
    }
    template <class R>
    static void Run(R& r, framework::TElement* e)
    {
        r.SetInput(e);
        r.DoIt();
    }
    // Declared ahead of lhc and majetky, so it is destroyed after them and is there for the whole
    // life of both.
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
    framework::TOwned<TmajetkyMN> majetky;
};

TEST_F(OwnersTest, MergingTheForestManagersOfARepeatedOwner)
{
    // Left are the OLH_C values in the order they arrive, right is the value the single record
    // ends with. Spaces around a code do not make it different, and an empty code never counts as
    // a second one. In the third case 13 already turns the value into "Více OLH", and 14 must
    // leave that text as it is.
    const std::pair<QStringList, const char*> pripady[] = {
        {{"12", " 12 "}, "12"},
        {{"12", "13"}, "Více OLH"},
        {{"12", "13", "14"}, "Více OLH"},
        {{"", "7"}, "7"},
        {{"7", ""}, "7"},
    };
    for (const auto& [olh, vysledek] : pripady) {
        majetky.reset(new TmajetkyMN());
        // True means the record was new and the set has taken it over, so nothing here frees it.
        EXPECT_TRUE(PridejNeboSlucMajetek(*majetky, Owner("2", "15", olh[0].toLatin1().constData())));
        for (int i = 1; i < olh.size(); ++i) {
            // False means the record was merged into the one already there and still belongs to
            // the caller, hence the TOwned.
            framework::TOwned<Tmajetky> dalsi(Owner("2", "15", olh[i].toLatin1().constData()));
            EXPECT_FALSE(PridejNeboSlucMajetek(*majetky, dalsi.get()));
        }
        EXPECT_EQ(majetky->PocetPrvku(), 1);
        EXPECT_EQ(majetky->NajdiMajetek(QStringLiteral("2"), QStringLiteral("15"))->GetPropertyAsString(
                      QStringLiteral("OLH_C")),
                  QString::fromUtf8(vysledek))
            << olh.join(QLatin1Char(',')).toStdString();
    }
    // Another kind of the same code is another owner.
    EXPECT_TRUE(PridejNeboSlucMajetek(*majetky, Owner("1", "15", "")));
    // The set still holds 2-15 from the last case of the loop, so 1-15 makes two.
    EXPECT_EQ(majetky->PocetPrvku(), 2);
}

TEST_F(OwnersTest, FindingAnOwnerStandRecordByItsFullKey)
{
    auto* m = Owner("2", "15", "");
    majetky->SetNextElement(m);
    TMajPoPorostechMN& seznam = *m->GetMajPoPorostech();
    // Builds records that differ in PSK alone unless told otherwise. PSK is no argument of
    // NajdiZaznam, so the two records below have the same key. The list takes over each record.
    auto zaznam = [&](const char* psk, qint32 jp, qint32 ku) {
        auto* z = new TMajPoPorostech();
        z->MAJ_DRUH = 2;
        z->MAJ_KOD = 15;
        z->ODD = 12;
        z->DIL = QStringLiteral("a");
        z->POR = QStringLiteral("1");
        z->SetPSK(QString::fromLatin1(psk));
        z->JP = jp;
        z->KU_KOD = ku;
        seznam.SetNextElement(z);
        return z;
    };
    // The earlier of two equal matches. It has to be in the list so that a search stopping at the
    // first hit would return it and fail the cases that expect druhy.
    TMajPoPorostech* prvni = zaznam("1", 3, 650099);
    TMajPoPorostech* druhy = zaznam("2", 3, 650099);
    // Columns are JP, KU_KOD, DIL and the expected record. -1 lifts the condition on its own
    // column alone: with 4 and -1 the cadastre is free, yet no record has JP 4, and with -1 and
    // 633721 the land number is free but the cadastre does not match.
    const std::tuple<qint32, qint32, QString, TMajPoPorostech*> pripady[] = {
        {-1, -1, QStringLiteral("a"), druhy}, // any land number and cadastre: the later of two
        {3, 650099, QStringLiteral("a"), druhy},
        {4, -1, QStringLiteral("a"), nullptr},
        {-1, 633721, QStringLiteral("a"), nullptr},
        {-1, -1, QStringLiteral("a "), nullptr}, // DIL compared exactly
    };
    for (const auto& [jp, ku, dil, ocekavany] : pripady)
        EXPECT_EQ(NajdiZaznam(seznam, 2, 15, 12, dil, QStringLiteral("1"), jp, ku), ocekavany) << jp << " " << ku;
    // Everything but the owner code fits here, so a search that left the code out would return a
    // record.
    EXPECT_EQ(NajdiZaznam(seznam, 2, 16, 12, QStringLiteral("a"), QStringLiteral("1"), -1, -1), nullptr);
    (void)prvni;
}

TEST_F(OwnersTest, OwnerRecordsFromTheStands)
{
    por->MAJ_DRUH = 2;
    por->MAJ_KOD = 15;
    // Three groups in one stand tell the two modes apart: a record per stand gives one, a record
    // per group gives three.
    for (const char* psk : {"1", "2", "3"})
        Group(por, QString::fromLatin1(psk), 1);
    framework::TOwned<TVyberMajiteleOr> vyber(new TVyberMajiteleOr());
    vyber->Majetky = majetky.get();
    Run(*vyber, lhc.get());
    // The stand holds kind and code as numbers, while the lookup takes them as text, so 2 and 15
    // must come out as "2" and "15" without padding.
    Tmajetky* m = majetky->NajdiMajetek(QStringLiteral("2"), QStringLiteral("15"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetName(), QStringLiteral("CiMaj 2-15")); // the set's prefix, then kind-code
    EXPECT_EQ(m->GetMajPoPorostech()->PocetPrvku(), 1);
    auto* z = dynamic_cast<TMajPoPorostech*>(m->GetMajPoPorostech()->GetElement(0));
    EXPECT_EQ(z->GetName(), QStringLiteral("MajPoPor 12-a-1"));
    EXPECT_EQ(z->POR, QStringLiteral("1"));
    EXPECT_EQ(z->ODD, 12);
    // A second run adds nothing for the same stand.
    Run(*vyber, lhc.get());
    EXPECT_EQ(m->GetMajPoPorostech()->PocetPrvku(), 1);

    // From old LHP 160 records: a record per stand group, without POR.
    majetky.reset(new TmajetkyMN());
    // The reset replaced the set the recursor was pointing at, so the pointer has to be renewed
    // before the next run.
    vyber->Majetky = majetky.get();
    vyber->ZaSkupinu = true;
    Run(*vyber, lhc.get());
    m = majetky->NajdiMajetek(QStringLiteral("2"), QStringLiteral("15"));
    ASSERT_TRUE(m);
    QStringList skupiny;
    // With POR empty in each record, PSK is what tells the three apart.
    for (TMajPoPorostech* r : Cleny<TMajPoPorostech>(m->GetMajPoPorostech())) {
        EXPECT_EQ(r->POR, QString());
        skupiny << r->GetPSK();
    }
    EXPECT_EQ(skupiny, (QStringList{"1", "2", "3"}));
}

TEST_F(OwnersTest, AStandWithoutGroupsTakesTheOwnerOfItsFirstNonForestRow)
{
    por->MAJ_DRUH = 1;
    por->MAJ_KOD = 3;
    // The row records an owner of its own; a second row's owner is not looked at.
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    // The code is given through MAJ_KOD_BZL and the kind through MAJ_DRUH_PUV. Together they make
    // 2/15, which must replace the stand's 1/3.
    Set(bzl, "MAJ_KOD_BZL", QStringLiteral("15"));
    bzl->MAJ_DRUH_PUV = 2;
    // If later rows were read too, the stand would end with 99 instead of 15.
    New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("2"))->MAJ_KOD_PUV = 99;
    const qint32 kod = 15;
    const qint32 druh = 2;
    // Its row records code 15 against the stand's 3, so the stand group is what holds the move
    // back, not a lack of difference.
    auto* sGroupem = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("2"));
    sGroupem->MAJ_DRUH = 1;
    sGroupem->MAJ_KOD = 3;
    Group(sGroupem, QStringLiteral("1"), 1);
    New<TBezlesi>(sGroupem->GetBezlesiMN(), QStringLiteral("1"))->MAJ_KOD_PUV = 15;
    // A stand whose non-forest row records no owner of its own keeps its owner.
    auto* bezVlastnika = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("3"));
    bezVlastnika->MAJ_KOD = 4;
    New<TBezlesi>(bezVlastnika->GetBezlesiMN(), QStringLiteral("1"));
    framework::TOwned<TPresunMajiteleZBezlesiDoPorostu> presun(new TPresunMajiteleZBezlesiDoPorostu());
    Run(*presun, lhc.get());
    EXPECT_TRUE(presun->Zmeneno);
    EXPECT_EQ(por->MAJ_KOD, kod);
    EXPECT_EQ(por->MAJ_DRUH, druh);
    EXPECT_EQ(sGroupem->MAJ_KOD, 3); // a stand with a stand group is left alone
    EXPECT_EQ(bezVlastnika->MAJ_KOD, 4);
    // Cleared by hand so that a true value after the second run could only come from that run. The
    // stand already has 2/15 by then, equal to its first row.
    presun->Zmeneno = false;
    Run(*presun, lhc.get());
    EXPECT_FALSE(presun->Zmeneno); // nothing differs any more
}

TEST_F(OwnersTest, KeepingOneOwnersStands)
{
    TOddeleni* odd = por->OwnerOddeleni();
    por->MAJ_KOD = 5;
    // Shares a TDilec with the stand that stays, so this stand must go while its TDilec remains.
    auto* cizi = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("2"));
    cizi->MAJ_KOD = 6;
    // Two foreign stands in one TDilec check that removal gets past the first of them, and that
    // the emptied TDilec is then removed as well.
    auto* dilB = New<TDilec>(odd->DilecMN(), QStringLiteral("b"));
    for (const char* p : {"1", "2"})
        New<TPorost>(dilB->GetPorostMN(), QString::fromLatin1(p))->MAJ_KOD = 6;
    PonechJenPorostyMajitele(0, 5, *odd);
    ASSERT_EQ(odd->DilecMN()->PocetPrvku(), 1); // b had no stand of the owner
    TDilec* dilA = Cleny<TDilec>(odd->DilecMN()).front();
    const std::vector<TPorost*> zbyle = Cleny<TPorost>(dilA->GetPorostMN());
    ASSERT_EQ(zbyle.size(), 1u);
    // Compares pointers: the stand left over is the same object as before, not a copy, so por may
    // still be used after the call.
    EXPECT_EQ(zbyle.front(), por);
}

TEST_F(OwnersTest, OwnerAndOwnerStandTablesOfTheSeparatesHoldEachRowOnce)
{
    QTemporaryDir tmp;
    vzorky::VytvorTabulku(QDir(tmp.path()).filePath(QStringLiteral("MAJ.DB")), {"MAJ_DRUH:I", "MAJ_KOD:I"}, 2, {});
    vzorky::VytvorTabulku(QDir(tmp.path()).filePath(QStringLiteral("MAJPOR.DB")),
                          {"MAJ_DRUH:I", "MAJ_KOD:I", "ODD:I", "DIL:A5", "POR:A5", "JP:I", "KU_KOD:I"}, 7, {});
    // Declared before the recursor that receives their addresses, so both tables outlive it. They
    // are opened before the first run.
    platform::db::TTable majitele, porosty;
    for (auto [t, jmeno] : {std::pair{&majitele, "MAJ.DB"}, std::pair{&porosty, "MAJPOR.DB"}}) {
        t->SetDatabaseName(tmp.path());
        t->SetTableName(QString::fromLatin1(jmeno));
        t->Open();
    }
    por->MAJ_DRUH = 2;
    por->MAJ_KOD = 15;
    // A second stand of the same owner 2/15: it must add a row to MAJPOR.DB but none to MAJ.DB.
    auto* druhy = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("2"));
    Set(druhy, "POR", QStringLiteral("2"));
    druhy->MAJ_DRUH = 2;
    druhy->MAJ_KOD = 15;
    // The other-land row has an owner of its own, 1/8, different from that of the stand it lies
    // in, so it adds both an owner and an owner-stand row.
    auto* jp = New<TJinyPozemek>(druhy->GetJinyPozemekMN(), QStringLiteral("3"));
    jp->JP = 3;
    jp->MAJ_KOD_PUV = 8;
    jp->MAJ_DRUH_PUV = 1;
    Set(jp, "KU_KOD", QStringLiteral("650099"));
    framework::TOwned<TVyberMajitele> vyber(new TVyberMajitele());
    vyber->TabulkaMajitelu = &majitele;
    vyber->TabulkaPorostu = &porosty;
    Run(*vyber, lhc.get());
    // The second run meets its own rows from the first and must leave two owners and three
    // owner-stand rows.
    Run(*vyber, lhc.get());
    QStringList radky;
    for (majitele.First(); !majitele.Eof(); majitele.Next())
        radky << majitele.FieldByName(QStringLiteral("MAJ_DRUH")).AsString() + QLatin1Char('/') +
                     majitele.FieldByName(QStringLiteral("MAJ_KOD")).AsString();
    EXPECT_EQ(radky, (QStringList{"1/8", "2/15"}));
    radky.clear();
    for (porosty.First(); !porosty.Eof(); porosty.Next()) {
        QStringList pole;
        for (const char* p : {"MAJ_DRUH", "MAJ_KOD", "ODD", "DIL", "POR", "JP", "KU_KOD"})
            pole << porosty.FieldByName(QString::fromLatin1(p)).AsString();
        radky << pole.join(QLatin1Char(' '));
    }
    // A stand row fills DIL and POR and has -1 for JP and KU_KOD. An other-land row is the
    // reverse: "~" stands in DIL and POR, and JP 3 with cadastre 650099 identifies it.
    EXPECT_EQ(radky, (QStringList{"1 8 12 ~ ~ 3 650099", "2 15 12 a 1 -1 -1", "2 15 12 a 2 -1 -1"}));
}

// The owner list of the sample unit and the details of its owner table.
class OwnerListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zdroj = celkytest::KopieVzorku(tmp, QStringLiteral("ZDROJ"));
        RegisterUnitServicesClasses();
        // PHS is placed beside ZDROJ under DATA. The connection test writes to phs.ini there, so
        // it changes the copy and not the sample.
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("DATA/PHS")));
    }
    // Opening is left to each test, because one of them has to put TBSepMaj.DB into the set
    // beforehand.
    std::unique_ptr<TLesniCelek> Otevri() { return celkytest::OtevriCelek(zdroj, tmp.path()); }
    platform::ScriptedInteraction ui;
    // The unit is a local variable of each test, so it is gone before this member removes the
    // directory with the tables.
    QTemporaryDir tmp;
    QString zdroj;
};

TEST_F(OwnerListTest, OwnersOfEveryCompartmentSortedByCodeWithTheirDetails)
{
    // The row has to find owner 2-7 by kind and code, both stored as text here. NEZNAMY is an
    // extra column that must not disturb the copying of the name and ICO.
    vzorky::VytvorTabulku(QDir(zdroj).filePath(QStringLiteral("TBSepMaj.DB")),
                          {"MAJ_DRUH:A5", "MAJ_KOD:A10", "MAJ_NAZ:A40", "ICO:A10", "NEZNAMY:A5"}, 2,
                          {{"2", "7", "Obec Slavkovice", "00295761", "x"}});
    auto celek = Otevri();
    ASSERT_TRUE(VytvorSeznamMajitelu(*celek));
    TmajetkyMN* majetky = celek->LHC()->FindElementOfClass<TCiselVardo>()->majetky();
    ASSERT_TRUE(majetky);
    EXPECT_EQ(majetky->TridenoPodle, QStringLiteral("MAJ_KOD"));
    QList<int> kody;
    int zaznamu = 0;
    for (Tmajetky* m : Cleny<Tmajetky>(majetky)) {
        // Converted to numbers because the order is checked by value: as text "10" would come
        // before "9". Equal neighbours pass, since owners of different kinds may share a code.
        kody << m->MAJ_KOD_C.toInt();
        // Summed over the owners, so a stand recorded under two owners or under none would show in
        // the total.
        zaznamu += m->GetMajPoPorostech()->PocetPrvku();
    }
    ASSERT_FALSE(kody.isEmpty());
    EXPECT_TRUE(std::is_sorted(kody.begin(), kody.end()));
    EXPECT_EQ(zaznamu, 25); // one record per stand of the sample
    Tmajetky* obec = majetky->NajdiMajetek(QStringLiteral("2"), QStringLiteral("7"));
    ASSERT_TRUE(obec);
    EXPECT_EQ(obec->MAJ_NAZ_C, QStringLiteral("Obec Slavkovice"));
    EXPECT_EQ(obec->ICO_C, QStringLiteral("00295761"));
    // A second run builds the list again: the records are not doubled.
    ASSERT_TRUE(VytvorSeznamMajitelu(*celek));
    // Asked for again instead of reusing the old pointer, as the second run builds the list anew.
    majetky = celek->LHC()->FindElementOfClass<TCiselVardo>()->majetky();
    zaznamu = 0;
    for (Tmajetky* m : Cleny<Tmajetky>(majetky))
        zaznamu += m->GetMajPoPorostech()->PocetPrvku();
    EXPECT_EQ(zaznamu, 25);
}

// The compartments of owner 2/1 from a query: 1 and 3 load with only the
// owner's stands, 9 is not in the set and is told; the header keeps none.
TEST_F(OwnerListTest, TheCompartmentsOfOneOwnerLoadIntoItWithItsStandsOnly)
{
    auto celek = Otevri();
    // The compartment that cannot be loaded stands between two that can, so the result also shows
    // that loading goes on after the warning.
    vzorky::VytvorTabulku(tmp.filePath(QStringLiteral("MAJODD.DB")), {"MAJ_DRUH:I", "MAJ_KOD:I", "ODD:A5"}, 0,
                          {{"2", "1", "1"}, {"2", "1", "9"}, {"2", "1", "3"}});
    platform::db::TQuery dotaz;
    dotaz.SetDatabaseName(tmp.path());
    dotaz.SQL() << QStringLiteral("select MAJ_DRUH, MAJ_KOD, ODD from MAJODD");
    dotaz.Open();
    NactiOddeleniMajitele(*celek, dotaz);
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")),
              QStringList{QStringLiteral("Nemohu načíst oddělení \"9\". Po dokončení výpočtu stiskni tlačítko "
                                         "\"Obnov seznam majitelů\" a zopakuj výpočet.")});
    TMajitelMN* majitele = GetMajitelMN(*celek->LHC());
    ASSERT_EQ(majitele->PocetPrvku(), 1);
    TMajitel* majitel = Cleny<TMajitel>(majitele).front();
    // Kind 2 and code 1 are joined into the number 200001.
    EXPECT_EQ(majitel->Name(), QStringLiteral("MAJ 200001")); // the set puts its prefix in front
    QStringList porosty;
    for (TOddeleni* odd : Cleny<TOddeleni>(majitel->GetOddeleniMN()))
        for (TDilec* dil : Cleny<TDilec>(odd->DilecMN()))
            for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN())) {
                // Names have a prefix in front, so the last character is taken, which is enough
                // while the names are one character long. Compartment 1, TDilec a, stand 1 gives
                // "1a1".
                porosty << QStringLiteral("%1%2%3").arg(odd->ODD).arg(dil->Name().right(1), por->Name().right(1));
                for (TPorostniSkupina* psk : Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN()))
                    EXPECT_TRUE(psk->PouzivatPlochuJakoVymeru);
            }
    EXPECT_EQ(porosty, (QStringList{"1a1", "3a2", "3b1"}));
    EXPECT_EQ(celek->LHC()->GetOddeleniMN()->PocetPrvku(), 0);
}

TEST_F(OwnerListTest, AMissingOwnerTableIsSilentADamagedOneIsNamed)
{
    auto celek = Otevri();
    ASSERT_TRUE(VytvorSeznamMajitelu(*celek));
    // No warning so far means that the one counted below comes from the second build.
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).isEmpty());
    QFile vadny(QDir(zdroj).filePath(QStringLiteral("TBSepMaj.DB")));
    ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
    vadny.write("to není tabulka");
    vadny.close();
    // The damaged table costs the details but not the list, so the result is still true.
    ASSERT_TRUE(VytvorSeznamMajitelu(*celek));
    const QStringList varovani = ui.Texts(QStringLiteral("warn"));
    ASSERT_EQ(varovani.size(), 1);
    EXPECT_TRUE(varovani.first().contains(QStringLiteral("TBSepMaj.DB"))) << varovani.first().toStdString();
}

TEST_F(OwnerListTest, TheOwnerConnectionAsksUntilATableOpens)
{
    auto celek = Otevri();
    const QString navrat = tmp.filePath(QStringLiteral("navrat.DBF"));
    // The owner's name is in a column called JMENO, so it can be reached as MAJ_NAZ_C only through
    // the ini entries written below.
    vzorky::VytvorTabulku(navrat, {"MAJ_KOD:I", "MAJ_DRUH:I", "JMENO:A20"}, 0, {{"7", "2", "Obec"}});
    const QString phsIni = tmp.filePath(QStringLiteral("DATA/PHS/phs.ini"));
    platform::IniFile ini(phsIni);
    ini.WriteString(QStringLiteral("Pripojeni_Navratu"), QStringLiteral("index:MAJ_KOD"), QStringLiteral("MAJ_KOD"));
    ini.WriteString(QStringLiteral("Pripojeni_Navratu"), QStringLiteral("MAJ_NAZ_C"), QStringLiteral("JMENO"));
    ini.WriteString(QStringLiteral("Pripojeni_CiselnikuMajitele"), QStringLiteral("MAJ_NAZ_C"), QStringLiteral("JMENO"));

    // Cancelled: no connection.
    EXPECT_EQ(VytvorPripojeniMajitele(*celek, [] { return QString(); }), nullptr);

    // One answer per question: the first file does not exist, the second opens. There is no third,
    // because takeFirst() needs a non-empty list.
    QStringList odpovedi{tmp.filePath(QStringLiteral("zadna.DBF")), navrat};
    TPripojeniMajitele* p = VytvorPripojeniMajitele(*celek, [&] { return odpovedi.takeFirst(); });
    ASSERT_TRUE(p);
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              QStringList{QString::fromUtf8("Nelze otevřít tabulku ") + tmp.filePath(QStringLiteral("zadna.DBF"))});
    // The header owns the connection, so the test does not free it.
    EXPECT_EQ(p->GetOwner(0), celek->LHC());
    EXPECT_TRUE(p->Navrat().Active());
    // Searches by MAJ_KOD, the column named in the index entry; 7 is the code of the one row in
    // the table.
    EXPECT_TRUE(p->Navrat().FindKey({7}));
    ASSERT_TRUE(p->PripojeniCiselnikuMajitele);
    // One entry, MAJ_NAZ_C, was written to the Pripojeni_CiselnikuMajitele section.
    EXPECT_EQ(p->PripojeniCiselnikuMajitele->StringListElement()->Count(), 1);
}

} // namespace
} // namespace forest
