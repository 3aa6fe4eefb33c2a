#pragma once
// The printed error list "Seznam chyb": a band report over the error table
// (A4 portrait, 10 mm margins), one detail band a finding in table order.
#include <QString>

#include <functional>

namespace platform::print {
class TReport;
}

namespace galvet {

// Lays the bands of the list out in `report`.
void SestavSeznamChyb(platform::print::TReport& report);
// Lays the list out over the error table of the data directory `adresar`
// and hands it to `pouzij` (a PDF, a preview); a missing table throws with
// the database layer's message.
void SeznamChyb(const QString& adresar, const std::function<void(platform::print::TReport&)>& pouzij);
// Prints the error table of the data directory `adresar` to the PDF file
// `pdf`; a missing table throws with the database layer's message.
void TiskniSeznamChybDoPdf(const QString& adresar, const QString& pdf);

} // namespace galvet
