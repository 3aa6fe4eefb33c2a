// The floor of a program's start: a bare Qt Widgets program that shows one
// window and quits once it is shown. Like the suite's programs it prints
// its usage for --help and says so without a display instead of aborting.
#include "platform/cli/arguments.h"
#include "platform/cli/headless.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

const platform::cli::TUsage kUsage{"Použití: bench_barewindow\n"
                                   "Ukáže jedno okno a skončí, jakmile je ukázané (spodní mez startu programu).\n",
                                   0, 0};

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> code = platform::cli::EarlyExit(argc, argv, {}, kUsage))
        return *code;
    if (const std::optional<int> code = platform::cli::RefuseWithoutDisplay(QStringLiteral("bench_barewindow")))
        return *code;
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Okno"));
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
