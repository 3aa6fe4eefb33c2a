/*
 * Keeps a snapshot of what is visible: a pan, zoom or turn of the projection made after
 * PrepareForDevice is not seen until the next call.
 */
#include "framework/interpret/rectinterpret.h"

#include <algorithm>

namespace framework {

// A base class only: its subclasses are registered by name.
VARDO_DESCRIBE(TRectInterpret) {}

void TRectInterpret::PrepareForDevice(TDevice* device)
{
    TInterpret::PrepareForDevice(device);
    TPageProjection* projection = device ? device->Projection() : nullptr;
    visible_ = projection ? projection->GetClipWorldRect() : TWorldRect{};
    if (!projection || projection->Angle == 0)
        return;
    // The corners are turned in copies because the union below still needs the unturned bounds;
    // the result therefore covers at least the clip rectangle.
    double minX = visible_.MinX, minY = visible_.MinY;
    double maxX = visible_.MaxX, maxY = visible_.MaxY;
    device->RotateBackPoint(minX, minY);
    device->RotateBackPoint(maxX, maxY);
    visible_.MinX = std::min(visible_.MinX, minX);
    visible_.MinY = std::min(visible_.MinY, minY);
    visible_.MaxX = std::max(visible_.MaxX, maxX);
    visible_.MaxY = std::max(visible_.MaxY, maxY);
}

} // namespace framework
