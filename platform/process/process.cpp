#include "platform/process/process.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

qint64 StartDetached(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return 0;
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return 0;
    return pid;
}

} // namespace platform
