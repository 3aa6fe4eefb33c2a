#pragma once
// TAB_HS.DB of the management-set directory, the table of the management
// sets that the other programs read, kept in step with the intervention set.
#include <QString>

namespace forest {
class TCisHsMN;
}

namespace jastrel {

// Replaces the rows of TAB_HS by the members of the intervention set, in
// the set's order. A table without SEST_DTO first gets it ("ALTER TABLE
// TAB_HS ADD SEST_DTO CHAR(2)", written beside and renamed in); the rows are
// then replaced in one write batch. Any failure throws with its Czech
// message and leaves the table as it was.
void UlozTabHS(forest::TCisHsMN& zasahy, const QString& adresarPHS);

// Empties the intervention set and fills it from the rows of TAB_HS
// (HOSP_ZP 2, POC_PROB = POC_PROR + 15, SEST_DTO where the table has it); throws when the table cannot be
// read, the set then as it was.
void NactiZasahyZTabHS(forest::TCisHsMN& zasahy, const QString& adresarPHS);

} // namespace jastrel
