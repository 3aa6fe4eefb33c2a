#pragma once
// The module init function of the report sets: registers their set and row
// classes (once), so that scripts and forms create and read them by name.
namespace forest {

void RegisterForestReportClasses();

} // namespace forest
