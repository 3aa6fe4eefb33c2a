#pragma once
// The application object and the top level of every program. No exception
// ends a program by aborting it:
// - one that an event handler lets escape (a click, a timer, a posted
//   message, in any window or modal dialog) is shown as its Czech message
//   through Ui() and the program goes on, its windows usable; the silent
//   break (EAbort of the dataset layer or of the framework) shows nothing;
// - one that escapes the program's start or its message loop ends the
//   program with exit code 1 after its message is written to the standard
//   error stream and, outside a scripted run, shown in a dialog.
#include <QApplication>

#include <functional>

namespace dialogs::uiscript {

class TApplication final : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool showingError_ = false;
};

// Runs `body` (the windows and the message loop) and answers its exit code,
// or 1 when an exception escapes it.
int RunProgram(const std::function<int()>& body);

} // namespace dialogs::uiscript
