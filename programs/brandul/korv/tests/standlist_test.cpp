// The printed stand list on the stands of the sample unit: stands follow
// one another, a new compartment splits the job, the renumbering overlay
// keeps the groups it names with their new designation.
#include "programs/brandul/korv/standlist.h"
#include "programs/brandul/book/propertyvalues.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/print/surfaces.h"

#include <gtest/gtest.h>

namespace brandul::korv {
namespace {

// Keeps only stands with groups, as the others print nothing, and asks for two so that one can
// follow another on the page.
class StandList : public testing::TOpenedSample {
protected:
    void SetUp() override
    {
        TOpenedSample::SetUp();
        for (auto* dil : Prvky<forest::TDilec>(odd_->DilecMN()))
            for (auto* por : Prvky<forest::TPorost>(dil->GetPorostMN()))
                if (por->GetPorostniSkupinaMN() && por->GetPorostniSkupinaMN()->GetCount() > 0)
                    porosty_.push_back({odd_, dil, por});
        ASSERT_GE(porosty_.size(), 2u);
        // The list's state is static and outlives a test; without this reset a test would start
        // from the position and compartment of the one before.
        StavVypisu() = {};
    }

    struct TVysledek {
        bool vytisteno = false;
        int novychUloh = 0;
        int strana = 0;
        QStringList info;
    };
    TVysledek Tiskni(const TPorostKORV& p, bool prvni, const TPrekryvP0444* prekryv = nullptr)
    {
        TVysledek v;
        TRamecStranyKORV r;
        // Each call gets a new frame but draws on the same canvas, so what carries over between
        // stands is StavVypisu alone.
        r.canvas = &obraz_.Canvas();
        r.naTiskarnu = true;
        r.sirka = 1754;
        r.vyska = 1426;
        TVstupVypisu vstup;
        vstup.prvniPorost = prvni;
        vstup.prekryv = prekryv;
        vstup.info = [&v](const QString& text) { v.info << text; };
        vstup.novaUloha = [&v] { ++v.novychUloh; };
        v.vytisteno = TiskniVypisPorostu(p, v.strana, r, vstup);
        return v;
    }

    platform::print::TImageCanvas obraz_{1240, 1754};
    std::vector<TPorostKORV> porosty_;
};

TEST_F(StandList, StandsOfACompartmentFollowOnThePageAndANewCompartmentSplitsTheJob)
{
    const TVysledek prvni = Tiskni(porosty_[0], true);
    EXPECT_TRUE(prvni.vytisteno);
    EXPECT_EQ(prvni.novychUloh, 0);
    // The position below the first stand is kept as a yardstick: the second stand must end lower,
    // and the first one printed again from the top must end at exactly this height.
    const int poPrvnim = StavVypisu().y;
    const TVysledek druhy = Tiskni(porosty_[1], false);
    EXPECT_EQ(druhy.novychUloh, 0);
    EXPECT_GT(StavVypisu().y, poPrvnim);
    ASSERT_EQ(druhy.info.size(), 2);
    EXPECT_TRUE(druhy.info[0].startsWith(QStringLiteral("tiskne se ")));
    EXPECT_TRUE(druhy.info[1].startsWith(QStringLiteral("Vytištěno ")));

    // The next compartment: a new job, at the top of its page.
    StavVypisu().posledniOddeleni = QStringLiteral("jine");
    const TVysledek dalsi = Tiskni(porosty_[0], false);
    EXPECT_EQ(dalsi.novychUloh, 1);
    EXPECT_EQ(StavVypisu().y, poPrvnim);
    // Not in the renumbering run.
    StavVypisu().posledniOddeleni = QStringLiteral("jine");
    const TPrekryvP0444 prekryv;
    EXPECT_EQ(Tiskni(porosty_[1], false, &prekryv).novychUloh, 0);
}

TEST_F(StandList, TheOverlayKeepsTheGroupsItNamesWithTheirNewDesignation)
{
    const TPorostKORV& p = porosty_[0];
    auto skupiny = Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN());
    const QString psk = book::Hodnota(*skupiny.front(), "PSK");
    TPrekryvP0444 prekryv;
    // The fields go in the order of TRadek: new compartment, the four old designations, then new
    // subcompartment and stand. The new parts 7, b and 3 are joined without separators into "7b3".
    prekryv.radky.push_back({QStringLiteral("7"), book::Hodnota(*p.oddeleni, "ODD"), p.dilec->DIL, p.porost->POR, psk,
                             QStringLiteral("b"), QStringLiteral("3")});
    PrirazNovaOznaceni(p, prekryv);
    // Fetched again because the groups the overlay did not name have been freed, which leaves
    // their pointers in the old list dangling.
    skupiny = Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN());
    ASSERT_EQ(skupiny.size(), 1u);
    EXPECT_EQ(book::Hodnota(*skupiny.front(), "PSK"), psk);
    EXPECT_EQ(skupiny.front()->StareOzn, QStringLiteral("7b3"));
}

TEST_F(StandList, AnOverlayThatNamesNoGroupPrintsNothing)
{
    const TPrekryvP0444 prekryv;
    const TVysledek v = Tiskni(porosty_[0], true, &prekryv);
    EXPECT_FALSE(v.vytisteno);
    // The status line is sent before the stand is found to be empty, so the opening message
    // appears and the closing one does not.
    ASSERT_EQ(v.info.size(), 1);
    EXPECT_TRUE(v.info[0].startsWith(QStringLiteral("tiskne se ")));
}

TEST_F(StandList, AGroupTakesALinePerSpeciesAndAtLeastOnePerStorey)
{
    for (const TPorostKORV& p : porosty_)
        for (auto* skupina : Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN())) {
            int ocekavano = 0;
            for (forest::TEtaz* etaz : EtazeSkupiny(*skupina))
                ocekavano += std::max(1, PocetDrevin(*etaz));
            EXPECT_EQ(RadkuSkupinyVypisu(*skupina), ocekavano);
        }
}

} // namespace
} // namespace brandul::korv
