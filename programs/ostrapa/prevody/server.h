#pragma once
// The server stores of the conversions: the LHP database (alias "LHP") and
// the enterprise schema (alias "GMB") of the aliases file aliases.ini in the
// program's directory.
#include "programs/ostrapa/prevody/ramec.h"

namespace ostrapa {

// Sets the transfer up to read the unit KOD/ID from the LHP database.
void NastavZdrojRZM(TPrevod& p, qint32 kod, qint32 id);

// Sets the transfer up to write the unit into the LHP database (`gmb`:
// the enterprise schema) under its own pair, in one transaction; a pair
// the database already holds is refused.
void NastavCilServer(TPrevod& p, bool gmb);

// Empties every table of units' rows of the LHP database (the units stay
// listed), in one transaction.
TVysledek VyprazdniRzm(const QString& adresarProgramu);

} // namespace ostrapa
