#pragma once
// Text in a cell box: lines split at "@$&", each drawn left, right or
// centred; a line wider than the box is wrapped at blanks. Shared by the
// grid, the single field and the forms that draw cells of their own.
#include "forest/base/vlastnosti.h"

#include <QString>

class QFont;
class QPainter;
class QRect;

namespace forest::ui {

// The marker that breaks stored texts and captions into lines.
inline const QString kZlomRadku = QStringLiteral("@$&");

struct TVysledekTextu {
    bool VejdeSe = true;          // the last y stayed above the bottom
    bool PosledniRadekVejde = true; // the last line fits the width
};

// Draws (or with kreslit false only measures) the text between x positions
// levy and pravy from y = horni down to y = dolni with the painter's font.
TVysledekTextu ZalomATiskniText(QPainter& p, int levy, int pravy, const QString& text, TPoziceTisku pozice,
                                int dolni, int horni, bool kreslit);
// ZalomATiskniText; with `zmensit` the font first shrinks by a point while
// the text does not fit, never below 7 points. The painter's font is
// restored. Whether the text fitted vertically.
bool VypisTextDoBunky(QPainter& p, int levy, int pravy, const QString& text, TPoziceTisku pozice, int dolni,
                      int horni, bool zmensit);
bool VypisTextDoBunkyZmensit(QPainter& p, int levy, int pravy, const QString& text, TPoziceTisku pozice,
                             int dolni, int horni);

// The text ends one letter "I" before x = pravy (y is the top of the text).
void TextVpravo(QPainter& p, int pravy, int y, const QString& text);
// The text centred between levy and pravy: x = (levy + pravy − width) / 2.
void TextNaStred(QPainter& p, int levy, int pravy, const QString& text, int y);
// The same routines under their other names.
inline void TextOutRight(QPainter& p, int pravy, int y, const QString& text) { TextVpravo(p, pravy, y, text); }
inline void TextOutCentered(QPainter& p, int levy, int pravy, const QString& text, int y)
{
    TextNaStred(p, levy, pravy, text, y);
}
// The red error mark on the right edge of a cell with the error number.
void KresliZnackuChyby(QPainter& p, const QRect& bunka, qint32 chyba);
// The font of the suite's face (through the one substitution table).
QFont PismoSady(const QString& jmeno, int velikost, bool tucne);

// The x at which TextNaStred draws a text of that width.
inline int XNaStred(int levy, int pravy, int sirka) { return (levy + pravy - sirka) / 2; }

} // namespace forest::ui
