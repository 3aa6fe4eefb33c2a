#pragma once
// The printed stand report through the templates Davudere.pts and
// Relaskom.pts (with the comment) in the program directory.
#include <QString>

#include <functional>

namespace platform::print {
class TReport;
}

namespace davudere {

class TDavudere;

inline constexpr int kVsechnyKlice = 2147483647;

// The report of the stands whose keys lie between `od` and `do_`
// (QSestava) prepared and handed to `pouzij`.
void PouzijSestavu(TDavudere& program, bool komentar, int od, int do_,
                   const std::function<void(platform::print::TReport&)>& pouzij);

// PrintStand into `pouzij`.
void PrintStand(TDavudere& program, bool komentar, int klic, const std::function<void(platform::print::TReport&)>& pouzij);
// PrintAllStands: the pages numbered first.
void PrintAllStands(TDavudere& program, bool komentar, const std::function<void(platform::print::TReport&)>& pouzij);

QString SablonaSestavy(const TDavudere& program, bool komentar);

// The heights page numbering reads from a template's layout lines ("I,…").
struct TRozvrhStranky;
TRozvrhStranky CtiRozvrh(const QString& textSablony);

// NumberPages: STRANKA from the template file. A template without group 1
// cannot be paged: std::runtime_error with a Czech message.
class TTabulkyZapisniku;
void NumberPages(TTabulkyZapisniku& tabulky, const QString& souborSablony);

} // namespace davudere
