// lhcinfo: recognises and loads a forest management unit and prints it
// (see lhcinfo.h).
#include "tools/lhcinfo/lhcinfo.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunCommand(lhcinfo::Spust);
}
