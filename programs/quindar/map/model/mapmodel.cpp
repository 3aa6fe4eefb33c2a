/*
 * Registers the framework's kernel classes, then the coordinate-system, recursor, element-index
 * and grid classes, and last hands over to RegisterMapSpaceClasses for the sheets. A static flag
 * makes later calls return at once.
 */
#include "programs/quindar/map/model/mapmodel.h"

#include "programs/quindar/map/model/customrecursor.h"
#include "programs/quindar/map/model/elementindex.h"
#include "programs/quindar/map/model/mapspaces.h"
#include "programs/quindar/map/model/mapszm.h"
#include "programs/quindar/map/model/wcs.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"

namespace quindar::map {

void RegisterMapModelClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work, so that a nested call returns instead of registering twice.
    done = true;
    framework::RegisterKernelClasses();
    for (const framework::TClassInfo* cls :
         {&TWCS::StaticClass(), &TGeographic_WCS::StaticClass(), &TJTSK::StaticClass(), &TWCSLibrary::StaticClass(),
          &TCustomRecursor::StaticClass(), &TElementIndex::StaticClass(), &TMapsZM::StaticClass(),
          &TInterpretZM::StaticClass()})
        framework::RegisterElementClass(*cls);
    RegisterMapSpaceClasses();
}

} // namespace quindar::map
