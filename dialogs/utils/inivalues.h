#pragma once
// One INI value read or written at a time (the file is opened for each call).
#include <QString>

namespace dialogs {

// The key's value; the default when the file, section or key is missing.
QString ReadIniValue(const QString& fileName, const QString& section, const QString& key,
                     const QString& defaultValue);
// Writes the value, creating file, section or key as needed; throws
// platform::FileError when the file cannot be written.
void WriteIniValue(const QString& fileName, const QString& section, const QString& key, const QString& value);

} // namespace dialogs
