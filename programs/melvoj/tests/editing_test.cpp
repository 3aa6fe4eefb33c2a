// The editor on a working copy of the sample unit: opening at the last
// position, typing into fields and a species cell, saving, and what the
// tables hold afterwards; the save rules when the position moves.
#include "programs/melvoj/tests/pxtable.h"
#include "programs/melvoj/tests/workingcopy.h"
#include "platform/db/tests/pxcheck.h"
#include "programs/melvoj/unitsession.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"

#include "forest/base/vlastnosti.h"
#include "forest/codelists/databaseclass.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/pravidla.h"
#include "forest/ui/stringgridmuj.h"
#include "unit/core/lesnicelek.h"
#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/world.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "storage/paradox98/ovr98.h"
#include "platform/text/codepage.h"
#include "platform/ui/jobdone.h"
#include "platform/ui/scriptedinteraction.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace melvoj {
namespace {

// Opening must be silent and must leave the window on the first compartment with its fields,
// selectors, grid and code lists filled. Nothing is typed or saved, so a failure here points at
// opening or binding, which the later tests all build on.
TEST(Editor, OpensTheSampleAtItsFirstCompartmentAndShowsThePosition)
{
    // Declared before the copy and the window, and so destroyed after them: messages and questions
    // raised while the window opens, and while it is torn down at the end of the test, still meet
    // the scripted answers.
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    // The streamed part is evaluated only when the expectation fails, so first() is not reached
    // while the list is empty.
    EXPECT_TRUE(ui.Events().isEmpty()) << ui.Events().first().text.toStdString();
    auto* compartments = editor.Get<QComboBox>("CobODD");
    EXPECT_EQ(compartments->count(), 4);
    // The selector pads compartment numbers to three characters ("  1"), while the field StGrm1ODD
    // shows the bare "1". Later tests therefore choose "  2" in CobODD but compare the field with
    // "2".
    EXPECT_EQ(compartments->itemText(0), QStringLiteral("  1"));
    EXPECT_EQ(compartments->currentText(), QStringLiteral("  1"));
    EXPECT_EQ(editor.Shown("StGrm1ODD"), QStringLiteral("1"));
    EXPECT_EQ(editor.Shown("stGrm1DIL"), QStringLiteral("a"));
    EXPECT_EQ(editor.Shown("StGrm1POR"), QStringLiteral("1"));
    // The age only has to be there. Its value is left open, so other ages in the sample would not
    // break the test.
    EXPECT_FALSE(editor.Shown("StGrm1VEK").isEmpty());
    EXPECT_FALSE(editor.Field("StGrm1VEK")->isReadOnly());
    EXPECT_TRUE(editor.Field("StGrm1POR_P")->isReadOnly()); // a computed value
    EXPECT_GT(editor.Get<QTableWidget>("stGrmDrevina")->rowCount(), 0);
    EXPECT_TRUE(editor.form->windowTitle().endsWith(QLatin1Char(' ') + copy.data));
    // Code lists of the program, of the management set and of the stand group's cadastre.
    for (const char* combo : {"CobHOSP_TV", "CobPAS_OHR", "CobIMISE", "CobMAJ_KOD", "CobOLH", "CobHS", "CobKU_KOD",
                              "CobLES_URAD", "CobZVL_STATUT"})
        EXPECT_GT(editor.Get<QComboBox>(combo)->count(), 0) << combo;
    const auto* owners = editor.Get<forest::ui::TComboBoxMuj>("CobMAJ_KOD");
    EXPECT_EQ(owners->HodnotyJinehoSloupce.size(), owners->count()); // item mode 3: a value per item
}

// Values go in through two kinds of input, window fields and a grid cell, and are read back by
// three routes: Cell, pxlib, and a second editor on the same copy. The first editor lives in its
// own block, so its window and session are gone before the tables are read.
TEST(Editor, TypedValuesAreSavedWithTheirMarksAndComeBackAtTheSamePlace)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    // Row counts per table before anything is opened. Saving edits of existing elements must
    // update their rows, so the same map is expected after the save.
    const auto before = RowCounts(copy.data);
    // Kept outside the block because the elements they come from go with the editor, while the
    // checks on the tables need the IDs to find the rows.
    qint32 groupId = 0, storeyId = 0, speciesId = 0;
    {
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // Compartment 2, not the first one. If the position were not kept, reopening would land on
        // compartment 1 and the last part of the test would show it.
        editor.Choose("CobODD", QStringLiteral("  2"));
        // Letters such as "Ž" and "ď" are not in Latin-1, so a save through the wrong code page
        // would not bring this text back.
        editor.Set("StGrm1StareOzn", QStringLiteral("Žďár 7"));
        editor.Set("StGrm1VEK", QStringLiteral("57"));
        editor.Set("StGrm1TxtNepis", QStringLiteral("Ověřit hranici s parcelou č. 1250/3, Šárka"));
        auto* species = editor.Get<forest::ui::TStringGridMuj>("stGrmDrevina");
        species->setFocus();
        // Rows are counted from 1 in SetCell and PrvekRadku, so row 1 is the first species line.
        // The column is looked up by property name, which keeps the test independent of the column
        // order.
        species->SetCell(species->SloupecProperty(QStringLiteral("TLOUSTKA")), 1);
        species->edit(species->currentIndex());
        // The line edit is found as a child of the grid's viewport once edit() has opened the
        // cell, so the lookup has to follow that call. The assertion stops the test before a null
        // pointer is used.
        auto* cell = species->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(cell);
        // With everything selected the typed digits replace the old value instead of joining it.
        cell->selectAll();
        QTest::keyClicks(cell, "23");
        QTest::keyClick(cell, Qt::Key_Return);
        // Taking the focus out of the grid ends the work in the cell before the IDs are read and
        // the save is clicked.
        editor.Get<QPushButton>("ButUlOdd")->setFocus();
        groupId = editor.form->CurrentAt(TLevel::StandGroup)->RId();
        storeyId = editor.form->CurrentAt(TLevel::Storey)->RId();
        speciesId = static_cast<forest::TObecnyLesniPrvek*>(species->PrvekRadku(1))->RId();
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("Oddělení uloženo.")});
        // After the save nothing may be left in memory, so the close that follows has no edits to
        // deal with.
        EXPECT_FALSE(editor.form->Session()->HasChanges());
        editor.form->close();
    }
    // An independent reader of the tables: values, marks typed by hand, no row more or less.
    EXPECT_EQ(Cell(copy.data, "PS.DB", groupId, "StareOzn"), QStringLiteral("Žďár 7"));
    // A typed column has a companion column with the suffix _br that holds its mark. The three
    // tables written here, for stand group, storey and species, must all carry the same mark for a
    // value typed by hand.
    EXPECT_EQ(Cell(copy.data, "PS.DB", groupId, "StareOzn_br"), QStringLiteral("5"));
    EXPECT_EQ(Cell(copy.data, "ETAZ.DB", storeyId, "VEK"), QStringLiteral("57"));
    EXPECT_EQ(Cell(copy.data, "ETAZ.DB", storeyId, "VEK_br"), QStringLiteral("5"));
    EXPECT_EQ(Cell(copy.data, "DREVINA.DB", speciesId, "TLOUSTKA"), QStringLiteral("23"));
    EXPECT_EQ(Cell(copy.data, "DREVINA.DB", speciesId, "TLOUSTKA_br"), QStringLiteral("5"));
    EXPECT_EQ(RowCounts(copy.data), before);
    // pxlib reads the same values and marks, and every table of the unit is still sound.
    const TPxTable groups = ReadWithPxlib(copy.data, QStringLiteral("PS.DB"));
    EXPECT_EQ(groups.Cell(groupId, QStringLiteral("TxtNepis")),
              QStringLiteral("Ověřit hranici s parcelou č. 1250/3, Šárka"));
    EXPECT_EQ(groups.Cell(groupId, QStringLiteral("TxtNepis_br")), QStringLiteral("5"));
    EXPECT_EQ(groups.Cell(groupId, QStringLiteral("StareOzn")), QStringLiteral("Žďár 7"));
    EXPECT_EQ(groups.Cell(groupId, QStringLiteral("StareOzn_br")), QStringLiteral("5"));
    const TPxTable storeys = ReadWithPxlib(copy.data, QStringLiteral("ETAZ.DB"));
    EXPECT_EQ(storeys.Cell(storeyId, QStringLiteral("VEK")), QStringLiteral("57"));
    EXPECT_EQ(storeys.Cell(storeyId, QStringLiteral("VEK_br")), QStringLiteral("5"));
    const TPxTable species = ReadWithPxlib(copy.data, QStringLiteral("DREVINA.DB"));
    EXPECT_EQ(species.Cell(speciesId, QStringLiteral("TLOUSTKA")), QStringLiteral("23"));
    EXPECT_EQ(species.Cell(speciesId, QStringLiteral("TLOUSTKA_br")), QStringLiteral("5"));
    // pxlib must count as many rows in each table as there were before the edits. A table damaged
    // so that the program's own reader still copes with it would show up here.
    for (const auto& [table, count] : before)
        EXPECT_EQ(int(ReadWithPxlib(copy.data, QString::fromStdString(table)).rows.size()), count) << table;
    const QStringList tables = QDir(copy.data).entryList({QStringLiteral("*.DB")}, QDir::Files);
    // Guards the loop below: with a wrong directory the list would be empty and the loop would
    // pass without checking a single table.
    EXPECT_GE(tables.size(), 6);
    for (const QString& table : tables) {
        EXPECT_TRUE(ReadWithPxlib(copy.data, table).opened) << table.toStdString();
        // The check returns a list of complaints. Comparing with an empty list, instead of testing
        // for emptiness, makes a failure print what was found.
        EXPECT_EQ(dbtest::CheckParadoxFile(QDir(copy.data).filePath(table)), QStringList{}) << table.toStdString();
    }
    // The position of the closing is kept for the data directory.
    const platform::IniFile phs(copy.phs + QStringLiteral("/PHS.INI"));
    // The data directory is itself the section name, so PHS.INI can keep a position for each
    // directory. The number is stored without the padding of the selector: "2", not "  2".
    EXPECT_EQ(phs.ReadString(copy.data, QStringLiteral("Aktual_ODDELENI")), QStringLiteral("2"));

    // Reopened, the window comes back to compartment 2 and shows the values.
    TEditor again(copy);
    // This second window gets everything from the disk: the place from PHS.INI, the values from
    // the tables.
    ASSERT_TRUE(again.form->Session());
    EXPECT_EQ(again.Shown("StGrm1ODD"), QStringLiteral("2"));
    EXPECT_EQ(again.Shown("StGrm1StareOzn"), QStringLiteral("Žďár 7"));
    EXPECT_EQ(again.Shown("StGrm1VEK"), QStringLiteral("57"));
    EXPECT_EQ(again.Shown("StGrm1TxtNepis"), QStringLiteral("Ověřit hranici s parcelou č. 1250/3, Šárka"));
    // The mark makes the round trip as well: stored as 5 in VEK_br, it comes back in the model as
    // the colour clAqua, which stands for a typed-in value.
    EXPECT_EQ(forest::BarvaVlastnosti(again.form->CurrentAt(TLevel::Storey), QStringLiteral("VEK")), forest::clAqua);
    again.form->close();
}

// The ways in which the save-rule test leaves its edited place. Failure traces print the plain
// number, counted from Stand = 0 to Close = 5, so inserting a value in the middle shifts the
// numbers in the messages.
enum class TMove { Stand, Group, Subcompartment, Compartment, AltPageDown, Close };

// The same number is typed into different species cells, and the save must derive ZPZADZAS from
// which cells bear the typed-in mark. Each case works on a fresh copy, since a save changes both
// marks and mode.
TEST(Editor, ASaveSetsTheEntryModesFromTheCellsTypedIn)
{
    // Example for the rule of the last decisive cell: DR_ZAS_HA typed alone gives mode 1. When
    // ZAST still has its typed-in mark as well, ZAST comes later in the order and the same typing
    // gives mode 0.
    struct TCase {
        const char* column; // the species cell typed into
        bool shareTyped;    // the sample's share ZAST keeps its typed-in mark
        const char* mode;   // ZPZADZAS of the row afterwards
    };
    // Of the typed-in cells the later one of DR_ZAS_HA, DR_ZAS_CEL,
    // POCET_KMENU, VYCETNI_ZAKLADNA, ZAST decides.
    for (const TCase& c : {TCase{"DR_ZAS_HA", false, "1"}, TCase{"DR_ZAS_CEL", false, "2"},
                           TCase{"POCET_KMENU", false, "3"}, TCase{"DR_ZAS_HA", true, "0"}}) {
        SCOPED_TRACE(c.column);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        auto* species = editor.Get<forest::ui::TStringGridMuj>("stGrmDrevina");
        // A precondition for the cases with shareTyped: they rest on the sample's share having the
        // typed-in mark from the start.
        ASSERT_EQ(forest::BarvaVlastnosti(species->PrvekRadku(1), QStringLiteral("ZAST")), forest::clAqua);
        // The mark is turned to the released one directly in the model, not through the window.
        // Without this the share would win over the other columns and the first three cases would
        // all end in the mode of ZAST.
        if (!c.shareTyped)
            forest::NastavBarvuVlastnosti(species->PrvekRadku(1), QStringLiteral("ZAST"), forest::clYellow);
        species->setFocus();
        species->SetCell(species->SloupecProperty(QString::fromLatin1(c.column)), 1);
        species->edit(species->currentIndex());
        auto* cell = species->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(cell);
        cell->selectAll();
        // The number itself is of no account here. Only the column it is typed into decides the
        // expected mode.
        QTest::keyClicks(cell, "321");
        QTest::keyClick(cell, Qt::Key_Return);
        editor.Get<QPushButton>("ButUlOdd")->setFocus();
        const qint32 row = species->PrvekRadku(1)->RId();
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        EXPECT_EQ(Cell(copy.data, "DREVINA.DB", row, "ZPZADZAS"), QLatin1String(c.mode));
        editor.form->Session()->Release();
    }
}

// One edit, the age 77 on a storey of stand 1a3, is followed by one move for each line of the
// table. The result is read in three places: the storey's row on disk, the changes the session
// still holds, and the position of the window. A move may save, discard or keep the edit, and
// onDisk and held tell these apart: true/false, false/false and false/true.
TEST(Editor, SaveRulesWhenThePositionLeavesAnEditedCompartment)
{
    using A = platform::Answer;
    // Position texts such as "1a3 1a3b" give the stand first and then the stand group. The number
    // of questions is part of the rule: a save without asking and a save after "Yes" leave the
    // same tables and differ only here.
    struct TCase {
        const char* policy;
        const char* ask;
        std::vector<A> answers;
        TMove move;
        bool failing;   // the edited row was removed behind the editor's back
        bool onDisk;    // the typed value is in the tables
        bool held;      // the edits are still in memory
        const char* at; // the position afterwards; "closed" when the window closed
        int questions;
    };
    // UkladatNaDiskPo names the step that triggers the save. With "Porostu" a change of stand
    // asks, but a change of group within the stand keeps the edits in memory without asking. With
    // "JenTlacit" the answers work the other way round from the rest: "Yes" leaves for 2a1 and
    // drops the edit, "No" stays on 1a3 with it. Alt+Page Down asks even where PtatSeNaUkladani is
    // NE. When the save at closing fails, a second question follows: "No" keeps the window, "Yes"
    // closes it all the same.
    const TCase cases[] = {
        {"Oddeleni", "ANO", {}, TMove::Stand, false, false, true, "1a2 1a2", 0},
        {"Porostu", "ANO", {A::Yes}, TMove::Stand, false, true, false, "1a2 1a2", 1},
        {"Porostu", "ANO", {A::No}, TMove::Stand, false, false, false, "1a2 1a2", 1},
        {"Porostu", "NE", {}, TMove::Stand, false, true, false, "1a2 1a2", 0},
        {"Porostu", "ANO", {}, TMove::Group, false, false, true, "1a3 1a3b", 0},
        {"PorSkupine", "ANO", {A::Yes}, TMove::Group, false, true, false, "1a3 1a3b", 1},
        {"PorSkupine", "ANO", {A::No}, TMove::Group, false, false, false, "1a3 1a3b", 1},
        {"Dilci", "ANO", {A::Yes}, TMove::Subcompartment, false, true, false, "1b1 1b1", 1},
        {"Dilci", "ANO", {A::No}, TMove::Subcompartment, false, false, false, "1b1 1b1", 1},
        {"Oddeleni", "ANO", {A::Yes}, TMove::Compartment, false, true, false, "2a1 2a1", 1},
        {"Oddeleni", "ANO", {A::No}, TMove::Compartment, false, false, false, "2a1 2a1", 1},
        {"JenTlacit", "ANO", {A::Yes}, TMove::Compartment, false, false, false, "2a1 2a1", 1},
        {"JenTlacit", "ANO", {A::No}, TMove::Compartment, false, false, true, "1a3 1a3", 1},
        {"Oddeleni", "NE", {A::Yes}, TMove::AltPageDown, false, true, false, "2a1 2a1", 1},
        {"Oddeleni", "NE", {A::No}, TMove::AltPageDown, false, false, false, "2a1 2a1", 1},
        {"Oddeleni", "ANO", {A::Yes}, TMove::Close, false, true, false, "closed", 1},
        {"Oddeleni", "ANO", {A::No}, TMove::Close, false, false, true, "closed", 1},
        {"Oddeleni", "NE", {}, TMove::Close, false, true, false, "closed", 0},
        // A failed save keeps compartment, edits and position; the move does not happen.
        {"Porostu", "ANO", {A::Yes}, TMove::Stand, true, false, true, "1a3 1a3", 1},
        {"Oddeleni", "ANO", {A::Yes}, TMove::Compartment, true, false, true, "1a3 1a3", 1},
        {"Oddeleni", "NE", {A::Yes}, TMove::AltPageDown, true, false, true, "1a3 1a3", 1},
        {"Oddeleni", "ANO", {A::Yes, A::No}, TMove::Close, true, false, true, "1a3 1a3", 2},
        {"Oddeleni", "ANO", {A::Yes, A::Yes}, TMove::Close, true, false, true, "closed", 2},
    };
    // Each case has its own copy and window, because the setting is given to the copy before the
    // window opens and the failing cases remove a row from the tables.
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.policy) + " " + c.ask + " move " + std::to_string(int(c.move)) +
                     (c.failing ? " failing" : ""));
        platform::ScriptedInteraction ui;
        // Both settings go in as complete lines ending in CR LF, filled from the case.
        TWorkingCopy copy(QStringLiteral("UkladatNaDiskPo=%1\r\nPtatSeNaUkladani=%2\r\n")
                              .arg(QLatin1String(c.policy), QLatin1String(c.ask)));
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // Stand 3 is the start because it has two groups, 1a3 and 1a3b, so a change of group
        // within one stand is possible. The choice is made before the edit, so it meets no changes
        // and uses up none of the scripted answers.
        editor.Choose("CobMunPOR", QStringLiteral("3"));
        ASSERT_EQ(Position(*editor.form), QStringLiteral("1a3 1a3"));
        editor.Set("StGrm1VEK", QStringLiteral("77"));
        // Taken before the move, since afterwards the current storey may be another one or the
        // window may be closed.
        const qint32 storey = editor.form->CurrentAt(TLevel::Storey)->RId();
        // Without a held change the moves would have nothing to save, and the cases that expect no
        // question would pass for the wrong reason.
        ASSERT_TRUE(editor.form->Session()->HasChanges());
        // The row goes only after the element has been loaded and edited, so the editor still
        // holds a storey whose row is no longer there to be updated. That is what makes the save
        // fail.
        if (c.failing)
            RemoveRow(copy.data, "ETAZ.DB", storey);
        // Queued ahead of the move, because the questions come up while the move is being carried
        // out.
        for (A a : c.answers)
            ui.QueueAnswer(a);
        // The same wish to leave reaches the editor by three paths: a choice in a selector, a page
        // key and the closing of the window. All of them have to respect the save rules.
        switch (c.move) {
        case TMove::Stand:
            editor.Choose("CobMunPOR", QStringLiteral("2"));
            break;
        case TMove::Group:
            editor.Choose("CobMunPSK", QStringLiteral("1a3b"));
            break;
        case TMove::Subcompartment:
            editor.Choose("CobMunDIL", QStringLiteral("b"));
            break;
        case TMove::Compartment:
            editor.Choose("CobODD", QStringLiteral("  2"));
            break;
        case TMove::AltPageDown:
            QTest::keyClick(editor.Get<QPushButton>("ButUlOdd"), Qt::Key_PageDown, Qt::AltModifier);
            break;
        case TMove::Close:
            editor.form->close();
            break;
        }
        // One comparison covers both outcomes, saved and not saved. In the failing cases the row
        // is gone, so Cell cannot return 77 and the result is false, as the table expects.
        EXPECT_EQ(Cell(copy.data, "ETAZ.DB", storey, "VEK") == QLatin1String("77"), c.onDisk);
        EXPECT_EQ(ui.Texts(QStringLiteral("ask")).size(), c.questions);
        // For a closed window the disk and the number of questions have been compared by now.
        // Position and held changes are checked only while the window is open.
        if (QLatin1String(c.at) == QLatin1String("closed")) {
            EXPECT_FALSE(editor.form->isVisible());
            continue;
        }
        EXPECT_TRUE(editor.form->isVisible());
        EXPECT_EQ(Position(*editor.form), QLatin1String(c.at));
        EXPECT_EQ(editor.form->Session()->HasChanges(), c.held);
        // The value can be looked up through the current storey only if the position is still the
        // edited one. After a held edit with a move, for instance to 1a2, the current storey is a
        // different element.
        if (c.held && QLatin1String(c.at) == QLatin1String("1a3 1a3"))
            EXPECT_EQ(editor.form->CurrentAt(TLevel::Storey)->GetPropertyAsString(QStringLiteral("VEK")),
                      QStringLiteral("77"));
        // A save that does not go through has to tell the user, besides leaving the position where
        // it was.
        if (c.failing)
            EXPECT_FALSE(ui.Texts(QStringLiteral("error")).isEmpty());
        editor.form->Session()->Release(); // nothing more to save when the test's window goes
    }
}

// Page Up and Page Down step through stand groups; Shift, Ctrl and Alt raise the step to stand,
// subcompartment and compartment. Each case chooses a start, presses one key and compares
// position, warning and number of questions.
TEST(Editor, PageKeysMoveThroughTheLevelsAndOverflowIntoTheLevelAbove)
{
    using A = platform::Answer;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The pairs in start name a selector and the item to choose, and are applied in order from the
    // higher level to the lower one, since choosing a higher level changes what the lower
    // selectors offer.
    struct TCase {
        const char* name;
        std::vector<std::pair<const char*, const char*>> start; // selectors chosen first
        bool groupsOfStands2And3Removed;                         // in subcompartment 1a
        bool edited;                                             // the storey's age typed before the key
        std::vector<A> answers;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* at;    // the position afterwards
        const char* alarm; // the warning shown, if any
        int questions;
    };
    // Plain steps run over the borders: 1a3, then 1a3b, then 1b1. At the ends of the unit the
    // plain key warns and wraps within the compartment, from 1a1 back to 1b2 and from 4c4 on to
    // 4a1. With Alt at the start the warning comes too, but the position stays on 1a1.
    const TCase cases[] = {
        {"next group of the stand", {{"CobMunPOR", "3"}}, false, false, {}, Qt::Key_PageDown, none, "1a3 1a3b", nullptr, 0},
        {"last group overflows into the next subcompartment", {{"CobMunPOR", "3"}, {"CobMunPSK", "1a3b"}}, false, false,
         {}, Qt::Key_PageDown, none, "1b1 1b1", nullptr, 0},
        {"first group goes back to the last group before", {{"CobMunDIL", "b"}}, false, false, {}, Qt::Key_PageUp, none,
         "1a3 1a3b", nullptr, 0},
        {"start of the unit: alarm, then the compartment's last group", {}, false, false, {}, Qt::Key_PageUp, none,
         "1b2 1b2", " Zacatek seznamu oddělení.", 0},
        {"end of the unit: alarm, then the compartment's first group",
         {{"CobODD", "  4"}, {"CobMunDIL", "c"}, {"CobMunPOR", "4"}}, false, false, {}, Qt::Key_PageDown, none,
         "4a1 4a1", " Konec seznamu oddělení.", 0},
        {"Shift: next stand", {}, false, false, {}, Qt::Key_PageDown, Qt::ShiftModifier, "1a2 1a2", nullptr, 0},
        {"Shift: previous stand", {{"CobMunPOR", "2"}}, false, false, {}, Qt::Key_PageUp, Qt::ShiftModifier, "1a1 1a1",
         nullptr, 0},
        {"Ctrl: next subcompartment", {}, false, false, {}, Qt::Key_PageDown, Qt::ControlModifier, "1b1 1b1", nullptr, 0},
        {"Alt: next compartment", {}, false, false, {}, Qt::Key_PageDown, Qt::AltModifier, "2a1 2a1", nullptr, 0},
        {"Alt: before the first compartment", {}, false, false, {}, Qt::Key_PageUp, Qt::AltModifier, "1a1 1a1",
         " Zacatek seznamu oddělení.", 0},
        {"Shift wins over Alt", {}, false, false, {}, Qt::Key_PageDown, Qt::ShiftModifier | Qt::AltModifier, "1a2 1a2",
         nullptr, 0},
        // Page Up passes over one stand without groups, Page Down stops on it.
        {"back over two stands without groups", {{"CobMunPOR", "3"}}, true, false, {}, Qt::Key_PageUp, none, "1a1 1a1",
         nullptr, 0},
        {"on to a stand without groups", {{"CobMunPOR", "1"}}, true, false, {}, Qt::Key_PageDown, none, "1a2 -", nullptr,
         0},
        // An edited compartment is offered for saving also at the end of the list.
        {"edited at the start, saved", {}, false, true, {A::Yes}, Qt::Key_PageUp, Qt::AltModifier, "1a1 1a1",
         " Zacatek seznamu oddělení.", 1},
        {"edited at the start, kept", {}, false, true, {A::No}, Qt::Key_PageUp, Qt::AltModifier, "1a1 1a1",
         " Zacatek seznamu oddělení.", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // Three groups are deleted, 1a2, 1a3 and 1a3b, which leaves stands 2 and 3 in place but
        // empty. The deletion acts on the current group, so stand and group have to be chosen
        // before each key press.
        if (c.groupsOfStands2And3Removed) {
            // The pairs hold plain character pointers, so names of different lengths, "1a2" and
            // "1a3b", can stand in one list.
            for (const auto& [stand, group] : {std::pair{"2", "1a2"}, std::pair{"3", "1a3"}, std::pair{"3", "1a3b"}}) {
                editor.Choose("CobMunPOR", QString::fromLatin1(stand));
                editor.Choose("CobMunPSK", QString::fromLatin1(group));
                ui.QueueAnswer(A::Yes);
                QTest::keyClick(editor.Field("StGrm1PSK"), Qt::Key_Delete, Qt::ControlModifier);
            }
            editor.Choose("CobMunPOR", QStringLiteral("3"));
            // A stand without groups shows "-" in the place of the group. The page keys are tried
            // only once this state has been reached.
            ASSERT_EQ(Position(*editor.form), QStringLiteral("1a3 -"));
        }
        for (const auto& [combo, item] : c.start)
            editor.Choose(combo, QString::fromUtf8(item));
        // Set only in the edited cases and used only there.
        qint32 storey = 0;
        if (c.edited) {
            editor.Set("StGrm1VEK", QStringLiteral("88"));
            storey = editor.form->CurrentAt(TLevel::Storey)->RId();
        }
        // Drops the messages of the preparation, above all the questions of the group deletions,
        // so that the counts below belong to the one key press.
        ui.Clear();
        for (A a : c.answers)
            ui.QueueAnswer(a);
        QTest::keyClick(editor.Get<QPushButton>("ButUlOdd"), c.key, c.modifiers);
        EXPECT_EQ(Position(*editor.form), QLatin1String(c.at));
        // The whole list is compared, so a second or an unexpected warning fails as well. The
        // leading space belongs to the message.
        EXPECT_EQ(ui.Texts(QStringLiteral("warn")), c.alarm ? QStringList{QString::fromUtf8(c.alarm)} : QStringList{});
        EXPECT_EQ(ui.Texts(QStringLiteral("ask")).size(), c.questions);
        // At the start of the unit the position does not move, so "No" keeps the edit in memory
        // instead of discarding it: nothing on disk, changes still held. Both edited cases script
        // exactly one answer, so front() is valid.
        if (c.edited) {
            const bool saved = c.answers.front() == A::Yes;
            EXPECT_EQ(Cell(copy.data, "ETAZ.DB", storey, "VEK") == QLatin1String("88"), saved);
            EXPECT_EQ(editor.form->Session()->HasChanges(), !saved);
        }
        editor.form->Session()->Release();
    }
}

// A "Pr" button adds an element at its level together with one element at each level below, down
// to the storey. A second press finds the unfinished element and shows it instead of adding
// another, and a later save must update the rows of the first one.
TEST(Editor, PrCreatesOneElementDownToTheStoreyAndASecondSaveAddsNoRow)
{
    // The rows added grow with the level: one table for a storey, two for a group, up to five for
    // a compartment. Tables not named in added must keep their counts.
    struct TCase {
        const char* button;
        std::map<std::string, int> added; // rows added by the first save
        const char* again;                // the message of a second "Pr"
    };
    const TCase cases[] = {
        {"ButPrEtaz", {{"ETAZ.DB", 1}}, "Etaz \"xxx\" existuje. Zobrazuji existujicí etáž."},
        {"ButPrPSK", {{"PS.DB", 1}, {"ETAZ.DB", 1}},
         "Porostní skupina \"xxx\" existuje. Zobrazuji existujicí porostní skupinu."},
        {"ButPrPor", {{"POROST.DB", 1}, {"PS.DB", 1}, {"ETAZ.DB", 1}}, "Porost \"-\" existuje. Zobrazuji existujicí porost."},
        {"ButPrDil", {{"DILEC.DB", 1}, {"POROST.DB", 1}, {"PS.DB", 1}, {"ETAZ.DB", 1}},
         "Dílec \"-\" existuje. Zobrazuji existujicí dílec."},
        {"ButPrOdd", {{"ODDELENI.DB", 1}, {"DILEC.DB", 1}, {"POROST.DB", 1}, {"PS.DB", 1}, {"ETAZ.DB", 1}},
         "Oddělení 0 už existuje. Napřed vyplň stávající oddělení."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.button);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        // Counted before the window opens and raised by the rows of the case. The same map serves
        // after both saves, which is how the second save is shown to add nothing.
        auto expected = RowCounts(copy.data);
        for (const auto& [table, n] : c.added)
            expected[table] += n;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        QTest::mouseClick(editor.Get<QPushButton>(c.button), Qt::LeftButton);
        const QString designation = editor.Shown("StGrm1ETAZ");
        EXPECT_EQ(designation, QStringLiteral("xxx")); // the model keeps storeys in lower case
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        EXPECT_EQ(RowCounts(copy.data), expected);
        // Read after the save, because a new element has no row ID of its own until it is stored.
        const qint32 storey = editor.form->CurrentAt(TLevel::Storey)->RId();
        EXPECT_GT(storey, 0); // the new row's ID, so that the next save updates it
        EXPECT_EQ(Cell(copy.data, "ETAZ.DB", storey, "ETAZ"), QStringLiteral("xxx"));

        // Clears the messages of the first round, the one about the save among them, so that the
        // text of the second press stands alone in the list.
        ui.Clear();
        QTest::mouseClick(editor.Get<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QString::fromUtf8(c.again)});
        // An edit is needed for the second save to have something to write. The age must then be
        // found in the row with the ID of the first save: same counts, new value.
        editor.Set("StGrm1VEK", QStringLiteral("12"));
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        EXPECT_EQ(RowCounts(copy.data), expected);
        EXPECT_EQ(Cell(copy.data, "ETAZ.DB", storey, "VEK"), QStringLiteral("12"));
        editor.form->close();
    }
}

TEST(Editor, PrOfAStoreyOnAStandWithoutGroupsSaysToAddAGroupFirst)
{
    // A level with members always has a current one, so of the "Napřed
    // přidej" guards the window reaches the storey's: a stand whose only
    // group was deleted.
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    // Answers the question that Ctrl+Del asks before it deletes the only group of stand 1.
    ui.QueueAnswer(platform::Answer::Yes);
    QTest::keyClick(editor.Field("StGrm1PSK"), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(Position(*editor.form), QStringLiteral("1a1 -"));
    ui.Clear();
    QTest::mouseClick(editor.Get<QPushButton>("ButPrEtaz"), Qt::LeftButton);
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("Napřed přidej porostní skupinu")});
    // The refusal must change nothing: the stand is still current and still has no group.
    EXPECT_EQ(Position(*editor.form), QStringLiteral("1a1 -"));
    // "Pr" of the group level then gives the stand a group with its storey.
    QTest::mouseClick(editor.Get<QPushButton>("ButPrPSK"), Qt::LeftButton);
    // Adding at the group level brings a storey along, so the level that was refused before now
    // has a current element.
    EXPECT_TRUE(editor.form->CurrentAt(TLevel::Storey));
    editor.form->Session()->Release();
}

// The template is the last group of the whole compartment, not the current one. Two settings each
// exclude one property from the copy, and some properties are left out under any of the tested
// settings.
TEST(Editor, ANewStandGroupCopiesTheLastGroupOfTheCompartment)
{
    struct TCase {
        const char* settings;
        bool protectionKept, oldDesignationKept;
    };
    // An empty text means that neither setting is given, and both properties are then copied. Each
    // further case switches off one of them and checks that the other is still copied.
    const TCase cases[] = {
        {"", true, true},
        {"nesklepOchrPrir=ANO\r\n", false, true},
        {"nesklepStOzn=ANO\r\n", true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.settings);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy(QString::fromLatin1(c.settings));
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // The last group of compartment 1 is 1b2; give it values to copy or to leave.
        editor.Choose("CobMunDIL", QStringLiteral("b"));
        editor.Choose("CobMunPOR", QStringLiteral("2"));
        // Kept as a pointer, to be compared later with the new group: the copy has to be an
        // element of its own.
        forest::TObecnyLesniPrvek* model = editor.form->CurrentAt(TLevel::StandGroup);
        ASSERT_EQ(model->GetPropertyAsString(QStringLiteral("PSK")).trimmed(), QStringLiteral("1b2"));
        // Written straight into the model. The texts TxtNepis and PSK_TEXT are given values on
        // purpose, so that finding them empty in the new group proves that they were left out and
        // not that there was nothing to copy.
        for (const auto& [property, value] : {std::pair{"PO_KOD", "12"}, std::pair{"StareOzn", "12b"},
                                              std::pair{"TxtNepis", "jen pro nás"}, std::pair{"PSK_TEXT", "text"}})
            framework::SetPropText(model, QLatin1String(property), QString::fromUtf8(value));
        // The sample has to supply a value here. If it were empty, a copied and a dropped
        // protection would look alike.
        const QString protection = model->GetPropertyAsString(QStringLiteral("OCHR_PRIR")).trimmed();
        ASSERT_FALSE(protection.isEmpty());
        // Back to stand 1a1 before the button is pressed: template and current group are now
        // different, so a copy of the current group would not pass.
        editor.Choose("CobMunDIL", QStringLiteral("a"));
        editor.Choose("CobMunPOR", QStringLiteral("1"));
        QTest::mouseClick(editor.Get<QPushButton>("ButPrPSK"), Qt::LeftButton);
        forest::TObecnyLesniPrvek* group = editor.form->CurrentAt(TLevel::StandGroup);
        ASSERT_TRUE(group);
        ASSERT_NE(group, model);
        // Trims the property texts, so that padded values compare equal to the plain ones.
        auto value = [group](const char* property) {
            return group->GetPropertyAsString(QLatin1String(property)).trimmed();
        };
        EXPECT_EQ(value("PSK").toUpper(), QStringLiteral("XXX"));
        EXPECT_EQ(value("LT"), QStringLiteral("5B")); // copied from the template
        // An empty and a null QString compare equal, so QString() stands here for a property
        // without a value.
        EXPECT_EQ(value("OCHR_PRIR"), c.protectionKept ? protection : QString());
        EXPECT_EQ(value("StareOzn"), c.oldDesignationKept ? QStringLiteral("12b") : QString());
        EXPECT_EQ(value("TxtNepis"), QString());
        EXPECT_EQ(value("PSK_TEXT"), QString());
        EXPECT_EQ(value("Face"), QStringLiteral("N"));
        // The group exists in memory only. An ID of -1 marks an element that has no row yet.
        EXPECT_EQ(group->RId(), -1);
        EXPECT_EQ(Position(*editor.form), QStringLiteral("1a1 ") + value("PSK"));
        editor.form->Session()->Release();
    }
}

// The field that receives Ctrl+Del decides the level to be deleted. A refusal takes the place of
// the question, so a case shows either the one or the other, and the tables are then compared with
// the counts expected for the case.
TEST(Editor, CtrlDelDeletesTheCurrentElementWithItsGuardsAndQuestion)
{
    using A = platform::Answer;
    // In removed stand the rows that disappear from each table, those below the deleted element
    // included. saveNeeded tells whether the deletion reaches the tables only with the next save.
    struct TCase {
        const char* start; // "new": the compartment "Pr" adds; else the stand of compartment 1 to choose
        const char* field;
        std::vector<A> answers;
        const char* guard; // the refusal shown instead of the question
        std::map<std::string, int> removed;
        bool saveNeeded;
    };
    // The new compartment has one element at each level, so deleting its subcompartment, stand or
    // storey would leave the level above empty and is refused. The only group of stand 1 may go,
    // though. Compartment 1 has subcompartments a and b: a accounts for 3 stands, 4 groups and 5
    // storeys, the whole compartment for 5, 6 and 7. The storey case uses stand 2 because the last
    // storey of a group cannot be deleted.
    const TCase cases[] = {
        {"new", "stGrm1DIL", {}, "V oddělění musí být alespoň jeden dílec. Smažte celé oddělení.", {}, false},
        {"new", "StGrm1POR", {}, "V dílci musí být alespoň jeden porost. Smažte celý dílec.", {}, false},
        {"new", "StGrm1ETAZ", {}, "V por.skupině musí být alespoň jedna etáž. Smažte celou por.skupinu.", {}, false},
        {"1", "stGrm1DIL", {A::No}, nullptr, {}, true},
        {"1", "stGrm1DIL", {A::Yes}, nullptr, {{"DILEC.DB", 1}, {"POROST.DB", 3}, {"PS.DB", 4}, {"ETAZ.DB", 5}}, true},
        {"1", "StGrm1POR", {A::Yes}, nullptr, {{"POROST.DB", 1}, {"PS.DB", 1}, {"ETAZ.DB", 1}}, true},
        {"1", "StGrm1PSK", {A::Yes}, nullptr, {{"PS.DB", 1}, {"ETAZ.DB", 1}}, true},
        {"2", "StGrm1ETAZ", {A::Yes}, nullptr, {{"ETAZ.DB", 1}}, true},
        // A compartment goes from the store at once, with everything below it.
        {"1", "StGrm1ODD", {A::Yes}, nullptr,
         {{"ODDELENI.DB", 1}, {"DILEC.DB", 2}, {"POROST.DB", 5}, {"PS.DB", 6}, {"ETAZ.DB", 7}}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.field);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        if (QLatin1String(c.start) == QLatin1String("new"))
            QTest::mouseClick(editor.Get<QPushButton>("ButPrOdd"), Qt::LeftButton);
        else
            editor.Choose("CobMunPOR", QString::fromLatin1(c.start));
        // Counted after the preparation, so rows stored by "Pr" already belong to the starting
        // state and only the deletion makes a difference.
        auto expected = RowCounts(copy.data);
        for (const auto& [table, n] : c.removed)
            expected[table] -= n;
        ui.Clear();
        for (A a : c.answers)
            ui.QueueAnswer(a);
        QTest::keyClick(editor.Field(c.field), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")), c.guard ? QStringList{QString::fromUtf8(c.guard)} : QStringList{});
        EXPECT_EQ(ui.Texts(QStringLiteral("ask")).size(), c.guard ? 0 : 1);
        // Also clicked after the answer "No", where removed is empty: the save must then leave all
        // the counts as they were.
        if (c.saveNeeded)
            QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        auto counts = RowCounts(copy.data);
        // The species rows of a deleted storey go with it.
        if (c.removed.count("ETAZ.DB"))
            EXPECT_LT(counts["DREVINA.DB"], expected["DREVINA.DB"]);
        // The number of species rows depends on the deleted storeys, so beyond "fewer" it is not
        // fixed. Setting it to the expected value lets the whole maps be compared for the other
        // tables.
        counts["DREVINA.DB"] = expected["DREVINA.DB"];
        EXPECT_EQ(counts, expected);
        EXPECT_FALSE(editor.form->Session()->HasChanges());
        editor.form->close();
    }
}

// Deletes the four compartments one by one until the unit is empty, closes, and opens the same
// data again. It covers the state without a current compartment, in which fields, selector,
// closing and the stored position all have to cope with nothing being held.
TEST(Editor, DeletingEveryCompartmentLeavesNoneHeldAndTheNextStartMakesCompartmentZero)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    {
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // Each deletion shows the compartment that followed, the last one the one before.
        for (const char* next : {"2", "3", "4", ""}) {
            // One answer per round, since each deletion asks once. The empty text in the last
            // round is the field after the fourth compartment has gone.
            ui.QueueAnswer(platform::Answer::Yes);
            QTest::keyClick(editor.Field("StGrm1ODD"), Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_EQ(editor.Shown("StGrm1ODD"), QLatin1String(next));
        }
        EXPECT_TRUE(editor.form->Session()->CompartmentList().isEmpty());
        EXPECT_FALSE(editor.form->CurrentAt(TLevel::Compartment));
        EXPECT_EQ(editor.Get<QComboBox>("CobODD")->count(), 0);
        // No save is clicked: the deletion of a compartment reaches the table at once.
        EXPECT_EQ(Rows(copy.data, "ODDELENI.DB"), 0);
        EXPECT_TRUE(ui.Texts(QStringLiteral("error")).isEmpty());
        ui.Clear();
        editor.form->close();
        EXPECT_TRUE(ui.Texts(QStringLiteral("ask")).isEmpty()); // nothing is held, nothing to save
    }
    // With no compartment held the position is written empty.
    const platform::IniFile phs(copy.phs + QStringLiteral("/PHS.INI"));
    // The default "?" separates a missing key from a key written with an empty value. Only the
    // latter passes.
    for (const char* key : {"Aktual_ODDELENI", "Aktual_DILEC", "Aktual_POROST", "Aktual_SKUPINA"})
        EXPECT_EQ(phs.ReadString(copy.data, QLatin1String(key), QStringLiteral("?")), QString()) << key;
    TEditor again(copy);
    ASSERT_TRUE(again.form->Session());
    // A start on an empty unit creates compartment 0, so that the window has something to show.
    // The list has it padded, the field below does not.
    EXPECT_EQ(again.form->Session()->CompartmentList(), QStringList{QStringLiteral("  0")});
    EXPECT_EQ(again.Shown("StGrm1ODD"), QStringLiteral("0"));
    again.form->Session()->Release();
}

// The deletion is confirmed but cannot be carried out in the table. The session must not drop the
// compartment from memory first, or the typed age would be lost together with the list entry.
TEST(Editor, ACompartmentTheStoreCannotDeleteStaysHeldAndListed)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    // An edit made beforehand shows whether the compartment survives with its changes or is merely
    // loaded again.
    editor.Set("StGrm1VEK", QStringLiteral("66"));
    // The compartment's row goes behind the editor's back.
    RemoveRow(copy.data, "ODDELENI.DB", editor.form->CurrentAt(TLevel::Compartment)->RId());
    // Taken after the row has been removed and before the deletion is tried. The list is the
    // session's own, so it must be the same after the failure.
    const QStringList list = editor.form->Session()->CompartmentList();
    ui.QueueAnswer(platform::Answer::Yes);
    QTest::keyClick(editor.Field("StGrm1ODD"), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(ui.Texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("error")).front().startsWith(QStringLiteral("Oddělení nejde smazat.")));
    EXPECT_EQ(editor.form->Session()->CompartmentList(), list);
    EXPECT_EQ(Position(*editor.form), QStringLiteral("1a1 1a1"));
    EXPECT_EQ(editor.Shown("StGrm1VEK"), QStringLiteral("66")); // the edits are still held
    EXPECT_TRUE(editor.form->Session()->HasChanges());
    editor.form->Session()->Release();
}

// Typing a number into the compartment field acts at once, with no save clicked. A free number
// renames the compartment; a number in use asks whether to show the compartment that has it, and
// the first compartment then keeps its own number with either answer.
TEST(Editor, CompartmentNumberRenumbersAtOnceOrShowsTheCompartmentThatHasIt)
{
    using A = platform::Answer;
    struct TCase {
        const char* typed;
        std::vector<A> answers;
        QStringList list;     // the compartment list afterwards
        const char* shown;    // the compartment shown afterwards
        const char* stored;   // ODD of the first compartment's row
        QStringList informed;
    };
    // Renumbering 1 to 7 also moves the entry: the list stays in order and ends with "  7". With
    // the taken number 2 the list stays as it was, "Yes" shows compartment 2 and "No" returns the
    // field to 1.
    const TCase cases[] = {
        {"7", {}, {"  2", "  3", "  4", "  7"}, "7", "7", {}},
        {"2", {A::Yes}, {"  1", "  2", "  3", "  4"}, "2", "1",
         {QStringLiteral("Oddělení   2 již je v seznamu. Zobrazuji stávající oddělení.")}},
        {"2", {A::No}, {"  1", "  2", "  3", "  4"}, "1", "1", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // The row is looked up by ID after the change, since its number is the very thing that may
        // have changed.
        const qint32 id = editor.form->CurrentAt(TLevel::Compartment)->RId();
        for (A a : c.answers)
            ui.QueueAnswer(a);
        editor.Set("StGrm1ODD", QString::fromLatin1(c.typed));
        // Lets the event loop run for a moment, so that work posted by the field's change is done
        // before the results are read.
        QTest::qWait(10);
        EXPECT_EQ(editor.form->Session()->CompartmentList(), c.list);
        EXPECT_EQ(editor.Shown("StGrm1ODD"), QLatin1String(c.shown));
        EXPECT_EQ(Cell(copy.data, "ODDELENI.DB", id, "ODD"), QLatin1String(c.stored));
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")), c.informed);
        // Only the renumbered compartment took a typed value, so only there is the mark of the
        // number checked.
        if (QLatin1String(c.typed) == QLatin1String("7"))
            EXPECT_EQ(Cell(copy.data, "ODDELENI.DB", id, "ODD_br"), QStringLiteral("5"));
        editor.form->Session()->Release();
    }
}

// Two ways in which a typed number fails: the row to be renumbered is missing, or the number
// belongs to another compartment and the present one cannot be saved before leaving it. In both
// the compartment, its edits and the list must stay.
TEST(Editor, ACompartmentNumberThatCannotBeTakenKeepsTheCompartment)
{
    struct TCase {
        const char* typed;
        const char* removed; // the table whose row of the position goes behind the editor's back
        const char* error;
        QStringList list;    // the compartment list afterwards
    };
    const TCase cases[] = {
        // A free number, but the compartment's row is not there to take it.
        {"7", "ODDELENI.DB", "Nelze nastavit oddeleni 7.", {"  1", "  2", "  3", "  4"}},
        // The number of another compartment, and the edited compartment cannot be saved first.
        {"2", "ETAZ.DB", "Oddělení   2 již je v seznamu a zároveň nemohu uložit oddělení 1.", {"  1", "  2", "  3", "  4"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // The edit makes a save necessary before compartment 2 can be shown. Without it the second
        // case would have nothing that could fail.
        editor.Set("StGrm1VEK", QStringLiteral("66"));
        // The element whose row is removed must fit the table: the storey for ETAZ.DB, otherwise
        // the compartment.
        const TLevel level = QLatin1String(c.removed) == QLatin1String("ETAZ.DB") ? TLevel::Storey : TLevel::Compartment;
        RemoveRow(copy.data, c.removed, editor.form->CurrentAt(level)->RId());
        ui.QueueAnswer(platform::Answer::Yes);
        editor.Set("StGrm1ODD", QString::fromLatin1(c.typed));
        QTest::qWait(10);
        // Only the first line of the message is compared, as details may follow it. value(0)
        // yields an empty text when no error was shown, so that case fails the comparison instead
        // of reading past the list.
        EXPECT_EQ(ui.Texts(QStringLiteral("error")).value(0).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.error));
        EXPECT_EQ(editor.form->Session()->CompartmentList(), c.list);
        // The first character, the compartment number, is cut off: "1a1 1a1" becomes "a1 1a1".
        EXPECT_EQ(Position(*editor.form).mid(1), QStringLiteral("a1 1a1")); // same subcompartment, stand and group
        EXPECT_EQ(editor.Shown("StGrm1VEK"), QStringLiteral("66")); // the edits are still held
        editor.form->Session()->Release();
    }
}

// Follows the life of grid rows in three steps: an empty row that comes and goes with the focus, a
// deletion that asks first and reaches the table with the save, and the change of a field's mark
// by its button.
TEST(Editor, RowGridsAddAnEmptyRowAndDropItWhenLeftEmpty)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    auto* statuses = editor.Get<forest::ui::TStringGridMuj>("stGrmZvlSt");
    auto* species = editor.Get<forest::ui::TStringGridMuj>("stGrmDrevina");
    auto* away = editor.Get<QPushButton>("ButUlOdd");
    // The first step needs a grid without rows, because the empty row is added on entering such a
    // grid.
    ASSERT_EQ(statuses->rowCount(), 0);

    // Entering an empty grid adds its empty row; leaving it empty drops it again.
    statuses->setFocus();
    // Adding and dropping the row is checked after the event loop has run, so it may be done
    // outside the focus event itself.
    QTest::qWait(10);
    EXPECT_EQ(statuses->rowCount(), 1);
    away->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(statuses->rowCount(), 0);

    // Down on the last species row adds one; leaving it without a species code drops it.
    const int rows = species->rowCount();
    species->setFocus();
    // Rows count from 1, so the row count is also the index of the last row. Down adds a row only
    // from there.
    species->SetCell(0, rows);
    QTest::keyClick(species, Qt::Key_Down);
    EXPECT_EQ(species->rowCount(), rows + 1);
    away->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(species->rowCount(), rows);
    // Empty rows that came and went must not count as changes, or merely passing through a grid
    // would lead to a question about saving.
    EXPECT_FALSE(editor.form->Session()->HasChanges());

    // Ctrl+Del asks; "Ne" keeps the row, "Ano" deletes it, and the save removes its table row.
    species->setFocus();
    species->SetCell(0, 1);
    // Remembered before the deletion, to look for exactly this row in the table afterwards.
    const qint32 first = species->PrvekRadku(1)->RId();
    ui.QueueAnswer(platform::Answer::No);
    QTest::keyClick(species, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(species->rowCount(), rows);
    ui.QueueAnswer(platform::Answer::Yes);
    QTest::keyClick(species, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(species->rowCount(), rows - 1);
    EXPECT_EQ(ui.Texts(QStringLiteral("ask")),
              QStringList(2, QStringLiteral("Mám opravdu smazat řádek dřeviny?")));
    // Counted after "Yes" but before the save. The count drops by one only with the click below,
    // which shows that the deletion waited in memory until then.
    const int stored = Rows(copy.data, "DREVINA.DB");
    QTest::mouseClick(away, Qt::LeftButton);
    EXPECT_EQ(Rows(copy.data, "DREVINA.DB"), stored - 1);
    // Cell answers "?" when there is no row with the ID, so this proves that the right row has
    // gone and not just any row.
    EXPECT_EQ(Cell(copy.data, "DREVINA.DB", first, "DR_ZKR"), QStringLiteral("?"));

    // "Barva" turns the typed-in mark of the last edited field to the released one and back.
    editor.Set("StGrm1VEK", QStringLiteral("44"));
    forest::TObecnyLesniPrvek* storey = editor.form->CurrentAt(TLevel::Storey);
    EXPECT_EQ(forest::BarvaVlastnosti(storey, QStringLiteral("VEK")), forest::clAqua);
    QTest::mouseClick(editor.Get<QPushButton>("Button8"), Qt::LeftButton);
    EXPECT_EQ(forest::BarvaVlastnosti(storey, QStringLiteral("VEK")), forest::clYellow);
    QTest::mouseClick(editor.Get<QPushButton>("Button8"), Qt::LeftButton);
    EXPECT_EQ(forest::BarvaVlastnosti(storey, QStringLiteral("VEK")), forest::clAqua);
    editor.form->Session()->Release();
}

// The damage grid is laid over the species grid at the line of the current species. The test
// selects the damage cell of the second line, checks place and size of the grid, lets it grow by a
// row, and finally checks how the display switch decides its visibility at a refresh.
TEST(Editor, TheDamageRowsOpenOverTheSpeciesLineAndFollowTheCurrentSpecies)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    auto* species = editor.Get<forest::ui::TStringGridMuj>("stGrmDrevina");
    auto* damage = editor.Get<forest::ui::TStringGridMuj>("stGrmPoskozeni");
    const int column = species->SloupecProperty(QStringLiteral("Poskozeni_Ciselne_Prelamane"));
    // Above zero, not just found: the geometry below uses column - 1 as well.
    ASSERT_GT(column, 0);
    ASSERT_GE(species->rowCount(), 2);
    EXPECT_FALSE(damage->isVisible()); // hidden until asked for

    // Selecting the damage cell of the second line: that species becomes
    // current, the cell is not selected, and the damage rows lie over the
    // damage column and the one before it, their titles above the line.
    species->setFocus();
    species->SetCell(0, 1);
    species->SetCell(column, 2);
    QTest::qWait(20);
    auto* second = species->PrvekRadku(2);
    EXPECT_EQ(editor.form->Session()->LHC()->AktualniDrevinaKdyzJe(), second);
    EXPECT_NE(species->currentColumn(), column);
    ASSERT_TRUE(damage->isVisible());
    EXPECT_TRUE(forest::NastaveniRadku().ZobrazovatPoskozeni);
    // Column and row positions are relative to the grid's viewport. Adding the grid's own
    // position, its frame and, for the height, the header turns them into the coordinates in which
    // the damage grid is placed.
    const int frame = species->frameWidth();
    EXPECT_EQ(damage->x(), species->x() + frame + species->columnViewportPosition(column - 1));
    EXPECT_EQ(damage->width(), species->columnWidth(column - 1) + species->columnWidth(column));
    // Qt counts rows from 0, so row 1 here is the line that SetCell and PrvekRadku call 2.
    const int lineTop = species->y() + frame + species->horizontalHeader()->height() + species->rowViewportPosition(1);
    const int speciesBottom = species->y() + species->height();
    // The bottom edge of the damage titles has to meet the top of the species line, which puts the
    // first damage row level with it. Near the lower end of the species grid there is no room for
    // that, and the bottoms are aligned instead.
    const bool atTheLine = damage->y() + damage->horizontalHeader()->height() == lineTop;
    EXPECT_TRUE(atTheLine || damage->y() + damage->height() == speciesBottom); // or moved up to stay inside
    EXPECT_LE(damage->y() + damage->height(), speciesBottom);
    // A species without damage rows gets its first row on entering.
    QTest::qWait(20);
    EXPECT_GE(damage->rowCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), damage);

    // A damage kind typed into the empty row; Down on the last row then adds
    // a row, and the grid grows by one row.
    if (damage->rowCount() == 1 &&
        damage->PrvekRadku(1)->GetPropertyAsString(QStringLiteral("POSKOZ_D")).trimmed() == QLatin1String("0")) {
        // The empty row needs a damage kind first, since Down is meant to add a row after a filled
        // one.
        damage->SetCell(damage->SloupecProperty(QStringLiteral("POSKOZ_D")), 1);
        damage->edit(damage->currentIndex());
        auto* cell = damage->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(cell);
        cell->selectAll();
        QTest::keyClicks(cell, "12");
        QTest::keyClick(cell, Qt::Key_Return);
        QTest::qWait(20);
    }
    const int before = damage->rowCount();
    damage->setFocus();
    damage->SetCell(0, before);
    QTest::keyClick(damage, Qt::Key_Down);
    QTest::qWait(20);
    ASSERT_EQ(damage->rowCount(), before + 1);
    // Height of the grid: rows times (section size + 1), plus the header, plus 5. With a section
    // size of 20 and two rows that is 2 * 21 + 5 = 47 pixels and the header.
    const int rowHeight = damage->verticalHeader()->defaultSectionSize() + 1;
    EXPECT_EQ(damage->height(), rowHeight * (before + 1) + damage->horizontalHeader()->height() + 5);
    // Growing by a row must not push the grid out of the species grid at the bottom.
    EXPECT_LE(damage->y() + damage->height(), speciesBottom);

    // Left with only an empty row, the row goes and the grid is let go of;
    // with the display switch on, the refresh shows it again at the current species.
    const int damageRows = static_cast<forest::TDrevina*>(second)->PoskozeniMN()->PocetPrvku();
    editor.Get<QPushButton>("ButUlOdd")->setFocus();
    QTest::qWait(20);
    if (damageRows == 1 && damage->rowCount() == 1)
        EXPECT_EQ(static_cast<forest::TDrevina*>(second)->PoskozeniMN()->PocetPrvku(), 0);
    editor.form->Refresh();
    EXPECT_TRUE(damage->isVisible());
    // The same object, not equal contents: the grid has to work directly on the damage set of the
    // current species.
    EXPECT_EQ(damage->ObLesMN(), static_cast<forest::TDrevina*>(second)->PoskozeniMN());

    // Switched off, the refresh hides it.
    forest::NastaveniRadku().ZobrazovatPoskozeni = false;
    // The switch is reached through a free function and not through the window, so it is not tied
    // to this editor. Selecting the damage cell turned it on above. Setting it takes effect with
    // the refresh.
    editor.form->Refresh();
    EXPECT_FALSE(damage->isVisible());
    editor.form->Session()->Release();
}

// The edition is a setting of the management set and has to be in PHS.INI before the window opens,
// as the sizes checked here are those right after opening. Window and panel grow by the same 40
// pixels, so the border between them stays as it is.
TEST(Editor, ANationalParkSetOpensFortyPixelsHigherAndClosingKeepsTheCadastreNumbering)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    const QString phsIni = copy.phs + QStringLiteral("/PHS.INI");
    platform::IniFile(phsIni).WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProNarodniPark"),
                                          QStringLiteral("ANO"));
    {
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        QTest::qWait(20);
        // The usual size is written as a sum to show which part the edition adds.
        EXPECT_EQ(editor.form->size(), QSize(721, 519 + 40));
        EXPECT_EQ(editor.form->Panel()->size(), QSize(702, 455 + 40));
        editor.form->close();
    }
    // Read through a new IniFile after the window has gone, so the value comes from what the
    // closing left behind. compare() returns 0 when the texts are equal apart from case.
    EXPECT_EQ(platform::IniFile(phsIni).ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("Katastr6mist9Mist"))
                  .compare(QLatin1String("DleDat"), Qt::CaseInsensitive),
              0);
}

// Goes through the command buttons and the "Akce" menu on a single position. The steps build on
// each other: each button starts from the state the one before has left on the same storey, so
// their order matters.
TEST(Editor, CommandsOnTheCurrentPosition)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    forest::TObecnyLesniPrvek* group = editor.form->CurrentAt(TLevel::StandGroup);
    // Cadastre and office are noted before the command runs, since "POK" works with other
    // cadastres and must leave these two as they are.
    const QString cadastre = group->GetPropertyAsString(QStringLiteral("KU_KOD"));
    const QString office = group->GetPropertyAsString(QStringLiteral("LES_URAD"));

    // "POK" shows the twelve test cadastres and leaves the group as it was.
    QTest::mouseClick(editor.Get<QPushButton>("Button9"), Qt::LeftButton);
    const QStringList shown = ui.Texts(QStringLiteral("inform"));
    // An assertion, because first() and last() below need a list that is not empty.
    ASSERT_EQ(shown.size(), 12);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("650099  ")));
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("753785  ")));
    EXPECT_EQ(group->GetPropertyAsString(QStringLiteral("KU_KOD")), cadastre);
    EXPECT_EQ(group->GetPropertyAsString(QStringLiteral("LES_URAD")), office);
    EXPECT_FALSE(editor.form->Session()->HasChanges());

    // "Pror" on a storey with a cleaning area clears it.
    editor.Set("StGrm1PRO_P", QStringLiteral("1,5"));
    forest::TObecnyLesniPrvek* storey = editor.form->CurrentAt(TLevel::Storey);
    ASSERT_GT(storey->GetPropertyAsString(QStringLiteral("PRO_P")).replace(',', '.').toDouble(), 1.4);
    QTest::mouseClick(editor.Get<QPushButton>("ButPror"), Qt::LeftButton);
    EXPECT_EQ(storey->GetPropertyAsString(QStringLiteral("PRO_P")).replace(',', '.').toDouble(), 0.0);
    EXPECT_EQ(forest::BarvaVlastnosti(storey, QStringLiteral("PRO_P")), forest::clInfoBk);
    EXPECT_TRUE(editor.form->Session()->HasChanges());
    // Pressed again on the cleared storey, it proposes the cleaning and goes to its count.
    QTest::mouseClick(editor.Get<QPushButton>("ButPror"), Qt::LeftButton);
    EXPECT_GT(storey->GetPropertyAsString(QStringLiteral("PRO_P")).replace(',', '.').toDouble(), 0.0);
    EXPECT_FALSE(storey->GetPropertyAsString(QStringLiteral("PRO_NAL")).trimmed().isEmpty());
    // The focus shows where the user is to go on: after proposing the cleaning, the command jumps
    // to the field for its count.
    EXPECT_EQ(QApplication::focusWidget(), editor.Field("StGrm1PRO_POC"));
    // "TO" and "Zales" propose on a storey without them, and clear them when pressed again.
    for (const auto& [button, area] : {std::pair{"ButTO", "TO_P"}, std::pair{"ButZales", "ZAL_P_Zevlo"}}) {
        // The buttons toggle, so an area that is already there is cleared by a first click. Both
        // areas thus start from nothing, and the click under test is the one that proposes.
        if (storey->GetPropertyAsString(QString::fromLatin1(area)).replace(',', '.').toDouble() > 0.001)
            QTest::mouseClick(editor.Get<QPushButton>(button), Qt::LeftButton);
        ASSERT_LT(storey->GetPropertyAsString(QString::fromLatin1(area)).replace(',', '.').toDouble(), 0.001) << button;
        QTest::mouseClick(editor.Get<QPushButton>(button), Qt::LeftButton);
        EXPECT_GT(storey->GetPropertyAsString(QString::fromLatin1(area)).replace(',', '.').toDouble(), 0.0) << button;
    }

    // An "Akce" item runs the presentation row's actions; "Uprav ID v ODDELENI.DB" links every compartment row to the header.
    ui.Clear();
    // Menu items are found by their full text, so the odd spacing in the texts below has to match
    // the menu exactly.
    auto choose = [&editor](const QString& item) {
        for (QAction* action : editor.form->ActionMenu()->actions())
            if (action->text() == item)
                action->trigger();
    };
    for (const char* item : {"Výpočet zastoupení, zakmenění", "Určení kategorie porostu , zvl.statutu a ochr. přírody",
                             "Návrh hospodářských opatření"})
        choose(QString::fromUtf8(item));
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).isEmpty()) << ui.Texts(QStringLiteral("inform")).join("\n").toStdString();
    choose(QStringLiteral("Uprav ID v ODDELENI.DB"));
    // The tables are read directly and no save was clicked after the command, so the links must
    // have been written by the command itself. Each compartment's VAZBA is compared with the ID in
    // the first row of LHC.DB.
    auto header = OpenTable(copy.data, "LHC.DB");
    header->First();
    const QString id = header->FieldByName(QStringLiteral("ID")).AsString();
    auto compartments = OpenTable(copy.data, "ODDELENI.DB");
    for (compartments->First(); !compartments->Eof(); compartments->Next())
        EXPECT_EQ(compartments->FieldByName(QStringLiteral("VAZBA")).AsString(), id);
    editor.form->Session()->Release();
}

// The code of the group the window opens on selects the source of two lists. The two codes lie
// directly on either side of the limit: 1000000 still gets the longer lists with 20 and 16 items,
// 1000001 the shorter ones with 8 and 5.
TEST(Editor, TheCadastreListsFollowTheLengthOfTheOpeningGroupsCadastreCode)
{
    struct TCase {
        int cadastre;       // KU_KOD of the group the window opens on
        int cadastres;      // items of CobKU_KOD: KU6.DB of the program, or KATASTRY.DB of the set
        int offices;        // items of CobLES_URAD: ORP.DB, or Cis_LDU.DB
    };
    for (const TCase& c : {TCase{1000000, 20, 16}, TCase{1000001, 8, 5}}) {
        SCOPED_TRACE(c.cadastre);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        {
            // The table is opened in a block of its own, so it is let go of before the editor
            // opens the same file. Post() writes the changed record.
            auto groups = OpenTable(copy.data, "PS.DB");
            groups->First();
            groups->Edit();
            groups->FieldByName(QStringLiteral("KU_KOD")).SetAsInteger(c.cadastre);
            groups->Post();
        }
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        // Makes sure that the changed first row of PS.DB is really the group on which the window
        // opens. Otherwise the counts would say nothing about the code.
        ASSERT_EQ(editor.form->CurrentAt(TLevel::StandGroup)->GetPropertyAsInteger(QStringLiteral("KU_KOD")),
                  c.cadastre);
        EXPECT_EQ(editor.Get<QComboBox>("CobKU_KOD")->count(), c.cadastres);
        EXPECT_EQ(editor.Get<QComboBox>("CobLES_URAD")->count(), c.offices);
        editor.form->Session()->Release();
    }
}

// Three rounds with the same button: no directory chosen, a directory that works, and a path that
// cannot be a directory. Each round queues its path before the click, because the command asks for
// it while it runs.
TEST(Editor, BackupPacksTheDataDirectoryIntoTheChosenDirectory)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    // A place of its own for the window, so that a command that puts it back to a default position
    // would be noticed. The position is read back because the window system may not take it over
    // exactly.
    editor.form->move(123, 83);
    const QPoint where = editor.form->pos();
    // Nothing chosen: nothing written, and no code word shown.
    ui.QueuePath(QString());
    QTest::mouseClick(editor.Get<QPushButton>("ButZaloh"), Qt::LeftButton);
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), (QStringList{QStringLiteral("Zálohování nebude provedeno.")}));
    // A chosen directory is remembered and gets the archive, which the
    // closing message names; the main window stays where it was.
    ui.Clear();
    const QString target = copy.tmp.filePath(QStringLiteral("zalohy/nova"));
    ui.QueuePath(target);
    QTest::mouseClick(editor.Get<QPushButton>("ButZaloh"), Qt::LeftButton);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Two messages are expected in this order: the chosen directory, then the closing
    // text naming the archive.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              (QStringList{target, platform::JobDoneText({target + QStringLiteral("/ZevloData.zip")},
                                                         QStringLiteral("Zálohování provedeno."))}));
    EXPECT_EQ(editor.form->pos(), where);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/ZevloData.zip")));
    EXPECT_EQ(platform::IniFile(copy.phs + QStringLiteral("/PHS.INI"))
                  .ReadString(QStringLiteral("DATABASE"), QStringLiteral("AdresarProZalohovani")),
              target);
    // A "directory" that is a file cannot take the archive: the number of the failure is shown.
    ui.Clear();
    const QString file = copy.tmp.filePath(QStringLiteral("soubor"));
    // Opening for writing creates the empty file, and the temporary QFile closes it again at the
    // end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    ui.QueuePath(file);
    QTest::mouseClick(editor.Get<QPushButton>("ButZaloh"), Qt::LeftButton);
    ASSERT_EQ(ui.Texts(QStringLiteral("error")).size(), 1);
    const QString failure = ui.Texts(QStringLiteral("error")).front();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Zálohování neproběhlo v pořádku. Chyba č."))) << failure.toStdString();
    // Everything after "č." has to read as a number: "Chyba č. 5" leaves " 5", which gives 5. Text
    // that is not a number gives 0 and fails, as does an error number of 0.
    EXPECT_NE(failure.mid(failure.indexOf(QStringLiteral("č.")) + 2).toInt(), 0) << failure.toStdString();
    // The chosen path is still announced before the failure, as the last entry of the list.
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).endsWith(file));
    editor.form->Session()->Release();
}

// The new stand takes the place of the current one, and the stands from there on move up by one.
// The test follows the old second stand by its row ID: the number in its row must change, while
// the row stays the same.
TEST(Editor, InsertingAStandMovesTheLaterStandsOnByOneLetter)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    editor.Choose("CobMunPOR", QStringLiteral("2"));
    // Taken before the insertion, as the current stand is the new one afterwards.
    const qint32 second = editor.form->CurrentAt(TLevel::Stand)->RId();
    const int stands = Rows(copy.data, "POROST.DB");
    for (QAction* action : editor.form->ActionMenu()->actions())
        if (action->text() == QStringLiteral("Vlož porost do dílce"))
            action->trigger();
    EXPECT_EQ(editor.Shown("StGrm1POR"), QStringLiteral("2"));
    // The field still shows "2", so only this check tells the new stand from the old one that had
    // the number before.
    EXPECT_TRUE(editor.form->CurrentAt(TLevel::Stand)->BylNoveVytvoren());
    auto* selector = editor.Get<QComboBox>("CobMunPOR");
    QStringList letters;
    for (int i = 0; i < selector->count(); ++i)
        letters << selector->itemText(i);
    // Subcompartment 1a had three stands. With the new one the numbers run on without a gap or a
    // duplicate.
    EXPECT_EQ(letters, (QStringList{"1", "2", "3", "4"}));
    QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
    EXPECT_EQ(Rows(copy.data, "POROST.DB"), stands + 1);
    EXPECT_EQ(Cell(copy.data, "POROST.DB", second, "POR"), QStringLiteral("3"));
    EXPECT_TRUE(ui.Texts(QStringLiteral("ask")).isEmpty());
    editor.form->Session()->Release();
}

// The compartments are removed from the table before the editor starts, whereas an earlier test
// deletes them through the window. Either way the start has to end with one usable compartment.
TEST(Editor, AUnitWithoutCompartmentsOpensOnANewCompartmentZero)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    {
        auto compartments = OpenTable(copy.data, "ODDELENI.DB");
        // No Next() in the loop: after Delete() the following row is the current one, and a
        // further step would leave every second row in place.
        for (compartments->First(); !compartments->Eof();)
            compartments->Delete();
    }
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    EXPECT_EQ(editor.form->Session()->CompartmentList(), QStringList{QStringLiteral("  0")});
    EXPECT_EQ(editor.Shown("StGrm1ODD"), QStringLiteral("0"));
    // The new compartment has its row right after opening, without a save.
    EXPECT_EQ(Rows(copy.data, "ODDELENI.DB"), 1);
    editor.form->Session()->Release();
}

// The sample's tables are replaced by a set in the old layout holding nothing but the header row.
// Opening has to upgrade it, create compartment 0 and save it. The upgraded columns are then
// compared with the sample table by table.
TEST(Editor, AnOldLayoutSetIsUpgradedWhenOpenedAndSavesItsFirstCompartment)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    // The directory is emptied and made anew, so that no table in the current layout is left among
    // the old ones.
    QDir(copy.data).removeRecursively();
    QDir().mkpath(copy.data);
    storage::VytvorSaduPredUpravami(copy.data);
    {
        // The unit's header, as the sample has it.
        auto sample = OpenTable(kSamples + QStringLiteral("/ZDROJ"), "LHC.DB");
        auto header = OpenTable(copy.data, "LHC.DB");
        sample->First();
        header->Append();
        // Only columns known to both layouts are copied. FindField() returns null for a column the
        // old header does not have yet, and that column is passed over.
        for (int i = 0; i < sample->FieldCount(); ++i)
            if (platform::db::TField* field = header->FindField(sample->Fields(i).FieldName()))
                field->SetAsString(sample->Fields(i).AsString());
        header->Post();
    }
    // The columns the upgrades add (a leading "<" marks a widened one).
    auto notYetAdded = [&copy] {
        // Checks the starting point: if one of these columns were there already, the test would
        // not show that the upgrade adds it. Widened columns are skipped because they exist in the
        // old layout too, only narrower.
        for (const auto& [table, columns] : storage::TOvr98::SloupceUprav())
            if (platform::ExistsInDir(copy.data, table))
                for (const QString& column : columns)
                    if (!column.startsWith(QLatin1Char('<')))
                        EXPECT_FALSE(OpenTable(copy.data, qPrintable(table))->FindField(column))
                            << table.toStdString() << " " << column.toStdString();
    };
    notYetAdded();
    {
        TEditor editor(copy);
        // The upgrade runs while the window opens. If it fails there is no session, and the errors
        // shown so far explain why.
        ASSERT_TRUE(editor.form->Session()) << ui.Texts(QStringLiteral("error")).join("\n").toStdString();
        EXPECT_TRUE(ui.Texts(QStringLiteral("error")).isEmpty()) << ui.Texts(QStringLiteral("error")).join("\n").toStdString();
        EXPECT_EQ(editor.form->Session()->CompartmentList(), QStringList{QStringLiteral("  0")});
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        editor.form->Session()->Release();
    }
    EXPECT_TRUE(ui.Texts(QStringLiteral("error")).isEmpty()) << ui.Texts(QStringLiteral("error")).join("\n").toStdString();
    EXPECT_EQ(Rows(copy.data, "ODDELENI.DB"), 1);
    // Afterwards every table has the columns of the sample unit, which is written in the current layout,
    // except the columns of the Mirtal and national-park editions: this unit has neither.
    const QStringList editionColumns{QStringLiteral("FACE"),     QStringLiteral("BOTANLOK"), QStringLiteral("SEGMVYV"),
                                     QStringLiteral("PrirStan"), QStringLiteral("Biotop"),   QStringLiteral("RSO"),
                                     QStringLiteral("Revize"),   QStringLiteral("Prioritni"), QStringLiteral("Rok_Sum"),
                                     QStringLiteral("StupPriroz")};
    for (const QFileInfo& f : QDir(kSamples + QStringLiteral("/ZDROJ")).entryInfoList({QStringLiteral("*.DB")}, QDir::Files)) {
        // An assertion, so that a table the upgrade should have created is reported by name before
        // the code below tries to open it.
        ASSERT_TRUE(platform::ExistsInDir(copy.data, f.fileName())) << f.fileName().toStdString();
        auto sample = OpenTable(f.path(), qPrintable(f.fileName()));
        auto upgraded = OpenTable(copy.data, qPrintable(f.fileName()));
        for (int i = 0; i < sample->FieldCount(); ++i) {
            const QString column = sample->Fields(i).FieldName();
            // Both directions in one comparison: an ordinary column must be present, an edition
            // column such as Biotop must be absent. contains() respects case, so the names in the
            // list have to be spelt as in the sample's tables.
            EXPECT_EQ(upgraded->FindField(column) != nullptr, !editionColumns.contains(column))
                << f.fileName().toStdString() << " " << column.toStdString();
        }
    }
}

// The command is started without its settings file. It has to say which file it needs, and then
// leave the unit unchanged and the window usable.
TEST(Editor, LoadingTheGisAreasWithoutTheImportSettingsSaysSoAndChangesNothing)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    ui.Clear();
    QTest::mouseClick(editor.Get<QPushButton>("ButNacPlochy"), Qt::LeftButton);
    const QStringList warnings = ui.Texts(QStringLiteral("warn"));
    // Without a warning the loop below would check nothing, so an empty list ends the test here.
    ASSERT_FALSE(warnings.isEmpty());
    for (const QString& warning : warnings) // each names the missing settings
        EXPECT_TRUE(warning.contains(QStringLiteral("P0110NAC.INI"))) << warning.toStdString();
    EXPECT_FALSE(ui.Texts(QStringLiteral("inform")).contains(NotAvailableMessage())); // the command exists
    EXPECT_FALSE(editor.form->Session()->HasChanges());
    EXPECT_EQ(editor.Shown("StGrm1ODD"), QStringLiteral("1")); // the controls are bound again
    editor.form->Session()->Release();
}

// Works on a code list object alone, without an editor window. Two tables are tried, one that
// exists in the directory of code lists and one that does not, and finally an object of another
// class.
TEST(Editor, ThePropertyEditorFindsTheTableOfACodeList)
{
    platform::ScriptedInteraction ui;
    // No window is opened in this test, so the classes are registered here, before the first
    // object is created.
    RegisterEditorClasses();
    struct TCase {
        const char* table;
        bool found;
    };
    for (const TCase& c : {TCase{"KU6.DB", true}, TCase{"NENI.DB", false}}) {
        framework::TOwned<forest::TDatabaseClass> codeList(new forest::TDatabaseClass);
        // The code list gets directory and table name separately. Both must be set before its
        // table is asked for.
        codeList->SetDataSourcePath(kSamples + QStringLiteral("/CISELNIK"));
        codeList->SetDataSource(QString::fromLatin1(c.table));
        platform::db::TTable* table = TableOfCodeList(*codeList);
        EXPECT_EQ(table != nullptr, c.found) << c.table;
        if (table) {
            // The table has to be handed over open and with records, ready to be shown.
            EXPECT_TRUE(table->Active());
            EXPECT_GT(table->RecordCount(), 0);
        }
    }
    // Any other object stands for no table.
    framework::TOwned<forest::TLesniMnozina> set(new forest::TLesniMnozina);
    EXPECT_EQ(TableOfCodeList(*set), nullptr);
}

// A rules script whose only rule sends the cursor from StGrm1VEK to the target.
void WriteRules(const QString& file, const QString& target)
{
    // A failed assertion leaves only this function, not the test that calls it. Such an assertion
    // also requires the function to return void.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script builds nested elements by making each new one the active one: the rule set, in it
    // the field StGrm1VEK, in it a condition that holds without exception, and in that the target
    // put in for %1. It is written in code page 1250.
    f.write(platform::ToCp1250(QStringLiteral("ActiveElement = WORLD.ObjectModel\n"
                                              "CreateElement(TPohybKurzoru, PohybKurzoru)\n"
                                              "ActiveElement = PohybKurzoru\n"
                                              "CreateElement(TOkynkoTlacitko, StGrm1VEK)\n"
                                              "ActiveElement = StGrm1VEK\n"
                                              "CreateElement(TPodminkaSkoku, Vzdy)\n"
                                              "Vzdy.Podminka = 'vzdy'\n"
                                              "ActiveElement = Vzdy\n"
                                              "CreateElement(TOkynkoTlacitko, %1)\n")
                                   .arg(target)));
}

// The program's rules are present in every case and jump from StGrm1VEK to StGrm1TLOUSTKA. The
// target found after opening thus tells which script is in force: StGrm1ZAKM can only come from
// the management set, StGrm1TLOUSTKA means that the program's rules were used.
TEST(Editor, OpeningRunsTheProgramsCursorRulesOrTheManagementSetsInTheirPlace)
{
    using P = forest::ui::TPravidlaKurzoru::TPruchod;
    struct TCase {
        const char* phsRules; // none when empty; "!" an unreadable script, "#" one of 200,000 lines
        const char* target;
    };
    // A usable script of the management set replaces the program's rules. One that cannot be read
    // or is too long is reported, and the program's rules apply as if it were absent.
    for (const TCase& c : {TCase{"", "StGrm1TLOUSTKA"}, TCase{"StGrm1ZAKM", "StGrm1ZAKM"},
                           TCase{"!", "StGrm1TLOUSTKA"}, TCase{"#", "StGrm1TLOUSTKA"}}) {
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        WriteRules(copy.program + QStringLiteral("/PohKurz.kem"), QStringLiteral("StGrm1TLOUSTKA"));
        const QString phsFile = copy.phs + QStringLiteral("/PohKurz.kem");
        if (QString::fromLatin1(c.phsRules) == QLatin1String("!")) {
            // The file object ends with its branch, so the script is completely written before the
            // editor opens.
            QFile f(phsFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The beginning is valid and already creates the rule set. The failure comes only at
            // the unknown command, so a half-read script must not stay in force either.
            f.write("ActiveElement = WORLD.ObjectModel\nCreateElement(TPohybKurzoru, PohybKurzoru)\nNeznamyPrikaz(\n");
        } else if (QString::fromLatin1(c.phsRules) == QLatin1String("#")) {
            QFile f(phsFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("ActiveElement = WORLD.ObjectModel\nCreateElement(TPohybKurzoru, PohybKurzoru)\nActiveElement = PohybKurzoru\n");
            // Each line is a valid command with a name of its own, so it is the size of the script
            // and not its content that makes it unusable.
            for (int i = 0; i < 200000; ++i)
                f.write(QStringLiteral("CreateElement(TOkynkoTlacitko, Edit%1)\n").arg(i).toLatin1());
        } else if (*c.phsRules) {
            WriteRules(phsFile, QString::fromLatin1(c.phsRules));
        }
        {
            TEditor editor(copy);
            ASSERT_TRUE(editor.form->Session()) << c.phsRules;
            // Asks for the target of an ordinary pass from the age field, as the window would on
            // leaving it.
            EXPECT_EQ(forest::ui::PravidlaKurzoru().CilSkoku(QStringLiteral("StGrm1VEK"), P::Bezny),
                      QString::fromLatin1(c.target))
                << c.phsRules;
            // Only a failing script of the management set is reported.
            const QStringList errors = ui.Texts(QStringLiteral("error"));
            EXPECT_EQ(errors.size(), *c.phsRules == '!' || *c.phsRules == '#' ? 1 : 0) << c.phsRules;
            if (*c.phsRules == '#')
                EXPECT_TRUE(errors.value(0).startsWith(QStringLiteral("Soubor PohKurz.kem je na pravidla pohybu kurzoru příliš velký")))
                    << errors.value(0).toStdString();
        }
        // The closed window leaves no rules of its unit in force.
        EXPECT_EQ(forest::ui::PravidlaKurzoru().CilSkoku(QStringLiteral("StGrm1VEK"), P::Bezny),
                  forest::ui::kBezPravidel);
    }
}

// Opens the dialogs of the menu one after another and closes each at once. A title that is not
// empty proves that a dialog came up for the item.
TEST(Editor, TheCodeListMenuOpensItsDialogsOnTheUnitsManagementSet)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    auto* menu = editor.form->findChild<QMenu*>(QStringLiteral("PopupCisPHS"));
    ASSERT_TRUE(menu);
    // Triggers the first item with the given text and returns. Reaching the end means that no item
    // matched, which is recorded as a failure so that a renamed item does not go unnoticed.
    auto choose = [&](const QString& item) {
        for (QAction* action : menu->actions())
            if (action->text() == item)
                return action->trigger();
        ADD_FAILURE() << "no item " << item.toStdString();
    };
    for (const QString& item : {QStringLiteral("Číselník OLH"), QStringLiteral("Číselník majetků"),
                                QStringLiteral("Číselník katastrů"), QStringLiteral("Probírky"),
                                QStringLiteral("PLT dle  LT"), QStringLiteral("Meze bezlesí, jiných a ost. ")}) {
        // New in each round, so the title of the previous dialog cannot stand in for one that did
        // not open.
        QString title;
        // Set up before the item is chosen, because the dialog appears during that call. The
        // handler notes the title and rejects the dialog, so that the test can go on without a
        // user.
        WhenShown([&](QDialog& dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        });
        choose(item);
        EXPECT_FALSE(title.isEmpty()) << item.toStdString();
    }
    editor.form->Session()->Release();
}

} // namespace
} // namespace melvoj
