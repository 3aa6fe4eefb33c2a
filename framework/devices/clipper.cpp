#include "framework/devices/clipper.h"

#include "framework/geometry/rectentity.h"

#include <cmath>

namespace framework {

qint32 RoundClamp(long double v)
{
    if (v > 2147483647.0L)
        return 2147483647;
    if (v < -2147483647.0L)
        return -2147483647;
    return qint32(std::nearbyint(v));
}

TOrezavacPloch::TOrezavacPloch(const TDeviceRect& clip, TDevicePoints points) : clip_(clip), output_(std::move(points))
{
    capacity_ = output_.size();
    for (const TDevicePoint& p : output_) {
        left_ = left_ || p.X < clip_.Left;
        top_ = top_ || p.Y < clip_.Top;
        right_ = right_ || p.X > clip_.Right;
        bottom_ = bottom_ || p.Y > clip_.Bottom;
    }
}

bool TOrezavacPloch::Outside(TEdge edge, const TDevicePoint& p) const
{
    switch (edge) {
    case TEdge::Left: return p.X < clip_.Left;
    case TEdge::Top: return p.Y < clip_.Top;
    case TEdge::Right: return p.X > clip_.Right;
    case TEdge::Bottom: return p.Y > clip_.Bottom;
    }
    return false;
}

TDevicePoint TOrezavacPloch::Intersection(TEdge edge, const TDevicePoint& p, const TDevicePoint& c) const
{
    const long double px = p.X, py = p.Y, cx = c.X, cy = c.Y;
    if (edge == TEdge::Left || edge == TEdge::Right) {
        const long double x = edge == TEdge::Left ? clip_.Left : clip_.Right;
        return {qint32(x), RoundClamp(py + (x - px) * (cy - py) / (cx - px))};
    }
    const long double y = edge == TEdge::Top ? clip_.Top : clip_.Bottom;
    const qint32 x = RoundClamp(px + (y - py) * (cx - px) / (cy - py));
    // The bottom edge is emitted one row below it.
    return {x, edge == TEdge::Bottom ? clip_.Bottom + 1 : clip_.Top};
}

void TOrezavacPloch::Emit(const TDevicePoint& p)
{
    if (output_.size() >= capacity_) {
        failed_ = true;
        return;
    }
    output_.push_back(p);
}

void TOrezavacPloch::StartPass()
{
    source_ = std::move(output_);
    output_.clear();
    capacity_ = 2 * source_.size();
    output_.reserve(capacity_);
}

void TOrezavacPloch::ClipPass(TEdge edge)
{
    TDevicePoint previous = source_.back();
    for (const TDevicePoint& current : source_) {
        const bool currentOut = Outside(edge, current);
        const bool previousOut = Outside(edge, previous);
        if (currentOut && !previousOut) {
            Emit(Intersection(edge, previous, current));
        } else if (!currentOut) {
            if (previousOut)
                Emit(Intersection(edge, previous, current));
            Emit(current);
        }
        previous = current;
    }
}

void TOrezavacPloch::CloseRing()
{
    if (output_.size() > 2 && !(output_.front() == output_.back()))
        Emit(output_.front());
}

void TOrezavacPloch::Run()
{
    if (failed_)
        return;
    StartPass();
    const std::pair<bool, TEdge> passes[] = {
        {left_, TEdge::Left}, {top_, TEdge::Top}, {right_, TEdge::Right}, {bottom_, TEdge::Bottom}};
    for (const auto& [needed, edge] : passes) {
        if (!needed)
            continue;
        if (source_.empty() || failed_)
            break;
        ClipPass(edge);
        CloseRing();
        StartPass();
    }
    output_.clear();
}

TDevicePoints TOrezavacPloch::GetResult() const { return failed_ ? TDevicePoints{} : source_; }

VARDO_DESCRIBE(TBorderBuffer)
{
    c.Integer("PointNo", &Self::PointNo).NotStored();
    c.Integer("MinPointNo", &Self::MinPointNo);
    c.Integer("BufferSize", &Self::GetBufferSize).NotStored();
}

void TBorderBuffer::SetWorldClipRect(const TWorldRect& r)
{
    Reset();
    IncludePoint(r.MinX, r.MinY);
    IncludePoint(r.MaxX, r.MaxY);
}

void TBorderBuffer::SetRectEntity(TRectEntity* entity)
{
    entity_ = entity;
    points_.clear();
    if (MinPointNo == 0)
        MinPointNo = 3;
    if (!entity || !projection_)
        return;
    const qint64 count = entity->GetCount();
    if (count * qint64(sizeof(TDevicePoint)) > kMaxBufferSize)
        return;
    points_.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto* c = AsCoordinate(entity->GetElement(i));
        if (!c)
            continue;
        const TDevicePoint p{projection_->WorldXToDevice(c->GetX()), projection_->WorldYToDevice(c->GetY())};
        if (!points_.empty() && points_.back() == p)
            continue;
        points_.push_back(p);
    }
    if (qint32(points_.size()) < MinPointNo)
        points_.clear();
}

void TBorderBuffer::ClipToRect()
{
    if (points_.empty() || !entity_)
        return;
    if (entity_->LiesWithin(GetMinX(), GetMinY(), GetMaxX(), GetMaxY()))
        return;
    TOrezavacPloch clipper(deviceClip_, std::move(points_));
    clipper.Run();
    points_ = clipper.GetResult();
}

} // namespace framework
