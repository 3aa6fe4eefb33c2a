/*
 * Compiles small KEM programs and compares the outcome, written as one short string, with the
 * expected one. Compiled turns either success or a thrown TCompilerError into that string, and
 * Body puts declarations and statements into a program frame, so a table row needs just the part
 * under test. The later tests build long name lists to reach the limits on variables and
 * parameters, and use TProgramCompiler directly to watch its progress tool.
 */
#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"
#include "script/kem/tests/kemtestsupport.h"

#include <gtest/gtest.h>

namespace script {
namespace {

// "ok", or "E<code>@<line>:<column>[:<argument>]" with the line from 0.
QString Compiled(const QString& text)
{
    // Runs for each text, so registering must bear repetition. The tables use KemProbe as a type
    // and KemTestTool as a tool, and both names come from these registrations.
    testing::RegisterTestClasses();
    try {
        CompileKem(text.split(u'\n'));
        return QStringLiteral("ok");
    } catch (const TCompilerError& e) {
        QString error = QStringLiteral("E%1@%2:%3").arg(e.ErrorCode()).arg(e.SourceLine()).arg(e.Column());
        if (!e.Argument().isEmpty())
            error += u':' + e.Argument();
        return error;
    }
}

// A program whose body is `body`, after the declarations `decls`.
QString Body(const char* decls, const char* body)
{
    return QStringLiteral("PROGRAM t;\n%1BEGIN\n%2\nEND.").arg(QString::fromUtf8(decls), QString::fromUtf8(body));
}

struct TCompileCase {
    // Empty or closed by a newline, since Body adds none before BEGIN.
    const char* decls;
    const char* body;
    // In the form Compiled returns; the Czech arguments are compared as UTF-8.
    const char* expected;
};

TEST(KemCompiler, WholePrograms)
{
    // Columns count from 1. Where the ; after the program name is missing, the error points to the
    // start of the next token, BEGIN at column 11. The final period must directly follow END: with
    // a blank between them the error is at column 21, just behind END. A text that ends too early
    // is reported at column 1 of the line after its last, and the empty text counts as one empty
    // line, hence 1:1.
    const std::pair<const char*, const char*> cases[] = {
        {"PROGRAM t; BEGIN END.", "ok"},
        {"PROGRAM t BEGIN END.", "E1@0:11:;"},
        {"PROGRAM t; BEGIN END .", "E1@0:21:."},
        {"PROGRAM t; BEGIN END. x", "E1@0:23:konec souboru"},
        {"PROGRAM t; BEGIN END. { note }", "ok"},
        {"BEGIN END.", "E1@0:6:PROGRAM"},
        {"PROGRAM 1;", "E1@0:10:jméno programu"},
        {"PROGRAM t; BEGIN x: INTEGER; x := 1 END.", "E1@0:37:;"},
        {"PROGRAM t; BEGIN", "E17@1:1"},
        {"", "E1@1:1:PROGRAM"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Compiled(QString::fromUtf8(text)).toStdString(), expected) << text;
}

// The column is not always where the mistake begins. The initial value 2.5 of an INTEGER is
// rejected at column 14, directly behind :=, while 1 + 'abc' is rejected at column 25, behind the
// ; that follows the operand.
TEST(KemCompiler, DeclarationsStatementsAndExpressions)
{
    // Several rows hold rules that are easy to break. A call needs its ( directly behind the name,
    // so p (1, 2) counts as an assignment without :=. Comparisons do not chain: 1 = 2 = 3 stops at
    // the second =, column 21. CASE branches take no ; between them, and an ELSE branch closes the
    // CASE without END. A routine can call itself but not one declared after it. Assigning to an
    // undeclared name compiles, as Name := 'x' does.
    const TCompileCase cases[] = {
        // Scopes and declarations.
        {"", "WORLD: INTEGER;", "E11@2:1"},
        {"", "x: INTEGER; BEGIN x: STRING; END;", "ok"},
        {"", "a, b: INTEGER := 1;", "E1@2:15:;"},
        {"", "x: INTEGER := 2.5;", "E8@2:14"},
        {"", "x: FLOAT := 2; s: STRING := 'a';", "ok"},
        {"", "e: Element; t: TTool; p: KemProbe;", "ok"},
        {"", "e: Unknown;", "E10@2:4"},
        {"", "e: 5;", "E3@2:4"},
        {"", "x, 5: INTEGER;", "E1@2:4:název proměnné"},
        {"", "x; y: INTEGER;", "E1@2:2::="},
        // Routines.
        {"PROCEDURE p; BEGIN END;\nPROCEDURE p; BEGIN END;\n", "", "E21@2:12"},
        {"FUNCTION f(a, a: INTEGER): INTEGER; BEGIN END;\n", "", "E21@1:15"},
        {"FUNCTION f(result: INTEGER): INTEGER; BEGIN END;\n", "", "E21@1:12"},
        {"PROCEDURE p(a: Nothing); BEGIN END;\n", "", "E10@1:16"},
        {"PROCEDURE p(a: 5); BEGIN END;\n", "", "E1@1:16:identifikátor typu"},
        {"PROCEDURE p(a INTEGER); BEGIN END;\n", "", "E1@1:15::"},
        {"PROCEDURE p(VAR a: INTEGER; b: Element); BEGIN a := 1; END;\n", "x: INTEGER; p(x, NIL);", "ok"},
        {"PROCEDURE outer; PROCEDURE inner; BEGIN END; BEGIN inner(); END;\n", "inner();", "E15@3:1"},
        {"PROCEDURE p; BEGIN later(); END;\nPROCEDURE later; BEGIN END;\n", "", "E15@1:20"},
        {"FUNCTION f(n: INTEGER): INTEGER; BEGIN RESULT := f(n - 1); END;\n", "x: INTEGER := f(3);", "ok"},
        {"PROCEDURE p; BEGIN x := 1; END;\n", "x: INTEGER;", "ok"},
        // Calls.
        {"PROCEDURE p(a, b: INTEGER); BEGIN END;\n", "p (1, 2);", "E1@3:3::="},
        {"PROCEDURE p; BEGIN END;\n", "p;", "E1@3:2::="},
        {"PROCEDURE p(a, b: INTEGER); BEGIN END;\n", "p(1);", "E1@3:5:,"},
        {"PROCEDURE p(a: INTEGER); BEGIN END;\n", "p(1, 2);", "E1@3:5:)"},
        {"PROCEDURE p(VAR a: INTEGER); BEGIN END;\n", "p(5);", "E1@3:3:proměnnou"},
        {"PROCEDURE p(VAR a: INTEGER); BEGIN END;\n", "s: STRING; p(s);", "E8@3:15"},
        {"PROCEDURE p(a: INTEGER); BEGIN END;\n", "p('x');", "E8@3:7"},
        {"FUNCTION f: INTEGER; BEGIN RESULT := 1; END;\n", "f();", "ok"},
        {"PROCEDURE p; BEGIN END;\n", "x: INTEGER := p();", "E8@3:14"},
        // Statements.
        {"", "i: FLOAT; FOR i := 1 TO 2 DO ;", "E6@2:15"},
        {"", "i: INTEGER; FOR i := 1.5 TO 2 DO ;", "E8@2:26"},
        {"", "i: INTEGER; FOR i := 1 UPTO 2 DO ;", "E1@2:24:TO(DOWNTO)"},
        {"", "c: CHAR; FOR c := 'a' TO 'c' DO ;", "ok"},
        {"", "IF TRUE THEN BEGIN END END;", "E1@2:24:ELSE"},
        {"", "IF 1 THEN ;", "E1@2:6:logický výraz"},
        {"", "x: INTEGER; CASE x OF 1: x := 2; 2: x := 3 END;", "E1@2:32:konstantu"},
        {"", "x: INTEGER; CASE x OF 1: x := 2 2: x := 3 END;", "ok"},
        {"", "x: INTEGER; CASE x OF 1: x := 2 ELSE x := 3;", "ok"},
        {"", "x: INTEGER; CASE x OF 1.5: x := 2 'a': x := 1 TRUE: x := 0 END;", "ok"},
        {"", "CASE NIL OF 1: ; END;", "E7@2:10"},
        {"", "x: INTEGER; CASE x OF 1: IF TRUE THEN x := 1 2: x := 0 END;", "E1@2:46:ELSE"},
        {"", "REPEAT x: INTEGER; x := 1 UNTIL TRUE;", "E1@2:27:;"},
        {"", "REPEAT ; UNTIL 1;", "E1@2:17:logický výraz"},
        {"", "BEGIN END; BEGIN ; END;", "ok"},
        {"", "5;", "E3@2:1"},
        {"", "TRY x: INTEGER; x := 1 DIV 0; END;", "ok"},
        {"", "WHILE 'a' DO ;", "E1@2:11:logický výraz"},
        // Expressions.
        {"", "b: BOOLEAN := 1 = 2 = 3;", "E1@2:21:;"},
        {"", "x: INTEGER := 1 + 'abc';", "E8@2:25"},
        {"", "b: BOOLEAN := TRUE = FALSE;", "E8@2:28"},
        {"", "x: INTEGER := -2 + 3; y: FLOAT := -2.5 * 3;", "ok"},
        {"", "s: STRING := 'a' + 'b'; c: CHAR := ''; t: STRING := \"\";", "ok"},
        {"", "x: INTEGER := (1 + 2;", "E1@2:22:)"},
        {"", "b: BOOLEAN := NOT 5;", "E8@2:20"},
        {"", "x: INTEGER := ];", "E3@2:15"},
        // Paths.
        {"", "e: Element := WORLD.ObjectModel\\ITEMS[1];", "ok"},
        {"", "e: Element := WORLD. ObjectModel;", "E1@2:21:název property"},
        {"", "i: INTEGER; e: Element := WORLD[i + 1];", "E1@2:36:]"},
        {"", "c: CHAR; c.Name := 'x';", "E9@2:10"},
        {"", "e: Element := WORLD\\'two words';", "ok"},
        {"", "e: Element := WORLD\\\\Owner; f: Element := WORLD\\\\[0];", "ok"},
        {"", "e: Element := WORLD\\ 5;", "E1@2:21:jméno prvku"},
        {"", "Name := 'x';", "ok"},
        {"", "ApplicTitle('x');", "E15@2:1"},
        {"", "e: Element := ApplicTitle('x');", "E13@2:15"},
        // Tool calls.
        {"", "e: Element := WORLD.KemTestTool(3, 'a');", "ok"},
        {"", "e: Element := WORLD.KemTestTool(Prefix: 'a', Count: 2);", "ok"},
        {"", "e: Element := WORLD.KemTestTool(3, Count: 4);", "E12@2:36"},
        {"", "e: Element := WORLD.KemTestTool(Missing: 4);", "E14@2:33"},
        {"", "e: Element := WORLD.KemTestTool(1, 2, 3);", "E14@2:39"},
        {"", "e: Element := WORLD.KemTestTool(: 4);", "E1@2:33:název property"},
        {"", "e: Element := WORLD.KemTestTool(1; 2);", "E1@2:34:,"},
        {"", "e: Element := WORLD.NoSuchTool();", "E13@2:21"},
        {"", "e: Element := WORLD.KemProbe();", "E13@2:21"},
        {"", "e: Element := WORLD.'KemTestTool'();", "ok"},
        {"", "KemTestTool();", "ok"},
    };
    for (const TCompileCase& c : cases)
        EXPECT_EQ(Compiled(Body(c.decls, c.body)).toStdString(), c.expected) << c.decls << c.body;
}

TEST(KemCompiler, VariableLimits)
{
    QString program = QStringLiteral("x1");
    for (int i = 2; i <= 47; ++i)
        program += QStringLiteral(", x%1").arg(i);
    // The byte array behind constData is a temporary that lives until the end of the whole
    // expression, long enough for Body to copy the text.
    EXPECT_EQ(Compiled(Body("", (program + QStringLiteral(": INTEGER;")).toUtf8().constData())), QStringLiteral("ok"));
    const QString tooMany = program + QStringLiteral(", x48: INTEGER;");
    // The 48th variable is one too many. Just the code is compared, with its @ so that no longer
    // code starting with 5 can match.
    EXPECT_TRUE(Compiled(Body("", tooMany.toUtf8().constData())).startsWith(QStringLiteral("E5@")));
    QString params = QStringLiteral("p1");
    for (int i = 2; i <= 51; ++i)
        params += QStringLiteral(", p%1").arg(i);
    const QString routine = QStringLiteral("PROCEDURE p(%1: INTEGER); BEGIN END;\n").arg(params);
    EXPECT_TRUE(Compiled(Body(routine.toUtf8().constData(), "")).startsWith(QStringLiteral("E18@")));
}

} // namespace
} // namespace script

namespace script {
namespace {

// The progress report of a compilation ends with it, also after an error.
TEST(KemCompiler, EndsTheProgressReportAlsoAfterAnError)
{
    testing::RegisterTestClasses();
    // Declared before both compilers, so it outlives them while they hold its plain pointer.
    framework::TOwned<framework::TTool> tool(new framework::TTool);
    TProgramCompiler compiler;
    compiler.SetProgressTool(tool.get());
    compiler.SetText({QStringLiteral("PROGRAM t; BEGIN"), QStringLiteral("x: INTEGER; x := 1;"),
                      QStringLiteral("x := 2; x := 3;"), QStringLiteral("END.")});
    EXPECT_TRUE(compiler.Compile());
    EXPECT_FALSE(tool->InProgress());
    TProgramCompiler failing;
    failing.SetProgressTool(tool.get());
    failing.SetText({QStringLiteral("PROGRAM t; BEGIN x := ; END.")});
    EXPECT_THROW(failing.Compile(), TCompilerError);
    // The failing compiler still exists here, so the report must have been ended by Compile on its
    // way out and not by the compiler's destructor.
    EXPECT_FALSE(tool->InProgress());
}

} // namespace
} // namespace script
