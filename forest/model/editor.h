#pragma once
// Operations of the entity model that the data editor uses: removing
// members so that the store deletes their rows on the next save, finding
// the last stand and stand group, marking a part of the tree as edited, the
// care-plan values of a storey and the insertion of a stand with the
// renumbering of the stand letters.
#include <QString>

namespace forest {

class TDilec;
class TDrevina;
class TEtaz;
class TLHC;
class TOddeleni;
class TPorost;
class TPorostMN;
class TPorostniSkupina;
class TPoskozeni;

// A member of a newly created owner is freed at once; otherwise it leaves
// the owner's set and waits in the owner's removed-member list.
void SmazDilec(TOddeleni& oddeleni, TDilec& dilec);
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

// round(Σ VYSKA × ZAST ÷ 100) over the storey's species rows; 0 without.
qint32 PrumernaVyskaProPlanPece(TEtaz& etaz);
// The urgency of the storey for the care plan: "1", "2", "3" or "".
QString NalehavostProPlanPece(TEtaz& etaz);

// Moves the stand newly added to the set (POR "-") before `pred`: every
// stand from there on takes the letter of the stand behind it and the last
// one the next letter (the question "Mám toto písmeno přeskočit?" may skip
// "i" or "l"). The inserted stand becomes current; it and the stands after
// it are marked edited. False when the set holds no new stand.
bool VlozNovyPorostPred(TPorostMN& porosty, TPorost& pred);

} // namespace forest
