/*
 * Runs compiled programs on a script thread through TKemExecution while the test's own thread
 * waits, frees elements, or stops, pauses and continues the run. Both threads share the test
 * world, and the model lock keeps their accesses apart. An execution gets plain pointers to the
 * program and the world, so the tests declare it after both and it is destroyed first. Endless
 * loops are used on purpose: such a run can end only by a stop, so a passed wait proves that the
 * stop arrived.
 */
#include "framework/kernel/modellock.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemexecution.h"
#include "script/kem/tests/kemtestsupport.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace script {
namespace {

// Puts the text into the same frame as Ran, but lets a compile error escape as an exception, which
// fails the test. The classes are registered before the compile because the text names KemProbe.
std::unique_ptr<TKemProgram> Program(const char* decls, const char* body)
{
    testing::RegisterTestClasses();
    const QString text = QStringLiteral("PROGRAM t;\n%1BEGIN\np: KemProbe := WORLD.ObjectModel\\PROBE;\n%2\nEND.")
                             .arg(QString::fromUtf8(decls), QString::fromUtf8(body));
    return CompileKem(text.split(u'\n'));
}

using testing::Wait;

class KemThread : public ::testing::Test {
protected:
    void SetUp() override { framework::InstallMainThreadModelLock(); }
};

// The script writes a property in a loop and reads elements that the main
// thread frees meanwhile; both hold the model lock when they touch it, and
// a freed element reads nil instead of freed memory.
TEST_F(KemThread, ScriptAndMainThreadShareTheModel)
{
    testing::TTestWorld world;
    for (int i = 0; i < 200; ++i) {
        auto* e = new framework::TOwnerEntity;
        e->SetName(QStringLiteral("E%1").arg(i));
        world.Items->SetNextElement(e);
    }
    // The main thread may free the element between the assignment to e and the read of e.Name. TRY
    // catches the error that a nil e raises, so the loop still reaches 20000 and writes 'done'.
    auto program = Program("", "i: INTEGER; s: STRING; e: Element; n: INTEGER := 0;\n"
                               "FOR i := 1 TO 20000 DO BEGIN\n"
                               "  p.I := i;\n"
                               "  e := WORLD.ObjectModel\\ITEMS[0];\n"
                               "  TRY s := e.Name; n := n + 1; END;\n"
                               "END;\n"
                               "p.S := 'done';");
    TKemExecution execution(program.get(), world.World);
    int ticks = 0, freed = 0, lastSeen = 0;
    bool alwaysLocked = true, increasing = true;
    QTimer timer;
    // Timer callbacks need this thread's event loop, so they come while WaitForEnd below processes
    // events. The lambda holds references to the locals above; the timer is declared after them
    // and stopped before they are checked.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        alwaysLocked = alwaysLocked && framework::ModelLock().HeldByThisThread();
        // The script only raises I, so a smaller value than at the last tick would mean a broken
        // read.
        const int seen = world.Probe->GetI();
        increasing = increasing && seen >= lastSeen;
        lastSeen = seen;
        // Every second tick frees the first element, so the 200 elements last for 400 ticks; after
        // that the list is empty and ticks only check the lock and the counter.
        if (++ticks % 2 == 0 && world.Items->GetCount() > 0) {
            world.Items->FreeElement(world.Items->GetElement(0));
            ++freed;
        }
    });
    timer.start(0);
    ASSERT_TRUE(execution.Start());
    EXPECT_FALSE(execution.Start()) << "one run per program";
    EXPECT_TRUE(execution.WaitForEnd(60000));
    timer.stop();
    EXPECT_EQ(execution.LastResult().End, TKemRunResult::TEnd::Done) << execution.LastResult().Message.toStdString();
    EXPECT_EQ(world.Probe->GetI(), 20000);
    EXPECT_EQ(world.Probe->GetS(), QStringLiteral("done"));
    EXPECT_TRUE(alwaysLocked);
    EXPECT_TRUE(increasing);
    EXPECT_GT(freed, 0) << "the main thread ran while the script ran";
}

TEST_F(KemThread, StopEndsAnEndlessLoopWithinOneSecond)
{
    testing::TTestWorld world;
    auto program = Program("", "i: INTEGER := 0; WHILE TRUE DO i := i + 1;");
    TKemExecution execution(program.get(), world.World);
    ASSERT_TRUE(execution.Start());
    // Gives the script time to enter its loop, so that Stop meets a live run.
    Wait(100);
    EXPECT_TRUE(execution.Running());
    QElapsedTimer clock;
    clock.start();
    execution.Stop();
    EXPECT_TRUE(execution.WaitForEnd(1000));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(execution.LastResult().End, TKemRunResult::TEnd::Stopped);
    // The program can run again after its end.
    EXPECT_TRUE(execution.Start());
    execution.StopAndWait();
    EXPECT_FALSE(execution.Running());
}

TEST_F(KemThread, EmptyBodyLoopStopsToo)
{
    testing::TTestWorld world;
    // The body has no statement, so a stop checked only at the body's statements would never be
    // noticed; the loop itself has to look for it.
    auto program = Program("", "WHILE TRUE DO ;");
    TKemExecution execution(program.get(), world.World);
    ASSERT_TRUE(execution.Start());
    Wait(50);
    execution.Stop();
    EXPECT_TRUE(execution.WaitForEnd(1000));
}

TEST_F(KemThread, PauseHoldsTheRunAtAStatement)
{
    testing::TTestWorld world;
    auto program = Program("", "i: INTEGER := 0; WHILE TRUE DO BEGIN i := i + 1; p.I := i; END;");
    TKemExecution execution(program.get(), world.World);
    ASSERT_TRUE(execution.Start());
    Wait(50);
    execution.Pause();
    // A statement already under way may still finish after Pause, so the value is read only after
    // this wait.
    Wait(50);
    const int held = world.Probe->GetI();
    Wait(100);
    EXPECT_EQ(world.Probe->GetI(), held);
    execution.Continue();
    Wait(50);
    // Strictly greater, since an equal value would also fit a run that never went on.
    EXPECT_GT(world.Probe->GetI(), held);
    execution.StopAndWait();
}

// Ending the owner of a run (the program's end) stops the run and waits.
TEST_F(KemThread, QuittingDuringARunStopsIt)
{
    auto world = std::make_unique<testing::TTestWorld>();
    auto program = Program("", "e: Element; WHILE TRUE DO e := WORLD.ObjectModel\\ITEMS[0];");
    auto execution = std::make_unique<TKemExecution>(program.get(), world->World);
    ASSERT_TRUE(execution->Start());
    Wait(30);
    QElapsedTimer clock;
    clock.start();
    // The execution goes before the program and the world it points to. Its destructor has to end
    // the endless loop within the second measured here.
    execution.reset();
    EXPECT_LT(clock.elapsed(), 1000);
    program.reset();
    world.reset();
}

TEST_F(KemThread, DeepRecursionOnTheScriptThread)
{
    testing::TTestWorld world;
    // 25,000 levels; fewer under the sanitizer, whose limit is lower.
    const int levels = std::min(25000, MaxCallDepth - 1);
    // A named variable keeps the bytes alive while Program reads them through constData.
    const QByteArray body = QStringLiteral("p.I := depth(%1);").arg(levels).toUtf8();
    auto program = Program("FUNCTION depth(n: INTEGER): INTEGER;\n"
                           "BEGIN IF n = 0 THEN RESULT := 0 ELSE RESULT := depth(n - 1) + 1; END;\n",
                           body.constData());
    TKemExecution execution(program.get(), world.World);
    ASSERT_TRUE(execution.Start());
    EXPECT_TRUE(execution.WaitForEnd(60000));
    EXPECT_EQ(execution.LastResult().End, TKemRunResult::TEnd::Done) << execution.LastResult().Message.toStdString();
    EXPECT_EQ(world.Probe->GetI(), levels);
}

// The recursion has no end case, so it must hit the depth limit. The TRY around the call does not
// catch this error: the run ends as Error, and the process lives on to check the message.
TEST_F(KemThread, RecursionTooDeepEndsTheRunNotTheProcess)
{
    testing::TTestWorld world;
    auto program = Program("FUNCTION depth(n: INTEGER): INTEGER;\n"
                           "BEGIN RESULT := depth(n + 1); END;\n",
                           "TRY p.I := depth(0); END;");
    TKemExecution execution(program.get(), world.World);
    ASSERT_TRUE(execution.Start());
    EXPECT_TRUE(execution.WaitForEnd(60000));
    EXPECT_EQ(execution.LastResult().End, TKemRunResult::TEnd::Error);
    EXPECT_TRUE(execution.LastResult().Message.startsWith(QStringLiteral("Hruba Chyba KEMu- nejspis spatne odalokovani: ")))
        << execution.LastResult().Message.toStdString();
}

// Records the debugger messages it gets: "code@line" or "code@line:text".
class TRecordingDebugger : public framework::TElement {
public:
    QStringList Got;
    void HandleMessage(framework::TVardoMessage*& message, bool&) override
    {
        QString entry = QString::number(message->Message());
        if (auto* l = dynamic_cast<TLineMessage*>(message))
            entry += u'@' + QString::number(l->LineNum);
        if (auto* e = dynamic_cast<TErrorMessage*>(message))
            entry += u'@' + QString::number(e->LineNum) + u':' + e->GetText();
        Got << entry;
    }
};

TEST_F(KemThread, DebuggerGetsStartBreakpointContinueErrorAndEnd)
{
    testing::TTestWorld world;
    testing::RegisterTestClasses();
    TProgramCompiler compiler;
    compiler.SetDebug(true);
    compiler.SetText({QStringLiteral("PROGRAM t;"), QStringLiteral("BEGIN"),
                      QStringLiteral("  p: KemProbe := WORLD.ObjectModel\\PROBE;"), QStringLiteral("  p.I := 1;"),
                      QStringLiteral("  p.I := 2;"), QStringLiteral("  p.I := 1 DIV 0;"), QStringLiteral("END.")});
    std::unique_ptr<TKemProgram> program = compiler.Compile();
    framework::TOwned<TRecordingDebugger> debugger(new TRecordingDebugger);
    program->DebugInfo.Debugger = debugger.get();
    program->DebugInfo.Breakpoints = {4};
    TKemExecution execution(program.get(), world.World);
    ASSERT_TRUE(execution.Start());
    // Polls for about one second at most, so a breakpoint that is never reached fails the test
    // instead of hanging it.
    for (int i = 0; i < 100 && !execution.Paused(); ++i)
        Wait(10);
    ASSERT_TRUE(execution.Paused()) << "held at the breakpoint";
    // The run is held before the line of the breakpoint is carried out, so I=2 is not in the log
    // yet.
    EXPECT_EQ(world.Probe->Log, QStringList{QStringLiteral("I=1")});
    execution.Continue();
    ASSERT_TRUE(execution.WaitForEnd(5000));
    EXPECT_EQ(debugger->Got, (QStringList{QStringLiteral("71@1"), QStringLiteral("74@4"), QStringLiteral("76@-1"),
                                          QStringLiteral("73@5:Typová neshoda"), QStringLiteral("72@-1")}));
    EXPECT_TRUE(execution.LastResult().ReportedToDebugger);
    // Without a debugger the same program reports as a plain one.
    program->DebugInfo.Debugger = nullptr;
    // The breakpoint is still set, but with no debugger the run must not pause there: nobody calls
    // Continue, and WaitForEnd has to succeed.
    ASSERT_TRUE(execution.Start());
    ASSERT_TRUE(execution.WaitForEnd(5000));
    EXPECT_FALSE(execution.LastResult().ReportedToDebugger);
    EXPECT_EQ(execution.LastResult().Line, 5);
}

} // namespace
} // namespace script
