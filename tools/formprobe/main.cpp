// formprobe: a headless data-entry form driven by a script (see formprobe.h).
#include "tools/formprobe/formprobe.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList argumenty = app.arguments();
    argumenty.removeFirst();
    return formprobe::Spust(argumenty, out, err);
}
