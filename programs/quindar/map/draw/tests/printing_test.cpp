// Printing desktops and multi-page desktops into PDF files: sheets counted
// on the PDF, the dialog's choices, the interpreter given back unchanged.
#include "programs/quindar/map/draw/desktopinterpreters.h"
#include "programs/quindar/map/draw/printing.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/print/printer.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/ui/scriptedinteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

using maptest::Placed;

// The tests share one interpreter set on a screen picture and a model, and print to a PDF in a
// temporary directory. A runner stands in for the dialog, so a test can fill in its fields and
// accept or cancel. `pdf_` is built from `dir_` and must stay declared after it.
class Printing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterMapDrawClasses(); }
    void SetUp() override
    {
        // The output file and the dialog runner are static settings, so TearDown clears both to
        // keep them out of later tests.
        TPrint::SetOutputFile(pdf_);
        interpret_.reset(new TDesktopInterpret);
        interpret_->SetDevice(screen_.Device());
        model_.reset(new TRectEntity);
        interpret_->SetInput(model_.get());
    }
    void TearDown() override
    {
        TPrint::SetOutputFile({});
        TPrintDialogTool::SetRunner({});
    }
    // Printing borrows the interpreter, so every run, a cancelled one included, must give it back
    // with the screen device and the model it had before. Returns the number of sheets the tool
    // counted.
    int Print()
    {
        TOwned<TPrint> print(new TPrint);
        print->SetInput(interpret_.get());
        print->DoIt();
        EXPECT_EQ(interpret_->Device(), screen_.Device());
        EXPECT_EQ(interpret_->Input(), model_.get());
        return print->SheetsPrinted();
    }
    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath("tisk.pdf");
    maptest::TPicture screen_{100, 100};
    TOwned<TDesktopInterpret> interpret_;
    TOwned<TRectEntity> model_;
    platform::ScriptedInteraction ui_;
};

TEST_F(Printing, ADesktopAcrossSheets)
{
    // Both desktops are 0.1 high, so the split is sideways: a width of 0.1 fits one sheet and 0.5
    // needs three.
    const struct {
        double width;
        int sheets;
    } cases[] = {{0.1, 1}, {0.5, 3}};
    for (const auto& c : cases) {
        // Drops the desktop of the previous case, and the old PDF goes with it, so the page count
        // below belongs to this run.
        model_->FreeAll();
        QFile::remove(pdf_);
        TDesktop* desk = Placed(new TDesktop, 0, 0, c.width, 0.1);
        model_->SetNextElement(desk);
        QStringList captions;
        TPrintDialogTool::SetRunner([&](TPrintDialogTool& tool) {
            EXPECT_EQ(tool.Printed(), desk);
            return true;
        });
        // The tool's own count and the pages found in the file are checked separately, since
        // either could be wrong alone.
        EXPECT_EQ(Print(), c.sheets) << c.width;
        EXPECT_EQ(platform::print::testing::PdfPageCount(pdf_), c.sheets) << c.width;
    }
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(Printing, ACancelledDialogPrintsNothing)
{
    model_->SetNextElement(Placed(new TDesktop, 0, 0, 0.1, 0.1));
    TPrintDialogTool::SetRunner([](TPrintDialogTool&) { return false; });
    EXPECT_EQ(Print(), 0);
    // A cancelled dialog must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(Printing, PagesOfAMultiPageDesktop)
{
    auto* multi = new TMultiPageDesktop;
    for (int i = 0; i < 3; ++i)
        multi->SetNextElement(Placed(new TDesktop, i * 0.1, 0, i * 0.1 + 0.1, 0.1));
    model_->SetNextElement(multi);
    // Without a list all three pages print. In "1,3,x" the numbers count from 1 and the part that
    // is no number is skipped, leaving two sheets.
    const struct {
        const char* list;
        int sheets;
    } cases[] = {{nullptr, 3}, {"1,3,x", 2}, {"1", 1}};
    for (const auto& c : cases) {
        QFile::remove(pdf_);
        TPrintDialogTool::SetRunner([&](TPrintDialogTool& tool) {
            EXPECT_TRUE(tool.OnePage());
            tool.OnlyPages = c.list != nullptr;
            tool.PagesText = QString::fromLatin1(c.list);
            return true;
        });
        EXPECT_EQ(Print(), c.sheets) << (c.list ? c.list : "all");
        EXPECT_EQ(platform::print::testing::PdfPageCount(pdf_), c.sheets);
    }
}

TEST_F(Printing, WithoutADeviceOnlyAMessage)
{
    interpret_->SetDevice(nullptr);
    // Print() is not used here, because it expects the screen device to be set afterwards.
    TOwned<TPrint> print(new TPrint);
    print->SetInput(interpret_.get());
    print->DoIt();
    EXPECT_EQ(ui_.Texts("error"), QStringList{QStringLiteral("Není nastaveno zařízení interpretru")});
    EXPECT_FALSE(QFile::exists(pdf_));
    interpret_->SetDevice(screen_.Device());
}

TEST_F(Printing, DialogFields)
{
    TOwned<TPrintDevice> printer(new TPrintDevice(dir_.filePath("x.pdf")));
    TOwned<TPrintDialogTool> tool(new TPrintDialogTool);
    tool->SetInput(model_.get()); // not a desktop: no input
    EXPECT_EQ(tool->Input(), nullptr);
    // With the input refused, running the tool must do no more than leave the output null.
    tool->DoIt();
    EXPECT_EQ(tool->Output(), nullptr);
    tool->SetPrinter(printer.get());
    TOwned<TDesktop> desk(Placed(new TDesktop, 0, 0, 1, 1));
    tool->SetInput(desk.get());
    // The overlap is typed in thousandths of the stored unit, so "5" becomes 0.005.
    tool->OverlapText = QStringLiteral("5");
    EXPECT_TRUE(tool->OverlapChanged());
    EXPECT_DOUBLE_EQ(tool->Pages()->GetOverlap(), 0.005);
    // Text that is no number is refused, and the scale keeps its value of 1, as checked below.
    tool->ScaleText = QStringLiteral("abc");
    EXPECT_FALSE(tool->ScaleChanged());
    tool->FitDown = false;
    tool->FitToPage(); // the button is up: nothing
    EXPECT_DOUBLE_EQ(tool->Pages()->GetScale(), 1);
    tool->FitDown = true;
    tool->FitToPage();
    // The desktop of 1 by 1 is larger than a sheet. Fitting it on one page raises the scale, so
    // the scale acts as a divisor: a larger number means a smaller print.
    EXPECT_GT(tool->Pages()->GetScale(), 1);
    EXPECT_EQ(tool->Pages()->PageCount(), 1);
    printer->Printer().Abort();
}

} // namespace
