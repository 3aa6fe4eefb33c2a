#pragma once
// File-name helpers over names that may use '\' or '/' as separators (the
// data hold Windows paths). They work on the text only; nothing is looked up.
#include <QString>

namespace platform {

// "C:\a\b.db" -> "b.db"
QString ExtractFileName(const QString& path);
// "C:\a\b.db" -> "C:\a\" (with the trailing separator)
QString ExtractFilePath(const QString& path);
// "C:\a\b.db" -> "C:\a" (without it)
QString ExtractFileDir(const QString& path);
// "b.db" -> ".db"; "" when the name has no extension
QString ExtractFileExt(const QString& path);
// Replaces (or adds, or with "" removes) the extension; ext includes the dot.
QString ChangeFileExt(const QString& path, const QString& ext);
// Adds a trailing separator ('/' unless the path already uses '\').
QString IncludeTrailingSeparator(const QString& path);

} // namespace platform
