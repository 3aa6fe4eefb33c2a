#include "programs/fendrik/beh.h"

#include "programs/fendrik/pruchod.h"

#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"

namespace fendrik {

std::vector<TBodGrafu> BodyGrafu(const TVypocet& vypocet)
{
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
                  const std::function<void(const TVstupDreviny&, const TVypocet&)>& priDrevine)
{
    // Every volume under bark; the switch stays on, as in the program.
    forest::NastaveniModelu().ZasobyBezKury = true;
    vysledek.Vypocet = std::make_unique<TVypocet>(tabulky, mapa, volby);
    TVypocet& v = *vysledek.Vypocet;
    if (v.PrvniPruchodPotreba()) {
        ProjdiCelek(celek, zpravy, [&](const TVstupDreviny& r) { v.PrvniPruchod(r); });
        forest::TLHC* lhc = celek.LHC();
        v.RozpocitejEtat(lhc ? lhc->ETAT_TO : 0, lhc ? lhc->ETAT_TV : 0);
        v.VynulujPocetRadku();
    }
    ProjdiCelek(celek, zpravy, [&](const TVstupDreviny& r) {
        v.PromitniDrevinu(r);
        if (priDrevine && Vylouceni(r, volby) == TVylouceni::Zadne)
            priDrevine(r, v);
    });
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
