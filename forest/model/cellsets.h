#pragma once
// The fixed lists of grid cells that carry a colour and an error mark, by
// entity class (cellsets.cpp).
#include "framework/kernel/classinfo.h"

#include <QStringList>

namespace forest {

// The cells of the class or of its nearest ancestor that has a list;
// nullptr when the class keeps one cell per property after LastIndex.
const QStringList* PevneBunky(framework::TClassRef trida);
// The nature-protection cells that stand groups and land rows end with.
const QStringList& BunkyOchranyPrirody();

} // namespace forest
