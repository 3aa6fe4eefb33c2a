#pragma once
// The standard drawing script of the map: element classes bound to the
// map's interpreters (desktops, GIS texts, points, areas and lines, crosses,
// line grids and base-map sheets). Interpreters whose classes are not
// registered in this program are left out.
#include "framework/kernel/tool.h"

namespace quindar::map {

class TUniversalBrenkScriptCreator : public framework::TTool {
    VARDO_CLASS(TUniversalBrenkScriptCreator, TTool)
public:
    // Output: a new interpret script (the caller takes it).
    void DoIt() override;
};

// The script the creator makes (the caller owns it).
framework::TElement* CreateMapScript();

} // namespace quindar::map
