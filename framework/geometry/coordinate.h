#pragma once
// Points as elements: TCoordinate of no particular dimension (every
// coordinate reads -1), T2DCoordinate with X and Y, T3DCoordinate adding Z.
// CS is a coordinate-system tag that is kept and copied, never interpreted.
#include "framework/geometry/worldrect.h"
#include "framework/kernel/element.h"

#include <typeinfo>

namespace framework {

class TCoordinate : public TElement {
    VARDO_CLASS(TCoordinate, TElement)
public:
    virtual double GetX() { return -1; }
    virtual double GetY() { return -1; }
    virtual double GetZ() { return -1; }
    virtual void SetX(double) {}
    virtual void SetY(double) {}
    virtual void SetZ(double) {}
    // A new coordinate of the same class with the same values and CS.
    virtual TCoordinate* Duplicate();
    // (X, Y, X, Y).
    virtual TWorldRect GetExtent();

    quint8 CS() const { return cs_; }
    void SetCS(quint8 cs) { cs_ = cs; }

    TElement* CreateEnvelope() override;
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

private:
    quint8 cs_ = 0;
};

class T2DCoordinate : public TCoordinate {
    VARDO_CLASS(T2DCoordinate, TCoordinate)
public:
    double GetX() override { return x_; }
    double GetY() override { return y_; }
    void SetX(double x) override { x_ = x; }
    void SetY(double y) override { y_ = y; }
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

private:
    double x_ = 0;
    double y_ = 0;
};

// The element as a T2DCoordinate, nullptr when it is none; quick for the
// plain 2D point that vertices nearly always are.
inline T2DCoordinate* AsCoordinate(TElement* element)
{
    if (element && typeid(*element) == typeid(T2DCoordinate))
        return static_cast<T2DCoordinate*>(element);
    return dynamic_cast<T2DCoordinate*>(element);
}

class T3DCoordinate : public T2DCoordinate {
    VARDO_CLASS(T3DCoordinate, T2DCoordinate)
public:
    double GetZ() override { return z_; }
    void SetZ(double z) override { z_ = z; }
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

private:
    double z_ = 0;
};

} // namespace framework
