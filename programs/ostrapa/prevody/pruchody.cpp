/*
 * Turns the name of a conversion into the step that the transfer frame runs on each loaded
 * compartment. NastavKrok checks and loads the step's input first, then fills p.Krok and, for some
 * names, the progress text; a false return comes with p.Krok left as it was. Steps that work from
 * tables keep them in the caller's TStavKroku by reference, so that object has to outlive the run.
 * A name it doesn't know passes through with p untouched.
 */
#include "programs/ostrapa/prevody/pruchody.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"
#include "forest/model/unittree.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace ostrapa {

namespace {

// The step after the rule sets of the management sets are read from the
// source's PHS directory, once, before the first compartment (`jenSHs`:
// only when the directory holds HsPhs.Vrd; otherwise a missing file is
// reported).
TKrok SPravidlyPHS(const QString& zdroj, bool jenSHs, TKrok krok)
{
    const QString phs = QDir(QFileInfo(zdroj).absolutePath()).filePath(QStringLiteral("PHS"));
    // The flag is shared because std::function copies its target: with a plain captured bool, each
    // copy of the step would read the rule sets again.
    auto nacteno = std::make_shared<bool>(false);
    return [phs, jenSHs, krok, nacteno](forest::TOddeleni& odd, QString& chyba) {
        // The flag goes up before the attempt, so a failed read, a missing container or an absent
        // HsPhs.Vrd isn't tried again at the next compartment.
        if (!*nacteno) {
            *nacteno = true;
            forest::TCiselVardo* sady = forest::CiselVardoPrvku(odd.OwnerLHC());
            if (sady && (!jenSHs || QFileInfo::exists(platform::ResolveInDir(phs, QStringLiteral("HsPhs.Vrd")))))
                sady->NactiPHS(phs, !jenSHs);
        }
        return krok(odd, chyba);
    };
}

} // namespace

bool PiseDoSebe(const QString& nazev)
{
    static const QStringList k{"upravy", "podminka", "p0110", "p0135", "p0110-upravy"};
    return k.contains(nazev);
}

bool SUpravami(const QString& nazev) { return nazev == QLatin1String("upravy") || nazev == QLatin1String("p0110-upravy"); }

bool NastavKrok(const QString& nazev, const TParametryKroku& a, TPrevod& p, TStavKroku& stav, const TPrubeh& prubeh,
                QString& chyba)
{
    // The prefix takes in p0110, p0135 and p0110-upravy; the last falls to the P0110 kind, like
    // anything but p0135. The table has to load before vzv.ini is changed, so a failed choice
    // isn't remembered.
    if (nazev.startsWith(QLatin1String("p01"))) {
        const TDruhPloch druh = nazev == QLatin1String("p0135") ? TDruhPloch::P0135 : TDruhPloch::P0110;
        if (!stav.Plochy.Priprav(druh, p.AdresarProgramu, a.Tabulka, chyba))
            return false;
        // The table chosen is remembered as the search remembers it.
        platform::IniFile(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")))
            .WriteString(QStringLiteral("DATABASE"), QStringLiteral("BRENK"), QFileInfo(a.Tabulka).absoluteFilePath());
        p.Krok = [&stav](forest::TOddeleni& odd, QString& c) { return stav.Plochy(odd, c); };
        p.TextPredUlozenim.clear();
    } else if (nazev == QLatin1String("podminka")) {
        if (const QString proc = ZkontrolujPodminku(a.Podminka); !proc.isEmpty()) {
            chyba = proc;
            return false;
        }
        p.Krok = SPravidlyPHS(p.Zdroj, false, KrokPodminky(a.Podminka));
        p.TextPredUlozenim = QStringLiteral("Ukládám po podmínkách oddělení ");
    } else if (nazev == QLatin1String("mzd")) {
        p.Krok = DoplnMZDKdeChybi;
    } else if (nazev == QLatin1String("probirky")) {
        p.Krok = KrokProbirek;
        p.TextPredUlozenim.clear();
    } else if (nazev == QLatin1String("hs")) {
        p.Krok = SPravidlyPHS(p.Zdroj, true, KrokHS(prubeh));
    } else if (nazev == QLatin1String("texty")) {
        if (!stav.Texty.Otevri(a.Tabulka, chyba))
            return false;
        p.Krok = [&stav](forest::TOddeleni& odd, QString& c) { return stav.Texty(odd, c); };
        p.TextPredUlozenim.clear();
    } else if (nazev == QLatin1String("znovu")) {
        // Nothing but the progress text changes: a step already in p.Krok stays.
        p.TextPredUlozenim.clear();
    } else if (nazev == QLatin1String("lhp160-98") && !a.P0110.isEmpty()) {
        if (!NactiTabulkuPloch(a.P0110, stav.RadkyP0110, chyba))
            return false;
        platform::IniFile(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")))
            .WriteString(QStringLiteral("DATABASE"), QStringLiteral("BRENK"), QFileInfo(a.P0110).absoluteFilePath());
        // A compartment absent from the area table is reported and the run goes on, as the step
        // returns true either way.
        p.Krok = [&stav](forest::TOddeleni& odd, QString&) {
            const auto r = stav.RadkyP0110.find(odd.ODD);
            if (r == stav.RadkyP0110.end())
                platform::Ui().Inform(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(odd.ODD));
            else
                DoplnPlochyZP0110(odd, r->second);
            return true;
        };
    }
    return true;
}

} // namespace ostrapa
