#pragma once
// The conversion of chosen files of old LHP 160 records into a Paradox set:
// the files read one after another in the order chosen, the unit header
// from the first record of the first file.
#include "programs/ostrapa/prevody/ramec.h"

namespace ostrapa {

// Every file must exist; false with the message naming the first that does not.
bool ZkontrolujSouboryLHP160(const QStringList& soubory, QString& chyba);

// Sets the transfer up to read the record files: its source is their
// directory, remembered in vzv.ini "Stara_Veta_LHP".
void NastavPrevodLHP160(TPrevod& p, const QStringList& soubory);

} // namespace ostrapa
