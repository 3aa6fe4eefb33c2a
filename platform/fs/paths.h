#pragma once
// Finding files the way the suite names them on this file system.
//
// The data name files in any letter case (ODDELENI.DB, oddeleni.db,
// Oddeleni.db) and settings hold Windows paths. The rule for a Windows path:
//   - '\' separates components;
//   - a drive letter "X:" maps to the directory in the environment variable
//     VARDO_DRIVE_X when it is set, otherwise to the root "/";
//   - a UNC path "\\server\share\..." maps to "/server/share/...";
//   - every component is then looked up case-insensitively, from the root
//     down; components that do not exist keep their letters.
#include <QString>
#include <QStringList>

namespace platform {

// The entry `name` inside `dir` whatever its letter case: the full path of
// the existing entry (an exact match wins over a case-folded one), or
// dir/name as given when nothing matches.
QString ResolveInDir(const QString& dir, const QString& name);

// True when ResolveInDir finds an existing entry.
bool ExistsInDir(const QString& dir, const QString& name);

// The table files of `dir` (Paradox ".db" and dBase ".dbf" files, any letter
// case) whose names are not in `own` (compared without letter case), sorted:
// what tells a folder that holds another program's or a unit's tables from
// an empty one before a program lays its own set there.
QStringList OtherTablesInDir(const QString& dir, const QStringList& own);

// A path from settings or data (Windows or POSIX form) as a path on this
// file system, by the rule above.
QString MapPath(const QString& path);

// The directory of a data-path setting (vzv.ini [DATABASE] DATA and the
// like), which the suite writes as "PATH=" + directory: the first "PATH="
// (any case) and the blanks around removed, then mapped by MapPath; an empty
// setting gives an empty text.
QString DataPathSetting(const QString& value);

// The directory of the running program (where vzv.ini and the other
// programs of the suite lie).
QString ProgramDir();
// The running program's own file.
QString ProgramFile();

} // namespace platform
