#include "framework/expr/exprsyntax.h"


#include <cmath>
#include <limits>

namespace framework {

namespace {

const char* const kKeywords[] = {
    "FIND", "FINDFIRST", "FINDABSFIRST", "FINDTOLEVEL", "CLASS", "ANCESTOR", "EXISTSPROP",
    "ROUND", "TRUNC", "COS", "SIN", "ARCTAN", "EXP", "FRAC", "LN", "SQR", "SQRT", "ODD", "ABS",
    "NOT", "AND", "OR", "MOD", "DIV", "<", ">", "=", "+", "-", "*", "/",
    "TOBOOLEAN", "TOCHAR", "TOBYTE", "TOFLOAT", "TOSTRING", "TOINTEGER",
};

const QString kExpectExpression = QStringLiteral("Ocekavam vyraz");
const QString kSignBeforeString = QStringLiteral("Vyraz nema smysl");
const QString kTextAfterGroup = QStringLiteral("Chyba v syntaxi");
const QString kTextAfterNumber = QStringLiteral("Chyba v sytaxi");
const QString kTextAfterName = QStringLiteral("Chyba v systaxi");
const QString kBadNumber = QStringLiteral("Chybna hodnota");
const QString kExpectOpen = QStringLiteral("Ocekavam: (");
const QString kExpectClose = QStringLiteral("Ocekavam: )");
const QString kMeaninglessChar = QStringLiteral("Nesmyslny znak");

bool IsBlank(QChar c) { return c == u' '; }
bool IsLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsNameStart(QChar c) { return IsLetter(c) || c == u'_'; }
bool IsNameChar(QChar c) { return IsNameStart(c) || IsDigit(c); }

bool IsFunction(int keyword)
{
    return (keyword >= kwRound && keyword <= kwSqrt) || keyword == kwAbs
        || (keyword >= kwToBoolean && keyword <= kwToInteger);
}

bool IsClassTest(int keyword) { return keyword >= kwClass && keyword <= kwExistsProp; }

// A part [begin, end) of the text being parsed. Indexes are 0-based into
// the whole text; every position reported is 1-based in the whole text, so
// an error inside a group or an operand points at its own character.
struct TPart {
    const QString& Text;
    int Begin;
    int End;

    QChar At(int i) const { return i < End ? Text.at(i) : QChar(); }
    int FirstNonBlank(int from) const
    {
        for (int i = from; i < End; ++i)
            if (!IsBlank(Text.at(i)))
                return i;
        return -1;
    }
    TPart Sub(int begin, int end) const { return {Text, begin, end}; }
    [[noreturn]] void Raise(const QString& message, int index) const { throw SyntaxExcept(message, index + 1); }
};

// The index of the ")" that closes the "(" at `open`; parentheses are
// counted without regard to quotes.
int GroupEnd(const TPart& part, int open)
{
    int depth = 0;
    for (int i = open; i < part.End; ++i) {
        const QChar c = part.Text.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth == 0)
            return i;
    }
    part.Raise(kExpectClose, part.End);
}

// Length of the operator word at i (AND, OR or MOD, DIV), 0 when none.
int WordAt(const TPart& part, int i, const char* first, const char* second)
{
    for (const char* word : {first, second}) {
        const int len = int(qstrlen(word));
        if (i + len > part.End)
            continue;
        if (QStringView(part.Text).mid(i, len).compare(QLatin1String(word), Qt::CaseInsensitive) != 0)
            continue;
        if (i > part.Begin && IsLetter(part.Text.at(i - 1)))
            continue;
        if (i + len < part.End && IsLetter(part.Text.at(i + len)))
            continue;
        return len;
    }
    return 0;
}

struct TFound {
    int Start = -1;
    int Length = 0;
};

TFound ScanLevel(const TPart& part, int level)
{
    TFound last;
    bool operandSeen = false; // for the signs: a value since the last * / + -
    for (int i = part.Begin; i < part.End; ++i) {
        const QChar c = part.Text.at(i);
        if (c == u'\'') {
            const int close = part.Text.indexOf(u'\'', i + 1);
            if (close < 0 || close >= part.End)
                break; // an unclosed string ends the scan; what was found stands
            i = close;
            operandSeen = true;
            continue;
        }
        if (c == u'(') {
            i = GroupEnd(part, i);
            operandSeen = true;
            continue;
        }
        int length = 0;
        switch (level) {
        case 1:
            length = WordAt(part, i, "AND", "OR");
            break;
        case 2:
            length = (c == u'<' || c == u'=' || c == u'>') ? 1 : 0;
            break;
        case 3:
            length = WordAt(part, i, "MOD", "DIV");
            break;
        case 4:
            if (c == u'+' || c == u'-') {
                length = operandSeen ? 1 : 0;
                operandSeen = false;
            } else if (c == u'*' || c == u'/') {
                operandSeen = false;
            } else if (!IsBlank(c)) {
                operandSeen = true;
            }
            break;
        default:
            length = (c == u'*' || c == u'/') ? 1 : 0;
            break;
        }
        if (length > 0)
            last = {i, length};
    }
    return last;
}

TFound FindMain(const TPart& part)
{
    for (int level = 1; level <= 5; ++level) {
        const TFound found = ScanLevel(part, level);
        if (found.Start >= 0)
            return found;
    }
    return {};
}

std::unique_ptr<TSyntaxNode> NewNode(TSyntaxNode::TKind kind, int keyword = kwNone)
{
    auto node = std::make_unique<TSyntaxNode>();
    node->Kind = kind;
    node->Keyword = keyword;
    return node;
}

void RequireBlanksFrom(const TPart& part, int from, const QString& message)
{
    if (part.FirstNonBlank(from) >= 0)
        part.Raise(message, from);
}

std::unique_ptr<TSyntaxNode> ParsePart(const TPart& part);

std::unique_ptr<TSyntaxNode> ReadNumber(const TPart& part, int first, bool negative)
{
    int end = first;
    int points = 0;
    while (end < part.End && (IsDigit(part.Text.at(end)) || part.Text.at(end) == u'.')) {
        if (part.Text.at(end) == u'.')
            ++points;
        ++end;
    }
    bool ok = points <= 1;
    double value = ok ? QStringView(part.Text).mid(first, end - first).toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(value))
        part.Raise(kBadNumber, first);
    RequireBlanksFrom(part, end, kTextAfterNumber);
    if (negative)
        value = -value;
    auto node = NewNode(TSyntaxNode::TKind::Constant);
    // An integral value is an Integer; one that a 32-bit Integer cannot hold
    // stays a Float so that its value is kept.
    if (value == std::floor(value) && value >= std::numeric_limits<qint32>::min()
        && value <= std::numeric_limits<qint32>::max()) {
        node->ConstType = TSyntaxNode::TConstType::Integer;
        node->IntValue = qint32(value);
    } else {
        node->ConstType = TSyntaxNode::TConstType::Float;
        node->FloatValue = value;
    }
    return node;
}

std::unique_ptr<TSyntaxNode> ParseSign(const TPart& part, int sign)
{
    const int rest = sign + 1;
    const int next = part.FirstNonBlank(rest);
    if (next < 0)
        part.Raise(kExpectExpression, part.End);
    if (part.Text.at(next) == u'\'')
        part.Raise(kSignBeforeString, next);
    if (part.Text.at(sign) == u'+')
        return ParsePart(part.Sub(rest, part.End));
    if (IsDigit(part.Text.at(next)))
        return ReadNumber(part, next, true);
    auto node = NewNode(TSyntaxNode::TKind::Unary, kwMinus);
    node->Operand1 = ParsePart(part.Sub(rest, part.End));
    return node;
}

std::unique_ptr<TSyntaxNode> ParseName(const TPart& part, int first)
{
    int end = first;
    while (end < part.End && IsNameChar(part.Text.at(end)))
        ++end;
    const QString word = part.Text.mid(first, end - first).toUpper();
    const int keyword = KeywordIndex(word);

    if (keyword == kwNot) {
        auto node = NewNode(TSyntaxNode::TKind::Unary, kwNot);
        node->Operand1 = ParsePart(part.Sub(end, part.End));
        return node;
    }
    if (IsClassTest(keyword) || IsFunction(keyword)) {
        if (part.At(end) != u'(')
            part.Raise(kExpectOpen, end);
        const int close = GroupEnd(part, end);
        RequireBlanksFrom(part, close + 1, kTextAfterGroup);
        if (IsClassTest(keyword)) {
            auto node = NewNode(TSyntaxNode::TKind::ClassTest, keyword);
            node->Text = part.Text.mid(end + 1, close - end - 1);
            return node;
        }
        auto node = NewNode(TSyntaxNode::TKind::Unary, keyword);
        node->Operand1 = ParsePart(part.Sub(end + 1, close));
        return node;
    }
    RequireBlanksFrom(part, end, kTextAfterName);
    auto node = NewNode(TSyntaxNode::TKind::Property);
    node->Text = word;
    return node;
}

std::unique_ptr<TSyntaxNode> ParsePart(const TPart& part)
{
    const int first = part.FirstNonBlank(part.Begin);
    if (first < 0)
        part.Raise(kExpectExpression, part.Begin);

    const TFound main = FindMain(part);
    if (main.Start >= 0) {
        const int after = main.Start + main.Length;
        if (after >= part.End)
            part.Raise(kExpectExpression, part.End);
        if (main.Start == part.Begin)
            part.Raise(kExpectExpression, part.Begin);
        auto node = NewNode(TSyntaxNode::TKind::Binary,
                            KeywordIndex(part.Text.mid(main.Start, main.Length).toUpper()));
        node->Operand1 = ParsePart(part.Sub(part.Begin, main.Start));
        node->Operand2 = ParsePart(part.Sub(after, part.End));
        return node;
    }

    const QChar c = part.Text.at(first);
    if (c == u'\'') {
        int close = part.Text.indexOf(u'\'', first + 1);
        if (close >= part.End)
            close = -1;
        auto node = NewNode(TSyntaxNode::TKind::Constant);
        node->ConstType = TSyntaxNode::TConstType::String;
        if (close < 0) { // an unclosed string runs to the end of the text
            node->Text = part.Text.mid(first + 1, part.End - first - 1);
            return node;
        }
        node->Text = part.Text.mid(first + 1, close - first - 1);
        RequireBlanksFrom(part, close + 1, kTextAfterGroup);
        return node;
    }
    if (c == u'(') {
        const int close = GroupEnd(part, first);
        auto inner = ParsePart(part.Sub(first + 1, close));
        RequireBlanksFrom(part, close + 1, kTextAfterGroup);
        return inner;
    }
    if (c == u'+' || c == u'-')
        return ParseSign(part, first);
    if (IsDigit(c))
        return ReadNumber(part, first, false);
    if (IsNameStart(c))
        return ParseName(part, first);
    part.Raise(kMeaninglessChar, first);
}

} // namespace

int KeywordIndex(const QString& upperText)
{
    int number = 1;
    for (const char* keyword : kKeywords) {
        if (upperText == QLatin1String(keyword))
            return number;
        ++number;
    }
    return kwNone;
}

std::optional<TMainOperator> FindMainOperator(const QString& text)
{
    const TPart part{text, 0, int(text.size())};
    const TFound found = FindMain(part);
    if (found.Start < 0)
        return std::nullopt;
    const int after = found.Start + found.Length;
    return TMainOperator{text.mid(found.Start, found.Length), found.Start + 1,
                         after >= part.End ? 0 : after + 1};
}

std::unique_ptr<TSyntaxNode> ParseSyntax(const QString& text)
{
    return ParsePart(TPart{text, 0, int(text.size())});
}

} // namespace framework
