#pragma once
// Printing a rich edit's content: the paragraphs laid out on the printer's
// pages, as the "Tisk" buttons of the report windows do.
#include "platform/office/rtf.h"

namespace platform::print {
class TPrinter;
}

namespace platform::office {

// A job of its own with `title` (throws TPrintError when one is open or
// the printer fails). Margins of 15 mm on every side.
void PrintRtf(const TRtfDocument& rtf, platform::print::TPrinter& printer, const QString& title);

} // namespace platform::office
