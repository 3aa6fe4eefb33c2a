#pragma once
// Directory helpers of the conversions.
#include <QString>

namespace ostrapa {

// Whether two paths name the same directory on disk, whatever their
// spelling ("..", a link, another letter case on a case-folding file
// system): compared by device and inode. A path that does not exist is the
// same only as one spelled alike after cleaning.
bool StejnyAdresar(const QString& a, const QString& b);

// Copies the directory `zdroj` with its subdirectories into `cil` (made when
// missing); false with a Czech message when a file cannot be copied.
bool KopirujAdresar(const QString& zdroj, const QString& cil, QString& chyba);

} // namespace ostrapa
