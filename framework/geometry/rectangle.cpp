#include "framework/geometry/rectangle.h"

#include "framework/model/streamitems.h"

#include <cmath>

namespace framework {

VARDO_DESCRIBE(TRectangle)
{
    c.Float("MinX", &Self::GetMinX, &Self::SetMinX);
    c.Float("MinY", &Self::GetMinY, &Self::SetMinY);
    c.Float("MaxX", &Self::GetMaxX, &Self::SetMaxX);
    c.Float("MaxY", &Self::GetMaxY, &Self::SetMaxY);
    c.Float("Height", &Self::GetHeight, &Self::SetHeight);
    c.Float("Width", &Self::GetWidth, &Self::SetWidth);
}

namespace {
T2DCoordinate* Corner(TOwned<T2DCoordinate>& corner, double value)
{
    if (!corner) {
        corner.reset(new T2DCoordinate());
        corner->SetX(value);
        corner->SetY(value);
    }
    return corner.get();
}
} // namespace

T2DCoordinate* TRectangle::GetMinCorner() { return Corner(min_, kEmptyRectValue); }
T2DCoordinate* TRectangle::GetMaxCorner() { return Corner(max_, -kEmptyRectValue); }

void TRectangle::SetAll(double minX, double minY, double maxX, double maxY)
{
    GetMinCorner()->SetX(minX);
    GetMinCorner()->SetY(minY);
    GetMaxCorner()->SetX(maxX);
    GetMaxCorner()->SetY(maxY);
}

void TRectangle::PrepareForValues()
{
    if (untouched_)
        SetAll(0, 0, 0, 0);
    untouched_ = false;
}

void TRectangle::SetXRange(double minX, double maxX)
{
    untouched_ = false;
    GetMinCorner()->SetX(minX);
    GetMaxCorner()->SetX(maxX);
}

void TRectangle::SetYRange(double minY, double maxY)
{
    untouched_ = false;
    GetMinCorner()->SetY(minY);
    GetMaxCorner()->SetY(maxY);
}

void TRectangle::Reset()
{
    untouched_ = false;
    SetAll(kEmptyRectValue, kEmptyRectValue, -kEmptyRectValue, -kEmptyRectValue);
}

bool TRectangle::IsValid()
{
    const double minX = GetMinX(), minY = GetMinY(), maxX = GetMaxX(), maxY = GetMaxY();
    auto inRange = [](double v) { return std::abs(v) < kEmptyRectValue; };
    return minX <= maxX && minY <= maxY && inRange(minX) && inRange(minY) && inRange(maxX) && inRange(maxY);
}

void TRectangle::IncludePoint(double x, double y)
{
    untouched_ = false;
    T2DCoordinate* lo = GetMinCorner();
    T2DCoordinate* hi = GetMaxCorner();
    if (lo->GetX() > x)
        lo->SetX(x);
    if (!(x <= hi->GetX()))
        hi->SetX(x);
    if (lo->GetY() > y)
        lo->SetY(y);
    if (!(y <= hi->GetY()))
        hi->SetY(y);
}

void TRectangle::IncludeCoordinate(TCoordinate* coordinate)
{
    if (coordinate)
        IncludePoint(coordinate->GetX(), coordinate->GetY());
}

void TRectangle::IncludeRectangle(TRectangle* rectangle)
{
    if (!rectangle || !rectangle->IsValid())
        return;
    IncludePoint(rectangle->GetMinX(), rectangle->GetMinY());
    IncludePoint(rectangle->GetMaxX(), rectangle->GetMaxY());
}

TWorldPoint TRectangle::GetCenter()
{
    return {(GetMaxX() - GetMinX()) / 2 + GetMinX(), (GetMaxY() - GetMinY()) / 2 + GetMinY()};
}

bool TRectangle::Overlaps(TRectangle* other)
{
    return other && GetMinX() <= other->GetMaxX() && GetMaxX() >= other->GetMinX() && GetMinY() <= other->GetMaxY() &&
           GetMaxY() >= other->GetMinY();
}

TWorldRect TRectangle::GetGrownRect() { return {GetMinX() - 10, GetMinY() - 10, GetMaxX() + 10, GetMaxY() + 10}; }

TWorldRect TRectangle::GetWorldRect() { return {GetMinX(), GetMinY(), GetMaxX(), GetMaxY()}; }

void TRectangle::MoveBy(double dx, double dy)
{
    untouched_ = false;
    SetAll(GetMinX() + dx, GetMinY() + dy, GetMaxX() + dx, GetMaxY() + dy);
}

void TRectangle::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TRectangle*>(source);
    if (!other)
        return;
    untouched_ = false;
    SetAll(other->GetMinX(), other->GetMinY(), other->GetMaxX(), other->GetMaxY());
}

TRectangle* TRectangle::Duplicate()
{
    auto* copy = static_cast<TRectangle*>(ClassInfo().Create());
    copy->Assign(this);
    return copy;
}

void TRectangle::SetMinX(double v)
{
    PrepareForValues();
    GetMinCorner()->SetX(v);
}

void TRectangle::SetMinY(double v)
{
    PrepareForValues();
    GetMinCorner()->SetY(v);
}

void TRectangle::SetMaxX(double v)
{
    PrepareForValues();
    GetMaxCorner()->SetX(v);
}

void TRectangle::SetMaxY(double v)
{
    PrepareForValues();
    GetMaxCorner()->SetY(v);
}

void TRectangle::SetHeight(double height)
{
    PrepareForValues();
    SetMaxY(GetMinY() + height);
}

void TRectangle::SetWidth(double width)
{
    PrepareForValues();
    SetMaxX(GetMinX() + width);
}

int TRectangle::GetSize() { return inherited::GetSize() + GetMinCorner()->GetSize() + GetMaxCorner()->GetSize(); }

TElement* TRectangle::CreateEnvelope() { return Duplicate(); }

void TRectangle::WriteValues(TWriter& writer)
{
    WriteFloatItem(writer, GetMinX());
    WriteFloatItem(writer, GetMinY());
    WriteFloatItem(writer, GetMaxX());
    WriteFloatItem(writer, GetMaxY());
}

void TRectangle::ReadValues(TReader& reader)
{
    const double minX = ReadFloatItem(reader);
    const double minY = ReadFloatItem(reader);
    const double maxX = ReadFloatItem(reader);
    const double maxY = ReadFloatItem(reader);
    SetXRange(minX, maxX);
    SetYRange(minY, maxY);
}

void TRectangle::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    WriteValues(writer);
}

void TRectangle::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    ReadValues(reader);
}

} // namespace framework
