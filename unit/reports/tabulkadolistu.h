#pragma once
// A table copied cell by cell into a workbook sheet shown in a window (the
// area tables of the management book): row 1 the field names, a record a
// row below, column A the first field.
#include <QString>

#include <functional>

namespace platform::db {
class TTable;
}
namespace platform::office {
class TWorksheet;
}

namespace forest {

// The sheet of the window's book with its bounds.
struct TKnihaTabulky {
    platform::office::TWorksheet& List;
    int MinRow = 1;
    int MinCol = 1;
    int MaxRow = 16384;
    int MaxCol = 256;
};

// Empties the book's range from (MinRow, MinCol) to (MaxRow, MaxCol).
void VymazF1Book(TKnihaTabulky& kniha);
// Copies the open table into the book: at most 26 fields (A to Z) and
// MaxRow - 1 records, else `hlaseni` gets the limit's message and the book
// stays as it was. Numeric fields become numbers, raw bytes their hex text,
// every other field its text as the table gives it. False when a limit
// stopped the copy.
bool TabulkaDoF1Book(platform::db::TTable& tabulka, TKnihaTabulky& kniha, const std::function<void(const QString&)>& hlaseni);
// The table file at `cesta` opened, copied and closed; an error on the way
// leaves the rows copied so far and answers false.
bool SouborDoF1Book(const QString& cesta, TKnihaTabulky& kniha, const std::function<void(const QString&)>& hlaseni);

} // namespace forest
