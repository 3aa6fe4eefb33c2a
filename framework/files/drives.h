#pragma once
// Logical drives and the computer that holds them. A drive letter maps onto
// this file system as platform::MapPath maps "X:\" (the directory in
// $VARDO_DRIVE_X, else "/"); the drives that exist are C and every letter
// whose variable is set. The drive type comes from the file system that
// holds the mapped directory.
#include "framework/files/directoryelement.h"

namespace framework {

enum class TDriveType : quint8 { Unknown, DontExists, Floppy, HardDisk, Network, CDROM, RAM };
const TEnumInfo& DriveTypeEnum();
QString DriveTypeString(TDriveType type);
// The type of the drive with this letter.
TDriveType DriveTypeOf(char letter);
// Bit 0 for A, bit 1 for B, ...: the drives that exist.
quint32 LogicalDrives();

class TLogicalDriveElement : public TDirectoryElement {
    VARDO_CLASS(TLogicalDriveElement, TDirectoryElement)
public:
    char GetRootName() const { return rootName_; }
    void SetRootName(char letter) { rootName_ = letter; }
    bool GetActive() const { return active_; }
    // True lists the whole drive; false frees its elements.
    void SetActive(bool active);
    TDriveType GetDriveType() const { return DriveTypeOf(rootName_); }
    QString GetDriveTypeString() const { return DriveTypeString(GetDriveType()); }

    // A plain stored name: no file is renamed.
    QString GetName() override { return TOwnerEntity::GetName(); }
    void SetName(const QString& name) override { TOwnerEntity::SetName(name); }

private:
    char rootName_ = 0;
    bool active_ = false;
};

// The computer: one drive element for each drive that exists, named by its
// letter and type ("C HD").
class TLocalComputerElement : public TOwnerEntity {
    VARDO_CLASS(TLocalComputerElement, TOwnerEntity)
public:
    TLocalComputerElement();
};

} // namespace framework
