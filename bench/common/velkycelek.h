#pragma once
// The large unit that the storage and export benchmarks share: the sample
// unit of the second-generation set repeated to 10,000 stands, generated
// once per process into a temporary directory, and how they open it. The
// including target defines VARDO_SAMPLES_DIR and VARDO_SAMPLE_SOURCES_DIR.
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "unit/core/lesnicelek.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace bench {

inline constexpr int kPorostu = 10000;

inline QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// The unit's second-generation set.
inline QString Zdroj() { return Dir().filePath(QStringLiteral("ZDROJ")); }

// Registers the entity classes, the first time only.
inline void RegistrujTridy()
{
    static bool hotovo = false;
    if (hotovo)
        return;
    hotovo = true;
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
}

// Registers the entity classes and writes the unit, the first time only.
inline void Priprav()
{
    static bool hotovo = false;
    if (hotovo)
        return;
    hotovo = true;
    RegistrujTridy();
    gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), Dir().path(), kPorostu / gensamples::kPorostuVzorku);
}

inline forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    return n;
}

// The sample unit repeated to `porostu` stands in a directory of its own,
// written once: its second-generation set.
inline QString ZdrojSPorosty(int porostu)
{
    static std::map<int, QString> zdroje;
    RegistrujTridy();
    if (!zdroje.count(porostu)) {
        const QString adresar = Dir().filePath(QString::number(porostu));
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), adresar, porostu / gensamples::kPorostuVzorku);
        zdroje[porostu] = QDir(adresar).filePath(QStringLiteral("ZDROJ"));
    }
    return zdroje[porostu];
}

// Opens the unit; a failure ends the benchmark with its message.
inline bool Otevri(forest::TLesniCelek& celek, benchmark::State& state)
{
    QString chyba;
    if (celek.Otevri(Zdroj(), chyba))
        return true;
    state.SkipWithError(qPrintable(chyba));
    return false;
}

} // namespace bench
