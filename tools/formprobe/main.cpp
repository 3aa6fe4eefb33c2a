// formprobe: a headless data-entry form driven by a script (see formprobe.h).
#include "tools/formprobe/formprobe.h"

#include "platform/cli/guard.h"
#include "platform/cli/headless.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::cli::ChooseWindowlessPlatform();
    QApplication app(argc, argv);
    return platform::cli::RunCommand(formprobe::Spust);
}
