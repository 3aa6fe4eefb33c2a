#pragma once
// The module init function of the code lists: registers the code-list
// object, the database classes and the record and rule classes that model
// files create by name (once; the forest element base first).
namespace forest {

void RegisterForestCodelistClasses();

} // namespace forest
