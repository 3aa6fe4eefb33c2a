#pragma once
// Scripted runs: a program driven by a file of steps, as a user would drive
// it, for tests and demonstrations (the language: docs/scripted-runs.md).
//
//   VARDO_UI_SCRIPT=steps.txt VARDO_UI_LOG=run.log melvoj
//
// The steps run once the main window is shown, one a line, each on the
// event loop, so that a step reaches the widgets of a modal dialog that an
// earlier step opened. Messages and questions that go through Ui() and
// Dotazy() are answered from the queue of `answer` steps and logged as
// "DIALOG caption | text lines | pressed button"; `show` logs
// "NAME=text"; a step that cannot be done, a question without an answer,
// or a dialog left open at the end logs "ERROR …", ends the run and makes
// the exit code non-zero. After the last step the program quits.
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

namespace dialogs::uiscript {

// The program's message loop (QApplication::exec). With VARDO_UI_SCRIPT set
// it runs that script and logs to VARDO_UI_LOG (UTF-8; the standard error
// stream without it). Answers the exit code: non-zero when the run failed.
// The application object is a TApplication (application.h), so that an
// event handler's failure is shown instead of ending the program.
int RunEventLoop();

// Whether VARDO_UI_SCRIPT asks for a scripted run.
bool ScriptedRunAsked();
// Begins the scripted run, when one is asked for, at the program's start,
// before it makes its windows: the log is opened and the run answers Ui()
// and Dotazy() from then on, so that a message before the main window is
// logged and a question there takes the `answer` steps that open the
// script (without one the run fails and the program ends with 1). The
// message loop then runs the steps. Answers whether it began one now.
bool BeginScriptedRun();
// Ends the scripted run at the program's end (one that the program ended
// before its last step fails so); answers whether the run failed.
bool EndScriptedRun();

// One run of a script's steps on the event loop. While it exists it answers
// the messages and questions of Ui() and Dotazy().
class TUiScript final : public QObject {
public:
    // `log` gets one line a record (not owned; it outlives the run).
    TUiScript(const QStringList& lines, QIODevice& log);
    ~TUiScript() override;

    // Schedules the first step; `done(exitCode)` is called once after the
    // last step or the first error (RunEventLoop quits the application there).
    void Start(std::function<void(int)> done);
    bool Failed() const;
    bool Finished() const;
    // Whether steps other than blank and comment lines are left.
    bool StepsLeft() const;
    // Records an error that ends the run.
    void Fail(const QString& text);

private:
    class TImpl;
    std::unique_ptr<TImpl> impl_;
};

} // namespace dialogs::uiscript
