// Sorvek: the output tables of a forest management unit.
#include "programs/sorvek/batch.h"

#include "platform/cli/guard.h"

#include <QGuiApplication>

#include <cstring>

int main(int argc, char** argv)
{
    // The headless run needs no screen; the spreadsheet still measures its
    // texts with the fonts.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--batch") == 0 || std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return platform::cli::RunReportingErrors([&] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return sorvek::SpustDavku(app.arguments().mid(1), out, err);
    });
}
