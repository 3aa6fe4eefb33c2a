// The management book into a workbook through the program and its
// template vzorPok1 beside it: the stand heading, the groups and the
// layout of the side mode, read back from <data>/XLS/zzz.xlsx.
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/office/workbook.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString Spust(const brandul::testing::TSampleUnit& unit, const QStringList& polozky)
{
    QProcess brandul;
    brandul.start(QStringLiteral(BRANDUL_EXE), QStringList{QStringLiteral("--batch"), QStringLiteral("--data"),
                                                           unit.data, QStringLiteral("FVybTisk")} +
                                                   polozky);
    brandul.waitForFinished(20000);
    EXPECT_EQ(brandul.exitCode(), 0) << brandul.readAllStandardError().toStdString();
    return QString::fromUtf8(brandul.readAllStandardOutput());
}

TEST(KnihaDoExcelu, TheStandOfARowInTheLayoutOfTheSideMode)
{
    brandul::testing::TSampleUnit unit;
    const QString zzz = unit.data + QStringLiteral("/XLS/zzz.xlsx");
    struct TCase {
        const char* rezim;
        int sloupecOddeleni; // the compartment number in the stand heading
        int sloupecSkupiny;  // the group designation
    };
    const TCase cases[] = {{"0", 6, 6}, {"4", 72, 11}};
    for (const TCase& c : cases) {
        const QString out = Spust(unit, {QStringLiteral("ComboBox1=") + QString::fromLatin1(c.rezim),
                                         QStringLiteral("Edit1=1"), QStringLiteral("radek=1"), QStringLiteral("Button5")});
        EXPECT_TRUE(out.contains(QStringLiteral("OPEN: ") + zzz)) << out.toStdString();
        auto sesit = platform::office::TWorkbook::Load(zzz);
        const auto& list = sesit.Sheet(1);
        // Rows 1 to 28 are gone with the template: the second row of the stand
        // heading (the first one written at row 28) is the sheet's first.
        EXPECT_EQ(list.Text(1, c.sloupecOddeleni), QStringLiteral("1")) << c.rezim;
        EXPECT_EQ(list.Text(5, c.sloupecSkupiny), QStringLiteral("1a1")) << c.rezim;
    }
}

} // namespace
