#pragma once
// Sklavo.xlsx: the list of management-set entries on the first sheet, one
// sheet per entry with its sums by age degree.
#include "programs/sklavo/zaznam.h"

#include <QString>

namespace sklavo {

struct TIdentitaCelku {
    QString Nazev;
    QString RokOd;
    QString RokDo;
    bool Lho = false;
};

// Writes `adresar`/Sklavo.xlsx (the directory made when missing); false
// with a Czech message when it cannot be saved (the old file then stays).
bool UlozSesit(const TSeznamHS& seznam, const TIdentitaCelku& celek, const QString& adresar, QString& chyba);
// The workbook's path in `adresar`.
QString CestaSesitu(const QString& adresar);

} // namespace sklavo
