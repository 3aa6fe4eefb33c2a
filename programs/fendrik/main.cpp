// Fendrik: the felling outlook of a forest management unit.
#include "programs/fendrik/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return fendrik::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
