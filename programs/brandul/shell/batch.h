#pragma once
// brandul --batch [--data DIR] [--pdf FILE] [--png FILE] [--answer TEXT]... FORM ITEM...
// Opens the unit as the main window's first showing does, prepares FORM as
// the main window hands it over, runs the items in order and closes the
// form. Exit codes: 0 done, 1 the unit does not open, an unknown control or
// item, or a print that could not go on (its pages kept), 2 a wrong call or
// an unknown form, 3 a dialog or question without an answer.
#include <QStringList>

namespace brandul {

// `arguments` without the program name; `programDirectory` holds vzv.ini.
int RunBatch(const QStringList& arguments, const QString& programDirectory);
// Whether the program's arguments ask for a batch run.
bool BatchAsked(const QStringList& arguments);

} // namespace brandul
