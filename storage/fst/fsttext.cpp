#include "storage/fst/fsttext.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/transferhelpers.h"

namespace storage {

namespace {

// The plain form written for a character the file cannot carry as itself.
QByteArray ProstyTvar(QChar c)
{
    switch (c.unicode()) {
    case 0x2013: // en dash
    case 0x2014: // em dash
        return QByteArrayLiteral("-");
    case 0x201C:
    case 0x201D:
    case 0x201E:
        return QByteArrayLiteral("\"");
    case 0x2018:
    case 0x2019:
    case 0x201A:
        return QByteArrayLiteral("'");
    case 0x00A0: // no-break space
        return QByteArrayLiteral(" ");
    case 0x2026:
        return QByteArrayLiteral("...");
    default:
        return QByteArrayLiteral("?");
    }
}

} // namespace

QByteArray TextDoFST(const QString& text)
{
    // ASCII is the same in both code pages and passes as it is; every other
    // character is converted on its own (the conversion takes each alone).
    // A character whose byte the reader would take for another one (the
    // Windows-1250 byte of "–" is the DOS 852 byte of "ľ", that of "§" the
    // one of "ž") is written in its plain form instead.
    QByteArray bajty;
    bajty.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bajty += char(c.unicode());
            continue;
        }
        const QByteArray znak = dialogs::PrevedDoCP852(QString(c));
        bajty += TextZFST(znak) == QString(c) ? znak : ProstyTvar(c);
    }
    return bajty;
}

QString TextZFST(const QByteArray& bajty) { return dialogs::DosToWin(bajty); }

} // namespace storage
