#pragma once
// What the template generators share: a defined name on one cell of
// "List1", bold cells of a row, the unit's header names.
#include "platform/office/cellref.h"
#include "platform/office/workbook.h"

namespace gensablony {

inline void Jmeno(platform::office::TWorkbook& kniha, const QString& jmeno, int radek, int sloupec)
{
    kniha.SetName(jmeno, QStringLiteral("List1!") + platform::office::A1(radek, sloupec, true));
}

inline void Tucne(platform::office::TWorksheet& list, int radek, int sloupec1, int sloupec2)
{
    platform::office::TFontSpec font;
    font.Bold = true;
    list.SetFont({radek, sloupec1, radek, sloupec2}, font);
}

// The title and the unit's header names on rows 1 and 2.
inline void Hlavicka(platform::office::TWorkbook& kniha, const QString& titulek)
{
    platform::office::TWorksheet& list = kniha.Sheet(1);
    list.SetText(1, 1, titulek);
    Tucne(list, 1, 1, 1);
    list.SetText(2, 1, QStringLiteral("LHC:"));
    Jmeno(kniha, QStringLiteral("LHC_KOD"), 2, 2);
    Jmeno(kniha, QStringLiteral("LHC_NAZ"), 2, 3);
    list.SetText(2, 6, QStringLiteral("Platnost:"));
    Jmeno(kniha, QStringLiteral("LHP_OD"), 2, 7);
    list.SetText(2, 8, QStringLiteral("-"));
    Jmeno(kniha, QStringLiteral("LHP_DO"), 2, 9);
}

} // namespace gensablony
