// The report computation and the workbooks on copies of the sample units:
// every work table written and written again, a directory that cannot be
// written, and the workbooks read back.
#include "forest/model/unittree.h"
#include "forest/reports/registrace.h"
#include "platform/fs/atomicfile.h"
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"
#include "unit/core/lesnicelek.h"
#include "forest/reports/uznane.h"
#include "unit/reports/sestavyexcel.h"
#include "unit/reports/dotace.h"
#include "unit/reports/planpece.h"
#include "unit/reports/uznaneexcel.h"
#include "unit/reports/vypocty.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace forest {
namespace {

// Reports are computed from copies of the sample units, and the work tables and workbooks left on
// disk are read back and checked. VypoctyTest copies and opens a unit in Otevri, then fills and
// saves its sets in Spocti; SestavyExceluTest does both in SetUp, so its tests start from computed
// sets and from templates they may alter. Otevri has to come before Spocti, which works on the
// sestavy_ object created there. Results are looked for in the vypocty directory inside the copied
// unit, all under one temporary directory.
const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);
const QString kSablony = QStringLiteral(VARDO_SABLONY_DIR);

// Takes only the files directly in zdroj, so a subdirectory such as vypocty would not come along.
// QFile::copy does not overwrite, so a file already present in cil stays as it is.
void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// Opens the file afresh and counts there, so the row number reported by the writing can be held
// against what is really on disk.
int Zaznamu(const QString& tabulka)
{
    platform::db::TTable t;
    t.SetTableName(tabulka);
    t.Open();
    return t.RecordCount();
}

class VypoctyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterForestReportClasses(); }

    // A copy of a sample set opened as a unit.
    void Otevri(const char* vzorek = "ZDROJ")
    {
        adresar_ = dir_.filePath(QLatin1String(vzorek));
        Kopiruj(QDir(kVzorky).filePath(QLatin1String(vzorek)), adresar_);
        TNastaveniCelku nastaveni;
        // The code lists are used from the samples directory itself; only the unit is copied.
        nastaveni.AdresarCiselniku = QDir(kVzorky).filePath(QStringLiteral("CISELNIK"));
        celek_ = std::make_unique<TLesniCelek>(nastaveni);
        QString chyba;
        // A failure leaves Otevri at once, so sestavy_ is not created over a unit that did not
        // open.
        ASSERT_TRUE(celek_->Otevri(adresar_, chyba)) << chyba.toStdString();
        sestavy_ = std::make_unique<TSestavyCelku>(*celek_);
    }

    std::vector<TZapsanaTabulka> Spocti()
    {
        // Old sets are dropped before the computation is switched on, so that a repeated Spocti
        // starts afresh and does not add to the members of the previous run.
        sestavy_->ZrusSestavy();
        sestavy_->ZapniVypocet();
        QStringList zpravy;
        // ASSERT cannot be used in a function that returns a value, so the tables are saved even
        // when the processing reports a failure.
        EXPECT_TRUE(sestavy_->ZpracujVsechnaOddeleniDoSestav(zpravy)) << zpravy.join('\n').toStdString();
        return sestavy_->UlozSestavyDoTabulek();
    }

    // Without an argument this gives the directory itself.
    QString Vypocty(const QString& soubor = {}) const { return QDir(adresar_).filePath(QStringLiteral("vypocty/") + soubor); }

    QTemporaryDir dir_;
    QString adresar_;
    // Declared before sestavy_, which is built on it, so that the sets are destroyed first.
    std::unique_ptr<TLesniCelek> celek_;
    std::unique_ptr<TSestavyCelku> sestavy_;
    platform::ScriptedInteraction ui_;
};

TEST_F(VypoctyTest, EveryWorkTableWrittenAndReplacedByASecondRun)
{
    Otevri();
    const std::vector<TZapsanaTabulka> prvni = Spocti();
    // The size has to be certain before the loop indexes prvni by set number.
    ASSERT_EQ(prvni.size(), size_t(TSestavyCelku::kPocetSestav));
    for (int i = 0; i < TSestavyCelku::kPocetSestav; ++i) {
        SCOPED_TRACE(prvni[size_t(i)].Soubor.toStdString());
        // Result i belongs to set i, which is why prvni can be indexed by kEtazeDleKtgHS further
        // down.
        EXPECT_EQ(prvni[size_t(i)].Soubor, TSestavyCelku::SouborSestavy(i));
        EXPECT_TRUE(prvni[size_t(i)].Chyba.isEmpty());
        EXPECT_EQ(Zaznamu(Vypocty(prvni[size_t(i)].Soubor)), prvni[size_t(i)].Radku);
    }
    // The storey lists have rows on the sample; the second run holds the
    // same rows, not twice as many.
    EXPECT_GT(prvni[kEtazeDleKtgHS].Radku, 0);
    const std::vector<TZapsanaTabulka> druhy = Spocti();
    for (size_t i = 0; i < druhy.size(); ++i)
        EXPECT_EQ(druhy[i].Radku, prvni[i].Radku) << druhy[i].Soubor.toStdString();
    // The file is counted as well as the reported number: records appended to the old table would
    // show only here.
    EXPECT_EQ(Zaznamu(Vypocty(QStringLiteral("EtKtgHS.db"))), prvni[kEtazeDleKtgHS].Radku);
    // Nothing of the writing stays beside the tables.
    EXPECT_EQ(QDir(Vypocty()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(VypoctyTest, FirstGenerationSetHasNoForestTypeTable)
{
    Otevri("ZDROJ97");
    const std::vector<TZapsanaTabulka> tabulky = Spocti();
    // The table is left out altogether, with neither an entry carrying an error nor a file. In
    // such a unit the position of a result need not match the set number.
    ASSERT_EQ(tabulky.size(), size_t(TSestavyCelku::kPocetSestav - 1));
    for (const TZapsanaTabulka& t : tabulky)
        EXPECT_NE(t.Soubor, QStringLiteral("CHS_LT.db"));
    EXPECT_FALSE(QFile::exists(Vypocty(QStringLiteral("CHS_LT.db"))));
}

TEST_F(VypoctyTest, UnwritableDirectoryNamesEveryTableAndKeepsTheOldOnes)
{
    Otevri();
    // A file where the directory should be.
    QFile prekazka(QDir(adresar_).filePath(QStringLiteral("vypocty")));
    // Opening for writing creates the empty file that takes the name of the directory.
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    // The failure does not stop at the first table: each result carries an error with its own file
    // name.
    for (const TZapsanaTabulka& t : Spocti()) {
        EXPECT_TRUE(t.Chyba.contains(t.Soubor)) << t.Chyba.toStdString();
        EXPECT_TRUE(t.Chyba.contains(QStringLiteral("nelze vytvořit"))) << t.Chyba.toStdString();
    }
    // One table that cannot be swapped in (a directory in its place) is
    // named; the others are written.
    QFile::remove(prekazka.fileName());
    // mkpath creates vypocty on the way, so the only obstacle left is the directory bearing the
    // name of one table.
    QDir().mkpath(Vypocty(QStringLiteral("Pror.db")));
    int chyb = 0;
    for (const TZapsanaTabulka& t : Spocti()) {
        if (!t.Chyba.isEmpty()) {
            ++chyb;
            EXPECT_EQ(t.Soubor, QStringLiteral("Pror.db"));
            EXPECT_TRUE(t.Chyba.contains(Vypocty(QStringLiteral("Pror.db")))) << t.Chyba.toStdString();
        }
    }
    // Without this count the loop would also pass if no error came at all.
    EXPECT_EQ(chyb, 1);
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("UkTV.db"))));
}

// The unit is never opened. Processing then returns false, and the saving yields an empty list,
// not a list of errors.
TEST_F(VypoctyTest, NonParadoxSourcePassesNothing)
{
    TLesniCelek celek;
    TSestavyCelku sestavy(celek);
    sestavy.ZapniVypocet();
    QStringList zpravy;
    EXPECT_FALSE(sestavy.ZpracujVsechnaOddeleniDoSestav(zpravy));
    EXPECT_TRUE(sestavy.UlozSestavyDoTabulek().empty());
}

// The workbooks of the sample read back.
class SestavyExceluTest : public VypoctyTest {
protected:
    void SetUp() override
    {
        Otevri();
        // The reports take their rows from the sets filled here, so this has to precede any
        // Udelej.
        Spocti();
        // A private copy, since a test removes templates and rewrites one of them.
        sablony_ = dir_.filePath(QStringLiteral("sablony"));
        Kopiruj(kSablony, sablony_);
        excel_.Hlaseni = [this](const QString& z) { hlaseni_ << z; };
    }

    // May be called repeatedly in one test; the same excel_ serves each run.
    std::vector<TVysledekSestavy> Udelej() { return SestavyDoExcelu(*celek_, *sestavy_, excel_, sablony_); }

    // Loads the saved file and not the workbook held by excel_, so the checks see what reached the
    // disk.
    platform::office::TWorkbook Sesit(const QString& jmeno)
    {
        return platform::office::TWorkbook::Load(Vypocty(jmeno + QStringLiteral(".xlsx")));
    }

    // The texts of a column from a row on, until an empty row.
    static QStringList Sloupec(platform::office::TWorksheet& list, int odRadku, int sloupec, int radku)
    {
        QStringList texty;
        for (int r = odRadku; r < odRadku + radku; ++r)
            texty << list.Text(r, sloupec);
        return texty;
    }

    QString sablony_;
    TExcelVystup excel_;
    QStringList hlaseni_;
};

TEST_F(SestavyExceluTest, EveryReportSavedInOrderWithTheScratchWorkbook)
{
    const std::vector<TVysledekSestavy> vysledky = Udelej();
    QStringList jmena;
    for (const TVysledekSestavy& v : vysledky) {
        EXPECT_TRUE(v.Chyba.isEmpty()) << v.Chyba.toStdString();
        EXPECT_TRUE(QFile::exists(v.Soubor));
        jmena << v.Jmeno;
    }
    // Comparing the whole list catches a report that is missing, doubled or out of order.
    EXPECT_EQ(jmena, JmenaSestav());
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("zzz.xlsx"))));
    EXPECT_TRUE(hlaseni_.isEmpty()) << hlaseni_.join('\n').toStdString();
    // A second run closes the first run's workbooks before it opens any.
    EXPECT_TRUE(excel_.excelJePripojen());
    EXPECT_EQ(Udelej().size(), vysledky.size());
}

TEST_F(SestavyExceluTest, MissingTemplatesAndNames)
{
    // Without its template the felling-reason report is left out without a
    // word; another missing template is named and the rest go on.
    QFile::remove(QDir(sablony_).filePath(QStringLiteral("DUV_TEZB1ha.xltx")));
    QFile::remove(QDir(sablony_).filePath(QStringLiteral("VEL_TEZB.xltx")));
    // A template without the named cell "konec" fails naming both.
    platform::office::TWorkbook bezKonce = platform::office::TWorkbook::Load(QDir(sablony_).filePath(QStringLiteral("Pror.xltx")));
    // The name stays in the template but no longer points to a cell, so the report opens its
    // template and fails only when it needs the position.
    bezKonce.SetName(QStringLiteral("konec"), QStringLiteral("#REF!"));
    bezKonce.Save(QDir(sablony_).filePath(QStringLiteral("Pror.xltx")));
    QStringList chyby, ulozene;
    for (const TVysledekSestavy& v : Udelej())
        (v.Chyba.isEmpty() ? ulozene : chyby) << v.Jmeno + QStringLiteral(": ") + v.Chyba;
    // Results keep the order of the reports, so Pror comes before VEL_TEZB. The size has to be
    // certain before the two are indexed.
    ASSERT_EQ(chyby.size(), 2) << chyby.join('\n').toStdString();
    EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("Pror: "))) << chyby[0].toStdString();
    EXPECT_TRUE(chyby[0].contains(QStringLiteral("Pror.xltx")) && chyby[0].contains(QStringLiteral("\"konec\"")))
        << chyby[0].toStdString();
    EXPECT_TRUE(chyby[1].startsWith(QStringLiteral("VEL_TEZB: ")) && chyby[1].contains(QStringLiteral("VEL_TEZB.xltx")))
        << chyby[1].toStdString();
    // Three fewer than the names: Pror and VEL_TEZB failed, and DUV_TEZB1ha has no result at all,
    // so it is in neither list.
    EXPECT_EQ(ulozene.size(), JmenaSestav().size() - 3);
    EXPECT_FALSE(QFile::exists(Vypocty(QStringLiteral("DUV_TEZB1ha.xlsx"))));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("ProrNal.xlsx"))));
}

TEST_F(SestavyExceluTest, FailedSaveKeepsTheOldWorkbook)
{
    // The first run makes the workbook that the failed save must leave alone.
    Udelej();
    const QString stary = Vypocty(QStringLiteral("Do40.xlsx"));
    QFile f(stary);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are kept because a check for existence alone would not notice a damaged or
    // replaced file.
    const QByteArray obsah = f.readAll();
    f.close();
    // The file it is written to beside the old one cannot be created.
    platform::SetCreateTemporaryHookForTests([&](const QString& target) { return target != stary; });
    // Drops whatever the first run reported, so the message looked for below can come only from
    // the second.
    hlaseni_.clear();
    // Shows that Do40 was among the results; without it the loop could pass without checking
    // anything.
    bool zpracovana = false;
    for (const TVysledekSestavy& v : Udelej())
        if (v.Jmeno == QLatin1String("Do40")) {
            zpracovana = true;
            EXPECT_EQ(v.Chyba, QStringLiteral("Nepodařilo se uložení do souboru ") + stary);
        }
    // The hook is set outside the fixture and holds stary by reference, so it has to be taken off
    // before the test ends. The checks since it was set are EXPECTs, which cannot leave the test
    // early and skip this line.
    platform::SetCreateTemporaryHookForTests({});
    EXPECT_TRUE(zpracovana);
    // The failure is told twice: in the result of the report and through Hlaseni.
    EXPECT_TRUE(hlaseni_.contains(QStringLiteral("Nepodařilo se uložení do souboru ") + stary));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), obsah);
    // The report after it is made.
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("Do40Nal.xlsx"))));
}

TEST_F(SestavyExceluTest, ThinningListRowsFromZacatekWithTheirTotal)
{
    Udelej();
    platform::office::TWorkbook sesit = Sesit(QStringLiteral("Do40"));
    platform::office::TWorksheet& list = *sesit.SheetByName(QStringLiteral("List1"));
    const auto zacatek = sesit.NamePosition(QStringLiteral("Zacatek"));
    ASSERT_TRUE(zacatek);
    const int r0 = zacatek->second.Row, c0 = zacatek->second.Column;
    // This is the set behind Do40, so the rows are compared with the members they were written
    // from.
    TSestavaMN& s = sestavy_->Sestava(kProrezavky + 2);
    const int n = s.GetCount();
    // With an empty set the loop below would check nothing.
    ASSERT_GT(n, 0);
    double plocha = 0;
    for (int m = 0; m < n; ++m) {
        framework::TElement* e = s.GetElement(m);
        EXPECT_EQ(list.Text(r0 + m, c0), e->GetPropertyAsString(QStringLiteral("NOdd")));
        EXPECT_EQ(list.Text(r0 + m, c0 + 4), e->GetPropertyAsString(QStringLiteral("NEtaz")));
        // A cell without a number counts as -1, which spoils the sum and fails the comparison with
        // the total instead of passing for zero.
        plocha += list.Number(r0 + m, c0 + 5).value_or(-1);
    }
    // Members take rows r0 to r0 + n - 1, and the total follows after one more row: with 3 members
    // they are on r0 to r0 + 2 and the total on r0 + 4, its label one column left of "Zacatek".
    EXPECT_EQ(list.Text(r0 + n + 1, c0 - 1), QStringLiteral("Celkem :"));
    EXPECT_NEAR(list.Number(r0 + n + 1, c0 + 5).value_or(-1), plocha, 1e-9);
    // One row inserted at "konec" per member and one for the total.
    EXPECT_EQ(sesit.NamePosition(QStringLiteral("konec"))->second.Row, r0 + 1 + n + 1);
    // The header names from the unit.
    EXPECT_EQ(list.Text(sesit.NamePosition(QStringLiteral("LHC_NAZ"))->second.Row,
                        sesit.NamePosition(QStringLiteral("LHC_NAZ"))->second.Column),
              celek_->LHC()->GetPropertyAsString(QStringLiteral("LHC_NAZ")));
}

TEST_F(SestavyExceluTest, TaskListPagesAndTotals)
{
    Udelej();
    platform::office::TWorkbook sesit = Sesit(QStringLiteral("ukTV"));
    platform::office::TWorksheet& list = *sesit.SheetByName(QStringLiteral("List1"));
    // The prototypes (rows 7 to 12) are gone: the first task is on row 7.
    TSestavaMN& s = sestavy_->Sestava(kUkolyTV);
    ASSERT_GT(s.GetCount(), 5);
    framework::TElement* prvni = s.GetElement(0);
    EXPECT_TRUE(list.Text(7, 1).startsWith(prvni->GetPropertyAsString(QStringLiteral("NOdd")) + QLatin1Char(' ')))
        << list.Text(7, 1).toStdString();
    // The plan's years on row 6; the LHC total after the district and
    // administration totals at the end; a page break per page.
    const QString od = celek_->LHC()->GetPropertyAsString(QStringLiteral("LHP_OD"));
    // The year is what follows the last dot of the date text. With no dot lastIndexOf gives -1 and
    // the whole text would be compared.
    EXPECT_EQ(list.Text(6, 10), od.mid(od.lastIndexOf(QLatin1Char('.')) + 1));
    QStringList soucty;
    // Stays -1 if the row of the LHC total is not found, and the comparison with the summed area
    // then fails.
    double lhc = -1;
    // The position of the totals depends on the number of tasks and pages, so the sheet is
    // searched by the text in column 1.
    for (int r = 1; r <= list.LastUsedCell().Row; ++r)
        if (list.Text(r, 1).startsWith(QStringLiteral("celkem za"))) {
            soucty << list.Text(r, 1);
            if (list.Text(r, 1) == QStringLiteral("celkem za celé LHC : "))
                lhc = list.Number(r, 6).value_or(-1);
        }
    // The last three are cut off next, which needs at least three.
    ASSERT_GE(soucty.size(), 3);
    EXPECT_EQ(soucty.mid(soucty.size() - 3),
              (QStringList{"celkem za revír : ", "celkem za správu : ", "celkem za celé LHC : "}));
    double plocha = 0;
    for (int i = 0; i < s.GetCount(); ++i)
        plocha += platform::ParseNumber(s.GetElement(i)->GetPropertyAsString(QStringLiteral("NPlochaTezby")));
    // The grand total has to equal the sum over the members themselves, so a task lost or counted
    // twice in the paging would show.
    EXPECT_NEAR(lhc, plocha, 1e-6);
    EXPECT_FALSE(list.PageBreaks().empty());
}

} // namespace
} // namespace forest

namespace forest {
namespace {

TEST_F(SestavyExceluTest, SeedStandsByRegionAndSpecies)
{
    // The sample's species rows of genetic classes A and B are collected;
    // the filters are shown on stands made here instead.
    QStringList zpravy;
    ASSERT_TRUE(SestavUznanePorosty(*celek_, *sestavy_, true, zpravy));
    TUznanePorostyMN& s = sestavy_->UznanePorosty();
    EXPECT_EQ(s.GetCount(), 3);
    EXPECT_EQ(s.ZkrUznanychDrevin(), QStringLiteral("SM,BK"));
    // Takes out the three stands of the sample, so that the counts below concern only those made
    // here.
    s.Vyprazdni();
    struct TUznany {
        const char* drevina;
        qint32 kraj;
    };
    // Chosen so that each filter drops something: the species BK loses the first stand, and region
    // 7 then loses the last.
    for (const TUznany& u : {TUznany{"SM", 7}, TUznany{"BK", 7}, TUznany{"bk", 7}, TUznany{"BK", 2}}) {
        auto* r = new TUznanePorosty;
        r->Drevina = QLatin1String(u.drevina);
        r->Kraj = u.kraj;
        // Taken before the stand is added, so the four get 1 to 4.
        r->poradoveCisloPorostu = s.GetCount() + 1;
        s.SetNextElement(r);
    }
    const int vsech = s.GetCount();
    // Region 0 means no restriction, so all four stay.
    OmezUznanePorostyNaKraj(*sestavy_, 0);
    EXPECT_EQ(s.GetCount(), vsech);
    // The species filter ignores blanks and case; "*" keeps all.
    OmezUznanePorostyNaDrevinu(*sestavy_, QStringLiteral(" * "));
    EXPECT_EQ(s.GetCount(), vsech);
    // The list of species does tell case apart: BK and bk are separate entries, in the order of
    // their first stands.
    EXPECT_EQ(s.ZkrUznanychDrevin(), QStringLiteral("SM,BK,bk"));
    OmezUznanePorostyNaDrevinu(*sestavy_, QStringLiteral(" b K "));
    EXPECT_EQ(s.ZkrUznanychDrevin(), QStringLiteral("BK,bk"));
    EXPECT_EQ(s.GetCount(), 3);
    // The filters narrow the set itself, so they add up: of the three stands left by the species,
    // the one in region 2 goes now and numbers 2 and 3 remain. Dropped stands do not come back
    // with a wider filter.
    OmezUznanePorostyNaKraj(*sestavy_, 7);
    EXPECT_EQ(s.GetCount(), 2);
    const std::vector<TVysledekSestavy> vysledky = TiskUznanychPorostu(*celek_, *sestavy_, excel_, sablony_);
    ASSERT_EQ(vysledky.size(), 4u);
    for (const TVysledekSestavy& v : vysledky)
        EXPECT_TRUE(v.Chyba.isEmpty()) << v.Chyba.toStdString();
    platform::office::TWorkbook sesit = Sesit(QStringLiteral("uznani_selekt"));
    platform::office::TWorksheet& list = *sesit.SheetByName(QStringLiteral("List1"));
    const auto zacatek = sesit.NamePosition(QStringLiteral("Zacatek"))->second;
    const auto kraj = sesit.NamePosition(QStringLiteral("kraj"))->second;
    EXPECT_EQ(list.Text(kraj.Row, kraj.Column), QStringLiteral("7"));
    // Item i on the row i below "Zacatek", the row-end marker below them all.
    EXPECT_EQ(list.Text(zacatek.Row + 1, zacatek.Column + 1), QStringLiteral("2"));
    // Stands keep the numbers they got before the filtering, so the list shows 2 and 3, not 1 and
    // 2.
    EXPECT_EQ(list.Text(zacatek.Row + 2, zacatek.Column + 1), QStringLiteral("3"));
    // Two items fill the rows 1 and 2 below "Zacatek", which puts the marker on row 3 below it.
    EXPECT_EQ(sesit.NamePosition(QStringLiteral("Konec"))->second.Row, zacatek.Row + 1 + s.GetCount());
}

} // namespace
} // namespace forest

namespace forest {
namespace {

TEST_F(SestavyExceluTest, CarePlansPagedFromTheLayoutRows)
{
    for (int druh : {1, 2, 3}) {
        SCOPED_TRACE(druh);
        // Made from the opened unit alone, without sestavy_, and read back from the path that the
        // result names.
        const TVysledekSestavy v = PlanPece(*celek_, excel_, sablony_, druh);
        ASSERT_TRUE(v.Chyba.isEmpty()) << v.Chyba.toStdString();
        platform::office::TWorkbook sesit = platform::office::TWorkbook::Load(v.Soubor);
        platform::office::TWorksheet& list = *sesit.SheetByName(QStringLiteral("List1"));
        // The layout rows are gone: the page head first, then the first group.
        EXPECT_EQ(list.Text(1, 2), QStringLiteral("Porost"));
        EXPECT_FALSE(list.Text(2, 2).isEmpty());
        EXPECT_FALSE(list.PageBreaks().empty());
        // A break is given as the first row of the new page, so the page head has to stand on that
        // very row. The check above that there are breaks keeps this loop from passing idly.
        for (int r : list.PageBreaks())
            EXPECT_EQ(list.Text(r, 2), QStringLiteral("Porost")) << r;
    }
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("PlanPece.xlsx"))));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("PlanPeceVyhl.xlsx"))));
}

TEST_F(VypoctyTest, CarePlanRefusesAFirstGenerationSet)
{
    // Opening is enough: the refusal does not depend on computed sets, so Spocti is not called.
    Otevri("ZDROJ97");
    TExcelVystup excel;
    excel.Hlaseni = [](const QString&) {};
    const TVysledekSestavy v = PlanPece(*celek_, excel, kSablony, 1);
    // The refusal comes back as the text in Chyba, and no workbook is left behind.
    EXPECT_EQ(v.Chyba, QStringLiteral("Pro Zevlo97-Paradox nelze provést"));
    EXPECT_FALSE(QFile::exists(Vypocty(QStringLiteral("PlanPece.xlsx"))));
}

} // namespace
} // namespace forest

namespace forest {
namespace {

TEST_F(SestavyExceluTest, SubsidyPassesEachWithItsOutcome)
{
    // A parcel table of the GIS product (dBase).
    const QString parcely = dir_.filePath(QStringLiteral("P0333.dbf"));
    {
        // The table gets its fields but no records. The braces end t here, before the report is
        // given the file.
        platform::db::TTable t;
        t.SetTableName(parcely);
        t.SetTableType(platform::db::TTableType::ttDBase);
        t.FieldDefs().Add(QStringLiteral("ODDELENI"), platform::db::TFieldType::ftInteger);
        for (const char* sloupec : {"DILEC", "POROST", "SKUPINA", "PARCIS", "PARPOD"})
            t.FieldDefs().Add(QLatin1String(sloupec), platform::db::TFieldType::ftString, 10);
        t.CreateTable();
    }
    QStringList jmena;
    for (const TVysledekSestavy& v : DotaceDleNarizeni(*celek_, excel_, sablony_, 5, parcely)) {
        EXPECT_TRUE(v.Chyba.isEmpty()) << v.Chyba.toStdString();
        EXPECT_TRUE(QFile::exists(v.Soubor));
        jmena << v.Jmeno;
    }
    // One call makes six workbooks in a fixed order, and their names are compared as a whole.
    EXPECT_EQ(jmena, (QStringList{"Zachov_HS", "MZD_Kvetar1", "MZD_Kvetar2", "MZD_Kvetar3", "MZD_Kvetar4", "MZD_KvetarVse"}));
    EXPECT_TRUE(hlaseni_.isEmpty()) << hlaseni_.join('\n').toStdString();
    // Without the parcel table: its message, and the workbooks all the same.
    const QString chybi = dir_.filePath(QStringLiteral("nic.dbf"));
    const std::vector<TVysledekSestavy> bez = DotaceDleNarizeni(*celek_, excel_, sablony_, 0, chybi);
    // A missing parcel table does not cut the list short: the same number of results comes back,
    // and the user learns of it through Hlaseni.
    EXPECT_EQ(bez.size(), 6u);
    // The list was still empty after the first call, so exactly one message may come from the
    // second.
    EXPECT_EQ(hlaseni_, QStringList{QStringLiteral("Tabulka \"%1\" neexistuje.  Čísla parcel nebudou doplněna").arg(chybi)});
}

} // namespace
} // namespace forest
