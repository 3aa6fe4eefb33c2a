#pragma once
// gisinfo: a layer script read into a map model of GIS blocks and printed.
//
//   gisinfo [--data DIR] [--vyrez MINX,MINY,MAXX,MAXY [--orezat]] [--objekty]
//           [--sloupce A,B,...] [--hierarchie [--najdi X,Y]...] [--uloz OUT.vrd] SKRIPT
//   gisinfo --kresli … | --tisk …   (drawing.h)
//
// Output UTF-8, fields tab-separated, in model order: VRSTVA per
// interpreter layer, BLOK per block layer, ELEMENT per element; with
// --objekty a line per object, with --hierarchie the forest tree (UZEL)
// and with --najdi the stand group at each point (NAJDI X Y, then its
// codes or "-");
// protocol texts on stderr as "MSG: text". Exit 0; 1 when the script cannot
// be read; 2 on bad usage.
#include <QStringList>
#include <QTextStream>

namespace gisinfo {

int Spust(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace gisinfo
