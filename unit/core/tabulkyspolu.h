#pragma once
// Tables of another directory that a whole save writes together with the
// set (the management sets' code lists, in the set's sibling PHS). Their
// own write batch commits just before the set beside is swapped in; what
// it overwrites is kept first in the set beside, in the folder ".~spolu"
// (a copy of each table's files and a record naming their directory, on
// the disk). So the swap decides for both: a set beside that still holds
// that folder was never swapped in, and its tables are put back as they
// were (by the save itself when the swap fails, else by the next save into
// the target or the next open of the unit); in the target the folder is
// only what a kill left after the swap, and goes.
#include <QString>
#include <QStringList>

namespace forest {

// The folder of the kept tables inside a set.
QString AdresarTabulekSpolu(const QString& sada);

// Copies the files of the tables `tabulky` (paths of table files, all of
// one directory, which lies beside the set; each with its index and memo)
// into the folder in the set `sada`, with the record, and forces them to
// the disk. The record names that directory by its name beside the set,
// with its identity and the set's, so that a copy of the data folder puts
// its tables back into its own directory. False with a Czech message
// (also when the directory is not beside the set).
bool ZachovejTabulkySpolu(const QString& sada, const QStringList& tabulky, QString& chyba);

// When the set `sada` holds the folder: the rows of every table kept there
// put back into its table, in one write batch, then the folder removed.
// Only a folder and record this user wrote (no link, the user's own) and
// only the tables of the management-set code lists are acted on; anything
// else is left alone and named. The tables go back only into the directory
// of the record's name beside `sada` (not a link), and only while it and
// the set are the directories the record was written for, or both others
// (the data folder copied or moved whole); a record naming anything else
// puts nothing back. True when there was nothing to put back or all went
// back; false with a Czech message (the folder then stays).
bool VratTabulkySpolu(const QString& sada, QString& chyba);

} // namespace forest
