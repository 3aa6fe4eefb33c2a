/*
 * Creates the text record's bounding rectangle and anchor when first asked for, and names the
 * record's properties for the class description.
 */
#include "programs/quindar/map/draw/bgitext.h"

#include "framework/kernel/classbuilder.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TBGIBaseElement)
{
    c.Integer("Cislo", &Self::Cislo);
    c.Integer("Druh", &Self::Druh);
    c.Integer("Barva", &Self::Barva);
    c.Integer("Znacka", &Self::Znacka);
    c.Integer("Presnost", &Self::Presnost);
}

VARDO_DESCRIBE(TRectBGIElement) {}

TRectangle* TRectBGIElement::GetRectangle()
{
    if (!rectangle_)
        rectangle_.reset(new TRectangle);
    return rectangle_.get();
}

void TRectBGIElement::SetRectangle(TRectangle* rectangle)
{
    // Handing back the rectangle already held must not free it.
    if (rectangle != rectangle_.get())
        rectangle_.reset(rectangle);
}

TWorldRect TRectBGIElement::GetExtent() { return GetRectangle()->GetGrownRect(); }

// Tests the plain rectangle, not the grown one of GetExtent: a maximum X of 5 meets a window
// starting at 5, but not one starting at 6.
bool TRectBGIElement::IntersectsWorldRect(double minX, double minY, double maxX, double maxY)
{
    TRectangle* r = GetRectangle();
    return r->GetMaxX() >= minX && r->GetMinX() <= maxX && r->GetMaxY() >= minY && r->GetMinY() <= maxY;
}

VARDO_DESCRIBE(TBGIText)
{
    c.Enum("CodePage", script::gis::CodePageEnum(), &Self::CodePage);
    c.String("Veta", &Self::Veta);
}

T2DCoordinate* TBGIText::StartPoint()
{
    if (!start_)
        start_.reset(new T2DCoordinate);
    return start_.get();
}

} // namespace quindar::map
