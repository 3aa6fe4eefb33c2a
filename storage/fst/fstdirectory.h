#pragma once
// Choosing a directory of exchange files.
#include <QString>

namespace storage {

// Lets the user choose the directory ("Vyhledej adresář PLAVA ."), starting
// in the one stored under [DATABASE] IS_VKT of vzv.ini in `adresarNastaveni`
// ("C:\" when none is stored or it no longer exists). The choice is written
// back there and returned; a cancel gives "NicSeNavybralo".
QString VyhledejAdresarPlava(const QString& adresarNastaveni);

} // namespace storage
