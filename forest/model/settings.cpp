#include "forest/model/settings.h"

#include "dialogs/utils/texthelpers.h"

#include <QStringList>

namespace forest {

TNastaveniModelu& NastaveniModelu()
{
    static TNastaveniModelu nastaveni;
    return nastaveni;
}

const std::vector<TPrepinacModelu>& PrepinaceModelu()
{
    static const std::vector<TPrepinacModelu> prepinace = {
        {"ZasobyBezKury", &TNastaveniModelu::ZasobyBezKury},
        {"DoplnovatKtgZvlOchrZeSamostTabulek", &TNastaveniModelu::DoplnovatKtgZvlOchrZeSamostTabulek},
        {"DoplnujTextyZKategPor", &TNastaveniModelu::DoplnujTextyZKategPor},
        {"ProbirkyZTabulky", &TNastaveniModelu::ProbirkyZTabulky},
        {"VDatovemEditoru", &TNastaveniModelu::VDatovemEditoru},
        {"BON_R_DleVyhlOcen2008", &TNastaveniModelu::BON_R_DleVyhlOcen2008},
        {"ZasetrovatHodnotnePrimesy", &TNastaveniModelu::ZasetrovatHodnotnePrimesy},
        {"ExportDoXML", &TNastaveniModelu::ExportDoXML},
        {"PocitatHSdleJastrelPostaru", &TNastaveniModelu::PocitatHSdleJastrelPostaru},
        {"HlasitChybneVyuziti", &TNastaveniModelu::HlasitChybneVyuziti},
        {"CiselnikZvlStBezOchrPrir", &TNastaveniModelu::CiselnikZvlStBezOchrPrir},
        {"OznamovatNulovouPlochu", &TNastaveniModelu::OznamovatNulovouPlochu},
        {"ZmenitPlochuTO", &TNastaveniModelu::ZmenitPlochuTO},
        {"ZmenitPlochuTOVsem", &TNastaveniModelu::ZmenitPlochuTOVsem},
        {"ZmenitParcialniPlochu", &TNastaveniModelu::ZmenitParcialniPlochu},
        {"PtatSeNaParcialniPlochu", &TNastaveniModelu::PtatSeNaParcialniPlochu},
    };
    return prepinace;
}

QString NormalizovaneCislovaniKU(const QString& cislovani) { return dialogs::DeleteSpaces(cislovani).toUpper(); }

bool NastavPrepinacModelu(const QString& jmeno, const QString& hodnota)
{
    if (jmeno.compare(QLatin1String("CislovaniKU"), Qt::CaseInsensitive) == 0) {
        const QString cislovani = NormalizovaneCislovaniKU(hodnota);
        if (!QStringList{QString(), QStringLiteral("DLEDAT"), QStringLiteral("KU6MIST"), QStringLiteral("KU9MIST")}.contains(
                cislovani))
            return false;
        NastaveniModelu().CislovaniKU = cislovani;
        return true;
    }
    const QString h = hodnota.trimmed().toLower();
    const bool zapnout = QStringList{QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("ano")}.contains(h);
    if (!zapnout && !QStringList{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("ne")}.contains(h))
        return false;
    for (const TPrepinacModelu& p : PrepinaceModelu())
        if (jmeno.compare(QLatin1String(p.Jmeno), Qt::CaseInsensitive) == 0) {
            NastaveniModelu().*p.Hodnota = zapnout;
            return true;
        }
    return false;
}

} // namespace forest
