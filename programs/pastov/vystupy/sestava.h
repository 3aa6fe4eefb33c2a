#pragma once
// The printed stock report of one stand or of the whole database through a
// report template of the program directory: pastovrep.pts, or pastovkom.pts
// with the stand comment. The pages are numbered first (STRANKA of the
// summary rows), then the report runs over the summary rows of the
// computed and summarised stands.
#include "platform/print/report/report.h"

#include <functional>

namespace pastov {

class TDatabaze;
struct TRozvrhSestavy;

QString SablonaSestavy(bool sKomentarem);

// Reads the layout of the template (`sKomentarem`: the one with the
// comment) and numbers the pages of every computed stand by it; answers the
// template's path. Fails as PripravSestavu does.
QString PrecislujPodleSablony(TDatabaze& db, const QString& adresarSablon, bool sKomentarem, TRozvrhSestavy& rozvrh);

// The report of the stands with keys `od` to `do_` prepared and handed to
// `pouzij` (preview, printer, PDF). std::runtime_error or
// platform::print::TPrintError with a Czech message when the template
// cannot be read or paged; nothing is printed then.
void PripravSestavu(TDatabaze& db, const QString& adresarSablon, bool sKomentarem, int od, int do_,
                    TRozvrhSestavy& rozvrh, const std::function<void(platform::print::TReport&)>& pouzij);

// The keys of "Celá databáze".
inline constexpr int kPrvniKlic = 0;
inline constexpr int kPosledniKlic = 2147483647;

} // namespace pastov
