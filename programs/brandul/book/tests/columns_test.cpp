// The column edges of the management book on a surface where 1 cm is
// 100 pixels (2862 × 2022 less the 2 and 22 pixels of the frame).
#include "programs/brandul/book/columns.h"

#include <gtest/gtest.h>

namespace brandul::book {
namespace {

// Pins the pixel edges that SpocitejSloupceHK returns for a surface, a page side, a language and a
// set of options. The heading, table, group and storey edges are compared less the page margin, so
// their expected numbers count from the margin; the records page edges are compared as they come,
// margin included. At this scale a difference of 100 is one centimetre, and an intended change of
// layout has to be carried into these tables by hand.
const QSize kPlocha(2862, 2022);

TEST(SpocitejSloupceHK, RightAndLeftPagesMirrorTheStandHeader)
{
    // The margin is 140 on a right page and 10 on a left one; the literals subtracted further down
    // are these two values.
    const TSloupceHK prava = SpocitejSloupceHK(kPlocha, true, TJazyk::Cesky, {});
    const TSloupceHK leva = SpocitejSloupceHK(kPlocha, false, TJazyk::Cesky, {});
    EXPECT_EQ(prava.okraj, 140);
    EXPECT_EQ(leva.okraj, 10);
    struct TCase {
        const char* edge;
        int right, left;
    };
    const auto& p = prava.hlavicka;
    const auto& l = leva.hlavicka;
    const TCase cases[] = {
        {"e3", p.e3 - 140, l.e3 - 10},   {"e4", p.e4 - 140, l.e4 - 10},   {"e8", p.e8 - 140, l.e8 - 10},
        {"e9", p.e9 - 140, l.e9 - 10},   {"e10", p.e10 - 140, l.e10 - 10}, {"e11", p.e11 - 140, l.e11 - 10},
        {"e12", p.e12 - 140, l.e12 - 10}, {"e13", p.e13 - 140, l.e13 - 10}, {"e14", p.e14 - 140, l.e14 - 10},
        {"e15", p.e15 - 140, l.e15 - 10},
    };
    // Rows follow the order of the cases above, as the loop pairs them by index. The designation
    // box is 390 wide: 1840 to 2230 on the right page, 120 to 510 on the left, and there e4, e8
    // and e9 move right by the same 390. Its two parts swap places too: e12 to e13 (200 wide)
    // comes first on the right, e14 to e15 (190 wide) first on the left.
    const int expected[][2] = {{120, 120},   {120, 510},   {1590, 1980}, {1515, 1905}, {2230, 2230},
                               {1840, 2230}, {1840, 310},  {2040, 510},  {2040, 120},  {2230, 310}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].right, expected[i][0]) << cases[i].edge;
        EXPECT_EQ(cases[i].left, expected[i][1]) << cases[i].edge;
    }
    // The designation box ends at the right edge on the right page and
    // starts at the inner edge on the left page.
    EXPECT_EQ(p.e15, p.e10);
    EXPECT_EQ(l.e14, l.e3);
}

TEST(SpocitejSloupceHK, SectionMovesTheLabelColumns)
{
    TVolbySloupcu v;
    v.usek = true;
    // Against the plain right page e8 moves from 1590 to 1690 and e9 from 1515 to 1465, so the gap
    // between them grows from 75 to 225.
    const TSloupceHlavicky p = SpocitejSloupceHK(kPlocha, true, TJazyk::Cesky, v).hlavicka;
    EXPECT_EQ(p.e8 - 140, 1690);
    EXPECT_EQ(p.e9 - 140, 1465);
}

// The description table edges less the margin, for option sets.
TEST(SpocitejSloupceHK, TableEdgesByLanguageAndOptions)
{
    struct TCase {
        const char* name;
        TJazyk jazyk;
        TVolbySloupcu volby;
        int hs, drevina, podil, absBon, relBon, jehlice, fenotyp, genPuvod, klon, proc, zasobaNaHa, sousi, celkem,
            probNaHa, probObjem, zalDrevina, zalPlocha;
    };
    TVolbySloupcu gen;
    gen.genPuvod = true;
    TVolbySloupcu poHa;
    poHa.probirkaPoHa = true;
    TVolbySloupcu kval;
    kval.kvalitaDreva = true;
    TVolbySloupcu park;
    park.verzeProPark1 = true;
    // Two equal neighbouring edges mean a column of no width: fenotyp equals jehlice at 860 in the
    // Czech case, while the park case opens it from 813 to 868. In the same way probNaHa and
    // probObjem meet at 1520 except where probirkaPoHa is set, which parts them to 1465 and 1520.
    const TCase cases[] = {
        {"czech", TJazyk::Cesky, {}, 180, 350, 420, 728, 793, 860, 860, 923, 923, 985, 1113, 1190, 1265, 1520, 1520,
         1993, 2130},
        {"german", TJazyk::Nemecky, {}, 140, 310, 420, 728, 793, 860, 860, 923, 923, 985, 1113, 1180, 1265, 1520,
         1520, 1973, 2150},
        {"english", TJazyk::Anglicky, poHa, 180, 350, 420, 728, 793, 860, 860, 923, 923, 960, 1058, 1190, 1210, 1465,
         1520, 1993, 2130},
        // genetic origin: a = 60; w = 923 - 800 = 123, g = 22, clone at 2g + 48
        {"genetic", TJazyk::Cesky, gen, 120, 290, 360, 668, 733, 800, 800, 822, 892, 985, 1113, 1190, 1265, 1520,
         1520, 1993, 2130},
        // quality of wood: stock per ha 0.2 cm left of the dead-trees edge, no dead-trees column
        {"quality", TJazyk::Cesky, kval, 180, 350, 420, 728, 793, 860, 860, 923, 923, 985, 1170, 1265, 1265, 1520,
         1520, 1993, 2130},
        {"park", TJazyk::Cesky, park, 180, 350, 420, 713, 763, 813, 868, 923, 923, 985, 1113, 1190, 1265, 1520, 1520,
         1993, 2130},
    };
    for (const TCase& c : cases) {
        const TSloupceHK s = SpocitejSloupceHK(kPlocha, true, c.jazyk, c.volby);
        const TSloupceTabulky& t = s.tabulka;
        const int m = s.okraj;
        // got and want must list the edges in the same order, since a failure names only the
        // index: edge 3 is absBon, edge 10 zasobaNaHa.
        const int got[] = {t.hs - m,         t.drevina - m,  t.podil - m,     t.absBon - m,     t.relBon - m,
                           t.rocnikyJehlic - m, t.fenotyp - m, t.genPuvod - m, t.klon - m,       t.procPoskozeni - m,
                           t.zasobaNaHa - m, t.sousi - m,    t.zasobaCelkem - m, t.probNaHa - m, t.probObjem - m,
                           t.zalDrevina - m, t.zalPlocha - m};
        const int want[] = {c.hs,     c.drevina,   c.podil,  c.absBon,     c.relBon,     c.jehlice,
                            c.fenotyp, c.genPuvod, c.klon,   c.proc,       c.zasobaNaHa, c.sousi,
                            c.celkem, c.probNaHa,  c.probObjem, c.zalDrevina, c.zalPlocha};
        for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << c.name << " edge " << i;
        // The right edge stays put whatever the language or options; only the edges inside the
        // table move.
        EXPECT_EQ(t.pravy - m, 2230) << c.name;
    }
}

TEST(SpocitejSloupceHK, GroupStoreyAndRecordsEdges)
{
    TVolbySloupcu v;
    v.obmenaObnova = true;
    v.verzeProPark1 = true;
    const TSloupceHK s = SpocitejSloupceHK(kPlocha, false, TJazyk::Cesky, v);
    std::vector<int> skupina;
    for (int e : s.skupina)
        skupina.push_back(e - 10);
    // Comparing whole vectors also fixes the number of edges, so an added or dropped column fails
    // even if the others keep their places.
    EXPECT_EQ(skupina, (std::vector<int>{120, 412, 700, 830, 917, 1311, 1615, 2230}));
    std::vector<int> etaz;
    for (int e : s.etaz)
        etaz.push_back(e - 10);
    EXPECT_EQ(etaz, (std::vector<int>{180, 420, 700, 1040, 1355, 1415, 1555, 1615, 1855, 1915}));
}

// The records page on a surface where X's centimetre is 100 pixels.
TEST(SpocitejSloupceHK, RecordsPageEdges)
{
    const QSize plocha(2862, 2022);
    struct TCase {
        const char* name;
        bool prava, oploceni, dilecIPorost;
        std::vector<int> edges; // E0 … E18
        std::vector<int> box;
    };
    // The left page's edges are the right page's less 130, the difference of the margins 140 and
    // 10. The box keeps its width of 322 but starts at E0 on the left page, 130 to 452. Without
    // fencing E17 and E18 coincide at 2208; with it the columns from E11 on narrow from 78 to 74,
    // which makes room for one more, 2131 to 2205.
    const TCase cases[] = {
        {"right page", true, false, false,
         {260, 338, 390, 442, 494, 1052, 1122, 1235, 1313, 1374, 1426, 1740, 1818, 1896, 1974, 2052, 2130, 2208, 2208},
         {2048, 2176, 2240, 2370}},
        {"left page", false, false, false,
         {130, 208, 260, 312, 364, 922, 992, 1105, 1183, 1244, 1296, 1610, 1688, 1766, 1844, 1922, 2000, 2078, 2078},
         {130, 258, 322, 452}},
        {"fenced plots", true, true, false,
         {260, 338, 390, 442, 494, 1017, 1087, 1200, 1278, 1339, 1391, 1687, 1761, 1835, 1909, 1983, 2057, 2131, 2205},
         {2048, 2176, 2240, 2370}},
        {"subcompartment and stand", true, false, true, {}, {2048, 2144, 2176, 2240, 2272, 2370}},
    };
    for (const TCase& c : cases) {
        TVolbySloupcu v;
        v.evidOploceni = c.oploceni;
        v.dilecIPorost = c.dilecIPorost;
        const TSloupceHK s = SpocitejSloupceHK(plocha, c.prava, TJazyk::Cesky, v);
        // An empty list marks a case that is only about the box, here the one where two more
        // edges, 2144 and 2272, split it further.
        if (!c.edges.empty())
            EXPECT_EQ(s.evidence, c.edges) << c.name;
        EXPECT_EQ(s.oznaceniEvidence, c.box) << c.name;
    }
}


} // namespace
} // namespace brandul::book
