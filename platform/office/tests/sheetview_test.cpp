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
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Celkem"));
    EXPECT_TRUE(model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    platform::SetDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("12,35"));
    EXPECT_EQ(model->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
    EXPECT_EQ(table->columnSpan(2, 0), 4);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("C"));

    view.SetCurrentSheet(2);
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->index(4, 1).data().toString(), QStringLiteral("druhý"));
    book.Sheet(2).SetText(7, 1, QStringLiteral("nový"));
    view.Refresh();
    EXPECT_EQ(view.CurrentSheet(), 2);
    EXPECT_EQ(model->rowCount(), 7);
}
