#include "platform/cli/headless.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::cli {

void ChooseWindowlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace platform::cli
