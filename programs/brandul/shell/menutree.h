#pragma once
// The main window's menu tree: every entry and item under its component
// name and caption. A command that opens a selection form hands its name
// to `command`; the report commands hand an empty form and their item's
// component name.
#include <QString>

#include <functional>

class QMenuBar;

namespace brandul {

void BuildMainMenu(QMenuBar& bar, const std::function<void(const QString& form, const QString& item)>& command);

} // namespace brandul
