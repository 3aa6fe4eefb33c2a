// The felling outlook on species rows built by the test, followed decade by
// decade by hand over a small growth table.
#include "programs/fendrik/beh.h"
#include "programs/fendrik/ladicilist.h"
#include "programs/fendrik/vypocet.h"

#include "platform/office/workbook.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fendrik;

namespace {

// Table sm, site index 24: age row 10 with 4, 8, 20 m3/ha at the projected
// ages 10, 15, 20 (the first age is 10).
std::unique_ptr<tezprocenta::TRustoveTabulky> Tabulky()
{
    auto t = std::make_unique<tezprocenta::TRustoveTabulky>();
    t->Vloz(0, 24, 10, 10, 4);
    t->Vloz(0, 24, 10, 15, 8);
    t->Vloz(0, 24, 10, 20, 20);
    t->Dokonci();
    return t;
}

TVstupDreviny Radek(int hs, int vek, int obnDoba, double zasoba)
{
    TVstupDreviny r;
    r.Hs = hs;
    r.Vek = vek;
    r.Obmyti = 100;
    r.ObnDoba = obnDoba;
    r.Zakm = 10;
    r.PlochaEt = 2;
    r.Zast = 100;
    r.DrevZkr = QStringLiteral("SM");
    r.DrevKod = 1;
    r.Bonita = 24;
    r.Zasoba = zasoba;
    return r;
}

struct TPripravenyVypocet {
    std::unique_ptr<tezprocenta::TRustoveTabulky> Tab = Tabulky();
    tezprocenta::TMapaDrevin Mapa;
    TVypocet V;
    explicit TPripravenyVypocet(TVolby volby) : V(*Tab, Mapa, volby) {}
};

TVolby DveDekady()
{
    TVolby v;
    v.Dekad = 2;
    return v;
}

const TBunkaDekady& Bunka(const TVypocet& v, const QString& hs, int k, int stupen, int skupina = 2)
{
    return v.Sumary().at(hs).Dekady[size_t(k)][size_t(stupen)][size_t(skupina)];
}

} // namespace

TEST(Vypocet, NazevHSAVylouceni)
{
    EXPECT_EQ(NazevHS(1), QStringLiteral("HS   1"));
    EXPECT_EQ(NazevHS(12345), QStringLiteral("HS12345"));
    struct Pripad {
        const char* kat;
        int zona;
        bool ochranne, zony;
        TVylouceni duvod;
    };
    const Pripad pripady[] = {
        {"21a", 0, false, true, TVylouceni::Ochranny}, {"21a", 0, true, true, TVylouceni::Zadne},
        {"21a", 6, false, false, TVylouceni::Ochranny}, // the category first
        {"", 0, false, false, TVylouceni::Zadne},       {"10", 2, true, false, TVylouceni::Zona},
        {"10", 6, true, false, TVylouceni::Zona},       {"10", 10, true, false, TVylouceni::Zona},
        {"10", 11, true, false, TVylouceni::Zona},      {"10", 11, true, true, TVylouceni::Zadne},
        {"10", 1, false, false, TVylouceni::Zadne},     {"32", 0, false, false, TVylouceni::Zadne},
    };
    for (const Pripad& p : pripady) {
        TVstupDreviny r;
        r.Kat = QString::fromLatin1(p.kat);
        r.ZonaKod = p.zona;
        TVolby volby;
        volby.Ochranne = p.ochranne;
        volby.Zony = p.zony;
        EXPECT_EQ(Vylouceni(r, volby), p.duvod) << p.kat << " " << p.zona;
    }
}

// 100 % felling at age 115 (rotation 100): the whole area moves into a
// regenerated cohort of age 5, the emptied cohort leaves the list when it
// leads it; the young cohort takes its stock from the young-stand look-up.
TEST(Vypocet, ObnovaStoProcentAZmladzeni)
{
    TPripravenyVypocet p(DveDekady());
    p.V.PromitniDrevinu(Radek(1, 115, 10, 300));
    const auto& d = p.V.Decennia();
    ASSERT_EQ(d.size(), 3u);
    // state 0: felled whole, kept as the only cohort
    ASSERT_EQ(d[0].Kohorty.size(), 1u);
    EXPECT_DOUBLE_EQ(d[0].Kohorty[0].TezObn, 300);
    EXPECT_DOUBLE_EQ(d[0].Kohorty[0].TezPlo, 2);
    EXPECT_DOUBLE_EQ(d[0].Kohorty[0].TezVych, 0); // no thinning at rotation age
    // state 1: the emptied cohort dropped, the regenerated one (4 m3/ha × 2 ha) left
    ASSERT_EQ(d[1].Kohorty.size(), 1u);
    const TKohorta& nova = d[1].Kohorty[0];
    EXPECT_TRUE(nova.Nova);
    EXPECT_TRUE(nova.Mlada);
    EXPECT_DOUBLE_EQ(nova.VekPred, 5);
    EXPECT_DOUBLE_EQ(nova.Plocha, 2);
    EXPECT_DOUBLE_EQ(nova.Zasoba, 8);
    EXPECT_DOUBLE_EQ(nova.TezVych, 8 * 0.14); // 20-year thinning column, stocking 10
    EXPECT_DOUBLE_EQ(nova.RustKoef, 2);       // 8 at 15 years over 4
    EXPECT_DOUBLE_EQ(nova.Prirust, 8);        // 16 at 15 years minus 8
    // state 2
    ASSERT_EQ(d[2].Kohorty.size(), 1u);
    EXPECT_DOUBLE_EQ(d[2].Kohorty[0].VekPred, 15);
    EXPECT_DOUBLE_EQ(d[2].Kohorty[0].Zasoba, 16);

    p.V.Sumarizuj();
    const QString hs = NazevHS(1);
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 0, 12).TezObn, 300);
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 0, 12).TezPlo, 2);
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 0, 12, 0).Zasoba, 300); // a conifer
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 0, 12, 1).Zasoba, 0);
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 1, 1).Zasoba, 8);
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 2, 2).Zasoba, 16);
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 2, 2).TezVych, 16 * 0.14);
    // age degree 0 sums the others; "Celkem" carries all but TezPlo
    EXPECT_DOUBLE_EQ(Bunka(p.V, hs, 0, 0).Zasoba, 300);
    EXPECT_DOUBLE_EQ(Bunka(p.V, kCelkem, 0, 12).TezObn, 300);
    EXPECT_DOUBLE_EQ(Bunka(p.V, kCelkem, 0, 12).TezPlo, 0);
    EXPECT_DOUBLE_EQ(Bunka(p.V, kCelkem, 1, 0).TezVych, 8 * 0.14);

    const std::vector<TBodGrafu> body = BodyGrafu(p.V);
    ASSERT_EQ(body.size(), 3u);
    EXPECT_DOUBLE_EQ(body[0].TezObn, 0);
    EXPECT_DOUBLE_EQ(body[1].TezObn, 300);
    EXPECT_DOUBLE_EQ(body[2].TezVych, 8 * 0.14);
}

// A storey without stock below the table's first age is a young cohort:
// stock from the young-stand look-up × stocking / 10 × area.
TEST(Vypocet, MladyPorostBezZasoby)
{
    TPripravenyVypocet p(DveDekady());
    TVstupDreviny r = Radek(1, 5, 10, 0);
    r.Zakm = 8;
    r.Zast = 50;
    p.V.PromitniDrevinu(r);
    const auto& d = p.V.Decennia();
    EXPECT_TRUE(d[0].Kohorty[0].Mlada);
    EXPECT_DOUBLE_EQ(d[0].Kohorty[0].Plocha, 1);
    EXPECT_DOUBLE_EQ(d[1].Kohorty[0].Zasoba, 8 * 8 / 10.0 * 1);
    EXPECT_DOUBLE_EQ(d[0].Kohorty[0].Prirust, 6.4);
    EXPECT_DOUBLE_EQ(d[1].Kohorty[0].TezVych, 6.4 * 0.02); // stocking 8, 20-year column
    EXPECT_EQ(p.Mapa.Nezname(), QStringList());
}

// The etat distribution: scaled down below the model fellings, capped at the
// stock above them; pass 2 fells the ratio of the row's first-pass cell.
TEST(Vypocet, RozpocitaniEtatu)
{
    struct Pripad {
        double etat;
        double pomer1, pomer2; // HS 1 (86 % of 100), HS 2 (67 % of 200)
        int nejvyseIteraci;
    };
    const Pripad pripady[] = {
        {110, 0.86 / 2, 0.67 / 2, 0},  // f = 0.5, no iteration
        {0, 0, 0, 0},                  // a zero etat fells nothing
        {10000, 1, 1, kMaxIteraciEtatu}, // more than the stock: every cell at its stock
        {250, 0.86 * 250 / 220, 0.67 * 250 / 220, kMaxIteraciEtatu}, // f = 250 / 220, below the stocks
    };
    for (const Pripad& c : pripady) {
        TVolby volby = DveDekady();
        volby.Obnovni = TZdrojTezby::Etat;
        TPripravenyVypocet p(volby);
        ASSERT_TRUE(p.V.PrvniPruchodPotreba());
        const TVstupDreviny a = Radek(1, 95, 10, 100), b = Radek(2, 95, 20, 200);
        p.V.PrvniPruchod(a);
        p.V.PrvniPruchod(b);
        p.V.RozpocitejEtat(c.etat, 0);
        EXPECT_LE(p.V.IteraciEtatu(), c.nejvyseIteraci) << c.etat;
        EXPECT_NEAR(p.V.Sumary().at(NazevHS(1)).Prvni[10].Pomer, c.pomer1, 1e-9) << c.etat;
        EXPECT_NEAR(p.V.Sumary().at(NazevHS(2)).Prvni[10].Pomer, c.pomer2, 1e-9) << c.etat;
        EXPECT_DOUBLE_EQ(p.V.FaktorProbirky(), 1);
        p.V.VynulujPocetRadku();
        p.V.PromitniDrevinu(b);
        EXPECT_NEAR(p.V.Decennia()[0].Kohorty[0].TezObn, 200 * c.pomer2, 1e-6) << c.etat;
        EXPECT_NEAR(p.V.Decennia()[0].Kohorty[0].TezPlo, 2 * c.pomer2, 1e-9) << c.etat;
    }
}

// Rows left out by category or zone add their DR_TO and DR_TV to the sums
// that the etat loses; they are not projected.
TEST(Vypocet, VyloucenePorostyAEtat)
{
    TVolby volby = DveDekady();
    volby.Ochranne = false;
    volby.Zony = false;
    volby.Vychovna = TZdrojTezby::Etat;
    TPripravenyVypocet p(volby);
    TVstupDreviny ochranny = Radek(1, 45, 10, 100);
    ochranny.Kat = QStringLiteral("21b");
    ochranny.DrTo = 5;
    ochranny.DrTv = 7;
    TVstupDreviny vZone = Radek(1, 45, 10, 100);
    vZone.ZonaKod = 10;
    vZone.DrTo = 3;
    vZone.DrTv = 11;
    TVstupDreviny hospodarsky = Radek(1, 45, 10, 100); // thinned 11.5 % at 45 years (12 at 40, 11 at 50)
    for (TVstupDreviny* r : {&ochranny, &vZone, &hospodarsky})
        p.V.PrvniPruchod(*r);
    EXPECT_EQ(p.V.PocetRadku(), 1);
    EXPECT_DOUBLE_EQ(p.V.VyloucenoTO(TVylouceni::Ochranny), 5);
    EXPECT_DOUBLE_EQ(p.V.VyloucenoTV(TVylouceni::Zona), 11);
    const double tezVych = p.V.Sumary().at(NazevHS(1)).Prvni[5].TezVych;
    EXPECT_DOUBLE_EQ(tezVych, 11.5);
    p.V.RozpocitejEtat(0, 7 + 11 + 23);
    EXPECT_DOUBLE_EQ(p.V.FaktorProbirky(), 23 / 11.5);
    p.V.VynulujPocetRadku();
    for (TVstupDreviny* r : {&ochranny, &vZone, &hospodarsky})
        p.V.PromitniDrevinu(*r);
    EXPECT_EQ(p.V.PocetRadku(), 1);
    EXPECT_DOUBLE_EQ(p.V.Decennia()[0].Kohorty[0].TezVych, 23);
}

// A species the map does not list takes sm below code 40, bk from 40.
TEST(Vypocet, NeznamaDrevinaNahradniTabulka)
{
    TPripravenyVypocet p(DveDekady());
    TVstupDreviny r = Radek(1, 5, 10, 0);
    r.DrevZkr = QStringLiteral("XX");
    p.V.PromitniDrevinu(r);
    EXPECT_TRUE(p.V.Decennia()[0].Kohorty[0].Mlada); // the sm table holds it
    EXPECT_GT(p.V.Decennia()[1].Kohorty[0].Zasoba, 0);
    r.DrevKod = 45;
    p.V.PromitniDrevinu(r);
    EXPECT_FALSE(p.V.Decennia()[0].Kohorty[0].Mlada); // bk: no table here
    EXPECT_EQ(p.Mapa.Nezname(), QStringList{QStringLiteral("XX")});
}

// The debug sheet of a projected row: the labels, the row's values and each
// state's first cohort in its column, the further cohorts below row 27.
TEST(Vypocet, LadiciList)
{
    TPripravenyVypocet p(DveDekady());
    for (const auto& [vek, obnDoba] : {std::pair{115, 10}, std::pair{95, 30}}) {
        p.V.PromitniDrevinu(Radek(1, vek, obnDoba, 300));
        platform::office::TWorkbook sesit;
        platform::office::TWorksheet& list = sesit.Sheet(1);
        VyplnLadiciList(list, Radek(1, vek, obnDoba, 300), 7, p.V);
        EXPECT_EQ(list.Text(1, 1), QStringLiteral("CisRec"));
        EXPECT_EQ(list.Text(20, 1), QStringLiteral("ProcTezObn"));
        EXPECT_EQ(list.Text(27, 1), QStringLiteral("LVekKon"));
        const auto& stavy = p.V.Decennia();
        for (size_t k = 0; k < stavy.size(); ++k) {
            const int s = int(k) + 2;
            const TKohorta& prvni = stavy[k].Kohorty.front();
            EXPECT_EQ(list.Number(1, s), p.V.PocetRadku());
            EXPECT_EQ(list.Text(9, s), QStringLiteral("SM"));
            EXPECT_EQ(list.Number(11, s), 7);
            EXPECT_EQ(list.Number(15, s), prvni.Zasoba);
            EXPECT_EQ(list.Number(19, s), prvni.TezObn);
            EXPECT_DOUBLE_EQ(list.Number(20, s).value_or(-1), prvni.Zasoba > 0 ? prvni.TezObn / prvni.Zasoba * 100 : 0);
            EXPECT_EQ(list.Number(27, s), stavy[k].LVekKon);
            for (size_t i = 1; i < stavy[k].Kohorty.size(); ++i) {
                const int r = 28 + 5 * int(i - 1);
                EXPECT_EQ(list.Text(r, 1), QStringLiteral("Vek %1").arg(i));
                EXPECT_EQ(list.Text(r + 4, 1), QStringLiteral("Prirust %1").arg(i));
                EXPECT_EQ(list.Number(r + 3, s), stavy[k].Kohorty[i].Zasoba);
            }
        }
        EXPECT_EQ(list.Number(19, 2), vek == 115 ? std::optional<double>(300) : list.Number(19, 2)); // felled whole at rotation
    }
}
