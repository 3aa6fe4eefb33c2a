#pragma once
// The program directory of the list programs' benchmarks: the sample code
// lists (CISELNIK) and a vzv.ini whose [Database] Data is the unit of
// `porostu` stands, one directory per size, made once. The including target
// defines VARDO_SAMPLES_DIR and VARDO_SAMPLE_SOURCES_DIR.
#include "bench/common/velkycelek.h"

#include <QFile>

namespace bench {

inline QString AdresarProgramu(int porostu)
{
    const QString zdroj = ZdrojSPorosty(porostu);
    const QString adresar = Dir().filePath(QStringLiteral("program%1").arg(porostu));
    if (!QDir(adresar).exists()) {
        QDir().mkpath(adresar);
        QFile::link(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), QDir(adresar).filePath(QStringLiteral("CISELNIK")));
        QFile ini(QDir(adresar).filePath(QStringLiteral("vzv.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(("[Database]\nData=PATH=" + zdroj + "\n").toUtf8());
    }
    return adresar;
}

// Runs a program's command without a window on the unit of `porostu`
// stands with `volby` after `--batch --nastaveni DIR`; a failure ends the
// benchmark with the command's message.
template <class Davka>
bool SpustPrikaz(benchmark::State& state, Davka davka, int porostu, const QStringList& volby = {})
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    if (davka(QStringList{QStringLiteral("--batch"), QStringLiteral("--nastaveni"), AdresarProgramu(porostu)} + volby, out,
              err) == 0)
        return true;
    err.flush();
    state.SkipWithError(qPrintable(chyby));
    return false;
}

// The command on the unit of state.range(0) stands in every iteration.
template <class Davka>
void BehPrikazu(benchmark::State& state, Davka davka, const QStringList& volby = {})
{
    for (auto _ : state)
        if (!SpustPrikaz(state, davka, int(state.range(0)), volby))
            return;
    state.counters["stands"] = double(state.range(0));
}

} // namespace bench
