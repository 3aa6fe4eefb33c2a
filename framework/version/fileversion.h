#pragma once
// The version data of a program file: its fixed numbers and the texts of its
// first translation, read once when the file name is set. Nothing raises:
// every failure is kept in Error(), and while Error() is not empty all
// numbers read 0 and all texts read empty.
#include <QByteArray>
#include <QString>

#include "framework/kernel/classbuilder.h"
#include "platform/version/versioninfo.h"

namespace framework {

// Published properties, in order, all stored: FileName (read and write),
// MajorVersion, MinorVersion, Release, Build, FileFlagsMask, FileFlags,
// Error, Language and the eight version texts (read only).
class TFileVersion : public TPersistent {
    VARDO_CLASS(TFileVersion, TPersistent)
public:
    TFileVersion();
    ~TFileVersion();

    const QString& FileName() const { return fileName_; }
    // Loads the version block of the file; FileName() reads this name back.
    void SetFileName(const QString& fileName);
    // Frees a loaded block.
    void FreeInfo();

    quint16 MajorVersion() const;
    quint16 MinorVersion() const;
    quint16 Release() const;
    quint16 Build() const;
    quint32 FileFlagsMask() const;
    quint32 FileFlags() const;
    const QString& Error() const { return error_; }
    // The name of the translation's language; empty when longer than 49
    // characters.
    QString Language() const;

    // The text `name` of the first translation: "No " + name when the entry
    // is there but empty, empty when it is missing.
    QString InfoString(const QString& name) const;

    QString CompanyName() const { return InfoString(QStringLiteral("CompanyName")); }
    QString FileDescription() const { return InfoString(QStringLiteral("FileDescription")); }
    QString FileVersion() const { return InfoString(QStringLiteral("FileVersion")); }
    QString InternalName() const { return InfoString(QStringLiteral("InternalName")); }
    QString LegalCopyright() const { return InfoString(QStringLiteral("LegalCopyright")); }
    QString OriginalFilename() const { return InfoString(QStringLiteral("OriginalFilename")); }
    QString ProductName() const { return InfoString(QStringLiteral("ProductName")); }
    QString ProductVersion() const { return InfoString(QStringLiteral("ProductVersion")); }

private:
    // A block is loaded and its fixed information and translation were found.
    bool Usable() const { return error_.isEmpty() && infoSize_ > 0; }
    void Fail(const char* error);

    quint32 infoSize_ = 0;
    QString error_;
    QByteArray info_;
    platform::FixedFileInfo fixedInfo_;
    quint16 languageId_ = 0;
    quint16 codePage_ = 0;
    QString fileName_;
};

// Registers TFileVersion in the class registry.
void RegisterVersionClasses();

} // namespace framework
