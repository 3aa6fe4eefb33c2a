#include "framework/files/drives.h"

#include "platform/fs/paths.h"

#include <QStorageInfo>

namespace framework {

const TEnumInfo& DriveTypeEnum()
{
    static const TEnumInfo info{QStringLiteral("TDriveType"),
                                {"Unknown", "DontExists", "Floppy", "HardDisk", "Network", "CDROM", "RAM"}};
    return info;
}

VARDO_DESCRIBE(TLogicalDriveElement)
{
    c.Char("RootName", &Self::rootName_);
    c.Boolean("Active", &Self::GetActive, &Self::SetActive).NotStored();
    c.Enum("DriveType", DriveTypeEnum(), &Self::GetDriveType).NotStored();
    c.String("DriveTypeString", &Self::GetDriveTypeString).NotStored();
}

VARDO_DESCRIBE(TLocalComputerElement) {}

QString DriveTypeString(TDriveType type)
{
    switch (type) {
    case TDriveType::DontExists: return QStringLiteral("not found ");
    case TDriveType::Floppy: return QStringLiteral("FD");
    case TDriveType::HardDisk: return QStringLiteral("HD");
    case TDriveType::Network: return QStringLiteral("REMOTE disk");
    case TDriveType::CDROM: return QStringLiteral("CDROM");
    case TDriveType::RAM: return QStringLiteral("RAM Disk");
    case TDriveType::Unknown: break;
    }
    return QStringLiteral("UnKnown");
}

namespace {
QString RootOf(char letter) { return QString(QLatin1Char(letter)) + QStringLiteral(":\\"); }

QByteArray DriveVariable(char letter) { return "VARDO_DRIVE_" + QByteArray(1, char(std::toupper(letter))); }
} // namespace

TDriveType DriveTypeOf(char letter)
{
    if (!std::isalpha(static_cast<unsigned char>(letter)))
        return TDriveType::DontExists;
    const int bit = std::toupper(letter) - 'A';
    if (!(LogicalDrives() & (1u << bit)))
        return TDriveType::DontExists;
    const QStorageInfo storage(platform::MapPath(RootOf(letter)));
    if (!storage.isValid())
        return TDriveType::DontExists;
    const QByteArray fs = storage.fileSystemType().toLower();
    if (fs == "nfs" || fs == "nfs4" || fs == "cifs" || fs == "smb3" || fs == "smbfs" || fs.startsWith("fuse.sshfs"))
        return TDriveType::Network;
    if (fs == "tmpfs" || fs == "ramfs")
        return TDriveType::RAM;
    if (fs == "iso9660" || fs == "udf")
        return TDriveType::CDROM;
    if (fs.isEmpty())
        return TDriveType::Unknown;
    return TDriveType::HardDisk;
}

quint32 LogicalDrives()
{
    quint32 mask = 1u << ('C' - 'A');
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (qEnvironmentVariableIsSet(DriveVariable(letter).constData()))
            mask |= 1u << (letter - 'A');
    return mask;
}

void TLogicalDriveElement::SetActive(bool active)
{
    if (active == active_)
        return;
    if (active) {
        SetFileName(RootOf(rootName_));
    } else {
        // The name goes with the entries, so that activating again lists anew.
        FreeAll();
        TFileElement::SetFileName({});
    }
    active_ = active;
}

TLocalComputerElement::TLocalComputerElement()
{
    const quint32 mask = LogicalDrives();
    for (int bit = 0; bit < 32; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        auto* drive = new TLogicalDriveElement;
        drive->SetRootName(char('A' + bit));
        drive->SetName(QString(QLatin1Char(char('A' + bit))) + QLatin1Char(' ') + drive->GetDriveTypeString());
        SetNextElement(drive);
    }
}

} // namespace framework
