#pragma once
// gisinfo's drawing commands:
//
//   gisinfo --kresli OUT.png|OUT.pdf [--size W,H] [--res PPM] [--center X,Y]
//           [--scale S | --fit] [--virtual V] [--sluzby DIR] [--data DIR] SKRIPT
//   gisinfo --tisk OUT.pdf [--meritko S] [--presah MM] [--stred] [--stranky LIST] MODEL.vrd
//
// --kresli draws the script's layers through the map's main tool on a white
// picture (PNG) or prints the same map into a PDF file; --tisk prints the
// first desktop or multi-page desktop of a model file and answers
// "LISTY n". Exit 0; 1 with a Czech message and nothing written; 2 on bad
// usage.
#include <QStringList>
#include <QTextStream>

namespace gisinfo {

bool IsDrawingCommand(const QStringList& arguments);
int RunDrawing(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace gisinfo
