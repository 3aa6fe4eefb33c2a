#pragma once
// The application object and the top level of every program. No exception
// ends a program by aborting it:
// - one that an event handler lets escape (a click, a timer, a posted
//   message, in any window or modal dialog) is shown as its Czech message
//   through Ui() and the program goes on, its windows usable; the silent
//   break (EAbort of the dataset layer or of the framework) shows nothing;
// - one that escapes the program's start or its message loop ends the
//   program with exit code 1 after its message is written to the standard
//   error stream and, when the program shows its windows to a user, in a
//   dialog.
// A run nobody can answer (a batch run, a scripted run, a platform without a
// screen) opens no dialog for an error: it goes to the standard error stream
// (a scripted run logs it). A program started without a display says so in
// Czech and ends with exit code 1 before it opens anything.
// The application object also makes the Czech locale the default and loads
// Qt's Czech texts, so that the standard dialogs read in Czech, and fits
// every window to the screen as it is shown (platform/ui).
#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {
class QtInteraction;
}

namespace dialogs::uiscript {

class TApplication final : public QApplication {
public:
    // Without a display (platform/cli/headless.h) the program ends here with
    // its Czech message and exit code 1, also when Qt cannot reach the
    // display that the environment names.
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool showingError_ = false;
};

// Whether the program's messages reach a user in dialogs: a platform with a
// screen and no scripted run. The application object must stand.
bool ShowsDialogs();

// The user interaction of a program with windows, Ui() from its start to
// its end: in a scripted run the script's (uiscript.h, begun here), on a
// platform without a screen the quiet one of the standard error stream,
// else Qt's dialogs over the main window.
class TProgramUi {
public:
    TProgramUi();
    ~TProgramUi();
    TProgramUi(const TProgramUi&) = delete;
    TProgramUi& operator=(const TProgramUi&) = delete;
    // The window that owns Qt's dialogs (nullptr: none).
    void SetParent(QWidget* window);
    // The program's exit code at its end: `code`, or 1 when its scripted
    // run failed.
    int End(int code);

private:
    std::unique_ptr<platform::QtInteraction> dialogs_;
    bool scripted_ = false;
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
