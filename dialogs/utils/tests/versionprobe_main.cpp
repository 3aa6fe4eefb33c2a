// Prints the file version of its own file, as GetExeFileVersion reads it.
#include "dialogs/utils/exeversion.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::fputs(dialogs::GetExeFileVersion().toUtf8().constData(), stdout);
    return 0;
}
