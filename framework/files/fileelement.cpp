#include "framework/files/fileelement.h"

#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/delphidate.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>

namespace framework {

VARDO_DESCRIBE(TFileElement)
{
    c.Boolean("Exists", &Self::GetExists).NotStored();
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
    c.String("FilePath", &Self::GetFilePath).NotStored();
    c.String("FileExt", &Self::GetFileExt, &Self::SetFileExt).NotStored();
    c.Integer("FileSize", &Self::GetFileSize).NotStored();
    c.Float("FileTime", &Self::GetFileTime, &Self::SetFileTime).TypeName("TDateTime").NotStored();
    c.String("FileTimeString", &Self::GetFileTimeString, &Self::SetFileTimeString).NotStored();
    c.Integer("Attributes", &Self::GetAttributes, &Self::SetAttributes).NotStored();
    c.Boolean("AttrReadOnly", &Self::GetAttrReadOnly, &Self::SetAttrReadOnly).NotStored();
    c.Boolean("AttrHidden", &Self::GetAttrHidden, &Self::SetAttrHidden).NotStored();
    c.Boolean("AttrSysFile", &Self::GetAttrSysFile, &Self::SetAttrSysFile).NotStored();
    c.Boolean("AttrArchive", &Self::GetAttrArchive, &Self::SetAttrArchive).NotStored();
    c.Boolean("AttrVolumeID", &Self::GetAttrVolumeID).NotStored();
    c.Boolean("AttrDirectory", &Self::GetAttrDirectory).NotStored();
    c.Action("ReadInfo", &Self::SetReadInfo);
}

VARDO_DESCRIBE(TTextFileElement) {}

VARDO_DESCRIBE(TSourceUnitElement)
{
    c.String("Description", &Self::GetDescription, &Self::SetIgnored);
    c.String("Version", &Self::GetVersion, &Self::SetIgnored);
    c.String("Admin", &Self::GetAdmin, &Self::SetIgnored).NotStored();
    c.String("TechTopic", &Self::GetTechTopic, &Self::SetIgnored).NotStored();
    c.String("Topic", &Self::GetTopic, &Self::SetIgnored).NotStored();
}

QString TFileElement::DiskPath() const { return platform::MapPath(fileName_); }

bool TFileElement::GetExists()
{
    const QFileInfo fi(DiskPath());
    return !fileName_.isEmpty() && (fi.exists() || fi.isSymLink());
}

void TFileElement::SetFileName(const QString& fileName) { fileName_ = fileName; }

QString TFileElement::GetFilePath() const
{
    const QString path = platform::ExtractFilePath(fileName_);
    return path.isEmpty() ? QStringLiteral("\\") : path;
}

QString TFileElement::GetFileExt() const { return platform::ExtractFileExt(fileName_).mid(1); }

void TFileElement::SetFileExt(const QString& ext)
{
    const QString dotted = ext.startsWith(QLatin1Char('.')) ? ext : QLatin1Char('.') + ext;
    SetFileName(platform::ChangeFileExt(fileName_, dotted));
}

qint32 TFileElement::GetFileSize() const
{
    return qint32(std::min<qint64>(info_.Size, std::numeric_limits<qint32>::max()));
}

double TFileElement::GetFileTime() const
{
    const QDateTime dt = FileDateToDateTime(info_.Time);
    return dt.isValid() ? platform::SerialFromDateTime(dt) : 0;
}

void TFileElement::SetFileTime(double time)
{
    const QDateTime dt = platform::DateTimeFromSerial(time);
    info_.Time = DateTimeToFileDate(dt);
    SetFileModificationTime(DiskPath(), FileDateToDateTime(info_.Time));
}

QString TFileElement::GetFileTimeString() const { return DateTimeToText(FileDateToDateTime(info_.Time)); }

void TFileElement::SetFileTimeString(const QString& text)
{
    const QDateTime dt = TextToDateTime(text);
    if (dt.isValid())
        SetFileTime(platform::SerialFromDateTime(dt));
}

void TFileElement::SetAttributes(quint8 attributes)
{
    info_.Attr = attributes;
    SetFileAttributes(DiskPath(), attributes);
}

void TFileElement::SetAttr(quint8 bit, bool on)
{
    SetAttributes(on ? quint8(info_.Attr | bit) : quint8(info_.Attr & ~bit));
}

void TFileElement::SetReadInfo(bool read)
{
    if (read)
        ReadFileInfo(DiskPath(), info_);
}

QString TFileElement::GetName()
{
    const QString name = platform::ExtractFileName(fileName_);
    return name.isEmpty() ? inherited::GetName() : name;
}

namespace {
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Renames without replacing: the kernel refuses when the target exists.
bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the no-replace form: the caller has checked
    // that the target does not exist.
    return errno == EINVAL && !QFileInfo::exists(to) && std::rename(a.constData(), b.constData()) == 0;
}
} // namespace

void TFileElement::SetName(const QString& name)
{
    if (fileName_.isEmpty() || !IsPlainName(name))
        return;
    const QString from = DiskPath();
    const QFileInfo fi(from);
    if (!fi.exists() && !fi.isSymLink())
        return;
    const QString dir = fi.absolutePath();
    // The file systems of the data see names in any letter case as one: a
    // name that differs only in case from another entry is taken as well.
    const QString existing = platform::ResolveInDir(dir, name);
    const QFileInfo target(existing);
    const bool sameEntry = QFileInfo(existing).fileName() == fi.fileName();
    if ((target.exists() || target.isSymLink()) && !sameEntry)
        return;
    if (!RenameNoReplace(from, dir + QLatin1Char('/') + name))
        return;
    info_.Name = name;
    fileName_ = platform::ExtractFilePath(fileName_) + name;
}

QString TSourceUnitElement::DescriptionValue(const QString& key)
{
    if (GetFileName().isEmpty())
        return {};
    return platform::IniFile(DiskPath()).ReadString(QStringLiteral("Unit_Description"), key);
}

} // namespace framework
