/*
 * Loads the first compartment of a set, changes one note and one thinning value in memory, and
 * saves the compartment through the incremental saver. The elements are found by their full
 * designation while walking the compartment, and each edited one is marked as edited before the
 * save. A failure to open the set, to find the elements or to save ends with false and a message.
 */
#include "storage/paradox98/tests/zmenyskupiny.h"

#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/tests/fixture.h"

namespace storagetest {

forest::TObecnyLesniPrvek* Najdi(forest::TOddeleni& odd, const QString& oznaceni)
{
    forest::TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](forest::TObecnyLesniPrvek& e) {
        // The walk cannot be stopped from here, so the first match is kept and later ones are
        // passed over.
        if (!nalezeny && e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed() == oznaceni)
            nalezeny = &e;
    });
    return nalezeny;
}

bool UlozZmenySkupiny(const QString& data, const QString& ciselnik, QString& chyba)
{
    RegistrujTridy();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = ciselnik;
    forest::TLesniCelek celek(nastaveni);
    if (!celek.Otevri(data, chyba))
        return false;
    QStringList zpravy;
    forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
    // A set without a compartment gives a null pointer, and both searches are then skipped.
    forest::TObecnyLesniPrvek* skupina = odd ? Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1")) : nullptr;
    forest::TObecnyLesniPrvek* borovice = odd ? Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: BO")) : nullptr;
    if (!skupina || !borovice) {
        chyba = QStringLiteral("Vzorek nemá skupinu 1a1 s borovicí.");
        return false;
    }
    // The new line is added to the existing note, so each further run on the same set makes the
    // note one line longer.
    skupina->SetPropertyAsString(QStringLiteral("PSK_TEXT"),
                                 skupina->GetPropertyAsString(QStringLiteral("PSK_TEXT")) + QStringLiteral("\nDruhý řádek."));
    skupina->SetBylEditovan(true);
    borovice->SetPropertyAsString(QStringLiteral("DR_TV"), QStringLiteral("31"));
    borovice->SetBylEditovan(true);
    return storage::UlozZmenyOddeleni_DB98(*odd, *celek.GetOvr98(), true, chyba);
}

} // namespace storagetest
