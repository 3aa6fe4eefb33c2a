/*
 * Draws the plan page in two steps: the heading computes the geometry and leaves r.y below itself,
 * then each group draws its storeys from there and moves r.y down. Column edges are recomputed
 * from the frame by both steps, so the heading must come first on every page. Values for single
 * species are found by code in the storey's sets, and what the configured species do not cover
 * goes into the remainder columns. Fellings are handled as whole numbers, areas as fractions.
 */
#include "programs/brandul/korv/plan.h"
#include "programs/brandul/book/propertyvalues.h"

#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "programs/brandul/shell/unitwalk.h"

namespace brandul::korv {

using platform::print::TPenStyle;

namespace {

// Rounds to the nearest whole number, so sums of several values are sums of rounded parts.
int Cele(framework::TElement& e, const char* jmeno) { return static_cast<int>(std::lround(book::CisloVlastnosti(e, jmeno))); }

// The member of the code made current (by the code, else by the code and
// one blank); nullptr when there is none.
framework::TElement* AktualniDleKodu(forest::TLesniMnozina* mnozina, const QString& kod)
{
    // An empty code comes from a species list that is too short; it matches nothing and leaves the
    // column blank.
    if (!mnozina || kod.isEmpty())
        return nullptr;
    // The lookup moves the set's current member and does not restore it, so callers must not rely
    // on the earlier position.
    mnozina->SetJmenoAktualnihoPrvku(kod);
    if (!mnozina->AktualniPrvek())
        mnozina->SetJmenoAktualnihoPrvku(kod + QLatin1Char(' '));
    return mnozina->AktualniPrvek();
}

// A missing entry gives an empty text, which the drawing methods skip and the lookup treats as no
// species.
QString Kod(const QStringList& druhy, int i) { return i < druhy.size() ? druhy[i] : QString(); }

// The lines on a line of the plan part (top y, bottom y + R).
void CaryPlanu(TRamecStranyKORV& r, const TSloupcePlanu& s, int y, TPenStyle styl)
{
    const int dole = y + r.R;
    // These edges separate the main column groups and stay thick and solid even on dotted lines;
    // only the remaining ones follow the given style.
    for (int i : {1, 3, 9, 10, 12, 14, 20})
        r.Cara(s.P[i], y, s.P[i], dole, 3);
    for (int i : {0, 2, 4, 5, 6, 7, 8, 11, 13, 15, 16, 17, 18, 19, 21})
        r.Cara(s.P[i], y, s.P[i], dole, 1, styl);
    r.Cara(s.P[0], dole, s.P[21], dole, 1, styl);
}

} // namespace

TSloupcePlanu SloupcePlanu(const TRamecStranyKORV& r)
{
    static constexpr double kSirky[21] = {0.7, 0.9, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.7, 1.2,
                                          1.2, 0.7, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 1.0};
    TSloupcePlanu s;
    s.P[0] = r.X0 + r.CmX(1.1);
    for (int i = 1; i < 21; ++i)
        s.P[i] = s.P[i - 1] + r.CmX(kSirky[i - 1]);
    // Measured from P0 directly, so rounding of the single widths does not shift the right edge.
    // The 21 widths add up to the same 18 cm.
    s.P[21] = s.P[0] + r.CmX(18);
    s.PD = s.P[0] + r.CmX(14.3);
    return s;
}

// Splits a storey's felling into four species and two remainders. With a conifer total of 100, 60
// for the first code and nothing for the second, the result is 60, 0 and a remainder of 40. The
// first two codes are deducted from the conifers and the last two from the broadleaves, so their
// order in the list matters.
TTezbaDrevin TezbaDrevin(forest::TEtaz& etaz, const QStringList& druhy)
{
    TTezbaDrevin t;
    forest::TDrevinaMN* dreviny = etaz.GetDrevinaMN();
    // Without a species set all values stay 0, which the page shows as blanks.
    if (!dreviny)
        return t;
    auto skupina = [&](const char* tv, const char* to, int prvni, int& ostatni) {
        ostatni = Cele(*dreviny, tv) + Cele(*dreviny, to);
        for (int i = prvni; i < prvni + 2; ++i)
            if (framework::TElement* dr = AktualniDleKodu(dreviny, Kod(druhy, i))) {
                const int tezba = Cele(*dr, "DR_TO") + Cele(*dr, "DR_TV");
                if (tezba > 0) {
                    t.druh[i] = tezba;
                    ostatni -= tezba;
                }
            }
    };
    skupina("TV_jehlicnata", "TO_jehlicnata", 0, t.ostatniJehlicnate);
    skupina("TV_listnata", "TO_listnata", 2, t.ostatniListnate);
    return t;
}

// Recomputes the frame's geometry before anything else, because the top of the page can differ
// from the previous one. The compartment, subcompartment and stand of p are dereferenced without a
// test, so all three must be set.
void HlavickaPlanuKORV(const TPorostKORV& p, TRamecStranyKORV& r)
{
    NastavRamecKORV(r);
    const TSloupcePlanu s = SloupcePlanu(r);
    const auto& P = s.P;
    const int Y0 = r.Y0, R = r.R, g = r.g;
    // Text sits slightly below the top line of row n, by the offset t.
    auto radek = [&](int n) { return Y0 + n * R + r.t; };

    r.Pismo(kPismoHlavicky, false);
    r.Text(s.PD + g, radek(0), QStringLiteral("Oddělení:"));
    // Each designation keeps its own row; when one line is switched off its row stays empty and
    // the other does not move up.
    if (r.RadekDilce())
        r.Text(s.PD + g, radek(1), QStringLiteral("Dílec:"));
    if (r.RadekPorostu())
        r.Text(s.PD + g, radek(2), QStringLiteral("Porost:"));
    r.Pismo(kPismoOznaceni, true);
    r.Vpravo(P[21] - 4 * g, radek(0), book::Hodnota(*p.oddeleni, "ODD"));
    if (r.RadekDilce())
        r.Vpravo(P[21] - 4 * g, radek(1), p.dilec->DIL.trimmed());
    if (r.RadekPorostu())
        r.Vpravo(P[21] - 4 * g, radek(2), p.porost->POR.trimmed());

    const QStringList& d = r.volby.druhy;
    struct TNadpis {
        int radek, od, po;
        QString text;
    };
    // Each entry holds a row, a left and a right edge index and a text centred between them. So
    // {5, 1, 9} spans P1 to P9. Moving a column means changing these indices together with the
    // line lists below and the column numbers in SkupinaPlanKORV.
    const TNadpis nadpisy[] = {
        {5, 1, 9, QStringLiteral("Těžba(m3 b.k.)")}, {5, 9, 10, QStringLiteral("Nal.")},
        {5, 10, 12, QStringLiteral("Plocha(ha)")},    {5, 12, 21, QStringLiteral("Zalesnění(ha)")},
        {6, 0, 1, QStringLiteral("Rok")},             {6, 1, 3, QStringLiteral("Celkem")},
        {6, 3, 9, QStringLiteral("dle dřevin")},      {6, 12, 14, QStringLiteral("Celkem")},
        {6, 14, 20, QStringLiteral("dle dřevin")},    {6, 20, 21, QStringLiteral("%")},
        {7, 1, 2, QStringLiteral("Druh")},            {7, 2, 3, QStringLiteral("objem")},
        {7, 3, 4, Kod(d, 0)},                         {7, 4, 5, Kod(d, 1)},
        {7, 5, 6, QStringLiteral("Ost.")},            {7, 6, 7, Kod(d, 2)},
        {7, 7, 8, Kod(d, 3)},                         {7, 8, 9, QStringLiteral("Ost.")},
        {7, 9, 10, QStringLiteral("Příč.")},          {7, 10, 11, QStringLiteral("Prob.")},
        {7, 11, 12, QStringLiteral("Proř.")},         {7, 12, 13, QStringLiteral("Druh")},
        {7, 13, 14, QStringLiteral("Ploch.")},        {7, 14, 15, Kod(d, 0)},
        {7, 15, 16, Kod(d, 1)},                       {7, 16, 17, QStringLiteral("Ost.")},
        {7, 17, 18, Kod(d, 2)},                       {7, 18, 19, Kod(d, 3)},
        {7, 19, 20, QStringLiteral("Ost.")},          {7, 20, 21, QStringLiteral("mel.")},
        {8, 5, 6, QStringLiteral("jehl.")},           {8, 8, 9, QStringLiteral("list.")},
        {8, 9, 10, QStringLiteral("nah.")},           {8, 16, 17, QStringLiteral("jehl.")},
        {8, 19, 20, QStringLiteral("list.")},         {8, 20, 21, QStringLiteral("dřev.")},
    };
    r.Pismo(kPismoHlavicky, false);
    for (const TNadpis& n : nadpisy)
        r.NaStred(P[n.od], P[n.po], radek(n.radek), n.text);

    auto vodorovna = [&](int n, int x1, int x2) { r.Cara(x1, Y0 + n * R, x2, Y0 + n * R); };
    auto svisla = [&](int x, int od, int po) { r.Cara(x, Y0 + od * R, x, Y0 + po * R); };
    svisla(s.PD, 3, 0);
    vodorovna(0, s.PD, P[21]);
    svisla(P[21], 0, 3);
    vodorovna(3, P[0], P[21]);
    vodorovna(5, P[0], P[21]);
    svisla(P[0], 3, 5);
    svisla(P[21], 3, 5);
    // The vertical lines start lower the finer the division: row 5 for the main blocks, 6 for
    // their parts, 7 for single columns. This keeps them from cutting through the headings that
    // span several columns.
    for (int i : {0, 1, 9, 10, 12, 21})
        svisla(P[i], 5, 9);
    for (int i : {3, 11, 14, 20})
        svisla(P[i], 6, 9);
    for (int i : {2, 4, 5, 6, 7, 8, 13, 15, 16, 17, 18, 19})
        svisla(P[i], 7, 9);
    vodorovna(6, P[1], P[9]);
    vodorovna(6, P[10], P[21]);
    vodorovna(7, P[1], P[10]);
    vodorovna(7, P[12], P[20]);
    vodorovna(9, P[0], P[21]);
    // Groups begin here, and the test of how many fit on the page counts from this position.
    r.y = Y0 + 9 * R;
}

// Each storey takes one line of values and then its empty lines. The height must agree with
// PocetRadkuSkupinyKORV, by which the page break is decided.
void SkupinaPlanKORV(forest::TPorostniSkupina& skupina, TRamecStranyKORV& r)
{
    const TSloupcePlanu s = SloupcePlanu(r);
    const auto& P = s.P;
    const QStringList& d = r.volby.druhy;
    // Columns are numbered by their right edge: column 3 ends at P3, and centred text in it lies
    // between P2 and P3.
    auto vpravo = [&](int sloupec, int y, const QString& text) { r.Vpravo(P[sloupec] - 2 * r.g, y, text); };
    auto naStred = [&](int sloupec, int y, const QString& text) { r.NaStred(P[sloupec - 1], P[sloupec], y, text); };
    auto objem = [](int x) { return x > 0 ? QString::number(x) : QString(); };
    // Tiny areas are left blank; 0.004, for one, would otherwise appear as 0.00.
    auto plocha = [](double x) { return x > 0.005 ? Plocha(x) : QString(); };
    for (forest::TEtaz* etaz : EtazeSkupiny(skupina)) {
        const int ty = r.y + r.t;
        r.Pismo(kPismoHodnot, true);
        const int druhVykonu = Cele(*etaz, "DruhVykonu");
        if (druhVykonu > 0)
            naStred(2, ty, QString::number(druhVykonu));
        vpravo(3, ty, objem(Cele(*etaz, "Etaz_TV") + Cele(*etaz, "Etaz_TO")));
        const TTezbaDrevin tezba = TezbaDrevin(*etaz, d);
        // The species at 0 and 1 go to columns 4 and 5, those at 2 and 3 to columns 7 and 8; the
        // remainders take 6 and 9.
        for (int i : {0, 1})
            vpravo(4 + i, ty, objem(tezba.druh[i]));
        vpravo(6, ty, objem(tezba.ostatniJehlicnate));
        for (int i : {2, 3})
            vpravo(5 + i, ty, objem(tezba.druh[i]));
        vpravo(9, ty, objem(tezba.ostatniListnate));
        // The urgency comes from a different property for kinds 11 and 12, and any other kind
        // leaves the column blank. The numeric property decides whether the text one is printed.
        if (druhVykonu == 11 && Cele(*etaz, "TV_NALi") > 0)
            naStred(10, ty, book::Hodnota(*etaz, "TV_NAL"));
        else if (druhVykonu == 12 && Cele(*etaz, "PRO_NALi") > 0)
            naStred(10, ty, book::Hodnota(*etaz, "PRO_NAL"));
        vpravo(11, ty, plocha(book::CisloVlastnosti(*etaz, "TV_P")));
        vpravo(12, ty, plocha(book::CisloVlastnosti(*etaz, "PRO_P")));
        forest::TZalesneniMN* zalesneni = etaz->GetZalesneniMN();
        // A storey without an afforestation set counts as zero area, so the block below can use
        // the pointer.
        const double plochaZalesneni = zalesneni ? book::CisloVlastnosti(*zalesneni, "PlochaZalesneni") : 0;
        if (plochaZalesneni > 0.005) {
            vpravo(14, ty, Plocha(plochaZalesneni));
            const auto radky = Prvky<forest::TZalesneni>(zalesneni);
            // Only the first row's kind is printed, standing for the whole storey.
            if (!radky.empty())
                naStred(13, ty, radky.front()->ZAL_DRUH.trimmed());
            // The species fill the two columns before the given one, which takes the remainder: 17
            // means 15 and 16 for species. An area of 1.50 with species of 0.90 and 0.40 leaves
            // 0.20. A species that is found is printed even at 0.00, while a remainder of at most
            // 0.005 stays blank.
            auto skupinaDrevin = [&](const char* celkem, int prvni, int sloupec) {
                double ostatni = book::CisloVlastnosti(*zalesneni, celkem);
                for (int i = prvni; i < prvni + 2; ++i)
                    if (framework::TElement* zal = AktualniDleKodu(zalesneni, Kod(d, i))) {
                        const double p = book::CisloVlastnosti(*zal, "ZAL_P");
                        vpravo(sloupec - 2 + (i - prvni), ty, Plocha(p));
                        ostatni -= p;
                    }
                vpravo(sloupec, ty, plocha(ostatni));
            };
            skupinaDrevin("Pl_Jehlicnata", 0, 17);
            skupinaDrevin("Pl_Listnata", 2, 20);
        }
        naStred(21, ty, book::Hodnota(*etaz, "MZDs"));
        r.Cara(P[0], r.y, P[21], r.y, 3);
        CaryPlanu(r, s, r.y, TPenStyle::psSolid);
        r.y += r.R;
        // A storey for which PocetDrevin gives 4 still gets 6 dotted lines when the minimum is 6,
        // so 7 lines with the value line; one with 8 gets 9.
        const int radku = std::max(PocetDrevin(*etaz), r.volby.minRadku);
        for (int i = 0; i < radku; ++i) {
            CaryPlanu(r, s, r.y, TPenStyle::psDot);
            r.y += r.R;
        }
    }
}

} // namespace brandul::korv
