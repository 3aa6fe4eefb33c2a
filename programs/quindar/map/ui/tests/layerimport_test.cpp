// The layer import dialog through its buttons, menu and file list, and the
// lines its tool returns.
#include "programs/quindar/map/ui/layerimport.h"

#include "framework/kernel/stringlist.h"
#include "platform/ui/scriptedinteraction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "programs/quindar/map/ui/tests/whenshown.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using framework::TOwned;
using framework::TStringListElement;

namespace {

// Works the layer import dialog TF_layimpForm through its named buttons and menu entries, and the
// tool TLayerImportDialog that opens it from DoIt(). The form tests read a row's text back after
// each step; the tool tests queue their steps with WhenShown(), call DoIt() and then look at
// Output(). The fixture prepares a block folder DET.BLK with four small files in a temporary
// folder. Press() uses the result of findChild() directly, so the name must be that of a button
// the form has.
void Press(QWidget& form, const char* name) { form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }

// Triggers the first entry whose text matches exactly. Running out of entries ends in FAIL(), so a
// renamed entry breaks the test instead of silently skipping a step.
void Menu(TF_layimpForm& form, const QString& text)
{
    for (QAction* a : form.LayMenu()->actions())
        if (a->text() == text) {
            a->trigger();
            return;
        }
    FAIL() << text.toStdString();
}

// Whole script lines as the items' values, as layer scripts are handed over.
TStringListElement* ScriptLines(const QStringList& lines)
{
    // The caller receives a bare pointer and passes it to SetInput() or a TOwned. Names are left
    // unsplit here, since splitting "LIN=/b" into name and value is the tool's work.
    auto* list = new TStringListElement;
    for (const QString& line : lines)
        list->SetNextValue(line);
    return list;
}

// The cell must already have an item, because QTableWidget::item() returns null for one that was
// never set.
QString Row(TF_layimpForm& form, int row) { return form.OutLayers()->item(row, 0)->text(); }

// Runs `steps` on the dialog once it is shown.
void WhenShown(std::function<void(TF_layimpForm&)> steps) { maptest::WhenShown<TF_layimpForm>(std::move(steps)); }

class LayerImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        block = QDir(dir.path()).filePath(QStringLiteral("DET.BLK"));
        QDir().mkpath(block);
        // The first three names pass the dialog's first filter and jine.txt does not, hence the
        // count of 3 in the file list. Each file gets five bytes, the "5" that lbSize shows.
        for (const char* name : {"tn.lin", "tn.ttx", "tn.are", "jine.txt"}) {
            QFile f(QDir(block).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("12345");
        }
    }
    QTemporaryDir dir;
    QString block;
    platform::ScriptedInteraction ui;
};

TEST_F(LayerImport, FilesAddLinesAndButtonsEditThem)
{
    TF_layimpForm form;
    form.SetDirectory(block);
    // The block files of the first filter only.
    ASSERT_EQ(form.InFile()->count(), 3);
    form.InFile()->setCurrentRow(0);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lbSize"))->text(), QStringLiteral("5"));
    // The extension picks the keyword, .lin giving LIN and .ttx giving TXT, and the value is the
    // folder, not the file. The second call goes on to the next row.
    form.AddFile(QStringLiteral("tn.lin"));
    form.AddFile(QStringLiteral("tn.ttx"));
    EXPECT_EQ(Row(form, 0), QStringLiteral("LIN=") + block);
    EXPECT_EQ(Row(form, 1), QStringLiteral("TXT=") + block);

    // The buttons edit the current row, so the selection goes back to the first line.
    form.OutLayers()->setCurrentCell(0, 0);
    Press(form, "BitBtn3");
    EXPECT_EQ(Row(form, 0), QStringLiteral("LIN=+") + block);
    // Replaces everything after the equals sign, the plus from BitBtn3 included.
    Press(form, "BitBtn4");
    EXPECT_EQ(Row(form, 0), QStringLiteral("LIN=*.BLK"));
    // The entry swaps only the keyword: "LIN=*.BLK" keeps its value, and the "@" of the menu text
    // becomes "!" in the row.
    Menu(form, QStringLiteral("@DRUH="));
    EXPECT_EQ(Row(form, 0), QStringLiteral("!DRUH=*.BLK"));
    // Toggles the leading sign between "!" and "-"; a second press restores the row.
    Press(form, "BitBtn5");
    EXPECT_EQ(Row(form, 0), QStringLiteral("-DRUH=*.BLK"));
    Press(form, "BitBtn5");
    EXPECT_EQ(Row(form, 0), QStringLiteral("!DRUH=*.BLK"));
    // Replaces the whole row, and a further press flips TRUE to FALSE.
    Press(form, "BitBtn9");
    EXPECT_EQ(Row(form, 0), QStringLiteral("@USECOLOR=TRUE"));
    Press(form, "BitBtn9");
    EXPECT_EQ(Row(form, 0), QStringLiteral("@USECOLOR=FALSE"));
    // The chooser stands in for a colour dialog. Even with nothing chosen the row becomes a colour
    // line with the value 0.
    form.SetColorChooser([](int) { return std::nullopt; });
    Press(form, "BitBtn8");
    EXPECT_EQ(Row(form, 0), QStringLiteral("@COLOR=0"));
    // The chooser is handed the colour already in the row: 0 + 255 gives 255.
    form.SetColorChooser([](int start) { return start + 255; });
    Menu(form, QStringLiteral("@COLOR="));
    EXPECT_EQ(Row(form, 0), QStringLiteral("@COLOR=255"));

    // Rows: the down button, an inserted row, a deleted one.
    Press(form, "SB_Down");
    // The selection travels with the moved line, so the menu entries below act on row 1.
    EXPECT_EQ(form.OutLayers()->currentRow(), 1);
    EXPECT_EQ(Row(form, 0), QStringLiteral("TXT=") + block);
    Menu(form, QStringLiteral("Vložit řádek"));
    EXPECT_EQ(Row(form, 1), QString());
    EXPECT_EQ(Row(form, 2), QStringLiteral("@COLOR=255"));
    Menu(form, QStringLiteral("Smazat řádek"));
    EXPECT_EQ(Row(form, 1), QStringLiteral("@COLOR=255"));
    // A cell typed into is the line.
    form.OutLayers()->item(3, 0)->setText(QStringLiteral("PNT=/x"));
    EXPECT_EQ(form.Lines().Rows()[3], QStringLiteral("PNT=/x"));
}

TEST_F(LayerImport, OkReturnsTheRowsAsItems)
{
    TOwned<TLayerImportDialog> tool(new TLayerImportDialog);
    tool->InitialDir = block;
    auto* input = ScriptLines({QStringLiteral("ARE=/a")});
    tool->SetInput(input);
    // Queued ahead of DoIt(), because the dialog opens and closes within that call.
    WhenShown([](TF_layimpForm& form) {
        // Row 0 already holds the input line. AddFile() leaves it alone and fills row 1, which
        // makes the two items expected below.
        form.OutLayers()->setCurrentCell(0, 0);
        form.AddFile(QStringLiteral("tn.are"));
        Press(form, "BitBtn1");
    });
    tool->DoIt();
    auto* out = dynamic_cast<TStringListElement*>(tool->Output());
    ASSERT_NE(out, nullptr);
    TOwned<TStringListElement> owned(out);
    EXPECT_EQ(tool->Input(), nullptr);
    ASSERT_EQ(out->GetCount(), 2);
    EXPECT_EQ(out->GetItemName(0), QStringLiteral("ARE"));
    EXPECT_EQ(out->GetValue(0), QStringLiteral("/a"));
    EXPECT_EQ(out->GetValue(1), block);
}

TEST_F(LayerImport, OkWithEmptyRowsReturnsNoLinesAndCancelSplitsTheInput)
{
    TOwned<TLayerImportDialog> tool(new TLayerImportDialog);
    WhenShown([](TF_layimpForm& form) { Press(form, "BitBtn1"); });
    tool->DoIt();
    TOwned<TStringListElement> none(dynamic_cast<TStringListElement*>(tool->Output()));
    // OK on an untouched table gives an existing list without items, not a null output; blank rows
    // are dropped.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetCount(), 0);

    // The test keeps ownership here, since a cancelled tool hands the very same list back as its
    // output.
    TOwned<TStringListElement> input(ScriptLines({QStringLiteral(" LIN = /b ")}));
    TOwned<TLayerImportDialog> cancelled(new TLayerImportDialog);
    cancelled->SetInput(input.get());
    WhenShown([](TF_layimpForm& form) { Press(form, "BitBtn2"); });
    cancelled->DoIt();
    EXPECT_EQ(cancelled->Output(), input.get());
    // Cancelling still leaves the input split and trimmed: the value " LIN = /b " has become the
    // name "LIN" and the value "/b".
    EXPECT_EQ(input->GetItemName(0), QStringLiteral("LIN"));
    EXPECT_EQ(input->GetValue(0), QStringLiteral("/b"));
}

TEST_F(LayerImport, MoreInputLinesThanRowsAreAllKept)
{
    QStringList lines;
    // Ten lines more than the table's usual kLayerRows, so the table has to grow for them.
    for (int i = 0; i < kLayerRows + 10; ++i)
        lines << QStringLiteral("LIN=/b%1").arg(i);
    TOwned<TLayerImportDialog> tool(new TLayerImportDialog);
    tool->SetInput(ScriptLines(lines));
    WhenShown([](TF_layimpForm& form) {
        EXPECT_EQ(form.OutLayers()->rowCount(), kLayerRows + 10);
        Press(form, "BitBtn1");
    });
    tool->DoIt();
    TOwned<TStringListElement> out(dynamic_cast<TStringListElement*>(tool->Output()));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetCount(), kLayerRows + 10);
}

TEST_F(LayerImport, AMissingDriveIsReportedAndTheRootTaken)
{
    TF_layimpForm form;
    // This subfolder is never created, so changing to it must fail.
    form.SetDrive(dir.filePath(QStringLiteral("neni")));
    // back() needs a list that is not empty, hence the assertion ahead of it.
    ASSERT_FALSE(ui.Events().isEmpty());
    EXPECT_TRUE(ui.Events().back().text.startsWith(QStringLiteral("Chyba při změně adresáře: ")));
    EXPECT_EQ(form.Directory(), QDir::rootPath());
}

} // namespace
