#pragma once
// The change of the subdivision by a table (dBase or Paradox) that names
// for every old stand group, land row or stand the compartment it moves
// to: the new compartments are built from the named parts of the source's
// compartments and stored into a new set; a row naming what the source
// lacks is reported and skipped.
#include "programs/ostrapa/prevody/ramec.h"

#include <memory>

namespace ostrapa {

class TPlanRozdeleni;

// The classification of a SKUPINA text: a stand group, or a non-forest
// (100–499), other-land (500–899) or other-area (900 and above) row by its
// whole number; a text without a whole number is a stand group.
enum class TDruhRadku { Skupina, Bezlesi, JinyPozemek, Ostatni };
TDruhRadku DruhRadku(const QString& skupina, int& cislo);

// The next designation of a stand group: a last letter from "a" to "y"
// raised by one, a final blank made "a", anything else with "a" appended.
QString DalsiOznaceniSkupiny(const QString& psk);

// Reads the table whole, checks its columns and plans the moves; false
// with a Czech message. `porosty`: whole stands move (else stand groups
// and land rows). Sets up `p` to build and store the new compartments.
bool PripravRozdeleni(TPrevod& p, const QString& tabulka, bool porosty, std::shared_ptr<TPlanRozdeleni>& plan,
                      QString& chyba);

} // namespace ostrapa
