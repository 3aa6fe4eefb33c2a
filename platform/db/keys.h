#pragma once
// Index keys as byte strings that compare with memcmp the way the values
// compare, one segment per field:
//   numbers, dates, times, logical values: 0x00 for blank, else 0x01 and
//     the value as a double in sign-flipped big-endian bytes;
//   text: a 16-bit weight per character, then 0x0000. Weights fold upper
//     and lower case together and put accented letters right after their
//     base letter, in the letters of the table's code page; for Paradox's
//     "ascii" sort order the weight is the byte itself.
// Segments never are a prefix of one another, so a key of the leading
// fields compares with the first bytes of a longer key. The store fills
// every segment out with zero bytes to the widest its field can give
// (TextKeyBytes of the field's bytes, kNumberKeyBytes), which keeps the
// order: a text's weights end in 0x0000 before the filling starts, and a
// blank number's 0x00 stays below every 0x01.
#include "platform/db/types.h"
#include "platform/text/codepage.h"

#include <QVariant>

#include <string>

namespace platform::db::detail {

class TCollation {
public:
    static const TCollation& For(CodePage page, bool caseSensitive);

    // Raw code-page bytes (up to the first zero byte).
    void AppendBytes(const char* bytes, int length, std::string& out) const;
    void AppendText(const QString& text, std::string& out) const;
    // Two UTF-8 texts in this letter order; texts of the same weights by
    // their bytes, so that 0 means the very same text.
    int CompareUtf8(const char* a, int lengthA, const char* b, int lengthB) const;
    CodePage Page() const { return page_; }

private:
    TCollation(CodePage page, bool caseSensitive);
    quint16 weight_[256];
    CodePage page_;
};

// The widest key segments: a number's, a text's of `bytes` bytes.
constexpr size_t kNumberKeyBytes = 9;
constexpr size_t TextKeyBytes(int bytes)
{
    return 2 * static_cast<size_t>(bytes > 0 ? bytes : 0) + 2;
}

void AppendBlankNumberKey(std::string& out);
void AppendNumberKey(double value, std::string& out);
// The value of a field of type `type` as a key segment; EDatabaseError for
// a field that cannot be indexed (blobs).
void AppendValueKey(TFieldType type, const QVariant& value, const TCollation& collation, std::string& out);
// Days, milliseconds or the number itself, as the key of a non-text value.
double NumberOfValue(TFieldType type, const QVariant& value);

} // namespace platform::db::detail
