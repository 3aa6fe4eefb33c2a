// Nivelka: the data manager; `--batch` runs one command without a window.
#include "programs/nivelka/kopie/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return nivelka::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
    });
}
