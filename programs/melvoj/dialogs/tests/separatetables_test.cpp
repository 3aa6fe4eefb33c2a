/*
 * Drives the separate-tables dialog over real table files in a temporary directory. The fixture
 * keeps the tables open in a map, and the dialog asks for each by file name through a callback,
 * getting null for one that is not there. Tests type into a grid's model or use a picker, then
 * read the file back through a table object of their own, so they check what was posted and not
 * what the grid shows. Anything the dialog is to find, such as code lists or a table's own
 * handler, has to be in place before the step that picks it up.
 */
#include "programs/melvoj/dialogs/separatetables.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace melvoj;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// Two of the separate tables, open as the data module holds them.
class SeparateTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Create("PorNP.DB", "NP_KOD", true);
        Create("PorSCHU.DB", "SCHU_KOD", true);
    }

    // The order of the fields is what the tests' column numbers rest on: the code is the sixth
    // field, column 5, and NAZEV follows as column 6. A field added before them shifts both.
    void Create(const char* file, const char* code, bool named)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName(file);
        t.FieldDefs().Add("ODDELENI", TFieldType::ftInteger);
        t.FieldDefs().Add("DILEC", TFieldType::ftString, 2);
        t.FieldDefs().Add("POROST", TFieldType::ftString, 2);
        t.FieldDefs().Add("ID", TFieldType::ftInteger);
        t.FieldDefs().Add("PSKBzlJP", TFieldType::ftString, 12);
        t.FieldDefs().Add(code, TFieldType::ftInteger);
        if (named)
            t.FieldDefs().Add("NAZEV", TFieldType::ftString, 60);
        t.FieldDefs().Add("TEXT", TFieldType::ftString, 60);
        // The key takes in ID, so one stand can have several rows as long as their IDs differ.
        t.IndexDefs().Add("", "ODDELENI;DILEC;POROST;ID", platform::db::ixPrimary);
        t.CreateTable();
        // A second object opens the finished table and stays open in the map, which owns it. The
        // dialog gets the bare pointer, so the entry must outlive the dialog.
        auto open = std::make_unique<TTable>();
        open->SetDatabaseName(dir.path());
        open->SetTableName(file);
        open->Open();
        tables[file] = std::move(open);
    }

    // Both callbacks stand in for the data module. The second builds a name from the kind and the
    // code, such as "NP 2", so a test can tell a looked-up name from a typed one.
    std::unique_ptr<TFSpKtgZvlOchr> Open(bool inUse = true)
    {
        return std::make_unique<TFSpKtgZvlOchr>(
            [this](const QString& file) -> TTable* {
                // A find, not an index with brackets, which would add an empty entry for each
                // table asked for.
                auto it = tables.find(file.toStdString());
                return it == tables.end() ? nullptr : it->second.get();
            },
            [](const QString& kind, qint32 code) { return kind + QStringLiteral(" %1").arg(code); }, inUse);
    }

    // Types the row's cells: compartment, then the code column.
    void TypeRow(dialogs::TTableGrid* grid, int row, const QString& odd, int codeColumn, const QString& code)
    {
        auto* model = grid->Model();
        // The new row has to be opened first, and the row given must be the place it takes: 0 in
        // an empty table, 1 after one row.
        model->OtevriNovyRadek();
        ASSERT_TRUE(model->setData(model->index(row, 0), odd));
        ASSERT_TRUE(model->setData(model->index(row, codeColumn), code));
    }

    // Reads with a separate table object, so an edit still pending in the dialog does not show.
    // Each row becomes "ODDELENI|ID|code|NAZEV"; the table must have a NAZEV field.
    QStringList Rows(const char* file, const char* code)
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName(file);
        t.Open();
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << QStringList{t.FieldByName("ODDELENI").AsString(), t.FieldByName("ID").AsString(),
                               t.FieldByName(code).AsString(), t.FieldByName("NAZEV").AsString().trimmed()}
                       .join('|');
        return out;
    }

    // A code list of two columns with its rows (code, text).
    void CodeList(const QString& where, const char* file, const char* code, const char* text,
                  std::initializer_list<std::pair<int, const char*>> rows)
    {
        // The list may belong in a subdirectory that does not exist yet.
        QDir().mkpath(where);
        TTable t;
        t.SetDatabaseName(where);
        t.SetTableName(file);
        t.FieldDefs().Add(code, TFieldType::ftInteger);
        t.FieldDefs().Add(text, TFieldType::ftString, 40);
        t.CreateTable();
        t.Open();
        for (auto [k, name] : rows) {
            t.Append();
            t.FieldByName(code).SetAsInteger(k);
            t.FieldByName(text).SetAsString(QString::fromUtf8(name));
            t.Post();
        }
    }

    // Declared before the tables, so it is destroyed after them and the files are closed before
    // their directory is removed.
    QTemporaryDir dir;
    std::map<std::string, std::unique_ptr<TTable>> tables;
    platform::ScriptedInteraction ui;
};

TEST_F(SeparateTablesTest, APostFillsTheNameAndTakesTheNextFreeId)
{
    auto d = Open();
    dialogs::TTableGrid* np = d->Mrizka("DBG_PorNP");
    ASSERT_TRUE(np);
    TypeRow(np, 0, "3", 5, "2");
    // DILEC and POROST stay empty in both rows, so the second would repeat the key 3, empty,
    // empty, 0; the post moves its ID to 1.
    TypeRow(np, 1, "3", 5, "4"); // the same stand with ID 0 again
    EXPECT_EQ(Rows("PorNP.DB", "NP_KOD"), (QStringList{"3|0|2|NP 2", "3|1|4|NP 4"}));
    d->done(QDialog::Accepted);
}

TEST_F(SeparateTablesTest, TheContractuallyProtectedAreasKeepTheirName)
{
    auto d = Open();
    dialogs::TTableGrid* schu = d->Mrizka("DBG_PorSCHU");
    auto* model = schu->Model();
    model->OtevriNovyRadek();
    ASSERT_TRUE(model->setData(model->index(0, 0), "5"));
    // The name goes in before the code, so that it is already there when the code is entered; a
    // looked-up name would end in 44 instead.
    ASSERT_TRUE(model->setData(model->index(0, 6), "Mokřad"));
    ASSERT_TRUE(model->setData(model->index(0, 5), "44"));
    EXPECT_EQ(Rows("PorSCHU.DB", "SCHU_KOD"), QStringList{"5|0|44|Mokřad"});
}

TEST_F(SeparateTablesTest, TheTablesOwnHandlingComesBackAndTheWarningsFollowTheOption)
{
    int own = 0;
    // Set before the dialog opens, so that there is a handler for it to put aside and give back.
    tables["PorNP.DB"]->BeforePost = [&own](TTable&) { ++own; };
    {
        // The inner block ends the dialog's life; only after that is the table's own handler
        // expected to run again.
        auto d = Open(false);
        EXPECT_TRUE(d->LNepouz1->isVisibleTo(d.get()));
        // The tabs do not depend on the tables found: the map holds two and there are still
        // eleven.
        EXPECT_EQ(d->Stranky->count(), 11);
        EXPECT_EQ(d->Stranky->tabText(0), "Kategorie");
        EXPECT_EQ(d->Mrizka("DBG_PorKTG")->Model(), nullptr) << "a table the module lacks leaves its tab empty";
        TypeRow(d->Mrizka("DBG_PorNP"), 0, "1", 5, "2");
        EXPECT_EQ(own, 0) << "the dialog's step runs while it is open";
    }
    TTable& np = *tables["PorNP.DB"];
    // The row typed through the dialog is still in the table, so there is one to edit. This single
    // post must raise the count from 0 to exactly 1.
    np.First();
    np.Edit();
    np.FieldByName("TEXT").SetAsString("x");
    np.Post();
    EXPECT_EQ(own, 1);
}

// A picker writes its code and name into the current row of its own table;
// the post step then names a protected area from its code list, while a
// contractually protected area keeps the picker's name.
TEST_F(SeparateTablesTest, ThePickersWriteIntoTheirOwnTables)
{
    // The protected areas' list lies in the "ciselnik" subdirectory, the other one directly in the
    // directory passed on.
    CodeList(dir.filePath("ciselnik"), "C_OCHR_NP.DB", "KOD", "POPIS", {{7, "Šumava"}, {3, "Krkonoše"}});
    CodeList(dir.path(), "CisSCHU.db", "SCHU_KOD", "SCHU_NAZEV", {{44, "Mokřad u cesty"}});
    auto d = Open();
    // Comes after the lists are written, as the pickers take their items from them. All nine
    // pickers exist although two lists have files.
    d->PripravVybery(dir.path(), dir.path());
    ASSERT_EQ(d->Vybery.size(), 9u);
    struct Case {
        const char* picker;
        const char* grid;
        const char* file;
        const char* code;
        int codeColumn;
        const char* row;
    };
    // Item 0 of the first picker is code 7, the first row written. Its expected name is "NP 7"
    // from the callback and not "Šumava" from the list; the second row keeps the list's "Mokřad u
    // cesty".
    const Case cases[] = {
        {"CobNPKat", "DBG_PorNP", "PorNP.DB", "NP_KOD", 5, "3|0|7|NP 7"},
        {"CobSCHUKat", "DBG_PorSCHU", "PorSCHU.DB", "SCHU_KOD", 5, "3|0|44|Mokřad u cesty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        auto* picker = d->findChild<QComboBox*>(c.picker);
        ASSERT_TRUE(picker);
        dialogs::TTableGrid* grid = d->Mrizka(c.grid);
        TypeRow(grid, 0, "3", c.codeColumn, "1");
        // The picker writes into the current row, so one must be chosen. The code 1 typed before
        // is there to be overwritten.
        grid->setCurrentIndex(grid->Model()->index(0, 0));
        d->Vyber(picker, 0);
        EXPECT_EQ(Rows(c.file, c.code), QStringList{c.row});
    }
    EXPECT_TRUE(ui.Texts("error").isEmpty());

    // Sorting: by name, then by code again; the label says which.
    auto* np = d->findChild<QComboBox*>("CobNPKat");
    // The items were in file order until now, 7 before 3; both buttons reorder the filled picker
    // in place.
    d->ButAbec->click();
    EXPECT_EQ(np->itemText(0), "Krkonoše");
    EXPECT_EQ(d->LabCis->text(), "Číselníky tříděné abecedně");
    d->ButDleCisla->click();
    EXPECT_EQ(np->itemData(0).toInt(), 3);
    EXPECT_EQ(d->LabCis->text(), "Číselníky tříděné dle čísla");
}

} // namespace
