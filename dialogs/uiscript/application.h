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
// It also makes the Czech locale the default and loads Qt's Czech texts, so
// that the standard dialogs read in Czech, and fits every window to the
// screen as it is shown (platform/ui).
#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>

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

// The whole life of a program with one main window: the application,
// Ui() as dialogs on the window, the window made by `makeWindow` once the
// application stands, `prepare` (when given; false ends the program with
// 1) before it is shown, then the message loop under RunProgram.
int RunMainWindow(int& argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& makeWindow,
                  const std::function<bool(QWidget&)>& prepare = {});

} // namespace dialogs::uiscript
