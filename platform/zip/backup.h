#pragma once
// Packing a whole directory into a zip archive on disk, as the data backup
// does: every file below the root with its relative path and the directory
// entries, deflated at the strongest level except files whose suffix marks
// them as compressed already, which are stored. An archive that exists is
// updated (entries of the same path replaced); the update is written beside
// it and renamed over it, so a failure leaves the old archive whole.
#include <QString>
#include <QStringList>

namespace platform::zip {

// The suffixes of files stored without compression.
const QStringList& StoreOnlySuffixes();

struct TPackResult {
    int Code = 0;        // 0 on success; libzip's error code (ZIP_ER_…); -1: the root is no directory
    int SystemError = 0; // the system's error number behind a failed write, when known
    bool Ok() const { return Code == 0; }
};

// Why a backup failed, in Czech: no space on the disk, no permission to
// write, or else the error's number.
QString FailureCause(const TPackResult& result);

// The archive itself (and its update beside it) is never packed, even when
// it lies below the root. Temporaries that an earlier, interrupted backup
// left beside the archive are removed first.
TPackResult PackDirectory(const QString& root, const QString& archivePath);

} // namespace platform::zip
