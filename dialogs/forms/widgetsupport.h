#pragma once
// What the data-layer utilities need of the window system: the sound of a
// beep and the status line painted during long work.
#include <QString>

class QLineEdit;

namespace dialogs {

// Makes AlarmBeep sound through the application's beep; a program calls it
// once at start.
void InstallWidgetBeep();

// The text into the status edit (repainted at once when it is showing),
// then the pending window messages processed, so the text is seen during
// long work; without an edit only the messages are processed.
void ShowStatusText(const QString& text, QLineEdit* edit = nullptr);

} // namespace dialogs
