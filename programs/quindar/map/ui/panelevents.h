#pragma once
// Qt's mouse buttons and modifiers as the map's events carry them.
#include <Qt>
#include <QtGlobal>

namespace quindar::map {

// The shift state byte (shiftstate::*) of modifiers and pressed buttons.
quint8 ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// 0 left, 1 right, 2 middle.
quint8 MouseButtonOf(Qt::MouseButton button);

} // namespace quindar::map
