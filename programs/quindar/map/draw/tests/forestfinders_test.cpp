// Finding stand groups in the forest hierarchy by codes and by a point.
#include "programs/quindar/map/draw/forestfinders.h"

#include "programs/quindar/map/draw/tests/standgroups.h"
#include "programs/quindar/map/model/hierarchy.h"

#include "script/props/properties.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

class Finders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        script::RegisterPropertyClasses();
        nodes::RegisterMapNodeClasses();
    }
    void SetUp() override
    {
        hierarchy_.reset(new TRectEntity);
        maptest::FillForest(hierarchy_.get(), 0, 0);
    }
    QString FindAt(TGordSkupina& finder, double x, double y)
    {
        finder.X = x;
        finder.Y = y;
        // Cleared before the search, so a hit for the previous point can't be taken for this one.
        // The finder keeps its other state between calls, which the quick answer depends on.
        finder.Found = false;
        finder.DoIt();
        return finder.Found ? finder.GetOutString() : QStringLiteral("-");
    }
    TOwned<TRectEntity> hierarchy_;
};

TEST_F(Finders, ByPointWithHolesAndTheQuickTest)
{
    TOwned<TGordSkupina> finder(new TGordSkupina);
    finder->SetInput(hierarchy_.get());
    const struct {
        double x, y;
        const char* found;
        bool quick;
    } cases[] = {{10, 10, "123 7a1 1", false}, {20, 20, "123 7a1 1", true}, {50, 50, "-", false},
                 {150, 50, "123 7a1 2", false}, {160, 60, "123 7a1 2", true}, {500, 500, "-", false},
                 {10, 10, "123 7a1 1", false}};
    // The order matters, as one finder takes the points in turn. (20, 20) is quick because (10,
    // 10) has just found the same group; after the miss at (500, 500) the last (10, 10) needs a
    // full search again.
    for (const auto& c : cases) {
        EXPECT_EQ(FindAt(*finder, c.x, c.y), QString::fromLatin1(c.found)) << c.x << "," << c.y;
        EXPECT_EQ(finder->AnsweredQuickly(), c.quick) << c.x << "," << c.y;
    }
    EXPECT_NE(finder->GetPSKObject(), nullptr);
}

TEST_F(Finders, ByCodes)
{
    TOwned<TGordHier> hier(new TGordHier);
    hier->SetInput(hierarchy_.get());
    hier->SetLHC(QStringLiteral("123"));
    hier->SetOdd(QStringLiteral("8")); // no such compartment
    hier->DoIt();
    // Without compartment 8 the search stops at the last level that matched, so the output is the
    // node 123 and not null.
    EXPECT_EQ(hier->Output()->GetName(), QStringLiteral("123"));
    hier->SetOdd(QStringLiteral("7"));
    hier->SetDil(QStringLiteral("A")); // case ignored
    hier->SetPor(QStringLiteral("1"));
    hier->SetPSK(QStringLiteral("2"));
    hier->DoIt();
    EXPECT_NE(dynamic_cast<nodes::TPorostniSkupina*>(hier->Output()), nullptr);
    EXPECT_EQ(hier->GetPSK(), QStringLiteral("2"));
    hier->SetLHC(QStringLiteral("999"));
    hier->DoIt();
    // A first code that matches nothing clears the output of the previous run.
    EXPECT_EQ(hier->Output(), nullptr);
}

} // namespace
