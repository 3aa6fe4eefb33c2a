#pragma once
// The VADUZ caliper's stand export: a printed-style text of fixed columns
// in German, Czech or Slovak, with a tree table (a tree a line) and a
// height table (a mean height a species).
#include "programs/pastov/prumerky/import.h"

#include <QString>
#include <QStringList>

namespace pastov::prumerky {

// Whether the file holds a tree-table header together with a compartment
// or stand line. False when it cannot be read.
bool JeVaduz(const QString& soubor);

// The species names of the tree table (trees of 8 cm and more, whose tree
// number is an integer), cut, each once, in order. EPrumerka when the
// file cannot be read.
QStringList JmenaVaduz(const QString& soubor);

// The stand of the file: a record per grid row (name and abbreviation) in
// that order, the trees counted in the layout's classes, each record's
// mean height the mean of its height lines, the designation, unit name and
// date of the header lines. EPrumerka when the file cannot be read.
TManualy225 CtiVaduz(const QString& soubor, const QStringList& jmena, const QStringList& zkratky, const TVrstvaTrid& vrstva);

// " Duplicita drevin. \r  Opravte drevinu!" — VADUZ merges no species.
QString ZpravaDuplicityVaduz();

} // namespace pastov::prumerky
