#pragma once
// The module init function of the forest entity model: registers the
// entity classes and their sets in the class registry (once), so that model
// files, loaders and scripts create them by name.
#include "framework/kernel/persistent.h"

#include <vector>

namespace forest {

void RegisterForestModelClasses();

// Everything a program or tool that reads a unit registers: the kernel's and
// the recursors' classes, the forest base, the code lists and the entity
// model, in that order.
void RegisterForestEntityClasses();

// Every class of the entity model that publishes properties, parents before
// their descendants.
const std::vector<framework::TClassRef>& ForestModelClasses();

} // namespace forest
