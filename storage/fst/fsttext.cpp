#include "storage/fst/fsttext.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/transferhelpers.h"

namespace storage {

QByteArray TextDoFST(const QString& text) { return dialogs::PrevedDoCP852(text); }

QString TextZFST(const QByteArray& bajty) { return dialogs::DosToWin(bajty); }

} // namespace storage
