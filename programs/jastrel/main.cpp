// Jastrel: the management-set rule editor; `--batch` works without a window.
#include "programs/jastrel/phs/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return jastrel::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
