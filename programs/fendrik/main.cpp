// Fendrik: the felling outlook of a forest management unit.
#include "programs/fendrik/davka.h"

#include "platform/cli/guard.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    // The chart is drawn through the GUI; a run without a window needs no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return fendrik::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
