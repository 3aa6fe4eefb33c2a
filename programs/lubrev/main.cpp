// Lubrev: the field notebook of chosen compartments.
#include "programs/lubrev/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lubrev::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
