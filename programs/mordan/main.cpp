// Mordan: the recapitulation of the management book of a unit.
#include "programs/mordan/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunCommand(mordan::SpustDavku);
}
