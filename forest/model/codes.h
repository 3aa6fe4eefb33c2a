#pragma once
// Codes, code-list look-ups and cadastral areas of the entities (codes.cpp).
#include "forest/model/entitybase.h"

namespace forest {

// Installs the topic's readers, writers and operations.
void InstallCodes();

// The number of the municipality office of the element's cadastral area by
// the unit's cadastral table; 0 without code lists or for an area the table
// does not hold.
qint32 ORPzKatastru(TLesniPlosnyPrvek& e);
// The natural forest type of the element's forest type; "není čísel"
// without code lists.
QString PLTzLT(TLesniPlosnyPrvek& e);

} // namespace forest
