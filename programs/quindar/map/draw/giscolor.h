#pragma once
// The colour numbers of the GIS product: 0 to 15 a fixed palette, negative
// numbers a 15-bit RGB colour (5 bits each of red, green, blue; 248 reads as
// 255), 16 and above black. Colours are 0x00BBGGRR as the devices take them.
#include <QtGlobal>

namespace quindar::map {

qint32 GisColorToColor(qint32 number);

} // namespace quindar::map
