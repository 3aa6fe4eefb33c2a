#include "storage/fst/fsttext.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/transferhelpers.h"

namespace storage {

QByteArray TextDoFST(const QString& text)
{
    // ASCII is the same in both code pages and passes as it is; every other
    // character is converted on its own (the conversion takes each alone).
    QByteArray bajty;
    bajty.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() < 0x80)
            bajty += char(c.unicode());
        else
            bajty += dialogs::PrevedDoCP852(QString(c));
    return bajty;
}

QString TextZFST(const QByteArray& bajty) { return dialogs::DosToWin(bajty); }

} // namespace storage
