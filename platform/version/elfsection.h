#pragma once
// Reading one named section out of an ELF file (the format of the suite's
// program files on this platform).
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The contents of the section `name` of the little-endian ELF file
// `fileName` (32- or 64-bit), at most `maxSize` bytes of it. Nothing when the
// file cannot be read, is not such an ELF file, is damaged or has no section
// of that name with contents in the file.
std::optional<QByteArray> ReadElfSection(const QString& fileName, const QByteArray& name, qint64 maxSize);

} // namespace platform
