#pragma once
// The classes a test of the map's main tool needs by name: the property
// paths of scripts, the GIS records and readers, the drawing and the main
// tool.
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/registration.h"

#include "programs/quindar/gisimport/gisimport.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"

namespace maptest {

inline void RegisterMainToolClasses()
{
    script::RegisterPropertyClasses();
    script::gis::RegisterGisClasses();
    quindar::gis::RegisterGisImportClasses();
    quindar::map::RegisterMapDrawClasses();
    quindar::map::RegisterMapMainTool();
}

} // namespace maptest
