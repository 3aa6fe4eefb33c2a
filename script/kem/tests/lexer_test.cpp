/*
 * Feeds short texts to the KEM lexer and checks the codes, texts and positions of its tokens, then
 * the messages of the error classes. Tokens drains a lexer into one string for the table, while
 * the later tests call NextToken themselves to check push-back and the line reports.
 */
#include "script/kem/kemerrors.h"
#include "script/kem/kemlexer.h"

#include <gtest/gtest.h>

namespace script {
namespace {

// Every token of the text as "code:text", blank-separated, up to the end of
// text; an error as "E<code>@<line>:<column>[:<argument>]" (line from 0).
QString Tokens(const QString& text)
{
    TPreCompiler pre;
    pre.SetText(text.split(u'\n'));
    QStringList out;
    try {
        for (;;) {
            QString t;
            const int code = pre.NextToken(t);
            if (code == tkEndOfText)
                break;
            out << QStringLiteral("%1:%2").arg(code).arg(t);
        }
    } catch (const TCompilerError& e) {
        QString error = QStringLiteral("E%1@%2:%3").arg(e.ErrorCode()).arg(e.SourceLine()).arg(e.Column());
        if (!e.Argument().isEmpty())
            error += u':' + e.Argument();
        // Tokens read before the error stay in the result, so a tab behind a gives "58:a E3@0:2".
        out << error;
    }
    return out.join(u' ');
}

struct TLexCase {
    const char* text;
    const char* tokens;
};

TEST(KemLexer, TokensAndErrors)
{
    // Each row gets a new lexer, so a divider set by a directive does not reach the next row.
    // Written without C++ escapes, a\b gives code 53, a\\b gives 54 and a\\[1] gives 56, which
    // takes the [ with it: no 40 follows. Both dividers have a single character as token text.
    // Once the owner divider is !!, a lone ! is an error. A comment left open simply runs to the
    // end of the text.
    const TLexCase cases[] = {
        {"", ""},
        {"x := 12;", "58:x 52::= 60:12 34:;"},
        {"a\tb", "58:a E3@0:2"},
        {"1. ", "E1@0:3:celé číslo"},
        {"2e", "E1@0:3:celé číslo"},
        {"1.5e-3 2E+4", "59:1.5e-3 59:2E+4"},
        {"007", "60:007"},
        {"'ab", "E16@0:4"},
        {"\"it's\" 'a'", "61:\"it's\" 61:'a'"},
        {"begin Begin BEGIN BEGIN1", "3:begin 3:Begin 3:BEGIN 58:BEGIN1"},
        {"ab\xc4\x8d", "58:ab E3@0:3"},
        {"{c}x", "58:x"},
        {"{ open\nmore text", ""},
        {"{ one }\n{ two\n}  y", "58:y"},
        {"a<=b<>c>=d<e>f:g", "58:a 49:<= 58:b 51:<> 58:c 50:>= 58:d 45:< 58:e 46:> 58:f 44:: 58:g"},
        {"( ) [ ] . , + - * / =", "42:( 43:) 40:[ 41:] 32:. 33:, 36:+ 37:- 38:* 39:/ 35:="},
        {"{$OWNERDIVIDER \\}", "E19@0:16"},
        {"{$ELEMENTDIVIDER /}", "E20@0:18:/"},
        {"{$FOO ~}", "E1@0:3:identifikátor"},
        {"{$elementdivider ~}a~b", "58:a 53:~ 58:b"},
        {"a\\\\b", "58:a 54:\\ 58:b"},
        {"a\\b", "58:a 53:\\ 58:b"},
        {"a\\\\[1]", "58:a 56:\\ 60:1 41:]"},
        {"{$OWNERDIVIDER ##}{$ELEMENTDIVIDER #}a##b#c", "58:a 54:# 58:b 53:# 58:c"},
        {"{$OWNERDIVIDER !!}a!b", "58:a E3@0:20"},
        {"@", "E3@0:1"},
    };
    for (const TLexCase& c : cases)
        EXPECT_EQ(Tokens(QString::fromUtf8(c.text)).toStdString(), c.tokens) << c.text;
}

TEST(KemLexer, PushBackReturnsTheSameTokenAndPosition)
{
    TPreCompiler pre;
    pre.SetText({QStringLiteral("alpha"), QStringLiteral("  beta")});
    QString t;
    pre.NextToken(t);
    EXPECT_EQ(pre.NextToken(t), tkIdentifier);
    EXPECT_EQ(t, QStringLiteral("beta"));
    EXPECT_EQ(pre.RealLine(), 1);
    EXPECT_EQ(pre.RealPos(), 3);
    pre.PushBack();
    QString again;
    EXPECT_EQ(pre.NextToken(again), tkIdentifier);
    EXPECT_EQ(again, QStringLiteral("beta"));
    EXPECT_EQ(pre.RealLine(), 1);
    EXPECT_EQ(pre.RealPos(), 3);
    // The pushed-back token is delivered once more, not twice.
    EXPECT_EQ(pre.NextToken(t), tkEndOfText);
}

TEST(KemLexer, ReportsEachNewLineOnce)
{
    TPreCompiler pre;
    pre.SetText({QStringLiteral("a b c"), QStringLiteral("d e"), QString(), QStringLiteral("f")});
    QList<int> lines;
    pre.OnLine = [&](int line) { lines << line; };
    QString t;
    while (pre.NextToken(t) != tkEndOfText) {
    }
    EXPECT_EQ(lines, (QList<int>{0, 1, 3, 4}));
}

TEST(KemErrors, MessagesAndLines)
{
    EXPECT_EQ(TCompilerError(1, QStringLiteral("BEGIN"), 1, 0).Message(), QStringLiteral("Očekávám BEGIN"));
    EXPECT_EQ(TCompilerError(18, {}, 1, 0).Message(), QStringLiteral("Příliš mnoho parametrů"));
    TRunTimeError e(3);
    EXPECT_EQ(e.Message(), QStringLiteral("Typová neshoda"));
    // No line was passed to the constructor, which shows as -1.
    EXPECT_EQ(e.Line(), -1);
    EXPECT_EQ(TLangError(12).Message(), QStringLiteral("Vnitřní chyba"));
}

} // namespace
} // namespace script
