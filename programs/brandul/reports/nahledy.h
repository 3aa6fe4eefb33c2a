#pragma once
// The previews of the work tables (report tables and task lists) on the
// main window's menu.
#include <QString>

namespace forest {
class TLHC;
}

namespace brandul::reports {

// The first year of the task lists: the digits after the last "." of the
// plan's start ("1.1.2005" gives 2005; no digits give 0).
qint32 PrvniRokUkolu(const QString& lhpOd);
// The three increment headings after the first row of the table: without
// a field "Bez_Kury" the plain ones, "ANO" the debarked, else "s k.".
QStringList NadpisyPrirustu(bool maPoleBezKury, const QString& prvniHodnota);

void RegisterPreviewCommands();

} // namespace brandul::reports
