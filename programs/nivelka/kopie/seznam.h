#pragma once
// The lists of the data manager: the level queries of both sides, a table
// chosen as a list of elements, and a list row as the designations it names.
#include "programs/nivelka/kopie/kopirovani.h"

#include <QStringList>

namespace platform::db {
class TQuery;
}

namespace nivelka {

enum class TUrovenSeznamu { Oddeleni, Dilce, Porosty, Skupiny };

// The SQL text of a level's list, line by line.
QStringList DotazUrovne(TUrovenSeznamu uroven);

// The table name of a chosen file: its name without the directory and
// without everything from its first ".".
QString JmenoTabulkyZeSouboru(const QString& soubor);

// Opens `dotaz` as "select * from" the chosen file's table (its name
// quoted) in the file's directory; EDatabaseError when it is no table.
void OtevriVybranouTabulku(platform::db::TQuery& dotaz, const QString& soubor);

// The designations of the current row: ODD, DIL, POR and PSK as far as the
// result has those columns.
TRadekSeznamu RadekDotazu(const platform::db::TQuery& dotaz);

} // namespace nivelka
