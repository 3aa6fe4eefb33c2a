// Benchmarks of the KEM language: long integer and float loops, many
// recursive calls and the compilation of a long program, each beside a
// baseline measured in the same run. The loops also run in python3 (and in
// Lua 5.4 when it is installed) as processes that time their loop alone.
#include "bench/common/benchmain.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemlexer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace script;

std::unique_ptr<TKemProgram> Compile(const QString& text) { return CompileKem(text.split(u'\n')); }

void Run(TKemProgram& program, framework::TWorld* world)
{
    TKemRun run;
    const TKemRunResult result = program.RunHere(run, world);
    if (result.End != TKemRunResult::TEnd::Done)
        std::abort();
}

// Runs a program once an iteration, compiled once before.
void RunEachIteration(benchmark::State& state, const QString& text)
{
    framework::RegisterKernelClasses();
    framework::TOwned<framework::TWorld> world(new framework::TWorld);
    auto program = Compile(text);
    for (auto _ : state)
        Run(*program, world.get());
}

const char* const kemLoop = "PROGRAM b;\nBEGIN\n  i: INTEGER; s: INTEGER := 0;\n"
                            "  FOR i := 1 TO 1000000 DO s := s + i MOD 7;\nEND.";
const char* const kemFloatLoop = "PROGRAM b;\nBEGIN\n  i: INTEGER; f: FLOAT := 0;\n"
                                 "  FOR i := 1 TO 1000000 DO f := f * 0.5 + i / 7;\nEND.";

// The same loops in a function, so that their variables are locals as the
// KEM program's are; each prints the seconds of its loop alone.
const char* const pythonLoop = "import time\n"
                               "def loop():\n"
                               "    s = 0\n"
                               "    for i in range(1, 1000001):\n"
                               "        s = s + i % 7\n"
                               "    return s\n"
                               "t = time.perf_counter(); loop(); print(time.perf_counter() - t)\n";
const char* const pythonFloatLoop = "import time\n"
                                    "def loop():\n"
                                    "    f = 0.0\n"
                                    "    for i in range(1, 1000001):\n"
                                    "        f = f * 0.5 + i / 7\n"
                                    "    return f\n"
                                    "t = time.perf_counter(); loop(); print(time.perf_counter() - t)\n";
const char* const luaLoop = "local function loop() local s = 0 for i = 1, 1000000 do s = s + i % 7 end return s end\n"
                            "local t = os.clock() loop() print(os.clock() - t)\n";

void BM_KemLoopMillion(benchmark::State& state)
{
    RunEachIteration(state, QString::fromLatin1(kemLoop));
}
BENCHMARK(BM_KemLoopMillion)->Unit(benchmark::kMillisecond);

// Baseline: the same sum in C++.
void BM_NativeLoopMillion(benchmark::State& state)
{
    for (auto _ : state) {
        qint32 s = 0;
        for (qint32 i = 1; i <= 1000000; ++i) {
            s = qint32(quint32(s) + quint32(i % 7));
            benchmark::DoNotOptimize(s);
        }
    }
}
BENCHMARK(BM_NativeLoopMillion)->Unit(benchmark::kMillisecond);

// A property of an element read in every pass of a loop.
void BM_KemPropertyLoopMillion(benchmark::State& state)
{
    RunEachIteration(state, QStringLiteral("PROGRAM b;\nBEGIN\n  i: INTEGER; s: INTEGER := 0;\n"
                                           "  FOR i := 1 TO 1000000 DO s := s + WORLD.ID;\nEND."));
}
BENCHMARK(BM_KemPropertyLoopMillion)->Unit(benchmark::kMillisecond);

// The seconds an interpreter's loop took by its own report; 0 when it did
// not run.
double InterpreterLoopSeconds(const QString& path, const QStringList& arguments)
{
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return 0;
    bool ok = false;
    const double seconds = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Rounds of a KEM loop of a million passes, each beside the same loop in
// another interpreter. The iteration's time is the KEM loop's; the
// counters are the medians of the rounds: each loop's nanoseconds a pass
// and their ratio. As the other interpreter's start runs before its loop,
// one untimed KEM run comes before the timed one. Skipped when the
// interpreter is not installed.
void RunBeside(benchmark::State& state, const char* kemText, const QString& interpreter, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(interpreter);
    if (path.isEmpty()) {
        state.SkipWithError((interpreter + QStringLiteral(" is not installed")).toStdString().c_str());
        return;
    }
    framework::RegisterKernelClasses();
    framework::TOwned<framework::TWorld> world(new framework::TWorld);
    auto program = Compile(QString::fromLatin1(kemText));
    std::vector<double> kem, other, ratios;
    for (auto _ : state) {
        const double otherSeconds = InterpreterLoopSeconds(path, arguments);
        if (otherSeconds <= 0) {
            state.SkipWithError((interpreter + QStringLiteral(" did not run the loop")).toStdString().c_str());
            break;
        }
        Run(*program, world.get());
        const auto start = std::chrono::steady_clock::now();
        Run(*program, world.get());
        const double kemSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(kemSeconds);
        kem.push_back(kemSeconds);
        other.push_back(otherSeconds);
        ratios.push_back(kemSeconds / otherSeconds);
    }
    const double passes = 1e6;
    state.counters["kem_ns_pass"] = Median(kem) * 1e9 / passes;
    state.counters[(interpreter + QStringLiteral("_ns_pass")).toStdString()] = Median(other) * 1e9 / passes;
    state.counters["ratio"] = Median(ratios);
}

void BM_KemLoopBesidePython3(benchmark::State& state)
{
    RunBeside(state, kemLoop, QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(pythonLoop)});
}
BENCHMARK(BM_KemLoopBesidePython3)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_KemFloatLoopBesidePython3(benchmark::State& state)
{
    RunBeside(state, kemFloatLoop, QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(pythonFloatLoop)});
}
BENCHMARK(BM_KemFloatLoopBesidePython3)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_KemLoopBesideLua54(benchmark::State& state)
{
    RunBeside(state, kemLoop, QStringLiteral("lua5.4"), {QStringLiteral("-e"), QString::fromLatin1(luaLoop)});
}
BENCHMARK(BM_KemLoopBesideLua54)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

// 24,999 calls: a routine that halves its range until one is left.
void BM_KemRecursiveCalls(benchmark::State& state)
{
    RunEachIteration(state, QStringLiteral(
        "PROGRAM b;\nFUNCTION Split(n: INTEGER): INTEGER;\n"
        "BEGIN IF n <= 1 THEN RESULT := 1 ELSE RESULT := Split(n DIV 2) + Split(n - n DIV 2); END;\n"
        "BEGIN\n  x: INTEGER := Split(12500);\nEND."));
}
BENCHMARK(BM_KemRecursiveCalls)->Unit(benchmark::kMillisecond);

// Baseline: 25,000 statements of a loop without calls.
void BM_KemLoop25000(benchmark::State& state)
{
    RunEachIteration(state, QStringLiteral("PROGRAM b;\nBEGIN\n  i: INTEGER; s: INTEGER := 0;\n"
                                           "  FOR i := 1 TO 25000 DO s := s + 1;\nEND."));
}
BENCHMARK(BM_KemLoop25000)->Unit(benchmark::kMillisecond);

QString LongProgram()
{
    QStringList lines{QStringLiteral("PROGRAM b;"), QStringLiteral("BEGIN"),
                      QStringLiteral("  i: INTEGER; s: INTEGER := 0; t: STRING;")};
    for (int k = 0; lines.size() < 9999; ++k) {
        switch (k % 4) {
        case 0: lines << QStringLiteral("  s := s + %1 * (i MOD 7);").arg(k); break;
        case 1: lines << QStringLiteral("  IF s > %1 THEN t := 'a' + 'b' ELSE t := \"c\";").arg(k); break;
        case 2: lines << QStringLiteral("  FOR i := 1 TO 3 DO s := s - i;"); break;
        default: lines << QStringLiteral("  WORLD.ObjectModel\\OUTPUT.NextValue := t; { %1 }").arg(k); break;
        }
    }
    lines << QStringLiteral("END.");
    return lines.join(u'\n');
}

void BM_KemCompile10000Lines(benchmark::State& state)
{
    framework::RegisterKernelClasses();
    const QString text = LongProgram();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compile(text));
}
BENCHMARK(BM_KemCompile10000Lines)->Unit(benchmark::kMillisecond);

// Baseline: reading the tokens of the same text alone.
void BM_KemLex10000Lines(benchmark::State& state)
{
    const QStringList lines = LongProgram().split(u'\n');
    for (auto _ : state) {
        TPreCompiler pre;
        pre.SetText(lines);
        QString t;
        int n = 0;
        while (pre.NextToken(t) != tkEndOfText)
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_KemLex10000Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
