#pragma once
// What the entity-model benchmarks share: members made through their set,
// and a main that registers the classes a program of the suite registers.
#include "bench/common/benchmain.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace modelbench {

// A new member of the set under that key, made current.
template <class T>
T* Novy(forest::TLesniMnozina* mnozina, const QString& klic)
{
    mnozina->SetNovyPrvek(klic);
    return static_cast<T*>(mnozina->AktualniPrvek());
}

inline void RegistrujTridy()
{
    framework::RegisterKernelClasses();
    framework::RegisterRecursorClasses();
    framework::RegisterModelClasses();
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
}

inline int RunBenchmarks(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv, RegistrujTridy); }

} // namespace modelbench
