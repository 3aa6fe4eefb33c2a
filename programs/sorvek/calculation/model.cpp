#include "programs/sorvek/calculation/model.h"
#include "programs/tezprocenta/procenta.h"

#include <algorithm>
#include <cmath>

namespace sorvek {

// The felling tables are the ones the felling programs share; here they are
// read under this program's names, the thinning group by its table name.
int StupenZVeku(int roky) { return tezprocenta::VekovyStupenVeku(roky); }

double ProcentoObnovniTezby(int obmyti, int obnDoba, int stupen)
{
    return tezprocenta::ProcentoObnovniTezby(obmyti, obnDoba, stupen);
}

QString SkupinaProbirky(int kodDreviny, int bonitaA)
{
    static const char* const kNazvy[] = {"hol", "smk", "sm", "bo", "bk", "db"};
    const int skupina = tezprocenta::SkupinaProbirky(kodDreviny, bonitaA);
    return QLatin1String(skupina < 0 ? kNazvy[0] : kNazvy[skupina]);
}

double ProcentoProbirky(int kodDreviny, int vek, int zakmeneni, int bonitaA)
{
    return tezprocenta::ProcentoProbirky(kodDreviny, vek, zakmeneni, bonitaA);
}

double ProcentoProbirkyPriPrumeru(int kodDreviny, int vek, double zakmeneni, int bonitaA)
{
    const int dolni = static_cast<int>(std::trunc(zakmeneni));
    const int horni = std::min(dolni + 1, 10);
    const double qd = ProcentoProbirky(kodDreviny, vek, dolni, bonitaA);
    const double qh = ProcentoProbirky(kodDreviny, vek, horni, bonitaA);
    if (dolni < horni)
        return qd + (qh - qd) * (zakmeneni - dolni) / (horni - dolni);
    return qh;
}

} // namespace sorvek
