// The print dialog as the print dialog tool's runner: its fields change the
// sheets, "Tisk" and "Storno".
#include "programs/quindar/map/ui/printdialog.h"

#include "programs/quindar/map/draw/registration.h"

#include "programs/quindar/map/draw/desktopinterpreters.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "platform/print/printer.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "programs/quindar/map/ui/tests/whenshown.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// Runs `step` on the print dialog once it is shown.
void WhenShown(const std::function<void(QDialog&)>& step)
{
    // The step is captured by value because it runs after this function has returned, when the
    // caller's temporary is gone.
    maptest::WhenShown<TPrnDlg>([step](TPrnDlg& d) { step(d); });
}

class PrintDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapDrawClasses();
        // Needed before each test, since TearDown resets the static runner.
        InstallPrintDialog();
        printer_.reset(new TPrintDevice(dir_.filePath("x.pdf")));
        tool_.reset(new TPrintDialogTool);
        tool_->SetPrinter(printer_.get());
        desk_.reset(new TDesktop);
        // Reset comes first so that the rectangle is spanned by just the two points included after
        // it.
        desk_->GetRectangle()->Reset();
        desk_->GetRectangle()->IncludePoint(0, 0);
        desk_->GetRectangle()->IncludePoint(0.5, 0.1);
        tool_->SetInput(desk_.get());
    }
    // The order counts: ownership is settled first, then the windows are closed and deleted, and
    // the printer job is aborted last, when no printing window is left to watch it.
    void TearDown() override
    {
        // A tool its printing window took over goes with the window.
        if (tool_ && tool_->HeldByWindow())
            (void)tool_.release();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TPrnDlg*>(w))
                w->close();
        Pump(0);
        TPrintDialogTool::SetRunner({});
        printer_->Printer().Abort();
    }
    // Processes events for `ms` milliseconds, or until `done` holds.
    static void Pump(int ms, const std::function<bool()>& done = {})
    {
        QElapsedTimer clock;
        clock.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (clock.elapsed() < ms && !(done && done()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives null when no print dialog is visible. A window that is closed but not yet deleted does
    // not count.
    static TPrnDlg* PrintingWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TPrnDlg*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    platform::ScriptedInteraction ui_;
    QTemporaryDir dir_;
    // Members are destroyed in reverse order, so the tool goes before the printer it points to.
    TOwned<TPrintDevice> printer_;
    TOwned<TPrintDialogTool> tool_;
    TOwned<TDesktop> desk_;
};

TEST_F(PrintDialog, FieldsChangeTheSheetsAndTiskPrints)
{
    WhenShown([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tiskový dialog"));
        auto* scale = d.findChild<QLineEdit*>(QStringLiteral("ed_Scale"));
        scale->setText(QStringLiteral("x"));
        // setText does not emit editingFinished, so the test emits it by hand to make the dialog
        // take the value.
        emit scale->editingFinished(); // not a number: nothing changes
        scale->setText(QStringLiteral("10"));
        emit scale->editingFinished();
        auto* overlap = d.findChild<QLineEdit*>(QStringLiteral("ed_Overlap"));
        overlap->setText(QStringLiteral("5"));
        emit overlap->editingFinished();
        d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    tool_->DoIt();
    auto* pages = dynamic_cast<TPrintPages*>(tool_->Output());
    ASSERT_NE(pages, nullptr);
    EXPECT_DOUBLE_EQ(pages->GetScale(), 10);
    // The 5 typed into the field is stored divided by a thousand: 5 / 1000 = 0.005.
    EXPECT_DOUBLE_EQ(pages->GetOverlap(), 0.005);
    EXPECT_EQ(pages->PageCount(), 1);
}

// Follows one window through its second life: shown again without being modal, fed with a start
// time and caption by the tool, then closed by Storno along with the tool.
TEST_F(PrintDialog, TiskShowsTheWindowAgainWhileTheJobPrintsAndStornoClosesIt)
{
    ASSERT_TRUE(printer_->Printer().Printing()); // the job is open until the test ends it
    WhenShown([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click(); });
    tool_->DoIt();
    ASSERT_TRUE(tool_->HeldByWindow());
    // The window owns the tool from here on. The fixture gives up its pointer to avoid a second
    // delete, and the weak reference lets the test see when the tool is freed.
    TWeakRef<TPrintDialogTool> held = tool_.release();
    TPrnDlg* window = PrintingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->PrintingMode());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->Timer()->isActive());
    EXPECT_EQ(window->Timer()->interval(), 500);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tiskový dialog ... tiskne se"));
    for (const char* name : {"OKBtn", "b_FitToPage", "b_CutMark", "b_RasterLines", "b_CenterPage", "ed_Scale", "ed_Overlap"})
        EXPECT_FALSE(window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("CancelBtn"))->isEnabled());

    // A start 65 seconds back should read 0:01:05. Comparing only the prefix 0:01:0 accepts up to
    // 0:01:09, which leaves about four seconds for a slow machine.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-65);
    held->SetStart(start);
    held->SetCaption(QStringLiteral("Tisk strany č. 1 (2)"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lbStart"))->text(), start.time().toString(QStringLiteral("H:mm:ss")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tisk strany č. 1 (2)"));
    auto* elapsed = window->findChild<QLabel*>(QStringLiteral("lbTime"));
    // The elapsed time is awaited through the event loop; with a 500 ms interval the 2000 ms limit
    // leaves room for several ticks, and the wait ends at the first text.
    Pump(2000, [&] { return !elapsed->text().isEmpty(); });
    EXPECT_TRUE(elapsed->text().startsWith(QStringLiteral("0:01:0"))) << elapsed->text().toStdString();
    EXPECT_TRUE(window->isVisible()) << "the job still prints";

    // The raw window pointer dangles once the window has deleted itself, so the check after the
    // click uses a QPointer, which turns null.
    QPointer<TPrnDlg> closed(window);
    window->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    Pump(0);
    EXPECT_TRUE(closed.isNull()) << "the window frees itself";
    EXPECT_FALSE(held) << "the window frees the tool";
    EXPECT_TRUE(ui_.Events().isEmpty()) << "no end message while the printer prints";
}

TEST_F(PrintDialog, ATiskWindowWhoseToolWasFreedClosesSilently)
{
    WhenShown([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click(); });
    tool_->DoIt();
    ASSERT_TRUE(tool_->HeldByWindow());
    ASSERT_NE(PrintingWindow(), nullptr);
    // Here the fixture still owns the tool, as release() was not called, and frees it under the
    // open window. The window has to notice this by itself; the 3000 ms limit spans several of its
    // 500 ms ticks.
    tool_.reset(); // its world freed it
    Pump(3000, [] { return PrintingWindow() == nullptr; });
    EXPECT_EQ(PrintingWindow(), nullptr);
    EXPECT_TRUE(ui_.Events().isEmpty());
}

// Prints through TPrint instead of the fixture's own tool, so the dialog is reached the way a
// whole print job reaches it. The window must stay after DoIt returns and then close with one
// message.
TEST_F(PrintDialog, APrintedDesktopClosesTheWindowWithTheEndMessage)
{
    const QString pdf = dir_.filePath(QStringLiteral("mapa.pdf"));
    TPrint::SetOutputFile(pdf);
    // The device is given a pointer to this image, so the image is declared first and therefore
    // outlives it.
    QImage screen(100, 100, QImage::Format_RGB32);
    TOwned<TBitmapDevice> device(new TBitmapDevice);
    device->SetBitmap(&screen);
    TOwned<TDesktopInterpret> interpret(new TDesktopInterpret);
    interpret->SetDevice(device.get());
    TOwned<TRectEntity> model(new TRectEntity);
    auto* desk = new TDesktop;
    desk->GetRectangle()->Reset();
    desk->GetRectangle()->IncludePoint(0, 0);
    desk->GetRectangle()->IncludePoint(0.1, 0.1);
    model->SetNextElement(desk);
    interpret->SetInput(model.get());
    WhenShown([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click(); });
    TOwned<TPrint> print(new TPrint);
    print->SetInput(interpret.get());
    print->DoIt();
    // The output file is a static setting; left in place, it would redirect later prints in the
    // same process.
    TPrint::SetOutputFile({});
    EXPECT_EQ(print->SheetsPrinted(), 1);
    // Counts the pages in the written PDF, as a check independent of the tool's own SheetsPrinted.
    EXPECT_EQ(platform::print::testing::PdfPageCount(pdf), 1);
    TPrnDlg* window = PrintingWindow();
    ASSERT_NE(window, nullptr) << "the window outlives the job until its timer sees the end";
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("lbStart"))->text().isEmpty());
    Pump(3000, [] { return PrintingWindow() == nullptr; });
    EXPECT_EQ(PrintingWindow(), nullptr);
    const QStringList messages = ui_.Texts(QStringLiteral("inform"));
    ASSERT_EQ(messages.size(), 1);
    // Date and time, the output file and the duration, parted by blank lines. The path is escaped
    // because its dots would otherwise match any character. The duration 0:00:0 plus one digit
    // accepts jobs of up to nine seconds.
    const QRegularExpression expected(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d\\d:\\d\\d\n\nUkončen tisk na \"") +
                                      QRegularExpression::escape(pdf) + QStringLiteral("\"\n\nTrvání: 0:00:0\\d$"));
    EXPECT_TRUE(expected.match(messages.first()).hasMatch()) << messages.first().toStdString();
}

TEST_F(PrintDialog, StornoLeavesNoOutput)
{
    WhenShown([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click(); });
    tool_->DoIt();
    EXPECT_EQ(tool_->Output(), nullptr);
}

} // namespace
