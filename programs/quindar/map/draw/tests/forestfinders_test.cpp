// Finding stand groups in the forest hierarchy by codes and by a point.
#include "programs/quindar/map/draw/forestfinders.h"

#include "programs/quindar/map/model/hierarchy.h"

#include "script/props/properties.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

TAreaElement* Square(double x1, double y1, double x2, double y2)
{
    auto* a = new TAreaElement;
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}) {
        auto* c = new T2DCoordinate;
        c->SetX(x);
        c->SetY(y);
        a->AddElementAndInclude(c);
    }
    return a;
}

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
        TRectEntity* parent = hierarchy_.get();
        const char* names[] = {"123", "7", "a", "1"};
        TRectEntity* levels[] = {new nodes::TLHC, new nodes::TOddeleni, new nodes::TDilec, new nodes::TPorost};
        for (int i = 0; i < 4; ++i) {
            levels[i]->SetName(QString::fromLatin1(names[i]));
            parent->SetNextElement(levels[i]);
            parent = levels[i];
        }
        chain_ = levels;
        for (int g = 0; g < 2; ++g) {
            auto* group = new nodes::TPorostniSkupina;
            group->SetName(QString::number(g + 1));
            TAreaElement* area = Square(g * 100, 0, g * 100 + 100, 100);
            if (g == 0)
                area->AddHole(Square(40, 40, 60, 60));
            auto* props = new script::TDynamicProperties;
            area->SetProperties(props);
            for (auto [k, v] : {std::pair{"LHC", "123"}, {"ODDELENI", "7"}, {"DILEC", "a"}, {"POROST", "1"}})
                area->SetPropertyAsString(QString::fromLatin1(k), QString::fromLatin1(v));
            area->SetPropertyAsString(QStringLiteral("SKUPINA"), QString::number(g + 1));
            group->GetGeometry()->AddElementAndInclude(area);
            group->AddElementAndInclude(group->GetGeometry());
            parent->AddElementAndInclude(group);
        }
        for (int i = 3; i >= 0; --i)
            levels[i]->RecalcRectangle();
        hierarchy_->RecalcRectangle();
    }
    QString FindAt(TGordSkupina& finder, double x, double y)
    {
        finder.X = x;
        finder.Y = y;
        finder.Found = false;
        finder.DoIt();
        return finder.Found ? finder.GetOutString() : QStringLiteral("-");
    }
    TOwned<TRectEntity> hierarchy_;
    TRectEntity* const* chain_ = nullptr;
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
    EXPECT_EQ(hier->Output(), nullptr);
}

} // namespace
