/*
 * Checks the code-list dialogs over small tables made in a temporary directory. A step to run in
 * an open dialog is handed to WhenShown before the call that opens it, because that call returns
 * after the dialog has closed. What reached the disk is read back through a separate TTable, and
 * questions and errors are read from the scripted interaction, which also gives the queued
 * answers. The last two tests need no such tables and build their windows directly.
 */
#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "programs/melvoj/dialogs/dialogy.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace melvoj;
using platform::db::TFieldType;
using platform::db::TTable;

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, which these macros open when Qt is built with one. It makes a failed comparison show
// the readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// ORGUR3.DB is not among the tables made here. The section table test and the third grid of the
// organisation dialog depend on its absence, so adding it here would change what they check.
class CodeListDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        phs.Adresar = dir.path();
        Create("MAJETKY.DB", "MAJ_KOD", TFieldType::ftSmallint, {10, 20, 30});
        Create("OLH.DB", "KOD", TFieldType::ftSmallint, {1});
        Create("KATASTRY.DB", "KOD", TFieldType::ftInteger, {600016, 600024, 600032});
        Create("ORGUR1.DB", "KOD", TFieldType::ftSmallint, {1, 2});
        Create("ORGUR2.DB", "KOD", TFieldType::ftSmallint, {11});
    }

    // The key column is added first and the name second, since the loop below fills them by
    // position. The table object is gone when the function returns, before a dialog opens the same
    // file.
    void Create(const QString& file, const QString& key, TFieldType type, std::initializer_list<int> keys)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName(file);
        t.FieldDefs().Add(key, type);
        t.FieldDefs().Add("NAZEV", TFieldType::ftString, 30);
        t.IndexDefs().Add("", key, platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        for (int k : keys) {
            t.Append();
            t.Fields(0).SetAsInteger(k);
            // The name is derived from the key, 10 giving "Název 10", so a test can tell an
            // untouched row from an overwritten one.
            t.Fields(1).SetAsString("Název " + QString::number(k));
            t.Post();
        }
    }

    QString NameOnDisk(const QString& file, int key)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName(file);
        t.Open();
        return t.FindKey({key}) ? t.FieldByName("NAZEV").AsString() : QStringLiteral("<none>");
    }

    // The row of the current cell of the dialog's first grid.
    static int CurrentRow(QDialog& dialog)
    {
        return dialog.findChild<dialogs::TTableGrid*>("DBGrid1")->currentIndex().row();
    }

    QTemporaryDir dir;
    TCiselnikyPHS phs;
    platform::ScriptedInteraction ui;
};

// Types into the current cell of the grid and ends the edit with Enter.
void Type(dialogs::TTableGrid& grid, const QString& text)
{
    // The editor exists only after edit() has opened it on the current cell, so the caller must
    // set the current index first.
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // A standard item delegate commits on Return through a queued call, so the events must run
    // before the model or the table is looked at.
    QApplication::processEvents();
}

} // namespace

TEST_F(CodeListDialogsTest, EachDialogShowsItsTablesUnderTheirOwnFieldNames)
{
    struct Case {
        std::function<bool()> open;
        QString caption;
        QStringList grids;
        QStringList labels;
    };
    const std::vector<Case> cases = {
        {[&] { return ZobrazMajetky(nullptr, phs, {}); }, "Majetky", {"DBGrid1"}, {}},
        {[&] { return ZobrazOLH(nullptr, phs); }, "Odborní lesní hospodáři", {"DBGrid1"}, {}},
        {[&] { return ZobrazKatastry(nullptr, phs, {}); }, "Katastry", {"DBGrid1"}, {}},
        {[&] { return ZobrazOrgUr(nullptr, phs); },
         "Číselník správ a revírů",
         {"DBGrid1", "DBGrid2", "DBGrid3"},
         {"Číselník lesních správ [závodů]", "Číselník revírů", "Číselník les. úseků"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        QStringList shownLabels;
        WhenShown([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.caption);
            for (const QString& name : c.grids) {
                auto* grid = dialog.findChild<dialogs::TTableGrid*>(name);
                ASSERT_NE(grid, nullptr) << name.toStdString();
                ASSERT_NE(grid->Model(), nullptr);
                // Column 1 is headed NAZEV in the tables made by the fixture and POPIS in the
                // section table that the dialog makes itself.
                EXPECT_TRUE(grid->Model()->headerData(1, Qt::Horizontal).toString() == "NAZEV"
                            || grid->Model()->headerData(1, Qt::Horizontal).toString() == "POPIS");
            }
            for (QLabel* label : dialog.findChildren<QLabel*>())
                shownLabels << label->text();
            dialog.reject();
        });
        // The step closes the dialog with reject() and the call still gives true: the result says
        // that the dialog was shown, not how it was closed.
        EXPECT_TRUE(c.open());
        EXPECT_EQ(shownLabels, c.labels);
    }
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(CodeListDialogsTest, MissingSectionTableIsCreatedWithItsKey)
{
    // Opening the dialog and closing it at once is enough to make the table; nothing is typed.
    WhenShown([](QDialog& dialog) { dialog.reject(); });
    ASSERT_TRUE(ZobrazOrgUr(nullptr, phs));
    TTable usek;
    usek.SetDatabaseName(dir.path());
    usek.SetTableName("ORGUR3.DB");
    usek.Open();
    ASSERT_EQ(usek.FieldCount(), 2);
    EXPECT_EQ(usek.Fields(0).FieldName(), "KOD");
    // The created key is ftInteger, unlike the ftSmallint keys of the two tables the fixture makes
    // for the same dialog.
    EXPECT_EQ(usek.Fields(0).DataType(), TFieldType::ftInteger);
    EXPECT_EQ(usek.Fields(1).FieldName(), "POPIS");
    EXPECT_EQ(usek.Fields(1).Size(), 20);
    ASSERT_NE(usek.IndexDefs().Primary(), nullptr);
    EXPECT_EQ(usek.IndexDefs().Primary()->Fields, "KOD");
}

TEST_F(CodeListDialogsTest, PositionedOnTheNearestKey)
{
    // Owners 10, 20, 30; cadastral areas 600016, 600024, 600032.
    struct Case {
        QVariant owner;
        QVariant cadastre;
        int row;
    };
    // Between two keys the next higher one is taken: 15 lies between 10 and 20 and gives row 1.
    // Above the last key the last row is kept, so 99 gives row 2. A null value leaves the dialog
    // on row 0.
    const std::vector<Case> cases = {
        {20, 600024, 1}, {15, 600020, 1}, {5, 600000, 0}, {99, 699999, 2}, {QVariant(), QVariant(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner.toString().toStdString());
        // The start value -1 is no expected row, so a step that did not run fails the comparison.
        int owners = -1, cadastres = -1;
        WhenShown([&](QDialog& dialog) {
            owners = CurrentRow(dialog);
            dialog.reject();
        });
        ZobrazMajetky(nullptr, phs, c.owner);
        WhenShown([&](QDialog& dialog) {
            cadastres = CurrentRow(dialog);
            dialog.reject();
        });
        ZobrazKatastry(nullptr, phs, c.cadastre);
        EXPECT_EQ(owners, c.row);
        EXPECT_EQ(cadastres, c.row);
    }
}

TEST_F(CodeListDialogsTest, EditsReachTheTableAndAFailedOneIsNotDroppedSilently)
{
    WhenShown([&](QDialog& dialog) {
        auto& grid = *dialog.findChild<dialogs::TTableGrid*>("DBGrid1");
        grid.setCurrentIndex(grid.Model()->index(0, 1));
        Type(grid, "Obec Lhota");
        EXPECT_EQ(NameOnDisk("MAJETKY.DB", 10), "Obec Lhota") << "posted at once, while the dialog is open";

        // A key taken by another owner cannot be posted: closing asks.
        grid.setCurrentIndex(grid.Model()->index(0, 0));
        // The first row's key 10 becomes 20, which the second row already holds, so the post
        // breaks the primary key and one error is shown.
        Type(grid, "20");
        ASSERT_EQ(ui.Texts("error").size(), 1);
        // The question is asked inside reject(), so its answer has to be queued beforehand.
        ui.QueueAnswer(platform::Answer::No);
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible()) << "\"Ne\" keeps the dialog and the typed key";
        EXPECT_EQ(grid.Model()->index(0, 0).data().toString(), "20");
        ui.QueueAnswer(platform::Answer::Yes);
        dialog.reject();
    });
    EXPECT_TRUE(ZobrazMajetky(nullptr, phs, {}));
    // One question for each of the two reject() calls: "Ne" did not silence the second.
    EXPECT_EQ(ui.Texts("ask"), (QStringList{"Zavřít bez uložení ?", "Zavřít bez uložení ?"}));
    EXPECT_EQ(NameOnDisk("MAJETKY.DB", 10), "Obec Lhota");
    // Owner 20 still has its own name, so the refused key did not overwrite the row it collided
    // with.
    EXPECT_EQ(NameOnDisk("MAJETKY.DB", 20), "Název 20");
}

TEST_F(CodeListDialogsTest, TheLockMakesEveryGridRefuseEdits)
{
    phs.Zamceno = true;
    WhenShown([&](QDialog& dialog) {
        const auto grids = dialog.findChildren<dialogs::TTableGrid*>();
        EXPECT_EQ(grids.size(), 3);
        for (dialogs::TTableGrid* grid : grids) {
            const QModelIndex cell = grid->Model()->index(0, 1);
            // The fixture gives the third grid no records, so there may be no cell to write to;
            // the flags and the table's read-only state are still checked for it.
            if (grid->Model()->rowCount() > 0)
                EXPECT_FALSE(grid->Model()->setData(cell, "Změna"));
            EXPECT_FALSE(grid->Model()->flags(cell).testFlag(Qt::ItemIsEditable));
            EXPECT_TRUE(grid->Model()->Table()->ReadOnly());
        }
        dialog.accept();
    });
    EXPECT_TRUE(ZobrazOrgUr(nullptr, phs));
    EXPECT_EQ(NameOnDisk("ORGUR1.DB", 1), "Název 1");
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(CodeListDialogsTest, AMissingTableIsReportedAndNothingShown)
{
    ASSERT_TRUE(QFile::remove(dir.filePath("OLH.DB")));
    // No step is registered with WhenShown, as the call has to return without a dialog to close.
    EXPECT_FALSE(ZobrazOLH(nullptr, phs));
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ReleaseNotes, ReadOnlyNotesOfBothVersions)
{
    TFSpCoJeNov window;
    EXPECT_EQ(window.windowTitle(), "Co je nového ?");
    auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    const QString text = memo->toPlainText();
    EXPECT_TRUE(text.startsWith("9.0.2.0  -   19. května 2008"));
    EXPECT_TRUE(text.contains("verze 9.0.1.0  -  29.dubna 2008"));
    // The points hold Czech letters in UTF-8, hence fromUtf8 for the search and the raw bytes for
    // the message.
    for (const char* point : {"Počítat HSdleJastrel postaru", "Kopiruj řádky téhož ozn.  Odd,Dil,Por", "LVS",
                              "GEN_PUVOD_OBLAST", "RS_KLON"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(point))) << point;
}

TEST(SimpleTables, PltByForestTypeIsCreatedWhenMissingAndNotLocked)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    {
        // The block ends the dialog's life before the table is opened again below, so the record
        // is read from the file alone.
        TFPLT_LT dialog;
        dialog.Otevri(dir.path(), false);
        dialog.Popisy();
        auto* model = dialog.Mrizka(0)->Model();
        // The heading is a description here, while the field itself is named LT, as the check on
        // the stored record shows.
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "lesní typy a soubory lesních typů, oddělují se čárkou");
        // The table was just created and is empty, so the opened new row is row 0.
        model->OtevriNovyRadek();
        ASSERT_TRUE(model->setData(model->index(0, 0), "2"));
        ASSERT_TRUE(model->setData(model->index(0, 1), "1N,2N"));
        dialog.Uzavri();
    }
    platform::db::TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("PLT_LT.DB");
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("LT").AsString(), "1N,2N");
    EXPECT_EQ(t.FieldByName("PLT").Def().Size, 10);
    EXPECT_EQ(t.FieldByName("LT").Def().Size, 250);
}
