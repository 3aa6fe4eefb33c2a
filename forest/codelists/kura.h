#pragma once
// Timber volumes over and under bark: a conifer loses 1/11 of its volume
// with the bark (factor 0.90909), a broadleaf 0.13044 (factor 0.86956).
#include <QString>

namespace forest {

// The yield-table groups SM, BO, MD, JD and DG.
bool JeJehlicnan(const QString& drevina);
// Under bark, rounded halves to even.
qint32 SKurouNaBezKury(qint32 objemSKurou, const QString& drevina);
double SKurouNaBezKuryReal(const QString& drevina, double objemSKurou);
// Over bark, rounded halves to even.
qint32 BezKuryNaSKurou(qint32 objemBezKury, const QString& drevina);

} // namespace forest
