#pragma once
// The walk of the compartment corrections: the members of every level in
// list order, and the messages the corrections show.
#include "forest/base/vlastnosti.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

#include <vector>

namespace forest::korekce {

std::vector<TDilec*> Dilce(TOddeleni& odd);
std::vector<TPorost*> Porosty(TOddeleni& odd);
std::vector<TPorostniSkupina*> Skupiny(TPorost& por);
std::vector<TPorostniSkupina*> Skupiny(TOddeleni& odd);
std::vector<TEtaz*> Etaze(TPorostniSkupina& psk);
std::vector<TEtaz*> Etaze(TOddeleni& odd);
std::vector<TDrevina*> Dreviny(TEtaz& etaz);
std::vector<TZalesneni*> Zalesneni(TEtaz& etaz);
// The stand's non-forest and other-land rows.
std::vector<TLesniPlosnyNeporostniPrvek*> BezlesiAJine(TPorost& por);
// The stand's groups, non-forest and other-land rows.
std::vector<TLesniPlosnyPrvek*> SkupinyBezlesiAJine(TPorost& por);
// The stand's areal rows: stand groups, non-forest, other-land and other-area rows.
std::vector<TLesniPlosnyPrvek*> PlosneRadky(TPorost& por);

// The message box of the corrections.
void Hlaseni(const QString& text);
// The element's full designation.
QString CeleOznaceni(framework::TElement& prvek);
// Whether the cell is marked as entered by hand (false without cell properties).
bool Modra(TObecnyLesniPrvek& prvek, const char* vlastnost);
// Colours the cells when the element has cell properties.
void Obarvi(TObecnyLesniPrvek& prvek, std::initializer_list<const char*> vlastnosti, TBarva barva);

} // namespace forest::korekce
