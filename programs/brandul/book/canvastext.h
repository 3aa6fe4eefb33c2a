#pragma once
// The text routines of every page Brandul draws itself: centimetres of a
// reference sheet 28.6 cm wide and 20 cm high to the pixels of the surface
// drawn, texts against a column edge or between two edges, and a turned
// font. Coordinates are device pixels; y is the top of the text cell.
#include <QString>

namespace platform::print {
class TCanvas;
}

namespace brandul::book {

// Round(cm / 28.6 × width), a half to the even neighbour.
int CmNaBodyX(int sirkaPlochy, double cm);
// Round(cm / 20 × height), a half to the even neighbour.
int CmNaBodyY(int vyskaPlochy, double cm);

// The text ends at x.
void VypisTextVpravo(platform::print::TCanvas& c, int x, int y, const QString& text);
// The text ends one letter "I" before x.
void VypisTextVpravoSMezerou(platform::print::TCanvas& c, int x, int y, const QString& text);
// The text centred between x1 and x2: left edge (x1 + x2 − width) div 2.
void VypisTextNaStred(platform::print::TCanvas& c, int x1, int x2, int y, const QString& text);
// A text of a font turned by 90 degrees centred between x1 and x2, its
// horizontal extent being the height of its line.
void VypisSvislyTextNaStred(platform::print::TCanvas& c, int x1, int x2, int y, const QString& text);
// The canvas font turned by the angle (degrees, counter-clockwise); 0
// gives the upright font again. Nothing without a canvas.
void NastavOtoceniPisma(platform::print::TCanvas* c, double stupne);

} // namespace brandul::book
