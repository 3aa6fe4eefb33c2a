#pragma once
// Operations of the entity model that the data editor uses: removing
// members so that the store deletes their rows on the next save, finding
// the last stand and stand group, marking a part of the tree as edited, the
// care-plan values of a storey, the recompute flags of the storeys, the
// owner-based designation changes applied to a loaded compartment and the
// insertion of a stand with the renumbering of the stand letters.
#include <QString>

#include <vector>

namespace forest {

class TBezlesi;
class TDilec;
class TDrevina;
class TEtaz;
class TJinyPozemek;
class TLHC;
class TOddeleni;
class TOstatni;
class TPorost;
class TPorostMN;
class TPorostniSkupina;
class TPoskozeni;
class TTransforDleMajitele;
class TTransforDleMajiteleMN;

// A member of a newly created owner is freed at once; otherwise it leaves
// the owner's set and waits in the owner's removed-member list.
void SmazDilec(TOddeleni& oddeleni, TDilec& dilec);
void SmazPorost(TDilec& dilec, TPorost& porost);
void SmazPorostniSkupinu(TPorost& porost, TPorostniSkupina& skupina);
void SmazBezlesi(TPorost& porost, TBezlesi& bezlesi);
void SmazJinyPozemek(TPorost& porost, TJinyPozemek& pozemek);
void SmazOstatni(TPorost& porost, TOstatni& ostatni);
void SmazEtaz(TPorostniSkupina& skupina, TEtaz& etaz);
// The storey is marked edited as well (its species list changed).
void SmazDrevinu(TEtaz& etaz, TDrevina& drevina);
void SmazPoskozeni(TDrevina& drevina, TPoskozeni& poskozeni);

TOddeleni* AktualniOddeleniVzdyN(TLHC& lhc);
// The last stand of the last subcompartment (from the end) that has
// stands, in the current compartment; nullptr when there is none.
TPorost* PosledniPorost(TLHC& lhc);
// The last stand group of the last stand (from the end) that has groups.
TPorostniSkupina* PosledniPorostniSkupina(TLHC& lhc);
// The last group whose PSK equals the text, blanks removed on both sides.
TPorostniSkupina* SkupinaPodlePSK(TPorost& porost, const QString& psk);

// Everything reached is marked edited (BylEditovan).
void OznacEditovanouSkupinu(TPorostniSkupina& skupina);
void OznacEditovanyPorost(TPorost& porost);
void OznacEditovanyDilec(TDilec& dilec);
void OznacEditovaneOddeleni(TOddeleni& oddeleni);

// For every storey of the compartment, whether its storey, cleaning,
// thinning, felling and afforestation areas are recomputed with the group
// area: not when the cell was typed by hand.
void NastavPrepocetDleBarevVOddeleni(TOddeleni& oddeleni);

// Applies the unit's owner-based designation changes to a loaded
// compartment: the owners of the stands named by the changes of its
// number, then every stand's forest manager from the owners' list. A
// change naming a subcompartment the compartment lacks is reported and
// ends the application; the answer (ChybaTransformace) is then true.
bool PouzijTransforDleMajitele(TOddeleni& oddeleni, TTransforDleMajiteleMN& zmeny);
// The changes of one subcompartment: each names a stand that takes the
// owner; a missing stand is reported and the rest applied. When there was
// any change the first stand becomes current.
void PouzijTransforDleMajitele(TDilec& dilec, const std::vector<TTransforDleMajitele*>& zmeny);

// round(Σ VYSKA × ZAST ÷ 100) over the storey's species rows; 0 without.
qint32 PrumernaVyskaProPlanPece(TEtaz& etaz);
// The urgency of the storey for the care plan: "1", "2", "3" or "".
QString NalehavostProPlanPece(TEtaz& etaz);
// Publishes the two care-plan values as read-only properties of a storey.
void InstallEditor();

// Moves the stand newly added to the set (POR "-") before `pred`: every
// stand from there on takes the letter of the stand behind it and the last
// one the next letter (the question "Mám toto písmeno přeskočit?" may skip
// "i" or "l"). The inserted stand becomes current; it and the stands after
// it are marked edited. False when the set holds no new stand.
bool VlozNovyPorostPred(TPorostMN& porosty, TPorost& pred);

} // namespace forest
