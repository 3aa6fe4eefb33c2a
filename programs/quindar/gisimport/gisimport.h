#pragma once
// The classes of the GIS import that model files and scripts create by name:
// layer scripts and their creators, the model builders, the dynamic model
// and the import sources (the block readers are not registered).
namespace quindar::gis {

void RegisterGisImportClasses();

} // namespace quindar::gis
