/*
 * Translates Qt's modifiers and mouse buttons into the byte codes of the map's events, joining one
 * flag for each key or button held.
 */
#include "programs/quindar/map/ui/panelevents.h"

#include "programs/quindar/map/draw/maptools.h"

namespace quindar::map {

quint8 ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    quint8 shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= shiftstate::Shift;
    if (modifiers & Qt::AltModifier)
        shift |= shiftstate::Alt;
    if (modifiers & Qt::ControlModifier)
        shift |= shiftstate::Ctrl;
    if (buttons & Qt::LeftButton)
        shift |= shiftstate::Left;
    if (buttons & Qt::RightButton)
        shift |= shiftstate::Right;
    if (buttons & Qt::MiddleButton)
        shift |= shiftstate::Middle;
    return shift;
}

// A button other than right or middle, such as a side button, gives 0, the same as left.
quint8 MouseButtonOf(Qt::MouseButton button)
{
    return button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : 0;
}

} // namespace quindar::map
