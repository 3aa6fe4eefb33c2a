/*
 * Converts centimetres to pixels by proportion and places texts by measuring them first in the
 * canvas's current font, so the font must be set before a text routine is called. Empty texts draw
 * nothing.
 */
#include "programs/brandul/book/canvastext.h"

#include "platform/print/canvas.h"

#include <cmath>

namespace brandul::book {

namespace {

// Divides first, multiplies second, in extended precision; rint rounds a
// half to the even neighbour in the default rounding mode.
int Prevod(int pixely, double cm, long double reference)
{
    // For example, 14.3 cm of the 28.6 cm width on a surface of 1000 pixels gives 500.
    return static_cast<int>(std::rint(static_cast<long double>(cm) / reference * pixely));
}

} // namespace

int CmNaBodyX(int sirkaPlochy, double cm) { return Prevod(sirkaPlochy, cm, 28.6L); }

int CmNaBodyY(int vyskaPlochy, double cm) { return Prevod(vyskaPlochy, cm, 20.0L); }

void VypisTextVpravo(platform::print::TCanvas& c, int x, int y, const QString& text)
{
    if (!text.isEmpty())
        c.TextOut(x - c.TextWidth(text), y, text);
}

void VypisTextVpravoSMezerou(platform::print::TCanvas& c, int x, int y, const QString& text)
{
    if (!text.isEmpty())
        c.TextOut(x - c.TextWidth(text) - c.TextWidth(QStringLiteral("I")), y, text);
}

void VypisTextNaStred(platform::print::TCanvas& c, int x1, int x2, int y, const QString& text)
{
    // Integer division drops the half pixel: between 100 and 200 a text 31 wide starts at 269 / 2
    // = 134.
    if (!text.isEmpty())
        c.TextOut((x1 + x2 - c.TextWidth(text)) / 2, y, text);
}

void VypisSvislyTextNaStred(platform::print::TCanvas& c, int x1, int x2, int y, const QString& text)
{
    if (!text.isEmpty())
        c.TextOut((x1 + x2 - c.TextHeight(text)) / 2, y, text);
}

void NastavOtoceniPisma(platform::print::TCanvas* c, double stupne)
{
    // The orientation is passed in tenths of a degree, so 90 becomes 900.
    if (c)
        c->Font().SetOrientation(static_cast<int>(std::rint(stupne * 10)));
}

} // namespace brandul::book
