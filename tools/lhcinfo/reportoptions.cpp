#include "tools/lhcinfo/reportoptions.h"

#include "forest/reports/registrace.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/vypocty.h"

namespace lhcinfo {

TVolbySestav::TVolbySestav(const QStringList& argumenty)
{
    for (const QString& a : argumenty) {
        if (a == QLatin1String("--vypocty"))
            vypocty_ = true;
        else
            zbytek_ << a;
    }
}

int TVolbySestav::Proved(forest::TLesniCelek& celek, QTextStream& out, QTextStream& err) const
{
    if (!vypocty_)
        return 0;
    forest::RegisterForestReportClasses();
    forest::TSestavyCelku sestavy(celek);
    sestavy.ZrusSestavy();
    sestavy.ZapniVypocet();
    QStringList zpravy;
    if (!sestavy.ZpracujVsechnaOddeleniDoSestav(zpravy)) {
        err << "Sestavy se počítají jen z adresáře tabulek Paradox.\n";
        return 1;
    }
    for (const QString& z : zpravy)
        err << z << '\n';
    int kod = 0;
    for (const forest::TZapsanaTabulka& t : sestavy.UlozSestavyDoTabulek()) {
        if (!t.Chyba.isEmpty()) {
            err << t.Chyba << '\n';
            kod = 1;
            continue;
        }
        out << t.Soubor << '\t' << t.Radku << '\n';
    }
    return kod;
}

} // namespace lhcinfo
