// Quindar: the national XML exchange of a forest management unit. With
// --export-xml or --import-xml it runs headless; otherwise its window.
#include "programs/quindar/prikazy.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return quindar::SpustPrikaz(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), out,
                                    err);
    });
}
