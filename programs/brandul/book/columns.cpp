/*
 * Computes the pixel positions of the column edges for one page of the book. SpocitejSloupceHK
 * fixes the usable size and the margin first, since every later edge is converted with them, and
 * then fills the edge sets for the header, the table, the group and storey lines and the records
 * page. Options do not remove an edge from the table: an unused column gets the same edge as its
 * neighbour and so has zero width.
 */
#include "programs/brandul/book/columns.h"

#include "programs/brandul/book/canvastext.h"

#include <algorithm>
#include <cmath>

namespace brandul::book {

namespace {

// The stand header frame: mirrored between the sides.
TSloupceHlavicky Hlavicka(const TSloupceHK& s, bool prava, const TVolbySloupcu& v)
{
    // `at` rounds the distance from the margin and adds the margin afterwards, so the same
    // centimetres give the same distance on both sides. Only e3 and e10 are common to the two
    // pages.
    const int m = s.okraj;
    auto at = [&](double cm) { return m + s.X(cm); };
    TSloupceHlavicky h;
    h.e3 = at(1.2);
    h.e10 = at(22.3);
    if (prava) {
        h.e4 = at(1.2), h.e5 = at(3.8), h.e6 = at(8.7), h.e7 = at(10.9);
        h.e8 = at(v.usek ? 16.9 : 15.9);
        h.e9 = at(v.usek ? 14.65 : 15.15);
        // On the right page these boxes are measured back from the right edge e10; on the left
        // page they start from the inner frame at 1.2 cm.
        h.e12 = h.e10 - s.X(3.9), h.e13 = h.e10 - s.X(1.9);
        h.e14 = h.e10 - s.X(1.9), h.e15 = h.e10;
        h.e11 = h.e10 - s.X(3.9);
    } else {
        h.e4 = at(5.1), h.e5 = at(8.7), h.e6 = at(12.6), h.e7 = at(14.8);
        h.e8 = at(v.usek ? 20.8 : 19.8);
        h.e9 = at(v.usek ? 18.55 : 19.05);
        h.e12 = at(3.1), h.e13 = at(5.1);
        h.e14 = at(1.2), h.e15 = at(3.1);
        h.e11 = h.e10;
    }
    return h;
}

TSloupceTabulky Tabulka(const TSloupceHK& s, TJazyk jazyk, const TVolbySloupcu& v)
{
    const bool de = jazyk == TJazyk::Nemecky;
    const int m = s.okraj;
    auto at = [&](double cm) { return m + s.X(cm); };
    // Genetic origin moves the table's start to the inner edge.
    const int a = v.genPuvod ? s.X(de ? 1.4 : 1.8) - s.X(1.2) : 0;
    const int h1 = v.probirkaPoHa ? s.X(0.25) : 0;
    // The two shifts are rounded separately and then added, which keeps h2 exactly s.X(0.3) larger
    // than h1.
    const int h2 = v.probirkaPoHa ? s.X(0.25) + s.X(0.3) : 0;
    const bool park = v.verzeProPark1;
    TSloupceTabulky t;
    // With genetic origin the subtraction of `a` cancels the start offset, so hs lies exactly at
    // 1.2 cm in every language.
    t.hs = at(de ? 1.4 : 1.8) - a;
    t.vek = at(de ? 2.1 : 2.5) - a;
    t.zakmeneni = at(de ? 2.65 : 3.05) - a;
    t.drevina = at(de ? 3.1 : 3.5) - a;
    t.podil = at(4.2) - a;
    t.tloustka = at(4.83) - a;
    t.vyska = at(5.65) - a;
    t.hmotnatost = at(6.33) - a;
    t.absBon = t.hmotnatost + s.X(park ? 0.8 : 0.95);
    t.relBon = t.absBon + s.X(park ? 0.5 : 0.65);
    t.fenotyp = at(park ? 8.68 : 8.6) - a;
    // Outside the park version this edge coincides with fenotyp and the column has no width.
    t.rocnikyJehlic = park ? t.relBon + s.X(0.5) : t.fenotyp;
    // Not moved by `a`, so the room gained on the left opens up between fenotyp and this edge.
    t.druhPoskozeni = at(9.23);
    if (v.genPuvod) {
        // The gap is split into about 18, 18, 39 and 25 percent. With w = 100, g is 18 and the
        // edges lie at 18, 36 and 75 past fenotyp; the last part takes the rounding remainder.
        const int w = t.druhPoskozeni - t.fenotyp;
        const int g = static_cast<int>(std::lround(0.18 * w));
        t.genPuvod = t.fenotyp + g;
        t.oblastPuvodu = t.fenotyp + 2 * g;
        t.klon = t.fenotyp + 2 * g + static_cast<int>(std::lround(0.39 * w));
    } else {
        t.genPuvod = t.oblastPuvodu = t.klon = t.druhPoskozeni;
    }
    t.procPoskozeni = at(9.85) - h1;
    t.imise = at(10.4) - h1;
    t.zasobaCelkem = at(12.65) - h2;
    const int sousi = jazyk == TJazyk::Cesky ? at(11.9) - h2 : at(de ? 11.8 : 11.9);
    if (v.kvalitaDreva) {
        // The quality column takes the start of stock per ha, which begins
        // 0.2 cm left of the dead-trees edge; no dead-trees column.
        t.kvalita = at(11.13) - h2;
        t.zasobaNaHa = sousi - s.X(0.2);
        t.sousi = t.zasobaCelkem;
    } else {
        // Without the quality option its edge equals the start of stock per ha.
        t.kvalita = t.zasobaNaHa = at(11.13) - h2;
        t.sousi = sousi;
    }
    t.probNalehavost = at(13.55) - h2;
    t.probPlocha = at(14.35) - h2;
    t.probNaHa = at(15.2) - h2;
    // Not shifted by h2. Without thinning per ha it therefore equals probNaHa; with it, that
    // column opens to about 0.55 cm.
    t.probObjem = at(15.2);
    t.obnPlocha = at(16.05);
    t.obnObjem = at(17);
    t.prorNalehavost = at(17.83);
    t.prorPlocha = at(18.55);
    t.zalDruh = at(19.4);
    t.zalDrevina = at(de ? 19.73 : 19.93);
    t.zalPodil = at(de ? 20.83 : 20.63);
    t.zalPlocha = at(de ? 21.5 : 21.3);
    t.pravy = at(22.3);
    return t;
}

// The records page: E0 at the inner edge, each further edge the previous
// one plus its own width converted and rounded; the note runs to the right edge.
std::vector<int> Evidence(const TSloupceHK& s, const TVolbySloupcu& v)
{
    // Scales the widths, in which 24.1 stands for 21 cm of the reference sheet. Rounding each
    // width by itself gives columns of equal centimetres equal pixels.
    auto xs = [&](double cm) { return s.X(cm * 21 / 24.1); };
    const bool opl = v.evidOploceni;
    const double sirky[] = {0.9, 0.6, 0.6, 0.6, opl ? 6.0 : 6.4, 0.8, 1.3, 0.9, 0.7, 0.6, opl ? 3.4 : 3.6};
    std::vector<int> e{s.okraj + s.X(1.2)};
    for (double cm : sirky)
        e.push_back(e.back() + xs(cm));
    for (int i = 0; i < 6; ++i)
        e.push_back(e.back() + xs(opl ? 0.85 : 0.9));
    // Without the fencing option the last edge is repeated, so the list has 19 entries in both
    // cases.
    e.push_back(e.back() + (opl ? xs(0.85) : 0));
    return e;
}

// The records designation box: its start and end and the cells between.
std::vector<int> OznaceniEvidence(const TSloupceHK& s, bool prava, const TVolbySloupcu& v)
{
    const int w = s.X(3.7 * 21 / 24.1);
    const int x0 = s.okraj + s.X(1.2);
    const int xr = s.okraj + s.X(22.3);
    const int i = prava ? xr - w : x0;
    // The integer division comes first, so the cells are whole multiples of one unit and the last
    // cell takes the remainder. For w = 128 the unit is 12 and the edges lie at 0, 36, 48, 72, 84
    // and 128.
    if (v.dilecIPorost)
        return {i, i + 3 * (w / 10), i + 4 * (w / 10), i + 6 * (w / 10), i + 7 * (w / 10), i + w};
    return {i, i + 2 * (w / 5), i + 3 * (w / 5), i + w};
}

} // namespace

int TSloupceHK::X(double cm) const { return CmNaBodyX(sirka, cm); }
int TSloupceHK::Y(double cm) const { return CmNaBodyY(vyska, cm); }

TSloupceHK SpocitejSloupceHK(QSize plocha, bool pravaStrana, TJazyk jazyk, const TVolbySloupcu& volby)
{
    TSloupceHK s;
    // Must be set before any call of X or Y, which scale by these sizes.
    s.sirka = plocha.width() - 2;
    s.vyska = plocha.height() - 22;
    s.okraj = s.X(pravaStrana ? 1.4 : 0.1);
    s.hlavicka = Hlavicka(s, pravaStrana, volby);
    s.tabulka = Tabulka(s, jazyk, volby);
    const int m = s.okraj;
    s.skupina = {m + s.X(1.2)};
    for (double cm : {4.12, 7.0, 8.3, 9.17, 13.11, 16.15, 22.3})
        s.skupina.push_back(m + s.X(cm));
    // Starts from the hs edge of the table, so Tabulka has to run before this.
    s.etaz = {s.tabulka.hs};
    for (double cm : {4.2, 7.0, 10.4, 13.55, 15.55, volby.obmenaObnova ? 18.55 : 17.83})
        s.etaz.push_back(m + s.X(cm));
    if (volby.verzeProPark1 && volby.obmenaObnova)
        for (double cm : {13.55, 15.55, 18.55})
            s.etaz.push_back(m + s.X(cm + 0.6));
    // The extra park edges lie 0.6 cm right of existing ones, for example 14.15 between 13.55 and
    // 15.55, but were appended at the end; sorting restores the order from left to right.
    std::sort(s.etaz.begin(), s.etaz.end());
    s.evidence = Evidence(s, volby);
    s.oznaceniEvidence = OznaceniEvidence(s, pravaStrana, volby);
    return s;
}

} // namespace brandul::book
