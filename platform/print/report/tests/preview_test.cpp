/*
 * Drives the preview through its real buttons, found by object name, and reads the outcome from
 * PageIndex, CurrentImage and the saved PDF. ScriptedInteraction takes the user's place: it
 * supplies the queued file path and records the error messages.
 */
#include "platform/print/report/reportpreview.h"

#include "platform/print/tests/pdfcheck.h"
#include "platform/ui/scriptedinteraction.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::print;

namespace {

void Declare(TReport& report)
{
    // The detail band is 30 mm high, so 30 rows need 900 mm and must run over several A4 pages.
    report.ColumnHeader.Height = 8;
    TReportItem header;
    header.Rect = QRectF(0, 0, 100, 6);
    header.Text = QStringLiteral("Strana {PAGE}");
    header.Kind = TReportItemKind::PageNumber;
    report.ColumnHeader.Add(header);
    report.Detail.Height = 30;
    report.Detail.Add(MakeField(QRectF(0, 0, 100, 6), QStringLiteral("N")));
}

} // namespace

TEST(ReportPreview, PagesZoomAndPdf)
{
    TReport report;
    Declare(report);
    std::vector<QVariantList> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back({i});
    TRowSource source({QStringLiteral("N")}, rows);
    report.SetDataSource(&source);
    report.Prepare();
    ASSERT_GE(report.Pages().size(), 3u);

    TReportPreview preview(report);
    preview.show();
    EXPECT_EQ(preview.CurrentImage().width(), 794);  // A4 at 100 % on a 96-dpi screen
    preview.findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
    EXPECT_EQ(preview.PageIndex(), 1);
    preview.findChild<QPushButton*>(QStringLiteral("LastPage"))->click();
    EXPECT_EQ(preview.PageIndex(), static_cast<int>(report.Pages().size()) - 1);
    // A further step from the last page must stay there, which tests the clamping in ShowPage.
    preview.findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
    EXPECT_EQ(preview.PageIndex(), static_cast<int>(report.Pages().size()) - 1);
    preview.findChild<QPushButton*>(QStringLiteral("ZoomPage"))->click();
    // At 100 % an A4 page is about 1123 pixels high; fitted to a window 700 high it has to be
    // lower than that window.
    EXPECT_LT(preview.CurrentImage().height(), 700);

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
    // Queued without a suffix on purpose: the file is expected as "nahled.pdf".
    ui.QueuePath(dir.filePath(QStringLiteral("nahled")));
    preview.findChild<QPushButton*>(QStringLiteral("PdfButton"))->click();
    const QString pdf = dir.filePath(QStringLiteral("nahled.pdf"));
    EXPECT_EQ(platform::print::testing::PdfPageCount(pdf), static_cast<int>(report.Pages().size()));
    EXPECT_TRUE(platform::print::testing::PdfText(pdf, 2).contains(QStringLiteral("Strana 2")));
}

TEST(ReportPreview, ShowReturnsWhenClosed)
{
    TReport report;
    Declare(report);
    TRowSource source({QStringLiteral("N")}, {{1}});
    report.SetDataSource(&source);
    // Has to be set before the preview is shown, because that call blocks. The timer fires inside
    // the dialog's own event loop and presses its close button.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TReportPreview*>(w))
                preview->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
    });
    // The report has not been prepared, so this also covers the layout done on opening.
    ShowReportPreview(report, nullptr, 100, true);
    EXPECT_EQ(report.Pages().size(), 1u);

    // A bad expression is shown, not thrown.
    TReport bad;
    bad.Detail.Height = 5;
    TReportItem field;
    field.Kind = TReportItemKind::Field;
    // The source has no such column, so the layout fails before a window opens and nothing is
    // needed to close one.
    field.Text = QStringLiteral("CHYBI");
    bad.Detail.Add(field);
    bad.SetDataSource(&source);
    platform::ScriptedInteraction ui;
    ShowReportPreview(bad);
    ASSERT_EQ(ui.Texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("error")).at(0).contains(QStringLiteral("CHYBI")));
}
