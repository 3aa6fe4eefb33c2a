#pragma once
// The module init function of model files: registers the loader and saver
// tools (TLoader, TLoad, TSaver, TSave) in the class registry, once, so that
// scripts and model files can create them by name.
namespace framework {

void RegisterModelClasses();

} // namespace framework
