/*
 * Stocks pass through here on their way to and from the tables: saving turns a volume into its
 * stored form and remainder text, and loading turns the pair back. One process-wide switch governs
 * only saving; loading goes by the remainder text alone, so rows saved either way can be read
 * whatever its state.
 */
#include "storage/paradox98/podkurou.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/kura.h"

namespace storage {

bool& UkladatBezKury()
{
    static bool zapnuto = false;
    return zapnuto;
}

QString ZbytekPodKurou(qint32 nadKurou, const QString& drevina)
{
    // If 100 is stored as 91 and 91 converts back to 101, the text is "6", and reading gives 101 -
    // (6 - 5) = 100.
    const qint32 zpet = forest::BezKuryNaSKurou(forest::SKurouNaBezKury(nadKurou, drevina), drevina);
    return QString::number(zpet - nadKurou + 5);
}

qint32 NadKurou(qint32 ulozeno, const QString& stav, const QString& drevina)
{
    const int s = dialogs::DigitsToInt(stav);
    return s == 0 ? ulozeno : forest::BezKuryNaSKurou(ulozeno, drevina) - (s - 5);
}

qint32 NadKurouNaHa(qint32 ulozeno, const QString& stav, const QString& drevina)
{
    return dialogs::DigitsToInt(stav) == 0 ? ulozeno : forest::BezKuryNaSKurou(ulozeno, drevina);
}

qint32 UkladanyObjem(qint32 nadKurou, const QString& drevina)
{
    return UkladatBezKury() ? forest::SKurouNaBezKury(nadKurou, drevina) : nadKurou;
}

QString UkladanyStav(qint32 nadKurou, const QString& drevina)
{
    return UkladatBezKury() ? ZbytekPodKurou(nadKurou, drevina) : QString();
}

} // namespace storage
