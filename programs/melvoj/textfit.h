#pragma once
// Whole texts in the fixed layouts: the layouts were drawn for narrower
// fonts than the ones that stand in for them here, so a caption that does
// not fit its control first lets the control grow into the free space
// beside it and then takes the next smaller sizes of its font.
#include <QString>

class QFont;
class QWidget;

namespace melvoj {

// The width a text needs in the control's room for it (a label's
// contents, a button's label area, an edit's text area) and that room;
// false for a control that shows no text of its own.
bool TextRoom(const QWidget& control, const QString& text, int& needed, int& room);

// Grows the control to the left and right into the free space of its
// parent, keeping a gap to the neighbours it does not already overlap,
// until it has `needed` pixels more; its centre stays where the room on
// both sides allows. Answers whether it now has them.
bool GrowIntoFreeSpace(QWidget& control, int needed);

// Every visible label and button of the window shows its whole caption,
// and no two labels of one parent run into each other.
void FitCaptions(QWidget& window);

// Every visible single field of a window opened on its data whose text
// does not fit even at the smallest size of its font grows into the free
// space beside it.
void FitFields(QWidget& window);

} // namespace melvoj
