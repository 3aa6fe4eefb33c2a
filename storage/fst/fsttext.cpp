#include "storage/fst/fsttext.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/transferhelpers.h"

#include <QHash>

#include <cstring>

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

namespace {

// The bytes of a character other than ASCII. The conversion takes each
// character alone; a character whose byte the reader would take for
// another one (the Windows-1250 byte of "–" is the DOS 852 byte of "ľ",
// that of "§" the one of "ž") is written in its plain form instead.
QByteArray BajtyZnaku(QChar c)
{
    const QByteArray znak = dialogs::PrevedDoCP852(QString(c));
    return TextZFST(znak) == QString(c) ? znak : ProstyTvar(c);
}

// The same, each character converted once a thread.
const QByteArray& ZnakDoFST(char16_t c)
{
    thread_local QHash<char16_t, QByteArray> znaky;
    auto it = znaky.constFind(c);
    if (it == znaky.constEnd())
        it = znaky.insert(c, BajtyZnaku(QChar(c)));
    return *it;
}

} // namespace

void PridejTextDoFST(QByteArray& kam, const QString& text)
{
    // ASCII is the same in both code pages and passes as it is.
    const qsizetype zacatek = kam.size();
    kam.resize(zacatek + text.size());
    char* p = kam.data() + zacatek;
    for (const QChar znak : text) {
        const char16_t c = znak.unicode();
        if (c < 0x80) {
            *p++ = char(c);
            continue;
        }
        const QByteArray& bajty = ZnakDoFST(c);
        if (bajty.size() == 1) {
            *p++ = bajty[0];
            continue;
        }
        // a plain form of several characters ("...")
        const qsizetype kde = p - kam.constData();
        kam.resize(kam.size() + bajty.size() - 1);
        p = kam.data() + kde;
        std::memcpy(p, bajty.constData(), std::size_t(bajty.size()));
        p += bajty.size();
    }
    kam.resize(p - kam.constData());
}

QByteArray TextDoFST(const QString& text)
{
    QByteArray bajty;
    PridejTextDoFST(bajty, text);
    return bajty;
}

QString TextZFST(const QByteArray& bajty) { return dialogs::DosToWin(bajty); }

} // namespace storage
