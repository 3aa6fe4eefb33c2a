// formprobe: a headless data-entry form driven by a script (see formprobe.h).
#include "tools/formprobe/formprobe.h"

#include "platform/cli/guard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return platform::cli::RunCommand(formprobe::Spust);
}
