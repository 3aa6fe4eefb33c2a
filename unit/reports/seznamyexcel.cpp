// The tending and felling lists: cleanings and thinnings, large fellings,
// felling reasons, low stocking, clearings, stock determination,
// multi-storey stands, mean tree volumes, felling volumes by species.
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/model/unittree.h"
#include "forest/reports/seznametazi.h"
#include "forest/reports/ukoly.h"
#include "platform/text/rounding.h"
#include "unit/reports/sestava.h"

namespace forest {

namespace {

// Columns 0 to 4: the place of the storey (of a storey row or a species row).
template <class TRadek>
void Misto(TKontextSestavy& k, int radek, const TRadek& r)
{
    // The compartment number goes out as a whole number, the other four parts as text. Both kinds
    // of row share this function because only the field names have to match.
    k.CeleCislo(radek, 0, r.NOdd);
    k.Text(radek, 1, r.NDil);
    k.Text(radek, 2, r.NPor);
    k.Text(radek, 3, r.NPSK);
    k.Text(radek, 4, r.NEtaz);
}

// The management sets that do not go to the felling-reason reports.
QString NeuvedeneHS(TLHC* lhc)
{
    // Any missing link, be it the unit, its code list or the management sets in it, gives an empty
    // text instead of an error.
    auto* ciselnik = lhc ? dynamic_cast<TCiselVardo*>(lhc->GetciselVardoOwnEnt()) : nullptr;
    TCisHsMN* hs = ciselnik ? ciselnik->CisHs() : nullptr;
    return hs ? hs->GetHScoNejdouDoSestavDTO() : QString();
}

} // namespace

void SestavaProbirky(TKontextSestavy& k, int poradiSestavy)
{
    const std::vector<TProbirkyVEtazich*> radky = Radky<TProbirkyVEtazich>(k.Sestavy.Sestava(poradiSestavy));
    double plocha = 0, plochaPsk = 0;
    for (size_t m = 0; m < radky.size(); ++m) {
        const TProbirkyVEtazich& r = *radky[m];
        // One row is inserted for each record before its cells are written, and one more for the
        // total. The other lists here write into the rows the template already has.
        k.VlozRadek();
        Misto(k, int(m), r);
        k.Cislo(int(m), 5, r.NPlochaProb);
        k.Cislo(int(m), 6, r.NPSK_P);
        plocha += r.NPlochaProb;
        plochaPsk += r.NPSK_P;
    }
    const int n = int(radky.size());
    // Three records fill rows 0 to 2, the line is drawn under row 3 and the total stands in row 4.
    // With no records the line is under row 0 and the total in row 1 shows zeros.
    k.TlustaCara(n);
    k.VlozRadek();
    k.Text(n + 1, -1, QStringLiteral("Celkem :"));
    k.Cislo(n + 1, 5, plocha);
    k.Cislo(n + 1, 6, plochaPsk);
    k.VyplnHlavicku();
}

void SestavaVEL_TEZB(TKontextSestavy& k)
{
    const std::vector<TVelkeTezby*> radky = Radky<TVelkeTezby>(k.Sestavy.Sestava(kVelkeTezby));
    for (size_t m = 0; m < radky.size(); ++m) {
        const TVelkeTezby& r = *radky[m];
        const int o = int(m);
        Misto(k, o, r);
        k.CeleCislo(o, 5, r.NVEK);
        k.CeleCislo(o, 6, r.NProcentoTezby);
        k.Cislo(o, 7, r.NPlochaDleProcenta);
        k.Cislo(o, 8, r.NPlochaTezby);
        k.CeleCislo(o, 9, r.NObjemTezby);
    }
    k.VyplnHlavicku();
}

void SestavaDuvodyTezby(TKontextSestavy& k, int poradiSestavy)
{
    const std::vector<TDuvodyTezbyVsechny*> radky = Radky<TDuvodyTezbyVsechny>(k.Sestavy.Sestava(poradiSestavy));
    for (size_t m = 0; m < radky.size(); ++m) {
        const TDuvodyTezbyVsechny& r = *radky[m];
        // Each record takes two rows, the figures and below them the reason in words: record 0
        // uses rows 0 and 1, record 3 uses rows 6 and 7.
        const int o = 2 * int(m);
        Misto(k, o, r);
        k.CeleCislo(o, 5, r.NVEK);
        k.CeleCislo(o, 6, r.NHS);
        k.Text(o, 7, r.NDUVOD);
        k.Cislo(o, 8, r.NPlochaTezby);
        k.CeleCislo(o, 9, r.NObjemTezby);
        k.Text(o + 1, 0, QStringLiteral("Důvod:") + r.NDuvTxt);
    }
    k.VyplnHlavicku();
    // This goes to a named cell of its own, so the length of the list does not move it. The label
    // is written even when there are no such sets.
    k.Excel.zapisVExceluTextOdJmena(QStringLiteral("neuvedene_HS"), 0, 0, QStringLiteral("Neuvedené HS: ") + NeuvedeneHS(k.Lhc));
}

void SestavaMytZakm6(TKontextSestavy& k)
{
    TSestavaMN& s = k.Sestavy.Sestava(kMytEtZakm6);
    // The sort has to come before Radky, which copies the pointers in the order the set has at
    // that moment. It reorders the set itself, not just this report's view of it.
    s.SetridPodleProperty(QStringLiteral("HSODDDILPOR"), true);
    const std::vector<TMytEtZakm6*> radky = Radky<TMytEtZakm6>(s);
    for (size_t m = 0; m < radky.size(); ++m) {
        const TMytEtZakm6& r = *radky[m];
        const int o = int(m);
        // The management set goes one column left of "Zacatek", since Misto fills columns 0 to 4.
        k.CeleCislo(o, -1, r.NHS);
        Misto(k, o, r);
        k.CeleCislo(o, 5, r.NZAKM);
        k.Cislo(o, 6, r.NPSK_P);
        k.CeleCislo(o, 7, r.NZas_Celk);
        k.Cislo(o, 8, r.NPlochaTezby);
        k.CeleCislo(o, 9, r.NObjemTezby);
    }
    k.VyplnHlavicku();
}

void SestavaHol_vxyz(TKontextSestavy& k)
{
    const std::vector<THoliny_vxyz*> radky = Radky<THoliny_vxyz>(k.Sestavy.Sestava(kHoliny_vxyz));
    for (size_t m = 0; m < radky.size(); ++m) {
        Misto(k, int(m), *radky[m]);
        k.Cislo(int(m), 5, radky[m]->NEtaz_PP1);
    }
    k.VyplnHlavicku();
}

void SestavaZpZZasob(TKontextSestavy& k)
{
    TSestavaMN& s = k.Sestavy.Sestava(kZpusobZjZasob);
    // The subtotals below depend on this sort: a sum is closed as soon as the next row has another
    // NM_Z_ZASOBY, so rows of one value that lay apart would give several partial sums.
    s.SetridPodleProperty(QStringLiteral("M_Z_ZASOBYOddDilPorPSK"), true);
    const std::vector<TZpusobZjZasob*> radky = Radky<TZpusobZjZasob>(s);
    int o = 0;
    double soucet = 0;
    for (size_t i = 0; i < radky.size(); ++i) {
        const TZpusobZjZasob& r = *radky[i];
        // The grouping value takes column 0 and pushes the place to columns 1 to 5, which is why
        // Misto is not used here.
        k.CeleCislo(o, 0, r.NM_Z_ZASOBY);
        k.CeleCislo(o, 1, r.NOdd);
        k.Text(o, 2, r.NDil);
        k.Text(o, 3, r.NPor);
        k.Text(o, 4, r.NPSK);
        k.Text(o, 5, r.NEtaz);
        k.Cislo(o, 6, r.NPSK_P);
        soucet += r.NPSK_P;
        ++o;
        const bool posledni = i + 1 == radky.size();
        // The test for the last row must stand first, as it keeps radky[i + 1] from reading past
        // the end.
        if (posledni || radky[i + 1]->NM_Z_ZASOBY != r.NM_Z_ZASOBY) {
            // Here `o` already points below the group. A first group of two records fills rows 0
            // and 1, lines are drawn under rows 1 and 2, and the sum is in row 2. Adding 2 then
            // starts the next group in row 4, with row 3 left blank between them.
            k.TlustaCara(o - 1);
            k.TlustaCara(o);
            k.Text(o, -1, QStringLiteral("Součet za způsob zj.zás. ") + QString::number(r.NM_Z_ZASOBY));
            k.Cislo(o, 6, soucet);
            // Cleared for the next group, so that each sum covers its own rows only.
            soucet = 0;
            if (!posledni)
                o += 2;
        }
    }
    k.VyplnHlavicku();
}

void SestavaVicEtSt1(TKontextSestavy& k)
{
    const std::vector<TViceEtazStup1*> radky = Radky<TViceEtazStup1>(k.Sestavy.Sestava(kViceEtazStup1));
    int o = 0;
    double plochaPsk = 0, plochaEtaze = 0;
    for (const TViceEtazStup1* r : radky) {
        Misto(k, o, *r);
        k.Text(o, 5, r->NStareOzn);
        k.Cislo(o, 6, r->NPSK_P);
        k.Cislo(o, 7, r->NEtaz_PS1);
        plochaPsk += r->NPSK_P;
        plochaEtaze += r->NEtaz_PS1;
        ++o;
    }
    // The total follows the last record directly: two records fill rows 0 and 1, and the total in
    // row 2 has a line above and below. With no records `o` stays 0, so the first line falls on
    // the row above "Zacatek" and the total stands in row 0.
    k.TlustaCara(o - 1);
    k.TlustaCara(o);
    k.Text(o, 0, QStringLiteral("Celkem : "));
    k.Cislo(o, 6, plochaPsk);
    k.Cislo(o, 7, plochaEtaze);
    k.VyplnHlavicku();
}

void SestavaDrevHmot(TKontextSestavy& k)
{
    const std::vector<TSeznDrevinHmotn*> radky = Radky<TSeznDrevinHmotn>(k.Sestavy.Sestava(kSeznDrevinHmotn));
    for (size_t m = 0; m < radky.size(); ++m) {
        const TSeznDrevinHmotn& r = *radky[m];
        const int o = int(m);
        Misto(k, o, r);
        k.Text(o, 5, r.NDR_ZKR);
        k.CeleCislo(o, 6, r.NZAST);
        k.Cislo(o, 7, r.NHmotnatost);
    }
    k.VyplnHlavicku();
}

void SestavaSKubTezDr(TKontextSestavy& k)
{
    k.VyplnHlavicku();
    // This call takes no name, so row 3 and column 4 are not counted from "Zacatek" as the rows of
    // the list are.
    k.Excel.zapisVExceluVzorec(3, 4, QStringLiteral("Těžby dle dřevin a věkových stupňů"));
    const std::vector<TKubikyTezbyDleDrevin*> radky = Radky<TKubikyTezbyDleDrevin>(k.Sestavy.Sestava(kKubikyTezbyDleDrevin));
    // Rounding comes before the conversion, which alone would cut 23.9 to 23. Halves go to the
    // even neighbour: 22.5 gives 22 and 23.5 gives 24.
    const auto cele = [](double x) { return qint64(platform::RoundHalfEven(x)); };
    for (size_t m = 0; m < radky.size(); ++m) {
        const TKubikyTezbyDleDrevin& r = *radky[m];
        // The list starts one row below "Zacatek", so the first record is in row 1.
        const int o = int(m) + 1;
        k.Text(o, 0, r.Drev);
        k.CeleCislo(o, 1, r.Vek_st);
        k.CeleCislo(o, 2, r.Objem_TezSkut);
        k.CeleCislo(o, 3, cele(r.PrumTloustka));
        k.CeleCislo(o, 4, r.ObjemTezDleProc);
        k.CeleCislo(o, 5, cele(r.PrumTloustkaSpoc));
    }
}

} // namespace forest
