#pragma once
// The tending-felling percentage of a species in a storey.
#include <QChar>
#include <QString>

namespace dialogs {

// T(category 1-5, stocking in tenths, decade index): whole percentages;
// 0 for a stocking below 7 (and for a category outside 1-5 or a decade
// index below 1); a stocking above 10 counts as 10, a decade index above 9
// as 9. Decade index i stands for the age 10 * (i + 1).
int TabulkaProcentaTV(int kategorie, int zakmeneni, int decenium);

// The computed tending-felling percentage of a species: the category from
// its group (and site class or forest-type letter), the table interpolated
// between the decades of the age, and for a species with a share below
// 25 % divided by 3, by 2 or doubled by its kind, at most 100. A species of
// group 13 or 14 gives 99 (before that adjustment).
int SpoctiProcentoTV(const QString& kodDreviny, int zakmeneni, int vek, QChar pismenoLT, int bonitaA,
                     double zbytekPodilu, double podil);

} // namespace dialogs
