#pragma once
// TRectInterpret: the base of the interpreters that draw only what can be
// seen. Each time a device is handed to it, it records the world rectangle
// visible on the device: the projection's clip rectangle, widened by its
// corners turned back when the projection is turned.
#include "framework/interpret/interpret.h"

namespace framework {

class TRectInterpret : public TInterpret {
    VARDO_CLASS(TRectInterpret, TInterpret)
public:
    void PrepareForDevice(TDevice* device) override;

    double GetVisibleMinX() const { return visible_.MinX; }
    double GetVisibleMinY() const { return visible_.MinY; }
    double GetVisibleMaxX() const { return visible_.MaxX; }
    double GetVisibleMaxY() const { return visible_.MaxY; }

private:
    TWorldRect visible_;
};

} // namespace framework
