// Starts a throw-away cluster, prints its directory and port, and ends
// abnormally: the cluster must go away without the destructor.
#include "platform/db/testing/pgcluster.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto* cluster = new platform::db::pgtest::TPgCluster(); // never freed
    QString error;
    if (!cluster->Start(error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 2;
    }
    std::printf("%s\n%d\n", cluster->Directory().toUtf8().constData(), cluster->Port());
    std::fflush(stdout);
    std::_Exit(3);
}
