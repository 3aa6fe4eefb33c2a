/*
 * Parses a small formula language into a tree and evaluates it with field values from the caller.
 * Parser descends by precedence, from Sum through Product and Unary to Primary, and throws unless
 * it can read the whole text. Eval walks the tree; SUM and COUNT answer from totals kept in their
 * nodes. Those totals move only through Accumulate, which adds one row a call, and
 * ResetAggregates, so Evaluate can be repeated without changing them. FormatMask stands apart and
 * writes a number by a mask.
 */
#include "platform/print/report/expression.h"

#include "platform/text/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace platform::print {

// A node owns its operands: Binary uses both, Negate, Str and Sum only left, the others none. The
// totals sit in the node, so two SUMs in one formula add up separately.
struct TExpression::TNode {
    enum class Kind { Number, Text, Field, Binary, Negate, Str, Sum, Count };
    Kind kind = Kind::Number;
    double number = 0;
    QString text;  // text, field name
    QChar op;
    std::unique_ptr<TNode> left, right;
    // Aggregate state.
    double sum = 0;
    long long count = 0;
};

namespace {

using Node = TExpression::TNode;

// Null values and text that is no number count as 0, so arithmetic goes on over an empty or
// unreadable field.
double ToNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = platform::ParseNumber(value.toString().trimmed(), &ok);
        return ok ? number : 0;
    }
    return value.toDouble();
}

bool IsNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    std::unique_ptr<Node> ParseAll()
    {
        auto node = Sum();
        Skip();
        // Without this check "a b" would pass as the field a, the rest being dropped.
        if (pos_ < text_.size())
            Fail();
        return node;
    }

private:
    [[noreturn]] void Fail() const
    {
        // pos_ counts from 0 and the message from 1, so an empty text is reported at position 1.
        throw TExpressionError(
            QStringLiteral("Chybný výraz „%1“ (pozice %2).").arg(text_).arg(pos_ + 1).toStdString());
    }
    void Skip()
    {
        while (pos_ < text_.size() && text_.at(pos_).isSpace())
            ++pos_;
    }
    bool Eat(QChar c)
    {
        Skip();
        if (pos_ < text_.size() && text_.at(pos_) == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::unique_ptr<Node> Binary(QChar op, std::unique_ptr<Node> left, std::unique_ptr<Node> right)
    {
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Binary;
        node->op = op;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }
    std::unique_ptr<Node> Sum()
    {
        // The loop groups from the left: 8 - 3 - 2 is (8 - 3) - 2 = 3, where recursion on the
        // right side would give 7. Operands are whole products, so * and / bind tighter.
        auto left = Product();
        for (;;) {
            if (Eat(QLatin1Char('+')))
                left = Binary(QLatin1Char('+'), std::move(left), Product());
            else if (Eat(QLatin1Char('-')))
                left = Binary(QLatin1Char('-'), std::move(left), Product());
            else
                return left;
        }
    }
    std::unique_ptr<Node> Product()
    {
        auto left = Unary();
        for (;;) {
            if (Eat(QLatin1Char('*')))
                left = Binary(QLatin1Char('*'), std::move(left), Unary());
            else if (Eat(QLatin1Char('/')))
                left = Binary(QLatin1Char('/'), std::move(left), Unary());
            else
                return left;
        }
    }
    std::unique_ptr<Node> Unary()
    {
        // Recursion allows repeated signs, --5 being 5. A sign binds tighter than *, so -2 * 3 is
        // (-2) * 3.
        if (Eat(QLatin1Char('-'))) {
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Negate;
            node->left = Unary();
            return node;
        }
        if (Eat(QLatin1Char('+')))
            return Unary();
        return Primary();
    }
    std::unique_ptr<Node> Primary()
    {
        Skip();
        if (pos_ >= text_.size())
            Fail();
        const QChar c = text_.at(pos_);
        auto node = std::make_unique<Node>();
        if (c == QLatin1Char('(')) {
            ++pos_;
            node = Sum();
            if (!Eat(QLatin1Char(')')))
                Fail();
            return node;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // The text runs to the next quote of the same kind, so the other kind may stand inside
            // it; there is no escape character.
            const qsizetype end = text_.indexOf(c, pos_ + 1);
            if (end < 0)
                Fail();
            node->kind = Node::Kind::Text;
            node->text = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return node;
        }
        if (c.isDigit() || c == QLatin1Char('.')) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && (text_.at(pos_).isDigit() || text_.at(pos_) == QLatin1Char('.')))
                ++pos_;
            bool ok = false;
            node->number = text_.mid(start, pos_ - start).toDouble(&ok);
            if (!ok)
                Fail();
            return node;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && (text_.at(pos_).isLetterOrNumber() || text_.at(pos_) == QLatin1Char('_')))
                ++pos_;
            const QString name = text_.mid(start, pos_ - start);
            // A bracket, even after blanks, makes the name a function, matched in any letter case.
            // Without one it is a field, kept as written, so a field may be called Sum.
            if (Eat(QLatin1Char('('))) {
                const QString function = name.toUpper();
                // COUNT takes no argument; anything between its brackets fails at the check for
                // the closing one.
                if (function == QStringLiteral("COUNT")) {
                    node->kind = Node::Kind::Count;
                } else if (function == QStringLiteral("SUM") || function == QStringLiteral("STR")) {
                    node->kind = function == QStringLiteral("SUM") ? Node::Kind::Sum : Node::Kind::Str;
                    node->left = Sum();
                } else {
                    Fail();
                }
                if (!Eat(QLatin1Char(')')))
                    Fail();
                return node;
            }
            node->kind = Node::Kind::Field;
            node->text = name;
            return node;
        }
        Fail();
    }

    // Only a reference, so the string must outlive the parser; Parse uses both within one
    // statement.
    const QString& text_;
    qsizetype pos_ = 0;
};

QVariant Eval(const Node& node, const TFieldLookup& fields)
{
    switch (node.kind) {
    case Node::Kind::Number: return node.number;
    case Node::Kind::Text: return node.text;
    case Node::Kind::Field: return fields(node.text);
    case Node::Kind::Negate: return -ToNumber(Eval(*node.left, fields));
    case Node::Kind::Str: {
        const QVariant value = Eval(*node.left, fields);
        // Only numbers are formatted here. A number joined to a text without STR takes QVariant's
        // own text form instead.
        return IsNumeric(value) ? platform::FormatGeneral(value.toDouble()) : value.toString();
    }
    case Node::Kind::Sum: return node.sum;
    case Node::Kind::Count: return static_cast<double>(node.count);
    case Node::Kind::Binary: {
        const QVariant left = Eval(*node.left, fields);
        const QVariant right = Eval(*node.right, fields);
        // With a text on either side + joins: 'No ' + 5 gives "No 5", and text fields "1" and "2"
        // give "12". The other operators read texts as numbers, so '5' - 2 is 3.
        if (node.op == QLatin1Char('+') && (!IsNumeric(left) || !IsNumeric(right)) &&
            (left.typeId() == QMetaType::QString || right.typeId() == QMetaType::QString))
            return left.toString() + right.toString();
        const double a = ToNumber(left);
        const double b = ToNumber(right);
        switch (node.op.unicode()) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        default: return b == 0 ? 0.0 : a / b;  // a division by zero prints 0, not a failure
        }
    }
    }
    return {};
}

// Goes from parent to children and left before right, which gives Fields its order.
void Walk(Node& node, const std::function<void(Node&)>& visit)
{
    visit(node);
    if (node.left)
        Walk(*node.left, visit);
    if (node.right)
        Walk(*node.right, visit);
}

} // namespace

TExpression::TExpression() = default;
// Defined here, where TNode is complete, because destroying the tree needs the full type.
TExpression::~TExpression() = default;
TExpression::TExpression(TExpression&&) noexcept = default;
TExpression& TExpression::operator=(TExpression&&) noexcept = default;

TExpression TExpression::Parse(const QString& text)
{
    TExpression expression;
    expression.root_ = Parser(text).ParseAll();
    return expression;
}

// An expression that was not parsed has no tree and gives an invalid QVariant.
QVariant TExpression::Evaluate(const TFieldLookup& fields) const { return root_ ? Eval(*root_, fields) : QVariant(); }

// Takes in the row that the lookup currently stands for. Rows 10 and 20 leave SUM(x) at 30 and
// COUNT() at 2, so SUM(x) / COUNT() evaluates to 15; before the first row it is 0.
void TExpression::Accumulate(const TFieldLookup& fields)
{
    if (!root_)
        return;
    Walk(*root_, [&](Node& node) {
        if (node.kind == Node::Kind::Sum)
            node.sum += ToNumber(Eval(*node.left, fields));
        else if (node.kind == Node::Kind::Count)
            ++node.count;
    });
}

// Clears each node without asking its kind, as only Sum and Count read these values. The tree
// stays and can take a new group of rows.
void TExpression::ResetAggregates()
{
    if (root_)
        Walk(*root_, [](Node& node) {
            node.sum = 0;
            node.count = 0;
        });
}

bool TExpression::HasAggregates() const
{
    bool found = false;
    if (root_)
        Walk(*root_, [&](Node& node) { found |= node.kind == Node::Kind::Sum || node.kind == Node::Kind::Count; });
    return found;
}

// Fields inside SUM and STR are included, and one used twice is listed twice.
QStringList TExpression::Fields() const
{
    QStringList fields;
    if (root_)
        Walk(*root_, [&](Node& node) {
            if (node.kind == Node::Kind::Field)
                fields << node.text;
        });
    return fields;
}

QString FormatMask(double value, const QString& mask)
{
    const QStringList sections = mask.split(QLatin1Char(';'));
    QString section = sections.value(0);
    bool negativeSection = false;
    // A negative section supplies its own sign, so the number is shown without one: -5 gives "(5)"
    // with "0;(0)", but "-5" with "0" alone.
    if (value < 0 && sections.size() > 1) {
        section = sections.at(1);
        negativeSection = true;
    }
    if (value == 0 && sections.size() > 2) {
        section = sections.at(2);
        // An empty third section hides zeros. The test is made before rounding, so 0.001 is not
        // hidden by it.
        if (section.trimmed().isEmpty())
            return QString();
    }
    const qsizetype dot = section.indexOf(QLatin1Char('.'));
    int decimals = 0;
    // The unbroken run of 0 and # after the dot sets the decimals: "0.00 Kc" gives 2.
    if (dot >= 0)
        for (qsizetype i = dot + 1; i < section.size() && (section.at(i) == QLatin1Char('0') || section.at(i) == QLatin1Char('#')); ++i)
            ++decimals;
    // Halves round away from zero, as the original's masks do.
    const double scale = std::pow(10.0, decimals);
    const double shown = std::round((negativeSection ? -value : value) * scale) / scale;
    QString text = platform::FormatFixed(shown, decimals);
    if (section.contains(QLatin1Char(','))) {
        // Thousands grouped by blanks, as Czech settings write them.
        const qsizetype point = text.indexOf(platform::DecimalSeparator());
        qsizetype end = point < 0 ? text.size() : point;
        const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        // Working from the right keeps the positions still to come valid: 1234567 gets a blank at
        // 4, then at 1. Stopping above start keeps a blank from following the minus, so -123 stays
        // whole.
        for (qsizetype i = end - 3; i > start; i -= 3)
            text.insert(i, QChar(0x00A0));
    }
    // Literal text around the digits stays.
    auto digitPart = [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
    };
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < section.size(); ++i)
        if (digitPart(section.at(i))) {
            if (first < 0)
                first = i;
            last = i;
        }
    // A mask without digit places is plain text and is returned without the value.
    if (first < 0)
        return section;
    // The number replaces everything from the first digit place to the last: 1500 with "#,##0 Kc"
    // gives "1 500 Kc", its inner blank non-breaking.
    return section.left(first) + text + section.mid(last + 1);
}

} // namespace platform::print
