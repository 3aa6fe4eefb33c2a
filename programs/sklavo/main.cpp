// Sklavo: felling percentages by management set.
#include "programs/sklavo/davka.h"

#include "platform/cli/guard.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // The reports are drawn through the GUI; a run without a window needs
    // no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return sklavo::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
