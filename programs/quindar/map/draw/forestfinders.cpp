/*
 * Looks up forest units from two sides and draws areas below a node. The lookup by codes goes down
 * one level per code, each search starting from the node that the level above holds, so codes are
 * set from the top level down. The lookup by point walks the tree through rectangles that hold the
 * point, tests the areas it meets, and stops descending at the first hit. That hit is kept between
 * runs, so a later run first tries the kept area and walks the tree only when Found is false.
 */
#include "programs/quindar/map/draw/forestfinders.h"

#include "programs/quindar/map/model/hierarchy.h"

#include "framework/kernel/classbuilder.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TGordHier)
{
    c.String("LHC", &Self::GetLHC, &Self::SetLHC).NotStored();
    c.String("Odd", &Self::GetOdd, &Self::SetOdd).NotStored();
    c.String("Dil", &Self::GetDil, &Self::SetDil).NotStored();
    c.String("Por", &Self::GetPor, &Self::SetPor).NotStored();
    c.String("PSK", &Self::GetPSK, &Self::SetPSK).NotStored();
}

VARDO_DESCRIBE(TGordSkupina)
{
    c.Float("X", &Self::X);
    c.Float("Y", &Self::Y);
    c.Boolean("Found", &Self::Found);
    c.Object("KeptArea", &Self::GetKeptArea).NotStored();
    c.String("LHC", &Self::GetLHC).NotStored();
    c.String("ODD", &Self::GetODD).NotStored();
    c.String("DIL", &Self::GetDIL).NotStored();
    c.String("POR", &Self::GetPOR).NotStored();
    c.String("PSk", &Self::GetPSk).NotStored();
    c.String("OutString", &Self::GetOutString).NotStored();
    c.Object("PSKObject", &Self::GetPSKObject).NotStored();
}

VARDO_DESCRIBE(TDrawAreasRecursor) {}

// A point in a hole counts as outside. Holes that are no TAreaElement are passed over, and an area
// without a holes entity needs the outline test alone.
bool InsideWithHoles(TAreaElement& area, double x, double y)
{
    if (!area.IsPointInside(x, y))
        return false;
    if (THolesEntity* holes = area.GetHoles())
        for (int i = 0; i < holes->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TAreaElement*>(holes->GetElement(i)); hole && hole->IsPointInside(x, y))
                return false;
    return true;
}

// By codes -----------------------------------------------------------------------

QString TGordHier::NameOf(int level) const
{
    TElement* e = found_[level].Get();
    return e ? e->GetName() : QString();
}

// Level 0 searches Input, the others the node one level up. If that node is missing or is no
// entity, the level becomes empty, and so does each level set after it.
void TGordHier::Find(int level, const QString& code)
{
    TElement* parent = level == 0 ? Input() : found_[level - 1].Get();
    TEntity* entity = parent ? parent->AsEntity() : nullptr;
    found_[level] = entity ? entity->FindElementByName(code) : nullptr;
}

void TGordHier::DoIt()
{
    // Stops at the first gap: with levels 0, 1 and 3 filled and 2 empty, the output is the node of
    // level 1.
    TElement* deepest = nullptr;
    for (const auto& f : found_) {
        if (!f.Get())
            break;
        deepest = f.Get();
    }
    SetOutput(deepest);
}

// By a point ---------------------------------------------------------------------

TGordSkupina::~TGordSkupina() { Forget(); }

// Frees kept_ only when it is a converted copy; otherwise it is the map's own area. Found is left
// as it was.
void TGordSkupina::Forget()
{
    if (keptIsCopy_)
        Free(kept_);
    kept_ = nullptr;
    keptIsCopy_ = false;
    found_ = nullptr;
    node_ = nullptr;
}

QString TGordSkupina::AreaText(const char* name)
{
    return Found && found_ ? found_->GetPropertyAsString(QString::fromLatin1(name)) : QString();
}

QString TGordSkupina::GetOutString()
{
    if (!Found || !found_)
        return {};
    // With the codes A, 12, B, c and 3 this gives "A 12Bc 3".
    return GetLHC() + u' ' + GetODD() + GetDIL() + GetPOR() + u' ' + GetPSk();
}

void TGordSkupina::DoIt()
{
    // A call that arrives while a search is running returns at once and leaves the results alone.
    if (busy_)
        return;
    busy_ = true;
    quick_ = false;
    if (node_ && found_ && kept_) {
        if (InsideWithHoles(*kept_, X, Y)) {
            Found = true;
            quick_ = true;
            SetOutput(found_);
        } else
            Forget();
    } else
        Forget();
    // Found is an input as well: it has to be false on entry for a new search, as neither Forget
    // nor this method clears it.
    if (!Found) {
        SetOutput(nullptr);
        depthLimit_ = 0;
        try {
            TRecursor::DoIt();
        } catch (...) {
            busy_ = false;
            throw;
        }
    }
    if (!Found) {
        Forget();
        SetOutput(nullptr);
    }
    busy_ = false;
}

bool TGordSkupina::QGoInside(TElement* element)
{
    if (Found)
        return false;
    TEntity* entity = element ? element->AsEntity() : nullptr;
    if (!entity || dynamic_cast<TAreaElement*>(element))
        return false;
    auto* rect = dynamic_cast<TRectEntity*>(element);
    if (!rect || !rect->GetIsValid())
        return true;
    if (!rect->ContainsPointInclusive(X, Y))
        return false;
    const int level = Level();
    // Below a stand group only GEOMETRY is entered: a group at level 5 sets the limit to 6.
    // Returning before node_ is set keeps node_ on the group.
    if (depthLimit_ > 0 && level >= depthLimit_)
        return element->GetName().compare(QLatin1String("GEOMETRY"), Qt::CaseInsensitive) == 0;
    node_ = rect;
    if (dynamic_cast<nodes::TPorostniSkupina*>(element))
        depthLimit_ = level + 1;
    return true;
}

bool TGordSkupina::QProcessBefore(TElement* element)
{
    auto* area = dynamic_cast<TAreaElement*>(element);
    if (Found || !area || !area->ContainsPointInclusive(X, Y))
        return false;
    Test(area);
    return false;
}

// The test needs the plain form, but found_ keeps the original, from which AreaText reads the
// codes. A copy that misses the point is freed here.
void TGordSkupina::Test(TAreaElement* area)
{
    TAreaElement* plain = area;
    bool copy = false;
    if (auto* chain = dynamic_cast<TPolyLineAreaElement*>(area)) {
        plain = chain->GetAreaWithHoles();
        copy = true;
    }
    if (plain && InsideWithHoles(*plain, X, Y)) {
        Found = true;
        found_ = area;
        kept_ = plain;
        keptIsCopy_ = copy;
        SetOutput(area);
        return;
    }
    if (copy)
        Free(plain);
}

// Drawing the areas of a node ---------------------------------------------------

bool TDrawAreasRecursor::QGoInside(TElement* e) { return e && e->AsEntity() && !dynamic_cast<TAreaElement*>(e); }

bool TDrawAreasRecursor::QProcessBefore(TElement* e) { return dynamic_cast<TAreaElement*>(e) != nullptr; }

void TDrawAreasRecursor::Process(TElement* element)
{
    auto* area = dynamic_cast<TAreaElement*>(element);
    TDevice* device = device_.Get();
    if (!area || !device)
        return;
    if (auto* chain = dynamic_cast<TPolyLineAreaElement*>(area)) {
        // The converted copy belongs to this block and is freed after drawing; a chain that yields
        // none is skipped.
        TOwned<TAreaElement> plain(chain->GetAreaWithHoles());
        if (plain)
            device->DrawArea(plain.get());
    } else
        device->DrawArea(area);
}

} // namespace quindar::map
