// The map window of a form tool manager: keys and mouse become messages,
// the coordinates and scale are shown, closing waits for the manager.
#include "programs/quindar/map/ui/mapwindow.h"

#include "programs/quindar/map/draw/registration.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/world.h"
#include "platform/print/printer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// The active tool that writes down the messages the window posts (the
// mouse events with their point), leaving them to the manager.
class TZapisovac : public TInteractiveTool {
    VARDO_CLASS(TZapisovac, TInteractiveTool)
public:
    // Writes each message down as its number, followed by the point for mouse events: message 63
    // at (30, 40) becomes "63 30,40". Apart from Redraw, handled is left as it came.
    void HandleMessage(TVardoMessage*& message, bool& handled) override
    {
        if (!message)
            return;
        QString zapis = QString::number(message->Message());
        if (auto* mouse = dynamic_cast<TVardoMouseEvent*>(message))
            zapis += QStringLiteral(" %1,%2").arg(mouse->X).arg(mouse->Y);
        Zapsane << zapis;
        // Redraw is claimed here and its data kept, so that a test can see which element was to be
        // drawn again.
        if (message->Message() == mapmsg::Redraw) {
            Data = message->Data();
            handled = true;
        }
    }
    QStringList Zapsane;
    // Borrowed from the last Redraw message and only compared by address.
    TElement* Data = nullptr;
};
VARDO_DESCRIBE(TZapisovac) {}

// Puts one initialised form tool manager into a world of its own and gives it a model of 1000 by
// 800 as input. The window under test is the one the manager makes, reached through Form().
class MapWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapDrawClasses();
        // Comes before the manager is created, so that its window is a TStandardImageForm.
        // TearDown() takes the factory away again, because it is static and would outlive the
        // fixture.
        InstallMapWindows();
        world_.reset(new TWorld);
        world_->InstallApplicationHooks();
        manager_ = new TFormToolManager;
        manager_->Initialize();
        world_->SetNextElement(manager_);
        model_.reset(new TRectEntity);
        model_->GetRectangle()->IncludePoint(0, 0);
        model_->GetRectangle()->IncludePoint(1000, 800);
        manager_->SetInput(model_.get());
    }
    void TearDown() override { TFormToolManager::SetWindowFactory({}); }
    void Pump()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // Looked up anew on each call, since closing can take the window from the manager. The result
    // is null when there is no window or it is of another class.
    TStandardImageForm* Form() { return dynamic_cast<TStandardImageForm*>(manager_->Window()); }
    TOwned<TWorld> world_;
    TFormToolManager* manager_ = nullptr;
    TOwned<TRectEntity> model_;
};

TEST_F(MapWindow, PartsCaptionsAndTools)
{
    TStandardImageForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(manager_->GetCaption(), QStringLiteral("Zobrazovač"));
    EXPECT_EQ(manager_->GetWidth(), 400);
    for (const char* name : {"Image", "Panel1", "l_x", "l_y", "l_M", "Tools", "PopupMenu1"})
        EXPECT_NE(form->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    auto* tools = form->findChild<QMenu*>(QStringLiteral("Tools"));
    // A new manager starts with a single tool, which is also the checked one.
    ASSERT_EQ(tools->actions().size(), 1); // the viewer
    EXPECT_EQ(tools->actions()[0]->objectName(), QStringLiteral("TViewer"));
    EXPECT_TRUE(tools->actions()[0]->isChecked());
}

TEST_F(MapWindow, KeysMouseAndScale)
{
    manager_->DoIt();
    Pump();
    TStandardImageForm* form = Form();
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("l_M"))->text().isEmpty());
    // Read after DoIt() and Pump(), once the view has been fitted, as the base for the doubling by
    // F6.
    const double scale = manager_->GetScale();
    QTest::keyClick(form, Qt::Key_F6);
    Pump();
    EXPECT_DOUBLE_EQ(manager_->GetScale(), 2 * scale);
    form->Mouse(mapmsg::MouseMove, 0, 0, 10, 20);
    Pump();
    // Converted after the zoom, so the labels match only if the window also reckons with the new
    // scale.
    const TWorldPoint p = manager_->PixelToWorld(10, 20);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("l_x"))->text(), QString::number(p.X, 'f', 2));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("l_y"))->text(), QString::number(p.Y, 'f', 2));
}

TEST_F(MapWindow, TheFirstCloseRequestGoesToTheManager)
{
    // The close request may end in the manager being freed, and a plain pointer could not tell.
    TWeakRef<TFormToolManager> weak(manager_);
    Form()->show();
    // close() returns false when the window ignores the close event.
    EXPECT_FALSE(Form()->close()); // refused: the manager is asked to close
    Pump();
    // Two outcomes are accepted: the manager is gone, or it is still there but without a window.
    if (TFormToolManager* m = weak.Get())
        EXPECT_EQ(m->Window(), nullptr);
}

// Finds a menu entry by its exact text, the "&" of the shortcut included, and returns null when
// the menu or the entry is not there.
QAction* Polozka(QMenuBar* lista, const QString& nabidka, const QString& polozka)
{
    for (QAction* a : lista->actions())
        if (a->text() == nabidka && a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == polozka)
                    return b;
    return nullptr;
}

TEST_F(MapWindow, FileMenuToolBarAndDragsBecomeMessages)
{
    auto* zapisovac = new TZapisovac;
    manager_->AddTool(zapisovac);
    // The recorder must be the active tool to see the window's messages before the manager does.
    manager_->SetActiveTool(zapisovac);
    TStandardImageForm* form = Form();
    QMenuBar* lista = form->menuBar();
    EXPECT_EQ(lista->actions().value(0)->text(), QStringLiteral("&Soubor"));
    // The hidden tool bar: the quick view with its hint, the hidden "Link",
    // the popup menu of seven items without actions.
    auto* toolBar = form->findChild<QToolBar*>(QStringLiteral("ToolBar"));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->isHidden());
    auto* quickView = form->findChild<QToolButton*>(QStringLiteral("b_QuickView"));
    ASSERT_NE(quickView, nullptr);
    EXPECT_EQ(quickView->toolTip(), QStringLiteral("Rychlé, informativní zobrazení"));
    auto* link = form->findChild<QPushButton*>(QStringLiteral("btn_Link"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("Link"));
    // Asked relative to the form, because isVisible() would be false for every child of a form
    // that is not shown, hidden or not.
    EXPECT_FALSE(link->isVisibleTo(form));
    auto* popup2 = form->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    ASSERT_NE(popup2, nullptr);
    EXPECT_EQ(popup2->actions().size(), 7);
    EXPECT_EQ(popup2->actions().value(4)->text(), QStringLiteral("Plovoucí"));

    int nastaveni = 0;
    // Takes the place of the printer setup dialog, which would wait for a user. It counts its
    // calls and, as the count is then at least 1, always answers true.
    platform::print::SetPrinterSetupHookForTests([&](platform::print::TPrinter&) { return ++nastaveni > 0; });
    // A null zprava means that the entry posts nothing: the printer setup is opened by the window
    // itself and seen only through the counter.
    const struct {
        const char* nabidka;
        const char* polozka;
        const char* zprava;
    } pripady[] = {
        {"&Soubor", "&Otevřít", "23"},
        {"&Soubor", "&Uložit pod názvem", "24"},
        {"&Tisk", "&Nastavení", nullptr},
    };
    for (const auto& p : pripady) {
        zapisovac->Zapsane.clear();
        QAction* a = Polozka(lista, QString::fromUtf8(p.nabidka), QString::fromUtf8(p.polozka));
        ASSERT_NE(a, nullptr) << p.polozka;
        a->trigger();
        Pump();
        EXPECT_EQ(zapisovac->Zapsane, p.zprava ? QStringList{QString::fromLatin1(p.zprava)} : QStringList{}) << p.polozka;
    }
    EXPECT_EQ(nastaveni, 1);
    // The hook holds a reference to the local counter, so it has to go before the test returns.
    platform::print::SetPrinterSetupHookForTests({});

    zapisovac->Zapsane.clear();
    quickView->click();
    Pump();
    // One click does three things: it posts message 50, switches the manager to quick view and
    // leaves the button checked.
    EXPECT_EQ(zapisovac->Zapsane, QStringList{QStringLiteral("50")});
    EXPECT_TRUE(manager_->GetQuickView());
    EXPECT_TRUE(quickView->isChecked());

    // A drag over the picture: start, over at the pointer, drop, end.
    zapisovac->Zapsane.clear();
    QWidget* picture = form->findChild<QWidget*>(QStringLiteral("Image"));
    QMimeData data;
    data.setText(QStringLiteral("x"));
    // The entering point (10, 20) does not show up in the record; only the move message 63 carries
    // its point, the others say 0,0.
    QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &enter);
    QDragMoveEvent move(QPoint(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &move);
    // This one event yields two messages, 64 for the drop and 65 for the end of the drag.
    QDropEvent drop(QPointF(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &drop);
    Pump();
    EXPECT_EQ(zapisovac->Zapsane, (QStringList{QStringLiteral("62 0,0"), QStringLiteral("63 30,40"), QStringLiteral("64 0,0"),
                                               QStringLiteral("65 0,0")}));
}

TEST_F(MapWindow, AnElementDroppedJoinsTheInputAndIsDrawn)
{
    auto* zapisovac = new TZapisovac;
    manager_->AddTool(zapisovac);
    manager_->SetActiveTool(zapisovac);
    TOwned<TRectEntity> prvek(new TRectEntity);
    prvek->SetName(QStringLiteral("les"));
    // Well outside the model's 1000 by 800, so the input's right edge can reach 2100 only by
    // taking in the dropped element.
    prvek->GetRectangle()->IncludePoint(2000, 2000);
    prvek->GetRectangle()->IncludePoint(2100, 2100);
    // The manager shows its input in an envelope of its own: the dropped
    // element's envelope joins it.
    auto* vstup = dynamic_cast<TRectEntity*>(manager_->Input());
    ASSERT_NE(vstup, nullptr);
    // The count before the drop is also the index at which the new envelope is expected.
    const int pred = vstup->GetCount();
    Form()->DropElement(prvek.get());
    Pump();
    ASSERT_EQ(vstup->GetCount(), pred + 1);
    TElement* obalka = vstup->GetElement(pred);
    EXPECT_NE(obalka, prvek.get());
    EXPECT_EQ(obalka->Name(), QStringLiteral("Obálka: les"));
    EXPECT_DOUBLE_EQ(vstup->GetMaxX(), 2100);
    EXPECT_TRUE(zapisovac->Zapsane.contains(QStringLiteral("33")));
    // Data is set by Redraw alone, so this shows that the new envelope was sent to be drawn, not
    // the whole input.
    EXPECT_EQ(zapisovac->Data, obalka);
}

// Uses no fixture, as the dialog needs neither a world nor a manager.
TEST(ScaleDialog, F1AsksForTheTopicOfTheFocusedControl)
{
    QStringList temata;
    // The hook catches the topic instead of letting help open. It refers to the local list and is
    // therefore cleared before the test ends.
    SetHelpTopicHookForTests([&](const QString& t) { temata << t; });
    Tf_SetScale dialog;
    dialog.show();
    dialog.Combo()->setFocus();
    QTest::keyClick(dialog.Combo(), Qt::Key_F1);
    SetHelpTopicHookForTests({});
    // The topic is made of the dialog's name and that of the focused control, joined by an
    // underscore.
    EXPECT_EQ(temata, QStringList{QStringLiteral("Tf_SetScale_Combo")});
    EXPECT_EQ(dialog.Combo()->itemText(dialog.Combo()->count() - 1), QStringLiteral("Zobraz vše"));
}

} // namespace
