#pragma once
// The headless commands of Quindar, the same code path as the window:
//   quindar --export-xml UNITDIR CILDIR [--varianta numerika|mapa|ostatni]
//           [--gmb] [--typ ROK] [--ku-datum TEXT] [--s-kurou] [--32e]
//           [--bez-mzd-pod-80] [--zachovat-zrusene] [--sablona FILE.dtd]
//           [--bloky DIR] [--ciselnik DIR]
//   quindar --import-xml FILE UNITDIR [--vymazat] [--s-kurou]
// Exit 0 done, 1 refused or failed (Czech message on stderr), 2 bad usage,
// 4 exported with writing errors.
#include <QStringList>
#include <QTextStream>

namespace quindar {

// Whether the arguments ask for a headless command (the window takes only
// an options file .INI and a start script .KEM).
bool JePrikaz(const QStringList& argumenty);
// Runs it; `adresarProgramu` holds the templates and the code lists.
int SpustPrikaz(const QStringList& argumenty, const QString& adresarProgramu, QTextStream& out, QTextStream& err);

} // namespace quindar
