#include "dialogs/rows/rowkeys.h"

#include "dialogs/utils/texthelpers.h"

namespace dialogs {

QString CisloOddeleni(qint32 odd, QChar fill) { return PadLeft(QString::number(odd), 4, fill); }

QString CislicePevne(qint32 number, int digits) { return PadLeft(QString::number(number), digits, QLatin1Char('0')); }

} // namespace dialogs
