// Benchmarks of the KEM language: a long loop, many recursive calls and the
// compilation of a long program, each beside a baseline measured in the
// same run.
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemlexer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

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

void BM_KemLoopMillion(benchmark::State& state)
{
    framework::RegisterKernelClasses();
    framework::TOwned<framework::TWorld> world(new framework::TWorld);
    auto program = Compile(QStringLiteral("PROGRAM b;\nBEGIN\n  i: INTEGER; s: INTEGER := 0;\n"
                                          "  FOR i := 1 TO 1000000 DO s := s + i MOD 7;\nEND."));
    for (auto _ : state)
        Run(*program, world.get());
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

// 24,999 calls: a routine that halves its range until one is left.
void BM_KemRecursiveCalls(benchmark::State& state)
{
    framework::RegisterKernelClasses();
    framework::TOwned<framework::TWorld> world(new framework::TWorld);
    auto program = Compile(QStringLiteral(
        "PROGRAM b;\nFUNCTION Split(n: INTEGER): INTEGER;\n"
        "BEGIN IF n <= 1 THEN RESULT := 1 ELSE RESULT := Split(n DIV 2) + Split(n - n DIV 2); END;\n"
        "BEGIN\n  x: INTEGER := Split(12500);\nEND."));
    for (auto _ : state)
        Run(*program, world.get());
}
BENCHMARK(BM_KemRecursiveCalls)->Unit(benchmark::kMillisecond);

// Baseline: 25,000 statements of a loop without calls.
void BM_KemLoop25000(benchmark::State& state)
{
    framework::RegisterKernelClasses();
    framework::TOwned<framework::TWorld> world(new framework::TWorld);
    auto program = Compile(QStringLiteral("PROGRAM b;\nBEGIN\n  i: INTEGER; s: INTEGER := 0;\n"
                                          "  FOR i := 1 TO 25000 DO s := s + 1;\nEND."));
    for (auto _ : state)
        Run(*program, world.get());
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
