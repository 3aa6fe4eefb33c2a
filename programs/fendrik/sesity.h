#pragma once
// The three workbooks of the outlook in the output directory: VyhlJehl.xlsx
// (conifers), VyhlList.xlsx (broadleaves) and VyhlCelk.xlsx (all species),
// one sheet per management-set total, "Celkem" first.
#include "programs/fendrik/vypocet.h"

#include <QStringList>

namespace fendrik {

// The file names in the order of the species groups 0, 1, 2.
QStringList SouborySesitu();

// Writes the three workbooks (each beside and renamed, so a failure keeps
// the old file); the output directory is created when missing. False with a
// Czech message in `chyba`.
bool UlozSesity(const TVypocet& vypocet, qint32 lhcKod, const QString& lhcNazev, const QString& adresar,
                QString& chyba);

} // namespace fendrik
