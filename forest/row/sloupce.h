#pragma once
// The columns of the presentation row as readable tables, one line a column:
// its name, kind, the level whose current element holds the value, and how
// it is read and written. A handful of rule kinds carry them:
//
//   Sloupec("HS", Int, Etaz)                       the level element's property of the same name, read and write
//   Sloupec("PSK_P0", Real, Skupina).Cte("Plocha0") another property of the element
//   Sloupec("MZD", Int, Etaz).JenCteni()           read only
//   Sloupec("MZDi", Int, Etaz).Pise("MZD")         read the same name, write another property
//   Sloupec("MAJ_NAZ1", Text, Porost).Pravidlo(f)  a rule of its own, f(row, element)
//   Sloupec("ZAST_BAR", Int, Drevina).BarvaBunky("ZAST")           the colour number of a cell
//   Sloupec("CisOLHvPoradku", Int, Porost).NazevVPoradku("OLH_nazev") a code-list name check
//
// The element is reached by the access rules of the row: the unit directly;
// levels above the species in mode always (a missing level is created,
// named "Vzdy"); species, damage and afforestation rows through the current
// elements, creating nothing, and the neutral value when a level is empty;
// they are written in mode always.
#include "framework/kernel/classinfo.h"

#include <QString>

#include <vector>

namespace framework {
class TElement;
}

namespace forest {

class TLHCPrezCele;

enum class TUroven { LHC, Oddeleni, Dilec, Porost, ZvlSt, Skupina, Etaz, Drevina, Poskozeni, Zalesneni, Evidence,
                     Bezlesi, JinyPozemek, Ostatni,
                     Majetek, // the owner record of the current stand (read only)
                     Radek };  // the row itself

enum class TDruhSloupce { Int, Real, Text, Bool };

using TCteniSloupce = framework::TPropValue (*)(TLHCPrezCele& radek, framework::TElement* prvek);
using TZapisSloupce = void (*)(TLHCPrezCele& radek, framework::TElement& prvek, const framework::TPropValue& hodnota);

struct TSloupec {
    QString Jmeno;
    TDruhSloupce Druh = TDruhSloupce::Int;
    TUroven Uroven = TUroven::Radek;
    QString Cteni;                 // the element's property read; empty: none
    QString Zapis;                 // the element's property written; empty: read only
    TCteniSloupce VlastniCteni = nullptr; // a rule of its own (gets nullptr for an empty level)
    TZapisSloupce VlastniZapis = nullptr;
    framework::TPropValue Neutralni; // the value of an empty level (0, "", False unless set)
    bool Akce = false;             // a write-only action
    bool VzdyPriCteni = false;     // the level is read in mode always (species rows too)
    enum class TKontrola { Zadna, Barva, Nazev };
    TKontrola Kontrola = TKontrola::Zadna; // Barva: the colour number of the cell Cteni;
                                           // Nazev: 1 when the name Cteni is not empty and not "*..."

    TSloupec& Cte(const char* vlastnost) { Cteni = QString::fromLatin1(vlastnost); return *this; }
    TSloupec& Pise(const char* vlastnost) { Zapis = QString::fromLatin1(vlastnost); return *this; }
    TSloupec& JenCteni() { Zapis.clear(); VlastniZapis = nullptr; return *this; }
    TSloupec& Pravidlo(TCteniSloupce cteni) { VlastniCteni = cteni; Zapis.clear(); return *this; }
    TSloupec& PravidloZapisu(TZapisSloupce zapis) { VlastniZapis = zapis; return *this; }
    TSloupec& CteVzdy() { VzdyPriCteni = true; return *this; }
    TSloupec& BarvaBunky(const char* vlastnost) { Cte(vlastnost); Kontrola = TKontrola::Barva; return JenCteni(); }
    TSloupec& NazevVPoradku(const char* vlastnost) { Cte(vlastnost); Kontrola = TKontrola::Nazev; return JenCteni(); }
    TSloupec& Prazdna(framework::TPropValue hodnota) { Neutralni = std::move(hodnota); return *this; }
};

inline constexpr TDruhSloupce Int = TDruhSloupce::Int;
inline constexpr TDruhSloupce Real = TDruhSloupce::Real;
inline constexpr TDruhSloupce Text = TDruhSloupce::Text;
inline constexpr TDruhSloupce Bool = TDruhSloupce::Bool;

TSloupec Sloupec(const char* jmeno, TDruhSloupce druh, TUroven uroven);
// A write-only action run by a rule of its own on the row.
TSloupec Akce(const char* jmeno, TZapisSloupce akce);
// Several columns of one kind and level, each the element's property of the
// same name (read and write unless `jenCteni`).
void Sloupce(std::vector<TSloupec>& cil, std::initializer_list<const char*> jmena, TDruhSloupce druh,
             TUroven uroven, bool jenCteni = false);

// The column tables in the order of the row's publication.
void SloupceNahore(std::vector<TSloupec>& cil);   // unit, compartment, subcompartment, stand
void SloupceSkupiny(std::vector<TSloupec>& cil);  // stand group and land rows
void SloupceEtaze(std::vector<TSloupec>& cil);    // storey, species, damage, afforestation, records
void SloupceKontrol(std::vector<TSloupec>& cil);  // checks, colours and notices
void SloupceAkciOznaceni(std::vector<TSloupec>& cil); // actions on designations and classification
void SloupceAkciPLT(std::vector<TSloupec>& cil);       // within them: forest-type groups
void SloupceAkciKategorii(std::vector<TSloupec>& cil); // within them: categories, statuses, protection
void SloupceAkciDrevin(std::vector<TSloupec>& cil); // actions on species, afforestation and damage rows
void SloupceAkciZasob(std::vector<TSloupec>& cil);  // actions on stocks, shares, site index and stocking
void SloupceAkciNavrhu(std::vector<TSloupec>& cil); // actions proposing thinning, cleaning, felling, afforestation
void SloupceAkciHS(std::vector<TSloupec>& cil);     // actions on the management set, rotation and MZD
const std::vector<TSloupec>& VsechnySloupce();

// The element of the level for a read (nullptr: neutral value) or a write.
framework::TElement* PrvekProCteni(TLHCPrezCele& radek, TUroven uroven);
framework::TElement* PrvekProZapis(TLHCPrezCele& radek, TUroven uroven);

// The value of a property of the element by name, in the kind asked for;
// the neutral value when the element has no such property.
framework::TPropValue HodnotaVlastnosti(framework::TElement* prvek, const QString& jmeno, TDruhSloupce druh);
void NastavVlastnost(framework::TElement& prvek, const QString& jmeno, const framework::TPropValue& hodnota);
framework::TPropValue Prevedena(const framework::TPropValue& hodnota, TDruhSloupce druh);
// The same, by kind: text, integer (Booleans as 0 and 1) and real.
QString TextV(framework::TElement* prvek, const char* jmeno);
qint64 CisloV(framework::TElement* prvek, const char* jmeno);
double RealV(framework::TElement* prvek, const char* jmeno);

// Reads and writes one column by its declaration.
framework::TPropValue CtiSloupec(TLHCPrezCele& radek, const TSloupec& sloupec);
void PisSloupec(TLHCPrezCele& radek, const TSloupec& sloupec, const framework::TPropValue& hodnota);

} // namespace forest
