/*
 * Projects the rows of a unit through decades and sums stock, area, felling and increment per
 * management set, age degree and species group. When the etat is a felling source, all rows first
 * go through PrvniPruchod, then RozpocitejEtat turns the etat into a thinning factor and a felling
 * ratio per cell. PromitniDrevinu then takes the rows one by one, reusing decennia_ as its
 * workspace and booking into sumary_. Sumarizuj comes last and once, because it adds into cells
 * that it does not clear. The row counter runs in both passes, so a caller wanting the count of
 * one pass resets it in between.
 */
#include "programs/fendrik/vypocet.h"

#include "programs/tezprocenta/procenta.h"

#include <algorithm>
#include <cmath>

namespace fendrik {

using tezprocenta::VekovyStupenVeku;

namespace {

int Cele(double vek) { return int(std::lround(vek)); }
// Ages beyond the last degree collect in degree 30, so the result fits the arrays of kStupnu
// items.
int Stupen(double vek) { return std::min(VekovyStupenVeku(Cele(vek)), kStupnu - 1); }
int SkupinaDreviny(int drKod) { return drKod < 40 ? 0 : 1; }

// Starts at degree 1 and skips "Celkem", so the etat is spread over the cells of the sets alone.
template <class F>
void ProBunkyMimoCelkem(std::map<QString, TSumarHS>& sumary, F udelej)
{
    for (auto& [nazev, sumar] : sumary)
        if (nazev != kCelkem)
            for (int g = 1; g < kStupnu; ++g)
                udelej(sumar.Prvni[size_t(g)]);
}

// Adds the values that the totals carry (all but TezPlo).
void PrictiBezPlochyTezby(TBunkaDekady& cil, const TBunkaDekady& z)
{
    cil.Plocha += z.Plocha;
    cil.Zasoba += z.Zasoba;
    cil.TezObn += z.TezObn;
    cil.TezVych += z.TezVych;
    cil.Prirust += z.Prirust;
}

} // namespace

// Set 5 gives "HS   5". The padding keeps the sets in numeric order in the string-keyed map up to
// four digits, with "Celkem" ahead of them.
QString NazevHS(int hs) { return QStringLiteral("HS") + QStringLiteral("%1").arg(hs, 4); }

// A row that fails both tests counts as protective only, so its felling is taken off the etat
// once.
TVylouceni Vylouceni(const TVstupDreviny& radek, const TVolby& volby)
{
    if (radek.Kat.startsWith(QLatin1Char('2')) && !volby.Ochranne)
        return TVylouceni::Ochranny;
    const int z = radek.ZonaKod;
    if ((z == 2 || z == 6 || z == 10 || z == 11) && !volby.Zony)
        return TVylouceni::Zona;
    return TVylouceni::Zadne;
}

// State 0 is the present and states 1 to Dekad follow, so four decades need five items. The tables
// and the species map are held by reference and must outlive this object.
TVypocet::TVypocet(const tezprocenta::TRustoveTabulky& tabulky, tezprocenta::TMapaDrevin& mapa, TVolby volby)
    : tabulky_(tabulky), mapa_(mapa), volby_(volby), decennia_(size_t(volby.Dekad + 1))
{
    TSumarHS& celkem = sumary_[kCelkem];
    celkem.Nazev = kCelkem;
    celkem.Dekady.resize(decennia_.size());
}

bool TVypocet::PrvniPruchodPotreba() const
{
    return volby_.Obnovni == TZdrojTezby::Etat || volby_.Vychovna == TZdrojTezby::Etat;
}

// The first row of a set fixes the category, rotation and regeneration period shown for it; later
// rows leave them alone. The percentages are computed from the row's own values, not from these.
TSumarHS& TVypocet::Sumar(const TVstupDreviny& radek)
{
    const QString nazev = NazevHS(radek.Hs);
    auto [it, novy] = sumary_.try_emplace(nazev);
    if (novy) {
        it->second.Nazev = nazev;
        it->second.Kat = radek.Kat;
        it->second.Obmyti = radek.Obmyti;
        it->second.ObnDoba = radek.ObnDoba;
        it->second.Dekady.resize(decennia_.size());
    }
    return it->second;
}

int TVypocet::TabulkaRadku(const TVstupDreviny& radek) { return mapa_.TabulkaRadku(radek.DrevZkr, radek.DrevKod); }

double TVypocet::ProcentoObnovy(const TVstupDreviny& r, double vek) const
{
    return tezprocenta::ProcentoObnovniTezby(r.Obmyti, r.ObnDoba, VekovyStupenVeku(Cele(vek)));
}

double TVypocet::ProcentoProbirky(const TVstupDreviny& r, double vek) const
{
    // A row felled in regeneration is not thinned.
    if (ProcentoObnovy(r, vek) > 0)
        return 0;
    return tezprocenta::ProcentoProbirky(r.DrevKod, Cele(vek), r.Zakm, r.Bonita);
}

// Fills the cells with the model felling that RozpocitejEtat scales later. Rows left out add only
// their own DR_TO and DR_TV, which are to be deducted from the etat.
void TVypocet::PrvniPruchod(const TVstupDreviny& radek)
{
    switch (Vylouceni(radek, volby_)) {
    case TVylouceni::Ochranny:
        ochrTO_ += radek.DrTo;
        ochrTV_ += radek.DrTv;
        return;
    case TVylouceni::Zona:
        zonyTO_ += radek.DrTo;
        zonyTV_ += radek.DrTv;
        return;
    case TVylouceni::Zadne:
        break;
    }
    ++cisRec_;
    TabulkaRadku(radek);
    TBunkaPrvni& bunka = Sumar(radek).Prvni[size_t(Stupen(radek.Vek))];
    bunka.Zasoba += radek.Zasoba;
    bunka.TezObn += ProcentoObnovy(radek, radek.Vek) / 100 * radek.Zasoba;
    bunka.TezVych += ProcentoProbirky(radek, radek.Vek) / 100 * radek.Zasoba;
}

// Needs the complete first pass, and overwrites the cells' TezObn with the scaled felling.
void TVypocet::RozpocitejEtat(double etatTo, double etatTv)
{
    if (!volby_.Ochranne) {
        etatTo -= ochrTO_;
        etatTv -= ochrTV_;
    }
    if (!volby_.Zony) {
        etatTo -= zonyTO_;
        etatTv -= zonyTV_;
    }
    double sTv = 0, sVolne = 0, sOmezene = 0;
    ProBunkyMimoCelkem(sumary_, [&](TBunkaPrvni& b) {
        sTv += b.TezVych;
        b.Kladna = b.TezObn > 0;
        // A cell already felled to its full stock cannot take more, so its volume goes to the
        // fixed sum sOmezene.
        b.Skalovatelna = b.TezObn < b.Zasoba;
        if (b.Kladna)
            (b.Skalovatelna ? sVolne : sOmezene) += b.TezObn;
    });
    faktorTV_ = sTv > 0 ? etatTv / sTv : 1;
    double f = sVolne + sOmezene > 0 ? etatTo / (sVolne + sOmezene) : 1;
    iteraci_ = 0;
    // Example: etat 300, cell A with felling 80 of stock 100, cell B with 120 of 400. The factor
    // 1.5 lifts A to 120, capped at 100, and B to 180. The second round shares the remaining 200
    // over B: factor 1.11, felling 200, sum 300, done.
    if (f > 1) {
        // Cells that reach their stock are capped there; the rest of the
        // etat goes on over the cells still below their stock.
        for (int i = 1; i <= kMaxIteraciEtatu; ++i) {
            iteraci_ = i;
            // Must precede the clearing of the sums, which the sweep below rebuilds for the next
            // round. With no cell left to scale, f becomes 1 and ends the loop.
            f = sVolne > 0 ? (etatTo - sOmezene) / sVolne : 1;
            sVolne = sOmezene = 0;
            ProBunkyMimoCelkem(sumary_, [&](TBunkaPrvni& b) {
                if (!b.Kladna)
                    return;
                b.Pomer = 0;
                if (b.Skalovatelna) {
                    b.TezObn *= f;
                    // Never more felled than the stock: the cell is capped
                    // at once rather than in the next iteration.
                    if (b.TezObn > b.Zasoba) {
                        b.Skalovatelna = false;
                        b.TezObn = b.Zasoba;
                    }
                } else {
                    b.TezObn = b.Zasoba;
                }
                (b.Skalovatelna ? sVolne : sOmezene) += b.TezObn;
                if (b.Zasoba > 0)
                    b.Pomer = b.TezObn / b.Zasoba;
            });
            if (std::abs(etatTo - (sVolne + sOmezene)) < 0.001 || f == 1)
                break;
        }
    } else {
        ProBunkyMimoCelkem(sumary_, [&](TBunkaPrvni& b) {
            if (!b.Kladna)
                return;
            b.TezObn *= f;
            b.Pomer = b.Zasoba > 0 ? b.TezObn / b.Zasoba : 0;
        });
    }
    // After capping this is the factor of the last round only (1.11 in the example); the
    // projection works with Pomer instead.
    faktorTO_ = f;
}

void TVypocet::PromitniDrevinu(const TVstupDreviny& radek)
{
    if (Vylouceni(radek, volby_) != TVylouceni::Zadne)
        return;
    ++cisRec_;
    const int tabulka = TabulkaRadku(radek);
    PrvniDekada(radek, tabulka);
    for (int k = 1; k <= volby_.Dekad; ++k)
        DalsiDekada(radek, tabulka, k);
    Zauctuj(radek);
}

// Sets up state 0 as a single cohort. Model felling is computed first, then replaced where the
// options name another source.
void TVypocet::PrvniDekada(const TVstupDreviny& radek, int tabulka)
{
    TDecenniumDetail& stav = decennia_[0];
    stav.Kohorty.assign(1, TKohorta{});
    TKohorta& c = stav.Kohorty[0];
    c.Vek = c.VekPred = radek.Vek;
    c.Zasoba = radek.Zasoba;
    c.Plocha = radek.Zast * radek.PlochaEt / 100;
    // Without stock and below the first age of the growth table, the cohort takes its later stock
    // from the young-stand values.
    c.Mlada = c.Zasoba <= 0 && tabulky_.PrvniVek(tabulka, radek.Bonita) > radek.Vek;
    const double m = tabulky_.ZasobaZRustoveTabulky(tabulka, radek.Bonita, Cele(c.Vek), Cele(c.VekPred));
    const double u = tabulky_.ZasobaZRustoveTabulky(tabulka, radek.Bonita, Cele(c.Vek), Cele(c.VekPred + 10));
    // Table stock 200 now and 250 in ten years give 1.25; without a table value the stock stays
    // level.
    c.RustKoef = m > 0 ? u / m : 1;
    stav.LTabZasPoc = m;
    stav.LTabZasKon = u;
    stav.LVekPoc = c.VekPred;
    stav.LVekKon = c.VekPred + 10;
    const double p = ProcentoObnovy(radek, c.Vek);
    const double t = ProcentoProbirky(radek, c.Vek);
    c.TezObn = p / 100 * c.Zasoba;
    c.TezPlo = p / 100 * c.Plocha;
    c.TezVych = t / 100 * c.Zasoba;
    if (volby_.Vychovna == TZdrojTezby::Skut)
        c.TezVych = radek.DrTv;
    if (volby_.Vychovna == TZdrojTezby::Etat)
        c.TezVych = t / 100 * c.Zasoba * faktorTV_;
    if (volby_.Obnovni == TZdrojTezby::Skut) {
        c.TezObn = radek.DrTo;
        c.TezPlo = radek.Zast * radek.ToPlocha / 100;
    }
    if (volby_.Obnovni == TZdrojTezby::Etat) {
        // Same set and degree as in the first pass, so the rows of a cell together fell the volume
        // assigned to it.
        const double r = Sumar(radek).Prvni[size_t(Stupen(c.Vek))].Pomer;
        c.TezObn = c.Zasoba * r;
        c.TezPlo = c.Plocha * r;
    }
    // Recorded felling may exceed the stock, hence the floor at zero. Thinning is booked but not
    // deducted from the stock.
    c.ZasPoTezbe = std::max(0.0, c.Zasoba - c.TezObn);
}

// Builds state k from state k-1: survivors first, in their old order, then the new cohorts. The
// felling sources in the options affect state 0 only; from here on the percentages decide.
void TVypocet::DalsiDekada(const TVstupDreviny& radek, int tabulka, int k)
{
    std::vector<TKohorta>& pred = decennia_[size_t(k - 1)].Kohorty;
    // An emptied cohort leaves the list once it leads it.
    while (pred.size() > 1 && pred.front().Plocha <= 0)
        pred.erase(pred.begin());
    TDecenniumDetail& stav = decennia_[size_t(k)];
    stav.Kohorty.clear();
    for (const TKohorta& c : pred) {
        TKohorta n;
        // Mlada passes on to later decades while Nova falls back to false, so a new cohort counts
        // as new in one state only.
        n.Mlada = c.Mlada;
        n.Plocha = c.Plocha - c.TezPlo;
        n.Zasoba = c.ZasPoTezbe * c.RustKoef;
        n.Vek = c.Vek;
        n.VekPred = c.VekPred + 10;
        stav.Kohorty.push_back(n);
    }
    // New cohorts share the last digit of the leading cohort's age: 83 gives 3, and 80 gives 10
    // rather than 0.
    const int zbytek = Cele(stav.Kohorty.front().VekPred) % 10;
    const double vekNove = zbytek == 0 ? 10 : zbytek;
    for (const TKohorta& c : pred)
        if (c.TezPlo > 0) {
            TKohorta n;
            n.Nova = n.Mlada = true;
            n.Vek = n.VekPred = vekNove;
            // The felled area returns as a new cohort, so the row's total area is kept.
            n.Plocha = c.TezPlo;
            stav.Kohorty.push_back(n);
        }
    for (size_t j = 0; j < stav.Kohorty.size(); ++j) {
        TKohorta& c = stav.Kohorty[j];
        double m, u;
        if (c.Mlada) {
            m = tabulky_.ZasobaMladehoPorostu(tabulka, radek.Bonita, Cele(c.VekPred));
            u = tabulky_.ZasobaMladehoPorostu(tabulka, radek.Bonita, Cele(c.VekPred + 10));
            // Stocking 8, table value 50 and 2 ha give 8 * 50 / 10 * 2 = 80 m3.
            c.Zasoba = radek.Zakm * m / 10 * c.Plocha;
        } else {
            m = tabulky_.ZasobaZRustoveTabulky(tabulka, radek.Bonita, Cele(c.Vek), Cele(c.VekPred));
            u = tabulky_.ZasobaZRustoveTabulky(tabulka, radek.Bonita, Cele(c.Vek), Cele(c.VekPred + 10));
            if (c.Zasoba <= 0)
                c.Zasoba = radek.Zakm * m / 10 * c.Plocha;
        }
        // The increment belongs to the decade before and is known only now; the last state
        // therefore keeps 0. Index j fits both lists because survivors come first and emptied
        // leaders were erased before copying.
        if (!c.Nova)
            pred[j].Prirust = c.Zasoba - pred[j].ZasPoTezbe;
        c.RustKoef = m > 0 ? u / m : 1;
        stav.LTabZasPoc = m;
        stav.LTabZasKon = u;
        const double p = ProcentoObnovy(radek, c.VekPred);
        c.TezObn = p / 100 * c.Zasoba;
        c.ZasPoTezbe = c.Zasoba - c.TezObn;
        c.TezPlo = p / 100 * c.Plocha;
        c.TezVych = ProcentoProbirky(radek, c.VekPred) / 100 * c.Zasoba;
    }
    stav.LVekPoc = stav.Kohorty.front().VekPred;
    stav.LVekKon = stav.LVekPoc + 10;
}

// Runs after the last decade, since each step still writes increments into the state before it. A
// cohort is booked twice, under its own group and under all species.
void TVypocet::Zauctuj(const TVstupDreviny& radek)
{
    TSumarHS& sumar = Sumar(radek);
    const int skupiny[] = {SkupinaDreviny(radek.DrevKod), 2};
    for (size_t k = 0; k < decennia_.size(); ++k)
        for (const TKohorta& c : decennia_[k].Kohorty)
            for (int s : skupiny) {
                TBunkaDekady& b = sumar.Dekady[k][size_t(Stupen(c.VekPred))][size_t(s)];
                b.Zasoba += c.Zasoba;
                b.Plocha += c.Plocha;
                b.TezObn += c.TezObn;
                b.TezPlo += c.TezPlo;
                b.TezVych += c.TezVych;
                b.Prirust += c.Prirust;
            }
}

void TVypocet::Sumarizuj()
{
    // Sets are added into "Celkem" by degree first; only then can degree 0 receive the sum over
    // degrees for "Celkem" too.
    TSumarHS& celkem = sumary_[kCelkem];
    for (const auto& [nazev, sumar] : sumary_) {
        if (nazev == kCelkem)
            continue;
        for (size_t k = 0; k < decennia_.size(); ++k)
            for (int g = 1; g < kStupnu; ++g)
                for (int s = 0; s < kSkupin; ++s)
                    PrictiBezPlochyTezby(celkem.Dekady[k][size_t(g)][size_t(s)], sumar.Dekady[k][size_t(g)][size_t(s)]);
    }
    for (auto& [nazev, sumar] : sumary_)
        for (TStupneDekady& dekada : sumar.Dekady)
            for (int s = 0; s < kSkupin; ++s)
                for (int g = 1; g < kStupnu; ++g)
                    PrictiBezPlochyTezby(dekada[0][size_t(s)], dekada[size_t(g)][size_t(s)]);
}

} // namespace fendrik
