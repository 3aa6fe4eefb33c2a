/*
 * Checks the table view of a workbook through its Qt model: texts, formats, fonts, fills and
 * spans, then switching sheets and refreshing after an edit. Workbook cells count from 1 and model
 * indexes from 0, so cell (2, 3) is index (1, 2). One model serves whichever sheet is current.
 */
#include "platform/office/sheetview.h"

#include "platform/text/numbers.h"

#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

using namespace platform::office;

TEST(SheetView, ShowsSheetsCellsFormatsAndMerges)
{
    TWorkbook book;
    book.RenameSheet(1, QStringLiteral("Mordanitulace"));
    TWorksheet& first = book.Sheet(1);
    first.SetText(1, 1, QStringLiteral("Celkem"));
    first.SetFont({1, 1, 1, 1}, TFontSpec{QStringLiteral("Arial CE"), 10, true});
    first.SetNumber(2, 3, 12.345);
    first.SetNumberFormat({2, 3, 2, 3}, QStringLiteral("#0.00"));
    first.SetFill({2, 3, 2, 3}, QStringLiteral("FFFFFF00"));
    first.Merge({3, 1, 3, 4});
    book.AddSheet(QStringLiteral("Výchova")).SetText(5, 2, QStringLiteral("druhý"));

    TSheetView view(book);
    QTableView* table = view.Table();
    QAbstractItemModel* model = table->model();
    EXPECT_EQ(view.findChild<QTabBar*>(QStringLiteral("SheetTabs"))->tabText(1), QStringLiteral("Výchova"));
    // The merge in row 3 sets the size: it reaches column 4, although the last filled cell is in
    // row 2, column 3.
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Celkem"));
    EXPECT_TRUE(model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    // The separator changes after the view was built and still shows in the text, so numbers are
    // formatted when the model is asked for them.
    platform::SetDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("12,35"));
    EXPECT_EQ(model->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
    EXPECT_EQ(table->columnSpan(2, 0), 4);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("C"));

    view.SetCurrentSheet(2);
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->index(4, 1).data().toString(), QStringLiteral("druhý"));
    // The view reads the caller's workbook, not a snapshot; Refresh picks up the new last row and
    // stays on the second sheet.
    book.Sheet(2).SetText(7, 1, QStringLiteral("nový"));
    view.Refresh();
    EXPECT_EQ(view.CurrentSheet(), 2);
    EXPECT_EQ(model->rowCount(), 7);
}

// A text wider than its column runs on over the empty cells to its right
// (the recapitulation's "Oddělení 1:" in a narrow first column), as far as
// it needs; a filled neighbour, a number or a merge stops it.
TEST(SheetView, ALongTextRunsOnOverEmptyNeighbours)
{
    TWorkbook book;
    TWorksheet& sheet = book.Sheet(1);
    const QString text = QStringLiteral("Oddělení 12 celkem za dílec:");
    for (int r = 1; r <= 4; ++r)
        sheet.SetText(r, 1, text);
    sheet.SetNumber(1, 6, 1); // the sheet's last column
    sheet.SetText(2, 2, QStringLiteral("x"));
    sheet.SetNumber(3, 3, 5);
    sheet.Merge({4, 2, 4, 3});
    sheet.SetText(5, 1, QStringLiteral("Odd")); // fits

    TSheetView view(book);
    QTableView* table = view.Table();
    const int needed = QFontMetrics(table->font()).horizontalAdvance(text);
    ASSERT_LT(table->columnWidth(0), needed);
    int shown = 0;
    for (int c = 0; c < table->columnSpan(0, 0); ++c)
        shown += table->columnWidth(c);
    EXPECT_GE(shown, needed);
    EXPECT_LT(table->columnSpan(0, 0), 5); // no further than it needs
    // Row 2 is stopped at once by the text in B. In row 3 the number in C leaves only B free,
    // giving a span of 2. The merge starting in B blocks row 4, and the short text of row 5 needs
    // no more than its own column.
    EXPECT_EQ(table->columnSpan(1, 0), 1);
    EXPECT_EQ(table->columnSpan(2, 0), 2);
    EXPECT_EQ(table->columnSpan(3, 0), 1);
    EXPECT_EQ(table->columnSpan(4, 0), 1);
}
