// The map window of a form tool manager: keys and mouse become messages,
// the coordinates and scale are shown, closing waits for the manager.
#include "programs/quindar/map/ui/mapwindow.h"

#include "programs/quindar/map/draw/registration.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/world.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

class MapWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapDrawClasses();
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
    const double scale = manager_->GetScale();
    QTest::keyClick(form, Qt::Key_F6);
    Pump();
    EXPECT_DOUBLE_EQ(manager_->GetScale(), 2 * scale);
    form->Mouse(mapmsg::MouseMove, 0, 0, 10, 20);
    Pump();
    const TWorldPoint p = manager_->PixelToWorld(10, 20);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("l_x"))->text(), QString::number(p.X, 'f', 2));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("l_y"))->text(), QString::number(p.Y, 'f', 2));
}

TEST_F(MapWindow, TheFirstCloseRequestGoesToTheManager)
{
    TWeakRef<TFormToolManager> weak(manager_);
    Form()->show();
    EXPECT_FALSE(Form()->close()); // refused: the manager is asked to close
    Pump();
    if (TFormToolManager* m = weak.Get())
        EXPECT_EQ(m->Window(), nullptr);
}

} // namespace
