// The KORV book's stand loop on the stands of the sample unit: which
// pages each page mode draws and feeds, the title page, the lines of a
// group, the species columns of the plan page, and the loop over a group
// that no page can hold.
#include "programs/brandul/korv/korvbook.h"
#include "programs/brandul/book/propertyvalues.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/print/surfaces.h"

#include <gtest/gtest.h>

namespace brandul::korv {
namespace {

// Collects all stands of the opened compartment, with or without groups; tests that need groups
// pick one through SeSkupinami.
class KorvBook : public testing::TOpenedSample {
protected:
    void SetUp() override
    {
        TOpenedSample::SetUp();
        for (auto* dil : Prvky<forest::TDilec>(odd_->DilecMN()))
            for (auto* por : Prvky<forest::TPorost>(dil->GetPorostMN()))
                porosty_.push_back({odd_, dil, por});
        ASSERT_FALSE(porosty_.empty());
    }

    struct TVysledek {
        int posuvy = 0;
        int strana = 0;
        long texty = 0;
    };
    // One stand into a portrait A4 page at 150 dpi, as the printer gives it.
    TVysledek Tiskni(const TPorostKORV& p, TRezimKORV rezim, int strana, bool naTiskarnu = true, int minRadku = 6)
    {
        platform::print::TImageCanvas obraz(1240, 1754);
        TVysledek v;
        TRamecStranyKORV r;
        r.canvas = &obraz.Canvas();
        r.naTiskarnu = naTiskarnu;
        r.sirka = 1754;
        r.vyska = 1404;
        r.volby.minRadku = minRadku;
        r.stranka = QSize(1240, 1754);
        // The callback counts page feeds into the local result. That is sound because the frame
        // holding it lives no longer than v does.
        r.novaStranka = [&v] { ++v.posuvy; };
        // The counter is passed by reference and raised by the printing, so callers get the number
        // of pages by subtracting the start value.
        v.strana = strana;
        TiskniPorostKORV(p, v.strana, 0, rezim, r);
        v.texty = r.pocitadla.texty;
        return v;
    }

    const TPorostKORV& SeSkupinami()
    {
        for (const TPorostKORV& p : porosty_)
            if (p.porost->GetPorostniSkupinaMN() && p.porost->GetPorostniSkupinaMN()->GetCount() > 0)
                return p;
        // The failure is recorded, but a reference still has to be returned; front() exists
        // because SetUp asserts that the list is not empty.
        ADD_FAILURE() << "no stand with groups";
        return porosty_.front();
    }

    std::vector<TPorostKORV> porosty_;
};

TEST_F(KorvBook, PageModesDrawTheirPagesAndTheTitleComesFirst)
{
    const TPorostKORV& p = SeSkupinami();
    // Measures how many description pages this stand needs, and the other modes are expressed
    // through that number. It starts at 5 because a counter of 0 would bring in the title page.
    const TVysledek leve = Tiskni(p, TRezimKORV::JenLeve, 5);
    ASSERT_GE(leve.strana - 5, 1);
    const int stran = leve.strana - 5; // description pages of the stand
    struct TCase {
        const char* name;
        TRezimKORV rezim;
        int strana;
        bool naTiskarnu;
        int stranNavic; // pages counted
        int posuvu;     // page feeds
    };
    // If the stand needs 2 description pages, both sides make 4 pages and 4 feeds. The title adds
    // a fifth feed but is not counted as a page, and the preview counts its 4 pages without
    // feeding.
    const TCase cases[] = {
        {"left pages", TRezimKORV::JenLeve, 5, true, stran, stran},
        {"right pages", TRezimKORV::JenPrave, 5, true, stran, stran},
        {"both sides", TRezimKORV::Oboustranne, 5, true, 2 * stran, 2 * stran},
        {"title page first", TRezimKORV::Oboustranne, 0, true, 2 * stran, 2 * stran + 1},
        {"no title in the preview", TRezimKORV::Oboustranne, 0, false, 2 * stran, 0},
    };
    for (const TCase& c : cases) {
        const TVysledek v = Tiskni(p, c.rezim, c.strana, c.naTiskarnu);
        EXPECT_EQ(v.strana - c.strana, c.stranNavic) << c.name;
        EXPECT_EQ(v.posuvy, c.posuvu) << c.name;
    }
}

TEST_F(KorvBook, AStandWithoutGroupsPrintsNoPage)
{
    // Copies the three pointers, not the stand, so emptying the set below also empties it for the
    // entry in porosty_.
    TPorostKORV p = SeSkupinami();
    p.porost->GetPorostniSkupinaMN()->Vyprazdni();
    const TVysledek v = Tiskni(p, TRezimKORV::Oboustranne, 3);
    EXPECT_EQ(v.strana, 3);
    EXPECT_EQ(v.posuvy, 0);
}

TEST_F(KorvBook, AGroupTallerThanAnEmptyPageIsDrawnAloneAndTheLoopEnds)
{
    const TPorostKORV& p = SeSkupinami();
    const int skupin = p.porost->GetPorostniSkupinaMN()->GetCount();
    // So many lines below each storey that no group fits below the heading.
    const TVysledek v = Tiskni(p, TRezimKORV::Oboustranne, 1, true, 60);
    // A storey now takes at least 61 lines, so no two groups share a page: each gets one page per
    // side. The count also shows that the loop moves on to the next group instead of feeding pages
    // for the same one.
    EXPECT_EQ(v.strana - 1, 2 * skupin);
    EXPECT_GT(v.texty, 0);
}

TEST_F(KorvBook, AGroupTakesOneLinePerStoreyAndAtLeastTheMinimumBelowIt)
{
    TRamecStranyKORV r;
    for (int m : {0, 2, 6, 20}) {
        r.volby.minRadku = m;
        for (const TPorostKORV& p : porosty_)
            for (auto* skupina : Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN())) {
                int ocekavano = 0;
                for (forest::TEtaz* etaz : EtazeSkupiny(*skupina))
                    ocekavano += 1 + std::max(m, PocetDrevin(*etaz));
                EXPECT_EQ(PocetRadkuSkupinyKORV(*skupina, r), ocekavano) << m;
            }
    }
}

TEST_F(KorvBook, SpeciesWithoutARowLeaveTheWholeFellingToTheRest)
{
    for (const TPorostKORV& p : porosty_)
        for (auto* skupina : Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN()))
            for (forest::TEtaz* etaz : EtazeSkupiny(*skupina)) {
                const TTezbaDrevin nic = TezbaDrevin(*etaz, {QStringLiteral("Q1"), QStringLiteral("Q2"),
                                                             QStringLiteral("Q3"), QStringLiteral("Q4")});
                // None of the four codes matches a species here, so all columns stay zero and nic
                // holds the whole felling in its two rests, the reference for the comparison
                // below.
                EXPECT_EQ(nic.druh, (std::array<int, 4>{}));
                const auto dreviny = Prvky<forest::TDrevina>(etaz->GetDrevinaMN());
                if (dreviny.empty())
                    continue;
                // Naming a species moves its felling out of the rest.
                const QString kod = book::Hodnota(*dreviny.front(), "DR_ZKR");
                // The first two columns take conifers and the last two broadleaves. Naming the
                // species in one column of each kind spares the test from knowing which kind it
                // is: on the side where it does not belong, the column stays zero and the rest is
                // unchanged.
                const TTezbaDrevin jedna = TezbaDrevin(*etaz, {kod, QStringLiteral("Q2"), kod, QStringLiteral("Q4")});
                EXPECT_EQ(jedna.druh[0] + jedna.ostatniJehlicnate, nic.ostatniJehlicnate);
                EXPECT_EQ(jedna.druh[2] + jedna.ostatniListnate, nic.ostatniListnate);
            }
}

TEST(KorvTexts, AreasNumbersAndWrapping)
{
    struct TCase {
        double x;
        int presnost;
        const char* text;
    };
    // The precision counts significant digits, applied before the two decimals: 123456.7 at 5
    // digits becomes 123460, and 12.345678 at 7 becomes 12.34568 and then 12.35.
    const TCase cases[] = {{0, 5, "0.00"}, {1.234, 5, "1.23"}, {12.345678, 7, "12.35"}, {123456.7, 5, "123460.00"}};
    for (const TCase& c : cases)
        EXPECT_EQ(Plocha(c.x, c.presnost), QString::fromLatin1(c.text)) << c.x;

    platform::print::TImageCanvas obraz(400, 100);
    TRamecStranyKORV r;
    r.canvas = &obraz.Canvas();
    r.Pismo(9, false);
    // One pixel less than three words need, so the third moves to the next line. The break leaves
    // its space at the start of that line.
    const int sirka = r.SirkaTextu(QStringLiteral("alfa beta gama")) - 1;
    EXPECT_EQ(ZalomText(r, QStringLiteral("alfa beta gama delta"), sirka),
              QStringList({QStringLiteral("alfa beta"), QStringLiteral(" gama delta")}));
    // A word wider than the width stays whole.
    EXPECT_EQ(ZalomText(r, QStringLiteral("nerozdelitelne"), 5), QStringList({QStringLiteral("nerozdelitelne")}));
}

} // namespace
} // namespace brandul::korv
