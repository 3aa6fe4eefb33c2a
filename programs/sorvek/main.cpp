// Sorvek: the output tables of a forest management unit.
#include "programs/sorvek/batch.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([&] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return sorvek::SpustDavku(app.arguments().mid(1), out, err);
    });
}
