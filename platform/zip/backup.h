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

// 0 on success; otherwise libzip's error code (ZIP_ER_…), or -1 when the
// root is no directory. The archive itself (and its update beside it) is
// never packed, even when it lies below the root.
int PackDirectory(const QString& root, const QString& archivePath);

} // namespace platform::zip
