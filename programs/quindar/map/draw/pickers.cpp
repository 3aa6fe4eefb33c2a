/*
 * Searches an element tree for the first entity of a wanted kind that contains a given point. The
 * base class runs the walk and the hit test, and the derived classes only decide through Picks and
 * Skips what is tested and what is not entered. The found flag ends the search by closing both the
 * descent and the processing.
 */
#include "programs/quindar/map/draw/pickers.h"

#include "framework/spatial/polyelements.h"

using namespace framework;

namespace quindar::map {

VARDO_DESCRIBE(TPickUper)
{
    c.Boolean("Found", &Self::GetFound).NotStored();
    c.Float("X", &Self::GetX, &Self::SetX);
    c.Float("Y", &Self::GetY, &Self::SetY);
    c.Float("Tolerance", &Self::Tolerance);
}
VARDO_DESCRIBE(TPickUpPoint) {}
VARDO_DESCRIBE(TPickUpPolyLine) {}
VARDO_DESCRIBE(TPickUpArea) {}

T2DCoordinate& TPickUper::Point()
{
    // Made on first use, so coordinates can be set or read in either order.
    if (!point_)
        point_.reset(new T2DCoordinate);
    return *point_;
}

double TPickUper::GetX() { return Point().GetX(); }
void TPickUper::SetX(double x) { Point().SetX(x); }
double TPickUper::GetY() { return Point().GetY(); }
void TPickUper::SetY(double y) { Point().SetY(y); }

void TPickUper::DoIt()
{
    // A picker can be run again: the previous hit must go first, since a set flag would block the
    // whole walk.
    found_ = false;
    SetOutput(nullptr);
    TRecursor::DoIt();
}

bool TPickUper::QGoInside(TElement* element)
{
    return !found_ && dynamic_cast<TRectEntity*>(element) && !Skips(element);
}

bool TPickUper::QProcessBefore(TElement* element)
{
    return !found_ && dynamic_cast<TSpaceEntity*>(element) && Picks(element);
}

void TPickUper::Process(TElement* element)
{
    // The cast needs no check because QProcessBefore lets only a TSpaceEntity through.
    auto* entity = static_cast<TSpaceEntity*>(element);
    if (entity->ContainsPoint(&Point(), Tolerance)) {
        found_ = true;
        SetOutput(element);
    }
}

bool TPickUpPoint::Picks(TElement* e) { return dynamic_cast<TPointElement*>(e); }
bool TPickUpPoint::Skips(TElement* e)
{
    // TPolyElement is barred in all three pickers, so its parts are not picked one by one.
    return dynamic_cast<TPolyElement*>(e) || dynamic_cast<TAreaString*>(e) || dynamic_cast<TPolyLineString*>(e);
}

bool TPickUpPolyLine::Picks(TElement* e) { return dynamic_cast<TPolyLineElement*>(e); }
bool TPickUpPolyLine::Skips(TElement* e)
{
    return dynamic_cast<TPolyElement*>(e) || dynamic_cast<TAreaString*>(e) || dynamic_cast<TPointString*>(e);
}

bool TPickUpArea::Picks(TElement* e) { return dynamic_cast<TAreaElement*>(e); }
bool TPickUpArea::Skips(TElement* e)
{
    return dynamic_cast<TPolyElement*>(e) || dynamic_cast<TPolyLineString*>(e) || dynamic_cast<TPointString*>(e);
}

} // namespace quindar::map
