/*
 * Fills and reads a set of month rows: ZalozMesice must run before GetMesic can find a row,
 * because an index at or past Count() gives nullptr.
 */
#include "forest/records/kurovec.h"

namespace forest {

VARDO_DESCRIBE(TMesicKurovce)
{
    c.Integer("KonecnyStav", &Self::KonecnyStav);
    c.Integer("Prirustek", &Self::Prirustek);
    c.Integer("Ubytek", &Self::Ubytek);
}

VARDO_DESCRIBE(TMesicKurovceMN) {}

TMesicKurovceMN::TMesicKurovceMN()
{
    SetTridaPrvku(&TMesicKurovce::StaticClass());
    SetPredponaName(QStringLiteral("Kurovec"));
}

void TMesicKurovceMN::ZalozMesice()
{
    // Rows are named from "0" upwards by the current count, so a second call adds nothing.
    while (Count() < kPocetRadku)
        SetNovyPrvekVzdy(JmenoClena(QString::number(Count())));
    SetAktualniPrvek(nullptr);
}

TMesicKurovce* TMesicKurovceMN::GetMesic(int index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    return dynamic_cast<TMesicKurovce*>(Element(index));
}

} // namespace forest
