// The area table with parcels on the sample unit: parcels merged per stand
// and parcel, the stand blocks with their non-forest rows, the subtotals of
// two compartments and the unit's row, and the rows of a compartment or a
// stand the unit lacks left out with a message.
#include "programs/brandul/reports/plochtab.h"

#include "forest/reports/parcely.h"
#include "forest/reports/registrace.h"
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "programs/brandul/shell/tests/sampleunit.h"
#include "unit/reports/excelvystup.h"

#include <gtest/gtest.h>

namespace brandul::reports {
namespace {

using platform::db::TFieldType;

// One row of the overlap table, its members in the order of the columns written by ZapisP0333.
// Both parcel numbers are pairs of number and subdivision, where "0" means there is none.
struct TParcela {
    qint32 odd;
    const char *dil, *por, *skupina;
    double plocha;
    qint32 ku;
    const char *parcis, *parpod, *pkcis, *pkpod;
    double parvym;
    const char* druh;
};

// Creates the dBase table at `cesta` with these rows, in the order given. The texts are converted
// from Latin-1, so the test data keeps to plain ASCII.
void ZapisP0333(const QString& cesta, const std::vector<TParcela>& parcely)
{
    platform::db::TTable t;
    t.SetTableName(cesta);
    t.SetTableType(platform::db::TTableType::ttDBase);
    // The third value is the width of a text column and is 0 for numbers. Test values must fit
    // these widths, for example two characters for DILEC and four for PARPOD.
    for (const auto& [jmeno, typ, delka] : std::vector<std::tuple<const char*, TFieldType, int>>{
             {"ODDELENI", TFieldType::ftInteger, 0}, {"DILEC", TFieldType::ftString, 2}, {"POROST", TFieldType::ftString, 2},
             {"Skupina", TFieldType::ftString, 8},  {"Plocha", TFieldType::ftFloat, 0},  {"KU_KOD", TFieldType::ftInteger, 0},
             {"PARCIS", TFieldType::ftString, 8},   {"PARPOD", TFieldType::ftString, 4}, {"PKCIS", TFieldType::ftString, 8},
             {"PKPOD", TFieldType::ftString, 4},    {"PARVYM", TFieldType::ftFloat, 0},  {"DRUH_POZ", TFieldType::ftString, 2}})
        t.FieldDefs().Add(QString::fromLatin1(jmeno), typ, delka);
    t.CreateTable();
    t.Open();
    for (const TParcela& p : parcely) {
        t.Append();
        t.FieldByName(QStringLiteral("ODDELENI")).SetAsInteger(p.odd);
        t.FieldByName(QStringLiteral("DILEC")).SetAsString(QString::fromLatin1(p.dil));
        t.FieldByName(QStringLiteral("POROST")).SetAsString(QString::fromLatin1(p.por));
        t.FieldByName(QStringLiteral("Skupina")).SetAsString(QString::fromLatin1(p.skupina));
        t.FieldByName(QStringLiteral("Plocha")).SetAsFloat(p.plocha);
        t.FieldByName(QStringLiteral("KU_KOD")).SetAsInteger(p.ku);
        t.FieldByName(QStringLiteral("PARCIS")).SetAsString(QString::fromLatin1(p.parcis));
        t.FieldByName(QStringLiteral("PARPOD")).SetAsString(QString::fromLatin1(p.parpod));
        t.FieldByName(QStringLiteral("PKCIS")).SetAsString(QString::fromLatin1(p.pkcis));
        t.FieldByName(QStringLiteral("PKPOD")).SetAsString(QString::fromLatin1(p.pkpod));
        t.FieldByName(QStringLiteral("PARVYM")).SetAsFloat(p.parvym);
        t.FieldByName(QStringLiteral("DRUH_POZ")).SetAsString(QString::fromLatin1(p.druh));
        t.Post();
    }
    // The table is closed before the caller opens the same file for reading.
    t.Close();
}

class PlochTab : public brandul::testing::TOpenedSample {
protected:
    void SetUp() override
    {
        TOpenedSample::SetUp();
        // SetUp runs before every test of the fixture, so this registration is repeated within one
        // process and has to bear that.
        forest::RegisterForestReportClasses();
        p0333_ = unit_.dir.path() + QStringLiteral("/P0333.DBF");
    }
    // The sheet written from the installed template, the model rows deleted.
    platform::office::TWorksheet& Zapis(const std::vector<TParcela>& parcely)
    {
        ZapisP0333(p0333_, parcely);
        // This object owns the rows that Radky() points to, so it must live until ZapisPlochTab
        // has returned. It ends with this method; the sheet handed back belongs to the workbook in
        // excel_ and stays valid for the test.
        TParcelyTabulky tabulka(p0333_);
        // ZapisPlochTab writes into the current workbook, so the template has to be opened first.
        excel_.otevriVExcelu(forest::NajdiSablonu(QStringLiteral(VARDO_BIN_DIR "/sablonyKnih"), QStringLiteral("PlochTab")),
                             true);
        EXPECT_NE(excel_.AktualniSesit(), nullptr);
        // The count and the messages go into members because the method answers the sheet itself.
        zapsano_ = ZapisPlochTab(celek_, excel_, tabulka.Radky(), zpravy_);
        return excel_.AktualniSesit()->Sheet(1);
    }
    QString p0333_;
    forest::TExcelVystup excel_;
    QStringList zpravy_;
    int zapsano_ = 0;
};

TEST_F(PlochTab, TwoCompartmentsWithStandBlocksSubtotalsAndTheUnitRow)
{
    // Five overlap rows that give three lines: the first two merge into one parcel with 0.5 + 0.3
    // = 0.8 ha, the third is too small, and the last two stand for themselves. The jump from
    // compartment 1 to 3 brings a subtotal for each.
    platform::office::TWorksheet& list = Zapis({
        {1, "a", "1", "1a1", 0.5, 700, "100", "2", "0", "0", 1.5, "2"},
        {1, "a", "1", "1a1", 0.3, 700, "100", "2", "0", "0", 1.5, "2"},  // the same parcel: one line
        {1, "a", "2", "1a2", 0.001, 700, "101", "0", "0", "0", 0.8, "2"},  // below 0.002 ha: no line
        {1, "b", "2", "1b2", 0.4, 700, "200", "0", "55", "1", 2.0, "10"},
        {3, "a", "1", "3a1", 0.2, 701, "0", "0", "7", "0", 0.9, "2"},
    });
    // A parcel dropped for its small area is no error and must not be reported.
    EXPECT_TRUE(zpravy_.isEmpty()) << zpravy_.join(' ').toStdString();
    EXPECT_EQ(zapsano_, 3);
    // Row 8: the first stand's only parcel line.
    EXPECT_EQ(list.Number(8, 1), 700);
    // Number and subdivision are joined by a slash. The second pair is "0" and "0", so column 3
    // stays empty instead of showing a zero.
    EXPECT_EQ(list.Text(8, 2), QStringLiteral("100/2"));
    EXPECT_EQ(list.Text(8, 3), QString());
    // The parcel's own area is taken once: merging two overlap rows must not turn 1.5 into 3.0.
    EXPECT_EQ(list.Number(8, 4), 1.5);
    EXPECT_EQ(list.Number(8, 6), 1);
    EXPECT_EQ(list.Text(8, 7), QStringLiteral("a"));
    EXPECT_EQ(list.Text(8, 8), QStringLiteral("1"));
    // Rows 9 and 10: stand 1b2 with one parcel and two non-forest areas.
    EXPECT_EQ(list.Text(9, 2), QStringLiteral("200"));
    // Here the second pair is 55 and 1, while the subdivision "0" of parcel 200 is left off.
    EXPECT_EQ(list.Text(9, 3), QStringLiteral("55/1"));
    EXPECT_EQ(list.Text(9, 13), QStringLiteral("skládka dříví"));
    // A stand's block is as long as the longer of its two lists. Row 10 exists only for the second
    // non-forest area, so its parcel column is empty.
    EXPECT_EQ(list.Text(10, 13), QStringLiteral("lesní linka"));
    EXPECT_EQ(list.Text(10, 2), QString());
    EXPECT_DOUBLE_EQ(list.RowHeight(9), 25.5);
    EXPECT_DOUBLE_EQ(list.RowHeight(10), 25.5);
    EXPECT_EQ(list.Number(10, 12), 0.42);
    // Row 11: the subtotal of compartment 1; then compartment 3. The stand
    // land of a compartment is that of its stands (25.70 ha in compartment 1).
    EXPECT_EQ(list.Number(11, 6), 1);
    // An empty cell has no number; value_or(0) lets the comparison fail with a readable value
    // instead of reading an absent one.
    EXPECT_NEAR(list.Number(11, 10).value_or(0), 25.70, 1e-9);
    EXPECT_GT(list.Number(14, 10).value_or(0), 0);
    // In both subtotals and in the unit's row, column 14 must be the sum of columns 10 and 12. A
    // small tolerance is allowed because the areas are added as floating-point numbers.
    for (int radek : {11, 14, 15})
        EXPECT_NEAR(list.Number(radek, 14).value_or(0), list.Number(radek, 10).value_or(0) + list.Number(radek, 12).value_or(0),
                    1e-9)
            << radek;
    EXPECT_EQ(list.Text(13, 2), QString());  // parcel number "0"
    EXPECT_EQ(list.Text(13, 3), QStringLiteral("7"));
    EXPECT_EQ(list.Number(13, 6), 3);
    EXPECT_EQ(list.Number(14, 6), 3);
    EXPECT_EQ(list.Text(15, 1), QStringLiteral("Celkem za LHC"));
    // The unit's row belongs to no single compartment, so the column that holds its number in the
    // subtotals is empty.
    EXPECT_EQ(list.Text(15, 6), QString());
    // The unit's row adds up the subtotals of the compartments in this table, 1 and 3.
    EXPECT_DOUBLE_EQ(*list.Number(15, 10), *list.Number(11, 10) + *list.Number(14, 10));
    EXPECT_DOUBLE_EQ(*list.Number(15, 12), *list.Number(11, 12) + *list.Number(14, 12));
    EXPECT_DOUBLE_EQ(*list.Number(15, 16), 0.35);  // the other land of stand 3a1
    // Only the nine characters of the label are compared, which leaves the years after it free.
    EXPECT_EQ(list.Text(3, 12).left(9), QStringLiteral("Platnost:"));
}

TEST_F(PlochTab, RowsOfAMissingCompartmentOrStandAreLeftOutWithAMessage)
{
    // One good row, one whose compartment exists but not its stand, and one whose whole
    // compartment is missing: the two failures take different paths and have different messages.
    platform::office::TWorksheet& list = Zapis({
        {1, "a", "1", "1a1", 0.5, 700, "100", "0", "0", "0", 1.5, "2"},
        {1, "b", "9", "1b9", 0.5, 700, "300", "0", "0", "0", 1.5, "2"},
        {99, "a", "1", "99a1", 0.5, 700, "400", "0", "0", "0", 1.5, "2"},
    });
    // The whole list is compared, so the order counts too: the messages follow the sorted rows,
    // compartment 1 before 99, and each missing item is named once.
    EXPECT_EQ(zpravy_, (QStringList{QStringLiteral("Porost 1 b 9 není v databázi."),
                                    QStringLiteral("Oddělení 99 není v databázi.")}));
    // Only the line of stand 1a1 counts; rows left out are not part of the answer.
    EXPECT_EQ(zapsano_, 1);
    EXPECT_EQ(list.Text(8, 2), QStringLiteral("100"));
    EXPECT_EQ(list.Number(9, 6), 1);  // the subtotal follows at once
    EXPECT_EQ(list.Text(10, 1), QStringLiteral("Celkem za LHC"));
    // The search runs two rows beyond the unit's row 10 and covers both parcel columns, so a line
    // of the missing stand would also be found below the totals.
    for (int radek = 8; radek <= 12; ++radek)
        for (int sloupec : {2, 3})
            EXPECT_NE(list.Text(radek, sloupec), QStringLiteral("300")) << radek;
}

} // namespace
} // namespace brandul::reports
