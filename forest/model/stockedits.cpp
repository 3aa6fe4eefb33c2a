#include "forest/model/stockedits.h"

#include "dialogs/species/yieldcurves.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/inputs.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/stockentry.h"

#include <cmath>

namespace forest {
namespace {

// A stock value read and written through the bark conversion, marked edited
// when it changes.
void NastavObjemEd(TDrevina& d, qint32 TDrevina::*pole, qint32 hodnota)
{
    if (hodnota == CtiObjem(d, pole))
        return;
    ZapisObjem(d, pole, hodnota);
    d.SetBylEditovan(true);
}

template <class X>
void NastavPoleEd(TDrevina& d, X TDrevina::*pole, X hodnota)
{
    if (d.*pole == hodnota)
        return;
    d.*pole = hodnota;
    d.SetBylEditovan(true);
}

// The edited value of the basal area from a stock per hectare.
double ZakladnaZeZasobyHa(TDrevina& d)
{
    if (d.StoredZAS_TAB_HA <= 0.001)
        return 0;
    return Zaokrouhli(d.StoredDR_ZAS_HA / double(d.StoredZAS_TAB_HA) * TabulkovaZakladna(d));
}

qint32 VekEtaze(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    return etaz ? Cislo(*etaz, "VEK") : 0;
}

double RozdilOdKrivky(TDrevina& d, qint32* bonita = nullptr)
{
    double rozdil = 1e20;
    const int b = dialogs::BonitaAZVysky(d.GetDR_ZKR(), VekEtaze(d), d.VYSKA, rozdil);
    if (bonita)
        *bonita = b;
    return rozdil;
}

bool MaModrou(TDrevina& d, std::initializer_list<const char*> vlastnosti)
{
    for (const char* v : vlastnosti)
        if (Modra(d, v))
            return true;
    return false;
}

qint32 PrumerTloustkyTV(TDrevina& d, double podilTV)
{
    return Zaokrouhli((podilTV * 0.3 + 0.7) * d.TLOUSTKA);
}

bool MaNejvetsiZastoupeni(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    if (!etaz)
        return true;
    for (TDrevina* jina : Cleny<TDrevina>(etaz->GetDrevinaMN()))
        if (jina != &d && jina->GetDR_ZKR() != d.GetDR_ZKR() && jina->ZAST >= d.ZAST)
            return false;
    return true;
}

} // namespace

void VypoctiZasobyDreviny(TDrevina& d)
{
    TSKurou sKurou;
    NastavObjemEd(d, &TDrevina::StoredZAS_TAB_HA, Cislo(d, "VypoctenaTabulkovaZasoba"));
    const double plocha = PlochaSkupiny(d);
    auto zakladnaZeZasoby = [&] { NastavPoleEd(d, &TDrevina::VYCETNI_ZAKLADNA, ZakladnaZeZasobyHa(d)); };
    auto kmeny = [&] { NastavPoleEd(d, &TDrevina::POCET_KMENU, PocetKmenuVypocteny(d)); };
    switch (ZpZadZas(d)) {
    case TZpZadZas::dleVsHA:
        NastavObjemEd(d, &TDrevina::StoredDR_ZAS_CEL, Zaokrouhli(d.StoredDR_ZAS_HA * plocha));
        kmeny();
        zakladnaZeZasoby();
        break;
    case TZpZadZas::dleVsCel:
        if (plocha > 0.00001) {
            NastavObjemEd(d, &TDrevina::StoredDR_ZAS_HA, Zaokrouhli(d.StoredDR_ZAS_CEL / plocha));
            zakladnaZeZasoby();
        }
        kmeny();
        break;
    case TZpZadZas::DleKmenu:
        NastavObjemEd(d, &TDrevina::StoredDR_ZAS_CEL, Zaokrouhli(Realne(d, "HMOT") * d.POCET_KMENU));
        if (plocha <= 0.00001)
            break;
        NastavObjemEd(d, &TDrevina::StoredDR_ZAS_HA, Zaokrouhli(d.StoredDR_ZAS_CEL / plocha));
        zakladnaZeZasoby();
        break;
    case TZpZadZas::DleKrZak:
        if (const double tabulkova = TabulkovaZakladna(d); tabulkova > 0.0001) {
            NastavObjemEd(d, &TDrevina::StoredDR_ZAS_HA, Zaokrouhli(d.VYCETNI_ZAKLADNA / tabulkova * d.StoredZAS_TAB_HA));
            NastavObjemEd(d, &TDrevina::StoredDR_ZAS_CEL, Zaokrouhli(d.StoredDR_ZAS_HA * plocha));
            kmeny();
        }
        break;
    case TZpZadZas::dleZast:
    case TZpZadZas::dleZastVolne: {
        NastavObjemEd(d, &TDrevina::StoredDR_ZAS_HA, VypoctenaZasobaHa(d));
        NastavObjemEd(d, &TDrevina::StoredDR_ZAS_CEL, VypoctenaZasobaCelkem(d));
        kmeny();
        TEtaz* etaz = d.OwnerEtaz();
        const double zakm = etaz ? etaz->ZAKM : 0;
        NastavPoleEd(d, &TDrevina::VYCETNI_ZAKLADNA, double(Zaokrouhli(zakm / 10 * TabulkovaZakladna(d) * d.ZAST / 100)));
        break;
    }
    case TZpZadZas::dleNevim:
        break;
    }
}

void InstallStockEdits()
{
    // The edited values and the first-generation store's values read as the
    // converted stocks.
    struct TObjem {
        const char* Jmeno;
        qint32 TDrevina::*Pole;
    };
    for (const TObjem& o : {TObjem{"DR_ZAS_TABed", &TDrevina::StoredZAS_TAB_HA},
                            TObjem{"DR_ZAS_HAed", &TDrevina::StoredDR_ZAS_HA},
                            TObjem{"DR_ZAS_CELed", &TDrevina::StoredDR_ZAS_CEL}}) {
        InstallReader<TDrevina>(o.Jmeno, [pole = o.Pole](TDrevina& d) { return CtiObjem(d, pole); });
        InstallWriter<TDrevina, qint32>(o.Jmeno, [pole = o.Pole](TDrevina& d, qint32 x) { NastavObjemEd(d, pole, x); });
    }
    InstallWriter<TDrevina, qint32>("POCET_KMENUed", [](TDrevina& d, qint32 x) { NastavPoleEd(d, &TDrevina::POCET_KMENU, x); });
    InstallWriter<TDrevina, double>("VYCETNI_ZAKLADNAed", [](TDrevina& d, double x) {
        NastavPoleEd(d, &TDrevina::VYCETNI_ZAKLADNA, x);
    });

    InstallReader<TDrevina>("DR_ZAS_HA_Zevlo", [](TDrevina& d) { return CtiObjem(d, &TDrevina::StoredDR_ZAS_HA); });
    InstallWriter<TDrevina, qint32>("DR_ZAS_HA_Zevlo", [](TDrevina& d, qint32 x) {
        ZapisObjem(d, &TDrevina::StoredDR_ZAS_HA, x);
        for (const char* bunka : {"ZAST_Zevlo", "DR_ZAS_CEL_Zevlo", "POCET_KMENU_Zevlo", "VYCETNI_ZAKLADNA_Zevlo"})
            NastavBarvuVlastnosti(&d, QLatin1String(bunka), clInfoBk);
    });
    InstallReader<TDrevina>("DR_ZAS_CEL_Zevlo", [](TDrevina& d) { return CtiObjem(d, &TDrevina::StoredDR_ZAS_CEL); });
    InstallWriter<TDrevina, qint32>("DR_ZAS_CEL_Zevlo", [](TDrevina& d, qint32 x) { ZapisObjem(d, &TDrevina::StoredDR_ZAS_CEL, x); });
    InstallWriter<TDrevina, qint32>("POCET_KMENU_Zevlo", [](TDrevina& d, qint32 x) { d.POCET_KMENU = x; });
    InstallWriter<TDrevina, double>("VYCETNI_ZAKLADNA_Zevlo", [](TDrevina& d, double x) { d.VYCETNI_ZAKLADNA = x; });

    InstallReader<TDrevina>("BON_AVypoctena", [](TDrevina& d) {
        qint32 bonita = 0;
        RozdilOdKrivky(d, &bonita);
        return bonita;
    });
    InstallReader<TDrevina>("VyskaAVekVPoradku", [](TDrevina& d) { return RozdilOdKrivky(d) < 2; });
    InstallReader<TDrevina>("MamodrouBarvuVZasobach", [](TDrevina& d) {
        return MaModrou(d, {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "POCET_KMENU", "VYCETNI_ZAKLADNA"});
    });
    InstallReader<TDrevina>("MamodrouBarvuVProbirkach", [](TDrevina& d) {
        return MaModrou(d, {"N_ProcentoTV", "N_ObjemHaTV", "DR_TV"});
    });
    InstallReader<TDrevina>("PrumerTloustTV", [](TDrevina& d) {
        TSKurou sKurou;
        if (d.StoredDR_ZAS_CEL == 0 || d.StoredDR_TV == 0)
            return 0;
        return PrumerTloustkyTV(d, double(d.StoredDR_TV) / d.StoredDR_ZAS_CEL);
    });
    InstallReader<TDrevina>("PrumerTloustTVzeSpoctenehoProcentaTV", [](TDrevina& d) {
        const double procento = Realne(d, "SpocteneN_ProcentoTV");
        if (d.StoredDR_ZAS_CEL == 0 || procento == 0)
            return 0;
        return PrumerTloustkyTV(d, procento / 100);
    });
    InstallReader<TDrevina>("GEN_PUVOD_NAZEV", [](TDrevina& d) {
        return ZCiselnikuNeboPrazdne(d, TCis::Tb_puvod, "Kod", QString::number(d.GEN_PUVOD), "POPIS");
    });
    InstallReader<TDrevina>("GEN_PUVOD_OBLAST_ZKR", [](TDrevina& d) {
        return d.GEN_PUVOD_OBLAST.size() < 4 ? d.GEN_PUVOD_OBLAST : d.GEN_PUVOD_OBLAST.left(3);
    });

    RegistrujOperaci<TDrevina>("VypoctiZasoby", VypoctiZasobyDreviny);
    RegistrujOperaci<TDrevina>("MaNejvetsiZastoupeni", [](TDrevina& d) {
        return MaNejvetsiZastoupeni(d) ? QStringLiteral("True") : QStringLiteral("False");
    });
}

} // namespace forest
