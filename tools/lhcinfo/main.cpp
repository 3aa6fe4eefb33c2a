// lhcinfo: recognises and loads a forest management unit and prints it
// (see lhcinfo.h).
#include "tools/lhcinfo/lhcinfo.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lhcinfo::Spust(QCoreApplication::arguments().mid(1), out, err);
    });
}
