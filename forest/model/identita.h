#pragma once
// The identity of the entities: the setters of their identifying
// properties (which keep the member names in step) and the designations of
// stand groups and land rows.
namespace forest {

void InstallIdentita();

} // namespace forest
