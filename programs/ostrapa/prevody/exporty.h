#pragma once
// The exports of a Paradox set into its PLAVA exchange directory.
#include "programs/ostrapa/prevody/ramec.h"

namespace ostrapa {

enum class TDruhExportu { Plava97, Plava98, Plava98Z97, Plava98Gmb, Plava2000 };

struct TExport {
    QString Zdroj;
    QString AdresarProgramu; // zevlo.ini and GMB.INI lie there
    QString AdresarCiselniku;
    TDruhExportu Druh = TDruhExportu::Plava98;
};

// Writes the unit of `Zdroj` into the exchange directory of its layout.
// The 2000 layout is written with volumes under bark; the model's switch
// is put back on every way out. A directory holding a set of another
// layout is refused. `zapsano` gets the line naming the directory written.
TVysledek ProvedExport(const TExport& e, const TPrubeh& prubeh = {}, QString* zapsano = nullptr);

// The closing text of an export: the conversion's own, then where its files are.
QString KonecExportu(const QString& konec, const QString& zapsano);

} // namespace ostrapa
