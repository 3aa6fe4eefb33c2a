#pragma once
// The code-list look-ups of the computed values: a table of the element's
// code-list object searched through HodnotaZCiselniku (letters compared
// case-insensitively), a member of a container set searched by a property,
// and the values of other properties read by name (so that a value reads
// through whichever topic computes it).
#include "forest/codelists/pristup.h"
#include "framework/kernel/classinfo.h"

#include <memory>
#include <optional>

namespace forest {

// The text of the result column in the first row whose key column holds the
// key (or the marked text of HodnotaZCiselniku); std::nullopt when the
// element reaches no code-list object.
std::optional<QString> ZCiselniku(TObecnyLesniPrvek& prvek, TCis tabulka, const char* klicovySloupec,
                                  const QString& klic, const char* vyslednySloupec);
// While one lives on a thread, the values ZCiselniku finds there are kept
// and given again without searching the code list: for a walk that changes
// no code list (an export writing every element's values). Scopes nest.
class TPametCiselniku {
public:
    TPametCiselniku();
    ~TPametCiselniku();
    TPametCiselniku(const TPametCiselniku&) = delete;
    TPametCiselniku& operator=(const TPametCiselniku&) = delete;

    struct THodnoty;

private:
    std::unique_ptr<THodnoty> hodnoty_;
    THodnoty* predchozi_;
};
// The same; an empty text without a code-list object.
QString ZCiselnikuNeboPrazdne(TObecnyLesniPrvek& prvek, TCis tabulka, const char* klicovySloupec, const QString& klic,
                              const char* vyslednySloupec);
// Whether a look-up answered a marked text ("*zz1*", "*zz2*", step + "*zz3*").
bool JeOznacenaChyba(const QString& text);

// A set of the container that has members; nullptr otherwise.
template <class S>
S* NeprazdnaSada(S* sada)
{
    return sada && sada->PocetPrvku() > 0 ? sada : nullptr;
}

// Values of other properties by name. A forest element's property is found
// by name once a class and name (rules and computed values ask for the same
// few names at every element) and read through it; any other element
// answers by name in its own way.
QString Text(framework::TElement& e, const char* vlastnost);
qint32 Cislo(framework::TElement& e, const char* vlastnost);
// The property of that name of a forest element's class, found that way;
// nullptr for another element (its class may answer by name in its own
// way) or a class without it.
const framework::TPropInfo* VlastnostLesnihoPrvku(framework::TElement& e, const char* vlastnost);
double Realne(framework::TElement& e, const char* vlastnost);
// Writes a real value through the property of that name (nothing when there is none).
void NastavRealne(framework::TElement& e, const char* vlastnost, double x);

// A text read as a whole number; 0 for anything else.
qint32 CisloNeboNula(const QString& text);

} // namespace forest
