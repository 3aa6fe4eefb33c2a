#include "forest/codelists/kura.h"

#include "dialogs/species/speciesgroups.h"
#include "platform/text/rounding.h"

namespace forest {

namespace {
constexpr double kJehlicnany = 0.90909;
constexpr double kListnace = 0.86956;

double Faktor(const QString& drevina) { return JeJehlicnan(drevina) ? kJehlicnany : kListnace; }
} // namespace

bool JeJehlicnan(const QString& drevina)
{
    const int skupina = dialogs::SkupinaRTDreviny(drevina);
    return (skupina >= 0 && skupina <= 3) || skupina == 12;
}

qint32 SKurouNaBezKury(qint32 objemSKurou, const QString& drevina)
{
    return qint32(platform::RoundHalfEven(objemSKurou * Faktor(drevina)));
}

double SKurouNaBezKuryReal(const QString& drevina, double objemSKurou) { return objemSKurou * Faktor(drevina); }

qint32 BezKuryNaSKurou(qint32 objemBezKury, const QString& drevina)
{
    return qint32(platform::RoundHalfEven(objemBezKury / Faktor(drevina)));
}

} // namespace forest
