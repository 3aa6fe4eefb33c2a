// The page flow of the management book over the stands of the sample
// unit: which pages are drawn and fed, and how the page counter runs.
#include "programs/brandul/book/pages.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/print/surfaces.h"
#include "platform/ui/scriptedinteraction.h"
#include "unit/core/lesnicelek.h"

#include <gtest/gtest.h>

namespace brandul::book {
namespace {

// Tests share one walk over the collected stands on an in-memory image, so they compare only
// counts and page numbers and need no printer.
class BookPages : public testing::TOpenedSample {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the loops below read odd_, which is inherited from
        // it.
        TOpenedSample::SetUp();
        for (int d = 0; d < odd_->DilecMN()->GetCount(); ++d) {
            auto* dil = dynamic_cast<forest::TDilec*>(odd_->DilecMN()->GetElement(d));
            for (int p = 0; p < dil->GetPorostMN()->GetCount(); ++p)
                porosty_.push_back(dynamic_cast<forest::TPorost*>(dil->GetPorostMN()->GetElement(p)));
        }
        // Three stands are the least that lets a walk ending at page 2 stop early: with one page
        // or more each, the third stand starts at page 3 or later.
        ASSERT_GE(porosty_.size(), 3u);
    }

    // After a walk strana holds the next free page number, posuvy the calls of novaStranka, and
    // porostu the stands accepted before the walk ended.
    struct TVysledek {
        int nakresleno = 0;
        int posuvy = 0;
        int strana = 0;
        int porostu = 0;
    };
    // Every stand of compartment 1 from page 1, as "Všechna data" walks them.
    TVysledek Tiskni(const TVolbyTiskuHK& volby, int prvniStrana = 1)
    {
        platform::print::TImageCanvas obraz(1430, 1011);
        TVysledek v;
        TPlochaHK plocha;
        plocha.canvas = &obraz.Canvas();
        plocha.velikost = QSize(1430, 1011);
        plocha.naTiskarnu = true;
        plocha.novaStranka = [&v] { ++v.posuvy; };
        TKnihaHK kniha(plocha, volby);
        v.strana = prvniStrana;
        for (forest::TPorost* por : porosty_) {
            int y = 0;
            // v.strana goes in by reference and carries the numbering from stand to stand, while y
            // starts again at 0. A false result ends the walk, and that stand is not counted.
            if (!kniha.TiskniPorostHK(*por, v.strana, y))
                break;
            ++v.porostu;
        }
        v.nakresleno = kniha.NakreslenychStran();
        return v;
    }

    std::vector<forest::TPorost*> porosty_;
};

TEST_F(BookPages, SuppressedPagesKeepTheirNumbers)
{
    const TVysledek vse = Tiskni({});
    // The walk starts at 1 and the counter ends one past the last page, so a final 6 means 5
    // pages.
    const int n = vse.strana - 1; // pages of all stands
    ASSERT_GE(n, static_cast<int>(porosty_.size()));
    EXPECT_EQ(vse.nakresleno, n);
    // Feeds fall between drawn pages, with none before the first or after the last.
    EXPECT_EQ(vse.posuvy, n - 1);
    struct TCase {
        const char* name;
        TRezimTisku rezim;
        int jen, od, po;
        bool obce;
        int nakresleno, strana;
    };
    // With n = 5 the left pages are 2 and 4 (5 / 2 = 2) and the right ones 1, 3 and 5 (6 / 2 = 3),
    // yet both walks end at 6. Municipal records take numbers too: 10 pages drawn, counter at 11.
    const TCase cases[] = {
        {"left pages only", TRezimTisku::JenLeve, 0, 0, 0, false, n / 2, n + 1},
        {"right pages only", TRezimTisku::JenPrave, 0, 0, 0, false, (n + 1) / 2, n + 1},
        {"both sides", TRezimTisku::Oboustranne, 0, 0, 0, false, n, n + 1},
        {"only page 2", TRezimTisku::Oboustranne, 2, 0, 0, false, 1, n + 1},
        {"municipal records after every page", TRezimTisku::JednostrJakoLeve, 0, 0, 0, true, 2 * n, 2 * n + 1},
        // from page 2: the stands before it are laid out, not drawn
        {"from page 2", TRezimTisku::JednostrJakoLeve, 0, 2, 0, false, n - 1, n + 1},
    };
    for (const TCase& c : cases) {
        TVolbyTiskuHK v;
        v.rozsah.rezim = c.rezim;
        v.rozsah.jenStrana = c.jen;
        v.rozsah.odStranky = c.od;
        v.rozsah.doStranky = c.po;
        v.evidenceObce = c.obce;
        const TVysledek r = Tiskni(v);
        EXPECT_EQ(r.nakresleno, c.nakresleno) << c.name;
        EXPECT_EQ(r.strana, c.strana) << c.name;
        EXPECT_EQ(r.posuvy, c.nakresleno > 0 ? c.nakresleno - 1 : 0) << c.name;
    }
}

TEST_F(BookPages, AStandAfterTheToPageEndsTheWalk)
{
    TVolbyTiskuHK v;
    v.rozsah.odStranky = 2;
    v.rozsah.doStranky = 2;
    const TVysledek r = Tiskni(v);
    EXPECT_GE(r.nakresleno, 1);
    EXPECT_LT(r.porostu, static_cast<int>(porosty_.size()));
    // The refused stand leaves the counter at 3, the first number past doStranky.
    EXPECT_EQ(r.strana, 3);
}

TEST_F(BookPages, TheTitlePageComesFirstFromPageZero)
{
    platform::print::TImageCanvas obraz(1430, 1011);
    int posuvy = 0;
    TPlochaHK plocha;
    plocha.canvas = &obraz.Canvas();
    plocha.velikost = QSize(1430, 1011);
    plocha.naTiskarnu = true;
    plocha.novaStranka = [&posuvy] { ++posuvy; };
    TVolbyTiskuHK v;
    v.rozsah.rezim = TRezimTisku::Oboustranne;
    TKnihaHK kniha(plocha, v);
    kniha.TiskniTitulniStranu(0);
    EXPECT_EQ(kniha.Pocitadla().texty, 1);
    int strana = 0;
    int y = 0;
    // The single feed expected below also relies on this stand filling one page; a second page
    // would feed again.
    kniha.TiskniPorostHK(*porosty_.front(), strana, y);
    EXPECT_EQ(posuvy, 1); // the stand's first page (0, a left page) follows the title page
}

} // namespace
} // namespace brandul::book
