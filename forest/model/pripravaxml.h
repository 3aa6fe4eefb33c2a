#pragma once
// What the national XML exchange does with the entity model: the first
// member of a level made current, the completion of an imported species
// row and of the afforestation rows of a storey, the preparation of a
// loaded compartment before it is written, and the MZD rows of the
// management sets collected from the compartments and expanded by the
// built-in MZD table.
#include <QString>

#include <functional>

namespace forest {

class TCiselVardo;
class TDilec;
class TDrevina;
class TEtaz;
class TLHC;
class TOddeleni;
class TPorost;
class TPorostniSkupina;

// The current member of the level under the current chain of the unit:
// else the first, made current; in an empty list a member named "Vzdy".
TDilec* AktualniDilecVzdyN(TLHC& lhc);
TPorost* AktualniPorostVzdyN(TLHC& lhc);
TPorostniSkupina* AktualniPorostniSkupinaVzdyN(TLHC& lhc);

// Stem count, basal area from the yield tables and table stock of an
// imported row; a failure is told with the row's designation and the row
// keeps what was computed so far.
void DopocitejUdaje(TDrevina& drevina);
// When the shares of the storey's afforestation rows add up to 100, the
// first row of the largest area takes the difference between the storey's
// afforestation area and the rows' sum (and is marked edited).
void DorovnejPlochyZalesneni(TEtaz& etaz);

// The preparation before the export, in this order after the parcel parts.
// Rows of one stand with the same number and cadastre become one (areas
// added), separately for non-forest, other and remaining land.
void SlucDuplicitniPlochy(TOddeleni& oddeleni);
// Every stand without a category row gets category "10".
void DoplnKategorii10(TOddeleni& oddeleni);
// Afforestation rows without a species go.
void SmazZalesneniBezDreviny(TOddeleni& oddeleni);
// The cancelled special statuses (2, 3, 4, 6, 7, 8, 10-13, 29, 30, 55-57) go.
void SmazZruseneZvlSt(TOddeleni& oddeleni);
void SmazZruseneZvlSt(TPorost& porost);
// A stand without stand groups, non-forest and other land goes with its
// remaining land; then a subcompartment without stands.
void SmazPrazdnePorosty(TOddeleni& oddeleni);
// All of it (the parcel parts first); `proGMB` keeps the empty stands.
void PripravOddeleniProXML(TOddeleni& oddeleni, bool smazatZruseneZvlSt, bool proGMB);

// One MZD row per management set and forest type of the compartment's
// storeys, the container's list kept sorted by CISLOHS_LTSLT.
void SesbirejMZD(TOddeleni& oddeleni, TCiselVardo& kontejner);
// The container's MZD rows replaced by one row per MZD species of the
// built-in table row that fits each of them. Messages go to `hlaseni`.
void RozvinMZDHospSoub(TCiselVardo& kontejner, const std::function<void(const QString&)>& hlaseni);

} // namespace forest
