/*
 * Tests the explorer and the property editor against a small element model, with windows created
 * but driven from code instead of by a user. Each test builds a TModel, which registers the
 * classes, creates the main tool and records requests, and then attaches a tool to it or lets
 * OpenOn or a script make one. Requests and grid clicks travel as posted messages, so a test must
 * let the event loop run with Wait before it checks their effect. The TModel destructor frees the
 * world, so nothing taken from the model may be used after it.
 */
#include "framework/kernel/kernel.h"
#include "framework/kernel/models.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/scriptedinteraction.h"
#include "framework/kernel/modellock.h"
#include "script/explorer/explorer.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemexecution.h"
#include "platform/db/table.h"
#include "script/dataview/viewdata.h"
#include "script/explorer/propertyeditor.h"
#include "script/shell/maintool.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTableView>
#include <QTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "script/kem/tests/kemtestsupport.h"

#include <gtest/gtest.h>

namespace script {
namespace {

using framework::TOwned;

using script::testing::Wait;

// A main tool whose explorer and editor requests are recorded, and a small
// model: ROOT holds A (which holds A1) and B; B is also held by A.
struct TModel {
    TModel()
    {
        framework::RegisterKernelClasses();
        RegisterShellClasses();
        RegisterExplorerClasses();
        RegisterPropertyEditorClasses();
        tool = new TMainTool;
        // The factories only note the code and return no tool, so a request leaves a trace in
        // requests without opening a window.
        TMainTool::SetExplorerFactory([this] { requests << 36; return nullptr; });
        TMainTool::SetPropertyEditorFactory([this] { requests << 56; return nullptr; });
        root = Entity("ROOT");
        a = Entity("A");
        b = Entity("B");
        a1 = Entity("A1");
        root->SetNextElement(a);
        root->SetNextElement(b);
        a->SetNextElement(a1);
        // B gets its second owner here, after ROOT. The owners test relies on that order and the
        // column test on the count of 2.
        a->SetNextElement(b);
        World()->GetObjectModel()->SetNextElement(root);
    }
    ~TModel()
    {
        // The factories are static and capture this model, so they must be cleared before it goes.
        TMainTool::SetExplorerFactory(nullptr);
        TMainTool::SetPropertyEditorFactory(nullptr);
        framework::Free(World());
    }
    static framework::TOwnerEntity* Entity(const char* name)
    {
        auto* e = new framework::TOwnerEntity;
        e->SetName(QLatin1String(name));
        return e;
    }
    TMainTool* tool;
    framework::TOwnerEntity *root, *a, *b, *a1;
    QList<int> requests;
};

// Reads the direct children only. A node not yet expanded would give its placeholder, so callers
// expand it first.
QStringList Children(QTreeWidgetItem* node)
{
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i)
        names << node->child(i)->text(0);
    return names;
}

TEST(Explorer, LazyTreeListStatusAndRequests)
{
    TModel m;
    auto* explorer = new TExplorer;
    m.tool->AddTool(explorer);
    explorer->DoIt();
    // GetForm builds the window if there is none, so the check is on its visibility and not on a
    // null pointer.
    EXPECT_FALSE(explorer->GetForm()->isVisible()) << "no Input, nothing shown";
    explorer->SetInput(m.root);
    explorer->DoIt();
    TExplorerForm* form = explorer->GetForm();
    QTreeWidgetItem* top = form->Tree()->topLevelItem(0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->childCount(), 1) << "one placeholder until expanded";
    top->setExpanded(true);
    EXPECT_EQ(Children(top), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(top->child(1)->childCount(), 0) << "a leaf has no expand button";
    EXPECT_EQ(form->List()->topLevelItemCount(), 2);
    EXPECT_EQ(form->StatusText(), QStringLiteral("ROOT (TOwnerEntity) R+"));
    top->setExpanded(false);
    EXPECT_EQ(top->childCount(), 1) << "collapsing discards the children";
    // The collapse threw the child nodes away, so the node must be expanded again before child(0)
    // can be selected.
    top->setExpanded(true);
    form->Tree()->setCurrentItem(top->child(0));
    EXPECT_EQ(form->StatusText(), QStringLiteral("A (TOwnerEntity) R+"));
    // The list now shows the contents of A, which are A1 and B; the count happens to equal that of
    // ROOT.
    EXPECT_EQ(form->List()->topLevelItemCount(), 2);
    form->Request(56);
    form->Request(36);
    // Both requests are only posted so far. They arrive in the order they were made.
    Wait(20);
    EXPECT_EQ(m.requests, (QList<int>{56, 36}));
    form->SetListHidden(true);
    EXPECT_FALSE(form->List()->isVisibleTo(form));
    form->SetListHidden(false);
    EXPECT_GE(form->Tree()->minimumWidth(), 50);
}

TEST(Explorer, ImagesAndColumnsFromTheClassModels)
{
    TModel m;
    QTemporaryDir dir;
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("uzel.png"));
    ASSERT_TRUE(picture.save(file));
    // This file does not exist but must keep its place in the list: the class model asks for image
    // 1, which is the second entry. If a failed load were dropped, the picture would move to index
    // 0 and the node would have no icon.
    World()->GetSystemRegister()->GetImages()->SetNextValue(QStringLiteral("Q:\\NENI.BMP"));
    World()->GetSystemRegister()->GetImages()->SetNextValue(QStringLiteral("X:") + file);
    // Maps the drive letter X to the root directory, so that "X:" followed by an absolute path
    // finds the saved picture.
    qputenv("VARDO_DRIVE_X", "/");
    framework::TRegisterClassModels* models = World()->GetSystemRegister()->GetClassModels();
    models->SetNewClassName(QStringLiteral("TOwnerEntity"));
    framework::TRegisterClassModel* model = models->ActualClassModel();
    ASSERT_TRUE(model);
    model->SetPropertyAsString(QStringLiteral("ImageIndex"), QStringLiteral("1"));
    model->SetPropertyAsString(QStringLiteral("SubClass"), QStringLiteral("TOwnerEntity"));
    auto* column = new framework::TPropertyModel;
    // The name of the property model selects the property to read, and its Value becomes the
    // column's caption.
    column->SetName(QStringLiteral("OwnersCount"));
    column->SetPropertyAsString(QStringLiteral("Value"), QStringLiteral("Vlastníků"));
    model->GetPropertyModels()->SetNextElement(column);
    auto* explorer = new TExplorer;
    m.tool->AddTool(explorer);
    explorer->SetInput(m.root);
    // The images, the class model and the drive mapping must all be in place before this call,
    // which builds the tree and the list from them.
    explorer->DoIt();
    TExplorerForm* form = explorer->GetForm();
    EXPECT_FALSE(form->Tree()->topLevelItem(0)->icon(0).isNull());
    QTreeWidget* list = form->List();
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Vlastníků"));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("2")) << "B has two owners";
    // The environment belongs to the whole process, so the mapping would otherwise reach later
    // tests.
    qunsetenv("VARDO_DRIVE_X");
}

TEST(Explorer, ListStylesIconsListAndReport)
{
    TModel m;
    auto* explorer = new TExplorer;
    m.tool->AddTool(explorer);
    explorer->SetInput(m.root);
    explorer->DoIt();
    TExplorerForm* form = explorer->GetForm();
    const QList<QAbstractButton*> buttons = form->StyleButtons();
    ASSERT_EQ(buttons.size(), 3);
    const char* hints[] = {"Obsah pravého okna zobrazí jako ikony", "Obsah pravého okna zobrazí jako seznam",
                           "Obsah pravého okna zobrazí jako seznam s vlastnostmi"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(hints[i]));
    // Icons at start: the icon view shows the items of the detail list.
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(form->ListStyle(), TExplorerForm::TListStyle::Icons);
    EXPECT_EQ(form->IconList()->viewMode(), QListView::IconMode);
    // isVisibleTo asks whether the view would show if the form did, so the answer does not depend
    // on the window being on screen.
    EXPECT_TRUE(form->IconList()->isVisibleTo(form));
    EXPECT_FALSE(form->List()->isVisibleTo(form));
    ASSERT_EQ(form->IconList()->count(), 2);
    EXPECT_EQ(form->IconList()->item(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(form->IconList()->item(1)->text(), QStringLiteral("B"));
    // One button at a time: list, then report.
    buttons[1]->click();
    EXPECT_EQ(form->ListStyle(), TExplorerForm::TListStyle::List);
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_EQ(form->IconList()->viewMode(), QListView::ListMode);
    buttons[2]->click();
    EXPECT_EQ(form->ListStyle(), TExplorerForm::TListStyle::Report);
    EXPECT_TRUE(form->List()->isVisibleTo(form));
    EXPECT_FALSE(form->IconList()->isVisibleTo(form));
    // A refill for another node reaches every style; a hidden list hides them all.
    form->SetListStyle(TExplorerForm::TListStyle::Icons);
    // Setting the style from code must move the checked button too, not only the view.
    EXPECT_TRUE(buttons[0]->isChecked());
    QTreeWidgetItem* top = form->Tree()->topLevelItem(0);
    top->setExpanded(true);
    form->Tree()->setCurrentItem(top->child(0));
    ASSERT_EQ(form->IconList()->count(), 2);
    // A1 was added to A before B, so it comes first; under ROOT the first item was A.
    EXPECT_EQ(form->IconList()->item(0)->text(), QStringLiteral("A1"));
    form->SetListHidden(true);
    EXPECT_FALSE(form->IconList()->isVisibleTo(form));
    EXPECT_FALSE(form->List()->isVisibleTo(form));
    // Showing the list again must bring back the view of the current style, here the icons, and
    // not the detail list.
    form->SetListHidden(false);
    EXPECT_TRUE(form->IconList()->isVisibleTo(form));
}

TEST(Explorer, OwnersModeListsEveryOwner)
{
    TModel m;
    auto* explorer = new TExplorer;
    m.tool->AddTool(explorer);
    explorer->ShowOwners = true;
    // Set before DoIt, so the check at the end also shows that opening the explorer keeps a
    // caption given earlier.
    explorer->SetCaption(QStringLiteral("Model vlastníků"));
    explorer->SetInput(m.b);
    explorer->DoIt();
    QTreeWidgetItem* top = explorer->GetForm()->Tree()->topLevelItem(0);
    top->setExpanded(true);
    // The owners appear in the order in which they took B: ROOT first, then A.
    EXPECT_EQ(Children(top), (QStringList{QStringLiteral("ROOT"), QStringLiteral("A")}));
    EXPECT_EQ(explorer->GetCaption(), QStringLiteral("Model vlastníků"));
}

TEST(Explorer, AnElementFreedWhileShownReadsAsNone)
{
    TModel m;
    auto* explorer = new TExplorer;
    m.tool->AddTool(explorer);
    explorer->SetInput(m.root);
    explorer->DoIt();
    TExplorerForm* form = explorer->GetForm();
    QTreeWidgetItem* top = form->Tree()->topLevelItem(0);
    top->setExpanded(true);
    QTreeWidgetItem* nodeA = top->child(0);
    // Owner 0 of A1 is A. The tree is not told, so nodeA stays a valid item whose element is gone.
    m.root->FreeElement(m.a1->GetOwner(0)); // A goes, with A1
    EXPECT_FALSE(TExplorerForm::ElementOf(nodeA));
    form->Tree()->setCurrentItem(nodeA);
    EXPECT_EQ(form->StatusText(), QString());
    nodeA->setExpanded(true);
    // The node had a placeholder, as A held elements. Expanding it must remove that and add
    // nothing.
    EXPECT_EQ(nodeA->childCount(), 0);
    // Compared with a count taken beforehand, so the check covers just the request that follows.
    const int before = m.requests.size();
    form->Request(56);
    Wait(10);
    EXPECT_EQ(m.requests.size(), before) << "no element selected: no request";
}

TEST(PropertyEditor, GridsWritesAndAFreedObject)
{
    TModel m;
    // Stands in for the user interface and records the messages, so that Inform returns without a
    // person to answer it.
    platform::ScriptedInteraction ui;
    auto* editor = new TObjectPropertyEditor;
    m.tool->AddTool(editor);
    editor->SetInput(m.a);
    editor->DoIt();
    TFProp* form = editor->GetForm();
    EXPECT_EQ(form->ClassLabel()->text(), QStringLiteral("A : TOwnerEntity"));
    EXPECT_TRUE(form->Pages()->isTabEnabled(TObjectPropertyEditor::ElementPage));
    EXPECT_EQ(form->Pages()->tabText(TObjectPropertyEditor::ElementPage), QStringLiteral("TOwnerEntity"));
    QTableWidget* grid = form->Grid(TObjectPropertyEditor::ElementPage);
    // The row is searched by name, because its number depends on the order in which the base class
    // declares its properties.
    int nameRow = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text() == QLatin1String("Name"))
            nameRow = r;
    ASSERT_GE(nameRow, 1);
    EXPECT_EQ(grid->item(nameRow, 1)->text(), QStringLiteral("A"));
    const int rows = grid->rowCount();
    // A value typed into the cell is written on a double click (code 66).
    form->Pages()->setCurrentIndex(TObjectPropertyEditor::ElementPage);
    // Changes only the cell; the element keeps its old name until the message is handled. The
    // element page was brought to the front first because the editor reads the name and value from
    // the current tab.
    grid->item(nameRow, 1)->setText(QStringLiteral("Áčko"));
    auto* msg = new framework::TVardoTextMessage;
    msg->SetMessage(GridDoubleClick);
    msg->SetReceiver(editor);
    // Column 1 is the value column, the one that writes; column 0 would only report the class.
    msg->SetText(QStringLiteral("1,%1").arg(nameRow));
    msg->Post();
    Wait(20);
    EXPECT_EQ(m.a->GetName(), QStringLiteral("Áčko"));
    EXPECT_EQ(grid->rowCount(), rows) << "a refill overwrites its rows";
    editor->CellChosen(0, nameRow);
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("TOwnerEntity")});
    // The object freed while shown: nothing more is read or written.
    m.root->FreeElement(m.a);
    // Both calls find no edited object and return before touching the grids or the property
    // reader.
    editor->CellChosen(1, nameRow);
    editor->FillGrids();
    EXPECT_FALSE(editor->Edited());
}

TEST(PropertyEditor, ObjectsThatAreNoElementsAndNilReferences)
{
    TModel m;
    TObjectPropertyEditor* editor = TObjectPropertyEditor::OpenOn(World()->GetApplication());
    ASSERT_TRUE(editor->Edited());
    // The application object is no element, so there is no framework base to fill the first page.
    EXPECT_FALSE(editor->GetForm()->Pages()->isTabEnabled(TObjectPropertyEditor::ElementPage));
    auto* onWorld = new TObjectPropertyEditor;
    m.tool->AddTool(onWorld);
    onWorld->SetInput(World());
    onWorld->DoIt();
    QTableWidget* grid = onWorld->GetForm()->Grid(TObjectPropertyEditor::PropertyPage);
    // Starts empty, so a missing property row fails the comparison instead of passing as "nil".
    QString mainForm;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text() == QLatin1String("ApplicMainForm"))
            mainForm = grid->item(r, 1)->text();
    EXPECT_EQ(mainForm, QStringLiteral("nil"));
    editor->GetForm()->close();
    // Closing only schedules the window's deletion. Delivering it here destroys the window, and
    // with it the ownerless editor while the model still exists; the editor pointer must not be
    // used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A program on its script thread calls the explorer: the window opens on
// the main thread and belongs to the main tool.
TEST(Explorer, OpenedByAScriptOnTheMainThread)
{
    TModel m;
    // Must precede the start of the script, which reaches the model from its own thread.
    framework::InstallMainThreadModelLock();
    auto program = CompileKem({QStringLiteral("PROGRAM t;"), QStringLiteral("BEGIN"),
                               QStringLiteral("  e: Element := WORLD.ObjectModel\\ROOT.Explorer();"), QStringLiteral("END.")});
    // The execution gets a bare pointer. As program is declared first it is destroyed last and
    // outlives the run.
    TKemExecution execution(program.get(), World());
    ASSERT_TRUE(execution.Start());
    ASSERT_TRUE(execution.WaitForEnd(10000));
    EXPECT_EQ(execution.LastResult().End, TKemRunResult::TEnd::Done) << execution.LastResult().Message.toStdString();
    TExplorer* explorer = nullptr;
    // Looking through the main tool's own list also proves that the explorer was attached to it.
    for (int i = 0; i < m.tool->ToolCount(); ++i)
        if (auto* e = dynamic_cast<TExplorer*>(m.tool->GetTool(i)))
            explorer = e;
    ASSERT_TRUE(explorer);
    // A widget belongs to the thread that created it, so this shows that the script thread did not
    // build the window itself.
    EXPECT_EQ(explorer->GetForm()->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(explorer->GetForm()->Tree()->topLevelItem(0)->text(0), QStringLiteral("ROOT"));
}

TEST(PropertyEditor, NameColumnOfATableOpensTheDataViewer)
{
    // The class name first, then the table's records in the viewer
    // (modal); an object that stands for no table shows only its class.
    TModel m;
    platform::ScriptedInteraction ui;
    // Declared before the table, so the directory is removed only after the table object has gone.
    QTemporaryDir dir;
    platform::db::TTable table;
    table.SetTableName(dir.filePath(QStringLiteral("RADKY.DBF")));
    table.FieldDefs().Add(QStringLiteral("ID"), platform::db::TFieldType::ftInteger);
    table.CreateTable();
    table.Open();
    for (int id : {1, 2, 3}) {
        table.Append();
        table.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        table.Post();
    }
    // Only B stands for the table; A serves as the counter-example below.
    SetTableOfObject([&](framework::TPersistent& o) { return &o == m.b ? &table : nullptr; });
    // The value -1 means that no viewer was seen, which differs from a viewer with 0 rows.
    int viewerRows = -1;
    auto closeViewer = [&] {
        // The viewer blocks its caller in exec, so the closing has to be scheduled before it
        // opens. The timer then fires inside the viewer's own event loop, counts the rows and ends
        // it with reject.
        QTimer::singleShot(50, [&] {
            if (auto* viewer = dynamic_cast<TF_ViewData*>(QApplication::activeModalWidget())) {
                viewerRows = viewer->Grid()->model()->rowCount();
                viewer->reject();
            }
        });
    };
    auto* onB = new TObjectPropertyEditor;
    m.tool->AddTool(onB);
    onB->SetInput(m.b);
    onB->DoIt();
    closeViewer();
    // The row plays no part in column 0; any row gives the same result.
    onB->CellChosen(0, 1);
    EXPECT_EQ(viewerRows, 3);
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("TOwnerEntity")});

    viewerRows = -1;
    auto* onA = new TObjectPropertyEditor;
    m.tool->AddTool(onA);
    onA->SetInput(m.a);
    onA->DoIt();
    // Armed here too, so that a viewer opened by mistake would be counted and closed instead of
    // blocking the test.
    closeViewer();
    onA->CellChosen(0, 1);
    // Longer than the timer's 50 ms, so it fires while the locals it refers to still exist.
    Wait(100);
    EXPECT_EQ(viewerRows, -1) << "no table, no viewer";
    // The installed answer refers to the local table and model and must not outlive them.
    SetTableOfObject(nullptr);
}

} // namespace
} // namespace script
