#pragma once
// The INI-file tool, the timers and the memory status, and their
// registration.
#include "framework/system/clock.h"
#include "framework/system/initool.h"
#include "framework/system/memory.h"
#include "framework/system/timers.h"

namespace framework {

// Registers TIniFileTool, TTimeElement and TMemoryElement (once);
// TTickElement is made by the parts that use it.
void RegisterSystemClasses();

} // namespace framework
