/*
 * Checks the default thinning tables, the dialog that edits them in Probir.DB, and the options
 * saved when it closes. The default tables are pure data, compared with fixed percentages or with
 * the results of the species formula. The dialog tests work in a temporary directory, click the
 * real buttons and read the table back after closing it. The modal entry point is run with a step
 * scheduled beforehand, since the call does not return until the dialog is closed.
 */
#include "programs/melvoj/dialogs/thinningrules.h"
#include "programs/melvoj/dialogs/dialogy.h"

#include "dialogs/species/thinning.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace melvoj;
using platform::db::TTable;

namespace {

// Has no brackets around the whole, so whoever joins it with "and" or "not" must add them, as the
// expected conditions below do. The conditions are compared as text, so the order of the letters
// counts as well.
const QString kPoor = "(STAN_RADA='J')or(STAN_RADA='X')or(STAN_RADA='Y')or(STAN_RADA='Z')or(STAN_RADA='K')or"
                      "(STAN_RADA='M')or(STAN_RADA='I')or(STAN_RADA='C')or(STAN_RADA='W')or(STAN_RADA='N')or"
                      "(STAN_RADA='A')or(STAN_RADA='F')";
const QString kSpruce = "SM,SMP,SMC,SMS,SMO,SME,SMX";
const QString kPine = "BO,BOC,BKS,VJ,LMB,BOP,BOX,KOS,BL,MD,MDX";

// The nineteen percentages of a row by the formula, one for each age: k = 1 gives age 10, k = 2
// gives 15 and k = 19 gives 100, matching the columns "Vek 10" to "Vek 100".
std::vector<int> Computed(const QString& species, int stocking, QChar letter, int yieldClass)
{
    std::vector<int> values;
    for (int k = 1; k <= 19; ++k)
        values.push_back(dialogs::SpoctiProcentoTV(species, stocking, 5 * k + 5, letter, yieldClass, 0, 100));
    return values;
}

// Copied into a vector so that whole rows can be compared with a written list or with Computed.
std::vector<int> Values(const TRadekProbirky& row) { return {row.Procenta.begin(), row.Procenta.end()}; }

class ThinningRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Reads the stored table with an object of its own, every field as text in field order:
    // species, condition, then the percentages. Call it after the dialog has let go of the table.
    std::vector<QStringList> Rows()
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("Probir.DB");
        t.Open();
        std::vector<QStringList> rows;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList cells;
            for (int i = 0; i < t.FieldCount(); ++i)
                cells << t.Fields(i).AsString();
            rows.push_back(cells);
        }
        return rows;
    }

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
};

} // namespace

TEST(ThinningDefaults, RowCountsAndOrder)
{
    // The four tables differ in length but begin with the same row, spruce on poor sites with ZAKM
    // above 9.
    const std::vector<std::pair<TVychoziProbirky, size_t>> cases = {
        {TVychoziProbirky::Vyhlaska13_1978, 22},
        {TVychoziProbirky::Zakm10Dle13Jinak84, 24},
        {TVychoziProbirky::SmDle13Ostatni84, 23},
        {TVychoziProbirky::LoupaneDle84, 42},
    };
    for (const auto& [table, count] : cases) {
        const auto rows = VychoziProbirky(table);
        EXPECT_EQ(rows.size(), count);
        EXPECT_EQ(rows.front().Drevina, kSpruce);
        EXPECT_EQ(rows.front().Podminka, "(ZAKM>9)and(" + kPoor + ")");
    }
}

TEST(ThinningDefaults, FixedRowsOfTheOlderDecree)
{
    const auto rows = VychoziProbirky(TVychoziProbirky::Vyhlaska13_1978);
    // The index is part of what is checked, as the rows must come in this order. Rows 0 to 21 make
    // up the 22 counted above.
    EXPECT_EQ(rows[5].Podminka, "(ZAKM=9)and(not(" + kPoor + "))");
    EXPECT_EQ(Values(rows[5]), (std::vector<int>{20, 20, 20, 20, 20, 16, 13, 11, 10, 8, 7, 6, 5, 4, 3, 2, 2, 1, 0}));
    EXPECT_EQ(rows[7].Drevina, "JD,JDO,JDJ,JDK,JDV,JDX,DG");
    EXPECT_EQ(rows[7].Podminka, "(ZAKM>9)");
    EXPECT_EQ(rows[7].Procenta[0], 38);
    // No "=7" row for pine: the pine rows are >9, =9, =8, then oak.
    EXPECT_EQ(rows[13].Drevina, kPine);
    EXPECT_EQ(rows[13].Podminka, "(ZAKM=8)");
    EXPECT_TRUE(rows[14].Drevina.startsWith("DB,"));
    EXPECT_EQ(Values(rows[21]), (std::vector<int>{9, 9, 9, 9, 9, 7, 6, 5, 5, 4, 4, 3, 3, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(rows[21].Drevina.endsWith(",PJ,LMX"));
}

TEST(ThinningDefaults, MixedTablesComputeTheLowerStockings)
{
    const auto mixed = VychoziProbirky(TVychoziProbirky::Zakm10Dle13Jinak84);
    const auto older = VychoziProbirky(TVychoziProbirky::Vyhlaska13_1978);
    EXPECT_EQ(Values(mixed[0]), Values(older[0])) << "the >9 rows keep the fixed values";
    EXPECT_EQ(Values(mixed[1]), Computed("SM", 9, 'K', 22)) << "poor-site spruce: letter K, class 22";
    EXPECT_EQ(mixed[5].Podminka, "(ZAKM=9)and(not(" + kPoor + "))");
    // The formula's values for the first four ages, 10 to 25, are replaced by a flat 20; from age
    // 30 on they stand as computed.
    std::vector<int> other9 = Computed("SM", 9, 'S', 34);
    std::fill_n(other9.begin(), 4, 20);
    EXPECT_EQ(Values(mixed[5]), other9);
    // At stocking 8 the flat value is 16 and covers three ages, 10 to 20.
    std::vector<int> other8 = Computed("SM", 8, 'S', 34);
    std::fill_n(other8.begin(), 3, 16);
    EXPECT_EQ(Values(mixed[6]), other8);
    // Fir starts at row 8 here and at row 7 in the older table: the other spruce sites have one
    // more row.
    EXPECT_EQ(mixed[8].Drevina, "JD,JDO,JDJ,JDK,JDV,JDX,DG");
    EXPECT_EQ(Values(mixed[9]), Computed("SM", 9, 'S', 34)) << "fir computed with the spruce code";
    // The last of the 24 rows, beech at ZAKM 7.
    EXPECT_EQ(Values(mixed[23]), Computed("BK", 7, 'S', 34));

    const auto spruceOnly = VychoziProbirky(TVychoziProbirky::SmDle13Ostatni84);
    // Row 6 is the last spruce row and equals the older decree's; from row 7, the first fir row,
    // the values are computed. Unlike in the mixed table above, that holds for the rows above 9
    // too.
    EXPECT_EQ(Values(spruceOnly[6]), Values(older[6]));
    EXPECT_EQ(spruceOnly[7].Podminka, "(ZAKM>9)");
    EXPECT_EQ(Values(spruceOnly[7]), Computed("SM", 10, 'S', 34)) << "stocking 10 for the >9 rows";
    EXPECT_EQ(Values(spruceOnly[11]), Computed("BO", 10, 'S', 34));

    const auto peeled = VychoziProbirky(TVychoziProbirky::LoupaneDle84);
    // The older table's 22 rows come first, ending with row 21. The 20 after them repeat the
    // species under the further condition POSKOZ_R26>69.
    EXPECT_EQ(Values(peeled[21]), Values(older[21]));
    EXPECT_EQ(peeled[22].Drevina, kSpruce);
    EXPECT_EQ(peeled[22].Podminka, "((ZAKM>9)and(POSKOZ_R26>69))");
    EXPECT_EQ(Values(peeled[22]), Computed("SM", 10, 'S', 34));
    EXPECT_EQ(peeled[41].Podminka, "((ZAKM=7)and(POSKOZ_R26>69))");
    // Counting from row 22 with four rows a species, oak begins at 22 + 3 * 4 = 34 and beech at
    // 38.
    EXPECT_EQ(Values(peeled[34]), Computed("DB", 10, 'S', 34));
    EXPECT_EQ(Values(peeled[38]), Computed("BK", 10, 'S', 34));
}

TEST_F(ThinningRulesTest, MissingTableCreatedEmptyWithItsLabels)
{
    TFSP_Probir dialog;
    dialog.Otevri(dir.path(), false);
    EXPECT_TRUE(dialog.Table1.IsEmpty());
    // Species, condition and nineteen ages: 2 + 19 = 21, so the last column is number 20.
    ASSERT_EQ(dialog.Table1.FieldCount(), 21);
    auto* model = dialog.DBGrid1->Model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "DREVINA");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Vek 10");
    EXPECT_EQ(model->headerData(20, Qt::Horizontal).toString(), "Vek 100");
    // The condition is the longest text and gets the widest column, the species list the next; the
    // percentages are narrow.
    EXPECT_GT(dialog.DBGrid1->columnWidth(1), dialog.DBGrid1->columnWidth(0));
    EXPECT_GT(dialog.DBGrid1->columnWidth(0), dialog.DBGrid1->columnWidth(2));
    dialog.Uzavri();
    EXPECT_TRUE(QFile::exists(dir.filePath("Probir.DB")));
}

TEST_F(ThinningRulesTest, ButtonsReplaceTheWholeTable)
{
    TFSP_Probir dialog;
    dialog.Otevri(dir.path(), false);
    // The longest table comes first, so rows left over from it would show: 22 rows added to 42
    // would count 64.
    const std::vector<std::pair<QPushButton*, size_t>> cases = {
        {dialog.Button5, 42}, {dialog.Button1, 22}, {dialog.Button3, 24}, {dialog.Button4, 23}};
    for (const auto& [button, count] : cases) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialog.DBGrid1->Model()->rowCount(), int(count)) << button->objectName().toStdString();
        // No table of this name may be left beside Probir.DB after a replacement, whichever button
        // was used.
        EXPECT_FALSE(QFile::exists(dir.filePath("ProbirN.DB")));
    }
    // Closes the dialog's table before Rows opens the file. The last button clicked was Button4,
    // hence 23 rows.
    dialog.Uzavri();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[0][0], kSpruce);
    EXPECT_EQ(rows[0][2], "30");
    EXPECT_TRUE(ui.Texts("error").isEmpty());
}

TEST_F(ThinningRulesTest, LockedTableKeepsItsRows)
{
    {
        // An unlocked dialog fills the table first and is gone before the locked one opens it.
        TFSP_Probir dialog;
        dialog.Otevri(dir.path(), false);
        dialog.NastavVychozi(TVychoziProbirky::Vyhlaska13_1978);
        dialog.Uzavri();
    }
    TFSP_Probir dialog;
    dialog.Otevri(dir.path(), true);
    auto* model = dialog.DBGrid1->Model();
    EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
    // Unlocked, this button would leave 42 rows; the 22 must stay both in the grid and in the
    // file.
    QTest::mouseClick(dialog.Button5, Qt::LeftButton);
    EXPECT_EQ(model->rowCount(), 22);
    dialog.Uzavri();
    EXPECT_EQ(Rows().size(), 22u);
}

TEST_F(ThinningRulesTest, ClosingWritesBothOptions)
{
    struct Case {
        bool zTabulky, setrit; // the switches on opening
        bool clickTable;       // the user toggles the first box
        const char* expectedTable;
        const char* expectedSpare;
    };
    // Both boxes are covered switched on and off, and the first one toggled from either state. The
    // texts are what the INI file must hold afterwards.
    for (const Case& c : std::vector<Case>{{false, false, false, "NE", "NE"},
                                           {true, true, false, "ANO", "ANO"},
                                           {false, true, true, "ANO", "ANO"},
                                           {true, false, true, "NE", "NE"}}) {
        // Scheduled before the dialog is opened, because the opening call blocks until it is
        // closed. The case is captured by value, as the step runs later from a timer.
        WhenShown([c](QDialog& shown) {
            // A cast to a reference throws if some other dialog is in front, so the step cannot
            // act on the wrong one.
            auto& dialog = dynamic_cast<TFSP_Probir&>(shown);
            EXPECT_EQ(dialog.Ch_probZTab->isChecked(), c.zTabulky);
            EXPECT_EQ(dialog.Ch_ZasetrovatHodnotnePrimesy->isChecked(), c.setrit);
            if (c.clickTable)
                dialog.Ch_probZTab->click();
            dialog.close();
        });
        TVolbyProbirek volby{c.zTabulky, c.setrit};
        ASSERT_TRUE(ZobrazProbirky(nullptr, {dir.path(), false}, volby));
        // The inequality means "toggled": false with a click gives true, true with a click gives
        // false, and without a click the value stays. The caller's structure is changed in place.
        EXPECT_EQ(volby.ZTabulky, c.zTabulky != c.clickTable);
        platform::IniFile ini(dir.filePath("PHS.INI"));
        EXPECT_EQ(ini.ReadString("ObecneParametry", "probirky_Z_Tabulky"), c.expectedTable);
        EXPECT_EQ(ini.ReadString("ObecneParametry", "ZasetrovatHodnotnePrimesy"), c.expectedSpare);
    }
}

TEST_F(ThinningRulesTest, UnreadableTableIsNotOverwritten)
{
    {
        QFile f(dir.filePath("Probir.DB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists but is no table, which must not be taken for a missing one that may be
        // created.
        f.write("not a table");
    }
    TVolbyProbirek volby;
    // No step is scheduled here: the call has to return false by itself, without a dialog waiting
    // to be closed.
    EXPECT_FALSE(ZobrazProbirky(nullptr, {dir.path(), false}, volby));
    EXPECT_EQ(ui.Texts("error").size(), 1);
    QFile f(dir.filePath("Probir.DB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a table");
    // The options are not written either when the dialog could not open.
    EXPECT_FALSE(QFile::exists(dir.filePath("PHS.INI")));
}
