#include "dialogs/launch/launch.h"

#include "platform/fs/paths.h"
#include "platform/process/process.h"

#include <QFileInfo>

namespace dialogs {
namespace {

const QString kExe = QStringLiteral(".exe");

bool JeProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString NajdiProgramSady(const QString& name, const QString& dir)
{
    const QFileInfo given(name);
    const QString directory = given.isAbsolute() ? given.absolutePath()
                              : dir.isEmpty()    ? platform::ProgramDir()
                                                 : dir;
    const QString file = given.fileName();
    QStringList candidates{file};
    if (file.endsWith(kExe, Qt::CaseInsensitive))
        candidates.append(file.chopped(kExe.size()));
    else
        candidates.append(file + kExe);
    for (const QString& candidate : candidates) {
        const QString path = platform::ResolveInDir(directory, candidate);
        if (JeProgram(path))
            return QFileInfo(path).absoluteFilePath();
    }
    return {};
}

qint64 SpustProgram(const QString& applicationPath, const QStringList& parameters)
{
    const QString program = NajdiProgramSady(applicationPath);
    return program.isEmpty() ? 0 : platform::StartDetached(program, parameters);
}

qint64 SpustZitmar()
{
    return SpustProgram(QStringLiteral("Zitmar.exe"), {platform::ProgramFile(), QStringLiteral("1")});
}

} // namespace dialogs
