// A bounded mutation run over the compiler: a sound program damaged at
// random, with runs of nesting openers and long operator chains put in,
// ends in a compile error or in a program that runs (and is stopped when
// it runs long), never in a stack overflow (the sanitizer build watches
// the memory).
#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"
#include "script/kem/tests/kemtestsupport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace script {
namespace {

const char* const sound = R"(PROGRAM mutant;
FUNCTION twice(n: INTEGER): INTEGER;
BEGIN RESULT := (n + n) * 1; END;
PROCEDURE note(VAR s: STRING; c: CHAR);
BEGIN IF NOT (s = "") THEN s := s + c ELSE s := 'x'; END;
BEGIN
p: KemProbe := WORLD.ObjectModel\PROBE;
i: INTEGER; s: STRING := '';
FOR i := 1 TO 3 DO BEGIN p.I := twice(i) + i * 2 - 1; note(s, 'a'); END;
CASE i OF 3: p.S := s 4: p.B := TRUE ELSE p.F := 1.5;
TRY p.S := WORLD.ObjectModel\ITEMS[1].Name + WORLD.ObjectModel\ITEMS\C.Name; END;
WHILE i > 0 DO i := i - 1;
REPEAT i := i + 1; UNTIL (i >= 2) OR (i < 0);
END.)";

// Pieces that nest or chain when repeated.
const char* const runs[] = {"(", ")", "BEGIN ", "END;", "NOT ", "IF TRUE THEN ", "WHILE FALSE DO ", "TRY ",
                            "twice(", "[", "]", "\\A", " + 1", " * i", " AND TRUE", "PROCEDURE q; "};

QString Mutate(QString text, QRandomGenerator& random)
{
    const int edits = 1 + random.bounded(3);
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
        const int at = random.bounded(int(text.size()));
        switch (random.bounded(4)) {
        case 0: {
            const char* piece = runs[random.bounded(int(std::size(runs)))];
            const int count = random.bounded(2) ? 1 + random.bounded(8) : 200 + random.bounded(5000);
            text.insert(at, QString::fromLatin1(piece).repeated(count));
            break;
        }
        case 1: text.remove(at, 1 + random.bounded(12)); break;
        case 2: text.insert(at, text.mid(random.bounded(int(text.size())), 1 + random.bounded(40))); break;
        default: text[at] = QChar::fromLatin1("();:=+-*[].\\'0123456789 "[random.bounded(24)]); break;
        }
    }
    return text;
}

// Runs a program on this thread and stops it when it runs longer than
// `ms` milliseconds.
TKemRunResult RunBounded(TKemProgram& program, framework::TWorld* world, int ms)
{
    TKemRun run;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done; }))
            run.RequestStop();
    });
    const TKemRunResult result = program.RunHere(run, world);
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_all();
    watchdog.join();
    return result;
}

TEST(KemMutation, DamagedAndDeeplyNestedProgramsEndInAnErrorOrARun)
{
    testing::TTestWorld world;
    {
        std::unique_ptr<TKemProgram> program = CompileKem(QString::fromUtf8(sound).split(u'\n'));
        EXPECT_EQ(RunBounded(*program, world.World, 5000).End, TKemRunResult::TEnd::Done);
    }
    QRandomGenerator random(20260129);
    int compiled = 0, tooDeep = 0;
    for (int round = 0; round < 300; ++round) {
        const QString text = Mutate(QString::fromUtf8(sound), random);
        std::unique_ptr<TKemProgram> program;
        try {
            program = CompileKem(text.split(u'\n'));
        } catch (const TCompilerError& e) {
            tooDeep += e.ErrorCode() == 22;
            continue;
        }
        ++compiled;
        (void)RunBounded(*program, world.World, 100);
        world.Probe->Log.clear();
    }
    EXPECT_GT(compiled, 0);
    EXPECT_GT(tooDeep, 0);
}

} // namespace
} // namespace script
