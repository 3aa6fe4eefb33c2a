#pragma once
// Registers every report, spreadsheet, MZD and parcel command of the main
// window under the component name of its menu item.
namespace brandul::reports {

void RegisterReportCommands();

} // namespace brandul::reports
