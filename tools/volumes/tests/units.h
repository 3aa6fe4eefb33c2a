#pragma once
// The two units of the bark tests and the bark rule worked out apart from
// the code under test.
//
// The sample unit stores its volumes over bark (STAV_ZPRAC empty). Its copy
// "under bark" stores every species' stock and every thinning and felling
// volume v as u = round(v x f) with the text of round(u / f) - v + 5 in
// STAV_ZPRAC, and the volumes per hectare as round(x f) without a
// remainder, as the data transfer stores them with "Ukládat odkorněná
// data"; f is 0.90909 for the conifers SM, BO, MD, JD and DG, 0.86956 for
// the broadleaves, rounding halves to even. Both units hold the same
// volumes to the last cubic metre, so every output is the same for both.
#include <QString>
#include <QStringList>

namespace barktest {

qint32 PodKurou(qint32 sKurou, const QString& drevina);
qint32 SKurou(qint32 podKurou, const QString& drevina);

// Copies of the sample unit, each as <koren>/ZDROJ with PHS beside it; the
// data directory is answered. `sada` names the build's sample set: ZDROJ,
// or ZDROJ97, the sample unit in a first-generation set.
QString KopieVzorku(const QString& koren, const QString& sada = QStringLiteral("ZDROJ"));
QString KopieVzorkuPodKurou(const QString& koren);

// The volume columns of DREVINA.DB and (with `navrhy`) of the thinning and
// felling rows of NAVRH.DB as pxlib reads them, one text a row, sorted: the
// species, its volume, its remainder text and, with `naHa`, the volume per
// hectare.
QStringList UlozeneObjemy(const QString& data, bool naHa = true, bool navrhy = true);

} // namespace barktest
