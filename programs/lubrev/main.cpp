// Lubrev: the field notebook of chosen compartments.
#include "programs/lubrev/davka.h"

#include "platform/cli/guard.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // The notebook is printed through the GUI; a run without a window needs
    // no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lubrev::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
