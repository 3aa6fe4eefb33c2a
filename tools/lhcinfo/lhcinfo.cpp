#include "tools/lhcinfo/lhcinfo.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "forest/model/landrows.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "forest/unit/lesnicelek.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>

#include <map>

namespace lhcinfo {

namespace {

const char* const kTridy[] = {"TOddeleni", "TDilec", "TPorost", "TPorostniSkupina", "TEtaz", "TDrevina", "TZalesneni",
                              "TPoskozeni", "TBezlesi", "TJinyPozemek", "TOstatni", "TKategorie1", "TZvlSt"};

QString Trida(forest::TObecnyLesniPrvek& e)
{
    // The class as published, without the "Moje" of the unit's own subclasses.
    QString jmeno = e.ClassName();
    if (jmeno.endsWith(QLatin1String("Moje")))
        jmeno.chop(4);
    return jmeno;
}

QString Radek(forest::TObecnyLesniPrvek& e)
{
    QString oznaceni = e.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
    if (e.Is<forest::TLHC>())
        oznaceni = e.GetPropertyAsString(QStringLiteral("LHC_KOD"));
    else if (oznaceni.isEmpty())
        oznaceni = e.Name();
    QStringList casti{Trida(e), oznaceni.trimmed()};
    casti << storage::UlozeneVlastnosti(e);
    return casti.join(QLatin1Char('\t'));
}

} // namespace

int Spust(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    forest::TNastaveniCelku nastaveni;
    bool strom = false;
    bool rozpoznej = false;
    QString cil;
    QString zdroj;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        auto hodnota = [&]() -> QString { return i + 1 < argumenty.size() ? argumenty[++i] : QString(); };
        if (a == QLatin1String("--nastaveni"))
            nastaveni.AdresarNastaveni = hodnota();
        else if (a == QLatin1String("--ciselnik"))
            nastaveni.AdresarCiselniku = hodnota();
        else if (a == QLatin1String("--barvy"))
            nastaveni.BezBarev = false;
        else if (a == QLatin1String("--strom"))
            strom = true;
        else if (a == QLatin1String("--rozpoznej"))
            rozpoznej = true;
        else if (a == QLatin1String("--uloz"))
            cil = hodnota();
        else if (zdroj.isEmpty() && !a.startsWith(QLatin1String("--")))
            zdroj = a;
        else {
            err << "Neznámý parametr: " << a << '\n';
            return 1;
        }
    }
    if (zdroj.isEmpty()) {
        err << "Použití: lhcinfo [--nastaveni DIR] [--ciselnik DIR] [--barvy] [--strom] [--uloz CIL] [--rozpoznej] ZDROJ\n";
        return 1;
    }
    if (rozpoznej) {
        // The kind of any source, nothing opened or written.
        const forest::TRozpoznani r = forest::RozpoznejZdrojDat(zdroj);
        for (const QString& z : r.Zpravy)
            err << z << '\n';
        if (!r.Chyba.isEmpty()) {
            err << r.Chyba << '\n';
            return 1;
        }
        out << "DruhZdrojeDat\t" << r.Druh << '\n';
        out << "LHC_KOD\t" << r.LHC_KOD << '\n';
        out << "AdresarStandardu\t" << r.AdresarStandardu << '\n';
        return r.Druh == forest::kZdrojNerozpoznan ? 3 : 0;
    }
    framework::RegisterKernelClasses();
    framework::RegisterRecursorClasses();
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    if (!celek.Otevri(zdroj, chyba)) {
        err << chyba << '\n';
        return celek.DruhZdrojeDat() == forest::kZdrojNerozpoznan ? 3 : 1;
    }
    std::unique_ptr<storage::TOvr98> cilovy;
    if (!cil.isEmpty()) {
        QDir zdrojovy(zdroj);
        zdrojovy.cdUp();
        const QString sablona = QDir(zdrojovy.filePath(QStringLiteral("PRAZDDATA"))).filePath(QStringLiteral("ZDROJ"));
        cilovy = forest::TLesniCelek::OtevriCil(cil, sablona, chyba);
        if (!cilovy || !celek.UlozHlavickuDo(*cilovy, chyba)) {
            err << chyba << '\n';
            return 1;
        }
    }
    forest::TLHC& lhc = *celek.LHC();
    std::map<QString, int> pocty;
    double plocha = 0;
    QStringList radky{Radek(lhc)};
    QStringList zpravy;
    // The unit holds one compartment at a time: each is counted, printed
    // and saved as it loads.
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy)) {
        storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
            ++pocty[Trida(e)];
            if (e.Is<forest::TPorostniSkupina>())
                plocha += platform::ParseNumber(e.GetPropertyAsString(QStringLiteral("PSK_P")));
            if (strom)
                radky << Radek(e);
        });
        if (cilovy && !celek.UlozOddeleniDo(*odd, *cilovy, chyba)) {
            err << chyba << '\n';
            return 1;
        }
    }
    for (const QString& z : zpravy)
        err << z << '\n';
    out << "DruhZdrojeDat\t" << celek.DruhZdrojeDat() << '\n';
    out << "JakBylNacten\t" << celek.JakBylNacten() << '\n';
    out << "LHC_KOD\t" << lhc.GetPropertyAsString(QStringLiteral("LHC_KOD")) << '\n';
    out << "LHC_NAZ\t" << lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")) << '\n';
    for (const char* t : kTridy)
        out << t << '\t' << pocty[QLatin1String(t)] << '\n';
    out << "PSK_P\t" << QString::number(plocha, 'f', 2) << '\n';
    if (strom)
        for (const QString& r : radky)
            out << r << '\n';
    return 0;
}

} // namespace lhcinfo
