#pragma once
// The input limits of a data-entry cell (a grid column or a single field):
// the most characters, the most decimals and the kind of value ("I" whole
// number, "A" letters, "F" real number, anything else free text).
#include <QChar>
#include <QString>

namespace forest::ui {

struct TOmezeniVstupu {
    qint32 PocetZnaku = 0; // 0 = no limit
    qint32 DesMista = 0;   // 0 = no limit
    QChar TypPolozky;
};

// Whether a typed character may enter a text of which `vybrano` characters
// are selected (they would be replaced): no digit or letter beyond the
// length limit, nothing above "9" in a number. Keys below "0" (Backspace,
// "-", ",", ".") always pass the length limit.
bool ZnakPovolen(const TOmezeniVstupu& omezeni, QChar znak, qsizetype delkaTextu, qsizetype vybrano);

// Whether the text may be stored in the cell: not longer than the limit
// (compared trimmed when `orezatDelku`), of the column's kind, and with
// not more decimals than allowed after the first "." (or after the first
// "," when the text holds one). An empty text is always accepted.
bool TextPovolen(const TOmezeniVstupu& omezeni, const QString& text, bool orezatDelku = false);

} // namespace forest::ui
