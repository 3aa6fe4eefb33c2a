/*
 * Draws the description part of a book page: a header box for compartment, part and stand, then a
 * table of storeys and species for each stand group. All drawing goes through one shared
 * TRamecStranyKORV, whose column edges C and row height R form the grid and whose y marks where
 * the next row starts. HlavickaPopisuKORV sets up the frame and leaves y below the headings;
 * SkupinaPopisKORV continues from there and moves y down row by row. PocetRadkuSkupinyKORV
 * computes the same number of rows in advance, and the local helpers draw lines and wrapped text
 * without moving y.
 */
#include "programs/brandul/korv/description.h"
#include "programs/brandul/book/propertyvalues.h"

#include "forest/model/areas.h"
#include "forest/model/categories.h"
#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "programs/brandul/shell/unitwalk.h"

namespace brandul::korv {

using platform::print::TPenStyle;

namespace {

// A whole number above 0 as its text, else nothing.
QString KladneCislo(framework::TElement& e, const char* jmeno)
{
    const double x = book::CisloVlastnosti(e, jmeno);
    return x > 0 ? QString::number(static_cast<qint64>(std::llround(x))) : QString();
}

// The lines on a line of the species part (top y, bottom y + R).
void CarySpeciesCasti(TRamecStranyKORV& r, int y, TPenStyle styl)
{
    const int dole = y + r.R;
    r.Cara(r.X0, y, r.X0, dole);
    // Only these column lines follow styl: solid on a storey line, dotted on species rows. The
    // lines around the volume columns keep their own style.
    for (int i : {6, 7, 8, 9, 10, 11, 12})
        r.Cara(r.C[i], y, r.C[i], dole, 1, styl);
    for (int i : {13, 15})
        r.Cara(r.C[i], y, r.C[i], dole, 3);
    for (int i : {14, 16})
        r.Cara(r.C[i], y, r.C[i], dole, 1, TPenStyle::psDot);
    // The bottom rule starts at C[6], so it does not cut through the group description to the
    // left.
    r.Cara(r.C[6], dole, r.C[16], dole, 1, TPenStyle::psDot);
}

// The lines of the group description from the top down to the bottom
// (nothing below it), left-aligned from x.
void TextDoBunky(TRamecStranyKORV& r, int x, int pravy, const QString& text, int horni, int dolni)
{
    // Without a canvas there is no font to measure, and the row height stands in for the text
    // height.
    const int vyska = r.canvas ? r.canvas->TextHeight(QStringLiteral("Ag")) : r.R;
    int y = horni;
    for (const QString& radek : ZalomText(r, text, pravy - x)) {
        if (y + vyska > dolni)
            break;
        r.Text(x, y, radek.startsWith(QLatin1Char(' ')) ? radek.mid(1) : radek);
        y += vyska;
    }
}

void PopisSkupiny(forest::TPorostniSkupina& skupina, TRamecStranyKORV& r, int y, bool viceEtazi)
{
    const int m = r.volby.minRadku;
    const QString psk = book::Hodnota(skupina, "PSK");
    const QString d = book::Hodnota(skupina, "PSK_TEXT");
    r.Pismo(kPismoHodnot, false);
    if (r.volby.planUSkupin) {
        // The last @ divides description from plan, so "a@b@c" gives the description "a@b" and the
        // plan "c". Without any @ the whole text is the description and no plan is drawn.
        const qsizetype zavinac = d.lastIndexOf(QLatin1Char('@'));
        const QString popis = zavinac < 0 ? d : d.left(zavinac);
        const QString uvod = viceEtazi ? psk + QStringLiteral("  Popis: ") : QStringLiteral("Popis: ");
        // With m = 6 the description gets rows 1 to 3 below the storey line and the plan rows 4 to
        // 6. The split must match the border SkupinaPopisKORV draws after row m / 2.
        TextDoBunky(r, r.X0 + r.g, r.C[6] - r.g, uvod + popis, y + r.R + r.t, y + (m / 2 + 1) * r.R + r.t);
        if (zavinac >= 0)
            TextDoBunky(r, r.X0 + r.g, r.C[6] - r.g, QStringLiteral("Plán: ") + d.mid(zavinac + 1),
                        y + (m / 2 + 1) * r.R + r.t, y + (m + 1) * r.R + r.t);
        return;
    }
    const QString text = viceEtazi ? psk + QStringLiteral("  ") + d : d;
    // The text starts in the second row below the storey line, as the first holds the designation
    // SkupinaPopisKORV writes when there are several storeys.
    int k = 2;
    for (const QString& radek : ZalomText(r, text, r.C[6] - r.X0 - 2 * r.g))
        r.Text(r.X0 + r.g, y + k++ * r.R + r.t, radek);
}

} // namespace

std::vector<forest::TEtaz*> EtazeSkupiny(forest::TPorostniSkupina& skupina)
{
    return Prvky<forest::TEtaz>(skupina.GetEtazMN());
}

int PocetDrevin(forest::TEtaz& etaz) { return static_cast<int>(Prvky<forest::TDrevina>(etaz.GetDrevinaMN()).size()); }

// Must agree with the rows SkupinaPopisKORV really draws. For storeys of 2 and 9 species and
// minRadku 6 it gives (1 + 6) + (1 + 9) = 17; a group without storeys gives 0.
int PocetRadkuSkupinyKORV(forest::TPorostniSkupina& skupina, const TRamecStranyKORV& r)
{
    int radku = 0;
    for (forest::TEtaz* etaz : EtazeSkupiny(skupina))
        radku += 1 + std::max(PocetDrevin(*etaz), r.volby.minRadku);
    return radku;
}

// Only the stand's area is read from a property. The overloads for part and compartment add it up,
// so their figures are sums of the stands, and 0 where there are none.
double PlochaSkupinPod(forest::TPorost& porost) { return book::CisloVlastnosti(porost, "POR_P"); }

double PlochaSkupinPod(forest::TDilec& dilec)
{
    double plocha = 0;
    for (forest::TPorost* p : Prvky<forest::TPorost>(dilec.GetPorostMN()))
        plocha += PlochaSkupinPod(*p);
    return plocha;
}

double PlochaSkupinPod(forest::TOddeleni& oddeleni)
{
    double plocha = 0;
    for (forest::TDilec* d : Prvky<forest::TDilec>(oddeleni.DilecMN()))
        plocha += PlochaSkupinPod(*d);
    return plocha;
}

// p.oddeleni and p.porost must be set in every case, because values are read from them even when
// the stand row is left out; p.dilec is read only when RadekDilce() holds.
void HlavickaPopisuKORV(const TPorostKORV& p, TRamecStranyKORV& r)
{
    // The frame has to be set before Y0, R and g are copied from it in the next line, or the
    // header would use old measures.
    NastavRamecKORV(r);
    const int Y0 = r.Y0, R = r.R, g = r.g;
    auto radek = [&](int n) { return Y0 + n * R + r.t; };
    const bool dilec = r.RadekDilce();
    const bool porost = r.RadekPorostu();

    r.Pismo(kPismoHlavicky, false);
    r.Text(r.X0 + g, radek(0), QStringLiteral("Oddělení:"));
    r.Text(r.E1 + g, radek(0), QStringLiteral("Plocha"));
    r.Text(r.E4 + g, radek(0), QStringLiteral("Vlastník"));
    if (dilec) {
        r.Text(r.X0 + g, radek(1), QStringLiteral("Dílec:"));
        r.Text(r.E1 + g, radek(1), QStringLiteral("Plocha"));
    }
    r.Text(r.E4 + g, radek(1), QStringLiteral("Pásmo ohrož."));
    if (porost) {
        r.Text(r.X0 + g, radek(2), QStringLiteral("Porost:"));
        r.Text(r.E1 + g, radek(2), QStringLiteral("Plocha"));
    }
    r.Text(r.E2 + g, radek(2), QStringLiteral("Kategorie:"));
    r.Text(r.E4 + g, radek(2), QStringLiteral("Lesní oblast"));
    r.Text(r.X0 + g, radek(3), QStringLiteral("Popis porostu:"));
    // Both widths are measured while the heading font is still selected, since they place values
    // right after labels drawn in that font.
    const int sirkaKategorie = r.SirkaTextu(QStringLiteral("Kategorie:"));
    const int sirkaPopisu = r.SirkaTextu(QStringLiteral("Popis porostu:"));

    r.Pismo(kPismoOznaceni, true);
    r.Vpravo(r.E1 - 4 * g, radek(0), book::Hodnota(*p.oddeleni, "ODD"));
    if (dilec)
        r.Vpravo(r.E1 - 4 * g, radek(1), p.dilec->DIL.trimmed());
    if (porost)
        r.Vpravo(r.E1 - 4 * g, radek(2), p.porost->POR.trimmed());

    r.Pismo(kPismoHodnot, true);
    r.Vpravo(r.E2 - g, radek(0), Plocha(PlochaSkupinPod(*p.oddeleni), 7));
    if (dilec)
        r.Vpravo(r.E2 - g, radek(1), Plocha(PlochaSkupinPod(*p.dilec), 7));
    if (porost)
        r.Vpravo(r.E2 - g, radek(2), Plocha(PlochaSkupinPod(*p.porost), 7));
    r.Text(r.E2 + sirkaKategorie + 2 * g, radek(2), forest::KategorieVcetnePrekryvu(*p.porost));
    r.Vpravo(r.C[16] - g, radek(0), book::Hodnota(*p.porost, "MAJ_KOD"));
    r.Vpravo(r.C[16] - g, radek(1), book::Hodnota(*p.porost, "PAS_OHR"));
    r.Vpravo(r.C[16] - g, radek(2), book::Hodnota(*p.porost, "LES_OBL"));

    // The first line of the stand's description, wrapped from line 3 on.
    r.Pismo(kPismoHodnot, false);
    // A stand without a text object gives an empty list and no description.
    const QStringList popis = p.porost->PorText() ? p.porost->PorText()->Lines : QStringList();
    if (!popis.isEmpty()) {
        const int x = r.X0 + sirkaPopisu + 2 * g;
        int k = 3;
        for (const QString& cast : ZalomText(r, popis.front(), r.C[16] - x - g))
            r.Text(x, radek(k++), cast);
    }

    // od and po are indexes into the column edges C. A heading over two columns has one entry for
    // the upper row, such as 9 to 11 "Střední", and separate entries for the lower row, 9 to 10
    // and 10 to 11.
    struct TNadpis {
        int od, po;
        const char* radek7;
        const char* radek8;
    };
    static constexpr TNadpis kNadpisy[] = {
        {0, 1, "Skup.", "Etáž"}, {1, 2, "Plocha", "ha"},      {2, 3, "Věk", ""},       {3, 4, "Zkm", ""},
        {4, 5, "Les.", "typ"},   {5, 6, "Hosp.", "soub."},    {6, 7, "Dř.", ""},       {7, 8, "Zast.", ""},
        {8, 9, "Pl.etáže", "dřeviny"}, {9, 11, "Střední", ""}, {9, 10, "", "výš.m."}, {10, 11, "", "tl.cm."},
        {11, 12, "Bon.", ""},    {12, 13, "Gen.", "klas."},   {13, 15, "Zásoba m.", ""}, {13, 14, "", "na 1ha"},
        {14, 15, "", "celk."},   {15, 16, "", "Pozn."},
    };
    r.Pismo(kPismoHlavicky, false);
    for (const TNadpis& n : kNadpisy) {
        r.NaStred(r.C[n.od], r.C[n.po], radek(7), QString::fromUtf8(n.radek7));
        r.NaStred(r.C[n.od], r.C[n.po], radek(8), QString::fromUtf8(n.radek8));
    }

    auto vodorovna = [&](int y, int x1, int x2, int sirka = 1) { r.Cara(x1, y, x2, y, sirka); };
    // Here od and po are row numbers counted from Y0, whereas vodorovna takes finished y
    // coordinates.
    auto svisla = [&](int x, int od, int po, int sirka = 1) { r.Cara(x, Y0 + od * R, x, Y0 + po * R, sirka); };
    svisla(r.X0, 0, 9);
    svisla(r.C[16], 0, 9);
    for (int n : {0, 1}) {
        vodorovna(Y0 + n * R, r.X0, r.E2);
        vodorovna(Y0 + n * R, r.E4, r.C[16]);
    }
    for (int n : {2, 3, 7, 9})
        vodorovna(Y0 + n * R, r.X0, r.C[16]);
    for (int x : {r.E1, r.E2, r.E4})
        svisla(x, 0, 3);
    svisla(r.E3, 2, 3);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
        svisla(r.C[i], 7, 9);
    // These two edges lie under headings that span both neighbouring columns, so they are drawn in
    // the lower heading row only.
    for (int i : {10, 14})
        svisla(r.C[i], 8, 9);
    for (int i : {13, 15})
        svisla(r.C[i], 7, 9, 3);
    for (auto [od, po] : {std::pair{8, 9}, std::pair{9, 11}, std::pair{13, 15}})
        vodorovna(Y0 + 8 * R, r.C[od], r.C[po]);
    // Rows 0 to 8 are used up; the first group starts directly on the header's bottom line.
    r.y = Y0 + 9 * R;
}

void SkupinaPopisKORV(forest::TPorostniSkupina& skupina, TRamecStranyKORV& r)
{
    const int m = r.volby.minRadku;
    // The sort reorders the group's own set, so it must come before the storeys are collected, or
    // they would be drawn in the old order.
    if (auto* etaze = skupina.GetEtazMN())
        etaze->SetridPodleProperty(QStringLiteral("ETAZ"), false);
    const std::vector<forest::TEtaz*> etaze = EtazeSkupiny(skupina);
    const bool viceEtazi = etaze.size() > 1;
    auto vpravo = [&](int sloupec, int y, const QString& text) { r.Vpravo(r.C[sloupec + 1] - 2 * r.g, y, text); };
    auto naStred = [&](int sloupec, int y, const QString& text) { r.NaStred(r.C[sloupec], r.C[sloupec + 1], y, text); };
    // A border between "Popis" and "Plán" under the (m div 2)-th line below the storey line.
    auto hraniceSekci = [&](int radekPodEtazi) {
        // r.y is still the top of the row just counted, so the border lies on that row's bottom
        // edge. This works only if the call comes before r.y moves on.
        if (r.volby.planUSkupin && radekPodEtazi == m / 2)
            r.Cara(r.X0, r.y + r.R, r.C[6], r.y + r.R);
    };
    for (size_t e = 0; e < etaze.size(); ++e) {
        forest::TEtaz& etaz = *etaze[e];
        const int y = r.y;
        const int ty = y + r.t;
        r.Pismo(kPismoHodnot, true);
        naStred(0, ty, book::Hodnota(etaz, "ETAZ"));
        vpravo(1, ty, Plocha(book::CisloVlastnosti(skupina, "Plocha")));
        naStred(2, ty, book::Hodnota(etaz, "VEK"));
        naStred(3, ty, book::Hodnota(etaz, "ZAKM"));
        naStred(4, ty, book::Hodnota(skupina, "LT"));
        naStred(5, ty, book::Hodnota(etaz, "HS"));
        vpravo(8, ty, Plocha(book::CisloVlastnosti(etaz, "ETAZ_PS")));
        vpravo(13, ty, KladneCislo(etaz, "Etaz_ZAS_HA"));
        vpravo(14, ty, KladneCislo(etaz, "Etaz_ZAS_CELK"));
        if (viceEtazi)
            r.Text(r.X0 + 2 * r.g, y + r.R + r.t, book::Hodnota(skupina, "PSK"));
        // The description belongs to the whole group and is written once, beside the species rows
        // of the first storey, where the left columns stay empty.
        if (e == 0)
            PopisSkupiny(skupina, r, y, viceEtazi);

        for (int i = 1; i <= 5; ++i)
            r.Cara(r.C[i], y, r.C[i], y + r.R);
        r.Cara(r.X0, y + r.R, r.C[6], y + r.R);
        CarySpeciesCasti(r, y, TPenStyle::psSolid);
        r.Cara(r.X0, y, r.C[16], y, 3);
        r.y += r.R;

        // Species areas are worked out afresh here, before the loop reads PLOCHA_DREVINY.
        forest::RozpocitejPlochyDrevin(etaz.GetDrevinaMN());
        int radku = 0;
        r.Pismo(kPismoHodnot, true);
        for (forest::TDrevina* dr : Prvky<forest::TDrevina>(etaz.GetDrevinaMN())) {
            const int dy = r.y + r.t;
            naStred(6, dy, book::Hodnota(*dr, "DR_ZKR"));
            naStred(7, dy, book::Hodnota(*dr, "ZAST"));
            vpravo(8, dy, Plocha(book::CisloVlastnosti(*dr, "PLOCHA_DREVINY")));
            naStred(9, dy, book::Hodnota(*dr, "VYSKA"));
            naStred(10, dy, book::Hodnota(*dr, "TLOUSTKA"));
            naStred(11, dy, book::Hodnota(*dr, "BON_A"));
            naStred(12, dy, book::Hodnota(*dr, "GEN_KLAS"));
            const QString zasobaHa = KladneCislo(*dr, "DR_ZAS_HA");
            vpravo(13, dy, zasobaHa);
            // The total volume appears only beside a volume per hectare; without the latter both
            // cells stay empty.
            if (!zasobaHa.isEmpty())
                vpravo(14, dy, KladneCislo(*dr, "DR_ZAS_CEL"));
            CarySpeciesCasti(r, r.y, TPenStyle::psDot);
            hraniceSekci(++radku);
            r.y += r.R;
        }
        // Fills up to the minimum height: 2 species with m = 6 get 4 empty rows, 9 species get
        // none. PocetRadkuSkupinyKORV counts on exactly this.
        while (radku < m) {
            CarySpeciesCasti(r, r.y, TPenStyle::psDot);
            hraniceSekci(++radku);
            r.y += r.R;
        }
        r.Cara(r.X0, r.y, r.C[16], r.y);
    }
}

} // namespace brandul::korv
