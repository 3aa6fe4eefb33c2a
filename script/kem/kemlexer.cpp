/*
 * Cuts the program text into tokens. NextToken hands out a pushed-back token or skips blanks and
 * comments and then chooses the kind of token by its first character. Comments can hold directives
 * that change the path dividers, and with them the set of characters accepted as signs, so they
 * affect the tokens after them. The current line is cached in current_, which has to be refreshed
 * whenever line_ changes.
 */
#include "script/kem/kemlexer.h"

#include "script/kem/kemerrors.h"

#include <array>

namespace script {

namespace {

// The order is that of TTokenCode: entries 0 to 31 are the reserved words, 32 (tkDot) to 46
// (tkGreater) the one-character signs. The scanner uses the position as the token code.
const std::array<const char*, 47> tokenTexts = {
    "PROGRAM", "FUNCTION", "PROCEDURE", "BEGIN", "IF", "CASE", "WHILE", "REPEAT", "FOR", "TRY",
    "END", "THEN", "ELSE", "OF", "DO", "TO", "DOWNTO", "UNTIL", "OR", "VAR",
    "AND", "NOT", "MOD", "DIV", "NIL", "INTEGER", "FLOAT", "CHAR", "BOOLEAN", "TRUE",
    "FALSE", "STRING", ".", ",", ";", "=", "+", "-", "*", "/", "[", "]", "(", ")", ":", "<", ">",
};

// Only unaccented Latin letters and the underscore count; an accented letter outside a string or
// comment ends in error 3.
bool IsLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsIdentChar(QChar c) { return IsLetter(c) || IsDigit(c); }

} // namespace

bool IsDividerChar(QChar c)
{
    return QStringLiteral("!#$%&?@\\^|~").contains(c);
}

TPreCompiler::TPreCompiler()
{
    for (int code = tkDot; code <= tkGreater; ++code)
        signs_[uchar(tokenTexts[size_t(code)][0])] = true;
    signs_['"'] = true;
    signs_['\''] = true;
    // Both default dividers begin with a backslash.
    signs_['\\'] = true;
}

void TPreCompiler::SetText(const QStringList& lines)
{
    lines_ = lines;
    line_ = 0;
    pos_ = 1;
    // No line has this number, so the first token reports its line.
    reportedLine_ = -1;
    CacheLine();
}

void TPreCompiler::CacheLine()
{
    // Past the last line the cache is empty, which makes CurrentChar return 0.
    current_ = line_ < lines_.size() ? lines_[line_] : QString();
}

void TPreCompiler::SetLine(int index)
{
    line_ = index;
    CacheLine();
}

void TPreCompiler::NextLine()
{
    pos_ = 1;
    ++line_;
    CacheLine();
}

void TPreCompiler::Rewind(int line, int pos)
{
    SetLine(line);
    pos_ = pos;
    // Without this the next NextToken would return the pushed-back token instead of reading at the
    // new place.
    ClearPushBack();
}

QChar TPreCompiler::CurrentChar() const
{
    return pos_ >= 1 && pos_ <= current_.size() ? current_[pos_ - 1] : QChar(0);
}

void TPreCompiler::ErrorAtScan(int code, const QString& argument) const
{
    throw TCompilerError(code, argument, pos_, line_);
}

void TPreCompiler::SkipBlanks()
{
    for (;;) {
        if (Exhausted())
            break;
        if (pos_ > current_.size()) {
            NextLine();
            continue;
        }
        const QChar c = current_[pos_ - 1];
        if (c == u' ') {
            ++pos_;
        } else if (c == u'{') {
            ReadComment();
        } else {
            break;
        }
    }
    // Keeps the start of the token while pos_ moves on to its end. A pushed-back token skips this
    // step, so the values still belong to it.
    realLine_ = line_;
    realPos_ = pos_;
    if (OnLine && line_ != reportedLine_) {
        reportedLine_ = line_;
        OnLine(line_);
    }
}

void TPreCompiler::ReadComment()
{
    // pos_ counts from 1 and stands on the brace, so index pos_ is the character after it.
    if (pos_ + 1 <= current_.size() && current_[pos_] == u'$') {
        const int nameStart = pos_ + 2;
        const auto named = [&](const char* name) {
            const int n = int(qstrlen(name));
            return nameStart - 1 + n <= current_.size()
                && current_.mid(nameStart - 1, n).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        };
        bool element = false;
        int length = 0;
        if (named("ELEMENTDIVIDER")) {
            element = true;
            length = 14;
        } else if (named("OWNERDIVIDER")) {
            length = 12;
        } else {
            throw TCompilerError(1, QStringLiteral("identifikátor"), nameStart, line_);
        }
        // For "{$OWNERDIVIDER #}" at column 1 the name starts at column 3 and pos_ becomes 15;
        // skipping the blank leads to column 16, where the value "#" begins.
        pos_ = nameStart + length;
        while (pos_ <= current_.size() && current_[pos_ - 1] == u' ')
            ++pos_;
        if (pos_ > current_.size())
            ErrorAtScan(1, QStringLiteral("identifikátor"));
        // Since "}" is no divider character, this check also rejects a directive without a value.
        if (!IsDividerChar(current_[pos_ - 1]))
            ErrorAtScan(20, QString(current_[pos_ - 1]));
        const int valueStart = pos_;
        while (pos_ <= current_.size() && current_[pos_ - 1] != u' ' && current_[pos_ - 1] != u'}')
            ++pos_;
        const QString value = current_.mid(valueStart - 1, pos_ - valueStart);
        if (element)
            SetElementDivider(value);
        else
            SetOwnerDivider(value);
    }
    // Up to and including the first "}", over as many lines as needed.
    for (;;) {
        // A comment that is never closed runs to the end of the text without an error; the next
        // token is then tkEndOfText.
        if (Exhausted())
            return;
        const int close = current_.indexOf(u'}', pos_ - 1);
        if (close >= 0) {
            // close counts from 0 and pos_ from 1, so adding 2 gives the column just after the
            // brace.
            pos_ = close + 2;
            return;
        }
        NextLine();
    }
}

// Replaces one divider after checking it against the other. All checks come before the first
// change, so an error leaves the divider and the sign set as they were.
void TPreCompiler::SetDivider(QString& divider, const QString& other, const QString& text, int collisionColumn)
{
    if (text == other)
        throw TCompilerError(19, QString(), collisionColumn, line_);
    for (QChar c : text)
        if (!IsDividerChar(c))
            ErrorAtScan(20, QString(c));
    // Both dividers may share a first character, as the defaults do. Clearing the old one and then
    // marking both again keeps the backslash valid for the owner divider when only the element
    // divider changes.
    if (!divider.isEmpty() && divider[0].unicode() < 256)
        signs_[divider[0].unicode()] = false;
    divider = text;
    for (const QString* d : {static_cast<const QString*>(&divider), &other})
        if (!d->isEmpty() && d->at(0).unicode() < 256)
            signs_[d->at(0).unicode()] = true;
}

void TPreCompiler::SetOwnerDivider(const QString& text)
{
    SetDivider(ownerDivider_, elementDivider_, text, pos_ - int(text.size()));
}

void TPreCompiler::SetElementDivider(const QString& text)
{
    SetDivider(elementDivider_, ownerDivider_, text, pos_);
}

int TPreCompiler::NextToken(QString& text)
{
    if (pushedBack_) {
        pushedBack_ = false;
        text = lastText_;
        return lastCode_;
    }
    SkipBlanks();
    int code = tkEndOfText;
    text.clear();
    // At the end of the text each further call gives tkEndOfText with an empty text.
    if (!Exhausted()) {
        const int start = pos_;
        const QChar c = current_[pos_ - 1];
        const auto take = [&](auto test) {
            while (pos_ <= current_.size() && test(current_[pos_ - 1]))
                ++pos_;
        };
        if (c == u'"' || c == u'\'') {
            // The search starts after the opening quote and stays in this line, so a string cannot
            // span lines. The token text keeps its quotes.
            const int close = current_.indexOf(c, pos_);
            if (close < 0) {
                pos_ = int(current_.size()) + 1;
                ErrorAtScan(16);
            }
            pos_ = close + 2;
            code = tkStringLiteral;
        } else if (IsDigit(c)) {
            take(IsDigit);
            code = tkIntegerNumber;
            // A dot or an exponent after a number needs at least one digit: "1.5e-3" is one
            // tkReal, while "1." and "12e" give error 1.
            const auto digitsRequired = [&] {
                if (!IsDigit(CurrentChar()))
                    ErrorAtScan(1, QStringLiteral("celé číslo"));
                take(IsDigit);
                code = tkReal;
            };
            if (CurrentChar() == u'.') {
                ++pos_;
                digitsRequired();
            }
            if (CurrentChar() == u'e' || CurrentChar() == u'E') {
                ++pos_;
                if (CurrentChar() == u'+' || CurrentChar() == u'-')
                    ++pos_;
                digitsRequired();
            }
        } else if (IsLetter(c)) {
            take(IsIdentChar);
            code = tkIdentifier;
            // Reserved words are recognised in any letter case; the token text keeps the spelling
            // of the source.
            const QString upper = current_.mid(start - 1, pos_ - start).toUpper();
            for (int k = 0; k < tkDot; ++k)
                if (upper == QLatin1String(tokenTexts[size_t(k)])) {
                    code = k;
                    break;
                }
        } else {
            if (!InSignSet(c))
                ErrorAtScan(3);
            const QStringView rest = QStringView(current_).mid(pos_ - 1);
            int candidate = -1;
            int length = 0;
            // The longest divider wins. With the defaults, one backslash is the element divider,
            // two are the owner divider, and two followed by "[" are tkOwnerIndex.
            if (!ownerDivider_.isEmpty() && c == ownerDivider_[0] && rest.size() >= ownerDivider_.size()) {
                if (rest.startsWith(ownerDivider_ + u'[')) {
                    candidate = tkOwnerIndex;
                    length = int(ownerDivider_.size()) + 1;
                } else if (rest.startsWith(ownerDivider_)) {
                    candidate = tkOwnerDivider;
                    length = int(ownerDivider_.size());
                }
            }
            // An element divider replaces a found owner divider only when it is at least as long,
            // and never replaces tkOwnerIndex.
            if (candidate != tkOwnerIndex && !elementDivider_.isEmpty() && c == elementDivider_[0]
                && rest.startsWith(elementDivider_) && elementDivider_.size() >= length) {
                candidate = tkElementDivider;
                length = int(elementDivider_.size());
            }
            const bool beginsDivider = (!ownerDivider_.isEmpty() && c == ownerDivider_[0])
                                    || (!elementDivider_.isEmpty() && c == elementDivider_[0]);
            if (candidate >= 0) {
                pos_ += length;
                code = candidate;
                // Text for a divider token is its first character only; being non-empty, it is not
                // overwritten by the whole lexeme below.
                text = QString(c);
            } else if (beginsDivider) {
                // The beginning of a longer divider alone is no token.
                ErrorAtScan(3);
            } else {
                const QChar next = pos_ < current_.size() ? current_[pos_] : QChar(0);
                ++pos_;
                // Pairs are tried before single signs, otherwise ":=" would come out as a colon
                // and an equals sign.
                if (c == u':' && next == u'=') {
                    ++pos_;
                    code = tkAssign;
                } else if (c == u'>' && next == u'=') {
                    ++pos_;
                    code = tkGreaterEqual;
                } else if (c == u'<' && next == u'=') {
                    ++pos_;
                    code = tkLessEqual;
                } else if (c == u'<' && next == u'>') {
                    ++pos_;
                    code = tkNotEqual;
                } else {
                    for (int k = tkDot; k <= tkGreater; ++k)
                        if (c == QLatin1Char(tokenTexts[size_t(k)][0]))
                            code = k;
                }
            }
        }
        if (text.isEmpty())
            text = current_.mid(start - 1, pos_ - start);
    }
    // Remembered for PushBack, which makes the next call return this same token.
    lastCode_ = code;
    lastText_ = text;
    return code;
}

} // namespace script
