// gisinfo: a layer script of GIS blocks read and printed (see gisinfo.h).
#include "tools/gisinfo/gisinfo.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunCommand(gisinfo::Spust);
}
