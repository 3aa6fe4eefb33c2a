#pragma once
// The program's main block: registers the classes of the shell, creates
// the main tool (which creates the world and installs its hooks), lets it
// open the main window, load the plug-ins and the cursors, and runs the
// message loop. The main thread holds the model lock while it handles
// events.
#include <QStringList>

class QApplication;

namespace script {

class TMainTool;

// Everything before the message loop; `arguments` without the program name.
TMainTool* StartShell(const QStringList& arguments);
// StartShell, shows the main window, then the message loop; answers its
// exit code.
int RunMainBlock(QApplication& app);

} // namespace script
