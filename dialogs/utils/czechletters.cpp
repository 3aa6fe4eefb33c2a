#include "dialogs/utils/czechletters.h"

#include "platform/text/codepage.h"

namespace dialogs {
namespace {

constexpr CzechLetterBytes kWin1250 = {
    0xC1, 0xC9, 0xCD, 0xC5, 0xD3, 0xC0, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xE5, 0xF3, 0xE0, 0xFA, 0xFD, 0xC8, 0xCF, 0xCC,
    0xBC, 0xD2, 0xD6, 0xD8, 0x8A, 0x8D, 0xD9, 0x8E, 0xE8, 0xEF, 0xEC, 0xBE, 0xF2, 0xF6, 0xF8, 0x9A, 0x9D, 0xF9, 0x9E};
constexpr CzechLetterBytes kPlain = {
    0x41, 0x45, 0x49, 0x4C, 0x4F, 0x52, 0x55, 0x59, 0x61, 0x65, 0x69, 0x6C, 0x6F, 0x72, 0x75, 0x79, 0x43, 0x44, 0x45,
    0x4C, 0x4E, 0x4F, 0x52, 0x53, 0x54, 0x55, 0x5A, 0x63, 0x64, 0x65, 0x6C, 0x6E, 0x6F, 0x72, 0x73, 0x74, 0x75, 0x7A};
constexpr CzechLetterBytes kDos852 = {
    0xB5, 0x90, 0xD6, 0x91, 0xE0, 0xE8, 0xE9, 0xED, 0xA0, 0x82, 0xA1, 0x92, 0xA2, 0xEA, 0xA3, 0xEC, 0xAC, 0xD2, 0xB7,
    0x95, 0xD5, 0xE2, 0xFC, 0xE6, 0x9B, 0xDE, 0xA6, 0x9F, 0xD4, 0xD8, 0x96, 0xE5, 0x93, 0xFD, 0xE7, 0x9C, 0x85, 0xA7};
constexpr CzechLetterBytes kDbf = {
    0xC5, 0xC9, 0xEF, 0xC5, 0xD3, 0xC0, 0xF9, 0xA5, 0xE1, 0xE9, 0xED, 0xE5, 0xF3, 0xE0, 0xFA, 0xFF, 0xC7, 0xE0, 0xEB,
    0xBC, 0xD1, 0xD6, 0xD8, 0xA2, 0xE5, 0xAA, 0xC6, 0xE7, 0xE2, 0xEA, 0xBE, 0xF1, 0xF6, 0x80, 0xBF, 0x9D, 0xFB, 0xE6};

// A byte-to-byte map from one table to another; bytes outside `from` map to
// themselves, and a byte that `from` holds twice maps by its first position.
struct ByteMap {
    std::array<unsigned char, 256> to{};
    ByteMap(const CzechLetterBytes& from, const CzechLetterBytes& into)
    {
        for (int b = 0; b < 256; ++b)
            to[b] = static_cast<unsigned char>(b);
        for (int i = kCzechLetterCount - 1; i >= 0; --i)
            to[from[i]] = into[i];
    }
    QByteArray Apply(const QByteArray& bytes) const
    {
        QByteArray out = bytes;
        for (char& c : out)
            c = static_cast<char>(to[static_cast<unsigned char>(c)]);
        return out;
    }
};

const ByteMap& DosMap()
{
    static const ByteMap map(kDos852, kWin1250);
    return map;
}

const ByteMap& DbfMap()
{
    static const ByteMap map(kDbf, kWin1250);
    return map;
}

} // namespace

const CzechLetterBytes& CzechLettersWin1250() { return kWin1250; }
const CzechLetterBytes& CzechLettersPlain() { return kPlain; }
const CzechLetterBytes& CzechLettersDos852() { return kDos852; }
const CzechLetterBytes& CzechLettersDbf() { return kDbf; }

QString StripDiacritics(const QString& text)
{
    static const QString accented = platform::FromCp1250(
        QByteArray(reinterpret_cast<const char*>(kWin1250.data()), kCzechLetterCount));
    QString out = text;
    for (QChar& c : out) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0)
            c = QChar(char16_t(kPlain[at]));
    }
    return out;
}

QString DosToWin(const QByteArray& dosText) { return platform::FromCp1250(DosMap().Apply(dosText)); }
QString DosToWin(const QString& textReadAsWin1250) { return DosToWin(platform::ToCp1250(textReadAsWin1250)); }

QString DbfTextToWin(const QByteArray& dbfText) { return platform::FromCp1250(DbfMap().Apply(dbfText)); }
QString DbfTextToWin(const QString& textReadAsWin1250)
{
    return DbfTextToWin(platform::ToCp1250(textReadAsWin1250));
}

} // namespace dialogs
