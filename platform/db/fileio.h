#pragma once
// A file opened for reading and writing at offsets, with advisory locks
// between the processes of the suite that share a table.
#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace platform::db::detail {

// Identifies a file's content on disk: another process's write or a file
// replaced by rename changes it.
struct TFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file at `path`; size -1 when it does not exist.
TFileStamp StampOf(const QString& path);

class TFile {
public:
    TFile() = default;
    ~TFile();
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;

    // Opens an existing file; false (nothing thrown) when it cannot be.
    bool Open(const QString& path, bool write);
    void Close();
    // Exchanges the open files (and the locks they hold) of two TFiles.
    void Swap(TFile& other);
    bool IsOpen() const { return fd_ >= 0; }
    bool Writable() const { return writable_; }
    const QString& Path() const { return path_; }

    qint64 Size() const;
    TFileStamp Stamp() const;
    QByteArray ReadAll() const;
    // Fewer bytes than asked when the file ends before.
    QByteArray ReadAt(qint64 offset, qint64 size) const;
    // Throws EDatabaseError (FileError) when the bytes cannot be written.
    void WriteAt(qint64 offset, const char* data, qint64 size);
    void WriteAt(qint64 offset, const QByteArray& bytes) { WriteAt(offset, bytes.constData(), bytes.size()); }
    void Truncate(qint64 size);
    // Forces what was written to the disk (fsync); EDatabaseError when it cannot.
    void Sync();

    // Whole-file advisory locks (open file description locks: they also
    // separate two opens of one file in the same process). Lock waits at
    // most TableLockWait(), then throws EDatabaseError (TableBusy). An
    // exclusive lock needs a file open for writing.
    void Lock(bool exclusive) const;
    // The lock at once, or false. Held shared, an exclusive one converts it.
    bool TryLock(bool exclusive) const;
    void Unlock() const;
    // Same file on disk as `stamp` (device and inode).
    bool SameFileAs(const TFileStamp& stamp) const;

private:
    int fd_ = -1;
    bool writable_ = false;
    QString path_;
};

// Holds a lock for a scope.
class TFileLock {
public:
    TFileLock(const TFile& file, bool exclusive) : file_(file) { file_.Lock(exclusive); }
    ~TFileLock() { file_.Unlock(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    const TFile& file_;
};

// For tests: called before every write; answering false makes the write
// fail as on a full disk. An empty function removes the hook.
void SetWriteHookForTests(std::function<bool(const QString& path, qint64 offset, qint64 size)> hook);

// Writes a new file beside `path` (flushed to disk) and returns the
// temporary name; ReplaceFileAtomically then moves it over `path`.
QString WriteBeside(const QString& path, const QByteArray& bytes);

} // namespace platform::db::detail
