// Integer, Float and Boolean expressions whose kinds the program text fixes
// evaluate without boxed values; each must give the value, or the error,
// that the same expression gives when its first operand is a property,
// whose kind only the run knows.
#include "script/kem/tests/programrun.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace script {
namespace {

using testing::Ran;

struct TExpressionCase {
    const char* aType; // the kinds and values of the variables a and b
    const char* aValue;
    const char* bType;
    const char* bValue;
    const char* expression; // of a and b
    const char* resultType;
    const char* expected; // the probe's log: a written first, then the result
};

// The probe's property of a kind.
QString ProbeProperty(const QString& type)
{
    return type == u"INTEGER" ? QStringLiteral("p.I") : type == u"FLOAT" ? QStringLiteral("p.F") : QStringLiteral("p.B");
}

// The body: a and b declared, a written into the probe, the expression
// with a read from the variable (or the probe) into r, r written.
std::string Evaluated(const TExpressionCase& c, bool firstFromProperty)
{
    const QString aType = QString::fromLatin1(c.aType);
    QString expression = QString::fromLatin1(c.expression);
    if (firstFromProperty)
        expression.replace(QRegularExpression(QStringLiteral("\\ba\\b")), ProbeProperty(aType));
    const QString body = QStringLiteral("a: %1 := %2; b: %3 := %4; %5 := a; r: %6 := %7; %8 := r;")
                             .arg(aType, QString::fromLatin1(c.aValue), QString::fromLatin1(c.bType),
                                  QString::fromLatin1(c.bValue), ProbeProperty(aType), QString::fromLatin1(c.resultType),
                                  expression, ProbeProperty(QString::fromLatin1(c.resultType)));
    return Ran("", body.toUtf8().constData());
}

TEST(KemUnboxed, ExactExpressionsGiveTheValuesAndErrorsOfBoxedOnes)
{
    const QString longSum = QStringLiteral("a") + QStringLiteral(" + b").repeated(40);
    const QByteArray longSumText = longSum.toLatin1();
    const TExpressionCase cases[] = {
        // Integers wrap at 32 bits; MOD and DIV truncate; a zero divisor is error 3.
        {"INTEGER", "2147483647", "INTEGER", "1", "a + b", "INTEGER", "I=2147483647|I=-2147483648"},
        {"INTEGER", "-2147483647", "INTEGER", "2", "a - b", "INTEGER", "I=-2147483647|I=2147483647"},
        {"INTEGER", "0 - 2147483647 - 1", "INTEGER", "-1", "a DIV b", "INTEGER", "I=-2147483648|I=-2147483648"},
        {"INTEGER", "0 - 2147483647 - 1", "INTEGER", "-1", "a MOD b", "INTEGER", "I=-2147483648|I=0"},
        {"INTEGER", "0 - 2147483647 - 1", "INTEGER", "0", "-a + b", "INTEGER", "I=-2147483648|I=-2147483648"},
        {"INTEGER", "-7", "INTEGER", "2", "a MOD b", "INTEGER", "I=-7|I=-1"},
        {"INTEGER", "7", "INTEGER", "-2", "a MOD b", "INTEGER", "I=7|I=1"},
        {"INTEGER", "-7", "INTEGER", "2", "a DIV b", "INTEGER", "I=-7|I=-3"},
        {"INTEGER", "5", "INTEGER", "0", "a MOD b", "INTEGER", "I=5 !E3@4"},
        {"INTEGER", "5", "INTEGER", "0", "a DIV b", "INTEGER", "I=5 !E3@4"},
        {"INTEGER", "7", "INTEGER", "3", "a + b * 2 - a MOD b DIV 1", "INTEGER", "I=7|I=12"},
        {"INTEGER", "1", "INTEGER", "1", longSumText.constData(), "INTEGER", "I=1|I=41"},
        // A product of integers is an integer while it fits, a float beyond.
        {"INTEGER", "46340", "INTEGER", "46340", "a * b", "INTEGER", "I=46340|I=2147395600"},
        {"INTEGER", "65536", "INTEGER", "65536", "a * b", "INTEGER", "I=65536 !E3@4"},
        {"INTEGER", "65536", "INTEGER", "65536", "a * b", "FLOAT", "I=65536|F=4294967296"},
        {"INTEGER", "65536", "INTEGER", "65536", "a * b + b", "FLOAT", "I=65536|F=4295032832"},
        // Floats, and integers mixed with them.
        {"INTEGER", "7", "INTEGER", "2", "a / b", "FLOAT", "I=7|F=3.5"},
        {"INTEGER", "1", "INTEGER", "0", "a / b", "FLOAT", "I=1 !E3@4"},
        {"FLOAT", "1.5", "INTEGER", "2", "a + b", "FLOAT", "F=1.5|F=3.5"},
        {"INTEGER", "2", "FLOAT", "0.25", "a - b", "FLOAT", "I=2|F=1.75"},
        {"FLOAT", "0.1", "FLOAT", "3", "a * b", "FLOAT", "F=0.1|F=0.3"},
        {"FLOAT", "-0.5", "FLOAT", "0", "-a / (b + 2)", "FLOAT", "F=-0.5|F=0.25"},
        {"INTEGER", "3", "INTEGER", "0", "a", "FLOAT", "I=3|F=3"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b", "FLOAT", "F=1e+308|F=inf"},
        // Comparisons of numbers: = within 1e-13, <> exactly; a float that is no number is neither < nor >.
        {"FLOAT", "0.1", "FLOAT", "0.2", "a + b = 0.3", "BOOLEAN", "F=0.1|B=TRUE"},
        {"FLOAT", "0.1", "FLOAT", "0.2", "a + b <> 0.3", "BOOLEAN", "F=0.1|B=TRUE"},
        {"INTEGER", "2", "FLOAT", "2.0", "a = b", "BOOLEAN", "I=2|B=TRUE"},
        {"INTEGER", "2", "INTEGER", "3", "a >= b", "BOOLEAN", "I=2|B=FALSE"},
        {"INTEGER", "3", "INTEGER", "3", "a <= b", "BOOLEAN", "I=3|B=TRUE"},
        {"INTEGER", "2147483647", "INTEGER", "-2147483647", "a > b", "BOOLEAN", "I=2147483647|B=TRUE"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b - a * b < 1", "BOOLEAN", "F=1e+308|B=FALSE"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b - a * b > 1", "BOOLEAN", "F=1e+308|B=FALSE"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b - a * b >= 1", "BOOLEAN", "F=1e+308|B=TRUE"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b - a * b <= 1", "BOOLEAN", "F=1e+308|B=TRUE"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b - a * b = a * b - a * b", "BOOLEAN", "F=1e+308|B=FALSE"},
        {"FLOAT", "1e308", "FLOAT", "10", "a * b - a * b <> a * b - a * b", "BOOLEAN", "F=1e+308|B=TRUE"},
        // Booleans.
        {"BOOLEAN", "TRUE", "BOOLEAN", "FALSE", "a AND b", "BOOLEAN", "B=TRUE|B=FALSE"},
        {"BOOLEAN", "FALSE", "BOOLEAN", "TRUE", "NOT a AND b OR a", "BOOLEAN", "B=FALSE|B=TRUE"},
    };
    for (const TExpressionCase& c : cases) {
        EXPECT_EQ(Evaluated(c, false), c.expected) << c.aType << ' ' << c.expression << ' ' << c.resultType;
        EXPECT_EQ(Evaluated(c, true), c.expected) << c.aType << ' ' << c.expression << ' ' << c.resultType << " (boxed)";
    }
}

// Loops whose conditions and counters are exact run the passes of boxed ones.
TEST(KemUnboxed, LoopsWithExactConditions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"s: INTEGER := 0; i: INTEGER; FOR i := 1 TO 100 DO s := s + i MOD 7; p.I := s;", "I=297"},
        {"f: FLOAT := 1; n: INTEGER := 0; WHILE f < 1000 DO BEGIN f := f * 1.5; n := n + 1; END; p.I := n; p.F := f;",
         "I=18|F=1477.8918800354"},
        {"p.I := 0; f: FLOAT := 1; WHILE f < 1000 DO BEGIN f := f * 1.5; p.I := p.I + 1; END; p.F := f;",
         "I=0|I=1|I=2|I=3|I=4|I=5|I=6|I=7|I=8|I=9|I=10|I=11|I=12|I=13|I=14|I=15|I=16|I=17|I=18|F=1477.8918800354"},
        {"n: INTEGER := 10; k: INTEGER := 0; REPEAT n := n DIV 2; k := k + 1; UNTIL (n = 0) OR (k > 99); p.I := k;", "I=4"},
        {"x: INTEGER := 0; b: BOOLEAN := TRUE; WHILE b DO BEGIN x := x + 3; b := x < 10; END; p.I := x;", "I=12"},
        {"x: INTEGER := 6; IF x MOD 2 = 0 THEN p.B := TRUE ELSE p.B := FALSE; IF NOT (x > 5) THEN p.I := 1;", "B=TRUE"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(Ran("", body), expected) << body;
}

} // namespace
} // namespace script
