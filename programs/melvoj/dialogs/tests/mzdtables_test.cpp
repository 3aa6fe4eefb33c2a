/*
 * Checks which source decides the Mzd: the upper table if it has rows, else a filled lower table,
 * else the rules built into the program. The dialog works on real table files in a temporary
 * folder, and Rows() reads them back through its own table object, so the checks see what was
 * stored and not what the grid shows. DolniTabulka() both creates and deletes the lower table,
 * following what its button offers, and answers must be queued before a call that asks.
 */
#include "programs/melvoj/dialogs/mzdtables.h"
#include "programs/melvoj/dialogs/dialogy.h"

#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace melvoj;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// The values follow the column order of the lower table, which must also keep the row order 13,
// 21, 3 without sorting.
const std::vector<TRadekMzd> kVestavene = {
    {13, "0M,0K,0C,0Q,0P,0O,", "", 5, ",BK,DB,DBZ,JR,JD,DBC,BR,"},
    {21, "1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,", "DB", 30, ",BK,LP,LPV,HB,BR,JD,DB,DBZ,"},
    {3, "9K,9Z,9Y,", "", 0, ",JR,"},
};

class MzdTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, which would otherwise run without a folder.
        ASSERT_TRUE(dir.isValid());
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("MEL_DREV.DB");
        // AddUpper() and the tests address columns by position, so this order matters: Cislo_HS is
        // 0, LT is 1. The lower table is left missing on purpose.
        t.FieldDefs().Add("Cislo_HS", TFieldType::ftInteger);
        t.FieldDefs().Add("LT", TFieldType::ftString, 255);
        t.FieldDefs().Add("MZD", TFieldType::ftInteger);
        t.FieldDefs().Add("Mel_DR1", TFieldType::ftString, 3);
        t.FieldDefs().Add("Mel_DR2", TFieldType::ftString, 3);
        t.CreateTable();
    }

    void AddUpper(int set, const QString& lt, const QString& dr1, const QString& dr2)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("MEL_DREV.DB");
        t.Open();
        t.Append();
        t.Fields(0).SetAsInteger(set);
        t.Fields(1).SetAsString(lt);
        t.Fields(2).SetAsInteger(25);
        t.Fields(3).SetAsString(dr1);
        t.Fields(4).SetAsString(dr2);
        t.Post();
    }

    QStringList Rows(const QString& file)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName(file);
        t.Open();
        QStringList rows;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList cells;
            for (int i = 0; i < t.FieldCount(); ++i)
                cells << t.Fields(i).AsString();
            rows << cells.join('|');
        }
        return rows;
    }

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
};

} // namespace

// The stored form is upper case and ends in a blank and one X. A blank entry gives the mark alone,
// a lone x counts as the mark, and 1N X stays as it is instead of getting a second one.
TEST(MzdForestTypes, StoredUpperCasedWithTheEndMark)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"1n,2n,1c", "1N,2N,1C X"}, {"", " X"}, {"  ", " X"}, {"x", " X"}, {" 3k,4k X ", "3K,4K X"}, {"1N X", "1N X"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(NormalizujLT(typed), stored) << typed.toStdString();
}

TEST_F(MzdTablesTest, TheLabelTellsWhichTableDecides)
{
    {
        TFSP_MzdHs dialog(kVestavene);
        dialog.Otevri(dir.path(), false);
        EXPECT_EQ(dialog.Label1->text(),
                  "Horní tabulka prázdná, dolní neexistuje. Mzd se určuje podle natvrdo zabudovaných vyhláškových procent.");
        EXPECT_EQ(dialog.Button2->text(), "Vytvoř dolní tabulku");
        // The dialog is never shown here, so isVisible() would be false in either case;
        // isVisibleTo() tells whether the grid would appear along with the dialog.
        EXPECT_FALSE(dialog.DBGrid2->isVisibleTo(&dialog));

        dialog.DolniTabulka(); // creates the lower table from the built-in rules
        EXPECT_EQ(dialog.Button2->text(), "Smaž dolní tabulku");
        EXPECT_EQ(dialog.Label1->text(), "Horní tabulka prázdná, dolní vyplněna. Mzd se určuje podle dolní tabulky");
        EXPECT_EQ(dialog.DBGrid1->maximumHeight(), 70);
        EXPECT_TRUE(dialog.DBGrid2->Model()->flags(dialog.DBGrid2->Model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
        dialog.Uzavri();
    }
    EXPECT_EQ(Rows("MelDRVyhl.DB"), (QStringList{"13|0M,0K,0C,0Q,0P,0O,||5|,BK,DB,DBZ,JR,JD,DBC,BR,",
                                                  "21|1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,|DB|30|,BK,LP,LPV,HB,BR,JD,DB,DBZ,",
                                                  "3|9K,9Z,9Y,||0|,JR,"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("MelDRVyh2.DB")));

    // The lower table from the block above still exists, so a single upper row is enough to
    // outrank it.
    AddUpper(21, "1N X", "BK", "DB");
    TFSP_MzdHs dialog(kVestavene);
    dialog.Otevri(dir.path(), false);
    EXPECT_EQ(dialog.Label1->text(), "Horní tabulka vyplněna. Mzd se určuje podle horní tabulky");
    EXPECT_EQ(dialog.Panel2->maximumHeight(), 289);
}

TEST_F(MzdTablesTest, RecreatingAskedAndDeletingAsked)
{
    TFSP_MzdHs dialog(kVestavene);
    dialog.Otevri(dir.path(), false);
    dialog.DolniTabulka();
    ASSERT_EQ(Rows("MelDRVyhl.DB").size(), 3);
    dialog.DBGrid2->Model()->setData(dialog.DBGrid2->Model()->index(0, 3), "7");

    // "Ne" keeps the table with the user's edit, "Ano" deletes it.
    ui.QueueAnswer(platform::Answer::No);
    dialog.DolniTabulka();
    EXPECT_TRUE(QFile::exists(dir.filePath("MelDRVyhl.DB")));
    EXPECT_EQ(Rows("MelDRVyhl.DB").at(0).section('|', 3, 3), "7");
    ui.QueueAnswer(platform::Answer::Yes);
    dialog.DolniTabulka();
    EXPECT_FALSE(QFile::exists(dir.filePath("MelDRVyhl.DB")));
    EXPECT_EQ(dialog.Button2->text(), "Vytvoř dolní tabulku");
    const QString path = QDir::toNativeSeparators(dir.filePath("MelDRVyhl.DB"));
    // One question for each of the two later calls; the first call, which created the table, asked
    // nothing.
    EXPECT_EQ(ui.Texts("ask"), (QStringList{"Mám opravdu smazat tabulku \"" + path + "\" ?",
                                            "Mám opravdu smazat tabulku \"" + path + "\" ?"}));
}

TEST_F(MzdTablesTest, AnExistingLowerTableIsReplacedOnlyOnYes)
{
    {
        TFSP_MzdHs dialog(kVestavene);
        dialog.Otevri(dir.path(), false);
        dialog.DolniTabulka();
        dialog.DBGrid2->Model()->setData(dialog.DBGrid2->Model()->index(0, 3), "7");
        dialog.Uzavri();
    }
    // The caption offers creation while the file exists (another program
    // made it after the dialog opened without one).
    QFile::rename(dir.filePath("MelDRVyhl.DB"), dir.filePath("MelDRVyhl.tmp"));
    // One rule in place of three, so the row count tells a rewritten table from the old one.
    TFSP_MzdHs dialog({{1, "1X,", "", 90, ",DB,"}});
    dialog.Otevri(dir.path(), false);
    ASSERT_EQ(dialog.Button2->text(), "Vytvoř dolní tabulku");
    // Put back after Otevri() has set the caption, so DolniTabulka() must look at the disk itself
    // and not rely on what was found at opening.
    QFile::rename(dir.filePath("MelDRVyhl.tmp"), dir.filePath("MelDRVyhl.DB"));
    ui.QueueAnswer(platform::Answer::No);
    dialog.DolniTabulka();
    EXPECT_EQ(Rows("MelDRVyhl.DB").size(), 3) << "\"Ne\" leaves the old file untouched";
    EXPECT_EQ(Rows("MelDRVyhl.DB").at(0).section('|', 3, 3), "7");
    ui.QueueAnswer(platform::Answer::Yes);
    dialog.DolniTabulka();
    EXPECT_EQ(Rows("MelDRVyhl.DB"), QStringList{"1|1X,||90|,DB,"});
    EXPECT_EQ(ui.Texts("ask").at(0).section('\n', 1), "Mám ji přepsat?");
}

TEST_F(MzdTablesTest, UpperRowsNormalisedAndASetCopied)
{
    AddUpper(13, "0M X", "JR", "");
    AddUpper(21, "1N X", "BK", "DB");
    AddUpper(21, "2C X", "LP", "");
    TFSP_MzdHs dialog(kVestavene);
    dialog.Otevri(dir.path(), false);
    auto* model = dialog.DBGrid1->Model();
    // Column 1 is LT; the text is normalised on its way to the file, so 1n,2n is stored as 1N,2N
    // X.
    ASSERT_TRUE(model->setData(model->index(1, 1), "1n,2n"));
    EXPECT_EQ(Rows("MEL_DREV.DB").at(1), "21|1N,2N X|25|BK|DB");
    ASSERT_TRUE(model->setData(model->index(0, 1), ""));
    EXPECT_EQ(Rows("MEL_DREV.DB").at(0), "13| X|25|JR|");

    // The current row is the second of set 21, yet both its rows are copied. The copies get the
    // number raised by 10000, 21 to 10021, and set 13 is not copied.
    dialog.DBGrid1->setCurrentIndex(model->index(2, 0));
    dialog.ZkopirujSoubor();
    EXPECT_EQ(Rows("MEL_DREV.DB"), (QStringList{"13| X|25|JR|", "21|1N,2N X|25|BK|DB", "21|2C X|25|LP|",
                                                 "10021|1N,2N X|25|BK|DB", "10021|2C X|25|LP|"}));
    EXPECT_EQ(model->rowCount(), 5);
}

TEST_F(MzdTablesTest, TheLockMakesBothGridsReadOnly)
{
    AddUpper(21, "1N X", "BK", "DB");
    {
        // An unlocked dialog creates the lower table first, so the second grid has a row to check
        // under the lock.
        TFSP_MzdHs dialog(kVestavene);
        dialog.Otevri(dir.path(), false);
        dialog.DolniTabulka();
    }
    TFSP_MzdHs dialog(kVestavene);
    dialog.Otevri(dir.path(), true);
    for (dialogs::TTableGrid* grid : {dialog.DBGrid1, dialog.DBGrid2})
        EXPECT_FALSE(grid->Model()->flags(grid->Model()->index(0, 1)).testFlag(Qt::ItemIsEditable));
    // A row is made current, so a missing selection cannot be the reason why nothing is copied.
    dialog.DBGrid1->setCurrentIndex(dialog.DBGrid1->Model()->index(0, 0));
    dialog.ZkopirujSoubor();
    EXPECT_EQ(Rows("MEL_DREV.DB").size(), 1);
}

TEST_F(MzdTablesTest, AMissingUpperTableIsReportedAndNothingShown)
{
    // SetUp() has created this table, so its removal is what makes the opening fail.
    ASSERT_TRUE(QFile::remove(dir.filePath("MEL_DREV.DB")));
    EXPECT_FALSE(ZobrazMzdHs(nullptr, {dir.path(), false}, kVestavene));
    EXPECT_EQ(ui.Texts("error").size(), 1);
}
