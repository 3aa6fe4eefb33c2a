#pragma once
// The model side of the map: coordinate systems, map spaces and sheets,
// the sheet index, the base-map grid, the conditional recursor and the
// element index.
namespace quindar::map {

// Registers the map model's classes (once).
void RegisterMapModelClasses();

} // namespace quindar::map
