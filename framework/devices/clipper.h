#pragma once
// Before a device draws a polyline or a polygon it converts the entity's
// vertices into device points (TBorderBuffer) and, when the entity reaches
// beyond the clip rectangle, clips the closed ring against it one edge at a
// time (TOrezavacPloch, Sutherland-Hodgman).
#include "framework/devices/projection.h"
#include "framework/geometry/rectangle.h"

#include <vector>

namespace framework {

class TRectEntity;

using TDevicePoints = std::vector<TDevicePoint>;

// Above 2147483647 gives 2147483647, below -2147483647 gives -2147483647,
// else the nearest integer (ties to even).
qint32 RoundClamp(long double v);

class TOrezavacPloch {
public:
    // Takes the points as its first output.
    TOrezavacPloch(const TDeviceRect& clip, TDevicePoints points);
    // The Left, Top, Right and Bottom passes that the points need.
    void Run();
    // No points when the clipper failed.
    TDevicePoints GetResult() const;
    bool Failed() const { return failed_; }

private:
    enum class TEdge { Left, Top, Right, Bottom };
    bool Outside(TEdge edge, const TDevicePoint& p) const;
    TDevicePoint Intersection(TEdge edge, const TDevicePoint& p, const TDevicePoint& c) const;
    void Emit(const TDevicePoint& p);
    void StartPass();
    void ClipPass(TEdge edge);
    void CloseRing();

    bool left_ = false;
    bool top_ = false;
    bool right_ = false;
    bool bottom_ = false;
    TDeviceRect clip_;
    TDevicePoints source_;
    TDevicePoints output_;
    size_t capacity_ = 0;
    bool failed_ = false;
};

// Converts a rect entity's coordinates to device points through the
// projection (its rectangle is the world clip rectangle).
class TBorderBuffer : public TRectangle {
    VARDO_CLASS(TBorderBuffer, TRectangle)
public:
    // The most bytes of points one entity may need (312,500 vertices).
    static constexpr qint64 kMaxBufferSize = 2500000;

    void SetProjection(TPageProjection* projection) { projection_ = projection; }
    // Converts the entity's coordinates; equal consecutive points are kept
    // once, and fewer than MinPointNo points are dropped.
    void SetRectEntity(TRectEntity* entity);
    void SetDeviceClipRect(const TDeviceRect& r) { deviceClip_ = r; }
    void SetWorldClipRect(const TWorldRect& r);
    // Clips the held points when the entity reaches beyond the world clip rectangle.
    void ClipToRect();

    const TDevicePoints& Points() const { return points_; }
    TDevicePoints TakePoints() { return std::move(points_); }
    qint32 PointNo() const { return qint32(points_.size()); }
    qint32 MinPointNo = 0;
    qint32 GetBufferSize() const { return qint32(points_.size() * sizeof(TDevicePoint)); }

private:
    TPageProjection* projection_ = nullptr;
    TRectEntity* entity_ = nullptr;
    TDeviceRect deviceClip_;
    TDevicePoints points_;
};

} // namespace framework
