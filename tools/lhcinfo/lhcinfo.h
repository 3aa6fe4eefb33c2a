#pragma once
// lhcinfo [--nastaveni DIR] [--ciselnik DIR] [--barvy] [--strom] [--uloz CIL] [--fst CIL] ZDROJ
//
// Recognises and loads the forest management unit in ZDROJ and prints
// "name<TAB>value" lines: DruhZdrojeDat, JakBylNacten, LHC_KOD, LHC_NAZ, the
// number of elements of each class and PSK_P (the sum of the stand groups'
// areas, 2 decimals). --strom adds a line per element, the header first,
// then each compartment in tree order: class, designation and NAME=value per
// non-empty stored property. --uloz CIL saves the header and every
// compartment whole into CIL (filled from the template set when empty),
// written beside CIL and swapped in (TUlozeniCelku). A unit that did not
// load whole (a compartment or a row named as not loaded) is saved nowhere,
// CIL (or the server's unit) stays as it was, and the answer is 1.
// --fst CIL writes the unit as exchange files (PP.FST, BZL.FST, JP.FST,
// OST.FST, MAJ.FST, cis_018.FST, LHC.FST, KATALOG.FST of the 1999 set) into the directory CIL.
// The options stand in any order; --help prints the usage (answers 0).
// Answers 0; 1 with a Czech message; 3 when nothing is recognised.
#include <QStringList>
#include <QTextStream>

namespace lhcinfo {

int Spust(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace lhcinfo
