#pragma once
// The module init function of the forest element base: registers its
// element classes in the class registry (once), so that model files and
// scripts create them by name.
namespace forest {

void RegisterForestBaseClasses();

} // namespace forest
