// The print dialog as the print dialog tool's runner: its fields change the
// sheets, "Tisk" and "Storno".
#include "programs/quindar/map/ui/printdialog.h"

#include "programs/quindar/map/draw/registration.h"

#include "platform/print/printer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// Runs `step` on the dialog once it is shown (looked for every 10 ms).
void WhenShown(const std::function<void(QDialog&)>& step)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<QDialog*>(w); d && d->objectName() == u"PrnDlg" && d->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(*d);
                return;
            }
    });
    timer->start(10);
}

class PrintDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapDrawClasses();
        InstallPrintDialog();
        printer_.reset(new TPrintDevice(dir_.filePath("x.pdf")));
        tool_.reset(new TPrintDialogTool);
        tool_->SetPrinter(printer_.get());
        desk_.reset(new TDesktop);
        desk_->GetRectangle()->Reset();
        desk_->GetRectangle()->IncludePoint(0, 0);
        desk_->GetRectangle()->IncludePoint(0.5, 0.1);
        tool_->SetInput(desk_.get());
    }
    void TearDown() override
    {
        TPrintDialogTool::SetRunner({});
        printer_->Printer().Abort();
    }
    QTemporaryDir dir_;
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
    EXPECT_DOUBLE_EQ(pages->GetOverlap(), 0.005);
    EXPECT_EQ(pages->PageCount(), 1);
}

TEST_F(PrintDialog, StornoLeavesNoOutput)
{
    WhenShown([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click(); });
    tool_->DoIt();
    EXPECT_EQ(tool_->Output(), nullptr);
}

} // namespace
