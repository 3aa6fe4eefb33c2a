// Sklavo: felling percentages by management set.
#include "programs/sklavo/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return sklavo::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
