/*
 * Lays out a stand's groups as rows of a fifteen-column table, using a shared vertical position so
 * that one call carries on where the previous one stopped. TiskniVypisPorostu drives it: an
 * overlay, if given, first thins and relabels the groups in the model itself, then the geometry is
 * computed, the heading drawn and the groups placed one below another. A group's height is counted
 * before it is drawn, so RadkuSkupinyVypisu and SkupinaVypisu must agree on the rows. Stands have
 * to arrive in print order, because the position and the last compartment persist between calls.
 */
#include "programs/brandul/korv/standlist.h"
#include "programs/brandul/book/propertyvalues.h"

#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "programs/brandul/korv/korvbook.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "programs/brandul/shell/unitwalk.h"

#include <array>

namespace brandul::korv {

namespace {

constexpr int kPismoNadpisu = 9;
constexpr int kPismoRadku = 8;

// Designations compared as the overlay holds them: trimmed, a number by its value.
bool StejneOznaceni(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const int ca = a.trimmed().toInt(&okA);
    const int cb = b.trimmed().toInt(&okB);
    // "07" and "7" match as numbers, while "1a" and "01a" are no integers, are compared as text
    // and differ. Blank text does not convert either, so it matches only other blank text.
    if (okA && okB)
        return ca == cb;
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

struct TGeometrieVypisu {
    int Y0 = 0, Yb = 0, R = 0, t = 0;
    std::array<int, 16> C{};
};

TGeometrieVypisu Geometrie(const TRamecStranyKORV& r)
{
    static constexpr double kSirky[15] = {1.0, 0.6, 1.2, 2.4, 1.9, 0.6, 0.8, 0.8, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2};
    TGeometrieVypisu g;
    // Off the printer the pages share one surface, stacked 32 cm apart, so the top edge depends on
    // stranTohotoVolani at the time of the call.
    g.Y0 = r.naTiskarnu ? r.CmY(1.1) : r.CmY(0.1) + r.CmY(32) * r.stranTohotoVolani;
    g.Yb = g.Y0 + r.CmY(24.5);
    g.R = r.CmY(0.3);
    g.t = r.CmY(0.06);
    g.C[0] = r.CmX(0.1);
    for (int i = 1; i < 15; ++i)
        g.C[i] = g.C[i - 1] + r.CmX(kSirky[i - 1]);
    // The first fourteen widths add up to 16.5 cm and the last column takes 1.2 more. The right
    // edge is set directly from the total, so the loop does not read the fifteenth width; changing
    // a width means changing 17.7 too.
    g.C[15] = g.C[0] + r.CmX(17.7);
    return g;
}

void HlavickaVypisu(TRamecStranyKORV& r, const TGeometrieVypisu& g, int y)
{
    static const char* const kNadpisy[15] = {"Odd.", "Díl.", "Por.", "Skup.", "Oz.staré-nové", "Et.", "Věk", "Zakm.",
                                             "LT",   "Pl.",  "Drev.", "Zast.", "tlou.", "vyska", "Gen.klas."};
    r.Pismo(kPismoNadpisu, false);
    for (int i = 0; i < 15; ++i)
        r.NaStred(g.C[i], g.C[i + 1], y + g.t, QString::fromUtf8(kNadpisy[i]));
}

void SkupinaVypisu(const TPorostKORV& p, forest::TPorostniSkupina& skupina, TRamecStranyKORV& r,
                   const TGeometrieVypisu& g, int y)
{
    int a = y + 3 * g.t;
    r.Cara(g.C[0], a + g.t / 2, g.C[15], a + g.t / 2);
    r.Pismo(kPismoRadku, false);
    // Captures a by reference, so the same helper writes to whichever row the loops below have
    // reached.
    auto sloupec = [&](int i, const QString& text) { r.NaStred(g.C[i - 1], g.C[i], a + g.t, text); };
    const auto etaze = EtazeSkupiny(skupina);
    for (forest::TEtaz* etaz : etaze) {
        sloupec(1, book::Hodnota(*p.oddeleni, "ODD"));
        sloupec(2, p.dilec->DIL.trimmed());
        sloupec(3, p.porost->POR.trimmed());
        sloupec(4, book::Hodnota(skupina, "PSK"));
        sloupec(5, skupina.StareOzn.trimmed());
        if (etaze.size() > 1)
            sloupec(6, book::Hodnota(*etaz, "ETAZ"));
        sloupec(7, book::Hodnota(*etaz, "VEK"));
        sloupec(8, book::Hodnota(*etaz, "ZAKM"));
        sloupec(9, book::Hodnota(skupina, "LT"));
        sloupec(10, Plocha(book::CisloVlastnosti(skupina, "Plocha")));
        bool prvni = true;
        // The step down comes before the second and later species, and once more after the storey.
        // Three species thus take three rows and a storey without species takes one, as
        // RadkuSkupinyVypisu counts.
        for (forest::TDrevina* dr : Prvky<forest::TDrevina>(etaz->GetDrevinaMN())) {
            if (!prvni)
                a += g.R;
            prvni = false;
            sloupec(11, book::Hodnota(*dr, "DR_ZKR"));
            sloupec(12, book::Hodnota(*dr, "ZAST"));
            sloupec(13, book::Hodnota(*dr, "TLOUSTKA"));
            sloupec(14, book::Hodnota(*dr, "VYSKA"));
            sloupec(15, book::Hodnota(*dr, "GEN_KLAS"));
        }
        a += g.R;
    }
}

} // namespace

TStavVypisu& StavVypisu()
{
    static TStavVypisu stav;
    return stav;
}

void PrirazNovaOznaceni(const TPorostKORV& p, const TPrekryvP0444& prekryv)
{
    const QString odd = book::Hodnota(*p.oddeleni, "ODD");
    forest::TPorostniSkupinaMN* mnozina = p.porost->GetPorostniSkupinaMN();
    for (forest::TPorostniSkupina* skupina : Prvky<forest::TPorostniSkupina>(mnozina)) {
        const TPrekryvP0444::TRadek* nalezeny = nullptr;
        for (const TPrekryvP0444::TRadek& radek : prekryv.radky)
            if (StejneOznaceni(radek.oddeleni, odd) && StejneOznaceni(radek.dilec, p.dilec->DIL) &&
                StejneOznaceni(radek.porost, p.porost->POR) &&
                StejneOznaceni(radek.skupina, book::Hodnota(*skupina, "PSK"))) {
                nalezeny = &radek;
                break;
            }
        if (nalezeny)
            skupina->StareOzn = nalezeny->noveOddeleni.trimmed() + nalezeny->novyDilec.trimmed() +
                                nalezeny->novyPorost.trimmed();
        else
            mnozina->FreeElement(skupina);
    }
}

int RadkuSkupinyVypisu(forest::TPorostniSkupina& skupina)
{
    int radku = 0;
    for (forest::TEtaz* etaz : EtazeSkupiny(skupina))
        radku += std::max(PocetDrevin(*etaz), 1);
    return radku;
}

bool TiskniVypisPorostu(const TPorostKORV& p, int& strana, TRamecStranyKORV& r, const TVstupVypisu& vstup)
{
    // Must come before the groups are collected below, since it frees those the overlay does not
    // name.
    if (vstup.prekryv)
        PrirazNovaOznaceni(p, *vstup.prekryv);
    const auto skupiny = Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN());
    QString oznaceni = book::Hodnota(*p.porost, "CeleOznaceni");
    if (!skupiny.empty())
        if (auto* aktualni = p.porost->GetPorostniSkupinaMN()->Aktualni<forest::TPorostniSkupina>())
            oznaceni += QStringLiteral(" nové: ") + aktualni->StareOzn.trimmed();
    if (vstup.info)
        vstup.info(QStringLiteral("tiskne se ") + oznaceni);
    if (skupiny.empty())
        return false;
    // Reset before Geometrie, which reads it for the top edge; at the end it is added to the
    // caller's page counter.
    r.stranTohotoVolani = 0;
    TGeometrieVypisu g = Geometrie(r);
    TStavVypisu& stav = StavVypisu();
    const QString odd = book::Hodnota(*p.oddeleni, "ODD");
    if (!vstup.prvniPorost && !vstup.prekryv && odd != stav.posledniOddeleni) {
        if (vstup.novaUloha)
            vstup.novaUloha();
        stav.y = g.Y0 + g.R;
    }
    stav.posledniOddeleni = odd;
    HlavickaVypisu(r, g, g.Y0);
    if (vstup.prvniPorost)
        stav.y = g.Y0 + g.R;
    for (forest::TPorostniSkupina* skupina : skupiny) {
        const int n = RadkuSkupinyVypisu(*skupina);
        // Rows start 0.3 cm below the top and the body ends at 24.5 cm, so 80 rows of 0.3 cm fit
        // and an 81st would move its whole group to the next page.
        if (g.Yb < stav.y + n * g.R) {
            DalsiStranaKORV(r);
            if (r.naTiskarnu)
                stav.y = g.Y0 + g.R;
            HlavickaVypisu(r, g, stav.y - g.R);
        }
        SkupinaVypisu(p, *skupina, r, g, stav.y);
        stav.y += n * g.R;
    }
    strana += r.stranTohotoVolani;
    if (vstup.info)
        vstup.info(QStringLiteral("Vytištěno ") + oznaceni);
    return true;
}

} // namespace brandul::korv
