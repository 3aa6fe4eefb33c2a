#pragma once
// What a user does to the widgets of a program, done through synthesized
// key and mouse events: find a widget by its object name (the open modal
// dialog first, then the visible windows), a cell of a data-entry grid by
// "grid#PROPERTY ROW", focus it, type, press keys, click, choose a combo
// box item, and read the text it shows. Scripted runs and the form probe
// share these steps.
#include <QString>

#include <optional>

class QAction;
class QWidget;

namespace dialogs::uiscript {

// A step that cannot be done (a missing widget, an unknown key); the text is Czech.
// NotShown: the named control is in no shown window (yet).
struct TStepError {
    QString Text;
    bool NotShown = false;
};

// A widget, a menu action, or a cell of a grid.
struct TTarget {
    QWidget* Widget = nullptr;
    QAction* Action = nullptr;
    int Row = -1, Column = -1; // a grid cell: the widget's row and column
    bool IsCell() const { return Row >= 0 && Column >= 0; }
};

// NAME is an object name, or "grid#PROPERTY" with `row` the cell's data row
// (1 the first); raises TStepError when there is no such widget or cell.
TTarget FindTarget(const QString& name, std::optional<int> row = std::nullopt);

// Gives the target the keyboard focus (a cell becomes the grid's current cell).
void Focus(const TTarget& target);
// The widget that takes typed keys: the focused one, or its grid's open cell editor.
QWidget* KeyReceiver();
// Types the text key by key into the focused widget, as a user does.
void TypeText(const QString& text);
// Starts a fresh edit of the focused widget: its text is selected and removed.
void ClearEdit();
// Presses the keys one by one: "Tab", "Return" (also "Enter"), "PgDown",
// "Alt+PgDown", "Ctrl+Delete", "F2", a single character …; several are
// separated by blanks. Raises TStepError for a key it does not know.
void PressKeys(const QString& keys);
// Clicks a button or any widget in its middle; triggers a menu action.
void Click(const TTarget& target);
// Picks the combo box item whose trimmed text is `item`, as a user does.
void Choose(const TTarget& target, const QString& item);
// The text the target shows: a window its caption, a field or cell its text,
// a combo box its current item.
QString ShownText(const TTarget& target);
// Closes the target's window as its close button does.
void CloseWindow(const TTarget& target);

} // namespace dialogs::uiscript
