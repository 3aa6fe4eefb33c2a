#pragma once
// The main function of every benchmark program: a Qt application of the
// program's kind around Google Benchmark. Programs with windows or
// painting pass QApplication or QGuiApplication and run on the offscreen
// platform unless the caller chose one.
#include "platform/cli/headless.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <functional>
#include <type_traits>

namespace bench {

// `pripravit` runs once the application exists (class registrations,
// shared set-up); `uklidit` after the last benchmark, while the application
// still stands (what must be freed before Qt goes).
template <class Aplikace = QCoreApplication>
int SpustBenchmarky(int argc, char** argv, const std::function<void()>& pripravit = {},
                    const std::function<void()>& uklidit = {})
{
    if constexpr (!std::is_same_v<Aplikace, QCoreApplication>)
        platform::cli::ChooseWindowlessPlatform();
    Aplikace app(argc, argv);
    if (pripravit)
        pripravit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (uklidit)
        uklidit();
    return 0;
}

} // namespace bench
