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

TOldMainTool* StartShell(const QStringList& arguments, const TMainBlockParts& parts, QWidget** window)
{
    framework::RegisterKernelClasses();
    RegisterShellClasses();
    RegisterKemClasses();
    RegisterPropertyClasses();
    dialogs::RegisterUnitListClasses();
    InstallKemConsole();
    InstallExplorerAndPropertyEditor();
    framework::InstallMainThreadModelLock();
    QWidget* ownWindow = parts.MakeWindow ? parts.MakeWindow() : nullptr;
    TOldMainTool* tool = parts.MakeTool ? parts.MakeTool() : new TMainTool;
    tool->SetArguments(arguments);
    tool->DoIt();
    if (window)
        *window = ownWindow ? ownWindow : tool->MainWindow();
    return tool;
}

TMainTool* StartShell(const QStringList& arguments)
{
    return static_cast<TMainTool*>(StartShell(arguments, TMainBlockParts{}));
}

int RunMainBlock(QApplication& app, const TMainBlockParts& parts)
{
    QWidget* window = nullptr;
    StartShell(app.arguments().mid(1), parts, &window);
    // The main window comes up before the message loop runs, as a main form does.
    if (window)
        window->show();
    // The message loop runs a scripted run when one is asked for (VARDO_UI_SCRIPT).
    return dialogs::uiscript::RunEventLoop();
}

} // namespace script
