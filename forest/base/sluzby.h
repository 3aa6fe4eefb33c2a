#pragma once
// What the forest element base takes from the libraries above it: the
// code-list object, the unit's list of exchange items and the summing
// recursor of the unit. Those libraries register their classes in the
// framework's class registry at start-up; this library finds them there by
// name and talks to them through properties by name, so that it depends on
// the framework kernel only.
#include "framework/kernel/classinfo.h"

#include <QString>

namespace framework {
class TElement;
}

namespace forest {

// The class of the code-list object.
inline const QString kTridaCiselniku = QStringLiteral("tciselnik");
// The class of the unit's item lists (name = "ANO"/"NE" items with a current item).
inline const QString kTridaSeznamuPolozek = QStringLiteral("TLesniStringListElement");
// The recursor that sums a numeric property over a subtree: published
// "PropertaStr" (the property) and "Suma" (the sum), run on its Input.
inline const QString kTridaSoucetPodlePropertyRecursor = QStringLiteral("TSumaPodleProperty");

// The registered class of that name; nullptr while it is not registered.
framework::TClassRef TridaCiselniku();
framework::TClassRef TridaSeznamuPolozek();
// The same, or the owner-entity class while the class is not registered
// (the declared class of the properties that refer to such objects).
const framework::TClassInfo& TridaCiselnikuNeboZaklad();
const framework::TClassInfo& TridaSeznamuPolozekNeboZaklad();

// The sum of a numeric property over the subtree of the element, by the
// unit's summing recursor. Raises framework::Exception when the recursor is
// not registered.
double SoucetPropertyPodstromu(framework::TElement* element, const QString& jmenoProperty);

} // namespace forest
