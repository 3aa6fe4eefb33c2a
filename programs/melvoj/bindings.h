#pragma once
// What each data-entry control of the main window shows: the level of the
// current position it is bound to, the element property, what may be typed
// and how a number is displayed; and the columns of the row grids.
#include <QString>

#include <span>

namespace melvoj {

enum class TLevel { Compartment, Subcompartment, Stand, StandGroup, Storey };

struct TFieldBinding {
    const char* name;
    TLevel level;
    const char* property;
    char input = 0;      // 'I' digits, 'A' letters, 'F' decimal, 0 any
    int decimals = 0;    // 'F': most places after the point
    bool twoDecimals = false; // shown with 2 decimals in a width of 6
};

// Every single field, in the order the display refresh binds them.
std::span<const TFieldBinding> FieldBindings();

enum class TAlign { Left, Centre, Right };

struct TGridColumn {
    const char* property;
    const char* title;
    int width;
    TAlign align = TAlign::Centre;
    int limit = 0;
    char input = 0;
    int decimals = 0;
    bool hidden = false;
};

struct TGridBinding {
    const char* name;
    bool titleRow;
    std::span<const TGridColumn> columns; // in the element class's order
};

// The six row grids with their shown columns.
std::span<const TGridBinding> GridBindings();

} // namespace melvoj
