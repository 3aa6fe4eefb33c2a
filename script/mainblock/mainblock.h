#pragma once
// The program's main block: registers the classes of the shell, creates
// the main tool (which creates the world and installs its hooks), lets it
// open the main window, load the plug-ins and the cursors, and runs the
// message loop. The main thread holds the model lock while it handles
// events.
#include <QStringList>

#include <functional>

class QApplication;
class QWidget;

namespace script {

class TMainTool;
class TOldMainTool;

// What a program makes in place of the shell's own: its main tool (made
// after the shell's classes are registered, so that it may register its
// own classes in place of theirs) and a main window made before the main
// tool (a tool whose run opens no window of its own).
struct TMainBlockParts {
    std::function<TOldMainTool*()> MakeTool;
    std::function<QWidget*()> MakeWindow;
};

// Everything before the message loop; `arguments` without the program name.
TMainTool* StartShell(const QStringList& arguments);
// The same with the program's own parts (the shell's where one is empty);
// `window` gets the window made by `parts.MakeWindow`, else the main tool's.
TOldMainTool* StartShell(const QStringList& arguments, const TMainBlockParts& parts, QWidget** window = nullptr);
// StartShell, shows the main window, then the message loop; answers its
// exit code.
int RunMainBlock(QApplication& app, const TMainBlockParts& parts = {});

} // namespace script
