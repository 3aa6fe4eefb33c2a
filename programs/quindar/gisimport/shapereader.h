#pragma once
// Shape files of a layer script: points, lines (arcs) and areas (polygons,
// holes told by ring orientation) of one .SHP read into a layer of the
// script's kind, each object with the columns of the .DBF beside it (the
// dBase table of the same name) as its attributes. Coordinates are world
// coordinates when negative (S-JTSK east-north), negated when positive (the
// blocks' convention).
#include "framework/kernel/stringlist.h"
#include "framework/spatial/spaceentity.h"

namespace quindar::gis {

// A new layer (the caller's); nullptr when the file cannot be read or the
// kind is none of PNT, LIN and ARE.
framework::TSpaceEntityString* ReadShapeLayer(const QString& kind, const QString& path,
                                              framework::TStringListElement* properties);

} // namespace quindar::gis
