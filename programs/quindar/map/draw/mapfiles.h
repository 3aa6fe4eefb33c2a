#pragma once
// Where the map finds its files: the symbol files (Styly.txt, Fonty.txt,
// linzn.txt, Srafy.txt and the symbol fonts) in the service directory, the
// stroke fonts in the program's folder. Both are the program's folder until
// the main tool (or a test) sets them. Messages about damaged files are
// shown once a process for each text.
#include <QString>

namespace quindar::map {

QString ServiceDirectory();
// An empty directory means the program's folder.
void SetServiceDirectory(const QString& dir);
QString FontDirectory();
void SetFontDirectory(const QString& dir);

// The INI file of the map's main tool (its options and the print
// settings); empty until the main tool loads its options.
QString MapIniFile();
void SetMapIniFile(const QString& path);

// The file `name` in `dir` (a Windows path from the settings or a path of
// this system), found whatever its letter case.
QString FileInDirectory(const QString& dir, const QString& name);

// Shows `text` as an error the first time it is reported in this process.
void ReportErrorOnce(const QString& text);
// Forgets what was reported (tests).
void ForgetReportedErrors();

} // namespace quindar::map
