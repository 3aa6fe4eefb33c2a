// The MZD averages: the weight of a storey, the sums by management set,
// the work table read back by pxlib, and the workbook "ProcMZD".
#include "programs/brandul/reports/mzd.h"

#include "platform/db/tests/pxcheck.h"
#include "platform/office/tests/officereaders.h"
#include "platform/office/workbook.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/excelvystup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brandul::reports {
namespace {

// One case for VahaEtazeMZD: the four inputs in the order of its parameters, then the expected
// weight in per cent. The text is printed when the case fails.
struct TPripadVahy {
    const char* popis;
    double procHS, toP, plochaSkupiny;
    qint32 vek, vaha;
};

TEST(MzdWeight, FromFellingPercentageRenewalAreaOrAge)
{
    // The cases fix the order of the rules. Age 0 gives 100 although the percentage is 30. A
    // percentage of 40 wins over the renewal share, which would be 0.5 / 2 = 25. Without a
    // percentage the share decides: 0.03 of 2 ha is 1.5 per cent and gives 2.
    const TPripadVahy pripady[] = {
        {"age 0 counts whole whatever its percentage", 30, 0, 2, 0, 100},
        {"renewal felling share of the group", 0, 0.5, 2, 80, 25},
        {"renewal felling at 0.005 ha counts nothing", 0, 0.005, 2, 80, 0},
        {"the felling percentage first", 40, 0.5, 2, 80, 40},
        {"half a per cent rounds to even", 0, 0.05, 20, 80, 0},
        {"one and a half per cent rounds to even", 0, 0.03, 2, 80, 2},
    };
    for (const TPripadVahy& p : pripady)
        EXPECT_EQ(VahaEtazeMZD(p.procHS, p.toP, p.plochaSkupiny, p.vek), p.vaha) << p.popis;
}

TEST(MzdAverages, SumsBySetAndAveragesOnlyRegeneratedSets)
{
    // The callback collects the messages, so both their text and their number can be compared.
    QStringList zpravy;
    TPrumerMZD prumer([&zpravy](const QString& z) { zpravy << z; });
    // The arguments are the set, the decree's and the plan's percentage, the weight in per cent,
    // the area and the storey's name. The weighted areas of set 21 are 2.0 x 100 % and 1.0 x 50 %,
    // together 2.5.
    prumer.Pridej(21, 20, 30, 100, 2.0, QStringLiteral("1a1"));
    prumer.Pridej(21, 20, 10, 50, 1.0, QStringLiteral("1a2"));
    // No weight: only its area counts.
    prumer.Pridej(21, 20, 10, 0, 4.0, QStringLiteral("1a3"));
    // The only storey of set 43 has weight 0, so there is no weighted area to divide by and the
    // set must come out without averages.
    prumer.Pridej(43, 25, 25, 0, 3.0, QStringLiteral("2a1"));
    // Set 287 below 70 %: one message, for the first storey only.
    prumer.Pridej(287, 60, 0, 10, 1.0, QStringLiteral("3a1"));
    // 80 lies above the limit and gives no message. The storey after it is at 60 again but has
    // weight 0, and it must not add a second one.
    prumer.Pridej(287, 80, 0, 10, 1.0, QStringLiteral("3a2"));
    prumer.Pridej(287, 60, 0, 0, 1.0, QStringLiteral("3a3"));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("3a1 MZD=60")});

    const std::vector<TRadekMZD> r = prumer.Vysledek();
    // One row for each set, in ascending order of the set number; the checks below index into
    // them.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].HS, 21);
    EXPECT_DOUBLE_EQ(r[0].PloTezProc, 2.5);
    EXPECT_DOUBLE_EQ(r[0].SumPlocha, 7.0);
    EXPECT_DOUBLE_EQ(*r[0].PrcVyhl, 20.0);
    // The plan's percentages weighted by area: 30 x 2.0 + 10 x 0.5 = 65, divided by the weighted
    // area 2.5 gives 26. The third storey has weight 0 and does not pull the average down.
    EXPECT_DOUBLE_EQ(*r[0].PrcLHP, 65.0 / 2.5);
    // The sums are areas, not percentages: 20 % of 2.5 is 0.5, and 65 / 100 is 0.65.
    EXPECT_DOUBLE_EQ(r[0].SumPrcVyhl, 0.5);
    EXPECT_DOUBLE_EQ(r[0].SumPrcLHP, 0.65);
    // Not regenerated: no averages and the sums as summed.
    EXPECT_EQ(r[1].HS, 43);
    EXPECT_FALSE(r[1].PrcVyhl.has_value());
    EXPECT_FALSE(r[1].PrcLHP.has_value());
    EXPECT_DOUBLE_EQ(r[1].SumPlocha, 3.0);
}

TEST(MzdTable, WrittenWholeAndReadBackByPxlib)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("MZD_Proc.db"));
    const std::vector<TRadekMZD> radky{{21, 0.5, 2.5, 0.65, 7, 20.0, 26.0}, {43, 0, 0, 0, 3, std::nullopt, std::nullopt}};
    // A first table with another row is written so that the second call has something to replace.
    // Had it appended, three records would be read below instead of two.
    UlozTabulkuMZD(cesta, {{1, 1, 1, 1, 1, 1.0, 1.0}});
    UlozTabulkuMZD(cesta, radky);
    // Reading with a separate library checks the file format itself; a mistake shared by the
    // module's own writer and reader would go unnoticed in a plain round trip.
    const auto zaznamy = dbtest::ReadWithPxlib(cesta);
    ASSERT_EQ(zaznamy.size(), 2u);
    EXPECT_EQ(zaznamy[0][0].toInt(), 21);
    EXPECT_DOUBLE_EQ(zaznamy[0][2].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(zaznamy[0][5].toDouble(), 20.0);
    EXPECT_EQ(zaznamy[1][0].toInt(), 43);
    // A missing average must be stored as a null field. A stored 0 would be a valid value and fail
    // here.
    EXPECT_FALSE(zaznamy[1][5].isValid() && !zaznamy[1][5].isNull());
    const std::vector<TRadekMZD> zpet = NactiTabulkuMZD(cesta);
    ASSERT_EQ(zpet.size(), 2u);
    EXPECT_FALSE(zpet[1].PrcVyhl.has_value());
    EXPECT_DOUBLE_EQ(*zpet[0].PrcLHP, 26.0);
    // Nothing of the writing is left beside the table.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("~MZD_Proc"))).exists());
}

class MzdWorkbook : public ::testing::Test {
protected:
    QString Sablona() const { return forest::NajdiSablonu(QStringLiteral(VARDO_BIN_DIR "/sablony"), QStringLiteral("ProcMZD")); }
    QTemporaryDir dir_;
    forest::TLesniCelek celek_;
};

TEST_F(MzdWorkbook, RowsFromZacatekAndTheWeightedAverages)
{
    ASSERT_FALSE(Sablona().isEmpty());
    const QString cil = dir_.filePath(QStringLiteral("ProcMZD.xlsx"));
    const TPrumeryMZD p =
        SesitMZD(celek_, Sablona(), {{21, 0.5, 2.5, 0.65, 7, 20.0, 26.0}, {43, 0, 0, 0, 3, std::nullopt, std::nullopt},
                                     {45, 0.3, 1.5, 0.15, 2, 20.0, 10.0}},
                 cil);
    ASSERT_TRUE(p.Vyhlaska && p.Plan);
    EXPECT_DOUBLE_EQ(*p.Vyhlaska, 20.0);
    // Weighted by the regenerated area, the third number of each row: (65 + 15) / 4.0 = 20. Set 43
    // has area 0 there and changes nothing.
    EXPECT_DOUBLE_EQ(*p.Plan, (26.0 * 2.5 + 10.0 * 1.5) / 4.0);
    // Read independently: the set's rows below "Zacatek" (A6), columns 1
    // and 3 empty for the set that was not regenerated, "Suma1"/"Suma2"
    // on the row below "konec" (row 10 after the three rows).
    const QJsonDocument json = platform::office::testing::RunPython(
        QStringLiteral("import sys, json, openpyxl\n"
                       "ws = openpyxl.load_workbook(sys.argv[1])['List1']\n"
                       "print(json.dumps([[ws.cell(r, c).value for c in range(1, 10)] for r in range(7, 12)]))\n"),
        {cil});
    // Element r of the array is sheet row 7 + r and element c is column 1 + c, so rows[4] is row
    // 11 with the averages. toString answers an empty string for a number, so the set numbers must
    // be text cells.
    const QJsonArray rows = json.array();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].toArray()[0].toString(), QStringLiteral("21"));
    EXPECT_DOUBLE_EQ(rows[0].toArray()[6].toDouble(), 2.5);
    EXPECT_EQ(rows[1].toArray()[0].toString(), QStringLiteral("43"));
    EXPECT_TRUE(rows[1].toArray()[1].isNull());
    EXPECT_TRUE(rows[1].toArray()[3].isNull());
    EXPECT_DOUBLE_EQ(rows[1].toArray()[8].toDouble(), 3.0);
    EXPECT_EQ(rows[2].toArray()[0].toString(), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(rows[4].toArray()[1].toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(rows[4].toArray()[3].toDouble(), *p.Plan);
}

TEST_F(MzdWorkbook, NoRegeneratedStoreyLeavesTheAveragesEmpty)
{
    const QString cil = dir_.filePath(QStringLiteral("ProcMZD.xlsx"));
    // With a single row the set stands on row 7 and the averages move up to row 9. Their label is
    // still written, but the cells beside it stay empty instead of showing 0.
    const TPrumeryMZD p = SesitMZD(celek_, Sablona(), {{43, 0, 0, 0, 3, std::nullopt, std::nullopt}}, cil);
    EXPECT_FALSE(p.Vyhlaska.has_value());
    auto kniha = platform::office::TWorkbook::Load(cil);
    EXPECT_EQ(kniha.Sheet(1).Text(9, 1), QStringLiteral("Celkem:"));
    EXPECT_TRUE(kniha.Sheet(1).Text(9, 2).isEmpty());
    EXPECT_TRUE(kniha.Sheet(1).Text(9, 4).isEmpty());
}

TEST_F(MzdWorkbook, ATemplateWithoutANameIsNamedInTheError)
{
    // The template has the two names that bound the rows but none for the averages, so the lookup
    // of Suma1 must fail.
    platform::office::TWorkbook bez;
    bez.SetName(QStringLiteral("Zacatek"), QStringLiteral("List1!$A$6"));
    bez.SetName(QStringLiteral("konec"), QStringLiteral("List1!$A$7"));
    const QString sablona = dir_.filePath(QStringLiteral("ProcMZD.xltx"));
    bez.Save(sablona);
    try {
        SesitMZD(celek_, sablona, {{21, 0.5, 2.5, 0.65, 7, 20.0, 26.0}}, dir_.filePath(QStringLiteral("x.xlsx")));
        FAIL() << "no error";
    } catch (const forest::EChybaSestavy& e) {
        EXPECT_TRUE(e.Zprava().contains(QStringLiteral("Suma1"))) << e.Zprava().toStdString();
        EXPECT_TRUE(e.Zprava().contains(QStringLiteral("ProcMZD"))) << e.Zprava().toStdString();
    }
    // The failure must leave no half-filled workbook at the target path.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("x.xlsx"))));
}

} // namespace
} // namespace brandul::reports
