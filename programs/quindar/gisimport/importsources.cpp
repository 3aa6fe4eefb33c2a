/*
 * Describes the source lists' properties and appends paths to them as nodes; the combined source
 * passes each new path to the list of its kind.
 */
#include "programs/quindar/gisimport/importsources.h"

namespace quindar::gis {

VARDO_DESCRIBE(TImportSourceNode) { c.String("Source", &Self::Source).ShortString(); }
VARDO_DESCRIBE(TImportSource) {}
VARDO_DESCRIBE(TBrenKImportBlocks) {}
VARDO_DESCRIBE(TBrenKImportLibraries) {}
VARDO_DESCRIBE(TBrenKImportRasters) {}

VARDO_DESCRIBE(TBrenKImportSource)
{
    // These three act as commands: assigning appends a path, reading gives an empty string, and
    // nothing is stored.
    c.String("NewBlock", &Self::GetEmpty, &Self::SetNewBlock).NotStored();
    c.String("NewRaster", &Self::GetEmpty, &Self::SetNewRaster).NotStored();
    c.String("NewLibrary", &Self::GetEmpty, &Self::SetNewLibrary).NotStored();
}

void TImportSource::AddSource(const QString& path)
{
    if (path.isEmpty())
        return;
    auto* node = new TImportSourceNode;
    // Longer paths are cut to their first 255 characters.
    node->Source = path.left(255);
    SetNextElement(node);
}

} // namespace quindar::gis
