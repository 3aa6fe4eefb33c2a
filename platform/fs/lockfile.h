#pragma once
// A lock that one process at a time holds on a name: the file "NAME.~zamek"
// beside the thing it guards, locked exclusively (flock) while held and
// removed when the holder lets it go. A killed holder's lock goes with its
// process; the file it leaves is taken over by the next holder and removed
// by it, or by the clean-up of stale temporaries (staletemps.h).
//
// The file is never opened through a link, and a holder checks after
// locking that the name still names the file it locked (another holder may
// have removed it meanwhile), so two processes never both hold one name.
#include <QString>

namespace platform {

class TLockFile {
public:
    TLockFile() = default;
    ~TLockFile(); // released
    TLockFile(const TLockFile&) = delete;
    TLockFile& operator=(const TLockFile&) = delete;

    // The lock file for `guarded` ("GUARDED.~zamek").
    static QString PathFor(const QString& guarded);

    // Takes the lock on `path`, waiting a moment for a holder that is about
    // to let it go. False when another process holds it (`error` empty),
    // or when the file cannot be made or is a link (`error` says so).
    bool Acquire(const QString& path, QString& error);
    bool Held() const { return fd_ >= 0; }
    // Removes the file and lets the lock go.
    void Release();

    // Removes the lock file at `path` when no process holds it; whether it
    // was removed.
    static bool RemoveIfUnheld(const QString& path);

private:
    QString path_;
    int fd_ = -1;
};

} // namespace platform
