// gisinfo: a layer script of GIS blocks read and printed (see gisinfo.h).
#include "tools/gisinfo/gisinfo.h"

#include "platform/cli/guard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The drawing runs offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return platform::cli::RunCommand(gisinfo::Spust);
}
