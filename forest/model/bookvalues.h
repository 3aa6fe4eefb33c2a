#pragma once
// What the management book reads of the entity tree besides its stored
// values: area sums of a composite element by kind of land, the table of
// areas by land use and the rows by cadastral area (both in the element's
// sum table, the row chosen by PoradiAktualnihoKatastruZeSkupin), counts of
// areal rows, the main storey of a stand group and the language of the
// printed headings (bookvalues.cpp).
#include <QString>
#include <QStringList>

#include <array>

namespace framework {
class TElement;
}

namespace forest {

class TDilec;
class TEtaz;
class TLHC;
class TLesniSlozenyPrvek;
class TOddeleni;
class TPorost;
class TPorostniSkupina;

// The land-use codes of the rows 1 to 17 of the land-use table.
const QStringList& KodyVyuziti();

// Areas (rounded as Plocha reads them) of the other-area, resp. non-forest
// rows below the element: the members of a set, the children of a composite
// element, recursively.
double PlochaOstatnichPozemku(framework::TElement& prvek);
double PlochaBezlesi(framework::TElement& prvek);
// POR_P of the stand and its non-forest area.
double PlochaPorostuABezlesi(TPorost& porost);
// The stand land of a compartment, which holds no POR_P of its own: the
// POR_P of its stands summed.
double PorostniPudaOddeleni(TOddeleni& oddeleni);
// PlochaPUPFL of the stand less PlochaPorostuABezlesi.
double ZbytekPlochyPUPFL(TPorost& porost);

// The land-use table: rows 1 to 17 with the codes and no area.
void PripravRadkyVyuziti(TLesniSlozenyPrvek& prvek);
// The first row in use whose code is exactly `kod`; 0 when none.
int RadekVyuziti(TLesniSlozenyPrvek& prvek, const QString& kod);
// Fills the land-use table: the areas of the non-forest and other-land rows
// by their VYUZITI, composite children summed row by row; a use outside the
// 17 codes is reported (while HlasitChybneVyuziti is on) and not counted.
void SectiPlochyDleVyuziti(TLesniSlozenyPrvek& prvek);
// The area of the current row after SectiPlochyDleVyuziti.
double PlochaAktualnihoVyuziti(TLesniSlozenyPrvek& prvek);
// The areas of the rows 1 to 17 after one run of SectiPlochyDleVyuziti,
// which shows nothing: the texts it would show for wrong uses are added
// to `chybneVyuziti`, in the order met.
std::array<double, 17> PlochyDleVyuziti(TLesniSlozenyPrvek& prvek, QStringList& chybneVyuziti);

// The current row of the cadastre rows (SpoctiKatastryZeSkupin first): its
// code, the code's name from the code lists, its area.
QString KodAktualnihoKatastru(TLesniSlozenyPrvek& prvek);
QString NazevAktualnihoKatastru(TLesniSlozenyPrvek& prvek);
double PlochaAktualnihoKatastru(TLesniSlozenyPrvek& prvek);

// Stand groups, non-forest, other-land and other-area rows of the stand;
// summed over the stands of a subcompartment, the subcompartments of a
// compartment.
int PocetPlosnychPrvku(TPorost& porost);
int PocetPlosnychPrvku(TDilec& dilec);
int PocetPlosnychPrvku(TOddeleni& oddeleni);

// The last storey whose designation without blanks is longer than one
// character; else the first storey; nullptr without storeys.
TEtaz* HlavniEtaz(TPorostniSkupina& skupina);

// The nearest owner of class TLHC.
TLHC* NadrazenyLHC(framework::TElement* prvek);

// The heading language of a name (any letter case): "CESKY" 0, "NEMECKY" 1,
// "ANGLICKY" 2; another text is reported and gives 0.
int JazykZNazvu(const QString& nazev);

// Installs the topic's readers.
void InstallBookValues();

} // namespace forest
