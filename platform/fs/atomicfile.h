#pragma once
// Writing a whole file so that a crash or a failure leaves either the old
// file or the new one, never a mix: the bytes go to a temporary file beside
// the target, are flushed to disk, and the temporary file is renamed over
// the target.
//
// Every temporary file beside a target is made by TTemporaryFile: created
// new (O_CREAT | O_EXCL | O_NOFOLLOW) under a random name, so that a file
// or a link planted in a shared folder under any name is never opened,
// truncated or written through; a name already taken is passed over for
// another. The name is "TARGET.~PID.XXXXXXXX.tmp" (the process id, eight
// random hexadecimal digits), which the clean-up of stale temporaries
// (staletemps.h) recognises once its process has ended.
#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

#include <sys/stat.h>

namespace platform {

// A file operation that failed; what() is a Czech message naming the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A new temporary file beside a target, open for writing.
class TTemporaryFile {
public:
    // Creates the file beside `target` (its name ends in `ending` instead
    // of ".tmp" where a library insists on an extension). The stale
    // temporaries of the folder are removed first. FileError naming the
    // target when no file can be created there. `mode`: the file's access
    // rights from its creation (before the umask), 0600 for a file no one
    // else may read.
    explicit TTemporaryFile(const QString& target, const QString& ending = QStringLiteral(".tmp"), mode_t mode = 0666);
    // A file neither moved over its target nor released is removed.
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const QString& Path() const { return path_; }
    const QString& Target() const { return target_; }
    // The open file (-1 once finished).
    int Descriptor() const { return fd_; }
    // Appends the bytes; FileError naming the target.
    void Write(const QByteArray& bytes);
    // Forces what was written to the disk and closes the file.
    void Finish();
    // Moves the finished file over its target (ReplaceFileAtomically).
    void MoveOverTarget();
    // The file stays for the caller, who renames or removes it; answers
    // its path.
    QString Release();

private:
    [[noreturn]] void Fail(int error);
    QString target_;
    QString path_;
    int fd_ = -1;
    bool owned_ = true;
};

// Writes `bytes` as the whole content of `path`. Throws FileError on failure;
// the old file is then unchanged and no temporary file is left.
// `mode` as for TTemporaryFile.
void WriteFileAtomically(const QString& path, const QByteArray& bytes, mode_t mode = 0666);

// Copies the file `source` as the whole content of `target` (written beside
// and renamed in). FileError naming the file that could not be read or
// written; the target is then unchanged.
void CopyFileAtomically(const QString& source, const QString& target);
// The same from a file open for reading as `source` (named `sourcePath` in
// messages), read from its beginning; the descriptor stays the caller's.
void CopyFileAtomically(int source, const QString& sourcePath, const QString& target);

// Opens for reading the entry `name` of the directory open as `directory`,
// which a listing saw as the plain file `listed`: never through a link, and
// only when it still is that file (a plain file of the same device and
// inode). FileError naming `path` otherwise (a link or another file put in
// its place since). The descriptor is the caller's to close.
int OpenListedFile(int directory, const QByteArray& name, const struct stat& listed, const QString& path);

// A temporary file for a writer that opens files by name (a printer, a
// library): created beside `path` as TTemporaryFile creates it, empty and
// closed. The caller writes it, then moves it with ReplaceFileAtomically
// or removes it.
QString TemporaryNameBeside(const QString& path);

// Writes `bytes` into the temporary file `temporaryPath` itself (one that
// TemporaryNameBeside made: it must still be that file; any other is
// created new) and flushes them to disk, for a later ReplaceFileAtomically
// over `target` (named in the FileError on failure, when no temporary file
// is left).
void WriteTemporaryFile(const QString& temporaryPath, const QByteArray& bytes, const QString& target);

// Moves a finished temporary file over the target (same rules as above).
// A temporary that is no longer a plain file (a link put in its place) is
// refused and left alone.
void ReplaceFileAtomically(const QString& temporaryPath, const QString& path);

// Test hooks: called just before the rename; returning false makes the write
// fail there, as a crash before the rename would. Called before a temporary
// file is created beside `target`; returning false makes the creation fail
// as on a full disk.
void SetBeforeRenameHookForTests(std::function<bool(const QString& target)> hook);
void SetCreateTemporaryHookForTests(std::function<bool(const QString& target)> hook);
// Called with the path just before OpenListedFile opens a listed file: what
// another program may do between a listing and the copy.
void SetBeforeOpenListedHookForTests(std::function<void(const QString& path)> hook);

} // namespace platform
