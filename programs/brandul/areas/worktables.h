#pragma once
// The area tables as spreadsheets: the work tables in <data>/XLS that the
// drawing fills in table mode, a workbook filled from a Paradox work table
// (field names on row 1, one record a row), and the cells of the
// cadastral-area workbook written into its template.
#include "programs/brandul/areas/cadastres.h"
#include "programs/brandul/areas/table.h"

#include <QString>

#include <vector>

namespace platform::office {
class TWorkbook;
}
namespace forest {
class TExcelVystup;
}

namespace brandul::areas {

// "PoKatast.db" in the directory made anew with the records, in their
// order; false with a Czech message when it cannot be written.
bool ZapisPoKatast(const QString& adresar, const std::vector<TZaznamPoKatastrech>& zaznamy, QString& chyba);

// The layouts of "ploTab.db": 26 fields ending with OST_PUD, the same
// with MAJIT in its place (the owner in every row), and the 27 fields of
// the compartment workbook (DIL after ODD, KU of 40 characters).
enum class TRozvrhPlotab { Zakladni, SMajitelem, Sestava };

// "ploTab.db" in the directory made anew with the records of the drawing;
// a field that the layout lacks is left out. False with a Czech message.
bool ZapisPlotab(const QString& adresar, TRozvrhPlotab rozvrh, const std::vector<TZaznamTabulky>& zaznamy,
                 QString& chyba);

// Fills the first sheet of the workbook from the table (a file name): row 1
// the field names, then one row a record, numeric fields as numbers, the
// others as their text. A table of more than 26 fields, or of more records
// than the sheet holds below its first row, is refused with its message and
// leaves the workbook as it was; false with the message in `chyba`.
bool NaplnSesitZTabulky(const QString& tabulka, platform::office::TWorkbook& sesit, QString& chyba);

// The rows of the sheet below its first one.
constexpr int kRadkuListu = 1'048'575;

// The cadastral-area workbook: record i in the row i below the name
// "Zacatek", columns +1 to +8; a total ("Celkem" or "Celkem:" without
// blanks) underlined thick, with the row above it, over 14 cells from one
// column left of the name.
void ZapisPoKatastrDoSablony(forest::TExcelVystup& excel, const std::vector<TZaznamPoKatastrech>& zaznamy);

// The compartment workbook (PlotabS) from the rows of "ploTab.db" (27
// fields) from sheet row 8: a stand line, an intermediate total or a
// compartment total (then a page break) copied from template rows 5, 6
// and 7; the pattern rows "konec", "celkem" and "radek" deleted at the end.
void ZapisPlotabDoSablony(forest::TExcelVystup& excel, const QString& plotab);
// The sum workbook (Plochovka) from the last row of "ploTab.db" in the row
// of the name "celkem", the rows "konec" and "radek" deleted first.
void ZapisSumarDoSablony(forest::TExcelVystup& excel, const QString& plotab);

} // namespace brandul::areas
