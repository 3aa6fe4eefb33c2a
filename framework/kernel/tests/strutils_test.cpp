#include "framework/kernel/strutils.h"

#include "platform/text/numbers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace framework;

TEST(NextToken, WalksAPathToItsEnd)
{
    const QString text = QStringLiteral("a.b(c)");
    const QString set = QStringLiteral("().");
    struct Step {
        const char* token;
        char delimiter;
        int next;
    };
    const Step steps[] = {{"a", '.', 3}, {"b", '(', 5}, {"c", ')', 7}, {"", 0, 8}};
    int position = 1;
    for (const Step& s : steps) {
        const TToken t = NextToken(text, set, position);
        EXPECT_EQ(t.Token, QString::fromLatin1(s.token));
        EXPECT_EQ(t.Delimiter, QChar(QLatin1Char(s.delimiter)));
        EXPECT_EQ(t.Next, s.next);
        position = t.Next;
    }
}

TEST(NextToken, EmptyTextAndTrimming)
{
    const TToken empty = NextToken(QString(), QStringLiteral("."), 4);
    EXPECT_TRUE(empty.Token.isEmpty());
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_EQ(empty.Next, 4);

    EXPECT_EQ(NextToken(QStringLiteral("  x  .y"), QStringLiteral("."), 1).Token, "x");
    EXPECT_EQ(NextTokenRaw(QStringLiteral("  x  .y"), QStringLiteral("."), 1).Token, "  x  ");
    // Only characters 32..127 delimit: a letter beyond them is part of the token.
    EXPECT_EQ(NextToken(QStringLiteral("ač.b"), QStringLiteral("č."), 1).Token, "ač");
}

TEST(SplitNameValue, Cases)
{
    struct Row {
        QString text, name, value;
        bool found;
    };
    const Row rows[] = {
        {"  klic  ", "klic", "", false},
        {" a = b ", "a", "b", true},
        {"a=", "a", "", true},
        {"a=b=c", "a", "b=c", true},
        // a separator far beyond 255 characters is found like any other
        {QString(300, QLatin1Char('n')) + "=v", QString(300, QLatin1Char('n')), "v", true},
    };
    for (const Row& r : rows) {
        const TSplit s = SplitNameValue(r.text);
        EXPECT_EQ(s.Left, r.name) << qPrintable(r.text);
        EXPECT_EQ(s.Right, r.value) << qPrintable(r.text);
        EXPECT_EQ(s.Found, r.found) << qPrintable(r.text);
    }
    const TSplit last = SplitAtChar(QStringLiteral("abc;"), QLatin1Char(';'));
    EXPECT_EQ(last.Left, "abc");
    EXPECT_TRUE(last.Right.isEmpty());
    EXPECT_TRUE(last.Found);
}

TEST(StrToFloatDotOrComma, EitherSeparatorWhateverTheSystemUses)
{
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        platform::SetDecimalSeparator(separator);
        EXPECT_DOUBLE_EQ(StrToFloatDotOrComma("1.5"), 1.5);
        EXPECT_DOUBLE_EQ(StrToFloatDotOrComma("1,5"), 1.5);
        EXPECT_DOUBLE_EQ(StrToFloatDotOrComma(" -2,5E2 "), -250);
        EXPECT_EQ(StrToFloatDotOrComma("1.000,5"), 0); // separators in the wrong order
        EXPECT_EQ(StrToFloatDotOrComma("x"), 0);
        EXPECT_TRUE(IsFloatDotOrComma("0,0"));
        EXPECT_FALSE(IsFloatDotOrComma("1,2,3"));
    }
    platform::SetDecimalSeparator(QLatin1Char(','));
    // Only the first 63 characters count.
    EXPECT_EQ(StrToFloatDotOrComma(QString(62, QLatin1Char('0')) + "15"), 1);
}

TEST(ReadFloatWith, AcceptsWhatThePlainDecimalPatternAccepts)
{
    // the pattern with '#' standing for the separator, read by Qt
    const auto byPattern = [](const QString& text, QChar separator, bool* ok) {
        static const QRegularExpression pattern("^[+-]?(\\d+(#\\d*)?|#\\d+)([eE][+-]?\\d+)?$");
        QString probe = text.trimmed();
        probe.replace(separator, QLatin1Char('#'));
        *ok = pattern.match(probe).hasMatch();
        const double v = *ok ? probe.replace(QLatin1Char('#'), QLatin1Char('.')).toDouble(ok) : 0;
        return *ok ? v : 0.0;
    };
    for (QChar separator : {QChar(u','), QChar(u'.')})
        for (const char* text : {"1,5", "1.5", " -2,5E2 ", "+,5", ",", "5,", "1#5", "1,#5", "1e", "1e+7", "-.5e-3", "1e999",
                                 "1e-400", "4.9e-324", "x", "", "12a", "0x10", "١٢", "00012", "+", "1 5"}) {
            const QString t = QString::fromUtf8(text);
            bool ok = false;
            bool okByPattern = false;
            const double v = ReadFloatWith(t, separator, &ok);
            const double expected = byPattern(t, separator, &okByPattern);
            EXPECT_EQ(ok, okByPattern) << text << " " << char(separator.unicode());
            if (ok && okByPattern)
                EXPECT_EQ(v, expected) << text;
        }
}

TEST(StringHelpers, IntegersBooleansAndPrefixes)
{
    EXPECT_EQ(StrToIntOrZero("  -12abc"), -12);
    EXPECT_EQ(StrToIntOrZero("$1F"), 31);
    EXPECT_EQ(StrToIntOrZero("0x10"), 16);
    EXPECT_EQ(StrToIntOrZero(""), 0);
    EXPECT_EQ(StrToIntOrZero("99999999999"), 999999999); // stops before the digit that overflows
    bool ok = true;
    EXPECT_EQ(ReadWholeInteger("12 ", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadWholeInteger("$FFFFFFFF", &ok), -1);
    EXPECT_TRUE(ok);

    EXPECT_TRUE(TextToBool("tak"));
    EXPECT_FALSE(TextToBool(""));
    EXPECT_EQ(BoolToText(false), "FALSE");
    EXPECT_EQ(TrimSpaces(QStringLiteral("   ")), "");
    EXPECT_EQ(TrimSpaces(QString(QChar(0)) + " a "), "a");

    QString word = QStringLiteral("entity");
    EXPECT_EQ(EnsureTPrefix(word), "Tentity");
    QString t = QStringLiteral("tool");
    EXPECT_EQ(EnsureTPrefix(t), "tool");
    QString dir = QStringLiteral("C:\\DATA");
    EXPECT_EQ(AppendBackslash(dir), "C:\\DATA\\");
    EXPECT_EQ(AppendBackslash(dir), "C:\\DATA\\");
    QString none;
    EXPECT_EQ(AppendBackslash(none), "\\");
    EXPECT_TRUE(none.isEmpty());

    QString* heap = nullptr;
    AssignPStr(heap, QStringLiteral("x"));
    EXPECT_EQ(PStrToStr(heap), "x");
    AssignPStr(heap, QString());
    EXPECT_EQ(heap, nullptr);
}

// Only a to z change; a text with nothing to change is the same text.
TEST(AsciiUpper, ChangesOnlyAsciiSmallLetters)
{
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {{"", ""}, {"LHC", "LHC"}, {"p0110.skupina", "P0110.SKUPINA"}, {"Mix_ed9z", "MIX_ED9Z"},
                 {"ABCd", "ABCD"}, {"\xc5\xbe\xc3\xa1k", "\xc5\xbe\xc3\xa1K"}};
    for (const auto& c : cases)
        EXPECT_EQ(AsciiUpper(QString::fromUtf8(c.text)), QString::fromUtf8(c.upper)) << c.text;
    const QString capitals = QStringLiteral("SKUPINA");
    EXPECT_EQ(AsciiUpper(capitals).constData(), capitals.constData());
}
