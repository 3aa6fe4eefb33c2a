#pragma once
// The check rules as the walk calls them: every rule belongs to one walk
// step and one code, reads the current elements the walk has set and writes
// its findings through the row writer. Each catalogue file lists its rules;
// the walk calls, at each step, the rules of that step in its fixed order of
// codes (a code without a rule at that step does nothing).
#include "programs/galvet/kontroly/povolene.h"

#include <functional>
#include <span>

namespace forest {
class TBezlesi;
class TDilec;
class TDrevina;
class TEtaz;
class TJinyPozemek;
class TKategorie1;
class TOddeleni;
class TOstatni;
class TPorost;
class TPorostniSkupina;
class TPoskozeni;
class TZalesneni;
}

namespace galvet {

// Writes one finding of the current place: code, level, text.
using TZapis = std::function<void(int kod, int uroven, const QString& text)>;

// The walk steps at which rules are called.
enum class TKrok { Oddeleni, Dilec, Porost, Ostatni, JinyPozemek, Bezlesi, Kategorie, Skupina, Etaz, Drevina, Poskozeni, Zalesneni };

// The current elements of the walk (nullptr above the step reached).
struct TAktualni {
    forest::TOddeleni* Oddeleni = nullptr;
    forest::TDilec* Dilec = nullptr;
    forest::TPorost* Porost = nullptr;
    forest::TOstatni* Ostatni = nullptr;
    forest::TJinyPozemek* JinyPozemek = nullptr;
    forest::TBezlesi* Bezlesi = nullptr;
    forest::TKategorie1* Kategorie = nullptr;
    forest::TPorostniSkupina* Skupina = nullptr;
    forest::TEtaz* Etaz = nullptr;
    forest::TDrevina* Drevina = nullptr;
    forest::TPoskozeni* Poskozeni = nullptr;
    forest::TZalesneni* Zalesneni = nullptr;
};

// What a rule sees: the current elements, the walk's copy of the enabled
// set and the row writer.
struct TKontext {
    const TAktualni& Prvky;
    const EnabledChecks& Kontroly;
    const TZapis& Zapis;

    bool Povoleno(int kod) const { return Kontroly.Obsahuje(kod); }
};

struct TPravidlo {
    TKrok Krok;
    int Kod;
    void (*Proved)(const TKontext&);
    // The rule tests the codes it writes itself (a rule of several codes);
    // otherwise the walk calls it only when its code is enabled.
    bool TestujeSamo = false;
};

// Calls the rules of `krok` in the order of `kody`.
void ProvedPravidla(TKrok krok, std::initializer_list<int> kody, const TKontext& kontext);

} // namespace galvet
