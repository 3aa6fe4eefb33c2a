/*
 * Pads numbers on the left to a given width: compartment 12 filled with "-" becomes "--12".
 */
#include "forest/records/rowkeys.h"

#include "dialogs/utils/texthelpers.h"

namespace forest {

QString CisloOddeleni(qint32 odd, QChar fill) { return dialogs::PadLeft(QString::number(odd), 4, fill); }

QString CislicePevne(qint32 number, int digits) { return dialogs::PadLeft(QString::number(number), digits, QLatin1Char('0')); }

} // namespace forest
