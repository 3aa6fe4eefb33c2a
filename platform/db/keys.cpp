/*
 * Turns field values into byte strings whose memcmp order is the order of the values. Text goes
 * through a TCollation, which maps each code-page byte to a weight from a table built once per
 * page and case mode. Other values become a double and then nine bytes, or a single byte when
 * blank. The Append functions add to the end of `out`, so calling them field by field builds a key
 * of several fields. CompareUtf8 uses the same weights to compare two texts directly.
 */
#include "platform/db/keys.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

namespace platform::db::detail {
namespace {

// The high byte goes first so that memcmp compares weights by value.
void PutWeight(quint16 w, std::string& out)
{
    out.push_back(static_cast<char>(w >> 8));
    out.push_back(static_cast<char>(w & 0xFF));
}

// Sort rank of a character for case-insensitive text: letters after all
// other characters, by base letter, then by accent.
std::tuple<int, int, int> Rank(QChar c)
{
    if (!c.isLetter())
        return {0, c.unicode(), 0};
    const QChar upper = c.toUpper();
    const QString decomposed = upper.decomposition();
    // "č" becomes "Č", which splits into C and a caron, so it ranks after plain C and before D.
    if (decomposed.size() >= 2 && decomposed[0].isLetter())
        return {1, decomposed[0].unicode(), decomposed[1].unicode()};
    // A letter that does not split, such as "Ł", ranks by its own code and so comes after Z.
    return {1, upper.unicode(), 0};
}

} // namespace

TCollation::TCollation(CodePage page, bool caseSensitive) : page_(page)
{
    // Weight 0 is kept for the end of a text; real characters start at 1.
    weight_[0] = 0;
    if (caseSensitive) {
        for (int b = 1; b < 256; ++b)
            weight_[b] = static_cast<quint16>(b);
        return;
    }
    std::vector<std::pair<std::tuple<int, int, int>, int>> ranks;
    for (int b = 1; b < 256; ++b)
        ranks.push_back({Rank(DecodeChar(static_cast<unsigned char>(b), page)), b});
    std::sort(ranks.begin(), ranks.end());
    quint16 w = 0;
    for (size_t i = 0; i < ranks.size(); ++i) {
        // Equal ranks share a weight, which is how "a" and "A" come to compare equal.
        if (i == 0 || ranks[i].first != ranks[i - 1].first)
            ++w;
        weight_[ranks[i].second] = w;
    }
}

// The four tables are built on the first call and live until the program ends. A page other than
// Dos852 gets the Windows-1250 tables.
const TCollation& TCollation::For(CodePage page, bool caseSensitive)
{
    static const TCollation w1250(CodePage::Windows1250, false);
    static const TCollation w1250cs(CodePage::Windows1250, true);
    static const TCollation d852(CodePage::Dos852, false);
    static const TCollation d852cs(CodePage::Dos852, true);
    if (page == CodePage::Dos852)
        return caseSensitive ? d852cs : d852;
    return caseSensitive ? w1250cs : w1250;
}

void TCollation::AppendBytes(const char* bytes, int length, std::string& out) const
{
    for (int i = 0; i < length && bytes[i] != 0; ++i)
        PutWeight(weight_[static_cast<unsigned char>(bytes[i])], out);
    // The end mark is below every weight, so "AB" sorts before "ABC".
    PutWeight(0, out);
}

void TCollation::AppendText(const QString& text, std::string& out) const
{
    const QByteArray b = Encode(text, page_);
    AppendBytes(b.constData(), static_cast<int>(b.size()), out);
}

namespace {

bool IsAscii(const char* bytes, int length)
{
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

// Replaces the contents of `key`, whereas the Append methods of TCollation add to them.
void AppendUtf8Key(const TCollation& collation, const char* utf8, int length, std::string& key)
{
    key.clear();
    if (IsAscii(utf8, length)) // the same bytes in the code page
        collation.AppendBytes(utf8, length, key);
    else
        collation.AppendText(QString::fromUtf8(utf8, length), key);
}

} // namespace

int TCollation::CompareUtf8(const char* a, int lengthA, const char* b, int lengthB) const
{
    const int common = std::memcmp(a, b, static_cast<size_t>(std::min(lengthA, lengthB)));
    if (common == 0 && lengthA == lengthB)
        return 0;
    // Kept per thread so that repeated comparisons reuse their memory.
    thread_local std::string keyA;
    thread_local std::string keyB;
    AppendUtf8Key(*this, a, lengthA, keyA);
    AppendUtf8Key(*this, b, lengthB, keyB);
    if (const int c = keyA.compare(keyB); c != 0)
        return c < 0 ? -1 : 1;
    // The weights are equal here, so the bytes decide: "ABC" comes before "abc".
    if (common != 0)
        return common < 0 ? -1 : 1;
    return lengthA < lengthB ? -1 : 1;
}

void AppendBlankNumberKey(std::string& out)
{
    out.push_back('\0');
}

void AppendNumberKey(double value, std::string& out)
{
    // Turns negative zero into zero; the two are equal but differ in their bits.
    if (value == 0)
        value = 0;
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Inverting a negative number puts larger magnitudes lower, and the set top bit lifts the
    // others above it: -2 starts with 3F, -1 with 40 and 1 with BF.
    bits = (bits & 0x8000000000000000ull) ? ~bits : (bits | 0x8000000000000000ull);
    char segment[kNumberKeyBytes] = {'\1'};
    for (int i = 0; i < 8; ++i)
        segment[1 + i] = static_cast<char>((bits >> (8 * (7 - i))) & 0xFF);
    out.append(segment, sizeof segment);
}

double NumberOfValue(TFieldType type, const QVariant& value)
{
    switch (type) {
    case TFieldType::ftDate:
        return static_cast<double>(
            (value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate()).toJulianDay());
    case TFieldType::ftTime:
        return (value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime())
            .msecsSinceStartOfDay();
    case TFieldType::ftDateTime: {
        const QDateTime dt = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                                                                : value.toDateTime();
        // Milliseconds counted from Julian day 0: one second into 1 January 1970 is 2440588 *
        // 86400000 + 1000.
        return static_cast<double>(dt.date().toJulianDay()) * 86400000.0 + dt.time().msecsSinceStartOfDay();
    }
    case TFieldType::ftBoolean: return value.toBool() ? 1 : 0;
    default: return value.toDouble();
    }
}

void AppendValueKey(TFieldType type, const QVariant& value, const TCollation& collation, std::string& out)
{
    if (type == TFieldType::ftString) {
        // A null text gets the same key as an empty one, the end mark alone.
        collation.AppendText(value.isNull() ? QString() : value.toString(), out);
        return;
    }
    // Tested before the blank check, so such a field is refused even when its value is null.
    if (IsBlobType(type) || type == TFieldType::ftBytes || type == TFieldType::ftUnknown)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Podle pole tohoto typu nelze řadit."));
    if (!value.isValid() || value.isNull()) {
        AppendBlankNumberKey(out);
        return;
    }
    AppendNumberKey(NumberOfValue(type, value), out);
}

} // namespace platform::db::detail
