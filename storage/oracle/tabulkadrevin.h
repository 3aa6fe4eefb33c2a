#pragma once
// TBKoRZM1.DB: a flat Paradox table of a unit's storey and species rows in
// the settings directory (the program's directory may be read-only), made
// anew each time: ODD, DIL, POR, PSK, ETAZ, DR_ZKR and a running ID from 1,
// one row per species of a storey, one row with an empty DR_ZKR for a
// storey without species; PSK, ETAZ and DR_ZKR without blanks. Written
// beside under another name and renamed in when complete.
#include "storage/oracle/lhpstrom.h"

namespace storage {

bool VytvorTabulkuDrevinychRad(platform::db::TServerDatabase& db, const TParLHC& par, const QString& adresar, QString& chyba);

} // namespace storage
