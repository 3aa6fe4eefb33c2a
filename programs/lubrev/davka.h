#pragma once
// Lubrev without a window: the field notebook of the chosen compartments
// into Lubrev.DB, and on request Lubrev.docx and the printed notebook.
#include <QStringList>
#include <QTextStream>

namespace lubrev {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace lubrev
