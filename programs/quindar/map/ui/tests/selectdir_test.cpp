// The folder dialog and its tool.
#include "programs/quindar/map/ui/selectdir.h"

#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quindar::map;

namespace {

// Presses the button of the folder dialog once it is shown.
void PressWhenShown(const char* button)
{
    // Polls every 10 ms, because DoIt returns only after the dialog is closed and the press must
    // come from inside its event loop. The timer is on the heap since it outlives this function.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"f_SelectDir" && w->isVisible()) {
                // Stopped before the click, so no later tick can press a button again.
                timer->stop();
                timer->deleteLater();
                w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
                return;
            }
    });
    timer->start(10);
}

TEST(SelectDir, CancelKeepsTheFolderAndOkTakesTheChosenOne)
{
    QTemporaryDir dir;
    QDir().mkdir(dir.filePath("a"));
    framework::TOwned<TSelectDirDialog> tool(new TSelectDirDialog);
    tool->Directory = dir.filePath("a");
    PressWhenShown("CancelBtn");
    tool->DoIt();
    EXPECT_EQ(tool->Directory, dir.filePath("a"));
    PressWhenShown("OKBtn");
    tool->DoIt();
    // Compared as folders, so a different spelling of the same path still passes.
    EXPECT_EQ(QDir(tool->Directory), QDir(dir.filePath("a")));
}

TEST(SelectDir, NewFolders)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    Tf_SelectDir dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Výběr složky"));
    dialog.SetFolder(dir.path());
    const struct {
        const char* name;
        bool made;
    } cases[] = {{"nova", true}, {"nova", false}, {"../ven", false}, {"", false}};
    for (const auto& c : cases) {
        // Puts the dialog back on the same parent, whatever folder the previous round left
        // selected.
        dialog.SetFolder(dir.path());
        ui.Clear();
        EXPECT_EQ(dialog.NewFolder(QString::fromLatin1(c.name)), c.made) << c.name;
        EXPECT_EQ(ui.Texts("error").size(), c.made ? 0 : 1) << c.name;
    }
    EXPECT_TRUE(QDir(dir.filePath("nova")).exists());
    EXPECT_FALSE(QDir(dir.filePath("../ven")).exists());
}

} // namespace
