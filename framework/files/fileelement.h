#pragma once
// A file or directory as an element. FileName holds the full name as the
// data give it (a Windows or a POSIX path); the file system is reached
// through its mapping onto this machine (platform::MapPath). The element's
// Name is the file-name part; setting it renames the entry on disk inside
// its directory.
#include "framework/files/fileinfo.h"
#include "framework/kernel/entity.h"

namespace framework {

class TFileElement : public TOwnerEntity {
    VARDO_CLASS(TFileElement, TOwnerEntity)
public:
    bool GetExists();
    QString GetFileName() const { return fileName_; }
    virtual void SetFileName(const QString& fileName);
    // The directory part with its trailing separator; "\" when there is none.
    QString GetFilePath() const;
    // Without the point; empty when the name has none.
    QString GetFileExt() const;
    // Only FileName changes; the file keeps its name on disk.
    void SetFileExt(const QString& ext);
    qint32 GetFileSize() const;
    double GetFileTime() const;
    void SetFileTime(double time);
    QString GetFileTimeString() const;
    void SetFileTimeString(const QString& text);
    quint8 GetAttributes() const { return info_.Attr; }
    void SetAttributes(quint8 attributes);
    bool GetAttrReadOnly() const { return Attr(kAttrReadOnly); }
    void SetAttrReadOnly(bool on) { SetAttr(kAttrReadOnly, on); }
    bool GetAttrHidden() const { return Attr(kAttrHidden); }
    void SetAttrHidden(bool on) { SetAttr(kAttrHidden, on); }
    bool GetAttrSysFile() const { return Attr(kAttrSysFile); }
    void SetAttrSysFile(bool on) { SetAttr(kAttrSysFile, on); }
    bool GetAttrArchive() const { return Attr(kAttrArchive); }
    void SetAttrArchive(bool on) { SetAttr(kAttrArchive, on); }
    bool GetAttrVolumeID() const { return Attr(kAttrVolumeID); }
    bool GetAttrDirectory() const { return Attr(kAttrDirectory); }
    // Writing true reads the file information of FileName.
    void SetReadInfo(bool read);

    const TFileInfo& Info() const { return info_; }
    void SetInfo(const TFileInfo& info) { info_ = info; }
    // FileName as a path on this file system.
    QString DiskPath() const;

    QString GetName() override;
    // Renames the entry inside its directory. Refused (nothing changes) for a
    // name that is empty, holds a separator, is "." or "..", or names an
    // entry that already exists.
    void SetName(const QString& name) override;

private:
    bool Attr(quint8 bit) const { return (info_.Attr & bit) != 0; }
    void SetAttr(quint8 bit, bool on);

    TFileInfo info_;
    QString fileName_;
};

class TTextFileElement : public TFileElement {
    VARDO_CLASS(TTextFileElement, TFileElement)
};

// The extension by which a directory listing recognises source-unit files.
inline constexpr char kSourceUnitExt[] = "vsu";

// A source-unit file: its documentation block is the section
// "Unit_Description" of the file read as an INI file.
class TSourceUnitElement : public TFileElement {
    VARDO_CLASS(TSourceUnitElement, TFileElement)
public:
    QString GetDescription() { return DescriptionValue(QStringLiteral("Description")); }
    QString GetVersion() { return DescriptionValue(QStringLiteral("Version")); }
    QString GetAdmin() { return DescriptionValue(QStringLiteral("Admin")); }
    QString GetTechTopic() { return DescriptionValue(QStringLiteral("TechTopic")); }
    QString GetTopic() { return DescriptionValue(QStringLiteral("Topic")); }
    // The block is read from the file only; writing changes nothing.
    void SetIgnored(const QString&) {}

private:
    QString DescriptionValue(const QString& key);
};

} // namespace framework
