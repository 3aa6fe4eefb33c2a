#pragma once
// The stand records of RelPor: a new stand under a free key, deleting a
// stand (its row kept for reuse), the list of used stands and the header
// that a new stand gets from automation or the command.
#include <QString>
#include <QVariant>

#include <vector>

namespace davudere {

class TTabulkyZapisniku;
class TZapisnik;
struct TVychoziLhc;

// "Nový porost": the first row with USED false gets reused, else a row
// with the largest key + 1 is appended; USED, LHC_KOD and LHC_NAZ set.
// Answers the key; another program making a stand at the same moment gets
// another one.
int NovyPorost(TTabulkyZapisniku& tabulky, const TVychoziLhc& vychozi);

// "Zruš porost": USED false, every column but KLIC cleared, the notebook of
// the key deleted.
void ZrusPorost(TTabulkyZapisniku& tabulky, int klic);

// A row of the stand list (used stands by LHC_KOD, ODD, DIL, POR, PSK).
struct TPorostSeznamu {
    int Klic = 0;
    QString LhcKod, Odd, Dil, Por, Psk, Etaz, Vek, Plocha, KodPorostu, LhcNaz;
};
std::vector<TPorostSeznamu> SeznamPorostu(TTabulkyZapisniku& tabulky);

// The key of the used stand with this stand code; 0 when none.
int KlicPorostu(TTabulkyZapisniku& tabulky, const QString& kodPorostu);

// The header values of a new stand, in the order they are set.
struct THlavickaPorostu {
    QString LhcKod, Odd, Dil, Por, Psk, Etaz, Plocha, Vek, LhcNaz;
};
void NastavHlavicku(TZapisnik& zapisnik, const THlavickaPorostu& h);

// The failure of a member that would drop the notebook's unsaved changes.
void OverUlozeno(const TZapisnik& zapisnik);

} // namespace davudere
