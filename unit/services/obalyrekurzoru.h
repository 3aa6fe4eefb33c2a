#pragma once
// The management book's short ways of running the unit's property recursors
// over a subtree.
#include <QString>

namespace framework {
class TElement;
class TIntegerListElement;
} // namespace framework

namespace forest {

// Frees every element of the class in the element's subtree.
void SmazPrvkyTridy(framework::TElement& prvek, const QString& trida);
// The distinct integer values of the property in the subtree, in the order
// met, as a new integer list added to the element as a child.
framework::TIntegerListElement* VytvorSeznamHodnotProperty(framework::TElement& prvek, const QString& vlastnost);
// The tending and thinning areas of the storeys aged 40 or less.
double SoucetVychovyDo40Let(framework::TElement& prvek);
// Sets PouzivatPlochuJakoVymeru ("true" or "false") on every element of the
// subtree that has it.
void NastavPouzivatPlochuJakoVymeru(framework::TElement& prvek, bool pouzivat);
inline bool Neguj(bool priznak) { return !priznak; }

} // namespace forest
