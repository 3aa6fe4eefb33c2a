#pragma once
// A small forest hierarchy for the finders' and panels' tests: unit "123",
// compartment "7", subcompartment "a", stand "1" and two stand groups "1"
// and "2", squares of 100 side by side from (x0, y0), the first with a hole
// of 20 in its middle. The areas carry the five codes as properties.
#include "programs/quindar/map/model/hierarchy.h"

#include "framework/spatial/polyelements.h"
#include "script/props/properties.h"

namespace maptest {

inline framework::TAreaElement* Square(double x1, double y1, double x2, double y2)
{
    auto* a = new framework::TAreaElement;
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}) {
        auto* c = new framework::T2DCoordinate;
        c->SetX(x);
        c->SetY(y);
        a->AddElementAndInclude(c);
    }
    return a;
}

inline void FillForest(framework::TRectEntity* hierarchy, double x0, double y0)
{
    using namespace quindar::map;
    framework::TRectEntity* parent = hierarchy;
    const char* names[] = {"123", "7", "a", "1"};
    framework::TRectEntity* levels[] = {new nodes::TLHC, new nodes::TOddeleni, new nodes::TDilec, new nodes::TPorost};
    for (int i = 0; i < 4; ++i) {
        levels[i]->SetName(QString::fromLatin1(names[i]));
        parent->SetNextElement(levels[i]);
        parent = levels[i];
    }
    for (int g = 0; g < 2; ++g) {
        auto* group = new nodes::TPorostniSkupina;
        group->SetName(QString::number(g + 1));
        framework::TAreaElement* area = Square(x0 + g * 100, y0, x0 + g * 100 + 100, y0 + 100);
        if (g == 0)
            area->AddHole(Square(x0 + 40, y0 + 40, x0 + 60, y0 + 60));
        area->SetProperties(new script::TDynamicProperties);
        for (auto [k, v] : {std::pair{"LHC", "123"}, {"ODDELENI", "7"}, {"DILEC", "a"}, {"POROST", "1"}})
            area->SetPropertyAsString(QString::fromLatin1(k), QString::fromLatin1(v));
        area->SetPropertyAsString(QStringLiteral("SKUPINA"), QString::number(g + 1));
        group->GetGeometry()->AddElementAndInclude(area);
        group->AddElementAndInclude(group->GetGeometry());
        parent->AddElementAndInclude(group);
    }
    for (int i = 3; i >= 0; --i)
        levels[i]->RecalcRectangle();
    hierarchy->RecalcRectangle();
}

} // namespace maptest
