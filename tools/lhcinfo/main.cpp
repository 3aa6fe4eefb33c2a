// lhcinfo: recognises and loads a forest management unit and prints it
// (see lhcinfo.h).
#include "tools/lhcinfo/lhcinfo.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList argumenty = app.arguments();
    argumenty.removeFirst();
    return lhcinfo::Spust(argumenty, out, err);
}
