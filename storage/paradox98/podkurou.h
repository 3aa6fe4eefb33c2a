#pragma once
// Stocks and felling volumes kept under bark. A value stored under bark has
// beside it (in STAV_ZPRAC) the remainder its rounding lost plus 5, so the
// value over bark comes back exactly; an empty STAV_ZPRAC means the values
// are stored over bark.
#include <QString>

namespace storage {

// While on, saving writes the species' stocks and the thinning and felling
// volumes under bark with their remainders. Off at program start; set by the
// data transfer program's correction form.
bool& UkladatBezKury();

// The text STAV_ZPRAC holds for `nadKurou` (over bark) stored under bark:
// BezKuryNaSKurou(SKurouNaBezKury(v)) - v + 5.
QString ZbytekPodKurou(qint32 nadKurou, const QString& drevina);

// The value over bark of `ulozeno` stored under bark with the remainder
// text `stav`; `ulozeno` itself when `stav` gives no number.
qint32 NadKurou(qint32 ulozeno, const QString& stav, const QString& drevina);
// The same for a volume per hectare, whose remainder is not kept.
qint32 NadKurouNaHa(qint32 ulozeno, const QString& stav, const QString& drevina);

// `nadKurou` as saving stores it: under bark while UkladatBezKury is on.
qint32 UkladanyObjem(qint32 nadKurou, const QString& drevina);

// What saving writes into STAV_ZPRAC for `nadKurou`: its remainder while
// UkladatBezKury is on, else empty.
QString UkladanyStav(qint32 nadKurou, const QString& drevina);

} // namespace storage
