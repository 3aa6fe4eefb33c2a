#pragma once
// The file-system element classes and their registration.
#include "framework/files/directoryelement.h"
#include "framework/files/drives.h"
#include "framework/files/fileelement.h"
#include "framework/files/filemodels.h"

namespace framework {

// Registers the ten file-system classes (once).
void RegisterFileClasses();

} // namespace framework
