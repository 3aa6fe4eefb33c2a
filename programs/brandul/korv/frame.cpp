/*
 * Turns centimetres into pixels, draws text and lines on the frame's canvas and lays out the
 * page's fixed edges. NastavRamecKORV has to run before anything reads the edges, and again for
 * each page, because in the preview the top depends on the pages already finished. Text and Cara
 * count what they draw, and without a canvas the drawing methods do nothing.
 */
#include "programs/brandul/korv/frame.h"

#include "programs/brandul/book/canvastext.h"

#include <cmath>

namespace brandul::korv {

using platform::print::TPenStyle;

int TRamecStranyKORV::CmX(double cm) const { return book::CmNaBodyX(sirka, cm); }

int TRamecStranyKORV::CmY(double cm) const
{
    return static_cast<int>(std::lround(book::CmNaBodyY(vyska, cm) * 0.96));
}

void TRamecStranyKORV::Pismo(int velikost, bool tucne)
{
    if (!canvas)
        return;
    canvas->Font().SetName(QStringLiteral("Arial CE"));
    canvas->Font().SetSize(velikost);
    canvas->Font().SetCharset(238);
    canvas->Font().SetStyle(tucne ? platform::print::TFontStyles(platform::print::TFontStyle::fsBold)
                                  : platform::print::TFontStyles());
    // A clear brush keeps text from painting over lines already drawn beneath it.
    canvas->Brush().Style = platform::print::TBrushStyle::bsClear;
}

void TRamecStranyKORV::Text(int x, int y, const QString& text)
{
    if (!canvas || text.isEmpty())
        return;
    canvas->TextOut(x, y, text);
    ++pocitadla.texty;
}

void TRamecStranyKORV::Vpravo(int x, int y, const QString& text)
{
    // Checked here as well as in Text, because the width is measured on the canvas first.
    if (canvas && !text.isEmpty())
        Text(x - canvas->TextWidth(text), y, text);
}

void TRamecStranyKORV::NaStred(int x1, int x2, int y, const QString& text)
{
    if (canvas && !text.isEmpty())
        Text((x1 + x2 - canvas->TextWidth(text)) / 2, y, text);
}

void TRamecStranyKORV::Cara(int x1, int y1, int x2, int y2, int sirkaPera, TPenStyle styl)
{
    if (!canvas)
        return;
    canvas->Pen().Width = sirkaPera;
    canvas->Pen().Style = styl;
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
    // The pen goes back to thin and solid, so a thick or dotted line does not affect later
    // drawing.
    canvas->Pen().Width = 1;
    canvas->Pen().Style = TPenStyle::psSolid;
    ++pocitadla.cary;
}

int TRamecStranyKORV::SirkaTextu(const QString& text) const { return canvas ? canvas->TextWidth(text) : 0; }

void NastavRamecKORV(TRamecStranyKORV& r)
{
    r.g = r.CmX(0.03);
    r.X0 = r.CmX(0.1) + r.CmX(r.volby.sirokyOkraj ? 0.7 : 0.1);
    // Preview pages lie below one another at steps of 32 cm: with two pages finished, the third
    // starts at 64.1 cm.
    r.Y0 = r.naTiskarnu ? r.CmY(1.1) : r.CmY(0.1) + r.CmY(32) * r.stranTohotoVolani;
    r.Yb = r.Y0 + r.CmY(24.5);
    r.R = r.CmY(0.45);
    r.t = r.CmY(0.06);
    static constexpr double kSirky[16] = {1.5, 1.4, 0.9, 0.8, 0.9, 1.0, 0.8, 0.8,
                                          1.5, 1.0, 1.2, 0.9, 0.8, 1.3, 1.5, 1.7};
    r.C[0] = r.X0;
    for (int i = 1; i < 16; ++i)
        r.C[i] = r.C[i - 1] + r.CmX(kSirky[i - 1]);
    // Set from X0 in one step, so the right edge does not collect the rounding of the single
    // widths, which also add up to 18 cm.
    r.C[16] = r.X0 + r.CmX(18);
    r.E1 = r.X0 + r.CmX(2.9);
    r.E2 = r.E1 + r.CmX(2.9);
    r.E3 = r.E2 + r.CmX(4.4);
    r.E4 = r.E3 + r.CmX(3.2);
}

QString Plocha(double x, int presnost)
{
    // Zero has no logarithm and must leave before the digits are counted.
    if (x == 0)
        return QStringLiteral("0.00");
    // Rounded to the significant digits first, then written with two decimals.
    const int rad = static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
    // With precision 5, 1234.567 has four digits before the point, so the scale is 10 and the
    // result is 1234.60.
    const double mira = std::pow(10.0, presnost - rad);
    return QString::number(std::round(x * mira) / mira, 'f', 2);
}

QStringList ZalomText(const TRamecStranyKORV& r, QString text, int sirka)
{
    QStringList radky;
    while (r.SirkaTextu(text) > sirka) {
        int konec = -1;
        // The search starts at 1 to skip the blank kept from the previous cut; each cut thus
        // removes at least one character. If "aa bb" just fits, "aa bb cc" gives "aa bb" and "
        // cc".
        for (int i = text.indexOf(QLatin1Char(' '), 1); i > 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
            if (r.SirkaTextu(text.left(i)) > sirka)
                break;
            konec = i;
        }
        if (konec <= 0)
            break;
        radky << text.left(konec);
        text = text.mid(konec);
    }
    radky << text;
    return radky;
}

} // namespace brandul::korv
