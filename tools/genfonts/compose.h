#pragma once
// Stroke fonts from Hershey glyphs: the printable ASCII characters as they
// stand, the letters of a code page's upper half that decompose into a base
// letter and accents (acute, grave, caron, circumflex, ring, diaeresis,
// double acute) composed from the base letter and accents drawn here.
#include "tools/genfonts/bgiwriter.h"
#include "tools/genfonts/hershey.h"

#include <QChar>

namespace genfonts {

enum class TCodePage { Ibm437, Latin2, Kamenicky };

// The character of a byte of the code page's upper half; a null character
// where the page holds nothing to draw.
QChar UpperHalfChar(TCodePage page, int byte);

// A text font: characters 32 to 255, the base line on the origin, each
// character's last stroke a move to its advance.
TBgiFont BuildTextFont(const std::vector<TGlyph>& glyphs, TCodePage page, const QByteArray& name);

// A symbol font: the glyphs from code 32 on centred on the origin, the
// capital height the largest extent of a glyph.
TBgiFont BuildSymbolFont(const std::vector<TGlyph>& glyphs, const QByteArray& name);

} // namespace genfonts
