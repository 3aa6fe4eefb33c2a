#pragma once
// The computations of the main window: the report tables (with or without
// their workbooks), the recognised stands, the care plans and subsidies,
// and the owner list.
namespace brandul::reports {

void RegisterComputationCommands();

} // namespace brandul::reports
