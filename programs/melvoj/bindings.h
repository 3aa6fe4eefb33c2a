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

// Where a code-list combo takes its items: a table of the program's code
// lists, or one of the unit's management-set directory filled at opening.
enum class TListSource { CodeLists, ManagementSet };

struct TCodeListBinding {
    const char* combo;
    TListSource source;
    const char* table;
    int mode;                       // item mode of the combo
    const char* column;             // the items
    const char* valueColumn = nullptr; // modes 3 and 4: the values
    int rows = 0;                   // rows shown when dropped (0: the default)
};

// The lists of the code-list combos known when the window is built or
// the unit is opened (the cadastre lists follow the current stand group).
std::span<const TCodeListBinding> CodeListBindings();

} // namespace melvoj
