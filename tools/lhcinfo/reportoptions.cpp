#include "tools/lhcinfo/reportoptions.h"

#include "forest/reports/registrace.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestavyexcel.h"
#include "unit/reports/vypocty.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lhcinfo {

TVolbySestav::TVolbySestav(const QStringList& argumenty)
{
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--vypocty"))
            vypocty_ = true;
        else if (a == QLatin1String("--excel"))
            excel_ = true;
        else if (a == QLatin1String("--sablony") && i + 1 < argumenty.size())
            sablony_ = argumenty[++i];
        else if (a == QLatin1String("--sablony"))
            chyba_ = QStringLiteral("Parametr --sablony potřebuje hodnotu.");
        else
            zbytek_ << a;
    }
    if (chyba_.isEmpty() && (excel_ || !sablony_.isNull()) && !vypocty_)
        chyba_ = QStringLiteral("Parametry --excel a --sablony patří k --vypocty.");
}

int TVolbySestav::Proved(forest::TLesniCelek& celek, QTextStream& out, QTextStream& err) const
{
    if (!vypocty_)
        return 0;
    QCoreApplication::processEvents();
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
    if (!excel_)
        return kod;
    forest::TExcelVystup excel;
    // No window: the messages go to stderr.
    excel.Hlaseni = [&err](const QString& z) { err << z << '\n'; };
    const QString sablony = sablony_.isNull() ? forest::VychoziAdresarSablon() : sablony_;
    for (const forest::TVysledekSestavy& v : forest::SestavyDoExcelu(celek, sestavy, excel, sablony)) {
        if (!v.Chyba.isEmpty()) {
            err << v.Chyba << '\n';
            kod = 1;
            continue;
        }
        out << QFileInfo(v.Soubor).fileName() << "\tok\n";
    }
    return kod;
}

} // namespace lhcinfo
