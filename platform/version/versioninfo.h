#pragma once
// Reading the version block of a file (see versionblock.h for its layout):
// the size of the block, the block, and queries for its values by path:
//   "\"                                   the fixed information (52 bytes),
//   "\VarFileInfo\Translation"            language and code page pairs,
//   "\StringFileInfo\040504E2\CompanyName" a text of that language/code page.
// Keys match without regard to letter case.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The size of the file's version block; 0 when the file has none or cannot
// be read.
quint32 VersionInfoSize(const QString& fileName);

// The file's version block; nothing when it has none or cannot be read.
std::optional<QByteArray> ReadVersionInfo(const QString& fileName);

// A value found in a block. `length` is the value length the block gives:
// bytes for binary values, UTF-16 units (with the terminating 0) for texts.
struct VersionValue {
    QByteArray data;
    quint32 length = 0;
    bool text = false;

    QString Text() const; // up to the terminating 0
};

// The value at `path` in `block`; nothing when the path is not in the block
// or the block is damaged.
std::optional<VersionValue> QueryVersionValue(const QByteArray& block, const QString& path);

// The fixed information as its fields.
struct FixedFileInfo {
    quint32 signature = 0;
    quint32 structVersion = 0;
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
    quint32 productVersionMS = 0;
    quint32 productVersionLS = 0;
    quint32 fileFlagsMask = 0;
    quint32 fileFlags = 0;
    quint32 fileOS = 0;
    quint32 fileType = 0;
    quint32 fileSubtype = 0;
    quint32 fileDateMS = 0;
    quint32 fileDateLS = 0;
};
// Decodes the 52 bytes of "\"; fields beyond `data` read 0.
FixedFileInfo DecodeFixedFileInfo(const QByteArray& data);

// The first entry of "\VarFileInfo\Translation"; 0 where `data` is short.
struct VersionTranslation {
    quint16 language = 0;
    quint16 codePage = 0;
};
VersionTranslation DecodeTranslation(const QByteArray& data);

// The name of a Windows language identifier as the platform gives it
// ("Czech (Czechia)"); "Language Neutral" for identifiers it does not know.
QString VersionLanguageName(quint16 language);

} // namespace platform
