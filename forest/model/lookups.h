#pragma once
// The code-list look-ups of the computed values: a table of the element's
// code-list object searched through HodnotaZCiselniku (letters compared
// case-insensitively), a member of a container set searched by a property,
// and the values of other properties read by name (so that a value reads
// through whichever topic computes it).
#include "forest/codelists/pristup.h"

#include <optional>

namespace forest {

// The text of the result column in the first row whose key column holds the
// key (or the marked text of HodnotaZCiselniku); std::nullopt when the
// element reaches no code-list object.
std::optional<QString> ZCiselniku(TObecnyLesniPrvek& prvek, TCis tabulka, const char* klicovySloupec,
                                  const QString& klic, const char* vyslednySloupec);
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

// Values of other properties by name.
inline QString Text(framework::TElement& e, const char* vlastnost)
{
    return e.GetPropertyAsString(QString::fromLatin1(vlastnost));
}
inline qint32 Cislo(framework::TElement& e, const char* vlastnost)
{
    return e.GetPropertyAsInteger(QString::fromLatin1(vlastnost));
}
double Realne(framework::TElement& e, const char* vlastnost);
// Writes a real value through the property of that name (nothing when there is none).
void NastavRealne(framework::TElement& e, const char* vlastnost, double x);

// A text read as a whole number; 0 for anything else.
qint32 CisloNeboNula(const QString& text);

} // namespace forest
