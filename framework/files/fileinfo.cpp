#include "framework/files/fileinfo.h"

#include "platform/fs/atomicfile.h"
#include "platform/text/dates.h"

#include <QFile>
#include <QFileInfo>

namespace framework {

bool ReadFileInfo(const QString& diskPath, TFileInfo& info)
{
    const QFileInfo fi(diskPath);
    if (diskPath.isEmpty() || (!fi.exists() && !fi.isSymLink()))
        return false;
    info.Time = DateTimeToFileDate(fi.lastModified());
    info.Size = fi.isDir() ? 0 : fi.size();
    quint8 attr = 0;
    if (!fi.isWritable())
        attr |= kAttrReadOnly;
    if (fi.fileName().startsWith(QLatin1Char('.')))
        attr |= kAttrHidden;
    if (fi.isDir())
        attr |= kAttrDirectory;
    info.Attr = attr;
    info.Name = fi.fileName();
    return true;
}

qint32 DateTimeToFileDate(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const QDateTime local = dateTime.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 1980 || d.year() > 2107)
        return 0;
    const quint32 date = quint32(d.year() - 1980) << 9 | quint32(d.month()) << 5 | quint32(d.day());
    const quint32 time = quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return qint32(date << 16 | time);
}

QDateTime FileDateToDateTime(qint32 stamp)
{
    const quint32 s = quint32(stamp);
    const quint32 date = s >> 16, time = s & 0xFFFF;
    const QDate d(int(date >> 9) + 1980, int(date >> 5 & 0x0F), int(date & 0x1F));
    const QTime t(int(time >> 11), int(time >> 5 & 0x3F), int(time & 0x1F) * 2);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

void SetFileModificationTime(const QString& diskPath, const QDateTime& dateTime)
{
    QFile file(diskPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !file.setFileTime(dateTime, QFileDevice::FileModificationTime))
        throw platform::FileError(QStringLiteral("Nelze nastavit čas souboru %1.").arg(diskPath).toStdString());
}

void SetFileAttributes(const QString& diskPath, quint8 attributes)
{
    QFile file(diskPath);
    QFileDevice::Permissions p = file.permissions();
    const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (attributes & kAttrReadOnly)
        p &= ~(writable | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    else
        p |= writable;
    if (!QFileInfo::exists(diskPath) || !file.setPermissions(p))
        throw platform::FileError(QStringLiteral("Nelze nastavit atributy souboru %1.").arg(diskPath).toStdString());
}

namespace {
const QString kDateTimeForm = QStringLiteral("d.M.yyyy H:mm:ss");
} // namespace

QString DateTimeToText(const QDateTime& dateTime)
{
    return platform::DateTimeText(dateTime);
}

QDateTime TextToDateTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const QString& form : {kDateTimeForm, QStringLiteral("d.M.yyyy H:mm"), QStringLiteral("d.M.yyyy")}) {
        const QDateTime dt = QDateTime::fromString(t, form);
        if (dt.isValid())
            return dt;
    }
    return {};
}

} // namespace framework
