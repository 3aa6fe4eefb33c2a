#pragma once
// The values of the unit's elements that the lists read, as forest::Text,
// forest::Cislo and forest::Realne give them, by property names given as
// literals: a name's description is found once for each class (the literal's
// address and the class are the key, so a name must not be a passing
// buffer), and a number is taken without its text where its kind allows.
#include "framework/kernel/element.h"

#include <QString>

namespace sorvek {

QString CtiText(framework::TElement& e, const char* vlastnost);
qint32 CtiCislo(framework::TElement& e, const char* vlastnost);
double CtiRealne(framework::TElement& e, const char* vlastnost);

// The name of the element's cadastral area as the tables give it: "xx"
// when the code lists do not know its code (a look-up's marked text, which
// begins with "*").
QString NazevKatastru(framework::TElement& e);

} // namespace sorvek
