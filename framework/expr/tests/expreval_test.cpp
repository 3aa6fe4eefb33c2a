#include "framework/expr/exprcreator.h"

#include <gtest/gtest.h>

using namespace framework;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

enum class TBarva : quint8 { Cervena, Zelena };
const TEnumInfo& BarvaEnum()
{
    static const TEnumInfo info{"TBarva", {"Cervena", "Zelena"}};
    return info;
}

// A row with one published property of each kind the expressions read, and
// a few values it answers only by name.
class TTestRow : public TOwnerEntity {
    VARDO_CLASS(TTestRow, TOwnerEntity)
public:
    quint8 B = 200;
    qint32 I = 12;
    char C = 'x';
    bool L = true;
    TBarva E = TBarva::Zelena;
    double F = 2.5;
    QString S = "12";

    QString GetPropertyAsString(const QString& name) override
    {
        const QString upper = name.toUpper();
        if (upper == "TEXT125")
            return "12,5";
        if (upper == "TEXT12")
            return "12";
        if (upper == "TEXTA12")
            return "A12";
        return TOwnerEntity::GetPropertyAsString(name);
    }
};

} // namespace

VARDO_DESCRIBE(TTestRow)
{
    c.Integer("B", &Self::B);
    c.Integer("I", &Self::I);
    c.Char("C", &Self::C);
    c.Boolean("L", &Self::L);
    c.Enum("E", BarvaEnum(), &Self::E);
    c.Float("F", &Self::F);
    c.String("S", &Self::S);
}

namespace {

QString Describe(TElement* value)
{
    auto* v = dynamic_cast<TTypeElement*>(value);
    if (!v)
        return "none";
    switch (v->GetTyp()) {
    case TType::_Boolean: return v->GetAsBoolean() ? "Boolean true" : "Boolean false";
    case TType::_Char: return "Char " + QString::number(quint8(v->GetAsChar()));
    case TType::_Byte: return "Byte " + QString::number(v->GetAsByte());
    case TType::_Integer: return "Integer " + QString::number(v->GetAsInteger());
    case TType::_Float: return "Float " + QString::number(v->GetAsFloat(), 'g', 15);
    case TType::_String: return "String " + v->GetAsString();
    default: return "other";
    }
}

// The value of an expression on the row, "none", or the error it raises.
QString Evaluate(const QString& text, TElement* row)
{
    TExpressionCreator creator;
    creator.SetCommand(text);
    try {
        creator.DoIt();
    } catch (const SyntaxExcept& e) {
        return QString("error %1 at %2").arg(e.Message()).arg(e.Position());
    }
    TOwned<TOperator> tree(static_cast<TOperator*>(creator.Output()));
    tree->SetVariable(0, row);
    try {
        tree->DoIt();
    } catch (const Exception& e) {
        return "raises " + e.Message();
    }
    const QString result = Describe(tree->Output());
    tree->ReleaseOutput();
    return result;
}

} // namespace

TEST(ExprEval, TextToValue)
{
    TOwned<TTestRow> row(new TTestRow);
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        // arithmetic and its types
        {"1 + 2", "Integer 3"},
        {"1 + 2.5", "Float 3.5"},
        {"B + 1", "Integer 201"},
        {"'ab' + 'c'", "String abc"},
        {"C + 'y'", "String xy"},
        {"'ab' + 1", "none"},
        {"2147483647 + 1", "raises Integer overflow"},
        {"5 - 7.5", "Float -2.5"},
        {"-2147483647 - 2", "raises Integer overflow"},
        {"'a' - 'b'", "none"},
        {"2 * 3 - 1", "Integer 5"},
        {"8 - 2 - 1", "Integer 5"},
        {"2 * -3", "Integer -6"},
        {"2 - -3", "Integer 5"},
        {"2 * 2.5", "Float 5"},
        {"65536 * 65536", "Float 4294967296"},
        {"46340 * 46340", "Integer 2147395600"},
        {"'a' * 2", "none"},
        {"7 / 2", "Float 3.5"},
        {"B / 8", "Float 25"},
        {"1 / 0", "raises Floating point division by zero"},
        {"0 / 0", "raises Invalid floating point operation"},
        {"7 DIV 2", "Integer 3"},
        {"-7 DIV 2", "Integer -3"},
        {"-7 MOD 2", "Integer -1"},
        {"7 MOD 0", "none"},
        {"7 DIV 0", "none"},
        {"7.5 MOD 2", "none"},
        {"10 + 5 MOD 4", "Integer 3"},
        // comparisons
        {"1 = 1.00000000000001", "Boolean true"},
        {"1 = 1.0000001", "Boolean false"},
        {"2 < 2.5", "Boolean true"},
        {"B > I", "Boolean true"},
        {"'a' < 'b'", "Boolean true"},
        {"'B' < 'a'", "Boolean true"},
        {"'ab' < 'abc'", "Boolean true"},
        {"'abc' > 'ab'", "Boolean true"},
        {"'ab' = 'ab'", "Boolean true"},
        {"'č' > 'z'", "Boolean true"},
        {"S = '12'", "Boolean true"},
        {"1 = '1'", "none"},
        {"L = L", "Boolean true"},
        {"L < L", "none"},
        {"C < TOCHAR(B)", "Boolean true"},
        {"C = C", "Boolean true"},
        // logic
        {"1 = 1 AND 2 = 2", "Boolean true"},
        {"1 = 1 AND 1", "none"},
        {"1 AND 1 = 1", "none"},
        {"1 = 2 AND 1 / 0 = 1", "Boolean false"},
        {"1 = 1 OR 1 / 0 = 1", "Boolean true"},
        {"1 = 2 OR 2 = 2", "Boolean true"},
        {"1 = 2 OR 2", "none"},
        {"NOT (1 = 2)", "Boolean true"},
        {"NOT 1", "none"},
        {"NOT L = 1", "none"},
        // one-operand operators
        {"ROUND(2.5)", "Integer 2"},
        {"ROUND(3.5)", "Integer 4"},
        {"ROUND(-2.5)", "Integer -2"},
        {"ROUND(B)", "Byte 200"},
        {"ROUND(7)", "Integer 7"},
        {"ROUND(3000000000.5)", "none"},
        {"ROUND('a')", "none"},
        {"TRUNC(-2.7)", "Integer -2"},
        {"TRUNC(2.7)", "Integer 2"},
        {"ABS(-3)", "Integer 3"},
        {"ABS(-2.5)", "Float 2.5"},
        {"ABS(B)", "Byte 200"},
        {"COS(0)", "Float 1"},
        {"SIN(0)", "Float 0"},
        {"ARCTAN(1)", "Float 0.785398163397448"},
        {"EXP(0)", "Float 1"},
        {"FRAC(-2.75)", "Float -0.75"},
        {"SQR(3)", "Float 9"},
        {"LN(1)", "Float 0"},
        {"LN(0)", "none"},
        {"SQRT(4)", "Float 2"},
        {"SQRT(-1)", "none"},
        {"COS('a')", "none"},
        {"-B", "Integer -200"},
        {"-(2.5)", "Float -2.5"},
        {"-(L)", "none"},
        // conversions
        {"TOBOOLEAN(1)", "Boolean true"},
        {"TOBOOLEAN(0)", "Boolean false"},
        {"TOBOOLEAN(2.5)", "none"},
        {"TOCHAR(B)", "Char 200"},
        {"TOCHAR(1)", "none"},
        {"TOBYTE(300)", "Byte 0"},
        {"TOBYTE(L)", "Byte 1"},
        {"TOBYTE(2.5)", "none"},
        {"TOFLOAT(7)", "Float 7"},
        {"TOFLOAT('7')", "none"},
        {"TOSTRING(2.5)", "String  2.50000000000000E+0000"},
        {"TOSTRING(L)", "String true"},
        {"TOSTRING(12)", "String 12"},
        {"TOINTEGER(2.5)", "Integer 2"},
        {"TOINTEGER(3.5)", "Integer 4"},
        {"TOINTEGER(C)", "Integer 120"},
        {"TOINTEGER(L)", "none"},
        // literals and properties of the element under test
        {"1.0", "Integer 1"},
        {"3000000000", "Float 3000000000"},
        {"'abc", "String abc"},
        {"B", "Byte 200"},
        {"i", "Integer 12"},
        {"C", "Char 120"},
        {"L", "Boolean true"},
        {"E", "none"},
        {"F", "Float 2.5"},
        {"S", "String 12"},
        {"text125", "Float 12.5"},
        {"TEXT12", "Integer 12"},
        {"TEXTA12", "String A12"},
        {"MISSING", "none"},
        {"MISSING = 1", "none"},
        {"CLASS(TTestRow)", "Boolean true"},
        {"class(ttestrow)", "Boolean true"},
        {"CLASS(TEntity)", "Boolean false"},
        {"ANCESTOR(TEntity)", "Boolean true"},
        {"ANCESTOR(TTestRow)", "Boolean true"},
        {"ANCESTOR(TTool)", "Boolean false"},
        {"EXISTSPROP(f)", "Boolean true"},
        {"EXISTSPROP(TEXT12)", "Boolean false"},
        {"EXISTSPROP()", "Boolean false"},
        // text errors reach the caller of the creator
        {"x <= 1", "error Ocekavam vyraz at 4"},
        {"ROUND (2.5)", "error Ocekavam: ( at 6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(QString::fromUtf8(c.text), row.get()), QString::fromUtf8(c.expected)) << c.text;
}

namespace {

TOwned<TCondition> MakeCondition(const QString& text)
{
    TCondCreator creator;
    creator.SetCommand(text);
    creator.DoIt();
    return TOwned<TCondition>(static_cast<TCondition*>(creator.Output()));
}

} // namespace

TEST(ExprEval, ConditionsOnElements)
{
    TOwned<TTestRow> a(new TTestRow);
    TOwned<TTestRow> b(new TTestRow);
    b->I = 3;

    auto condition = MakeCondition("I > 5 AND S = '12'");
    EXPECT_EQ(condition->Name(), "Condition");
    EXPECT_TRUE(condition->Holds(a.get()));
    EXPECT_FALSE(condition->Holds(b.get())); // variable 0 rebound before each evaluation
    condition->SetVariable(0, a.get());
    condition->DoIt();
    EXPECT_EQ(Describe(condition->Output()), "Boolean true");
    Free(condition->Output());

    // no Boolean value is false
    for (const char* text : {"7 MOD 0 = 1", "SQRT(-1) > 0", "MISSING = 1", "I", "", "   1 = 1 AND 7"}) {
        auto c = MakeCondition(text);
        EXPECT_FALSE(c->Holds(a.get())) << text;
    }
}

TEST(ExprEval, FailuresPassToTheCaller)
{
    // reading variable 0 before it was set
    auto unbound = MakeCondition("I = 12");
    EXPECT_THROW(unbound->Evaluate(), EListError);

    auto dividing = MakeCondition("I / 0 = 1");
    TOwned<TTestRow> row(new TTestRow);
    EXPECT_THROW(dividing->Holds(row.get()), EZeroDivide);
    EXPECT_THROW(dividing->Holds(row.get()), EZeroDivide); // and again: nothing was left held

    // a text that raises leaves no output
    TCondCreator creator;
    creator.SetCommand("x AND NOT");
    try {
        creator.DoIt();
        FAIL() << "no SyntaxExcept";
    } catch (const SyntaxExcept& e) {
        EXPECT_EQ(e.Message(), "Ocekavam vyraz");
        EXPECT_EQ(e.Position(), 10);
    }
    EXPECT_EQ(creator.Output(), nullptr);

    // the element under test freed meanwhile reads as no element
    auto named = MakeCondition("CLASS(TTestRow)");
    TTestRow* gone = new TTestRow;
    named->SetVariable(0, gone);
    Free(gone);
    EXPECT_FALSE(named->Evaluate());
}
