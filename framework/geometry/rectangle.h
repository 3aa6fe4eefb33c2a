#pragma once
// The axis-parallel rectangle as an element: two corner points that it owns.
// A new rectangle is empty (minimum 1e30, maximum -1e30), so that the first
// included point sets both corners; it is valid when its minimum does not
// exceed its maximum on either axis and no value reaches 1e30.
#include "framework/geometry/coordinate.h"

namespace framework {

inline constexpr double kEmptyRectValue = 1e30;

class TRectangle : public TElement {
    VARDO_CLASS(TRectangle, TElement)
public:
    T2DCoordinate* GetMinCorner();
    T2DCoordinate* GetMaxCorner();

    void Reset();
    bool IsValid();
    void IncludePoint(double x, double y);
    void IncludeCoordinate(TCoordinate* coordinate);
    // An invalid rectangle changes nothing.
    void IncludeRectangle(TRectangle* rectangle);
    TWorldPoint GetCenter();
    // The two share at least one point (touching edges count).
    bool Overlaps(TRectangle* other);
    // Grown by 10 units on every side.
    TWorldRect GetGrownRect();
    TWorldRect GetWorldRect();
    void MoveBy(double dx, double dy);
    // Copies the four values of another rectangle; anything else is ignored.
    void Assign(TPersistent* source);
    virtual TRectangle* Duplicate();

    double GetMinX() { return GetMinCorner()->GetX(); }
    double GetMinY() { return GetMinCorner()->GetY(); }
    double GetMaxX() { return GetMaxCorner()->GetX(); }
    double GetMaxY() { return GetMaxCorner()->GetY(); }
    void SetMinX(double v);
    void SetMinY(double v);
    void SetMaxX(double v);
    void SetMaxY(double v);
    double GetHeight() { return GetMaxY() - GetMinY(); }
    double GetWidth() { return GetMaxX() - GetMinX(); }
    // MaxY := MinY + height; MaxX := MinX + width.
    void SetHeight(double height);
    void SetWidth(double width);

    // A rectangle that nothing has been written into yet starts a value
    // written by property from the zero rectangle, not from the empty one:
    // model files leave zero coordinates out, and a loaded rectangle must
    // not keep 1e30 where the file meant 0. Including points, resetting,
    // moving or assigning ends that state.
    void PrepareForValues();
    // Sets one axis directly (no zero start), as X and Y of a rectangle
    // entity do on an invalid rectangle.
    void SetXRange(double minX, double maxX);
    void SetYRange(double minY, double maxY);

    // MinX, MinY, MaxX, MaxY as float items of a component stream.
    void WriteValues(TWriter& writer);
    void ReadValues(TReader& reader);

    int GetSize() override;
    TElement* CreateEnvelope() override;
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

private:
    void SetAll(double minX, double minY, double maxX, double maxY);

    TOwned<T2DCoordinate> min_;
    TOwned<T2DCoordinate> max_;
    bool untouched_ = true;
};

} // namespace framework
