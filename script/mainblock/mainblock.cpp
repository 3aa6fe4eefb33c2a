#include "script/mainblock/mainblock.h"

#include "dialogs/uiscript/uiscript.h"
#include "dialogs/unitlist/seznamcelku.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/modellock.h"
#include "script/console/commandlinedlg.h"
#include "script/explorer/explorer.h"
#include "script/kem/kemnodes.h"
#include "script/props/properties.h"
#include "script/shell/maintool.h"

#include <QApplication>
#include <QWidget>

namespace script {

TMainTool* StartShell(const QStringList& arguments)
{
    framework::RegisterKernelClasses();
    RegisterShellClasses();
    RegisterKemClasses();
    RegisterPropertyClasses();
    dialogs::RegisterUnitListClasses();
    InstallKemConsole();
    InstallExplorerAndPropertyEditor();
    framework::InstallMainThreadModelLock();
    auto* tool = new TMainTool;
    tool->SetArguments(arguments);
    tool->DoIt();
    return tool;
}

int RunMainBlock(QApplication& app)
{
    TMainTool* tool = StartShell(app.arguments().mid(1));
    // The main window comes up before the message loop runs, as a main form does.
    if (QWidget* window = tool->MainWindow())
        window->show();
    // The message loop runs a scripted run when one is asked for (VARDO_UI_SCRIPT).
    return dialogs::uiscript::RunEventLoop();
}

} // namespace script
