#pragma once
// The openers of the workbooks that the computations left in <data>/vypocty,
// and the dump of a table into an empty workbook ("ButPok").
#include <QString>

namespace platform::db {
class TTable;
}
namespace platform::office {
class TWorksheet;
}

namespace brandul::reports {

// The workbook of a report in the work directory: "<base>.xlsx" for a
// ".xls" name, found in any letter case; empty when there is none.
QString NajdiSesitVypoctu(const QString& adresarVypoctu, const QString& soubor);
// Row 1 the field names in columns 1 to n, then a record a row, every
// field as text.
void TabulkaDoListu(platform::db::TTable& tabulka, platform::office::TWorksheet& list);

void RegisterOpenerCommands();

} // namespace brandul::reports
