#pragma once
// Sklavo's printed reports, drawn on the printer's canvas in a grid of
// character cells: two pages per management-set entry (age degrees 1..9;
// 10..16, the decades 17..30, the total and the etat) and the list of the
// entries, 28 a page; Czech or German.
#include "programs/sklavo/sesit.h"
#include "programs/sklavo/zaznam.h"

#include <functional>

namespace platform::print {
class TCanvas;
class TPrinter;
} // namespace platform::print

namespace sklavo {

inline constexpr int kRadkuStranySeznamu = 28;

struct TSestava {
    TIdentitaCelku Celek;
    bool Nemecky = false;
};

// One page of an entry: odd pages the age degrees 1..9, even ones 10..16,
// the decades 17..30 and the total, with the mature stands and the etat.
void TiskniSoubor(platform::print::TCanvas& c, const TZaznamHS& z, const QString& titulek, int strana, const TSestava& s);
// One page of the list with the entries prvni..posledni (0-based).
void TiskniSeznam(platform::print::TCanvas& c, const TSeznamHS& seznam, size_t prvni, size_t posledni, int strana,
                  const TSestava& s);

// The jobs, landscape, the orientation restored afterwards. `priStrane`
// gets the page number shown in the printing window ("0" first). False
// with "Tiskárna je zaneprázdněna !" when the printer is printing, or
// "Tiskárna je nepřístupná !" when it fails.
using TPriStrane = std::function<void(int strana)>;
// Both pages of every entry.
bool TiskniVsechnySoubory(platform::print::TPrinter& p, const TSeznamHS& seznam, const TSestava& s,
                          const TPriStrane& priStrane, QString& chyba);
// The list (nothing for an empty list).
bool TiskniCelySeznam(platform::print::TPrinter& p, const TSeznamHS& seznam, const TSestava& s,
                      const TPriStrane& priStrane, QString& chyba);
// Both pages of one entry with its heading.
bool TiskniDetail(platform::print::TPrinter& p, const TZaznamHS& z, const QString& titulek, const TSestava& s,
                  const TPriStrane& priStrane, QString& chyba);

} // namespace sklavo
