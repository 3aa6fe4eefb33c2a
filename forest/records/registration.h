#pragma once
// The module init function of the row classes (decision rows, forest
// records with their bark-beetle balance, map-block rows): registers them
// in the class registry (once), so that model files and scripts create
// them by name.
namespace forest {

void RegisterRowClasses();

} // namespace forest
