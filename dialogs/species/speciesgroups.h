#pragma once
// Yield-table groups, growth classes, species indexes and the old numeric
// species codes. Species codes are texts of up to three characters; codes
// that are not in the tables give group 14, growth class 4, index 83, the
// abbreviation "XXX" or three blanks, never an error.
#include <QChar>
#include <QString>

namespace dialogs {

// a-z to A-Z; every other character unchanged.
QChar UpCaseAscii(QChar c);

// The yield-table group 0-14 of a code (first three characters, a-z upper-
// cased, a two-character code padded with a blank).
int SkupinaRTDreviny(const QString& kod);
// The growth class 0-4 of a code, with the same normalisation.
int TridaDrevinyRm(const QString& kod);
// Growth class to yield-table group: 0 -> 0, 1 -> 1, 2 -> 5, 3 -> 4, 4 -> 14.
int SkupinaRTzTridyRm(int trida);
// The three-character abbreviation of a group: "SM ", "BO ", ... "KR ", "XXX".
QString ZkratkaSkupinyRT(int skupina);

// First three characters, blanks removed, a-z upper-cased, two characters
// padded with a blank. A code of fewer than two characters makes it show
// "Chybné zadání dřeviny" (the code is kept all the same).
void NormalizujKodDreviny(QString& kod);
// NormalizujKodDreviny, then the 1-based position in the index table; 83 when absent.
int IndexDreviny(const QString& kod);
// NormalizujKodDreviny, then the group the index table gives; 14 when absent.
int SkupinaDreviny(const QString& kod);

// The old numeric code of the species at index 1-82; 0 for any other index.
int CisloStareDreviny(int index);
// The first index 0-82 whose old code equals it (0 for code 0); 83 when none.
int IndexStareDreviny(int staryKod);
// The code of the species of that old code ("SM " for 1); three blanks when none.
QString ZkratkaStareDreviny(int staryKod);

} // namespace dialogs
