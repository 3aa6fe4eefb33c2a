#pragma once
// Small file and text helpers of the exchange program: a file copied with a
// result code, a path without its final separator, an integer in a field of
// fixed width.
#include <QString>

namespace dialogs {

// Result codes of KopirujSoubor.
enum : quint8 {
    kKopieHotova = 0,
    kKopieZdrojNelzeOtevrit = 1,
    // The target's directory does not exist (the code of a missing path).
    kKopieCestaNeexistuje = 3,
    kKopieMaloMista = 250,
    kKopieNeuplnyZapis = 251,
};

// Copies `zdroj` onto `cil` through a file beside the target renamed in
// when whole (the old target stays on any failure); the process's working
// directory is never changed. A copy onto itself is refused with the
// message "Soubor \"<zdroj>\" nelze kopírovat na sebe sama." and answers 0;
// a source that cannot be opened is told ("Nelze otevřít soubor
// \"<zdroj>\"") and answers 1; 250 when the free space plus the old
// target's size is below the source's size; 251 when the copy could not be
// written whole; 3 when the target's directory does not exist.
quint8 KopirujSoubor(const QString& zdroj, const QString& cil);

// The path without a final "\" or "/" (changed in place and answered);
// empty stays empty.
QString BezKoncovehoLomitka(QString& cesta);

// The value right-aligned in `sirka` characters, with leading zeros or
// blanks; a wider value is written whole.
QString FormatIntWidth(qint64 hodnota, int sirka, bool nuly);

} // namespace dialogs
