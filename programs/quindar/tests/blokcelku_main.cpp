// Writes the stand map DET.BLK of the sample unit into DIR.
#include "programs/quindar/tests/blokcelku.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    quindarsample::ZapisBlokCelku(QString::fromLocal8Bit(argv[1]));
    return 0;
}
