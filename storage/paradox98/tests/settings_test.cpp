// Creation of the data module from vzv.ini and phs.ini: the directory
// question, access to the management-set data, edition switches, options,
// mixture rules, the organisation levels and the revisions.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/seznamciselniku.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/settings.h"
#include "storage/paradox98/codelists.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/settings.h"
#include "storage/paradox98/tests/fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using platform::db::TTable;

// Gives each test its own directory tree: DATA/ZDROJ with the empty template set, DATA/PHS beside
// it, NAST for vzv.ini and CIS for the code lists, which starts empty. A test writes its ini keys
// or tables first and then calls Vytvor, since the creation of the module is what reads them.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings are global and outlive a test; without the reset, a CistDataNacist set by
        // one test would reach the next. VolbyOvr98 and PravidlaMZD are global too but are not
        // reset here, so a test that depends on their starting state clears them itself.
        storage::NastaveniOvr98() = {};
        koren_ = tmp_.filePath(QStringLiteral("DATA"));
        data_ = koren_ + QStringLiteral("/ZDROJ");
        phs_ = koren_ + QStringLiteral("/PHS");
        // Copies, because the tests write to these directories, remove tables from them and damage
        // one; the sample itself must stay as it is.
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), data_);
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), phs_);
        nastaveni_ = tmp_.filePath(QStringLiteral("NAST"));
        ciselnik_ = tmp_.filePath(QStringLiteral("CIS"));
        QDir().mkpath(nastaveni_);
        QDir().mkpath(ciselnik_);
        // No MANAGER key is written, so the directory question is asked unless a test sets it to
        // NE.
        Vzv(QStringLiteral("DATA"), QStringLiteral("PATH=") + data_);
        volby_.AdresarNastaveni = nastaveni_;
        volby_.AdresarCiselniku = ciselnik_;
    }
    void Vzv(const QString& klic, const QString& hodnota)
    {
        // The ini object lives only for this statement. For directories the value itself begins
        // with PATH=, so the line in the file reads DATA=PATH= and then the directory.
        platform::IniFile(nastaveni_ + QStringLiteral("/vzv.ini")).WriteString(QStringLiteral("DATABASE"), klic, hodnota);
    }
    void Phs(const char* klic, const QString& hodnota)
    {
        platform::IniFile(phs_ + QStringLiteral("/phs.ini")).WriteString(QStringLiteral("ObecneParametry"), QLatin1String(klic), hodnota);
    }
    bool Vytvor(storage::TOvr98& ovr)
    {
        // The message then belongs to the latest attempt, also when a test creates several
        // modules.
        chyba_.clear();
        return ovr.Vytvor(volby_, chyba_);
    }
    // Writes a mixture-rule table of `radku` rows into the management-set directory. A test that
    // wants another number of rows removes the file before it calls this again.
    void MelDrVyhl(int radku)
    {
        TTable t;
        t.SetDatabaseName(phs_);
        t.SetTableName(QStringLiteral("MelDRVyhl.DB"));
        t.SetTableType(platform::db::TTableType::ttParadox);
        t.FieldDefs().Add(QStringLiteral("oHS"), platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add(QStringLiteral("LT"), platform::db::TFieldType::ftString, 40);
        t.FieldDefs().Add(QStringLiteral("hDR"), platform::db::TFieldType::ftString, 10);
        t.FieldDefs().Add(QStringLiteral("p"), platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add(QStringLiteral("DR"), platform::db::TFieldType::ftString, 40);
        t.CreateTable();
        t.Open();
        for (int i = 1; i <= radku; ++i) {
            t.Append();
            // The row number serves as the management set, so a loaded record shows which row it
            // came from.
            t.FieldByName(QStringLiteral("oHS")).SetAsInteger(i);
            // Stray spaces and mixed case are deliberate input: the reader is expected to turn
            // this into "1A,2B,".
            t.FieldByName(QStringLiteral("LT")).SetAsString(QStringLiteral(" 1a , 2B"));
            t.FieldByName(QStringLiteral("hDR")).SetAsString(QStringLiteral("SM"));
            t.FieldByName(QStringLiteral("p")).SetAsInteger(10);
            t.FieldByName(QStringLiteral("DR")).SetAsString(QStringLiteral("bk, db"));
            t.Post();
        }
    }

    QTemporaryDir tmp_;
    QString koren_, data_, phs_, nastaveni_, ciselnik_, chyba_;
    // Kept for the whole test: a callback or revision set for one creation also holds for the next
    // unless it is replaced.
    storage::TVytvoreniOvr98 volby_;
    // Stands in for the user interface during the test; the password test reads its recorded
    // events at the end.
    platform::ScriptedInteraction ui_;
};

TEST_F(Settings, OnlyManagerNeInCapitalsSuppressesTheQuestion)
{
    struct {
        const char* manager;
        bool pta;
    } const pripady[] = {{"ne", true}, {"NE", false}, {"ANO", true}, {"Ne", true}};
    for (const auto& p : pripady) {
        Vzv(QStringLiteral("MANAGER"), QLatin1String(p.manager));
        int otazek = 0;
        // Set anew in each round, since it holds a reference to that round's `otazek`; a callback
        // kept from the round before would count into a variable that no longer exists.
        volby_.VyberAdresar = [&](const QString& titulek, const QString&, bool) {
            ++otazek;
            EXPECT_EQ(titulek, QStringLiteral("Vyhledej adresář dat zevlu."));
            return data_;
        };
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        EXPECT_EQ(otazek, p.pta ? 1 : 0) << p.manager;
        EXPECT_EQ(ovr.Adresar(), data_);
    }
}

TEST_F(Settings, AChosenDirectoryIsStoredAndANothingChosenFailsTheCreation)
{
    const QString jiny = tmp_.filePath(QStringLiteral("JINA/ZDROJ"));
    storagetest::Kopiruj(data_, jiny);
    // With this flag the question carries the title for loading, and the chosen directory is
    // expected under the key DataNacist.
    storage::NastaveniOvr98().CistDataNacist = true;
    volby_.VyberAdresar = [&](const QString& titulek, const QString&, bool) {
        EXPECT_EQ(titulek, QStringLiteral("Vyhledej adresář dat zevlu ze kterého budeš načítat."));
        return jiny;
    };
    {
        // The inner block ends this module before vzv.ini is read back.
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        EXPECT_EQ(ovr.Adresar(), jiny);
    }
    platform::IniFile vzv(nastaveni_ + QStringLiteral("/vzv.ini"));
    EXPECT_EQ(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("DataNacist")), QStringLiteral("PATH=") + jiny);

    QFile ini(nastaveni_ + QStringLiteral("/vzv.ini"));
    ini.open(QIODevice::ReadOnly);
    // The file is kept as bytes, so the comparison at the end also notices a change in key order
    // or line ends that reading single keys would miss.
    const QByteArray pred = ini.readAll();
    // Closed before the next creation works with the same file; opening it again later reads it
    // from its beginning.
    ini.close();
    // An empty answer means that nothing was chosen. The creation must then fail, leave the module
    // closed and write nothing to vzv.ini.
    volby_.VyberAdresar = [](const QString&, const QString&, bool) { return QString(); };
    storage::TOvr98 ovr;
    EXPECT_FALSE(Vytvor(ovr));
    EXPECT_FALSE(ovr.Otevreny());
    EXPECT_EQ(chyba_, QStringLiteral("Neúspěšné otevření souboru s údaji."));
    ini.open(QIODevice::ReadOnly);
    EXPECT_EQ(ini.readAll(), pred);
}

TEST_F(Settings, AccessToTheManagementSetDataAndEditionSwitches)
{
    struct {
        const char* pristup;
        bool phs;
    } const pristupy[] = {{"NE", false}, {"ne", false}, {"Ne", false}, {"nE", true}, {"N E", true}, {"ANO", true}};
    struct {
        const char* hodnota;
        bool zapnuto;
    } const edice[] = {{" a N o ", true}, {"ano", true}, {"ne", false}, {"ANOO", false}};
    // The question is suppressed because this test supplies no VyberAdresar.
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    for (const auto& p : pristupy) {
        Vzv(QStringLiteral("PristupPHS"), QLatin1String(p.pristup));
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        EXPECT_EQ(storage::NastaveniOvr98().PHS, p.phs) << p.pristup;
    }
    // The last access case, ANO, is still in vzv.ini, so these rounds run with the management-set
    // data accessible.
    for (const auto& e : edice) {
        Phs("VerzeProVelbor", QLatin1String(e.hodnota));
        Phs("VerzeProKravnik", QLatin1String(e.hodnota));
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        EXPECT_EQ(ovr.VerzeProVelbor(), e.zapnuto) << e.hodnota;
        EXPECT_EQ(ovr.Edice.Kravnik, e.zapnuto) << e.hodnota;
        // Both switches get the same value in each round, and the list of technical types is
        // expected to change along with them.
        EXPECT_EQ(ovr.SouborTechnTyp, e.zapnuto ? QStringLiteral("TechnTyp.db") : QStringLiteral("CIS_TETY.DB"));
    }
}

TEST_F(Settings, ManagementSetDirectoryOfAPathWithATrailingBackslash)
{
    const QString uvnitr = data_ + QStringLiteral("/PHS");
    // Both candidate directories have to exist, so that the answer depends on the form of the path
    // and not on which of them is there.
    storagetest::Kopiruj(phs_, uvnitr);
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    struct {
        QString data;
        // The management-set directory is looked for next to the last part of the path. DATA/ZDROJ
        // gives DATA/PHS; with a backslash at the end the last part is empty, and the result is
        // DATA/ZDROJ/PHS.
        QString phs;
    } const pripady[] = {{data_, phs_}, {data_ + QStringLiteral("\\"), uvnitr}};
    for (const auto& p : pripady) {
        Vzv(QStringLiteral("DATA"), QStringLiteral("PATH=") + p.data);
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        // Both sides are normalised, so a doubled separator or a ".." in the module's answer makes
        // no difference.
        EXPECT_EQ(QDir::cleanPath(ovr.AdresarPHS()), QDir::cleanPath(p.phs)) << p.data.toStdString();
    }
}

TEST_F(Settings, MixtureRulesFillAtMost88RecordsAndAreRefilledByEachCreation)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    // More rows than the 88 records that are loaded, so the limit itself is exercised.
    MelDrVyhl(100);
    {
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
    }
    // A reference to the global rules, not a copy: they outlive the module, and the checks further
    // down see what each later creation put there.
    const storage::TPravidlaMZD& p = storage::PravidlaMZD();
    EXPECT_EQ(p.Nacteno, 88);
    // Records count from 0, so index 87 holds row 88, the last one taken; rows 89 to 100 are left
    // out.
    EXPECT_EQ(p.Zaznamy[87].oHS, 88);
    EXPECT_EQ(p.Zaznamy[0].LT, QStringLiteral("1A,2B,"));
    // "bk, db" becomes upper case without spaces and with a comma on both sides. A search for
    // ",DB," then finds the whole code and cannot hit DBZ.
    EXPECT_EQ(p.Zaznamy[0].DR, QStringLiteral(",BK,DB,"));
    EXPECT_NE(p.Stav, QStringLiteral("PRAZDNY"));

    // A second instance on a directory with two rules: no record of the
    // first directory stays.
    QFile::remove(phs_ + QStringLiteral("/MelDRVyhl.DB"));
    MelDrVyhl(2);
    {
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr));
    }
    EXPECT_EQ(p.Nacteno, 2);
    // Index 2 is the first record past the two new rules. The first filling left 3 there, so a 0
    // shows that old records are cleared and not merely left uncounted.
    EXPECT_EQ(p.Zaznamy[2].oHS, 0);
    EXPECT_TRUE(p.Zaznamy[2].LT.isEmpty());
    // A missing rule table does not fail the creation; the state becomes PRAZDNY and the records
    // are emptied, the first one included.
    QFile::remove(phs_ + QStringLiteral("/MelDRVyhl.DB"));
    {
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr));
    }
    EXPECT_EQ(p.Stav, QStringLiteral("PRAZDNY"));
    EXPECT_EQ(p.Zaznamy[0].oHS, 0);
}

TEST_F(Settings, OptionsGoToTheModelAndASecondInstanceReplacesThem)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    // ANO comes first, so the second instance has to switch off what the first one switched on; an
    // option that was only ever set would fail in the second round.
    for (const char* hodnota : {"ANO", "NE"}) {
        Phs("ZasetrovatHodnotnePrimesy", QLatin1String(hodnota));
        // The text is expected to reach the model unchanged.
        Phs("Katastr6mist9Mist", QStringLiteral("KU6mist"));
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr));
        EXPECT_EQ(forest::NastaveniModelu().ZasetrovatHodnotnePrimesy, QLatin1String(hodnota) == QLatin1String("ANO"));
        EXPECT_EQ(forest::NastaveniModelu().CislovaniKU, QStringLiteral("KU6mist"));
    }
}

TEST_F(Settings, SpecialStatusListWithoutProtectionOnlyWhenItExists)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    Phs("CiselnikZvlStBezOchrPrir", QStringLiteral("ANO"));
    // The round without the file has to come first, because the file made in the second round
    // stays.
    for (const bool existuje : {false, true}) {
        // An empty file is enough: the creation chooses the list by the file's existence and
        // succeeds although there is no table in it.
        if (existuje)
            QFile(ciselnik_ + QStringLiteral("/ZVL_STBzOchr.DB")).open(QIODevice::WriteOnly);
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr));
        EXPECT_EQ(ovr.SouborZvlStat, existuje ? QStringLiteral("ZVL_STBzOchr.DB") : QStringLiteral("ZVL_STAT.DB"));
        // The option reads as off while the list is missing, even though phs.ini says ANO in both
        // rounds.
        EXPECT_EQ(storage::VolbyOvr98().CiselnikZvlStBezOchrPrir, existuje);
    }
}

TEST_F(Settings, AMissingOrganisationLevelTableIsCreatedForTheUserToFill)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    // The missing table is what triggers the request; the module has to create it with the fields
    // KOD and POPIS before it calls VyplnTabulku.
    QFile::remove(phs_ + QStringLiteral("/ORGUR2.DB"));
    QStringList popisy;
    // The callback gets the new table ready for appending and does the user's part by posting one
    // row.
    volby_.VyplnTabulku = [&](TTable& t, const QString& popis) {
        popisy << popis;
        t.Append();
        t.FieldByName(QStringLiteral("KOD")).SetAsInteger(1);
        t.FieldByName(QStringLiteral("POPIS")).SetAsString(QStringLiteral("Revír Hluboká"));
        t.Post();
    };
    storage::TOvr98 ovr;
    ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
    // Comparing the whole list also proves that the request came once and for no other level.
    EXPECT_EQ(popisy, QStringList({QStringLiteral("Zapiš čiselník revírů")}));
    // A table object of the test's own opens the file, so the count shows that the row was stored
    // on disk and not only held by the module.
    TTable t;
    t.SetDatabaseName(phs_);
    t.SetTableName(QStringLiteral("ORGUR2.DB"));
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(Settings, OnlyTheOldestCopyWithCadastresReadsTheirSetting)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    Phs("Katastr6mist9Mist", QStringLiteral("6mist"));
    struct {
        storage::TRevizeOvr98 revize;
        // phs.ini holds 6mist in all three rounds; the oldest revision is expected to keep
        // "dleDat" in spite of it.
        const char* katastry;
    } const pripady[] = {{storage::TRevizeOvr98::Nejstarsi, "dleDat"},
                         {storage::TRevizeOvr98::NejstarsiSKatastry, "6mist"},
                         {storage::TRevizeOvr98::Uplna, "6mist"}};
    for (const auto& c : pripady) {
        // Cleared in each round, so that an option read under one revision cannot pass for the
        // result of the next.
        storage::VolbyOvr98() = {};
        volby_.Revize = c.revize;
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        EXPECT_EQ(storage::VolbyOvr98().Katastr6mist9Mist, QLatin1String(c.katastry)) << int(c.revize);
        // The combined urgency list belongs to the full revision alone; both older ones use
        // CIS_NALE.DB.
        EXPECT_EQ(ovr.SouborNalehavosti,
                  c.revize == storage::TRevizeOvr98::Uplna ? QStringLiteral("CIS_NALEKomb.DB") : QStringLiteral("CIS_NALE.DB"));
    }
    // The fixture does not reset these options, so they are cleared here for the tests that run
    // later.
    storage::VolbyOvr98() = {};
}

TEST_F(Settings, TheOldestRevisionReadsNoMixtureRulesAndTheOldUrgencyList)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    // The table has three rules, so the count of 0 below comes from the revision and not from a
    // missing file.
    MelDrVyhl(3);
    volby_.Revize = storage::TRevizeOvr98::Nejstarsi;
    // The rules are global and may still hold what an earlier test loaded. This creation reads
    // none, so leftovers would spoil the count.
    storage::PravidlaMZD() = {};
    storage::TOvr98 ovr;
    ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
    EXPECT_EQ(storage::PravidlaMZD().Nacteno, 0);
    EXPECT_EQ(ovr.SouborNalehavosti, QStringLiteral("CIS_NALE.DB"));
    EXPECT_EQ(ovr.SouborZvlStat, QStringLiteral("ZVL_STAT.DB"));
}

TEST_F(Settings, FindersSearchTheirTableAndRenamingMovesTheModule)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    storage::TOvr98 ovr;
    ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
    TTable& odd = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    for (int cislo : {4, 7}) {
        odd.Append();
        odd.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(1);
        odd.FieldByName(QStringLiteral("ODD")).SetAsInteger(cislo);
        odd.FieldByName(QStringLiteral("ID")).SetAsInteger(cislo);
        odd.Post();
    }
    // Finders are asked for by name; an unknown name such as HledejNic gives a null pointer.
    ASSERT_NE(ovr.Hledej(QStringLiteral("HledejOddeleni")), nullptr);
    EXPECT_TRUE(ovr.Hledej(QStringLiteral("HledejOddeleni"))->Find(QStringLiteral("7"), false));
    // The finder works on the module's own table, so the record it found is read through `odd`.
    EXPECT_EQ(odd.FieldByName(QStringLiteral("ID")).AsInteger(), 7);
    EXPECT_EQ(ovr.Hledej(QStringLiteral("HledejNic")), nullptr);

    const QString jiny = tmp_.filePath(QStringLiteral("JINY"));
    // Another empty copy of the template: the two compartments appended above stay in the old
    // directory, which is how IsEmpty shows that the tables really moved.
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), jiny);
    ovr.PrejmenujDatabazi(jiny);
    EXPECT_EQ(ovr.Adresar(), jiny);
    EXPECT_TRUE(ovr.Tabulka(QStringLiteral("ODDELENI.DB")).Active());
    EXPECT_TRUE(ovr.Tabulka(QStringLiteral("ODDELENI.DB")).IsEmpty());
    // Renaming to a directory that does not exist must leave the module where it was.
    ovr.PrejmenujDatabazi(tmp_.filePath(QStringLiteral("NENI")));
    EXPECT_EQ(ovr.Adresar(), jiny);
}

// The code lists the module chose in place of the shared ones are the ones
// the code-list object answers.
TEST_F(Settings, TheModulesOwnCodeListsReplaceTheSharedOnes)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    // This switch brings in TechnTyp.db; the combined urgency list needs no key of its own in this
    // test.
    Phs("VerzeProVelbor", QStringLiteral("ANO"));
    for (const char* soubor : {"TechnTyp.db", "CIS_NALEKomb.DB"}) {
        TTable t;
        t.SetDatabaseName(ciselnik_);
        t.SetTableName(QLatin1String(soubor));
        t.SetTableType(platform::db::TTableType::ttParadox);
        // One field is enough, as the test compares only the file names of the attached tables.
        t.FieldDefs().Add(QStringLiteral("Kod"), platform::db::TFieldType::ftSmallint);
        t.CreateTable();
    }
    storage::TOvr98 ovr;
    ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
    framework::TOwned<forest::tciselnik> ciselnik(new forest::tciselnik());
    // Owns the tables attached below, so it has to last as long as the code-list object uses them.
    std::vector<framework::TOwned<forest::TTabulka>> tabulky;
    storage::PripojCiselnik_DB98(*ciselnik, ovr, ciselnik_, ovr.AdresarPHS(), tabulky);
    ASSERT_NE(ciselnik->Tabulka(forest::TCis::tb_TeTy1), nullptr);
    EXPECT_EQ(ciselnik->Tabulka(forest::TCis::tb_TeTy1)->TableName(), QStringLiteral("TechnTyp.db"));
    ASSERT_NE(ciselnik->Tabulka(forest::TCis::tb_nal), nullptr);
    EXPECT_EQ(ciselnik->Tabulka(forest::TCis::tb_nal)->TableName(), QStringLiteral("CIS_NALEKomb.DB"));
    // Locals are destroyed in reverse order, which would end `tabulky` before `ciselnik`. The
    // explicit reset releases the code-list object while its tables still exist.
    ciselnik.reset();
}

} // namespace

// Needs no directories and no module: the built-in rules come from a static function, so this is a
// plain test outside the fixture.
TEST(BuiltInMixtureRules, EightyEightRowsInStoredOrderWithTheirManagementSets)
{
    const std::vector<storage::strlt_MZD> pravidla = storage::TOvr98::VestavenaPravidlaMZD();
    // ASSERT, since the rows are indexed below, up to index 87.
    ASSERT_EQ(pravidla.size(), 88u);
    struct {
        int radek; // from 1
        qint32 oHS;
        const char* LT;
        const char* hDR;
        qint32 p;
        const char* DR;
    } const pripady[] = {
        {1, 13, "0M,0K,0C,0Q,0P,0O,", "", 5, ",BK,DB,DBZ,JR,JD,DBC,BR,"},
        {7, 21, "1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,", "", 30, ",BK,DB,DBZ,LP,LPV,HB,JD,BR,"},
        {8, 21, "1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,", "DB", 30, ",BK,LP,LPV,HB,BR,JD,DB,DBZ,"},
        {70, 1, "1X,", "", 90, ",DB,DBZ,DBP,HB,LP,LPV,BB,BRK,MK,BR,JV,KL,JS,JL,JLV,JLH,"},
        {84, 0, "0R5,0R6", "", 1, ",BRP,KOS,"}, // without its final comma, as issued
        {86, 1, "9R,", "", 0, ",BRP,JR,"},
        {88, 3, "9K,9Z,9Y,", "", 0, ",JR,"},
    };
    for (const auto& c : pripady) {
        // Adds the row number to each failure message of this round, as the single checks do not
        // name the row.
        SCOPED_TRACE(c.radek);
        const storage::strlt_MZD& r = pravidla[size_t(c.radek - 1)];
        EXPECT_EQ(r.oHS, c.oHS);
        // The texts must agree to the last comma: LT has none in front, while DR begins with one.
        EXPECT_EQ(r.LT, QLatin1String(c.LT));
        EXPECT_EQ(r.hDR, QLatin1String(c.hDR));
        EXPECT_EQ(r.p, c.p);
        EXPECT_EQ(r.DR, QLatin1String(c.DR));
    }
}

// The tables kept for host programs lie on their directories, closed; a
// host opens the one it needs.
TEST_F(Settings, TablesForHostsAreSetUpClosed)
{
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    storage::TOvr98 ovr;
    // Before the creation no table is set up, and even a known name gives a null pointer.
    EXPECT_EQ(ovr.TabulkaHostitele(QStringLiteral("Probir.DB")), nullptr);
    ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
    struct {
        const char* soubor;
        QString adresar;
    } const pripady[] = {{"KATEGPOR.DB", phs_}, {"zvlstpor.db", phs_}, {"Probir.DB", phs_}, {"PLT_LT.DB", phs_},
                         {"2001ku3q852.DB", ciselnik_}};
    for (const auto& c : pripady) {
        platform::db::TTable* t = ovr.TabulkaHostitele(QLatin1String(c.soubor));
        ASSERT_NE(t, nullptr) << c.soubor;
        EXPECT_FALSE(t->Active()) << c.soubor;
        // Compared as file entries and not as text, so another spelling of the same directory
        // still counts as equal.
        EXPECT_EQ(QFileInfo(t->DatabaseName()), QFileInfo(c.adresar)) << c.soubor;
    }
    // ETAZ.DB belongs to the data set itself and is reached through Tabulka, not through the
    // tables for hosts.
    EXPECT_EQ(ovr.TabulkaHostitele(QStringLiteral("ETAZ.DB")), nullptr);
    ovr.Zavri();
    // Closing takes the tables away again, so the answer is the same as before the creation.
    EXPECT_EQ(ovr.TabulkaHostitele(QStringLiteral("Probir.DB")), nullptr);
}

// The password of protected tables comes from vzv.ini [DATABASE] HESLO: it
// reaches the session, and no message or answer of the module shows it.
TEST_F(Settings, TheTablePasswordIsASettingNeverShown)
{
    const QString heslo = QStringLiteral("q!"); // no temporary path can hold it
    platform::db::TSession& session = platform::db::TSession::Default();
    // The default session is shared by the whole process. If the password were there already,
    // finding it after the creation would prove nothing.
    ASSERT_FALSE(session.Passwords().contains(heslo));
    Vzv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
    Vzv(QStringLiteral("HESLO"), heslo);
    {
        storage::TOvr98 ovr;
        ASSERT_TRUE(Vytvor(ovr)) << chyba_.toStdString();
        EXPECT_TRUE(session.Passwords().contains(heslo));
    }
    // Without the key nothing is added; a failed creation names no password.
    session.RemovePassword(heslo);
    Vzv(QStringLiteral("HESLO"), QString());
    // Taken after the removal; an empty HESLO must not add even an empty entry to the list.
    const int pred = int(session.Passwords().size());
    QFile::remove(data_ + QStringLiteral("/ETAZ.DB"));
    // Opening for writing leaves a file of zero length, which exists but cannot be opened as a
    // table, so the creation fails while opening the set.
    QFile(data_ + QStringLiteral("/ETAZ.DB")).open(QIODevice::WriteOnly); // a damaged table
    {
        storage::TOvr98 ovr;
        EXPECT_FALSE(Vytvor(ovr));
        EXPECT_FALSE(chyba_.isEmpty());
    }
    EXPECT_EQ(int(session.Passwords().size()), pred);
    // The same failure once more, now with a password set, so that the error message has something
    // it could give away.
    Vzv(QStringLiteral("HESLO"), heslo);
    {
        storage::TOvr98 ovr;
        EXPECT_FALSE(Vytvor(ovr));
        EXPECT_FALSE(chyba_.contains(heslo));
    }
    // Removed again because the session outlives this test.
    session.RemovePassword(heslo);
    // Goes through what the user interface recorded during the whole test, the successful creation
    // and both failed ones.
    for (const auto& udalost : ui_.Events())
        EXPECT_FALSE(udalost.text.contains(heslo)) << udalost.text.toStdString();
}
