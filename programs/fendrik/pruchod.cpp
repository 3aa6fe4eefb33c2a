/*
 * Walks the unit's tree from compartment down to species and hands each species row to a callback.
 * One TVstupDreviny is filled on the way down: the stand sets the category, the stand group the
 * zone code, the storey its own values and the species the rest. Each level overwrites only its
 * own fields, so the values of the levels above stay valid for everything below them.
 */
#include "programs/fendrik/pruchod.h"

#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"

namespace fendrik {

using namespace forest;

QString KategoriePorostu(TPorost& porost)
{
    QString kat = porost.GetPropertyAsString(QStringLiteral("HlavniKATEGORIE")).trimmed();
    const std::vector<TKategorie1*> radky = Cleny<TKategorie1>(porost.GetKategorie1MN());
    if (!radky.empty())
        kat = radky.front()->KATEGORIE;
    // With rows "31a" and "21b" the first gives "31a", but this loop returns "21b"; without a row
    // beginning with "2" the first row stands.
    for (TKategorie1* r : radky)
        if (r->KATEGORIE.startsWith(QLatin1Char('2')))
            return r->KATEGORIE;
    return kat;
}

int KodZony(TPorostniSkupina& skupina)
{
    // The order of the tests is the order of precedence: a group that matches several gets the
    // code of the first, so a first park zone hides a reserve.
    if (skupina.NP_Z_KOD == 1)
        return 2;
    if (skupina.CHKO_Z_KOD == 1)
        return 6;
    if (!skupina.GetPropertyAsString(QStringLiteral("NPR_KOD")).trimmed().isEmpty())
        return 10;
    if (skupina.PR_KOD != 0)
        return 11;
    return 0;
}

namespace {

void ProjdiEtaz(TEtaz& etaz, TVstupDreviny& radek, const std::function<void(const TVstupDreviny&)>& priDrevine)
{
    const std::vector<TDrevina*> dreviny = Cleny<TDrevina>(etaz.GetDrevinaMN());
    if (dreviny.empty())
        return;
    radek.Hs = etaz.HS;
    radek.Vek = etaz.VEK;
    radek.Obmyti = etaz.OBMYTI;
    radek.ObnDoba = etaz.OBN_DOBA;
    radek.Zakm = etaz.ZAKM;
    radek.PlochaEt = etaz.ETAZ_PP;
    radek.ToPlocha = etaz.TO_P;
    // The callback sees the same object each time, overwritten for the next species, so it must
    // copy what it wants to keep.
    for (TDrevina* d : dreviny) {
        radek.DrevZkr = d->GetDR_ZKR().trimmed();
        radek.DrevKod = d->GetPropertyAsInteger(QStringLiteral("DR_KOD"));
        radek.Zast = d->ZAST;
        radek.Bonita = d->BON_A;
        radek.Zasoba = d->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
        radek.DrTo = d->GetPropertyAsInteger(QStringLiteral("DR_TO"));
        radek.DrTv = d->GetPropertyAsInteger(QStringLiteral("DR_TV"));
        priDrevine(radek);
    }
}

} // namespace

void ProjdiCelek(TLesniCelek& celek, QStringList& zpravy, const std::function<void(const TVstupDreviny&)>& priDrevine,
                 const std::function<void(qint32 odd)>& priOddeleni)
{
    for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
        if (priOddeleni)
            priOddeleni(odd->ODD);
        // A fresh row for each compartment, so nothing carries over from the one before.
        TVstupDreviny radek;
        for (TDilec* dil : Cleny<TDilec>(odd->DilecMN()))
            for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN())) {
                radek.Kat = KategoriePorostu(*por);
                for (TPorostniSkupina* psk : Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN())) {
                    radek.ZonaKod = KodZony(*psk);
                    for (TEtaz* etaz : Cleny<TEtaz>(psk->GetEtazMN()))
                        ProjdiEtaz(*etaz, radek, priDrevine);
                }
            }
        // Asked before the loop's own step, so that after the last compartment no further one is
        // requested.
        if (celek.JeKonecOddeleni())
            break;
    }
}

} // namespace fendrik
