// Galvet: the numbered data checks; `--batch` runs them without a window.
#include "programs/galvet/kontroly/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return galvet::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
