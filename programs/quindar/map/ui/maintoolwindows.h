#pragma once
// The windows the map's main tool opens for its messages: the data viewer
// "Prohlížení zdroje dat" for an element that stands for a table and the
// options dialog "Možnosti"; the explorer, the property editor and the layer
// import dialog are registered here for the tool to make by class name.
namespace platform::db {
class TTable;
}
namespace framework {
class TElement;
}

namespace quindar::map {

// The table that the element stands for (a code list read from a table),
// nullptr for any other element.
platform::db::TTable* TableOfElement(framework::TElement* element);

void InstallMainToolWindows();

} // namespace quindar::map
