#pragma once
// The view over the management-set rows with their soil-improving species
// (the unit's MEL_DREV table): besides the columns it reads, for the row its
// data set is on, the species as one "&"-separated text and the forest types
// of the row as one "&"-separated text.
#include "forest/codelists/databaseclass.h"

namespace forest {

class TDatabaseMel_DrevClass : public TDatabaseClass {
    VARDO_CLASS(TDatabaseMel_DrevClass, TDatabaseClass)
public:
    // "Mel_DR1", then "&" and each of "Mel_DR2" to "Mel_DR10" that is not blank.
    QString GetDR_ZKR();
    // "LT" without its last item (the closing " X"), blanks joined by "&".
    QString GetLT_SLT();
};

} // namespace forest
