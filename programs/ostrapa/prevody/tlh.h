#pragma once
// Checks of the TLH files of stand descriptions before they are read.
#include <QString>
#include <QStringList>

namespace ostrapa {

// Every file must exist and hold whole records of 801 bytes; false with a
// Czech message naming the first that does not. A line whose length byte
// exceeds 88 is reported in `zpravy` (the reader cuts it to 88 characters).
bool ZkontrolujSouboryTLH(const QStringList& soubory, QStringList& zpravy, QString& chyba);

} // namespace ostrapa
