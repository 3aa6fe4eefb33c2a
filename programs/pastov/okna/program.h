#pragma once
// What the windows of Pastov share for the program's run: its directory
// (Pastov.INI, the curve files, the templates), the stand database, the
// notebook and the layout of the printed reports.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/stavzapisniku.h"
#include "programs/pastov/core/strankovani.h"

namespace pastov {

struct TProgram {
    QString Adresar;
    TDatabaze Db;
    TStavZapisniku Zapisnik;
    TRozvrhSestavy Rozvrh;
    QString AdresarSesitu;

    QString Ini() const;
};

} // namespace pastov
