#pragma once
// Writing a whole file so that a crash or a failure leaves either the old
// file or the new one, never a mix: the bytes go to a temporary file beside
// the target, are flushed to disk, and the temporary file is renamed over
// the target.
#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

namespace platform {

// A file operation that failed; what() is a Czech message naming the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` as the whole content of `path`. Throws FileError on failure;
// the old file is then unchanged and no temporary file is left.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The temporary name used beside `path` while it is written.
QString TemporaryNameBeside(const QString& path);

// Writes `bytes` into the temporary file `temporaryPath` itself and flushes
// them to disk, for a later ReplaceFileAtomically over `target` (named in
// the FileError on failure, when no temporary file is left).
void WriteTemporaryFile(const QString& temporaryPath, const QByteArray& bytes, const QString& target);

// Moves a finished temporary file over the target (same rules as above).
void ReplaceFileAtomically(const QString& temporaryPath, const QString& path);

// Test hook: called just before the rename; returning false makes the write
// fail there, as a crash before the rename would.
void SetBeforeRenameHookForTests(std::function<bool(const QString& target)> hook);

} // namespace platform
