#pragma once
// Which texts of a window are cut, and which labels run into each other: the
// scripted runs' check (dialogs/uiscript/cuttexts.h) under Melvoj's test names.
#include "dialogs/uiscript/cuttexts.h"

namespace melvoj::testing {

using dialogs::uiscript::CutTexts;
using dialogs::uiscript::DrawnRect;
using dialogs::uiscript::DrawnText;
using dialogs::uiscript::MostlyCovered;
using dialogs::uiscript::OverlappingLabels;
using dialogs::uiscript::TextRoom;
using dialogs::uiscript::TTextRoom;
using dialogs::uiscript::WidestLine;

} // namespace melvoj::testing
