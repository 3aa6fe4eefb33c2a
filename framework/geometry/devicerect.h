#pragma once
// Device pixels: integer points and rectangles, Y growing downwards
// (Top < Bottom), as drawing surfaces measure them.
#include <QtGlobal>

namespace framework {

struct TDevicePoint {
    qint32 X = 0;
    qint32 Y = 0;
    bool operator==(const TDevicePoint&) const = default;
};

struct TDeviceRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    bool operator==(const TDeviceRect&) const = default;
};

} // namespace framework
