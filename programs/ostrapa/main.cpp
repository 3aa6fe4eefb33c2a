// Ostrapa: transfers of a forest management unit between the stores of the
// suite; with --batch one conversion runs without a window.
#include "programs/ostrapa/prevody/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return ostrapa::SpustDavku(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), out, err);
    });
}
