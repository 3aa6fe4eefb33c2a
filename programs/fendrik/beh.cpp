/*
 * Opens a forest unit and runs the felling outlook over it: the rows go through TVypocet in one or
 * two passes, are summed at the end, and the sums become the points of the chart. BodyGrafu needs
 * a run that returned true, since a failed one stops before the totals are made. The decimal
 * separator and the bark switch stay set after the calls.
 */
#include "programs/fendrik/beh.h"

#include "programs/fendrik/nastaveni.h"
#include "programs/fendrik/pruchod.h"

#include "forest/model/registration.h"
#include "platform/text/numbers.h"

#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"

namespace fendrik {

std::unique_ptr<forest::TLesniCelek> OtevriCelek(const QString& adresarProgramu, const QString& zdroj,
                                                 TAdresare& adresare, QString& chyba)
{
    if (!NactiNastaveni(adresarProgramu, zdroj, adresare, chyba))
        return nullptr;
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = adresarProgramu;
    nastaveni.AdresarCiselniku = adresare.CiselnikCelku;
    auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
    if (!celek->Otevri(adresare.Data, chyba))
        return nullptr;
    return celek;
}

std::vector<TBodGrafu> BodyGrafu(const TVypocet& vypocet)
{
    // The zero start is a point of its own, so there are Dekad + 1 of them: with Dekad 4, the
    // states 0 to 3 become points 1 to 4.
    std::vector<TBodGrafu> body(1);
    const TSumarHS& celkem = vypocet.Sumary().at(kCelkem);
    for (int k = 0; k < vypocet.Volby().Dekad; ++k) {
        const TBunkaDekady& b = celkem.Dekady[size_t(k)][0][2];
        body.push_back({b.TezObn, b.TezVych});
    }
    return body;
}

bool SpustVypocet(forest::TLesniCelek& celek, const tezprocenta::TRustoveTabulky& tabulky,
                  tezprocenta::TMapaDrevin& mapa, const TVolby& volby, TVysledekBehu& vysledek, QStringList& zpravy,
                  const TSledovaniBehu& sledovani)
{
    auto oddeleni = [&](int pruchod) {
        return [&sledovani, pruchod](qint32 odd) {
            if (sledovani.PriOddeleni)
                sledovani.PriOddeleni(pruchod, odd);
        };
    };
    // Every volume under bark; the switch stays on, as in the program.
    forest::NastaveniModelu().ZasobyBezKury = true;
    vysledek.Vypocet = std::make_unique<TVypocet>(tabulky, mapa, volby);
    TVypocet& v = *vysledek.Vypocet;
    if (v.PrvniPruchodPotreba()) {
        ProjdiCelek(celek, zpravy, [&](const TVstupDreviny& r) { v.PrvniPruchod(r); }, oddeleni(1));
        forest::TLHC* lhc = celek.LHC();
        // The etats are distributed once the first pass has seen all the rows and before the
        // second projects them. A unit without a header counts as 0 here and ends the run below.
        v.RozpocitejEtat(lhc ? lhc->ETAT_TO : 0, lhc ? lhc->ETAT_TV : 0);
        v.VynulujPocetRadku();
    }
    ProjdiCelek(celek, zpravy, [&](const TVstupDreviny& r) {
        v.PromitniDrevinu(r);
        // Excluded rows go to PromitniDrevinu as well but are not reported. The call follows the
        // projection, so v already holds the decade states of this row.
        if (sledovani.PriDrevine && Vylouceni(r, volby) == TVylouceni::Zadne)
            sledovani.PriDrevine(r, v);
    }, oddeleni(2));
    forest::TLHC* lhc = celek.LHC();
    if (!lhc) {
        zpravy << QStringLiteral("Lesní celek nemá hlavičku.");
        return false;
    }
    vysledek.LhcNazev = lhc->LHC_NAZ;
    vysledek.LhcKod = lhc->LHC_KOD;
    v.Sumarizuj();
    return true;
}

} // namespace fendrik
