/*
 * Converts column and line positions into canvas pixels and puts texts and rules there.
 * ZakladniPismo comes first: it sets the font and has the grid measured from it, and later font
 * changes leave that grid alone. Texts then run through TextNa and rules through Lomena, and both
 * hand the step to Nahraj just before drawing. Nahraj adds it to the record set by
 * NahravejKresleni, or does nothing when none is set.
 */
#include "programs/sorvek/printouts/grid.h"

#include "platform/text/numbers.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace sorvek {

using platform::print::TCanvas;

namespace {
TZaznamKresleni* nahravani = nullptr;

// The font and pen are copied as they are at this moment, so later changes on the canvas leave the
// recorded step alone.
void Nahraj(TCanvas& p, TZaznamKresleni::TDruh druh, const QString& text, std::vector<QPoint> body)
{
    if (nahravani)
        nahravani->Kroky.push_back({druh, p.Font(), p.Pen(), text, std::move(body), false});
}
} // namespace

// Keeps the bare pointer without owning it: the record must outlive the recording, and nullptr
// ends it.
void NahravejKresleni(TZaznamKresleni* zaznam) { nahravani = zaznam; }
TZaznamKresleni* NahravaneKresleni() { return nahravani; }

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Zaokrouhli(double x) { return static_cast<int>(std::nearbyint(x)); }

int TTiskovaMrizka::PoziceX(double sloupec) const { return Zaokrouhli(sloupec * JednotkaX + PosunX + OkrajX); }
int TTiskovaMrizka::PoziceY(double radek) const { return Zaokrouhli(radek * JednotkaY + PosunY + OkrajY); }

void TTiskovaMrizka::NastavJednotky(TCanvas& platno)
{
    JednotkaX = platno.TextWidth(QStringLiteral("0"));
    PosunX = 0;
    JednotkaY = std::abs(platno.Font().Height());
    PosunY = 0;
    // NastavOkraje below reads Dpi, so this has to be set first; at 96 dpi, 0.75 inch gives a
    // margin of 72 pixels.
    Dpi = platno.Font().PixelsPerInch();
    NastavOkraje(0.75, 0.75);
}

void TTiskovaMrizka::NastavOkraje(double vlevoPalce, double nahorePalce)
{
    OkrajX = Zaokrouhli(Dpi * vlevoPalce);
    OkrajY = Zaokrouhli(Dpi * nahorePalce);
}

void TKreslic::ZakladniPismo()
{
    p_.Font().SetName(QStringLiteral("Courier New"));
    p_.Font().SetStyle({});
    p_.Font().SetSize(10);
    p_.Font().SetCharset(platform::print::EASTEUROPE_CHARSET);
    p_.Font().SetOrientation(0);
    p_.Brush().Style = platform::print::TBrushStyle::bsClear;
    m_.NastavJednotky(p_);
}

void TKreslic::Pismo(int velikost, platform::print::TFontStyles styl, const QString& jmeno)
{
    p_.Font().SetName(jmeno);
    p_.Font().SetSize(velikost);
    p_.Font().SetStyle(styl);
}

void TKreslic::Velikost(int velikost) { p_.Font().SetSize(velikost); }
void TKreslic::Styl(platform::print::TFontStyles styl) { p_.Font().SetStyle(styl); }

void TKreslic::TextNa(int x, int y, const QString& text)
{
    Nahraj(p_, TZaznamKresleni::TDruh::Text, text, {QPoint(x, y)});
    p_.TextOut(x, y, text);
}

void TKreslic::Text(double sloupec, double radek, const QString& text)
{
    TextNa(m_.PoziceX(sloupec), m_.PoziceY(radek), text);
}

void TKreslic::TextVpravo(double sloupec, double radek, const QString& text)
{
    // The width is measured in the font now set, so choose the font before calling.
    TextNa(m_.PoziceX(sloupec) - p_.TextWidth(text), m_.PoziceY(radek), text);
}

void TKreslic::Otoceny(double sloupec, double radek, const QString& text)
{
    const int predtim = p_.Font().Orientation();
    p_.Font().SetOrientation(900);
    TextNa(m_.PoziceX(sloupec), m_.PoziceY(radek), text);
    p_.Font().SetOrientation(predtim);
}

QString TKreslic::Format(double hodnota, int sirka, int desetin)
{
    return platform::FormatFixedWidth(hodnota, sirka, desetin);
}

void TKreslic::Cislo(double sloupec, double radek, double hodnota, int sirka, int desetin)
{
    TextVpravo(sloupec, radek, Format(hodnota, sirka, desetin));
}

void TKreslic::Sirka(int pixelu) { p_.Pen().Width = pixelu > 0 ? pixelu : 1; }

void TKreslic::Cara(double x1, double y1, double x2, double y2) { Lomena({{x1, y1}, {x2, y2}}); }

void TKreslic::Lomena(std::initializer_list<std::pair<double, double>> body)
{
    std::vector<QPoint> b;
    for (const auto& [x, y] : body)
        b.emplace_back(m_.PoziceX(x), m_.PoziceY(y));
    // Passed as a copy because Polyline still needs the points.
    Nahraj(p_, TZaznamKresleni::TDruh::Cara, QString(), b);
    p_.Polyline(b);
}

} // namespace sorvek
