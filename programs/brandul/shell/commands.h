#pragma once
// The report commands of the main window, registered by the component name
// of their menu item or button. One command runs at a time: while it runs
// the menu and the buttons are disabled, and a second command that the
// progress texts let through is refused with a message.
#include <QString>

#include <functional>

namespace brandul {

class TFVybHkPt;

using TPrikazOkna = std::function<void(TFVybHkPt& okno)>;

void RegisterMainCommand(const QString& name, TPrikazOkna prikaz);
bool MainCommandRegistered(const QString& name);
// Runs the command of that name; false when none is registered.
bool RunMainCommand(TFVybHkPt& okno, const QString& name);
// A command is running now.
bool MainCommandRunning();
// The message of a command refused while another one runs.
QString CommandRunningMessage();

} // namespace brandul
