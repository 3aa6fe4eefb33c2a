// The list window's grid: every column at least as wide as its caption, so
// that "Těž.mýtní" and the other short captions are read whole.
#include "programs/sklavo/beh.h"
#include "programs/sklavo/ui/okna.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(SklavoSeznam, EveryCaptionOfTheListFitsItsColumn)
{
    sklavo::TBehSklava beh;
    sklavo::TFEtSezHS seznam(beh);
    seznam.show();
    auto* grid = seznam.findChild<QTableWidget*>(QStringLiteral("Grid"));
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->columnCount(), 10);
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString caption = grid->horizontalHeaderItem(c)->text();
        EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(caption) + 8) << caption.toStdString();
    }
}
