/*
 * Exports one unit from a Paradox set to the exchange directory of the chosen layout. The layout
 * decides the settings file, the kind of source that is opened and the version handed to the
 * writer. After the writer has started, compartments are loaded and added one at a time, then the
 * set is finished. Problems end the run early with a failure result, while messages gathered on
 * the way travel in the successful one.
 */
#include "programs/ostrapa/prevody/exporty.h"

#include "forest/codelists/ciselnik.h"
#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "unit/core/fstexport.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"
#include "unit/core/seznamystandardu.h"

#include <QDir>
#include <QFileInfo>

namespace ostrapa {

namespace {

// Plava98 and Plava98Gmb both fall to the default: the GMB export has the same layout and differs
// here only in its settings file and error text.
forest::TVerzeFST Verze(TDruhExportu d)
{
    switch (d) {
    case TDruhExportu::Plava97:
        return forest::TVerzeFST::Plava97;
    case TDruhExportu::Plava98Z97:
        return forest::TVerzeFST::Rok1999Z97;
    case TDruhExportu::Plava2000:
        return forest::TVerzeFST::Rok2000;
    default:
        return forest::TVerzeFST::Rok1999;
    }
}

} // namespace

QString KonecExportu(const QString& konec, const QString& zapsano)
{
    return konec.trimmed() + QStringLiteral(". ") + zapsano;
}

TVysledek ProvedExport(const TExport& e, const TPrubeh& prubeh, QString* zapsano)
{
    // These two layouts are written from a 97 set, the other three from a 98 set.
    const bool prvni = e.Druh == TDruhExportu::Plava97 || e.Druh == TDruhExportu::Plava98Z97;
    const QString ini = QDir(e.AdresarProgramu)
                            .filePath(e.Druh == TDruhExportu::Plava98Gmb ? QStringLiteral("GMB.INI") : QStringLiteral("zevlo.ini"));
    if (!QFileInfo::exists(ini))
        return Neuspech(kSpatnyVstup, e.Druh == TDruhExportu::Plava98Gmb
                                       ? QStringLiteral("Standard 98 pro GMB nelze exportovat. Chybí soubor \"%1\"").arg(ini)
                                       : QStringLiteral("Chybí soubor \"%1\".").arg(ini));
    TVysledek neotevren;
    const std::unique_ptr<forest::TLesniCelek> otevreny =
        OtevriZdroj(e.Zdroj, {prvni ? forest::kZdrojParadox97 : forest::kZdrojParadox98}, e.AdresarProgramu, e.AdresarCiselniku, prubeh, neotevren);
    if (!otevreny)
        return neotevren;
    forest::TLesniCelek& celek = *otevreny;
    QString chyba;
    forest::TLHC& lhc = *celek.LHC();
    if (e.Druh == TDruhExportu::Plava2000)
        lhc.SetDruhZdrojeDat(6);
    celek.SetAdrStandardIniFile(ini);
    forest::TSeznamyStandarduFST seznamy(lhc, forest::TNastaveniSeznamuFST{celek.JakBylNacten(), ini, e.AdresarProgramu, celek.PHSNazev()});
    // A unit that names no directory of its own for the standard is exported relative to the
    // source directory.
    const QString standard = celek.AdresarStandardu().isEmpty() ? e.Zdroj : celek.AdresarStandardu();
    forest::TExportCelkuFST vystup(forest::AdresarPlavau(standard, ini), Verze(e.Druh), &seznamy);
    vystup.NastavCiselnik(dynamic_cast<forest::tciselnik*>(lhc.GetCiselnik()));
    if (!vystup.Zacni(lhc, standard, chyba))
        return Neuspech(kSelhalo, chyba);
    TVysledek v;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(v.Zpravy)) {
        // The 2000 layout carries volumes under bark, the others over bark:
        // read so while written (loaded over bark, as the set holds them).
        const forest::TPrepinacKury kura(e.Druh == TDruhExportu::Plava2000);
        vystup.PridejOddeleni(*odd);
        ++v.Oddeleni;
    }
    // One unloaded compartment fails the whole export: Dokonci is not reached, and the messages
    // collected in the loop become the error text.
    if (celek.PocetNenactenychOddeleni() > 0)
        return Neuspech(kSelhalo, v.Zpravy.join(QLatin1Char('\n')));
    if (!vystup.Dokonci(chyba))
        return Neuspech(kSelhalo, chyba);
    v.Zpravy << vystup.Upozorneni();
    if (zapsano)
        *zapsano = vystup.Zapsano();
    return v;
}

} // namespace ostrapa
