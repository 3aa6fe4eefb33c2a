// The map main tool's messages that open windows: the data viewer or a map
// window for shown data, the explorers, the property editor, the layer
// import into a new DATA, and script lines handed over by the host.
#include "programs/quindar/map/ui/maintoolwindows.h"
#include "programs/quindar/map/draw/tests/maintoolclasses.h"
#include "programs/quindar/map/ui/layerimport.h"
#include "programs/quindar/map/ui/mapwindow.h"
#include "programs/quindar/map/ui/selectdir.h"

#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/registration.h"

#include "forest/codelists/databaseclass.h"
#include "framework/geometry/rectentity.h"
#include "framework/interpret/interpret.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/tests/blockwriter.h"
#include "programs/quindar/tests/blokcelku.h"
#include "script/explorer/explorer.h"
#include "script/explorer/propertyeditor.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "programs/quindar/map/ui/tests/whenshown.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

using maptest::WhenShown;

// Sends numbered messages to a TMainTool and checks which sub-tool, dialog or new element comes of
// them. Send() posts to the tool itself and pumps the event loop; SubTools() then lists the tool's
// children of one class. Steps for modal dialogs are queued with WhenShown before the message goes
// out, because the dialog runs while Send() is pumping. The world and its object model are shared
// by everything in a test, and TearDown() frees the world as a whole.
class MainToolMessages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        maptest::RegisterMainToolClasses();
        RegisterMapUiClasses();
        InstallMapWindows();
    }
    void SetUp() override { tool_ = new TMainTool; }
    void TearDown() override { Free(script::World()); }
    // Delivers the message as the world does.
    void Send(qint32 code, TElement* data)
    {
        tool_->PostMsg(code, tool_, data);
        // Lets the posted message, and messages posted in turn, be handled before the caller
        // looks. The number of rounds is fixed and no condition is awaited, so anything that needs
        // time as well must wait for itself.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    template <class T>
    QList<T*> SubTools()
    {
        // The pointers are borrowed from the tool: one passed to FreeTool() must not be used
        // again.
        QList<T*> found;
        TEntity* tools = tool_->GetTools();
        for (int i = 0; i < tools->GetCount(); ++i)
            if (auto* t = dynamic_cast<T*>(tools->GetElement(i)))
                found << t;
        return found;
    }
    TEntity* ObjectModel() { return script::World()->GetObjectModel(); }
    TMainTool* tool_ = nullptr;
    QTemporaryDir dir_;
};

TEST_F(MainToolMessages, ExplorersAndThePropertyEditorOpenOnTheData)
{
    // Both codes open an explorer: 36 a modal one without owners, 37 a modeless one with owners
    // and its own caption. An empty caption means that the caption is not compared.
    const struct {
        qint32 code;
        bool modal;
        bool owners;
        QString caption;
    } cases[] = {
        {36, true, false, QString()},
        {37, false, true, QStringLiteral("Model vlastníků")},
    };
    for (const auto& c : cases) {
        auto* data = new TOwnerEntity;
        data->SetName(QStringLiteral("Prvek%1").arg(c.code));
        ObjectModel()->SetNextElement(data);
        Send(c.code, data);
        QList<script::TExplorer*> explorers = SubTools<script::TExplorer>();
        ASSERT_EQ(explorers.size(), 1) << c.code;
        script::TExplorer* explorer = explorers.first();
        EXPECT_EQ(explorer->Input(), data) << c.code;
        EXPECT_EQ(explorer->Modal, c.modal) << c.code;
        EXPECT_EQ(explorer->ShowOwners, c.owners) << c.code;
        EXPECT_TRUE(explorer->GetForm()->isVisible()) << c.code;
        if (!c.caption.isEmpty())
            EXPECT_EQ(explorer->GetCaption(), c.caption);
        // Without this the round for code 37 would find two explorers and fail the count of one.
        tool_->FreeTool(explorer);
    }
    auto* edited = new TOwnerEntity;
    edited->SetName(QStringLiteral("Upravovany"));
    ObjectModel()->SetNextElement(edited);
    Send(56, edited);
    QList<script::TObjectPropertyEditor*> editors = SubTools<script::TObjectPropertyEditor>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors.first()->Edited(), edited);
    EXPECT_TRUE(editors.first()->GetForm()->isVisible());
}

TEST_F(MainToolMessages, ATableOpensInTheDataViewerAnyOtherElementInAMapWindow)
{
    {
        // The enclosing block ends the table object's life before the viewer opens the same file.
        platform::db::TTable t;
        t.SetDatabaseName(dir_.path());
        t.SetTableName(QStringLiteral("POKUS.DB"));
        t.FieldDefs().Add(QStringLiteral("ID"), platform::db::TFieldType::ftFloat);
        t.CreateTable();
        t.Open();
        for (double id : {1.0, 2.0}) {
            t.Append();
            t.Fields(0).SetAsFloat(id);
            t.Post();
        }
    }
    auto* codeList = new forest::TDatabaseClass;
    codeList->SetName(QStringLiteral("Pokus"));
    codeList->SetDataSourcePath(dir_.path());
    codeList->SetDataSource(QStringLiteral("POKUS.DB"));
    ObjectModel()->SetNextElement(codeList);
    // -1 tells "no grid was found" apart from a grid with 0 rows.
    int rowsShown = -1;
    QString caption;
    bool modal = false;
    // Everything of interest is copied into locals before reject(), since the viewer may be gone
    // by the time Send() returns. Closing it is also what lets Send() return.
    WhenShown<QDialog>([&](QDialog& viewer) {
        caption = viewer.windowTitle();
        modal = viewer.isModal();
        if (auto* grid = viewer.findChild<QTableView*>())
            rowsShown = grid->model()->rowCount();
        viewer.reject();
    });
    Send(30, codeList);
    EXPECT_EQ(caption, QStringLiteral("Prohlížení zdroje dat"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(rowsShown, 2);
    // The table went to the viewer alone; no map window was opened beside it.
    EXPECT_TRUE(SubTools<TFormToolManager>().isEmpty());

    // For an element that is no table, code 30 opens a map window just as 31 does.
    for (qint32 code : {30, 31}) {
        auto* map = new TRectEntity;
        map->GetRectangle()->IncludePoint(0, 0);
        map->GetRectangle()->IncludePoint(100, 80);
        ObjectModel()->SetNextElement(map);
        Send(code, map);
        QList<TFormToolManager*> managers = SubTools<TFormToolManager>();
        ASSERT_EQ(managers.size(), 1) << code;
        // The manager does not hold the map itself as its input but an envelope around it, so the
        // map is looked for among the envelope's elements.
        TEntity* envelope = managers.first()->Input()->AsEntity();
        ASSERT_NE(envelope, nullptr);
        EXPECT_GE(envelope->IndexOfElement(map), 0);
        EXPECT_NE(dynamic_cast<TStandardImageForm*>(managers.first()->Window()), nullptr);
        tool_->FreeTool(managers.first());
    }
}

// The sample's stand map shown from the modal model explorer ("Zobraz"):
// the map window opens in front and active, fitted to the map's layers,
// and its picture shows the areas.
TEST_F(MainToolMessages, AMapShownFromTheModalExplorerOpensInFrontFittedAndDrawn)
{
    quindarsample::ZapisBlokCelku(dir_.path());
    // The layer below names its block only as "DET.BLK"; this is the folder where the sample has
    // just written it.
    tool_->GetOptionsObject()->DataDirectory = dir_.path();
    tool_->AddToLayer(QStringLiteral("ARE_DET"), QStringLiteral("ARE"), QStringLiteral("DET.BLK"));
    auto* map = new TRectEntity;
    map->SetName(QStringLiteral("PorostniMapa"));
    ObjectModel()->SetNextElement(map);
    // The layer added as the start script adds it, without its extent.
    map->SetNextElement(tool_->FindOrCreateLayer(QStringLiteral("ARE_DET")));
    // Fixes the starting point: the map has no valid extent yet, so the positive scale checked
    // below has to come from the layers' own data.
    ASSERT_FALSE(map->GetIsValid());

    QDialog explorer;
    explorer.setWindowTitle(QStringLiteral("Prohlížeč modelu"));
    // An application-modal window blocks input to the other windows. The map window can be used on
    // top of it only by being modal itself, which activeModalWidget() checks below.
    explorer.setWindowModality(Qt::ApplicationModal);
    explorer.show();
    // With the explorer made active first, the later check passes only if the map window really
    // took the activation over.
    QApplication::setActiveWindow(&explorer);
    Send(30, map);
    QList<TFormToolManager*> managers = SubTools<TFormToolManager>();
    ASSERT_EQ(managers.size(), 1);
    auto* window = dynamic_cast<TStandardImageForm*>(managers.first()->Window());
    ASSERT_NE(window, nullptr);
    // Showing, activating and painting may need time beyond the event rounds in Send().
    QTest::qWait(50);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(QApplication::activeModalWidget(), window) << "the explorer would keep it blocked";
    EXPECT_GT(managers.first()->GetScale(), 0);
    // ScaleText(0) is the text of a scale of zero, so a different text means that a real scale has
    // reached the label.
    EXPECT_NE(window->findChild<QLabel*>(QStringLiteral("l_M"))->text(), ScaleText(0));
    const QImage& picture = *window->Bitmap();
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != qRgb(255, 255, 255);
    // Asks for more than a twentieth of the picture, so a few stray lines would not do: of 400 by
    // 300 pixels, over 6000 must differ from white.
    EXPECT_GT(drawn, picture.width() * picture.height() / 20);
    tool_->FreeTool(managers.first());
}

TEST_F(MainToolMessages, ImportedLayersBecomeANewData)
{
    blockwriter::TBlock block;
    block.lines.push_back(blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0));
    blockwriter::TArea area;
    area.cislo = 1;
    // Ties the area to line number 1, the square from (1000, 1000) written above; the reference
    // point (1050, 1050) lies inside it.
    area.lineNo = 1;
    area.reference = {1050, 1050};
    block.areas.push_back(area);
    const QString blockDir = dir_.filePath(QStringLiteral("DET.BLK"));
    block.Write(blockDir);
    tool_->GetOptionsObject()->DataDirectory = dir_.path();
    // Searches the object model afresh on each call, so the same question can be asked after the
    // cancelled import and after the accepted one.
    auto imported = [&] {
        QList<TRectEntity*> found;
        for (int i = 0; i < ObjectModel()->GetCount(); ++i)
            if (auto* e = dynamic_cast<TRectEntity*>(ObjectModel()->GetElement(i)); e && e->GetName() == u"DATA")
                found << e;
        return found;
    };

    QString startedIn;
    WhenShown<TF_layimpForm>([&](TF_layimpForm& form) {
        startedIn = form.Directory();
        form.reject();
    });
    Send(84, nullptr);
    // Compared as QDir objects, so two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(startedIn), QDir(dir_.path()));
    EXPECT_TRUE(imported().isEmpty()) << "cancelled: nothing added";

    WhenShown<TF_layimpForm>([&](TF_layimpForm& form) {
        form.SetDirectory(blockDir);
        form.AddFile(QStringLiteral("tn.are"));
        form.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    });
    Send(84, nullptr);
    ASSERT_EQ(imported().size(), 1);
    TRectEntity* data = imported().first();
    // The one line added in the dialog becomes one layer.
    ASSERT_EQ(data->GetCount(), 1);
    auto* layer = dynamic_cast<TInterpretLayer*>(data->GetElement(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerType, QStringLiteral("ARE"));
    // The layer already has its elements, so the block was read as part of the import.
    EXPECT_GT(layer->GetCount(), 0);
    // Neither the cancelled nor the accepted run leaves its dialog tool behind.
    EXPECT_TRUE(SubTools<TLayerImportDialog>().isEmpty());
}

TEST_F(MainToolMessages, ScriptLinesRunOnceArmedBySCRIPT)
{
    // The first line makes the object model the active element, so the second creates Skriptem
    // where made() looks for it.
    const QStringList lines = {QStringLiteral("ActiveElement = ObjectModel"),
                               QStringLiteral("CreateElement(TOwnerEntity, Skriptem)")};
    auto made = [&] { return ObjectModel()->FindElementByName(QStringLiteral("Skriptem")) != nullptr; };
    tool_->RunScriptLines({});
    tool_->RunScriptLines(lines);
    EXPECT_FALSE(made()) << "not armed";
    // The word works in lower case too. It only arms the tool for lines handed over later.
    tool_->RunScriptLines({QStringLiteral("script")});
    EXPECT_FALSE(made()) << "arming runs nothing";
    // An empty list in between does not use the arming up: the next call still runs its lines.
    tool_->RunScriptLines({});
    EXPECT_FALSE(made());
    tool_->RunScriptLines(lines);
    EXPECT_TRUE(made());
}

TEST_F(MainToolMessages, TheQuietCodesAreTakenAndDoNothing)
{
    const int tools = tool_->GetTools()->GetCount();
    for (qint32 code : {17, 25, 26, 87, 92, 93, 94, 97}) {
        // Passed straight to HandleMessage() instead of through Send(), because only so can the
        // test see the handled flag.
        TVardoMessage* message = new TVardoMessage(code, tool_, tool_, nullptr);
        bool handled = false;
        tool_->HandleMessage(message, handled);
        EXPECT_TRUE(handled) << code;
        // HandleMessage() takes the pointer by reference, so Free() gets it as the call left it.
        Free(message);
    }
    // An unchanged count shows that none of the codes opened a tool.
    EXPECT_EQ(tool_->GetTools()->GetCount(), tools);
}

} // namespace
