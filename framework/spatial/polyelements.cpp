/*
 * Measures polylines and areas and tests points against them. The loops read vertices through the
 * virtual GetCoordsCount and GetCoordinate, so the same code serves a plain area, whose elements
 * are its vertices, and a chain area, whose elements are polylines. Holes live in a separate
 * entity owned by the area and are looked at only by the methods that ask for them. A chain area
 * keeps one direction bit per part, and inserting or removing a part has to shift the bits along
 * with the list.
 */
#include "framework/spatial/polyelements.h"

#include "framework/geometry/clipping.h"
#include "framework/geometry/measuring.h"
#include "framework/kernel/message.h"
#include "platform/ui/interaction.h"

#include <cmath>
#include <typeinfo>

namespace framework {

VARDO_DESCRIBE(TPolyElement)
{
    c.Integer("CoordsCount", &Self::GetCoordsCount).NotStored();
    c.Float("Length", &Self::GetLength).NotStored();
    c.Float("Area1", &Self::GetArea1).NotStored();
}

qint32 TPolyElement::GetCoordsCount() { return GetCount(); }

T2DCoordinate* TPolyElement::GetCoordinate(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return AsCoordinate(GetElement(index));
}

double TPolyElement::GetCoordX(int index)
{
    if (index >= GetCoordsCount())
        return 0;
    T2DCoordinate* c = GetCoordinate(index);
    return c ? c->GetX() : 0;
}

double TPolyElement::GetCoordY(int index)
{
    if (index >= GetCoordsCount())
        return 0;
    T2DCoordinate* c = GetCoordinate(index);
    return c ? c->GetY() : 0;
}

// With 4 vertices read backward, index 0 gives vertex 3 and index 3 gives vertex 0.
T2DCoordinate* TPolyElement::GetCoordinateDirected(int index, bool forward)
{
    const int count = GetCoordsCount();
    if (index >= count)
        return nullptr;
    return GetCoordinate(forward ? index : count - index - 1);
}

// Writes one point for every position, gaps included, so an index into out means the same as in
// GetCoordinate.
void TPolyElement::CopyVertices(std::vector<TWorldPoint>& out)
{
    out.clear();
    const int count = GetCoordsCount();
    out.reserve(size_t(count));
    // The list is read directly only for exactly TAreaElement; a derived class may find its
    // vertices elsewhere, as TPolyLineAreaElement does in its parts.
    std::vector<TElement*>* list = typeid(*this) == typeid(TAreaElement) ? ExistingList() : nullptr;
    for (int i = 0; i < count; ++i) {
        TElement* e = list ? (*list)[size_t(i)] : nullptr;
        // The exact type is checked because a class derived from T2DCoordinate could override GetX
        // and GetY, which the qualified calls below would bypass.
        if (e && typeid(*e) == typeid(T2DCoordinate)) {
            // The plain 2D point, read without a virtual call.
            auto* c = static_cast<T2DCoordinate*>(e);
            out.push_back({c->T2DCoordinate::GetX(), c->T2DCoordinate::GetY()});
            continue;
        }
        T2DCoordinate* c = GetCoordinate(i);
        out.push_back(c ? TWorldPoint{c->GetX(), c->GetY()} : TWorldPoint{});
    }
}

// A position without a coordinate drops both the segment into it and the one out of it; the gap is
// not bridged.
double TPolyElement::GetLength()
{
    const int count = GetCoordsCount();
    double length = 0;
    T2DCoordinate* previous = GetCoordinate(0);
    for (int i = 1; i < count; ++i) {
        T2DCoordinate* c = GetCoordinate(i);
        if (previous && c)
            length += PointDistance(previous->GetX(), previous->GetY(), c->GetX(), c->GetY());
        previous = c;
    }
    return length;
}

// The ring (0,0), (0,2), (2,2), (2,0) gains 2 * (2 + 2) / 2 = 4 on its top edge and 0 on the
// others, so the sum is 4; the same ring run the other way gives -4.
double TPolyElement::RingArea()
{
    T2DCoordinate* first = GetCoordinate(0);
    if (!first)
        return 0;
    const int count = GetCoordsCount();
    double sum = 0;
    double px = first->GetX();
    double py = first->GetY();
    for (int i = 1; i < count; ++i) {
        T2DCoordinate* c = GetCoordinate(i);
        if (!c) {
            platform::Ui().Error(QStringLiteral("GetCalculatedArea Error"));
            return sum;
        }
        const double x = c->GetX();
        const double y = c->GetY();
        sum += (x - px) * (y + py) / 2;
        px = x;
        py = y;
    }
    // The edge from the last vertex back to the first closes the ring, so the first vertex need
    // not be repeated; if it is, this term is 0.
    sum += (first->GetX() - px) * (py + first->GetY()) / 2;
    return sum;
}

double TPolyElement::GetArea1() { return RingArea(); }

// The coordinate elements themselves are passed on, not copies. The count is read before the loop,
// so appending a polyline to itself also ends.
void TPolyElement::AppendPart(TPolyElement* part, bool forward)
{
    if (!part)
        return;
    const int count = part->GetCount();
    for (int i = 0; i < count; ++i)
        SetNextElement(part->GetElement(forward ? i : count - 1 - i));
}

VARDO_DESCRIBE(TPolyLineElement) {}

void TPolyLineElement::GetVertexXY(int index, bool forward, double& x, double& y)
{
    T2DCoordinate* c = index >= 0 ? GetCoordinateDirected(index, forward) : nullptr;
    x = c ? c->GetX() : 0;
    y = c ? c->GetY() : 0;
}

// The distance test is strict: a point exactly at the tolerance is a miss. Segments with a missing
// end are skipped.
bool TPolyLineElement::ContainsPoint(TCoordinate* p, double tolerance)
{
    if (!p)
        return false;
    const int count = GetCoordsCount();
    for (int i = 0; i + 1 < count; ++i) {
        T2DCoordinate* a = GetCoordinate(i);
        T2DCoordinate* b = GetCoordinate(i + 1);
        if (!a || !b)
            continue;
        bool on = false;
        double fx = 0, fy = 0, dist = 0;
        ProjectPointOnSegment(p->GetX(), p->GetY(), a->GetX(), a->GetY(), b->GetX(), b->GetY(), on, fx, fy, dist);
        if (on && dist < tolerance)
            return true;
    }
    return false;
}

VARDO_DESCRIBE(THolesEntity)
{
    c.Object("OwnerArea", &Self::OwnerArea).NotStored();
}

VARDO_DESCRIBE(TAreaElement)
{
    c.Object("Holes", &Self::GetHoles, &Self::SetHoles);
    c.Boolean("IsHole", &Self::IsHole);
    c.Object("HoleOwnerArea", &Self::GetHoleOwnerArea).NotStored();
    c.Float("Area1", &Self::GetArea1).NotStored();
    c.Float("WholeArea", &Self::GetWholeArea).NotStored();
    c.Float("SavedArea", &Self::SavedArea).ReadOnly().NotStored();
}

// The area owns its holes entity. The pointer is cleared before Free, so anything that asks for
// the holes meanwhile gets nullptr and not an entity being freed.
void TAreaElement::BeforeDestruction()
{
    THolesEntity* holes = holes_;
    holes_ = nullptr;
    Free(holes);
    inherited::BeforeDestruction();
}

// SavedArea is refreshed only here, so after a change of vertices it keeps the old value until
// WholeArea or Area1 is read again.
double TAreaElement::GetWholeArea()
{
    SavedArea = RingArea();
    return SavedArea;
}

// The absolute value makes a hole count the same whichever way its ring runs: 100 with a hole of
// 10 or -10 gives 90. Holes inside a hole are not added back.
double TAreaElement::GetArea1()
{
    double area = GetWholeArea();
    if (holes_)
        for (int i = 0; i < holes_->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TAreaElement*>(holes_->GetElement(i)))
                area -= std::fabs(hole->GetWholeArea());
    return area;
}

bool TAreaElement::IsPointInside(double x, double y) { return IsPointInPolygon(this, {x, y}); }

// Takes over the new entity and frees the old one; nullptr just drops the holes. Setting the
// present entity again must return early, or it would be freed while still in use.
void TAreaElement::SetHoles(THolesEntity* holes)
{
    if (holes == holes_)
        return;
    THolesEntity* old = holes_;
    holes_ = holes;
    Free(old);
    if (holes_)
        holes_->SetOwnerArea(this);
}

// The holes entity is made with the first hole. The IsHole mark is what lets GetHoleOwnerArea
// start its search.
void TAreaElement::AddHole(TAreaElement* hole)
{
    if (!hole)
        return;
    if (!holes_)
        SetHoles(new THolesEntity());
    holes_->AddElementAndInclude(hole);
    hole->IsHole = true;
}

// Climbs from the hole to the holes entity among its owners, which refers on to the area.
TAreaElement* TAreaElement::GetHoleOwnerArea()
{
    if (!IsHole)
        return nullptr;
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (auto* holes = dynamic_cast<THolesEntity*>(GetOwner(i)))
            return holes->OwnerArea();
    return nullptr;
}

TAreaElement* TAreaElement::FindHoleContaining(double x, double y)
{
    if (holes_)
        for (int i = 0; i < holes_->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TAreaElement*>(holes_->GetElement(i)); hole && hole->IsPointInside(x, y))
                return hole;
    return nullptr;
}

bool TAreaElement::ContainsPointExact(double x, double y) { return IsPointInside(x, y) && !FindHoleContaining(x, y); }

bool TAreaElement::ContainsPoint(TCoordinate* p, double tolerance)
{
    if (!p)
        return false;
    const double x = p->GetX();
    const double y = p->GetY();
    // The tolerance enters only this rectangle test, which spares the walk over the ring. A point
    // that passes must still lie exactly inside the ring and outside the holes.
    if (!ContainsRect(x - tolerance, y - tolerance, x + tolerance, y + tolerance))
        return false;
    return ContainsPointExact(x, y);
}

bool IsPointInPolygon(TPolyElement* area, TWorldPoint p)
{
    if (!area)
        return false;
    // One buffer per thread keeps its capacity between calls, and the lambda can use it without a
    // capture.
    thread_local std::vector<TWorldPoint> ring;
    area->CopyVertices(ring);
    return IsPointInRing(int(ring.size()), [](int i) { return ring[size_t(i)]; }, p);
}

VARDO_DESCRIBE(TPolyLineAreaElement)
{
    c.String("LinesOriginesHex", &Self::GetLinesOriginesHex, &Self::SetLinesOriginesHex);
}

// Parts of 3 and 4 vertices give 2 + 3 = 5, so each joint is counted once.
qint32 TPolyLineAreaElement::GetCoordsCount()
{
    qint32 sum = 0;
    for (int k = 0; k < GetCount(); ++k)
        if (auto* part = dynamic_cast<TPolyLineElement*>(GetElement(k)))
            sum += part->GetCoordsCount() - 1;
    return sum;
}

// Walks the parts until one covers the index. With parts of 3 and 4 vertices, index 3 passes the
// first, which covers 0 and 1, and becomes vertex 3 - 2 = 1 of the second, counted in that part's
// direction.
T2DCoordinate* TPolyLineAreaElement::GetCoordinate(int index)
{
    if (index < 0)
        return nullptr;
    int start = 0;
    for (int k = 0; k < GetCount(); ++k) {
        auto* part = dynamic_cast<TPolyLineElement*>(GetElement(k));
        if (!part)
            continue;
        const int covered = part->GetCoordsCount() - 1;
        if (index < start + covered)
            return part->GetCoordinateDirected(index - start, GetDirection(k));
        start += covered;
    }
    return nullptr;
}

void TPolyLineAreaElement::AppendPart(TPolyElement* part, bool forward)
{
    if (!part)
        return;
    AddElementAndInclude(part);
    // The bit belongs to the part's index, which is the last one only after the part has been
    // added.
    SetDirection(GetCount() - 1, forward);
}

// The part goes in before its bit, since InsertDirection works out the old number of parts from
// the list.
void TPolyLineAreaElement::InsertPart(int index, TPolyLineElement* part, bool forward)
{
    InsertElement(index, part);
    InsertDirection(index, forward);
}

void TPolyLineAreaElement::SetElementToRemove(TElement* element)
{
    if (auto* part = dynamic_cast<TPolyLineElement*>(element)) {
        // The bits are shifted while the part is still in the list, as both its index and the
        // number of parts are needed.
        const int at = IndexOfElement(part);
        if (at >= 0)
            RemoveDirection(at);
    }
    inherited::SetElementToRemove(element);
}

void TPolyLineAreaElement::HandleMessage(TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    if (handled || !message || message->Message() != 57)
        return;
    auto* sender = dynamic_cast<TPolyLineElement*>(message->Sender());
    auto* data = dynamic_cast<TPolyLineElement*>(message->Data());
    const int at = sender ? IndexOfElement(sender) : -1;
    if (!data || at < 0)
        return;
    const bool forward = GetDirection(at);
    // The new part takes the sender's direction and the place next to the sender's first vertex.
    // For a sender at 2 that is index 2 when it runs forward, pushing the sender to 3, and index 3
    // when it runs backward.
    InsertPart(forward ? at : at + 1, data, forward);
    handled = true;
}

TAreaElement* TPolyLineAreaElement::BuildArea()
{
    auto* area = new TAreaElement();
    bool firstPart = true;
    for (int k = 0; k < GetCount(); ++k) {
        auto* part = dynamic_cast<TPolyLineElement*>(GetElement(k));
        if (!part)
            continue;
        const bool forward = GetDirection(k);
        // Later parts start at 1, because their first vertex repeats the last one of the part
        // before. The last part keeps its end, so parts of 3 and 4 vertices give 6 copies, one
        // more than GetCoordsCount.
        for (int i = firstPart ? 0 : 1; i < part->GetCoordsCount(); ++i)
            if (T2DCoordinate* c = part->GetCoordinateDirected(i, forward))
                area->SetNextElement(c->Duplicate());
        // A flag and not k == 0, since elements that are no polylines are skipped and may come
        // first.
        firstPart = false;
    }
    area->SetRectangle(GetRectangle()->Duplicate());
    return area;
}

TAreaElement* TPolyLineAreaElement::GetAreaWithHoles()
{
    TAreaElement* area = BuildArea();
    if (THolesEntity* holes = GetHoles())
        for (int i = 0; i < holes->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TPolyLineAreaElement*>(holes->GetElement(i)))
                area->AddHole(hole->BuildArea());
    return area;
}

// Every call builds a plain copy and frees it again, so for many points it is cheaper to keep one
// area from GetAreaWithHoles.
bool TPolyLineAreaElement::IsPointInside(double x, double y)
{
    TOwned<TAreaElement> area(GetAreaWithHoles());
    return area->IsPointInside(x, y);
}

// Part 10 is bit 2 of byte 1. A part without a stored byte reads as backward.
bool TPolyLineAreaElement::GetDirection(int part) const
{
    if (part < 0 || part / 8 >= directions_.size())
        return false;
    return (quint8(directions_.at(part / 8)) & (1 << (part % 8))) != 0;
}

void TPolyLineAreaElement::SetDirection(int part, bool forward)
{
    if (part < 0)
        return;
    // The new bytes are zero, so parts without a bit of their own yet stay backward.
    if (directions_.size() < part / 8 + 1)
        directions_.append(QByteArray(part / 8 + 1 - directions_.size(), '\0'));
    const quint8 mask = quint8(1 << (part % 8));
    quint8 byte = quint8(directions_.at(part / 8));
    directions_[part / 8] = char(forward ? (byte | mask) : (byte & ~mask));
}

// Moves each later bit down by one: 1, 0, 1 without part 1 starts 1, 1. The old last bit stays
// behind and is overwritten when another part is added there.
void TPolyLineAreaElement::RemoveDirection(int part)
{
    if (directions_.isEmpty())
        return;
    for (int i = part + 1; i < GetCount(); ++i)
        SetDirection(i - 1, GetDirection(i));
}

void TPolyLineAreaElement::InsertDirection(int part, bool forward)
{
    // Called after the part is in the list: the old parts were count - 1.
    const int count = GetCount() - 1;
    // Runs from the top down so that no bit is overwritten before it has moved.
    if (!directions_.isEmpty() && part < count)
        for (int n = count - 1; n >= part; --n)
            SetDirection(n + 1, GetDirection(n));
    SetDirection(part, forward);
}

// Part 0 is the lowest bit of the first byte, so forward, backward, forward gives 05.
QString TPolyLineAreaElement::GetLinesOriginesHex() const { return QString::fromLatin1(directions_.toHex().toUpper()); }

// A pair that is not hexadecimal becomes a zero byte, which keeps the later pairs at their parts;
// an odd last digit is ignored.
void TPolyLineAreaElement::SetLinesOriginesHex(const QString& hex)
{
    directions_.clear();
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int byte = hex.mid(i, 2).toInt(&ok, 16);
        directions_.append(char(ok ? byte : 0));
    }
}

} // namespace framework
