// The limits of the language: nesting beyond the compiler's limit is a
// compile error instead of a stack overflow, long sums compile and run in
// time linear in their terms, and a text grown without end is a run-time
// error instead of memory without end.
#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"
#include "script/kem/tests/kemtestsupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace script {
namespace {

QString Times(const QString& piece, int count)
{
    return piece.repeated(count);
}

QString Program(const QString& decls, const QString& body)
{
    // p is declared first in the body, so the statements of each case can write through it.
    return QStringLiteral("PROGRAM t;\n%1BEGIN\np: KemProbe := WORLD.ObjectModel\\PROBE;\n%2\nEND.").arg(decls, body);
}

// "ok", "E<code>" for a compile error, or what the program wrote into the
// probe followed by " !E<code>" when the run ended with an error.
std::string CompiledAndRun(const QString& text)
{
    // Must be made before compiling: its constructor registers KemProbe, which the program text
    // names. A new world per call also means an empty log.
    testing::TTestWorld world;
    std::unique_ptr<TKemProgram> program;
    try {
        program = CompileKem(text.split(u'\n'));
    } catch (const TCompilerError& e) {
        if (e.ErrorCode() == 22)
            EXPECT_EQ(e.Message(), QStringLiteral("Příliš hluboké vnoření"));
        return QStringLiteral("E%1").arg(e.ErrorCode()).toStdString();
    }
    TKemRun run;
    const TKemRunResult result = program->RunHere(run, world.World);
    // The log is read after a failed run too, so writes made before the error stay visible.
    QString out = world.Probe->Log.join(u'|');
    if (result.End == TKemRunResult::TEnd::Error)
        out += QStringLiteral(" !E%1").arg(result.Code);
    return out.toStdString();
}

// Returns its argument unchanged, so nested calls f(f(3)) still give 3 at any depth.
const QString identity = QStringLiteral("FUNCTION f(n: INTEGER): INTEGER;\nBEGIN RESULT := n; END;\n");

TEST(KemLimits, NestingBeyondTheLimitIsACompileError)
{
    // The exact limit is left open: 2000 levels must fail, and about 100 must compile and give the
    // right value.
    const int deep = 2000, allowed = 100;
    struct TCase {
        QString decls;
        QString body;
        const char* expected;
    };
    // All headers come first and then all bodies, so each routine is local to the one before it.
    // For n = 2 this is r0, r1, the body of r1, then the body of r0.
    const auto routines = [](int n) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QStringLiteral("PROCEDURE r%1;\n").arg(i);
        return text + Times(QStringLiteral("BEGIN END;\n"), n);
    };
    // Each level an element's owner count, times 0: an index of 0.
    const auto indexes = [](int n) {
        // For n = 2 the inner ITEMS[ 0 ].OwnersCount * 0 stands as the index of the outer ITEMS,
        // whose own count is again multiplied by 0, so p.I ends as 0.
        return QStringLiteral("p.I := %1 0 %2;")
            .arg(Times(QStringLiteral("WORLD.ObjectModel\\ITEMS["), n), Times(QStringLiteral("].OwnersCount * 0"), n));
    };
    // The accepted NOT case takes 101 of them, an odd count, so TRUE comes out as FALSE and a lost
    // NOT would show. The accepted path case repeats its piece 50 times, each time a step down to
    // A and one back to its owner, and so ends at ITEMS again.
    const TCase cases[] = {
        {{}, QStringLiteral("p.I := %1 7 %2;").arg(Times(QStringLiteral("("), deep), Times(QStringLiteral(")"), deep)), "E22"},
        {{}, QStringLiteral("p.I := %1 7 %2;").arg(Times(QStringLiteral("("), allowed), Times(QStringLiteral(")"), allowed)), "I=7"},
        {{}, Times(QStringLiteral("BEGIN "), 10000) + QStringLiteral("p.I := 1;") + Times(QStringLiteral("END;"), 10000), "E22"},
        {{}, Times(QStringLiteral("BEGIN "), allowed) + QStringLiteral("p.I := 1;") + Times(QStringLiteral("END;"), allowed), "I=1"},
        {{}, QStringLiteral("p.B := %1 TRUE;").arg(Times(QStringLiteral("NOT "), deep)), "E22"},
        {{}, QStringLiteral("p.B := %1 TRUE;").arg(Times(QStringLiteral("NOT "), allowed + 1)), "B=FALSE"},
        {{}, Times(QStringLiteral("IF TRUE THEN "), deep) + QStringLiteral("p.I := 2;"), "E22"},
        {{}, Times(QStringLiteral("IF TRUE THEN "), allowed) + QStringLiteral("p.I := 2;"), "I=2"},
        {{}, Times(QStringLiteral("WHILE FALSE DO "), deep) + QStringLiteral(";"), "E22"},
        {{}, Times(QStringLiteral("TRY "), deep) + Times(QStringLiteral("END;"), deep), "E22"},
        {identity, QStringLiteral("p.I := %1 3 %2;").arg(Times(QStringLiteral("f("), deep), Times(QStringLiteral(")"), deep)), "E22"},
        {identity, QStringLiteral("p.I := %1 3 %2;").arg(Times(QStringLiteral("f("), allowed), Times(QStringLiteral(")"), allowed)), "I=3"},
        {{}, QStringLiteral("p.S := WORLD.ObjectModel\\ITEMS%1.Name;").arg(Times(QStringLiteral("\\A\\\\ITEMS"), deep)), "E22"},
        {{}, QStringLiteral("p.S := WORLD.ObjectModel\\ITEMS%1.Name;").arg(Times(QStringLiteral("\\A\\\\ITEMS"), allowed / 2)), "S=ITEMS"},
        {{}, indexes(deep), "E22"},
        {{}, indexes(allowed / 4), "I=0"},
        {routines(deep), {}, "E22"},
        {routines(allowed), QStringLiteral("p.I := 5;"), "I=5"},
    };
    // The message is cut to 60 characters because some bodies are many thousands long.
    for (const TCase& c : cases)
        EXPECT_EQ(CompiledAndRun(Program(c.decls, c.body)), c.expected) << c.body.left(60).toStdString();
}

// A sum of n terms: "1 <op> 1 <op> ... 1".
QString Chain(const char* term, const char* op, int n)
{
    QStringList terms;
    terms.reserve(n);
    for (int i = 0; i < n; ++i)
        terms << QLatin1String(term);
    return terms.join(QLatin1String(op));
}

TEST(KemLimits, LongSumsCompileAndRunInLinearTime)
{
    const int terms = 50000;
    QElapsedTimer clock;
    clock.start();
    // In the second sum each of the first 49999 terms gives 1.5 * 1 - 0.5 = 1 and the last one
    // adds 1.5, which makes 50000.5. These values are exact in binary, so the logged text can be
    // compared as it is.
    const QString body = QStringLiteral("p.I := %1;\np.F := %2;\np.B := %3;\np.S := %4;")
                             .arg(Chain("1", " + ", terms), Chain("1.5", " * 1 - 0.5 + ", terms),
                                  Chain("TRUE", " AND ", terms), Chain("'a'", " + ", terms));
    const std::string ran = CompiledAndRun(Program({}, body));
    EXPECT_EQ(ran, "I=50000|F=50000.5|B=TRUE|S=" + std::string(terms, 'a'));
    // The time covers building the text, compiling and running all four sums.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(KemLimits, ATextGrownWithoutEndIsARunTimeError)
{
    // The TRY does not let the program go on after this error: p.I := 1 leaves no trace, so the
    // log is empty and just " !E16" remains, with its leading blank.
    EXPECT_EQ(CompiledAndRun(Program({}, QStringLiteral("s: STRING := 'ab';\nTRY WHILE TRUE DO s := s + s; END;\n"
                                                          "p.I := 1;"))),
              " !E16");
    // Just below the limit the text is built.
    const QString below = QStringLiteral("s: STRING := 'a'; i: INTEGER;\nFOR i := 1 TO 24 DO s := s + s;\n"
                                         "p.B := s + '' = s;");
    // 24 doublings of one character give 2^24 = 16777216 characters. Adding the empty string keeps
    // that length, so it is still accepted.
    EXPECT_EQ(CompiledAndRun(Program({}, below)), "B=TRUE");
    // One character more, 16777217, is refused. B=TRUE was written before that statement and stays
    // in the log.
    EXPECT_EQ(CompiledAndRun(Program({}, below + QStringLiteral("\np.S := s + 'x';"))), "B=TRUE !E16");
    EXPECT_EQ(RunTimeErrorText(16), QStringLiteral("Příliš dlouhý řetězec"));
}

} // namespace
} // namespace script
