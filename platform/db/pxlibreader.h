#pragma once
// Password-protected Paradox tables, read through pxlib (which decrypts
// their blocks and memo file).
#include "platform/db/paradoxformat.h"
#include "platform/db/store.h"

#include <map>
#include <vector>

namespace platform::db::detail::px {

// EDatabaseError (PasswordRequired) unless one of the passwords is the
// table's: the encryption code in the header is the checksum of the
// password, which pxlib computes when it writes a protected table.
void CheckPassword(const QString& path, quint32 encryption, const QStringList& passwords);

// The decrypted records of a protected table; `blobs` receives the memo
// contents by their offset in the memo file.
TLoadedRows ReadWithPxlib(const QString& path, const Header& header, const QString& memoPath,
                                      std::map<quint32, QByteArray>& blobs);

} // namespace platform::db::detail::px
