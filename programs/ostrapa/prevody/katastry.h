#pragma once
// Six-digit cadastre codes in place of the nine-digit ones in a chosen
// table (a GIS area table P0110.DBF or any Paradox or dBase table, the
// code list katastry.db too), through the conversion table 9_6_WIN.db of
// the code-list directory. The converted rows are written into a table
// beside, indexed as the table was, and put in its place by renames only
// when every row is written; whatever stops the run, the table stays as
// it was.
#include "programs/ostrapa/prevody/ramec.h"

namespace ostrapa {

struct TKatastry6 {
    QString Tabulka;          // the table file
    QString AdresarCiselniku; // where 9_6_WIN.db lies
    bool P0110 = false;       // a GIS area table: the column "KOD" is not a cadastre
};

// Codes above 10000000 are looked up; one not in the conversion table is
// named in `Zpravy` and kept. In katastry.db two rows that would get one
// code refuse the run, naming both.
TVysledek PrevedKatastry6(const TKatastry6& k, const TPrubeh& prubeh = {});

// The closing status text of a conversion of that table.
QString KatastryDoplneny(const QString& tabulka);

} // namespace ostrapa
