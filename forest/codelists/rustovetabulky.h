#pragma once
// Look-ups in the growth table (increments by growth group, absolute site
// class and age) and in the table of natural forest habitat types by forest
// type.
#include <QString>

namespace forest {

class TTabulka;

struct TPrirustky {
    qint32 BeznyPrirustek = 0;      // current increment at the age
    qint32 PrumernyVObmyti = 0;     // mean increment at rotation
    qint32 CelkovyPrumerny = 0;     // total mean increment
};

// From the growth table (key: group text, absolute site class, age, second
// age): the current increment at the age (decades, at most 120) and the mean
// increments at the rotation (5-year steps, at most 130; 0 for a rotation
// below 5), converted under bark when asked. A key that the table lacks
// (and an empty or missing table) gives zeros.
TPrirustky HodnotyZRustovychTabulek(TTabulka* rustTab, const QString& drevina, qint32 vek, qint32 obmyti,
                                    qint32 bonitaA, bool bezKury);

// The natural forest habitat type of a forest type by a table of "LT" lists
// (comma-separated) and their "PLT": the row that lists the type, else the
// row that lists its group (first two characters), the last row winning;
// "***" when neither or for a code of at most two characters; empty when the
// table cannot be opened or is empty.
QString PLTproLT(const QString& lesniTyp, TTabulka* tabulka);

} // namespace forest
