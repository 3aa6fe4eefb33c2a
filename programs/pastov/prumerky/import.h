#pragma once
// Caliper "$" records of one stand into the notebook's tally records: the
// caliper's species names, their mapping onto the program's abbreviations
// (remembered in [KodyDrevin] of Pastov.INI), the check of the mapping and
// the reading of trees and heights into diameter classes.
#include "programs/pastov/core/porost.h"

#include <QString>
#include <QStringList>

namespace pastov::prumerky {

// The longest caliper species name the mapping grid lists; trees and
// heights are found by the name so cut.
constexpr int kDelkaJmena = 10;

// The class layout the records are counted in and carry.
struct TVrstvaTrid {
    int Sirka = 4;
    double Prvni = 10;
};

// The species names of "$1" and "$2" records, cut, each once, in order of
// appearance; with `jedenPorost` the scan ends at the first "$9".
QStringList JmenaDrevin(const QStringList& zaznamy, bool jedenPorost);

// For each name its abbreviation from [KodyDrevin] of `ini` (empty when
// missing), or, with `zname`, the name itself when it is a known
// abbreviation. Without the file every abbreviation is empty.
QStringList PrirazeniZIni(const QStringList& jmena, const QString& ini, bool zname = true);

// [KodyDrevin] name = abbreviation for each pair of which neither is blank.
void UlozPrirazeni(const QString& ini, const QStringList& jmena, const QStringList& zkratky);

enum class EKontrola { Ok, Prazdny, Neprirazeno, Duplicita };
// "Prázdný datový soubor !", " Nejsou přiřazeny všechny dřeviny !", or an
// abbreviation given twice (to be merged or refused by the caller).
EKontrola KontrolaPrirazeni(const QStringList& jmena, const QStringList& zkratky);
QString ZpravaKontroly(EKontrola kontrola);

// A new tally record of an abbreviation: its curve and table species and a
// class array of the layout.
TManual225 NovyZaznamDreviny(const QString& zkratka, const TVrstvaTrid& vrstva);

// The class entry of a diameter (the diameter above 90 counted as 90), or
// -1 when it lies outside the record's classes.
int TridaTloustky(const TManual225& d, double tloustka);

// The header of a stand the caliper import stores: LHC, ODD, DIL, POR, PSK
// and ETAZ parsed from the stand's designation text, and the stand key text
// (KODPOROSTU) the designation text unchanged.
void RozlozOznaceniPorostu(TManualy225& porost);

// Reads records up to the first "$9" into a stand: the unit name, the
// designation, the date, the area, a record per abbreviation holding the
// trees of every name mapped to it, and the measured (diameter, height)
// pairs. Mean height and curve number come out 0 (they count the heights
// while reading).
TManualy225 CtiZaznamy(const QStringList& zaznamy, const QStringList& jmena, const QStringList& zkratky,
                       const TVrstvaTrid& vrstva);

} // namespace pastov::prumerky
