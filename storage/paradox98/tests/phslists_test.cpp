// The management-set code lists between the sample's PHS tables and the
// code-list container: loading, loading again, and writing them back.
#include "forest/codelists/ciselvardo.h"
#include "platform/db/faultpoints.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"
#include "storage/paradox98/tests/fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::db::TTable;

// The module is opened on data_ alone, yet the lists it loads and saves are those in phs_ beside
// it; the tests rely on the two directories being siblings. Both are copies, so tables may be
// replaced or damaged.
class PhsLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        data_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        phs_ = tmp_.filePath(QStringLiteral("PHS"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), data_);
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), phs_);
        QString chyba;
        // A fatal failure here keeps the test body from running on tables that were not opened.
        ASSERT_TRUE(ovr_.Vytvor(data_, chyba)) << chyba.toStdString();
        kontejner_.reset(new forest::TCiselVardo());
    }
    // Takes the raw bytes, so a comparison also notices a table rewritten with the same rows.
    QByteArray Obsah(const char* soubor)
    {
        QFile f(phs_ + QLatin1Char('/') + QLatin1String(soubor));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Replaces a table of the PHS copy by one with these columns and rows.
    void Tabulka(const char* soubor, const std::vector<std::pair<const char*, platform::db::TFieldType>>& pole,
                 const std::vector<std::vector<QString>>& radky)
    {
        TTable t;
        t.SetDatabaseName(phs_);
        t.SetTableName(QLatin1String(soubor));
        t.SetTableType(platform::db::TTableType::ttParadox);
        // Text columns are 80 wide; the other types take no size and get 0.
        for (const auto& [jmeno, typ] : pole)
            t.FieldDefs().Add(QLatin1String(jmeno), typ, typ == platform::db::TFieldType::ftString ? 80 : 0);
        t.CreateTable();
        t.Open();
        for (const auto& r : radky) {
            t.Append();
            // Values go in by position and as text, whatever the column's type. A row shorter than
            // the column list leaves its last fields unset.
            for (size_t i = 0; i < r.size(); ++i)
                t.Fields(int(i)).SetAsString(r[i]);
            t.Post();
        }
    }

    // Declared first and so destroyed last, after the module that has its tables open in this
    // directory.
    QTemporaryDir tmp_;
    QString data_, phs_;
    storage::TOvr98 ovr_;
    // Created in SetUp, after the classes are registered, and not together with the fixture.
    framework::TOwned<forest::TCiselVardo> kontejner_;
    platform::ScriptedInteraction ui_;
};

// Blanks are replaced first, then commas. Leading blanks vanish and a run of blanks gives one
// separator, but a comma followed by a blank gives two: "1A, 2B" becomes "1A,$2B" and then
// "1A$$2B", so a reader of the result must expect empty items.
TEST(PhsText, BlanksAndCommasBecomeSeparators)
{
    struct {
        const char* lt;
        const char* vysledek;
    } const pripady[] = {{" 1A,2B  3C X", "1A$2B$3C$X"}, {"1A, 2B", "1A$$2B"}, {"", ""}, {"  ", ""}};
    for (const auto& p : pripady)
        EXPECT_EQ(storage::NahradZnak(QLatin1Char(','), storage::NahradMezery(QLatin1String(p.lt), QStringLiteral("$")),
                                      QStringLiteral("$")),
                  QLatin1String(p.vysledek))
            << p.lt;
}

TEST_F(PhsLists, LoadingTwiceGivesTheSameLists)
{
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    // Counts at the moment of the call, so the same lambda serves both loads.
    auto pocty = [&] {
        return std::vector<int>{kontejner_->GetOLHMN()->GetCount(),   kontejner_->CisHs()->GetCount(),
                                kontejner_->MZDHospSoub()->GetCount(), kontejner_->CisSCHUMN()->GetCount(),
                                kontejner_->OrgUr1MN()->GetCount(),    kontejner_->OrgUr2MN()->GetCount(),
                                kontejner_->OrgUr3MN()->GetCount(),    kontejner_->ProbirkaPhs()->GetCount()};
    };
    const std::vector<int> poprve = pocty();
    // Each list must have entries, as an empty one would stay equal however often it is loaded.
    for (int n : poprve)
        EXPECT_GT(n, 0);
    // Loads into the container that is already full. A load that appended instead of replacing
    // would double the counts.
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    EXPECT_EQ(pocty(), poprve);
}

TEST_F(PhsLists, SoilImprovingSpeciesAndTheProtectedAreaZero)
{
    using platform::db::TFieldType;
    // The second species is blank and must give no row. The forest types mix a leading blank, a
    // comma and a double blank, and end with an X that gives no row either.
    Tabulka("MEL_DREV.DB",
            {{"Cislo_HS", TFieldType::ftFloat}, {"MEL_DR1", TFieldType::ftString}, {"MEL_DR2", TFieldType::ftString},
             {"MEL_DR3", TFieldType::ftString}, {"MZD", TFieldType::ftSmallint}, {"LT", TFieldType::ftString}},
            {{"1", "BK", "  ", "LP", "20", " 1A,2B  3C X"}});
    Tabulka("CisSCHU.db", {{"SCHU_KOD", TFieldType::ftFloat}, {"SCHU_NAZEV", TFieldType::ftString}}, {{"5", "Rybníky"}});
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    // BK$LP over 1A$2B$3C: one row per species and forest type.
    QStringList kombinace;
    for (int i = 0; i < kontejner_->MZDHospSoub()->GetCount(); ++i) {
        auto* m = dynamic_cast<forest::TMZDHospSoub*>(kontejner_->MZDHospSoub()->GetElement(i));
        kombinace << m->DR_ZKR + QLatin1Char('/') + m->LT_SLT;
    }
    // Two species times three forest types make six rows, with the species as the outer loop. A
    // change of that order fails here too.
    EXPECT_EQ(kombinace, QStringList({"BK/1A", "BK/2B", "BK/3C", "LP/1A", "LP/2B", "LP/3C"}));
    // The table has one area, so the second entry is the zero one added by the load, behind those
    // read.
    ASSERT_EQ(kontejner_->CisSCHUMN()->GetCount(), 2);
    auto* nula = dynamic_cast<forest::TCisSCHU*>(kontejner_->CisSCHUMN()->GetElement(1));
    EXPECT_TRUE(nula->Name().endsWith(QStringLiteral("0 - Není SCHU"))) << nula->Name().toStdString();
    EXPECT_EQ(nula->SCHU_KOD, 0);
    EXPECT_EQ(nula->SCHU_POPIS, QStringLiteral("Plocha není součástí žádného smluvně chráněného území"));
}

TEST_F(PhsLists, FiveYearThinningColumnsReadAsTheNumberedOnes)
{
    std::vector<std::pair<const char*, platform::db::TFieldType>> pole = {{"DREVINA", platform::db::TFieldType::ftString},
                                                                          {"PODMINKA", platform::db::TFieldType::ftString}};
    // The column list keeps bare pointers into these byte arrays, so they must stay alive and
    // unchanged until the table is created.
    std::vector<QByteArray> jmena;
    // The first two values belong to DREVINA and PODMINKA; the percentages follow in the order of
    // their columns.
    std::vector<QString> radek = {QStringLiteral("SM"), QString()};
    for (int k = 0; k < 19; ++k) {
        // Column k covers the years 6 + 5k to 10 + 5k, padded to two digits: k = 0 gives
        // Proc06_10, k = 1 Proc11_15 and k = 18 Proc96_100.
        jmena.push_back(QStringLiteral("Proc%1_%2").arg(6 + 5 * k, 2, 10, QLatin1Char('0')).arg(10 + 5 * k).toLatin1());
        radek.push_back(QString::number(k * 2));
    }
    for (const QByteArray& j : jmena)
        pole.push_back({j.constData(), platform::db::TFieldType::ftInteger});
    // The sample's file differs from the new one only in letter case. On a case-sensitive file
    // system both would lie side by side, and the load could pick the old one.
    QFile::remove(phs_ + QStringLiteral("/Probir.DB"));
    Tabulka("probir.DB", pole, {radek});
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    ASSERT_EQ(kontejner_->ProbirkaPhs()->GetCount(), 1);
    auto* p = dynamic_cast<forest::TProbirkaPhs*>(kontejner_->ProbirkaPhs()->GetElement(0));
    EXPECT_EQ(p->ProcTV[0], 0);
    // Column k must land in ProcTV[k]: the last, k = 18, was given 18 * 2 = 36.
    EXPECT_EQ(p->ProcTV[18], 36);
}

TEST_F(PhsLists, WritingNumbersTheManagersAndKeepsTheirCodesAsIdentityNumbers)
{
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    const int manazeru = kontejner_->GetOLHMN()->GetCount();
    auto* prvni = dynamic_cast<forest::TOLH*>(kontejner_->GetOLHMN()->GetElement(0));
    // The table's Kod will hold a running number, so this code has to survive in ICO_RC.
    prvni->KOD = QStringLiteral("12345678");
    auto* uroven = dynamic_cast<forest::TOrgUr*>(kontejner_->OrgUr1MN()->GetElement(0));
    // A description of blanks only is stored as a dash. The check after the save reads the object
    // itself, so the save also changes the container.
    uroven->Popis = QStringLiteral("   ");
    QString chyba;
    ASSERT_TRUE(storage::UlozCiselnikyPHS_DB98(*kontejner_, ovr_, chyba)) << chyba.toStdString();
    EXPECT_EQ(uroven->Popis, QStringLiteral("-"));
    // Reads the file through a table of its own, not through the module that has just written it.
    TTable olh;
    olh.SetDatabaseName(phs_);
    olh.SetTableName(QStringLiteral("OLH.DB"));
    olh.Open();
    ASSERT_EQ(olh.RecordCount(), manazeru);
    olh.First();
    // The numbering starts at 0, for the first manager in the list.
    EXPECT_EQ(olh.FieldByName(QStringLiteral("Kod")).AsString(), QStringLiteral("0"));
    EXPECT_EQ(olh.FieldByName(QStringLiteral("ICO_RC")).AsString(), QStringLiteral("12345678"));
    EXPECT_FALSE(QFileInfo::exists(phs_ + QStringLiteral("/OLH_nova.DB")));
}

// A management-set row the table refuses (two sets of one number): the
// table keeps its rows and the row is named.
TEST_F(PhsLists, ARefusedRowLeavesTheTableAsItWas)
{
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    // Taken after the load, so the comparison covers the refused save alone.
    const QByteArray pred = Obsah("TAB_HS.DB");
    forest::TCisHsMN* hs = kontejner_->CisHs();
    ASSERT_GE(hs->GetCount(), 2);
    // Gives the second set the number of the first. The message counts rows from 1, so element 1
    // is reported as row 2.
    dynamic_cast<forest::TCisHs*>(hs->GetElement(1))->CISLO_HS = dynamic_cast<forest::TCisHs*>(hs->GetElement(0))->CISLO_HS;
    QString chyba;
    EXPECT_FALSE(storage::UlozCiselnikyPHS_DB98(*kontejner_, ovr_, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Řádek 2 tabulky TAB_HS.DB"))) << chyba.toStdString();
    EXPECT_EQ(Obsah("TAB_HS.DB"), pred);
    EXPECT_FALSE(QFileInfo::exists(phs_ + QStringLiteral("/TAB_HS_nova.DB")));
}

// Every table of a PHS directory as pxlib reads it after the set's module
// was opened on `data`, as the next open of the unit does it (what a
// stopped write batch wrote is then put back, or kept past its commit).
dbtest::TTableRows PoOtevreni(const QString& data, const QString& phs)
{
    {
        // The inner block closes the module again before the files are read, so pxlib sees what is
        // left on disk.
        storage::TOvr98 ovr;
        QString chyba;
        // A non-fatal check, because the fatal ones cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(ovr.Vytvor(data, chyba)) << chyba.toStdString();
    }
    return dbtest::ReadTablesWithPxlib(phs);
}

// The save of the code lists (Melvoj's "Číselníky hosp.souborů") stopped at
// any write of the dataset layer, by a kill (in a child process) or a full
// disk: every table ends as before the save, or every one as after it.
TEST_F(PhsLists, AKillOrAFullDiskAtAnyWriteLeavesEveryListAsBeforeOrEveryOneNew)
{
    storage::NactiCiselnikyPHS_DB98(*kontejner_, ovr_);
    // One edit in each of three tables, so a batch stopped halfway would show as a mixture of old
    // and new.
    dynamic_cast<forest::TCisHs*>(kontejner_->CisHs()->GetElement(0))->NAZEV_HS = QStringLiteral("Jiný soubor");
    dynamic_cast<forest::TOrgUr*>(kontejner_->OrgUr1MN()->GetElement(0))->Popis = QStringLiteral("Jiná úroveň");
    dynamic_cast<forest::TOLH*>(kontejner_->GetOLHMN()->GetElement(0))->JMENO = QStringLiteral("Jiný hospodář");
    const QString puvodni = tmp_.filePath(QStringLiteral("PHS_puvodni"));
    storagetest::Kopiruj(phs_, puvodni);
    const auto znovu = [&] {
        // The whole directory goes, not just the tables, so nothing a stopped save left behind can
        // reach the next round.
        QDir(phs_).removeRecursively();
        storagetest::Kopiruj(puvodni, phs_);
    };
    const dbtest::TTableRows pred = PoOtevreni(data_, phs_);
    QString chyba;
    platform::db::faults::Disarm();
    ASSERT_TRUE(storage::UlozCiselnikyPHS_DB98(*kontejner_, ovr_, chyba)) << chyba.toStdString();
    // The number of writes of one complete save. Both loops below stop at each of them in turn,
    // from 1 to this count.
    const qint64 zapisu = platform::db::faults::Writes();
    const dbtest::TTableRows po = PoOtevreni(data_, phs_);
    const QStringList zmenene = dbtest::DifferingTables(pred, po);
    // If the edits did not show in these tables, the states before and after would not differ
    // there, and the checks below could not tell them apart.
    ASSERT_TRUE(zmenene.contains(QStringLiteral("TAB_HS.DB")) && zmenene.contains(QStringLiteral("ORGUR1.DB")) &&
                zmenene.contains(QStringLiteral("OLH.DB")))
        << zmenene.join(' ').toStdString();
    ASSERT_GT(zapisu, 3);
    int predchozich = 0;
    int novych = 0;
    for (qint64 n = 1; n <= zapisu; ++n) {
        znovu();
        // The kill ends only the child. The parent keeps the loaded container, unchanged by the
        // child's save, for the next round.
        const pid_t dite = ::fork();
        ASSERT_GE(dite, 0);
        if (dite == 0) {
            platform::db::faults::Arm(platform::db::faults::TFault::Kill, n);
            // _exit skips the destructors; a normal exit path could remove the temporary directory
            // the parent still needs.
            QString c;
            ::_exit(storage::UlozCiselnikyPHS_DB98(*kontejner_, ovr_, c) ? 0 : 1);
        }
        int stav = 0;
        ASSERT_EQ(::waitpid(dite, &stav, 0), dite);
        ASSERT_TRUE(WIFEXITED(stav));
        // The armed kill ends the child with 137. A 0 or 1 would mean that the save ran to its end
        // without reaching write n.
        EXPECT_EQ(WEXITSTATUS(stav), 137) << n;
        const dbtest::TTableRows obsah = PoOtevreni(data_, phs_);
        EXPECT_TRUE(obsah == pred || obsah == po)
            << "zápis " << n << ": od předchozích " << dbtest::DifferingTables(pred, obsah).join(' ').toStdString()
            << ", od nových " << dbtest::DifferingTables(po, obsah).join(' ').toStdString();
        // The conditional picks which of the two counters is incremented.
        ++(obsah == pred ? predchozich : novych);
    }
    int odmitnutych = 0;
    for (qint64 n = 1; n <= zapisu; ++n) {
        znovu();
        // The second pass runs in this process, as a failed write is reported to the save and does
        // not end the program.
        platform::db::faults::Arm(platform::db::faults::TFault::Fail, n);
        QString c;
        const bool ulozeno = storage::UlozCiselnikyPHS_DB98(*kontejner_, ovr_, c);
        // Disarmed before the tables are opened again, so the fault cannot strike while they are
        // being put back.
        platform::db::faults::Disarm();
        const dbtest::TTableRows obsah = PoOtevreni(data_, phs_);
        if (ulozeno) {
            EXPECT_EQ(obsah, po) << n; // the failing write came after the commit point
            continue;
        }
        ++odmitnutych;
        // Either the tables were left alone or they are put back at the next opening for writing.
        // PoOtevreni has done that opening already, so in both cases the old rows are expected.
        EXPECT_TRUE(c.contains(QStringLiteral("Tabulky dávky zůstaly, jak byly před ní")) ||
                    c.contains(QStringLiteral("Do stavu před dávkou je vrátí jejich příští otevření pro zápis")))
            << n << ": " << c.toStdString();
        // Compares the names of the differing tables with an empty text, so a failure prints which
        // ones differ.
        EXPECT_EQ(dbtest::DifferingTables(pred, obsah).join(' ').toStdString(), "") << n << ": " << c.toStdString();
    }
    std::cout << zapisu << " zápisů: zabito " << predchozich << " předchozích, " << novych << " nových; plný disk "
              << odmitnutych << " odmítnutých\n";
}

} // namespace
