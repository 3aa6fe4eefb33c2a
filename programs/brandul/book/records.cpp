/*
 * Draws two blank forms for handwritten forestry records, computing positions from the column
 * edges, the top T, the bottom B and the line height L. Both functions write their captions first,
 * then rule the lines over them, and finish with Konec. The drawing goes through TKreslic, which
 * sets font and pen on the shared canvas and adds to the page's counters when there are any.
 * Dotted writing rows fill the space left below the head, so a lower B gives more rows while the
 * head keeps its height.
 */
#include "programs/brandul/book/records.h"

#include "programs/brandul/book/canvastext.h"
#include "platform/print/canvas.h"

#include <cmath>

namespace brandul::book {

namespace {

using platform::print::TCanvas;
using platform::print::TPenStyle;

// Keeps references to the page and its canvas, so the page must outlive it and `canvas` must not
// be null. Pismo has to come before the first text, since the text methods use whatever font is
// set.
class TKreslic {
public:
    explicit TKreslic(const TStrankaEvidence& s) : s_(s), c_(*s.canvas) {}
    void Pismo(int velikost, bool tucne, double otoceni = 0)
    {
        // Name, size, style and rotation are set together, so nothing of the previous caption's
        // font carries over. The clear brush keeps text from painting a background.
        c_.Font().SetName(s_.font);
        c_.Font().SetSize(velikost);
        c_.Font().SetStyle(tucne ? platform::print::TFontStyles(platform::print::TFontStyle::fsBold)
                                 : platform::print::TFontStyles());
        c_.Brush().Style = platform::print::TBrushStyle::bsClear;
        NastavOtoceniPisma(&c_, otoceni);
    }
    void Text(int x, int y, const QString& t)
    {
        c_.TextOut(x, y, t);
        Pocitej(true);
    }
    void NaStred(int x1, int x2, int y, const QString& t)
    {
        VypisTextNaStred(c_, x1, x2, y, t);
        Pocitej(true);
    }
    void Svisle(int x1, int x2, int y, const QString& t)
    {
        VypisSvislyTextNaStred(c_, x1, x2, y, t);
        Pocitej(true);
    }
    void Cara(int x1, int y1, int x2, int y2, int sirka, TPenStyle styl = TPenStyle::psSolid)
    {
        c_.Pen().Width = sirka;
        c_.Pen().Style = styl;
        c_.Polyline({QPoint(x1, y1), QPoint(x2, y2)});
        Pocitej(false);
    }
    void Obdelnik(int x1, int y1, int x2, int y2, int sirka)
    {
        c_.Pen().Width = sirka;
        c_.Pen().Style = TPenStyle::psSolid;
        // Five points, the last equal to the first, close the outline without filling it; the
        // captions drawn before stay visible.
        c_.Polyline({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)});
        Pocitej(false);
    }
    void Konec()
    {
        // Resets the pen and the text rotation for whoever draws on the canvas next. The font and
        // the clear brush stay as last set.
        c_.Pen().Width = 1;
        c_.Pen().Style = TPenStyle::psSolid;
        NastavOtoceniPisma(&c_, 0);
    }

private:
    void Pocitej(bool text)
    {
        // Counts calls, not strokes: a rectangle is one line, and an empty caption is still one
        // text.
        if (s_.pocitadla)
            ++(text ? s_.pocitadla->texty : s_.pocitadla->cary);
    }
    const TStrankaEvidence& s_;
    TCanvas& c_;
};

} // namespace

std::vector<int> RadkyZapisuGMB(int T, int L, int B)
{
    std::vector<int> radky;
    // Testing L first prevents an endless loop when the line height is 0. With T = 0, L = 10, B =
    // 130 the rows are 100 and 110; 120 is left out because 120 + 10 is not below 130.
    for (int y = T + 10 * L; L > 0 && y + L < B; y += L)
        radky.push_back(y);
    return radky;
}

void KresliEvidenciGMB(const TStrankaEvidence& s, const TOznaceniEvidence& o)
{
    TKreslic k(s);
    // Indexes up to 18 are used below, so `evidence` needs at least 19 edges. `oznaceniEvidence`
    // holds left and right edges in pairs: two pairs for two designations, three when
    // `dilecIPorost` is set.
    const std::vector<int>& E = s.sloupce->evidence;
    const int x0 = E[0];
    const int xr = s.sloupce->okraj + s.sloupce->X(22.3);
    const int T = s.T, B = s.B, L = s.L;
    const int q = L / 4;
    // The upper captions sit a quarter line below their row's top, or an eighth in the condensed
    // layout.
    const int d = s.zhustene ? q / 2 : q;
    const std::vector<int>& box = s.sloupce->oznaceniEvidence;
    const int W = box.back() - box.front();
    // On a right page the heading starts at the form's left edge, on a left page one box width
    // before its right edge.
    const int H = s.prava ? x0 : xr - W;
    // The column exists only when its edges leave it some width; its caption, unit and line depend
    // on this together.
    const bool oplocenky = E[18] > E[17];
    // 1-2. The heading and the designation.
    k.Pismo(9, true);
    k.Text(H, T + L + q, QStringLiteral("Lesní hospodářská evidence:"));
    if (!o.bezOznaceni) {
        QStringList popisy;
        QStringList hodnoty;
        if (o.dilecIPorost) {
            popisy = {QStringLiteral("Odd."), QStringLiteral("Díl."), QStringLiteral("Por.")};
            hodnoty = {QString::number(o.odd), o.dil, o.por};
        } else {
            popisy = {QStringLiteral("Oddělení"), o.porostMistoDilce ? QStringLiteral("Porost") : QStringLiteral("Dílec")};
            hodnoty = {QString::number(o.odd), o.porostMistoDilce ? o.por : o.dil};
        }
        for (int i = 0; i < popisy.size(); ++i) {
            k.NaStred(box[2 * i], box[2 * i + 1], T + d, popisy[i]);
            k.NaStred(box[2 * i], box[2 * i + 1], T + d + L, hodnoty[i]);
        }
    }
    // 3-4. Group headings and captions.
    k.NaStred(E[4], E[5], T + d + 3 * L, QStringLiteral("Těžby"));
    k.NaStred(E[10], E[16], T + d + 3 * L, QStringLiteral("Zalesnění"));
    k.Pismo(9, false);
    k.NaStred(E[4], E[5], T + d + 4 * L, QStringLiteral("Dřevina"));
    k.NaStred(E[10], E[11], T + d + 4 * L, QStringLiteral("Dřevina"));
    k.NaStred(E[11], E[14], T + d + 4 * L, QStringLiteral("Umělá obnova"));
    k.NaStred(E[18], xr, T + q + 6 * L, QStringLiteral("Poznámka"));
    // 5-6. Upward headings.
    k.Pismo(9, false, 90);
    // Columns without a unit row carry their upward headings down to here. The others use `pata2`,
    // half a line higher, which keeps them above the rule at T + 8L; their units then stand at
    // `pata1`, between T + 8L and T + 9L.
    const int pata1 = T + q + 8 * L;
    const std::tuple<int, int, const char*> prvni[] = {
        {x0, E[1], "Por.skupina"}, {E[1], E[2], "Etáž"}, {E[2], E[3], "Rok"}, {E[3], E[4], "Druh těžby"},
        {E[7], E[8], "Por.skupina"}, {E[8], E[9], "Etáž"}, {E[9], E[10], "Rok"},
    };
    for (const auto& [a, b, t] : prvni)
        k.Svisle(a, b, pata1, QString::fromUtf8(t));
    const int pata2 = T - q + 8 * L;
    // One third of the column, for a heading in three upright lines: the first and last are
    // centred in the outer thirds, the middle one on the whole column.
    const int t3 = (E[7] - E[6]) / 3;
    const int u = (E[13] - E[12]) / 2;
    const int v = (E[15] - E[14]) / 2;
    k.Svisle(E[5], E[6], pata2, QStringLiteral("Celkem"));
    k.Svisle(E[6], E[6] + t3, pata2, QStringLiteral("   Těžební  "));
    k.Svisle(E[6], E[7], pata2, QStringLiteral("(probírková)"));
    k.Svisle(E[7] - t3, E[7], pata2, QStringLiteral("   plocha   "));
    k.Svisle(E[11], E[12], pata2, QStringLiteral("První"));
    // The condensed layout splits the word over two half-columns.
    if (s.zhustene) {
        k.Svisle(E[12], E[13] - u, pata2, QStringLiteral("Opako-"));
        k.Svisle(E[12] + u, E[13], pata2, QStringLiteral(" vané"));
    } else {
        k.Svisle(E[12], E[13], pata2, QStringLiteral("Opakované"));
    }
    k.Svisle(E[13], E[14], pata2, QStringLiteral("Celkem"));
    k.Svisle(E[14], E[15] - v, pata2, QStringLiteral("Přirozená"));
    k.Svisle(E[14] + v, E[15], pata2, QStringLiteral(" obnova"));
    k.Svisle(E[15], E[16], pata2, QStringLiteral("Podsadba"));
    k.Svisle(E[16], E[17], pata2, QStringLiteral("Prořezávka"));
    if (oplocenky)
        k.Svisle(E[17], E[18], pata2, QStringLiteral("Oplocenky"));
    // 7. Units.
    k.Pismo(s.zhustene ? 6 : 7, false);
    k.NaStred(E[4], E[5], pata1, QStringLiteral("m3 hroubí bez kůry na dvě desetinná místa"));
    k.NaStred(E[6], E[7], pata1, QStringLiteral("ha"));
    k.NaStred(E[10], E[11], pata1, QStringLiteral("Sem. v kg, saz. v 1000 ks"));
    k.NaStred(E[11], E[16], pata1, QStringLiteral("ha"));
    k.NaStred(E[16], E[17], pata1, QStringLiteral("ha"));
    if (oplocenky)
        k.NaStred(E[17], E[18], pata1, QStringLiteral("m"));
    // 8-16. Ruling.
    k.Pismo(9, false);
    // The frames are drawn even when `bezOznaceni` left them without text.
    for (size_t i = 0; i + 1 < box.size(); i += 2)
        k.Obdelnik(box[i], T + L, box[i + 1], T + 2 * L, 3);
    k.Obdelnik(x0, T + 3 * L, xr, B, 3);
    for (int i : {1, 2, 3, 6, 8, 9})
        k.Cara(E[i], T + 3 * L, E[i], B, 2);
    for (int i : {4, 5, 10})
        k.Cara(E[i], T + 3 * L, E[i], B, 3);
    k.Cara(E[11], T + 4 * L, E[11], B, 3);
    for (int i : {7, 16, 17})
        k.Cara(E[i], T + 3 * L, E[i], B, 4);
    if (oplocenky)
        k.Cara(E[18], T + 3 * L, E[18], B, 4);
    // Breaks a thin line between T + 8L and T + 9L so that it does not run through the unit texts
    // written there.
    auto dvaKusy = [&](int x, int od) {
        k.Cara(x, od, x, T + 8 * L, 1);
        k.Cara(x, T + 9 * L, x, B, 1);
    };
    // Six dividers make seven parts. The division drops the remainder, which widens the last part:
    // a width of 100 gives steps of 14 and a last part of 16.
    for (int j = 1; j <= 6; ++j)
        dvaKusy(E[4] + j * ((E[5] - E[4]) / 7), T + 5 * L);
    for (int j = 1; j <= 3; ++j)
        dvaKusy(E[10] + j * ((E[11] - E[10]) / 4), T + 5 * L);
    dvaKusy(E[12], T + 5 * L);
    dvaKusy(E[13], T + 5 * L);
    // These start a line higher than E[12] and E[13], because the caption "Umělá obnova" spans
    // only E[11] to E[14] and must not be cut.
    dvaKusy(E[14], T + 4 * L);
    dvaKusy(E[15], T + 4 * L);
    k.Cara(E[4], T + 5 * L, E[5], T + 5 * L, 1);
    k.Cara(E[10], T + 5 * L, E[14], T + 5 * L, 1);
    k.Cara(E[4], T + 8 * L, E[7], T + 8 * L, 1);
    k.Cara(E[10], T + 8 * L, E[18], T + 8 * L, 1);
    k.Cara(E[4], T + 4 * L, E[5], T + 4 * L, 3);
    k.Cara(E[10], T + 4 * L, E[16], T + 4 * L, 3);
    k.Cara(x0, T + 9 * L, xr, T + 9 * L, 3);
    for (int y : RadkyZapisuGMB(T, L, B))
        k.Cara(x0, y, xr, y, 1, TPenStyle::psDot);
    k.Konec();
}

void KresliEvidenciObce(const TStrankaEvidence& s)
{
    TKreslic k(s);
    const TSloupceHK& g = *s.sloupce;
    const int T = s.T, B = s.B, L = s.L;
    const int e = g.okraj + g.X(1.2);
    const int xr = g.okraj + g.X(22.3);
    const int n = s.radkyStatutu;
    // Every edge adds a width to the one before. x[0] to x[4] bound the four text columns, x[4] to
    // x[15] the eleven narrow ones, x[15] to x[16] "Celkem", and x[16] to x[17], which is `xr`,
    // "Poznámka". In centimetres: 8.9, 17.7, 19.4 and 22.3 for x[4], x[15], x[16] and x[17].
    std::vector<int> x{e};
    for (double cm : {1.6, 3.3, 1.4, 1.4})
        x.push_back(x.back() + g.X(cm));
    const int druhy = x.back();
    for (int i = 0; i < 11; ++i)
        x.push_back(x.back() + g.X(0.8));
    x.push_back(x.back() + g.X(1.7));
    x.push_back(xr); // [15] end of Celkem, [16] end of Poznámka
    const int y0 = T + (s.zhustene ? L / 10 : L / 5);
    k.Pismo(9, true);
    k.NaStred(e, xr, y0, QStringLiteral("Lesní hospodářská evidence:"));
    // One and a half lines below the title, which centres these captions in a head two lines high,
    // as with `radkyStatutu` 2.
    const int hlavy = y0 + static_cast<int>(std::lround(1.5 * L));
    const char* const sloupce[] = {"Ozn.", "Provedeno", "Jedn.", "Rok"};
    for (int i = 0; i < 4; ++i)
        k.NaStred(x[i], x[i + 1], hlavy, QString::fromUtf8(sloupce[i]));
    k.NaStred(x[15], x[16], hlavy, QStringLiteral("Celkem"));
    k.NaStred(x[16], xr, hlavy, QStringLiteral("Poznámka"));
    k.NaStred(druhy, x[15], y0 + L, QStringLiteral("Dřevina"));
    // The number is the place among the eleven columns, counted from 1: 7 lies between x[10] and
    // x[11]. Places not listed stay blank to be filled in by hand.
    const std::pair<int, const char*> kody[] = {{1, "SM"}, {2, "BO"}, {3, "JD"}, {4, "MD"}, {7, "DB"}, {8, "BK"}};
    for (const auto& [sloupec, kod] : kody)
        k.NaStred(x[3 + sloupec], x[4 + sloupec], y0 + n * L, QString::fromLatin1(kod));
    k.Obdelnik(e, T, xr, B, 3);
    k.Cara(e, T + L, xr, T + L, 3);
    k.Cara(druhy, T + n * L, x[15], T + n * L, 3);
    k.Cara(e, T + (n + 1) * L, xr, T + (n + 1) * L, 3);
    for (int i : {1, 2, 3, 4, 15, 16})
        k.Cara(x[i], T + L, x[i], B, 3);
    // The thicker line parts the first six species columns from the five that begin with "DB"; the
    // loop below leaves it out so that it is not ruled twice.
    k.Cara(x[10], T + n * L, x[10], B, 3);
    for (int i = 5; i < 15; ++i)
        if (i != 10)
            k.Cara(x[i], T + n * L, x[i], B, 1);
    // With `radkyStatutu` 2 the head ends at T + 3L, so the first dotted line closes the first
    // writing row.
    for (int y = T + 4 * L; L > 0 && y + L < B; y += L)
        k.Cara(e, y, xr, y, 1, TPenStyle::psDot);
    k.Konec();
}

} // namespace brandul::book
