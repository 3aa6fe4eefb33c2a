// Writes the sample block DET.BLK and its layer script mapa.txt into DIR.
#include "tools/gisinfo/tests/sampleblock.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir(dir + QStringLiteral("/DET.BLK")).removeRecursively();
    QDir().mkpath(dir);
    gisinfosample::WriteSampleBlock(dir);
    return 0;
}
