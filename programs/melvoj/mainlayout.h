#pragma once
// The data-entry controls of the main window as data: one line a control in
// the order they are created, which is also their tab order. Places are
// logical pixels of the data panel. A code-list or navigation combo comes
// right before the field it is paired with and is placed from it.
#include <span>

namespace melvoj {

enum class TControlKind {
    Field,     // a single-cell field bound to one property
    NavCombo,  // lists the elements of one level and makes the picked one current
    CodeCombo, // lists a code list and writes the picked code into its field
    Grid,      // a multi-row grid of one set of elements
    GridCombo, // a code-list combo opened over one column of a grid
};

struct TControlSpec {
    TControlKind kind;
    const char* name;
    const char* label = nullptr; // caption of the label above (none when null)
    int labelTop = 0;            // the field's top is labelTop + 11
    int left = 0;
    int width = 0;  // fields and grids; navigation combos: their own width
    int limit = 0;  // characters accepted; -1 shows a computed value; 0 none set
    int height = 19;
    int widest = 0; // code-list combos: the width while dropped down
};

// Every data-entry control of the window, in creation order.
std::span<const TControlSpec> MainFormControls();

// Controls that only an edition of the unit header shows; hidden otherwise.
std::span<const char* const> EditionOnlyControls();

} // namespace melvoj
