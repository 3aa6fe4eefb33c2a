// gisinfo: a layer script of GIS blocks read and printed (see gisinfo.h).
#include "tools/gisinfo/gisinfo.h"

#include "platform/cli/guard.h"
#include "platform/cli/headless.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The drawing runs offscreen unless a platform is asked for.
    platform::cli::ChooseWindowlessPlatform();
    QApplication app(argc, argv);
    return platform::cli::RunCommand(gisinfo::Spust);
}
