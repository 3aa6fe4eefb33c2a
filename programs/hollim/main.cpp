// Hollim: the list of recognised seed stands of a unit.
#include "programs/hollim/davka.h"

#include "platform/cli/guard.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunCommand(hollim::SpustDavku);
}
