/*
 * Converts cell addresses to and from text and rewrites the references inside formulas, leaving
 * the rest of the text as it stands. One scanner walks the formula, copies string literals
 * untouched and passes each match to a callback that returns its replacement. R1C1ToA1 gives it a
 * pattern of its own, while TranslateFormula and ShiftRows share the A1 pattern and depend on its
 * capture numbers.
 */
#include "platform/office/cellref.h"

#include <QRegularExpression>

namespace platform::office {

namespace {

// The .xlsx sheet limits, 2^20 rows and 2^14 columns; the last column is XFD.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// Base 26 with digits 1 to 26 and no zero: "AB" gives 1 * 26 + 2 = 28. The patterns pass at most
// three letters, so the result stays within 18278 (ZZZ), which can still exceed kMaxColumn.
int ColumnNumber(const QString& letters)
{
    int column = 0;
    for (const QChar c : letters)
        column = column * 26 + (c.toUpper().unicode() - 'A' + 1);
    return column;
}

// Rewrites every match of `pattern` outside string literals through
// `replace`; a match must start where no name or number goes on.
template <typename Replace>
QString RewriteOutsideStrings(const QString& formula, const QRegularExpression& pattern, Replace replace)
{
    QString out;
    qsizetype i = 0;
    while (i < formula.size()) {
        // A doubled quote inside a literal ends one piece and starts the next at once, so "a""b"
        // is copied whole in two steps. An unclosed quote takes the rest of the formula.
        if (formula.at(i) == QLatin1Char('"')) {
            const qsizetype end = formula.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? formula.size() : end + 1;
            out += formula.mid(i, stop - i);
            i = stop;
            continue;
        }
        // Matched in the whole formula at offset i, not in a cut piece, so that a lookbehind in
        // the pattern sees the characters before it.
        const auto match =
            pattern.match(formula, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        // Without this, SUMA10 would be rewritten from its second character, where UMA10 looks
        // like a cell.
        const bool boundary = i == 0 || !(formula.at(i - 1).isLetterOrNumber() || formula.at(i - 1) == QLatin1Char('_') ||
                                          formula.at(i - 1) == QLatin1Char('.') || formula.at(i - 1) == QLatin1Char('$'));
        if (match.hasMatch() && boundary) {
            out += replace(match);
            i += match.capturedLength();
        } else {
            out += formula.at(i);
            ++i;
        }
    }
    return out;
}

// Calls `replace` for every cell reference outside string literals. The
// regular expression captures: 1 sheet prefix (with "!"), 2 "$", 3 letters,
// 4 "$", 5 digits. Row ranges ("$1:$3" after a sheet or at the start) are
// captured as 6 "$", 7 digits, 8 "$", 9 digits.
template <typename Replace>
QString ForEachReference(const QString& formula, Replace replace)
{
    // The closing lookahead keeps a function such as LOG10( from passing as a cell. Whole-column
    // ranges such as A:C have no digits, match neither branch and stay as they are.
    static const QRegularExpression reference(QStringLiteral(
        "((?:'(?:[^']|'')+'|[A-Za-z_\\x{00C0}-\\x{017F}][\\w.\\x{00C0}-\\x{017F}]*)!)?"
        "(?:(\\$?)([A-Za-z]{1,3})(\\$?)(\\d+)(?![\\w(])|(\\$?)(\\d+):(\\$?)(\\d+)(?![\\w(]))"));
    return RewriteOutsideStrings(formula, reference, replace);
}

// Drops the "!", then the enclosing apostrophes, and halves doubled ones: 'Jan''s list'! gives
// Jan's list.
QString SheetOf(const QString& prefix)
{
    if (prefix.isEmpty())
        return {};
    QString name = prefix.left(prefix.size() - 1);
    if (name.startsWith(QLatin1Char('\'')))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return name;
}

} // namespace

// The inverse of ColumnNumber. Taking one off first makes up for the missing zero digit: 28 gives
// B (27 % 26 = 1), then 27 / 26 = 1 gives A, hence "AB". Zero or less gives an empty text.
QString ColumnLetters(int column)
{
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar('A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

std::optional<TCellRef> ParseA1(const QString& text)
{
    static const QRegularExpression a1(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?(\\d+)$"));
    const auto match = a1.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int column = ColumnNumber(match.captured(1));
    // Digits too large for an int come back as 0 and are refused by the range check, as is a
    // column like XFE, one past the last.
    const int row = match.captured(2).toInt();
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        return std::nullopt;
    return TCellRef{row, column};
}

QString A1(int row, int column, bool absolute)
{
    const QString dollar = absolute ? QStringLiteral("$") : QString();
    return dollar + ColumnLetters(column) + dollar + QString::number(row);
}

QString R1C1ToA1(const QString& formula, int row, int column)
{
    static const QRegularExpression r1c1(
        QStringLiteral("(?<![\\w$])R(\\[-?\\d+\\]|\\d+)?C(\\[-?\\d+\\]|\\d+)?(?![\\w(])"));
    return RewriteOutsideStrings(formula, r1c1, [&](const QRegularExpressionMatch& match) -> QString {
        // No number means the cell's own row or column, a bracketed one an offset from it, a bare
        // one an absolute position. Seen from row 5, column 3, R[-1]C2 becomes $B4.
        auto part = [](const QString& text, int base, bool* absolute) {
            *absolute = !text.isEmpty() && !text.startsWith(QLatin1Char('['));
            if (text.isEmpty())
                return base;
            if (*absolute)
                return text.toInt();
            return base + text.mid(1, text.size() - 2).toInt();
        };
        bool rowAbsolute = false;
        bool columnAbsolute = false;
        const int r = part(match.captured(1), row, &rowAbsolute);
        const int c = part(match.captured(2), column, &columnAbsolute);
        if (r < 1 || c < 1)
            return QStringLiteral("#REF!");
        return (columnAbsolute ? QStringLiteral("$") : QString()) + ColumnLetters(c) +
               (rowAbsolute ? QStringLiteral("$") : QString()) + QString::number(r);
    });
}

QString TranslateFormula(const QString& formula, int rows, int columns)
{
    return ForEachReference(formula, [&](const QRegularExpressionMatch& m) -> QString {
        // An empty capture 3 means that the row range branch matched.
        if (m.capturedLength(3) == 0)
            return m.captured(0);  // row ranges only move with insertions
        // Moved by 2 rows and 1 column, A$1+B2 becomes B$1+C4.
        const bool columnAbsolute = !m.captured(2).isEmpty();
        const bool rowAbsolute = !m.captured(4).isEmpty();
        const int column = ColumnNumber(m.captured(3)) + (columnAbsolute ? 0 : columns);
        const int row = m.captured(5).toInt() + (rowAbsolute ? 0 : rows);
        if (row < 1 || column < 1 || row > kMaxRow || column > kMaxColumn)
            return m.captured(1) + QStringLiteral("#REF!");
        return m.captured(1) + m.captured(2) + ColumnLetters(column) + m.captured(4) + QString::number(row);
    });
}

QString ShiftRows(const QString& formula, int row, int count, const QString& sheet, bool ownSheet)
{
    // With row 5 and count 2, row 5 becomes 7 and row 4 stays. With count -2, rows 5 and 6 are
    // gone and row 7 becomes 5.
    auto moved = [&](int r, bool* gone) {
        *gone = false;
        if (count > 0)
            return r >= row ? r + count : r;
        const int deleted = -count;
        if (r >= row + deleted)
            return r - deleted;
        if (r >= row)
            *gone = true;
        return r;
    };
    return ForEachReference(formula, [&](const QRegularExpressionMatch& m) -> QString {
        const QString prefix = m.captured(1);
        // A reference without a sheet means the sheet the formula stands on, which only the caller
        // knows.
        const bool applies = prefix.isEmpty() ? ownSheet : SheetOf(prefix).compare(sheet, Qt::CaseInsensitive) == 0;
        if (!applies)
            return m.captured(0);
        bool gone = false;
        if (m.capturedLength(3) > 0) {
            const int r = moved(m.captured(5).toInt(), &gone);
            if (gone)
                return prefix + QStringLiteral("#REF!");
            return prefix + m.captured(2) + m.captured(3) + m.captured(4) + QString::number(r);
        }
        bool goneEnd = false;
        const int first = moved(m.captured(7).toInt(), &gone);
        const int last = moved(m.captured(9).toInt(), &goneEnd);
        // A range is lost only when both ends are. Otherwise it shrinks to the rows left: with
        // rows 5 and 6 deleted, $3:$6 becomes $3:$4 and $6:$9 becomes $5:$7.
        if (gone && goneEnd)
            return prefix + QStringLiteral("#REF!");
        return prefix + m.captured(6) + QString::number(gone ? row : first) + QLatin1Char(':') + m.captured(8) +
               QString::number(goneEnd ? row - 1 : last);
    });
}

} // namespace platform::office
