#pragma once
// The main of the controls' benchmarks: an offscreen application (unless a
// platform is set), the classes registered by `pripravit`, then every
// benchmark of the program.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

inline int SpustOffscreen(int argc, char** argv, const std::function<void()>& pripravit = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (pripravit)
        pripravit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
