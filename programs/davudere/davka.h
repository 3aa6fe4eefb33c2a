#pragma once
// Davudere without a window: a new stand, a notebook from a file computed
// and stored, a stand recomputed or deleted, the export and the print.
#include <QStringList>
#include <QTextStream>

namespace davudere {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

// The notebook file of `zapisnik` (UTF-8, tab-separated lines) into the
// notebook's grids; false with a Czech message naming the line.
class TZapisnik;
bool NactiSouborZapisniku(const QString& soubor, TZapisnik& zapisnik, QString& chyba);

} // namespace davudere
