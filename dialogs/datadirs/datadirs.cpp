#include "dialogs/datadirs/datadirs.h"

#include "platform/db/lockfiles.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFileInfo>

namespace dialogs {
namespace {

QString BezKoncovehoOddelovace(const QString& dir)
{
    QString s = dir;
    while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))))
        s.chop(1);
    return s;
}

} // namespace

void DeleteParadoxLocks(const QString& dataDir)
{
    const QString data = BezKoncovehoOddelovace(dataDir);
    const QString parent = QFileInfo(data).absolutePath();
    for (const QString& dir : {data, platform::ResolveInDir(parent, QStringLiteral("PHS")),
                               platform::ResolveInDir(platform::ProgramDir(), QStringLiteral("ciselnik"))})
        if (QFileInfo(dir).isDir())
            platform::db::RemoveStaleLockFiles(dir);
}

bool IsDirWritable(const QString& dir)
{
    return platform::db::IsDirectoryWritable(BezKoncovehoOddelovace(dir));
}

} // namespace dialogs
