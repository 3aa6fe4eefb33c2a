#include "dialogs/forms/tablegrid.h"

#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialogs;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

class TableGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("MAJETKY.DB");
        t.FieldDefs().Add("KOD", TFieldType::ftSmallint);
        t.FieldDefs().Add("NAZEV", TFieldType::ftString, 20);
        t.FieldDefs().Add("POZN", TFieldType::ftString, 10);
        t.IndexDefs().Add("", "KOD", platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        for (int kod : {10, 20, 30}) {
            t.Append();
            t.Fields(0).SetAsInteger(kod);
            t.Fields(1).SetAsString("Majetek " + QString::number(kod));
            t.Post();
        }
        t.Close();
        table.SetDatabaseName(dir.path());
        table.SetTableName("MAJETKY.DB");
    }

    // The value of a field as another reader of the file sees it.
    QString OnDisk(int kod, const char* field)
    {
        TTable reader;
        reader.SetDatabaseName(dir.path());
        reader.SetTableName("MAJETKY.DB");
        reader.Open();
        return reader.FindKey({kod}) ? reader.FieldByName(field).AsString() : QStringLiteral("<none>");
    }

    int RowsOnDisk()
    {
        TTable reader;
        reader.SetDatabaseName(dir.path());
        reader.SetTableName("MAJETKY.DB");
        reader.Open();
        return reader.RecordCount();
    }

    void Show(std::vector<TSloupecMrizky> sloupce = {})
    {
        table.Open();
        grid.SetTable(&table, std::move(sloupce));
        grid.show();
        QApplication::processEvents();
    }

    // Types a text into the current cell as a user does and ends it with Enter.
    void TypeIntoCurrent(const QString& text)
    {
        grid.edit(grid.currentIndex());
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(text); // QTest types ASCII only
        QTest::keyClick(editor, Qt::Key_Space);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    TTable table;
    TTableGrid grid;
    platform::ScriptedInteraction ui;
};

} // namespace

TEST_F(TableGridTest, LabelsWidthsAndEveryFieldByDefault)
{
    Show();
    ASSERT_EQ(grid.Model()->columnCount(), 3);
    EXPECT_EQ(grid.Model()->headerData(1, Qt::Horizontal).toString(), "NAZEV");
    EXPECT_EQ(grid.Model()->index(2, 1).data().toString(), "Majetek 30");

    grid.SetTable(&table, {{"NAZEV", "Název majetku", 150}, {"KOD", "", 40}});
    ASSERT_EQ(grid.Model()->columnCount(), 2);
    EXPECT_EQ(grid.Model()->headerData(0, Qt::Horizontal).toString(), "Název majetku");
    EXPECT_EQ(grid.Model()->headerData(1, Qt::Horizontal).toString(), "KOD");
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.columnWidth(1), 40);
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "10");
}

TEST_F(TableGridTest, EnterMovesToTheNextColumnAndStopsInTheLast)
{
    Show();
    grid.setCurrentIndex(grid.Model()->index(1, 0));
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex().column(), 1);
    QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(grid.currentIndex().column(), 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex(), grid.Model()->index(1, 2));
}

TEST_F(TableGridTest, EachEditIsPostedAtOnceThroughTheBeforePostStep)
{
    int posts = 0;
    table.BeforePost = [&](TTable& t) {
        ++posts;
        t.FieldByName("POZN").SetAsString("kontrola"); // what the step sets reaches the file too
    };
    Show();
    grid.setCurrentIndex(grid.Model()->index(1, 1));
    TypeIntoCurrent("Obecní les Žďár");
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(OnDisk(20, "NAZEV"), "Obecní les Žďár");
    EXPECT_EQ(OnDisk(20, "POZN"), "kontrola");
    EXPECT_EQ(grid.currentIndex(), grid.Model()->index(1, 2)) << "Enter ended the edit and went on";

    // A changed key moves the record; the selection follows it.
    grid.setCurrentIndex(grid.Model()->index(1, 0));
    TypeIntoCurrent("5");
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(OnDisk(5, "NAZEV"), "Obecní les Žďár");
    EXPECT_EQ(grid.currentIndex(), grid.Model()->index(0, 1));
    EXPECT_EQ(RowsOnDisk(), 3);
}

TEST_F(TableGridTest, AFailedPostKeepsWhatWasTyped)
{
    bool refuse = true;
    table.BeforePost = [&](TTable&) {
        if (refuse)
            throw platform::db::EDatabaseError("Klíč je obsazen.");
    };
    Show();
    grid.setCurrentIndex(grid.Model()->index(0, 1));
    TypeIntoCurrent("Lesy obce");
    EXPECT_EQ(ui.Texts("error"), QStringList{"Změny řádku nebyly uloženy: Klíč je obsazen."});
    EXPECT_EQ(OnDisk(10, "NAZEV"), "Majetek 10");
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "Lesy obce");
    EXPECT_TRUE(grid.Model()->MaNeulozene());
    EXPECT_EQ(table.State(), platform::db::TDataSetState::dsBrowse);

    // A silent refusal (abort) says nothing and keeps the text as well.
    ui.Clear();
    table.BeforePost = [&](TTable&) { throw platform::db::EAbort(); };
    grid.setCurrentIndex(grid.Model()->index(0, 2));
    TypeIntoCurrent("pozn");
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_EQ(grid.Model()->index(0, 2).data().toString(), "pozn");

    table.BeforePost = nullptr;
    EXPECT_TRUE(grid.Model()->Uloz());
    EXPECT_FALSE(grid.Model()->MaNeulozene());
    EXPECT_EQ(OnDisk(10, "NAZEV"), "Lesy obce");
    EXPECT_EQ(OnDisk(10, "POZN"), "pozn");
}

TEST_F(TableGridTest, NewRowBelowTheLastAndDeletion)
{
    Show();
    grid.setCurrentIndex(grid.Model()->index(2, 0));
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_TRUE(grid.Model()->NovyRadekOtevren());
    EXPECT_EQ(grid.currentIndex(), grid.Model()->index(3, 0));
    EXPECT_EQ(grid.Model()->headerData(3, Qt::Vertical).toString(), "*");
    TypeIntoCurrent("25");
    EXPECT_FALSE(grid.Model()->NovyRadekOtevren());
    EXPECT_EQ(RowsOnDisk(), 4);
    EXPECT_EQ(grid.currentIndex(), grid.Model()->index(2, 1)) << "the new record sorts between 20 and 30";
    TypeIntoCurrent("Nový majetek");
    EXPECT_EQ(OnDisk(25, "NAZEV"), "Nový majetek");
    EXPECT_EQ(RowsOnDisk(), 4);

    // Ctrl+Delete asks first: "Ne" keeps the record, "Ano" deletes it.
    ui.QueueAnswer(platform::Answer::No);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(RowsOnDisk(), 4);
    ui.QueueAnswer(platform::Answer::Yes);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(RowsOnDisk(), 3);
    EXPECT_EQ(OnDisk(25, "NAZEV"), "<none>");
    EXPECT_EQ(ui.Texts("ask"), (QStringList{"Smazat záznam ?", "Smazat záznam ?"}));
    EXPECT_EQ(grid.Model()->rowCount(), 3);
}

TEST_F(TableGridTest, AReadOnlyTableRefusesEdits)
{
    table.SetReadOnly(true);
    Show();
    const QModelIndex cell = grid.Model()->index(0, 1);
    EXPECT_FALSE(grid.Model()->flags(cell).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(grid.Model()->setData(cell, "Jiný"));
    grid.setCurrentIndex(grid.Model()->index(2, 0));
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_FALSE(grid.Model()->NovyRadekOtevren());
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(ui.Events().isEmpty()) << "no question for a table that cannot change";
    EXPECT_EQ(OnDisk(10, "NAZEV"), "Majetek 10");
    EXPECT_EQ(RowsOnDisk(), 3);
    EXPECT_TRUE(grid.Model()->Uloz());
}

TEST_F(TableGridTest, AnOpenEditIsPostedWhenTheGridIsSaved)
{
    Show();
    grid.setCurrentIndex(grid.Model()->index(2, 1));
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert("Rozepsaný");
    EXPECT_TRUE(grid.Uloz());
    EXPECT_EQ(OnDisk(30, "NAZEV"), "Rozepsaný");
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr) << "the editor is closed";
}
