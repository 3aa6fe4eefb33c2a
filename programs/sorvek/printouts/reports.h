#pragma once
// The template reports of "Sestava": the title sheet over the total row of
// table 1 and table 6 over its cadastral areas, each through its template
// in the program's directory (else beside the executable, where the build
// puts them).
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::print {
class TReport;
}

namespace sorvek {

class TSestavy;

// Each runs its computed check ("Dosud nebyl proveden výpočet !!!" and
// false), fills the report and hands it to `ukaz` (the preview, or a print).
bool TitulniList(TSestavy& s, const std::function<void(platform::print::TReport&)>& ukaz);
bool ZobrazTabulku6(TSestavy& s, const std::function<void(platform::print::TReport&)>& ukaz);
// Loads the report template `jmeno` from the first of `adresare` that
// holds it, else from beside the executable; a template found nowhere is
// named as the first directory would hold it (TPrintError).
void NactiSablonu(platform::print::TReport& r, const QStringList& adresare, const QString& jmeno);
// Prints a laid-out report as one document on the print target of `s`.
void TiskniSestavu(TSestavy& s, platform::print::TReport& sestava);

} // namespace sorvek
