/*
 * Makes the import's classes known to the framework's class registry, once per process. The
 * libraries they build on register first, then the script and GIS classes and the map model, and
 * last the classes of this import.
 */
#include "programs/quindar/gisimport/gisimport.h"

#include "programs/quindar/gisimport/importsources.h"
#include "programs/quindar/gisimport/modelcreator.h"
#include "programs/quindar/map/model/mapmodel.h"

#include "framework/interpret/interpret.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "script/gis/brenkregisters.h"

namespace quindar::gis {

void RegisterGisImportClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the calls below, so a repeated or nested call returns at once.
    done = true;
    framework::RegisterKernelClasses();
    framework::RegisterRecursorClasses();
    framework::RegisterInterpretClasses();
    script::gis::RegisterGisClasses();
    quindar::map::RegisterMapModelClasses();
    // A new class that files or scripts are to create by name has to be added to this list.
    for (const framework::TClassInfo* cls :
         {&TLayerScript::StaticClass(), &TModelScript::StaticClass(), &TModelScriptCreator::StaticClass(),
          &TStringListFromModelScript::StaticClass(), &TModelScriptToDynamicModel::StaticClass(),
          &TModelByScriptCreator::StaticClass(), &TDynamicModel::StaticClass(), &TImportSourceNode::StaticClass(),
          &TImportSource::StaticClass(), &TBrenKImportBlocks::StaticClass(), &TBrenKImportLibraries::StaticClass(),
          &TBrenKImportRasters::StaticClass(), &TBrenKImportSource::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace quindar::gis
