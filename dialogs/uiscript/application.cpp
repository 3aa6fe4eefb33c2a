#include "dialogs/uiscript/application.h"

#include "dialogs/uiscript/uiscript.h"
#include "framework/kernel/errors.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"
#include "platform/db/types.h"
#include "platform/text/dates.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qtinteraction.h"
#include "platform/ui/qttranslations.h"
#include "platform/ui/windowfit.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dialogs::uiscript {

namespace {

// While the application object is made: Qt's messages are held back, so
// that a platform that cannot reach its display ends the program with the
// Czech message alone instead of Qt's English ones and an abort.
struct TStartMessages {
    QString Program;
    QtMessageHandler Previous = nullptr;
    std::vector<QString> Held;
};

TStartMessages& StartMessages()
{
    static TStartMessages messages;
    return messages;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    TStartMessages& start = StartMessages();
    if (type == QtFatalMsg) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", platform::cli::NoDisplayMessage(start.Program).toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    start.Held.push_back(qFormatLogMessage(type, context, text));
}

// Before QApplication: a program without a display ends here.
int& StartWithDisplay(int& argc, char** argv)
{
    TStartMessages& start = StartMessages();
    start.Program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    if (const std::optional<int> code = platform::cli::RefuseWithoutDisplay(start.Program))
        std::exit(*code);
    start.Previous = qInstallMessageHandler(HoldStartMessage);
    platform::BeginCzechSystemLocale();
    return argc;
}

// The application stands: the held messages go out as Qt would have written them.
void ReleaseStartMessages()
{
    TStartMessages& start = StartMessages();
    qInstallMessageHandler(start.Previous);
    for (const QString& held : start.Held)
        std::fprintf(stderr, "%s\n", held.toLocal8Bit().constData());
    start.Held.clear();
}

void WriteError(const QString& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(StartWithDisplay(argc, argv), argv)
{
    ReleaseStartMessages();
    // Qt's own dialogs in Czech (texts and dates, also the file dialogs'
    // dates, which Qt formats in its system locale), and every window
    // fitted to the screen.
    platform::EndCzechSystemLocale();
    platform::UseCzechLocale();
    platform::InstallQtTranslations(*this);
    platform::InstallWindowFitting(*this);
}

bool ShowsDialogs() { return !ScriptedRunAsked() && !platform::WindowlessPlatform(); }

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::db::EAbort&) {
    } catch (const framework::EAbort&) {
    } catch (...) {
        const QString message = platform::cli::ErrorMessage(std::current_exception());
        // One message window at a time: a handler that fails again while it
        // is shown (a paint, a timer) only writes to the error stream.
        bool shown = false;
        if (!showingError_) {
            showingError_ = true;
            try {
                platform::Ui().Error(message);
                shown = true;
            } catch (...) {
            }
            showingError_ = false;
        }
        if (!shown)
            WriteError(message);
    }
    return false;
}

TProgramUi::TProgramUi()
{
    scripted_ = BeginScriptedRun();
    if (scripted_ || !ShowsDialogs())
        return;
    dialogs_ = std::make_unique<platform::QtInteraction>();
    platform::SetUi(dialogs_.get());
}

TProgramUi::~TProgramUi()
{
    if (dialogs_)
        platform::SetUi(nullptr);
    if (scripted_)
        EndScriptedRun();
}

void TProgramUi::SetParent(QWidget* window)
{
    if (dialogs_)
        dialogs_->SetParent(window);
}

int TProgramUi::End(int code)
{
    if (dialogs_) {
        dialogs_->SetParent(nullptr);
        platform::SetUi(nullptr);
        dialogs_.reset();
    }
    if (scripted_) {
        scripted_ = false;
        if (EndScriptedRun() && code == 0)
            return 1;
    }
    return code;
}

int RunProgram(const std::function<int()>& body)
{
    try {
        return body();
    } catch (...) {
        const QString message = platform::cli::ErrorMessage(std::current_exception());
        WriteError(message);
        // Nobody closes a dialog of a scripted run or on a platform without a screen.
        if (qApp && ShowsDialogs()) {
            try {
                platform::QtInteraction().Error(message);
            } catch (...) {
            }
        }
        return 1;
    }
}

int RunMainWindow(int& argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& makeWindow,
                  const std::function<bool(QWidget&)>& prepare)
{
    TApplication app(argc, argv);
    TProgramUi ui;
    const int result = RunProgram([&] {
        const std::unique_ptr<QWidget> window = makeWindow();
        ui.SetParent(window.get());
        if (prepare && !prepare(*window)) {
            ui.SetParent(nullptr);
            return 1;
        }
        window->show();
        const int code = RunEventLoop();
        ui.SetParent(nullptr);
        return code;
    });
    return ui.End(result);
}

} // namespace dialogs::uiscript
