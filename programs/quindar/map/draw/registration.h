#pragma once

namespace quindar::map {

// Registers the drawing classes of the map by name.
void RegisterMapDrawClasses();

} // namespace quindar::map
