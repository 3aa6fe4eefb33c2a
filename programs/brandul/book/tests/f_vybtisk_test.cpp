// The selection form of the management book: its settings in PHS.ini, the
// page entries, the selection table and a row run.
#include "programs/brandul/book/tests/bookform.h"

#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/previewforms.h"

#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QScreen>

#include <cmath>

namespace brandul::book {
namespace {

// Drives the selection form as a user would, through its child widgets found by name, and checks
// what it shows, reports, prints and stores. Settings are taken from PHS.ini when a form is made
// and written back when it closes or a run starts, so tests put values into the ini before calling
// Form(). Messages are read from ui_, which gathers them until cleared. Printing and the preview
// go through hooks shared by the whole process, which each test using them has to put back.
TEST_F(BookForm, AnEmptyIniGivesTheDefaultsAndClosingWritesEveryKey)
{
    auto form = Form();
    EXPECT_EQ(form->Rezim(), 99);
    EXPECT_EQ(form->Pocitadlo(), 0);
    for (const char* on : {"Ch_BilePodFontem", "Ch_VEvidDilPor", "Ch_obmObn", "Ch_tisknoutPOT_VLAST",
                           "Ch_BON_R_DleVyhlOcen2008"})
        EXPECT_TRUE(form->findChild<QCheckBox*>(QString::fromLatin1(on))->isChecked()) << on;
    for (const char* off : {"ChMajitel", "Ch_Zhustene", "Ch_genPuvod", "ChiDiliPor"})
        EXPECT_FALSE(form->findChild<QCheckBox*>(QString::fromLatin1(off))->isChecked()) << off;
    form->Zavri();
    // Two spellings are written: the check boxes give TRUE or FALSE, while Oboustranne gives ANO
    // or NE.
    EXPECT_EQ(Ini(QStringLiteral("BilePodFontem")), QStringLiteral("TRUE"));
    EXPECT_EQ(Ini(QStringLiteral("Tisk_Majitele")), QStringLiteral("FALSE"));
    EXPECT_EQ(Ini(QStringLiteral("Oboustranne")), QStringLiteral("NE"));
    EXPECT_EQ(Ini(QStringLiteral("Cislovat_od_strany")), QStringLiteral("0"));
}

TEST_F(BookForm, YesIsAFirstLetterAOrTAndTwoSideModesAreReported)
{
    struct TCase {
        const char* hodnota;
        bool ano;
    };
    // Both spellings must be understood on reading, and an empty value counts as no.
    const TCase cases[] = {{"ANO", true}, {"TRUE", true}, {"NE", false}, {"FALSE", false}, {"", false}};
    for (const TCase& c : cases) {
        Ini(QStringLiteral("Tisk_Majitele"), QString::fromLatin1(c.hodnota));
        // A new form is needed for each value, because the box is set from the ini when the form
        // is made.
        EXPECT_EQ(Form()->findChild<QCheckBox*>(QStringLiteral("ChMajitel"))->isChecked(), c.ano) << c.hodnota;
    }
    // Three side modes that exclude one another are all switched on. One is kept, so the two
    // surplus ones give two warnings; Jednostr_jako_prave wins as mode 4, and closing writes
    // Jen_leve_stranky back as NE, which clears the conflict from the file.
    Ini(QStringLiteral("Jen_leve_stranky"), QStringLiteral("ANO"));
    Ini(QStringLiteral("Oboustranne"), QStringLiteral("ANO"));
    Ini(QStringLiteral("Jednostr_jako_prave"), QStringLiteral("ANO"));
    auto form = Form();
    EXPECT_EQ(form->Rezim(), 4);
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")).size(), 2);
    form->Zavri();
    EXPECT_EQ(Ini(QStringLiteral("Jednostr_jako_prave")), QStringLiteral("ANO"));
    EXPECT_EQ(Ini(QStringLiteral("Jen_leve_stranky")), QStringLiteral("NE"));
}

TEST_F(BookForm, PageEntriesThatAreNoIntegersAreReset)
{
    auto form = Form();
    struct TCase {
        const char* edit;
        const char* text;
        const char* reset;
    };
    // Edit1 falls back to 1 and the other entries to 0. A text that only begins with a number is
    // refused whole: "2a" becomes 0, not 2.
    const TCase cases[] = {{"Edit1", "x", "1"}, {"Edit2", "2a", "0"}, {"EdTiskOdStr", "1.5", "0"}, {"EdTiskDoStr", "-", "0"}};
    for (const TCase& c : cases) {
        // Cleared for each entry, since the check below expects exactly one message; the form's
        // own reset of the text must not raise a second one.
        ui_.Clear();
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        // setText emits textChanged but not textEdited, so the check has to hang on a signal that
        // fires for changes made by the program too.
        edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.reset)) << c.edit;
        EXPECT_EQ(ui_.Texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("Stranu lze zadavat pouze arabskými číslicemi.")});
    }
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral(" "));
    EXPECT_EQ(form->Pocitadlo(), 1);
}

TEST_F(BookForm, TheChosenTableNameIsQuoted)
{
    // A table whose name holds a quote drives the selection like any other.
    ASSERT_TRUE(QFile::copy(unit_.data + QStringLiteral("/ODDELENI.DB"), unit_.dir.path() + QStringLiteral("/vy'ber.DB")));
    // The row count of the built-in compartment choice is the yardstick: the chosen table is a
    // copy of ODDELENI.DB, so it must select just as many.
    auto form = Form();
    form->findChild<QPushButton*>(QStringLiteral("ButOdd"))->click();
    const int oddeleni = form->findChild<QTableWidget*>(QStringLiteral("DBGrid1"))->rowCount();
    // The path has to be queued before the click, which asks for it at once.
    ui_.QueuePath(unit_.dir.path() + QStringLiteral("/vy'ber.DB"));
    form->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_TRUE(ui_.Texts(QStringLiteral("error")).isEmpty()) << ui_.Texts(QStringLiteral("error")).join(' ').toStdString();
    EXPECT_EQ(form->findChild<QTableWidget*>(QStringLiteral("DBGrid1"))->rowCount(), oddeleni);
}

TEST_F(BookForm, ARowRunAdvancesThePageEntry)
{
    auto form = Form();
    // The stands must be listed before NastavRadek can pick a row among them.
    form->findChild<QPushButton*>(QStringLiteral("ButPor"))->click();
    QString chyba;
    ASSERT_TRUE(form->NastavRadek(1, chyba));
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("5"));
    platform::print::Printer().SetOutputFile(Pdf());
    // The hook answers the printer setup with yes, so the run goes on without a dialog.
    platform::print::SetPrinterSetupHookForTests([](platform::print::TPrinter&) { return true; });
    form->findChild<QPushButton*>(QStringLiteral("ButRadTisk"))->click();
    // Hook and output file belong to the one shared printer; left set, they would carry over into
    // later tests.
    platform::print::SetPrinterSetupHookForTests(nullptr);
    platform::print::Printer().SetOutputFile({});
    EXPECT_GT(form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().toInt(), 5);
    EXPECT_EQ(Ini(QStringLiteral("Cislovat_od_strany")), QStringLiteral("5")); // written before the run
}

TEST_F(BookForm, RowsOfOneCompartmentEachLoadItAfresh)
{
    auto form = Form();
    form->findChild<QPushButton*>(QStringLiteral("ButPor"))->click();
    QString chyba;
    ASSERT_TRUE(form->NastavRadek(1, chyba));
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("1"));
    form->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("3"));
    platform::print::Printer().SetOutputFile(Pdf());
    platform::print::SetPrinterSetupHookForTests([](platform::print::TPrinter&) { return true; });
    // Clears what the preparation reported, so that the warnings checked below come from the run
    // alone.
    ui_.Clear();
    form->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    platform::print::SetPrinterSetupHookForTests(nullptr);
    platform::print::Printer().SetOutputFile({});
    // The stands of rows 1 to 3 lie in compartment 1: no row is refused.
    EXPECT_TRUE(ui_.Texts(QStringLiteral("warn")).isEmpty()) << ui_.Texts(QStringLiteral("warn")).join(' ').toStdString();
    // Counting starts at page 1 and each of the three rows takes at least one page, so the next
    // number is 4 or more.
    EXPECT_GE(form->Pocitadlo(), 4);
}

// "Zobrazení porostu dle řádku" shows what prints, page by page: a records
// page (GMB's ruled form or the blank one) is a page of its own below the
// stand page, which stays as it is without one.
TEST_F(BookForm, ThePreviewShowsTheRecordsPageBelowTheStandPage)
{
    std::vector<QImage> nahledy;
    // Catches the preview image instead of opening a window.
    SetPreviewWindow([&](const QImage& obraz, const QString&) { nahledy.push_back(obraz); });
    const auto nahled = [&](const char* evidence) {
        auto form = Form();
        form->findChild<QRadioButton*>(QString::fromLatin1(evidence))->setChecked(true);
        form->findChild<QPushButton*>(QStringLiteral("ButPor"))->click();
        QString chyba;
        EXPECT_TRUE(form->NastavRadek(1, chyba)) << chyba.toStdString();
        form->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        EXPECT_FALSE(nahledy.empty()) << evidence;
        // One common pixel format, so that the comparisons below turn on the picture and not on
        // how it is stored.
        return nahledy.empty() ? QImage() : nahledy.back().convertToFormat(QImage::Format_RGB32);
    };
    const QImage samotna = nahled("RBlheNic");
    const QSize obrazovka = QGuiApplication::primaryScreen()->size();
    // A preview page is one and a half times the screen, rounded: a screen 1367 wide gives 2050.5
    // and so 2051.
    const QSize strana(static_cast<int>(std::lround(1.5 * obrazovka.width())),
                       static_cast<int>(std::lround(1.5 * obrazovka.height())));
    ASSERT_EQ(samotna.size(), strana);
    for (const char* evidence : {"RBLheDleGMB", "RBLheDleObce"}) {
        const QImage obraz = nahled(evidence);
        // Two pages and the gap between them: with pages 900 high the records page starts at 900 +
        // kPageGap.
        ASSERT_EQ(obraz.size(), QSize(strana.width(), 2 * strana.height() + kPageGap)) << evidence;
        EXPECT_EQ(obraz.copy(QRect(QPoint(0, 0), strana)), samotna) << evidence;
        const QImage evidencni = obraz.copy(QRect(QPoint(0, strana.height() + kPageGap), strana));
        // The lower page must be neither the stand page over again nor plain white; even the blank
        // form has something drawn on it.
        EXPECT_NE(evidencni, samotna) << evidence;
        QImage bila(strana, QImage::Format_RGB32);
        bila.fill(Qt::white);
        EXPECT_NE(evidencni, bila) << evidence;
    }
    // The hook refers to the local nahledy, so it must not outlive this test.
    SetPreviewWindow(nullptr);
}

} // namespace
} // namespace brandul::book
