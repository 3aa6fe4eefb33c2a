// The area tables by cadastral area: rows grouped by office with a total
// after each office and a grand total, the page breaks, and the RTF lines.
#include "programs/brandul/areas/cadastres.h"
#include "programs/brandul/areas/sums.h"

#include "platform/office/rtf.h"
#include "platform/print/surfaces.h"

#include <gtest/gtest.h>

namespace brandul::areas {
namespace {

// Sums built by hand go through the table by cadastral area, drawn on a picture canvas that is
// treated as a printer. Kresli collects what the drawing reports back: the records, the number of
// page feeds and the RTF lines. The tests compare these outputs and not the picture. The sums must
// be filled before Kresli runs, since the table is drawn inside that call.
struct TKresba {
    std::vector<TZaznamPoKatastrech> zaznamy;
    int stranek = 0;
    platform::office::TRtfDocument rtf;
};

// Cadastres (code, office, stand land, non-forest, other, remaining).
void Pridej(TSumarLHC& s, qint64 kod, qint64 okres, double porostni, double bezlesi, double jine, double ostatni)
{
    // A code added twice sums into the entry it already has, which keeps the office it was first
    // given.
    TKatastr& k = s.NajdiNeboPridejKatastr(kod, okres);
    k.porostniPuda += porostni;
    k.Bezlesi += bezlesi;
    k.jinePozemky += jine;
    k.OstatniPozemky += ostatni;
}

TKresba Kresli(TSumarLHC& s, int H = 1000)
{
    TKresba k;
    platform::print::TImageCanvas obraz(1430, H);
    TPlochaKatastru p;
    p.canvas = &obraz.Canvas();
    p.W = 1430;
    p.H = H;
    p.naTiskarnu = true;
    // The callbacks and the RTF pointer refer to the local k, so they must not be used after
    // Kresli returns.
    p.novaStranka = [&k] { ++k.stranek; };
    p.rtf = &k.rtf;
    p.zaznam = [&k](const TZaznamPoKatastrech& z) { k.zaznamy.push_back(z); };
    p.nazevKatastru = [](const TKatastr& kat) { return QStringLiteral("K%1").arg(kat.OznKatastr); };
    p.nazevOkresu = [](const TKatastr& kat) { return QStringLiteral("O%1").arg(kat.Okres); };
    KresliTabulkuPoKatastrech(s, p, 0);
    return k;
}

TEST(PoKatastrech, OfficesGetTheirTotalsAndTheGrandTotalSumsThem)
{
    TSumarLHC s;
    // The cadastres go in out of order, so the expected list proves the sorting by office and then
    // by code.
    Pridej(s, 700, 7, 4, 1, 0.5, 2);
    Pridej(s, 502, 5, 2, 0.25, 0, 0);
    Pridej(s, 501, 5, 1, 0, 1, 0.5);
    const TKresba k = Kresli(s);
    ASSERT_EQ(k.zaznamy.size(), 6u);
    const QStringList urady = [&] {
        QStringList u;
        for (const auto& z : k.zaznamy)
            u << z.Les_URAD + QLatin1Char('|') + z.KATASTR;
        return u;
    }();
    EXPECT_EQ(urady, QStringList({QStringLiteral("O5|K501"), QStringLiteral("O5|K502"),
                                  QStringLiteral("Celkem |za les.úrad"), QStringLiteral("O7|K700"),
                                  QStringLiteral("Celkem |za les.úrad"), QStringLiteral("Celkem :|")}));
    for (const auto& z : k.zaznamy) {
        EXPECT_DOUBLE_EQ(z.les_Poz, z.POR_PUD + z.Bezlesi);
        EXPECT_DOUBLE_EQ(z.PUPFL, z.les_Poz + z.Jin_Poz);
    }
    // Office 5 holds 2 + 1 = 3 and office 7 holds 4, so the grand total is 7.
    EXPECT_DOUBLE_EQ(k.zaznamy[2].POR_PUD, 3);
    EXPECT_DOUBLE_EQ(k.zaznamy[5].POR_PUD, k.zaznamy[2].POR_PUD + k.zaznamy[4].POR_PUD);
    EXPECT_DOUBLE_EQ(k.zaznamy[5].Ostat, 2.5);
    // The table ends with a new page.
    EXPECT_EQ(k.stranek, 1);
    // The heading lines, then one line per cadastre row.
    const QStringList radky = k.rtf.Lines();
    // Three heading lines and three cadastres: the totals give records but no RTF line.
    ASSERT_EQ(radky.size(), 6);
    EXPECT_EQ(radky[3], QStringLiteral("O5\tK501\t1.00\t0.00\t1.00\t1.00\t2.00\t0.50"));
}

TEST(PoKatastrech, NoCadastresGiveTwoGrandTotalsOfZeros)
{
    TSumarLHC s;
    const TKresba k = Kresli(s);
    ASSERT_EQ(k.zaznamy.size(), 2u);
    for (const auto& z : k.zaznamy) {
        EXPECT_EQ(z.Les_URAD, QStringLiteral("Celkem :"));
        EXPECT_EQ(z.PUPFL, 0);
    }
}

TEST(PoKatastrech, ARowWithoutThreeRowHeightsLeftGoesToTheNextPage)
{
    TSumarLHC s;
    for (int i = 0; i < 40; ++i)
        Pridej(s, 100 + i, 1, 1, 0, 0, 0);
    const TKresba k = Kresli(s, 400);
    // The closing feed counts too, so feeds equal pages and each page adds three heading lines.
    EXPECT_GT(k.stranek, 1);
    // Every page repeats the RTF heading.
    EXPECT_EQ(k.rtf.Lines().size(), 3 * k.stranek + 40);
}

} // namespace
} // namespace brandul::areas
