#include "dialogs/uiscript/application.h"

#include "dialogs/uiscript/uiscript.h"
#include "framework/kernel/errors.h"
#include "platform/cli/guard.h"
#include "platform/db/types.h"
#include "platform/text/dates.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qtinteraction.h"
#include "platform/ui/qttranslations.h"
#include "platform/ui/windowfit.h"

#include <cstdio>

namespace dialogs::uiscript {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt's own dialogs in Czech (texts and dates), and every window fitted
    // to the screen.
    platform::UseCzechLocale();
    platform::InstallQtTranslations(*this);
    platform::InstallWindowFitting(*this);
}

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
            std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
    return false;
}

int RunProgram(const std::function<int()>& body)
{
    try {
        return body();
    } catch (...) {
        const QString message = platform::cli::ErrorMessage(std::current_exception());
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        // A scripted run has nobody to close a dialog.
        if (qEnvironmentVariableIsEmpty("VARDO_UI_SCRIPT")) {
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
    platform::QtInteraction ui;
    platform::SetUi(&ui);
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
    platform::SetUi(nullptr);
    return result;
}

} // namespace dialogs::uiscript
