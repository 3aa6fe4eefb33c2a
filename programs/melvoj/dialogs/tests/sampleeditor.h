#pragma once
// The main window on a working copy of the sample unit, for the tests of the
// dialogs it opens: the window's own test fixture (a program directory with
// vzv.ini, the code lists and the cursor rules, the unit's data and
// management-set directories), under the names these tests use.
#include "programs/melvoj/maindialogs.h"
#include "programs/melvoj/tests/workingcopy.h"

namespace melvoj::testing {

using melvoj::CopyDir;
using melvoj::kSamples;
using melvoj::TEditor;
using melvoj::TWorkingCopy;

} // namespace melvoj::testing
