/*
 * Tests the stand-category dialog and its ID-finding post step on a KATEGPOR.DB made afresh for
 * each test. Rows are put in by a helper with its own table object, the dialog is opened on the
 * directory, and cells are typed and read by their column label. The stored result is then read
 * back from the file as key strings. Questions, messages and file choices go through the scripted
 * interaction, whose answers must be queued before the step that asks. Rows added behind an open
 * dialog are seen by it only after its table and its grid model are refreshed.
 */
#include "programs/melvoj/dialogs/standcategories.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace melvoj;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// KATEGPOR.DB as delivered: keyed by ODD, DIL, POR, ID, without the
// protection columns the dialog adds.
class StandCategoriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("KATEGPOR.DB");
        t.FieldDefs().Add("ODD", TFieldType::ftInteger);
        t.FieldDefs().Add("DIL", TFieldType::ftString, 2);
        t.FieldDefs().Add("POR", TFieldType::ftString, 2);
        t.FieldDefs().Add("ID", TFieldType::ftInteger);
        t.FieldDefs().Add("KATEGORIE", TFieldType::ftString, 4);
        t.FieldDefs().Add("Org_Uroven2", TFieldType::ftInteger);
        t.FieldDefs().Add("Poznamka", TFieldType::ftString, 60);
        t.IndexDefs().Add("", "ODD;DIL;POR;ID", platform::db::ixPrimary);
        t.CreateTable();
    }

    // Opens and closes its own table object, so it works both before the dialog opens and while it
    // is open. It posts the ID as given, without looking for a free one, so the caller must pass a
    // key not yet used.
    void Add(int odd, const char* dil, const char* por, int id, int status = 0)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("KATEGPOR.DB");
        t.Open();
        t.Append();
        t.FieldByName("ODD").SetAsInteger(odd);
        t.FieldByName("DIL").SetAsString(dil);
        t.FieldByName("POR").SetAsString(por);
        t.FieldByName("ID").SetAsInteger(id);
        t.FieldByName("KATEGORIE").SetAsString("10");
        t.FieldByName("Org_Uroven2").SetAsInteger(status);
        t.Post();
    }

    // "ODD|DIL|POR|ID" of every row, in key order.
    QStringList Keys()
    {
        // A fresh object reads what is stored, whatever the grid has in its buffers.
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("KATEGPOR.DB");
        t.Open();
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << QStringList{t.FieldByName("ODD").AsString(), t.FieldByName("DIL").AsString().trimmed(),
                               t.FieldByName("POR").AsString().trimmed(), t.FieldByName("ID").AsString()}
                       .join('|');
        return out;
    }

    // The name callback returns the kind, " č. " and the code, for example "CHKO č. 12". The
    // dialog is told to stand on 1/a/1, which need not exist in the table.
    std::unique_ptr<TFSP_KatPor> Open(bool locked = false)
    {
        auto d = std::make_unique<TFSP_KatPor>(dir.path(), [](const QString& druh, qint32 kod) {
            return druh + QStringLiteral(" č. ") + QString::number(kod);
        });
        d->Otevri(dir.path(), locked, false, {1, "a", "1"});
        return d;
    }

    // Types into the cell of the row and the column labelled so.
    bool Type(TFSP_KatPor& d, int row, const QString& label, const QString& text)
    {
        // Looks the column up by its label, since the dialog adds columns of its own and a fixed
        // number would tie the tests to their places.
        auto* model = d.DBGrid1->Model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == label) {
                d.DBGrid1->setCurrentIndex(model->index(row, c));
                return model->setData(model->index(row, c), text);
            }
        // Records the failure and returns false, so the caller's ASSERT_TRUE ends the test instead
        // of going on with a cell never typed.
        ADD_FAILURE() << "no column " << label.toStdString();
        return false;
    }

    // An unknown label gives "?" and not an empty text, so that a check for an empty cell cannot
    // pass on a missing column.
    QString Cell(TFSP_KatPor& d, int row, const QString& label)
    {
        auto* model = d.DBGrid1->Model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == label)
                return model->data(model->index(row, c)).toString().trimmed();
        return "?";
    }

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
};

TEST_F(StandCategoriesTest, OpeningAddsTheProtectionColumnsAndKeepsTheRows)
{
    Add(1, "a", "1", 0);
    Add(2, "", "", 0);
    auto d = Open();
    // SetUp creates none of these five, so finding them shows that opening the dialog restructured
    // the table.
    for (const char* field : {"SpecOchr", "PskBzlJp", "ZONA", "OchrPrir", "OchrJmeno"})
        EXPECT_TRUE(d->Table1.FindField(field)) << field;
    EXPECT_EQ(Keys(), (QStringList{"1|a|1|0", "2|||0"}));
    EXPECT_EQ(d->DBGrid1->currentIndex().row(), 0) << "positioned on the current stand";
    EXPECT_EQ(d->DBGrid1->Model()->headerData(5, Qt::Horizontal).toString(), "Zvláštní statut");
    EXPECT_FALSE(d->LNepouz1->isVisibleTo(d.get()));
}

TEST_F(StandCategoriesTest, ARowRepeatingAKeyTakesTheNextFreeIdUpTo100)
{
    // IDs 0 and 1 of the stand are taken, so the post below tries 0, then 1, and succeeds with 2.
    Add(1, "a", "1", 0);
    Add(1, "a", "1", 1);
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("KATEGPOR.DB");
    t.Open();
    t.Append();
    t.FieldByName("ODD").SetAsInteger(1);
    t.FieldByName("DIL").SetAsString("a");
    t.FieldByName("POR").SetAsString("1");
    PostSeVolnymID(t); // an empty ID starts at 0
    EXPECT_EQ(Keys().last(), "1|a|1|2");

    // Fills the stand up to the limit: with 0, 1 and 2 already there it now has every ID from 0 to
    // 100, 101 rows.
    for (int id = 3; id <= 100; ++id)
        Add(1, "a", "1", id);
    t.Append();
    t.FieldByName("ODD").SetAsInteger(1);
    t.FieldByName("DIL").SetAsString("a");
    t.FieldByName("POR").SetAsString("1");
    t.FieldByName("ID").SetAsInteger(0);
    // With no ID free the search ends in the database's own error, and the row keeps the last ID
    // tried, 100.
    EXPECT_THROW(PostSeVolnymID(t), platform::db::EDatabaseError);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 100);
    // The failed post leaves the new row pending; it has to be dropped before the rows are
    // counted.
    t.Cancel();
    EXPECT_EQ(Keys().size(), 101);
}

TEST_F(StandCategoriesTest, TheGridsPostingStepRetriesTheId)
{
    Add(1, "", "", 0);
    Add(1, "", "", 1);
    auto d = Open();
    d->DBGrid1->Model()->OtevriNovyRadek();
    // The compartment typed into the new row: the whole compartment once more.
    ASSERT_TRUE(Type(*d, 2, "Oddělení", "1"));
    EXPECT_EQ(Keys(), (QStringList{"1|||0", "1|||1", "1|||2"}));
}

TEST_F(StandCategoriesTest, TheKindTheSpecialStatusAndTheZoneAreKeptInStep)
{
    Add(1, "a", "1", 0);
    auto d = Open();
    struct Case {
        const char* typed;
        const char* status;
    };
    // The kind decides the status: a known one gives its number whatever the case of its letters,
    // an unknown one 999, an empty one 0. The cases run on the same row, so each also shows that
    // the previous status is replaced.
    for (const Case& c : {Case{"NP", "1"}, Case{"xyz", "999"}, Case{"", "0"}, Case{"schu", "57"}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(Type(*d, 0, "OchrPrir", c.typed));
        EXPECT_EQ(Cell(*d, 0, "Zvláštní statut"), c.status);
    }
    // A status whose kind differs from the kind there asks; "Ano" changes it.
    ASSERT_TRUE(Type(*d, 0, "OchrPrir", "PR"));
    EXPECT_EQ(Cell(*d, 0, "Zvláštní statut"), "11");
    // Queued beforehand because the question is asked within the typing call. Status 57 belongs to
    // SCHU while the row says PR, so the two disagree.
    ui.QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(Type(*d, 0, "Zvláštní statut", "57"));
    EXPECT_EQ(ui.Texts("ask"), QStringList{"V kolonce \"ochrPrir\" už je hodnota \"PR\".\nMá se změnit na \"SCHU\"?"});
    EXPECT_EQ(Cell(*d, 0, "OchrPrir"), "SCHU");
    // "Ne" keeps the kind; an empty kind is not filled and nothing is asked.
    ui.QueueAnswer(platform::Answer::No);
    ASSERT_TRUE(Type(*d, 0, "Zvláštní statut", "6"));
    EXPECT_EQ(Cell(*d, 0, "OchrPrir"), "SCHU");
    // Emptying the kind also sets the status back to 0, as in the last but one case above.
    ASSERT_TRUE(Type(*d, 0, "OchrPrir", ""));
    // Forgets the questions recorded so far, so the check for none below counts just the next
    // step.
    ui.Clear();
    ASSERT_TRUE(Type(*d, 0, "Zvláštní statut", "11"));
    EXPECT_EQ(Cell(*d, 0, "OchrPrir"), "");
    EXPECT_TRUE(ui.Texts("ask").isEmpty());
    // The code of the area: the kind and zone by the status, the name looked up.
    ASSERT_TRUE(Type(*d, 0, "Zvláštní statut", "7"));
    ASSERT_TRUE(Type(*d, 0, "SpecOchr", "12"));
    EXPECT_EQ(Cell(*d, 0, "OchrPrir"), "CHKO");
    EXPECT_EQ(Cell(*d, 0, "ZONA"), "2");
    EXPECT_EQ(Cell(*d, 0, "OchrJmeno"), "CHKO č. 12");
}

TEST_F(StandCategoriesTest, TheRowCopiesTakeTheNextFreeIdAndStopAt100)
{
    Add(1, "a", "1", 0);
    Add(1, "a", "1", 1);
    Add(2, "b", "", 0);
    auto d = Open();
    d->DBGrid1->setCurrentIndex(d->DBGrid1->Model()->index(0, 0));
    // Copies row 1/a/1/0. IDs 0 and 1 are taken, so the copy gets 2 and sorts in front of
    // compartment 2.
    d->KopirujRadek();
    EXPECT_EQ(Keys(), (QStringList{"1|a|1|0", "1|a|1|1", "1|a|1|2", "2|b||0"}));
    // The copy has pushed 2/b from row 2 to row 3. That stand has a single row, so copying all its
    // rows adds one, with ID 1.
    d->DBGrid1->setCurrentIndex(d->DBGrid1->Model()->index(3, 0));
    d->KopirujRadkyPorostu();
    EXPECT_EQ(Keys().mid(3), (QStringList{"2|b||0", "2|b||1"}));
    EXPECT_EQ(d->DBGrid1->Model()->rowCount(), 5);

    for (int id = 3; id <= 100; ++id)
        Add(1, "a", "1", id);
    // The rows above were added through another table object. The dialog's table has to reread
    // them first and the model after it, or the copy would work on old rows.
    d->Table1.Refresh();
    d->DBGrid1->Model()->Obnov();
    d->DBGrid1->setCurrentIndex(d->DBGrid1->Model()->index(0, 0));
    ui.Clear();
    d->KopirujRadek();
    EXPECT_EQ(ui.Texts("error").size(), 1) << "the copy gives up at ID 100";
    // 101 rows of stand 1/a/1 and two of 2/b: the refused copy leaves nothing behind.
    EXPECT_EQ(Keys().size(), 103);
}

TEST_F(StandCategoriesTest, ACancelledAppendAddsNothingAndSaysNothing)
{
    Add(1, "a", "1", 0);
    auto d = Open();
    // An empty path is the answer of a user who cancels the file choice.
    ui.QueuePath({});
    d->PripojDalsi();
    EXPECT_EQ(ui.Texts("file").size(), 1);
    EXPECT_TRUE(ui.Texts("inform").isEmpty());
    EXPECT_TRUE(ui.Texts("error").isEmpty());
    EXPECT_EQ(Keys(), QStringList{"1|a|1|0"});
}

TEST_F(StandCategoriesTest, AnotherListIsAppendedWithItsExtraColumns)
{
    Add(1, "a", "1", 0);
    QTemporaryDir other;
    {
        TTable t;
        t.SetDatabaseName(other.path());
        t.SetTableName("JINY.DB");
        t.FieldDefs().Add("ODD", TFieldType::ftInteger);
        t.FieldDefs().Add("DIL", TFieldType::ftString, 2);
        t.FieldDefs().Add("POR", TFieldType::ftString, 2);
        t.FieldDefs().Add("ID", TFieldType::ftInteger);
        // A column KATEGPOR.DB does not have; appending must add it there.
        t.FieldDefs().Add("Navic", TFieldType::ftString, 10);
        t.CreateTable();
        t.Open();
        // Compartment 1 repeats the key 1/a/1/0 of the dialog's own row and has to move to ID 1,
        // while compartment 3 is new and keeps 0.
        for (int odd : {1, 3}) {
            t.Append();
            t.FieldByName("ODD").SetAsInteger(odd);
            t.FieldByName("DIL").SetAsString(odd == 1 ? "a" : "");
            t.FieldByName("POR").SetAsString(odd == 1 ? "1" : "");
            t.FieldByName("ID").SetAsInteger(0);
            t.FieldByName("Navic").SetAsString("x");
            t.Post();
        }
    }
    auto d = Open();
    ui.QueuePath(other.filePath("JINY.DB"));
    d->PripojDalsi();
    EXPECT_EQ(Keys(), (QStringList{"1|a|1|0", "1|a|1|1", "3|||0"}));
    EXPECT_TRUE(d->Table1.FindField("Navic"));
    EXPECT_EQ(ui.Texts("inform"), QStringList{other.filePath("JINY.DB")});
}

TEST_F(StandCategoriesTest, TheLockMakesTheListReadOnlyAndTheWarningsFollowTheOption)
{
    Add(1, "a", "1", 0);
    // No name callback at all: a locked list must open without one.
    auto d = std::make_unique<TFSP_KatPor>(dir.path(), nullptr);
    // The second argument locks the list and the third shows the warnings; Open passes false for
    // the third, which is why the first test expects them hidden.
    d->Otevri(dir.path(), true, true, {});
    auto* model = d->DBGrid1->Model();
    EXPECT_FALSE(model->flags(model->index(0, 4)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(d->LNepouz1->isVisibleTo(d.get()));
    EXPECT_TRUE(d->LNepouz2->isVisibleTo(d.get()));
    // The lock has to stop the copying too, not just the typing into cells.
    d->KopirujRadek();
    EXPECT_EQ(Keys(), QStringList{"1|a|1|0"});
}

TEST_F(StandCategoriesTest, APickerWritesCodeNameAndKind)
{
    // The row needs to exist before the pick, which writes into the current row and not into a new
    // one.
    Add(1, "a", "1", 0);
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("CisSCHU.db");
        t.FieldDefs().Add("SCHU_KOD", TFieldType::ftInteger);
        t.FieldDefs().Add("SCHU_NAZEV", TFieldType::ftString, 40);
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName("SCHU_KOD").SetAsInteger(44);
        t.FieldByName("SCHU_NAZEV").SetAsString("Mokřad u cesty");
        t.Post();
    }
    auto d = Open();
    // The SCHU picker is the last of the pickers. Its list was written before Open, as the items
    // are already expected here.
    QComboBox* schu = d->Vybery.back();
    EXPECT_EQ(schu->objectName(), "CobSCHUKat");
    ASSERT_EQ(schu->count(), 1);
    d->DBGrid1->setCurrentIndex(d->DBGrid1->Model()->index(0, 0));
    d->Vyber(schu, 0);
    EXPECT_EQ(Cell(*d, 0, "SpecOchr"), "44");
    // The name comes from the list's text; the callback would have given one ending in "č. 44".
    EXPECT_EQ(Cell(*d, 0, "OchrJmeno"), "Mokřad u cesty");
    EXPECT_EQ(Cell(*d, 0, "OchrPrir"), "SCHU");
}

} // namespace
