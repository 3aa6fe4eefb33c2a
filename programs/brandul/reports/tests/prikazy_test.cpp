// The report commands on the main window over a working copy of the sample
// unit: the computation and its previews printed as numbered PDF jobs, the
// guarded and unguarded previews before a computation, the band settings
// and the one-time move of the forms, one command at a time, the openers,
// the recognised stands through the question dialog, and the table dump.
#include "programs/brandul/reports/dialogy.h"
#include "programs/brandul/reports/formulare.h"
#include "programs/brandul/reports/nahledy.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/reports/prikazy.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/tests/sampleunit.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"
#include "platform/ini/inifile.h"
#include "platform/office/workbook.h"
#include "platform/print/printer.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/ui/scriptedinteraction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brandul::reports {
namespace {

using platform::print::testing::PdfText;

// Every test starts from its own copy of the sample unit, a fresh main window and an empty record
// of messages and opened files. Members are destroyed in reverse order, so okno_ goes before the
// ui_ that records its messages and the unit_ whose files it has open.
class Prikazy : public ::testing::Test {
protected:
    // The order matters: the commands, the installation directory and the forms are set before the
    // window opens its data, and the outputs after it. A failed ASSERT here skips the test body,
    // but TearDown still runs.
    void SetUp() override
    {
        RegisterReportCommands();
        NastavAdresarInstalace(QStringLiteral(VARDO_BIN_DIR));
        // Report forms keep changes between commands, such as a moved header or hidden rows.
        // Dropping them before and after a test keeps one test's layout out of the next.
        ZapomenFormulare();
        okno_ = std::make_unique<TFVybHkPt>(unit_.bin);
        QString chyba;
        ASSERT_TRUE(okno_->OtevriData(unit_.data, chyba)) << chyba.toStdString();
        // Messages from opening the data are dropped, so the counts in the tests cover just the
        // commands they run.
        ui_.Clear();
        SetBatchOutputs(Pdf(1), {});
        // Nothing is opened on the desktop; the paths are collected for the test. The lambda holds
        // this, so TearDown has to replace it before the fixture is gone.
        SetDesktopOpener([this](const QString& cesta) { otevrene_ << cesta; });
    }
    void TearDown() override
    {
        EndBatchOutputs();
        SetDesktopOpener({});
        ZapomenFormulare();
    }
    // True does not prove that the command did its work: a command refused because another is
    // running returns true as well. ASSERT leaves just this helper, so the calling test goes on
    // after a failure.
    void Spust(const char* prikaz) { ASSERT_TRUE(RunMainCommand(*okno_, QString::fromLatin1(prikaz))) << prikaz; }
    // Job 1 is r.pdf itself and job k gets "-k" before the extension, so Pdf(2) is r-2.pdf. The
    // numbers follow the order in which commands print, and commands that print nothing use none.
    QString Pdf(int k) const { return NumberedOutput(unit_.dir.path() + QStringLiteral("/r.pdf"), k); }
    QString Vypocty(const char* soubor) const { return unit_.data + QStringLiteral("/vypocty/") + QLatin1String(soubor); }
    // Texts of all kinds in the order they came, so an empty list means no message of any kind.
    QStringList Zpravy() const
    {
        QStringList z;
        for (const auto& e : ui_.Events())
            z << e.text;
        return z;
    }

    brandul::testing::TSampleUnit unit_;
    platform::ScriptedInteraction ui_;
    std::unique_ptr<TFVybHkPt> okno_;
    QStringList otevrene_;
};

TEST_F(Prikazy, ComputationThenPreviewsWithHeadingsYearsAndSums)
{
    Spust("Provevpoty1");
    // This computation sets no closing text, so the progress text it wrote meanwhile must be gone.
    // The care plan test shows the other case.
    EXPECT_FALSE(okno_->Edit1()->isVisible());
    EXPECT_TRUE(okno_->Edit1()->text().isEmpty());
    // The computation's one message names the work tables it wrote.
    ASSERT_EQ(ui_.Texts(QStringLiteral("inform")).size(), 1);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("inform")).first().contains(QStringLiteral("\n  OddOrgUr.db")));
    // Without this the computation's own message would fail the check that the previews are
    // silent.
    ui_.Clear();
    Spust("Oddlnporevrech1");
    Spust("VpiskolLHPmtntba1");
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();

    const QString oddeleni = PdfText(Pdf(1));
    EXPECT_TRUE(oddeleni.contains(QStringLiteral("LHC 612403 Obecní lesy Nové Město na Moravě")));
    EXPECT_TRUE(oddeleni.contains(QStringLiteral("Platnost: 1.1.2024 - 31.12.2033")));
    EXPECT_TRUE(oddeleni.contains(QStringLiteral("Oddělení po revírech")));
    // The unit's total is the sum of the work table as pxlib reads it.
    double suma = 0;
    // Index 3 is the fourth field of the record, counted from zero. Reading the table with a
    // second library keeps an error in the program's own table code from cancelling itself out.
    for (const auto& zaznam : dbtest::ReadWithPxlib(Vypocty("OddOrgUr.db")))
        suma += zaznam[3].toDouble();
    // A sum of zero would let the next checks pass on an empty table.
    EXPECT_GT(suma, 0);
    EXPECT_TRUE(oddeleni.contains(QStringLiteral("Celkem za LHC:")));
    // The report prints two decimals with a comma and no thousands separator, so a sum of 1234.5
    // is looked for as "1234,50".
    EXPECT_TRUE(oddeleni.contains(QString::number(suma, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))))
        << oddeleni.toStdString();

    const QString ukoly = PdfText(Pdf(2));
    EXPECT_TRUE(ukoly.contains(QStringLiteral("Výpis úkolů LHP - obnovní těžba")));
    // The ten years of the plan's validity, both ends included, as printed in the heading of the
    // first job.
    for (int rok = 2024; rok <= 2033; ++rok)
        EXPECT_TRUE(ukoly.contains(QString::number(rok))) << rok;
    EXPECT_TRUE(ukoly.contains(QStringLiteral("Celkem za revír :")));
    EXPECT_TRUE(ukoly.contains(QStringLiteral("Celkem za stránku:")));
    // The second job is landscape. The size is read from the finished PDF, so the check covers
    // what was really printed and not the form's setting.
    EXPECT_EQ(platform::print::testing::PdfPageSize(Pdf(2)).width() > platform::print::testing::PdfPageSize(Pdf(2)).height(),
              true);
}

TEST_F(Prikazy, ComputingTwiceGivesTheSameTables)
{
    Spust("Provevpoty1");
    // The second run writes the same file names, so the first run's records have to be held in
    // memory.
    std::map<QString, std::vector<std::vector<QVariant>>> prvni;
    for (const QFileInfo& f : QDir(unit_.data + QStringLiteral("/vypocty")).entryInfoList({QStringLiteral("*.db")}))
        prvni[f.fileName()] = dbtest::ReadWithPxlib(f.absoluteFilePath());
    // The later loop goes over what was found here; with too few tables it would pass without
    // having compared much.
    EXPECT_GE(prvni.size(), 27u);
    Spust("Provevpoty1");
    // Whole record lists are compared, so a changed order of records fails just as a changed value
    // does.
    for (const auto& [soubor, zaznamy] : prvni)
        EXPECT_EQ(dbtest::ReadWithPxlib(unit_.data + QStringLiteral("/vypocty/") + soubor), zaznamy) << soubor.toStdString();
}

TEST_F(Prikazy, PreviewsBeforeAComputationShowAMessageAndPrintNothing)
{
    // The guarded preview names the table it needs. Comparing with a one-item list also proves
    // that no second error followed from the data layer.
    Spust("Tbyvyadujcvjimku1");
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Nebyl proveden výpočet nebo nemohu otevřít tabulku DUV_TEZBVse.db")});
    ui_.Clear();
    // Unguarded: the data layer's own message.
    Spust("Oddlnporevrech1");
    ASSERT_EQ(ui_.Texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("error")).first().contains(QStringLiteral("OddOrgUr")));
    // Checked after both commands: had either of them printed, it would have been job 1.
    EXPECT_FALSE(QFileInfo::exists(Pdf(1)));
}

TEST_F(Prikazy, SumsOnlyThenRowsAgainInTheSameForm)
{
    Spust("Provevpoty1");
    // The sums come first on purpose. Both commands use one form, so rows switched off for the
    // first preview and not switched on again would be missing from the second.
    Spust("Hospsoubpodlekategori1");
    Spust("PorostydleHSakateg1");
    const QString soucty = PdfText(Pdf(1));
    EXPECT_TRUE(soucty.contains(QStringLiteral("Hospodářské soubory po kategoriích")));
    EXPECT_TRUE(soucty.contains(QStringLiteral("Za kategorii:")));
    EXPECT_FALSE(soucty.contains(QStringLiteral("Parciál. plocha")));
    const QString radky = PdfText(Pdf(2));
    EXPECT_TRUE(radky.contains(QStringLiteral("Por.skupiny a etáže po hospodářských souborech a kategoriích")));
    EXPECT_TRUE(radky.contains(QStringLiteral("Parciál. plocha")));
    // The row preview must also be longer, which shows that there are detail lines and not merely
    // their column heading.
    EXPECT_GT(radky.count(QStringLiteral("\n")), soucty.count(QStringLiteral("\n")));
}

TEST_F(Prikazy, StandsByCategoryAskForDuplexAndSayWhatThePrinterDoes)
{
    Spust("Provevpoty1");
    ui_.Clear();
    // The printer is shared by the whole process, so the test sets a known start and puts
    // one-sided printing back at its end for the tests that follow.
    platform::print::Printer().SetDuplex(platform::print::TDuplexMode::dmSimplex);
    Spust("Porostypokategorich1");
    // What the printer took of the request (a PDF printer prints one side).
    const bool oboustranne = platform::print::Printer().Duplex() != platform::print::TDuplexMode::dmSimplex;
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")),
              QStringList{oboustranne ? QStringLiteral("duplex je ano") : QStringLiteral("duplex je ne")});
    EXPECT_TRUE(PdfText(Pdf(1)).contains(QStringLiteral("Celkem za kategorii :")));
    platform::print::Printer().SetDuplex(platform::print::TDuplexMode::dmSimplex);
}

TEST_F(Prikazy, TheSecondThinningLayoutMovesOnlyOnce)
{
    Spust("Provevpoty1");
    // The reference stays good over both commands because the forms are forgotten only in SetUp
    // and TearDown. The position is read before the first command, while the header is still where
    // the form puts it.
    TFormularSestavy& f = Formular(QStringLiteral("QrUkVyTre"));
    const double x = f.Sestava().PageHeader.Items.front().Rect.x();
    Spust("VychovaTresan1");
    Spust("VychovaTresan1");
    // The move is 50 pixels at 96 per inch, in millimetres: 50 * 25.4 / 96 is about 13.23. If the
    // second run moved the header again, the difference would be about 26.46.
    EXPECT_NEAR(f.Sestava().PageHeader.Items.front().Rect.x(), x + 50 * 25.4 / 96, 1e-9);
    // The space at the end belongs to the caption.
    EXPECT_EQ(f.Popisek(QStringLiteral("QRLabNaz")), QStringLiteral("Výpis úkolů LHP - výchova "));
    EXPECT_TRUE(PdfText(Pdf(2)).contains(QStringLiteral("Nahodilá:")));
}

TEST_F(Prikazy, ACommandStartedDuringAnotherIsRefused)
{
    bool menuVypnuto = false;
    // The command holds menuVypnuto by reference, so its name must not be run after this test has
    // returned.
    RegisterMainCommand(QStringLiteral("ZkusebniDlouhy"), [&](TFVybHkPt& okno) {
        menuVypnuto = !okno.menuBar()->isEnabled();
        // The progress texts let window messages through: a second command.
        okno.findChild<QAction*>(QStringLiteral("Provevpoty1"))->trigger();
        EXPECT_TRUE(RunMainCommand(okno, QStringLiteral("Oddlnporevrech1")));
    });
    Spust("ZkusebniDlouhy");
    EXPECT_TRUE(menuVypnuto);
    // One warning for the triggered action and one for the direct call, so both ways in are
    // guarded.
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")), QStringList(2, CommandRunningMessage()));
    // The sample unit starts without this folder and a computation creates it, so its absence
    // proves that the refused Provevpoty1 wrote nothing.
    EXPECT_FALSE(QDir(unit_.data + QStringLiteral("/vypocty")).exists());
    // The menu and the running mark must be back after the outer command, or no later command
    // could start.
    EXPECT_TRUE(okno_->menuBar()->isEnabled());
    EXPECT_FALSE(MainCommandRunning());
}

TEST_F(Prikazy, OpenersBeforeAndAfterTheWorkbooksAreWritten)
{
    // A workbook not yet written is told as information, not as an error, and nothing reaches the
    // desktop.
    Spust("Oddlnporevrech2");
    Spust("Ahoj1");
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")),
              (QStringList{QStringLiteral("Nebyl proveden výpočet OddOrgUr.xls"),
                           QStringLiteral("Nebyl proveden výpočet uznaných porostů")}));
    EXPECT_TRUE(otevrene_.isEmpty());
    // Provevpoty3 is the computation that also writes workbooks; after Provevpoty1 there would be
    // tables but nothing for the openers to open.
    Spust("Provevpoty3");
    Spust("Oddlnporevrech2");
    Spust("Vchovadohromady2");
    // ASSERT and not EXPECT, because the next lines index the list.
    ASSERT_EQ(otevrene_.size(), 2);
    EXPECT_EQ(QFileInfo(otevrene_[0]).fileName(), QStringLiteral("OddOrgUr.xlsx"));
    EXPECT_EQ(QFileInfo(otevrene_[1]).fileName(), QStringLiteral("ukTV.xlsx"));
    // The computation named the workbooks it wrote, with their folder.
    const QString vypise = ui_.Texts(QStringLiteral("inform")).join(QLatin1Char('\n'));
    for (const QString& sesit : otevrene_) {
        EXPECT_TRUE(vypise.contains(QStringLiteral("Zapsáno do složky „%1“:").arg(QDir::toNativeSeparators(QFileInfo(sesit).absolutePath()))))
            << vypise.toStdString();
        // The line break and indent before the name and the line break after it make the whole
        // line match, so a longer file name ending in "ukTV.xlsx" would not do.
        EXPECT_TRUE(vypise.contains(QStringLiteral("\n  ") + QFileInfo(sesit).fileName() + QLatin1Char('\n'))) << vypise.toStdString();
    }
}

TEST_F(Prikazy, RecognisedStandsAskFirstAndNoChangesNothing)
{
    // The dialog runs modally inside the command, so what to do with it has to be arranged before
    // Spust. The second run arranges it again.
    WhenShown([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dotaz na kraj."));
        d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    Spust("Provevpoty2");
    EXPECT_FALSE(QDir(unit_.data + QStringLiteral("/vypocty")).exists());
    WhenShown([](QDialog& d) {
        // The cast is not checked at run time; it relies on Provevpoty2 showing this dialog first.
        auto& dotaz = static_cast<TFdotazComb&>(d);
        // The dialog is accepted as it opens: the region text gives 0 and the species is "*".
        EXPECT_EQ(dotaz.ComboBox1->currentText(), QStringLiteral("0-Nerozlišovat"));
        EXPECT_EQ(dotaz.EdDrev->text(), QStringLiteral("*"));
        dotaz.OKBtn->click();
    });
    Spust("Provevpoty2");
    for (const char* sesit : {"posudek.xlsx", "uznani_identif.xlsx", "uznani_selekt.xlsx", "posudek_lomdar.xlsx"})
        EXPECT_TRUE(QFileInfo::exists(Vypocty(sesit))) << sesit;
    // Four workbooks were written, and the opener must pick this one.
    Spust("Ahoj1");
    ASSERT_EQ(otevrene_.size(), 1);
    EXPECT_EQ(QFileInfo(otevrene_[0]).fileName(), QStringLiteral("posudek_lomdar.xlsx"));
}

// One dialog object is shown three times, as the answers of an earlier showing must not leak into
// a later one.
TEST(DotazComb, EachShowingStartsUnansweredAndNoOrTheFrameAnswerNo)
{
    TFdotazComb dotaz;
    WhenShown([](QDialog& d) { static_cast<TFdotazComb&>(d).ButAnoVsem->click(); });
    dotaz.exec();
    EXPECT_TRUE(dotaz.Odpoved);
    EXPECT_TRUE(dotaz.ProVsechny);
    // The first showing left both flags true. They are read before anything is clicked, so it is
    // the showing itself that has to reset them.
    WhenShown([](QDialog& d) {
        auto& dotaz = static_cast<TFdotazComb&>(d);
        EXPECT_FALSE(dotaz.Odpoved);
        EXPECT_FALSE(dotaz.ProVsechny);
        // Closing by the frame must count as no, just like the cancel button in the third showing.
        d.close();
    });
    dotaz.exec();
    EXPECT_FALSE(dotaz.Odpoved);
    WhenShown([](QDialog& d) { static_cast<TFdotazComb&>(d).CancelBtn->click(); });
    dotaz.exec();
    EXPECT_FALSE(dotaz.Odpoved);
    EXPECT_FALSE(dotaz.ProVsechny);
}

TEST(DotazComb, RegionFromTheTextBeforeTheFirstDash)
{
    // The number before the dash is the region, so "21-Středočeský " gives 21 and the trailing
    // space does not matter. Text without a number gives 0, the same as the first entry.
    const std::pair<const char*, qint32> pripady[] = {
        {"0-Nerozlišovat", 0}, {"21-Středočeský ", 21}, {"81-Moravskoslezský", 81}, {"bez čísla", 0}};
    for (const auto& [text, kraj] : pripady)
        EXPECT_EQ(KrajZTextu(QString::fromUtf8(text)), kraj) << text;
    EXPECT_EQ(KrajeDotazu().size(), 15);
}

TEST(Nahledy, TaskYearsAndIncrementHeadings)
{
    // A full date and a bare year both give 2005. A date cut off before its year gives 0 and not
    // the day or month.
    const std::pair<const char*, qint32> roky[] = {{"1.1.2005", 2005}, {"2005", 2005}, {"", 0}, {"1.1.", 0}};
    for (const auto& [od, rok] : roky)
        EXPECT_EQ(PrvniRokUkolu(QString::fromLatin1(od)), rok) << od;
    // With false the heading has no suffix. With true, "ANO" gives "b.k." and "NE" gives "s k.".
    EXPECT_EQ(NadpisyPrirustu(false, {}).first(), QStringLiteral("Běžný přírůst"));
    EXPECT_EQ(NadpisyPrirustu(true, QStringLiteral("ANO")).first(), QStringLiteral("Běžný přírůst b.k."));
    EXPECT_EQ(NadpisyPrirustu(true, QStringLiteral("NE")).last(), QStringLiteral("CPP s k."));
}

TEST_F(Prikazy, TableDumpNeedsItsSettingAndWritesFieldsAsTexts)
{
    // The first run has no table set: it must name the missing key in its warning and open
    // nothing.
    Spust("Button1");
    ASSERT_EQ(ui_.Texts(QStringLiteral("warn")).size(), 1);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("warn")).first().contains(QStringLiteral("TabulkaButPok")));
    EXPECT_TRUE(otevrene_.isEmpty());

    const QString dbf = unit_.dir.path() + QStringLiteral("/POK.DBF");
    {
        // The table lives in its own block, so it is closed and destroyed before the command reads
        // the file.
        platform::db::TTable t;
        t.SetTableName(dbf);
        t.SetTableType(platform::db::TTableType::ttDBase);
        t.FieldDefs().Add(QStringLiteral("KOD"), platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add(QStringLiteral("NAZEV"), platform::db::TFieldType::ftString, 10);
        t.CreateTable();
        t.Open();
        t.Append();
        t.Fields(0).SetAsInteger(7);
        t.Fields(1).SetAsString(QStringLiteral("Jedle"));
        t.Post();
        t.Close();
    }
    platform::IniFile(unit_.VzvIni()).WriteString(QStringLiteral("DATABASE"), QStringLiteral("TabulkaButPok"), dbf);
    Spust("Button1");
    ASSERT_EQ(otevrene_.size(), 1);
    // The dump goes under the program's directory, not under the unit's data as the other
    // computations do.
    EXPECT_EQ(otevrene_[0], unit_.bin + QStringLiteral("/vypocty/zzz.xlsx"));
    const auto kniha = platform::office::TWorkbook::Load(otevrene_[0]);
    const platform::office::TWorksheet& list = const_cast<platform::office::TWorkbook&>(kniha).Sheet(1);
    // Row 1 holds the field names and row 2 the first record. The sheet's rows and columns count
    // from 1, the table's fields from 0, so Fields(0) is column 1.
    EXPECT_EQ(list.Text(1, 1), QStringLiteral("KOD"));
    EXPECT_EQ(list.Text(1, 2), QStringLiteral("NAZEV"));
    // The integer 7 must arrive as the text "7", hence the check of the cell kind as well as its
    // content.
    EXPECT_EQ(list.Cell(2, 1)->Kind, platform::office::TCellKind::Text);
    EXPECT_EQ(list.Text(2, 1), QStringLiteral("7"));
    EXPECT_EQ(list.Text(2, 2), QStringLiteral("Jedle"));
}

TEST_F(Prikazy, OwnerListFromTheSepOrForm)
{
    forest::TCiselVardo* ciselniky = okno_->Celek()->LHC()->FindElementOfClass<forest::TCiselVardo>();
    ASSERT_NE(ciselniky, nullptr);
    // Kept for comparison only and never read after the command, which puts another list in its
    // place.
    const forest::TmajetkyMN* pred = ciselniky->majetky();
    WhenShown([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("FVySepOr"));
        // A batch run closes the form after its button.
        d.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    Spust("SepOr1");
    ASSERT_NE(ciselniky->majetky(), nullptr);
    EXPECT_NE(ciselniky->majetky(), pred);
    EXPECT_GT(ciselniky->majetky()->GetCount(), 0);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();
}

TEST_F(Prikazy, CarePlanLeavesItsCompletionText)
{
    Spust("Vpoet1");
    // isVisibleTo tells whether the field would be seen if the window were shown, so the check
    // does not depend on the window being on screen.
    EXPECT_TRUE(okno_->Edit1()->isVisibleTo(okno_.get()));
    EXPECT_EQ(okno_->Edit1()->text(), QStringLiteral("Plán péče proveden v excelu"));
}

TEST_F(Prikazy, MzdComputationPreviewAndWorkbook)
{
    Spust("PrmrnMZDXLS1");
    ASSERT_EQ(ui_.Texts(QStringLiteral("error")).size(), 1);  // no table yet
    ui_.Clear();
    // The failed workbook command comes first because this one creates the table that it lacked.
    Spust("PrmrnMZDVpoet1");
    const auto zaznamy = dbtest::ReadWithPxlib(Vypocty("MZD_Proc.db"));
    ASSERT_FALSE(zaznamy.empty());
    double plocha = 0;
    for (const auto& z : zaznamy)
        plocha += z[4].toDouble();
    EXPECT_GT(plocha, 0);
    Spust("PrmrnMZD1");
    EXPECT_TRUE(PdfText(Pdf(1)).contains(QStringLiteral("Přehledová tabulka průměrného % MZD po hospodářských souborech")));
    Spust("PrmrnMZDXLS1");
    // The workbook command ran twice, but its failed first run opened nothing.
    ASSERT_EQ(otevrene_.size(), 1);
    EXPECT_EQ(QFileInfo(otevrene_[0]).fileName(), QStringLiteral("ProcMZD.xlsx"));
    Spust("NastavenHS1");
    // This is job 2, because the workbook command in between prints nothing.
    EXPECT_TRUE(PdfText(Pdf(2)).contains(QStringLiteral("Nastavení hospodářských souborů dle základního rozhodnutí")));
}

TEST_F(Prikazy, AreaTableWithParcelsFromTheChosenDirectory)
{
    // Cancelled: nothing. A directory without the table: its message.
    ui_.QueuePath(QString());
    Spust("Plochtabvetnparcel1");
    ui_.QueuePath(unit_.dir.path() + QStringLiteral("/gis/P0333.DBF"));
    Spust("Plochtabvetnparcel1");
    // Exactly one warning after two runs, so the cancelled one was silent.
    ASSERT_EQ(ui_.Texts(QStringLiteral("warn")).size(), 1);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("warn")).first().startsWith(QStringLiteral("Vybraná tabulka \"")));
    EXPECT_TRUE(ui_.Texts(QStringLiteral("warn")).first().endsWith(QStringLiteral("\" neexistuje.")));
    ui_.Clear();

    QDir().mkpath(unit_.dir.path() + QStringLiteral("/gis"));
    const QString p0333 = unit_.dir.path() + QStringLiteral("/gis/P0333.DBF");
    // One table object is used for both fillings. It has to be closed before each command so that
    // the records are written and the file is free.
    platform::db::TTable t;
    t.SetTableName(p0333);
    t.SetTableType(platform::db::TTableType::ttDBase);
    t.FieldDefs().Add(QStringLiteral("ODDELENI"), platform::db::TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("DILEC"), platform::db::TFieldType::ftString, 2);
    t.FieldDefs().Add(QStringLiteral("POROST"), platform::db::TFieldType::ftString, 2);
    t.FieldDefs().Add(QStringLiteral("Plocha"), platform::db::TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("PARCIS"), platform::db::TFieldType::ftString, 8);
    t.CreateTable();
    t.Open();
    // The rows differ in area alone: same compartment, section, stand and parcel "12".
    auto radek = [&t](double plocha) {
        t.Append();
        t.Fields(0).SetAsInteger(1);
        t.Fields(1).SetAsString(QStringLiteral("a"));
        t.Fields(2).SetAsString(QStringLiteral("1"));
        t.Fields(3).SetAsFloat(plocha);
        t.Fields(4).SetAsString(QStringLiteral("12"));
        t.Post();
    };
    radek(0.001);
    t.Close();
    // Only a part below 0.002 ha: nothing to write.
    ui_.QueuePath(p0333);
    Spust("Plochtabvetnparcel1");
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Tabulka %1 neobsahuje žádné parcely.").arg(p0333)});
    EXPECT_TRUE(otevrene_.isEmpty());

    t.Open();
    // The table now holds 0.001 and 0.5. The second is above the limit, so the parcel is written.
    radek(0.5);
    t.Close();
    // This time the directory is given instead of the table; the command has to find P0333.DBF in
    // it.
    ui_.QueuePath(unit_.dir.path() + QStringLiteral("/gis"));
    Spust("Plochtabvetnparcel1");
    ASSERT_EQ(otevrene_.size(), 1);
    EXPECT_EQ(otevrene_[0], Vypocty("PlochTab.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(Vypocty("zzz.xlsx")));
    auto kniha = platform::office::TWorkbook::Load(otevrene_[0]);
    EXPECT_EQ(kniha.Sheet(1).Text(8, 2), QStringLiteral("12"));
    // The chosen path is remembered.
    EXPECT_EQ(platform::IniFile(unit_.VzvIni()).ReadString(QStringLiteral("DATABASE"), QStringLiteral("PrekryvParcel")), p0333);
}

} // namespace
} // namespace brandul::reports
