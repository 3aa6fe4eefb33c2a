#pragma once
// Mordan's workbook TMordan.xlsx: the sheet "Mordanitulace" from the
// recapitulation table TMORDAN.DB (stand rows by compartment, compartment
// totals, the unit's total) and the sheet "Výchova" from the tending table.
#include "platform/office/workbook.h"

#include <QString>

namespace mordan {

class THakyMordan;
class TVychova;

inline constexpr const char* kSouborSesitu = "TMordan.xlsx";

// A number with `desetin` decimals (clamped to 0..10): values above 0 get
// the format "#0" with that many decimal places, others keep the default.
void ZapisCislo(platform::office::TWorksheet& list, int radek, int sloupec, int desetin, double hodnota);

// The two sheets from TMORDAN.DB in `adresarTabulek` and the tending table
// (its totals already added); throws the layer's error when the table
// cannot be read.
platform::office::TWorkbook SestavSesit(const QString& adresarTabulek, const TVychova& vychova, qint32 lhcKod,
                                        const QString& lhcNazev);

struct TSestavy {
    platform::office::TWorkbook Sesit;
    QString Cesta;
};

// After the walk, the table in place: the category rows added into the
// total row, the workbook built and saved as TMordan.xlsx beside the table
// (replacing an old one whole); throws with a Czech message when it fails.
TSestavy ZapisSestavy(THakyMordan& haky);

} // namespace mordan
