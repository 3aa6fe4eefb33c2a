#pragma once
// The command without a window that Hollim and Mordan share: options
// `--batch`, `--nastaveni DIR` and the source, the unit opened, the
// program's result table filled by its hooks over the whole unit and put in
// place, then the program's own lines printed.
#include "programs/ctenidat/cteni.h"

#include <QTextStream>

namespace forest {
class TLHC;
}

namespace ctenidat {

struct TProgramCteni {
    const char* Pouziti;
    QString Tabulka; // e.g. "TMORDAN.DB"
    bool BezKury = true;
    std::function<void(platform::db::TFieldDefs&)> Pole;
    std::function<std::unique_ptr<THaky>(platform::db::TTable&, forest::TLHC&)> Haky;
    // After the walk, the table in place: the lines printed.
    std::function<void(THaky&, QTextStream&)> Vypis;
};

int SpustDavku(const TProgramCteni& program, const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace ctenidat
