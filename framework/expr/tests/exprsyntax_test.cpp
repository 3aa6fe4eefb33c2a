#include "framework/expr/exprsyntax.h"

#include <gtest/gtest.h>

using namespace framework;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

const char* const kNames[] = {"", "FIND", "FINDFIRST", "FINDABSFIRST", "FINDTOLEVEL", "CLASS", "ANCESTOR",
                              "EXISTSPROP", "ROUND", "TRUNC", "COS", "SIN", "ARCTAN", "EXP", "FRAC", "LN", "SQR",
                              "SQRT", "ODD", "ABS", "NOT", "AND", "OR", "MOD", "DIV", "<", ">", "=", "+", "-",
                              "*", "/", "TOBOOLEAN", "TOCHAR", "TOBYTE", "TOFLOAT", "TOSTRING", "TOINTEGER"};

// The tree as a prefix form: (op a b), NEG for unary minus, 2.5f for a
// Float constant, 'x' for a String constant.
QString Dump(const TSyntaxNode& n)
{
    using K = TSyntaxNode::TKind;
    switch (n.Kind) {
    case K::Constant:
        switch (n.ConstType) {
        case TSyntaxNode::TConstType::Integer: return QString::number(n.IntValue);
        case TSyntaxNode::TConstType::Float: return QString::number(n.FloatValue, 'g', 12) + "f";
        case TSyntaxNode::TConstType::String: return "'" + n.Text + "'";
        }
        break;
    case K::Property: return n.Text;
    case K::ClassTest: return QString("(%1 \"%2\")").arg(kNames[n.Keyword], n.Text);
    case K::Unary:
        return QString("(%1 %2)").arg(n.Keyword == kwMinus ? "NEG" : kNames[n.Keyword], Dump(*n.Operand1));
    case K::Binary:
        return QString("(%1 %2 %3)").arg(kNames[n.Keyword], Dump(*n.Operand1), Dump(*n.Operand2));
    }
    return "?";
}

QString Outcome(const QString& text)
{
    try {
        return Dump(*ParseSyntax(text));
    } catch (const SyntaxExcept& e) {
        return QString("error %1 at %2").arg(e.Message()).arg(e.Position());
    }
}

} // namespace

TEST(ExprSyntax, TextToTreeOrError)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        // binding levels and left associativity
        {"a OR b AND c", "(AND (OR A B) C)"},
        {"a AND b OR c", "(OR (AND A B) C)"},
        {"x > 1 AND y < 2", "(AND (> X 1) (< Y 2))"},
        {"NOT x = 1", "(= (NOT X) 1)"},
        {"2 * 3 - 1", "(- (* 2 3) 1)"},
        {"8 - 2 - 1", "(- (- 8 2) 1)"},
        {"2 * -3", "(* 2 -3)"},
        {"2 - -3", "(- 2 -3)"},
        {"10 + 5 MOD 4", "(MOD (+ 10 5) 4)"},
        {"a mod b div c", "(DIV (MOD A B) C)"},
        {"2 - x * 3 / 4", "(- 2 (/ (* X 3) 4))"},
        {"(a + b) * c", "(* (+ A B) C)"},
        {"(1) - 2", "(- 1 2)"},
        {"'a' + 'b'", "(+ 'a' 'b')"},
        {"a<b", "(< A B)"},
        {"NOT NOT a", "(NOT (NOT A))"},
        // word operators must not touch a letter
        {"brand OR ORDER", "(OR BRAND ORDER)"},
        {"x_OR_y", "(OR X_ _Y)"},
        // prefixes and literals
        {"-x", "(NEG X)"},
        {"- (2)", "(NEG 2)"},
        {"+ 3", "3"},
        {"--3", "(NEG -3)"},
        {"- 5", "-5"},
        {"1.5", "1.5f"},
        {"1.0", "1"},
        {"5.", "5"},
        {"-2147483648", "-2147483648"},
        {"3000000000", "3000000000f"},
        {"'ab c'", "'ab c'"},
        {"'abc", "'abc'"},
        {"x = 'abc", "(= X 'abc')"},
        {"'a<b' = s", "(= 'a<b' S)"},
        {"''", "''"},
        // functions, class tests, property names
        {"ROUND(2.5)", "(ROUND 2.5f)"},
        {"abs(-2) + sqrt(x)", "(+ (ABS -2) (SQRT X))"},
        {"TOSTRING(a AND b)", "(TOSTRING (AND A B))"},
        {"CLASS(TOddeleni)", "(CLASS \"TOddeleni\")"},
        {"ancestor(TEntity) AND existsprop()", "(AND (ANCESTOR \"TEntity\") (EXISTSPROP \"\"))"},
        {"druh = DRUH", "(= DRUH DRUH)"},
        {"find + odd", "(+ FIND ODD)"},
        {"_x1", "_X1"},
        // errors and their positions in the whole text
        {"", "error Ocekavam vyraz at 1"},
        {"   ", "error Ocekavam vyraz at 1"},
        {"x <= 1", "error Ocekavam vyraz at 4"},
        {"= 1", "error Ocekavam vyraz at 1"},
        {"x +", "error Ocekavam vyraz at 4"},
        {"x AND", "error Ocekavam vyraz at 6"},
        {"NOT", "error Ocekavam vyraz at 4"},
        {"x AND NOT", "error Ocekavam vyraz at 10"},
        {"- ", "error Ocekavam vyraz at 3"},
        {"ROUND()", "error Ocekavam vyraz at 7"},
        {"-'a'", "error Vyraz nema smysl at 2"},
        {"(a) b", "error Chyba v syntaxi at 4"},
        {"'a' b", "error Chyba v syntaxi at 4"},
        {"ROUND(1) x", "error Chyba v syntaxi at 9"},
        {"x = 'a' 'b'", "error Chyba v syntaxi at 8"},
        {"12 x", "error Chyba v sytaxi at 3"},
        {"12x", "error Chyba v sytaxi at 3"},
        {"x y", "error Chyba v systaxi at 2"},
        {"a + (x y)", "error Chyba v systaxi at 7"},
        {"ROUND(x y)", "error Chyba v systaxi at 8"},
        {"1.2.3", "error Chybna hodnota at 1"},
        {"x = 1..2", "error Chybna hodnota at 5"},
        {"ROUND (2.5)", "error Ocekavam: ( at 6"},
        {"CLASS TOddeleni", "error Ocekavam: ( at 6"},
        {"ROUND", "error Ocekavam: ( at 6"},
        {"TOSTRING('(')", "error Ocekavam: ) at 14"},
        {"x + (y", "error Ocekavam: ) at 7"},
        {"#", "error Nesmyslny znak at 1"},
        {"x = \t", "error Nesmyslny znak at 5"},
        {"x = č", "error Nesmyslny znak at 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outcome(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(ExprSyntax, MainOperatorAndKeywords)
{
    auto found = FindMainOperator("a < b AND c");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Text, "AND");
    EXPECT_EQ(found->Start, 7);
    EXPECT_EQ(found->Next, 10);
    found = FindMainOperator("x <");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Next, 0);
    EXPECT_FALSE(FindMainOperator("-x"));
    EXPECT_FALSE(FindMainOperator("'a AND b"));
    EXPECT_EQ(KeywordIndex("FIND"), 1);
    EXPECT_EQ(KeywordIndex("ODD"), 18);
    EXPECT_EQ(KeywordIndex("<"), 25);
    EXPECT_EQ(KeywordIndex("TOINTEGER"), 37);
    EXPECT_EQ(KeywordIndex("round"), 0);
}
