#pragma once
// The spatial entity classes and their registration.
#include "framework/spatial/polyelements.h"
#include "framework/spatial/spacerect.h"

namespace framework {

// Registers the spatial entity classes (and the geometry they build on).
void RegisterSpatialClasses();

} // namespace framework
