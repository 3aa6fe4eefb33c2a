#pragma once
// The stand-description files (.tlh) of LHP 160 records chosen by the user
// and read whole into description-text records.
#include "framework/kernel/persistent.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace forest {
class TOwPopisText;
}

namespace storage {

// Asks for .tlh files (several may be marked), starting in vzv.ini
// [DATABASE] Popisy_TLH of `adresarNastaveni` (default "C:\"), and stores
// the directory chosen there. The files come in the order of the dialog's
// list (by name); nothing when the user cancelled.
QStringList VyberSouboryTLH(const QString& adresarNastaveni);

// Every 801-byte record of the files as a description with its nine
// lines; `zpravy` gets each record's first line (its status text) and a
// file that cannot be read, which is then left out.
std::vector<framework::TOwned<forest::TOwPopisText>> NactiPopisyTLH(const QStringList& soubory, QStringList& zpravy);

} // namespace storage
