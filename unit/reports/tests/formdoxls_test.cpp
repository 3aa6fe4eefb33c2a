// The table window: its book filled through the copy routine and shown.
#include "platform/office/sheetview.h"
#include "unit/reports/formdoxls.h"

#include <gtest/gtest.h>

#include <QTableView>

namespace forest {
namespace {

TEST(FormDoXLS, ShowsTheBookItsCopyFills)
{
    TformDoXLS okno;
    EXPECT_EQ(okno.objectName(), QStringLiteral("formDoXLS"));
    EXPECT_EQ(okno.size(), QSize(696, 480));
    TKnihaTabulky kniha = okno.Kniha();
    kniha.List.SetText(1, 1, QStringLiteral("ODD"));
    okno.Obnov();
    auto* pohled = okno.findChild<platform::office::TSheetView*>(QStringLiteral("F1Book1"));
    ASSERT_TRUE(pohled);
    EXPECT_EQ(pohled->Table()->model()->index(0, 0).data().toString(), QStringLiteral("ODD"));
}

} // namespace
} // namespace forest
