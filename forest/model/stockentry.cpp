#include "forest/model/stockentry.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/areas.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/volumes.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

#include <stdexcept>

namespace forest {
namespace {

qint32 Zakmeneni(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    return etaz ? etaz->ZAKM : 0;
}

// The yield-table stock of the row's share at the storey's stocking, per
// hectare.
double TabulkovaZasobaPodilu(TDrevina& d)
{
    const double zh = ObjemyDreviny(d.GetDR_ZKR(), d.TLOUSTKA, d.VYSKA).Zh;
    return Zakmeneni(d) / 10.0 * (d.ZAST / 100.0 * zh);
}

QString Oznaceni(TDrevina& d) { return d.GetPropertyAsString(QStringLiteral("CeleOznaceni")); }

// A computation of the control values that cannot go on (a bad marker, a
// stand group without area).
struct TChybnyZpusob : std::runtime_error {
    TChybnyZpusob() : std::runtime_error("zp.zad.zas.") {}
};

template <class F>
qint32 KontrolniHodnota(TDrevina& d, const char* vlastnost, F vypocet, qint32 (*zTabulek)(TDrevina&))
{
    TSKurou sKurou;
    const QString znacka = dialogs::DeleteSpaces(d.ZPZADZAS);
    try {
        if (znacka.isEmpty() || znacka == QLatin1String("0"))
            return zTabulek(d);
        return vypocet(znacka, PlochaSkupiny(d));
    } catch (const TChybnyZpusob&) {
        platform::Ui().Inform(Oznaceni(d) + QStringLiteral("Chybný zp.zad.zas.-Počítám ") + QLatin1String(vlastnost)
                              + QStringLiteral(" z tabulek."));
        return zTabulek(d);
    }
}

qint32 KontrolniZasobaHa(TDrevina& d)
{
    return KontrolniHodnota(d, "DR_ZAS_HA", [&](const QString& znacka, double plocha) {
        if (znacka == QLatin1String("1") || znacka == QLatin1String("4") || znacka == QLatin1String("6"))
            return d.StoredDR_ZAS_HA;
        if ((znacka == QLatin1String("2") || znacka == QLatin1String("3")) && plocha != 0)
            return Zaokrouhli(d.StoredDR_ZAS_CEL / plocha);
        throw TChybnyZpusob();
    }, VypoctenaZasobaHa);
}

qint32 KontrolniZasobaCelkem(TDrevina& d)
{
    return KontrolniHodnota(d, "DR_ZAS_CEL", [&](const QString& znacka, double plocha) {
        if (znacka == QLatin1String("1") || znacka == QLatin1String("4"))
            return Zaokrouhli(d.StoredDR_ZAS_HA * plocha);
        if (znacka == QLatin1String("2") || znacka == QLatin1String("3"))
            return d.StoredDR_ZAS_CEL;
        throw TChybnyZpusob();
    }, VypoctenaZasobaCelkem);
}

void NastavZpZadZas(TDrevina& d, TZpZadZas zpusob) { d.ZPZADZAS = QString::number(int(zpusob)); }

bool Zadana(TDrevina& d)
{
    const TZpZadZas z = ZpZadZas(d);
    return z != TZpZadZas::dleZast && z != TZpZadZas::dleZastVolne;
}

// The marker the storey's survey code gives its rows; false for a code that
// names none (the rows keep theirs).
bool ZpusobDleM_Z_ZASOBY(qint32 kod, TZpZadZas& zpusob)
{
    switch (kod) {
    case 1: zpusob = TZpZadZas::dleVsCel; return true;
    case 2:
    case 6: zpusob = TZpZadZas::dleVsHA; return true;
    case 3: zpusob = TZpZadZas::DleKrZak; return true;
    case 4: zpusob = TZpZadZas::dleZast; return true;
    case 5: zpusob = TZpZadZas::DleKmenu; return true;
    default: return false;
    }
}

void NastavZpZadZasDleM_Z_ZASOBY(TEtaz& e)
{
    TZpZadZas zpusob;
    if (!ZpusobDleM_Z_ZASOBY(e.M_Z_ZASOBY, zpusob))
        return;
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
        NastavZpZadZas(*d, zpusob);
}

qint32 ZakladnaZeZasoby(TDrevina& d, double zasobaHa)
{
    if (d.StoredZAS_TAB_HA <= 0)
        return 0;
    return Zaokrouhli(zasobaHa / d.StoredZAS_TAB_HA * TabulkovaZakladna(d));
}

void ZasobyDleZastoupeni(TDrevina& d)
{
    d.StoredDR_ZAS_HA = VypoctenaZasobaHa(d);
    d.StoredDR_ZAS_CEL = VypoctenaZasobaCelkem(d);
    d.POCET_KMENU = PocetKmenuVypocteny(d);
    d.VYCETNI_ZAKLADNA = Zaokrouhli(TabulkovaZakladna(d) * (Zakmeneni(d) / 10.0) * (d.ZAST / 100.0));
}

void PrepoctiRadek(TDrevina& d, double plocha)
{
    d.SetBylEditovan(true);
    switch (ZpZadZas(d)) {
    case TZpZadZas::dleVsHA:
    case TZpZadZas::dleNevim:
        d.StoredDR_ZAS_CEL = Zaokrouhli(d.StoredDR_ZAS_HA * plocha);
        d.POCET_KMENU = PocetKmenuVypocteny(d);
        d.VYCETNI_ZAKLADNA = ZakladnaZeZasoby(d, d.StoredDR_ZAS_HA);
        break;
    case TZpZadZas::dleVsCel:
        d.StoredDR_ZAS_HA = Zaokrouhli(d.StoredDR_ZAS_CEL / plocha);
        d.POCET_KMENU = PocetKmenuVypocteny(d);
        d.VYCETNI_ZAKLADNA = ZakladnaZeZasoby(d, d.StoredDR_ZAS_HA);
        break;
    case TZpZadZas::DleKmenu:
        d.StoredDR_ZAS_CEL = Zaokrouhli(Realne(d, "HMOT") * d.POCET_KMENU);
        d.StoredDR_ZAS_HA = Zaokrouhli(d.StoredDR_ZAS_CEL / plocha);
        d.VYCETNI_ZAKLADNA = ZakladnaZeZasoby(d, d.StoredDR_ZAS_HA);
        break;
    case TZpZadZas::DleKrZak: {
        const double tabulkova = TabulkovaZakladna(d);
        d.StoredDR_ZAS_HA = tabulkova > 0 ? Zaokrouhli(d.StoredZAS_TAB_HA * (d.VYCETNI_ZAKLADNA / tabulkova)) : 0;
        d.StoredDR_ZAS_CEL = Zaokrouhli(d.StoredDR_ZAS_HA * plocha);
        d.POCET_KMENU = PocetKmenuVypocteny(d);
        d.VYCETNI_ZAKLADNA = Zaokrouhli(d.VYCETNI_ZAKLADNA);
        break;
    }
    case TZpZadZas::dleZast:
    case TZpZadZas::dleZastVolne:
        ZasobyDleZastoupeni(d);
        break;
    }
}

} // namespace

qint32 SoucetZastoupeni(const std::vector<TDrevina*>& rady)
{
    qint32 soucet = 0;
    for (TDrevina* d : rady)
        soucet += d->ZAST;
    return soucet;
}

qint32 Zaokrouhli(double x) { return qint32(platform::RoundHalfEven(x)); }

double PlochaSkupiny(TEtaz* etaz)
{
    TPorostniSkupina* skupina = etaz ? etaz->OwnerPorostniSkupina() : nullptr;
    return skupina ? PlochaPrvku(*skupina) : 0;
}

double PlochaSkupiny(TDrevina& d) { return PlochaSkupiny(d.OwnerEtaz()); }

qint32 VypoctenaZasobaHa(TDrevina& d) { return Zaokrouhli(TabulkovaZasobaPodilu(d)); }
qint32 VypoctenaZasobaCelkem(TDrevina& d) { return Zaokrouhli(TabulkovaZasobaPodilu(d) * PlochaSkupiny(d)); }

qint32 PocetKmenuVypocteny(TDrevina& d)
{
    const double hmot = ObjemyDreviny(d.GetDR_ZKR(), d.TLOUSTKA, d.VYSKA).Vh;
    return hmot <= 0.0001 ? 0 : Zaokrouhli(d.StoredDR_ZAS_CEL / hmot);
}

double TabulkovaZakladna(TDrevina& d) { return TabulkovaKruhovaZakladna(d.GetDR_ZKR(), d.VYSKA, d.TLOUSTKA); }

bool Modra(TDrevina& d, const char* vlastnost) { return JeModra(BarvaVlastnosti(&d, QLatin1String(vlastnost))); }

TZpZadZas ZpZadZas(TDrevina& d)
{
    if (d.VlastnostiMN()) {
        if (Modra(d, "VYCETNI_ZAKLADNA"))
            return TZpZadZas::DleKrZak;
        if (Modra(d, "POCET_KMENU"))
            return TZpZadZas::DleKmenu;
        if (Modra(d, "DR_ZAS_CEL"))
            return TZpZadZas::dleVsCel;
        if (Modra(d, "DR_ZAS_HA"))
            return TZpZadZas::dleVsHA;
        if (Modra(d, "ZAST"))
            return TZpZadZas::dleZast;
        return TZpZadZas::dleNevim;
    }
    const int cislo = dialogs::DigitsToInt(d.ZPZADZAS);
    return cislo >= 0 && cislo <= 5 ? TZpZadZas(cislo) : TZpZadZas::dleNevim;
}

qint32 ZpusobZadaniZasob(TEtaz& e)
{
    bool nektera = false, vsechny = true;
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
        const bool zadana = Zadana(*d);
        nektera = nektera || zadana;
        vsechny = vsechny && zadana;
    }
    if (!nektera)
        return 0;
    return vsechny ? 1 : 2;
}

TDrevina* DrevinaProDorovnaniZastoupeni(TEtaz& e)
{
    const auto rady = Cleny<TDrevina>(e.GetDrevinaMN());
    for (TZpZadZas zpusob : {TZpZadZas::dleZastVolne, TZpZadZas::dleZast}) {
        std::vector<TDrevina*> sZpusobem;
        for (TDrevina* d : rady)
            if (ZpZadZas(*d) == zpusob)
                sZpusobem.push_back(d);
        if (!sZpusobem.empty())
            return ClenSNejvetsi(sZpusobem, [](TDrevina& d) { return d.ZAST; });
    }
    return ClenSNejvetsi(rady, [](TDrevina& d) { return d.ZAST; });
}

void VypoctiZasoby(TEtaz& e)
{
    TSKurou sKurou;
    const double plocha = PlochaSkupiny(&e);
    if (plocha < 0.001)
        return;
    const auto rady = Cleny<TDrevina>(e.GetDrevinaMN());
    qint32 zpusob = ZpusobZadaniZasob(e);
    TZpZadZas dleKodu;
    if (zpusob == 2 && e.M_Z_ZASOBY != 4 && ZpusobDleM_Z_ZASOBY(e.M_Z_ZASOBY, dleKodu)) {
        NastavZpZadZasDleM_Z_ZASOBY(e);
        zpusob = 1;
    }
    for (TDrevina* d : rady)
        PrepoctiRadek(*d, plocha);

    double soucet = 0;
    for (TDrevina* d : rady)
        soucet += RedukovanaPlochaDrDleZasoby(*d);
    if (zpusob == 1) {
        if (soucet >= 0.003) {
            e.ZAKM = Zaokrouhli(soucet / plocha * 10);
            for (TDrevina* d : rady)
                d->ZAST = Zaokrouhli(RedukovanaPlochaDrDleZasoby(*d) / soucet * 100);
        }
        if (TDrevina* nejvetsi = ClenSNejvetsi(rady, [](TDrevina& d) { return d.ZAST; }))
            nejvetsi->ZAST += 100 - SoucetZastoupeni(rady);
    } else if (zpusob == 2) {
        for (TDrevina* d : rady) {
            if (!Zadana(*d))
                continue;
            if (soucet <= 0.001)
                platform::Ui().Inform(QStringLiteral("V etáži ") + Oznaceni(*d)
                                      + QStringLiteral(" je zpusob zjištění zasob různý od 0, ale SumaZasoby =0"));
            else
                d->ZAST = Zaokrouhli(RedukovanaPlochaDrDleZasoby(*d) / soucet * 100);
        }
        if (const qint32 zastoupeni = SoucetZastoupeni(rady); zastoupeni != 100)
            if (TDrevina* d = DrevinaProDorovnaniZastoupeni(e)) {
                d->ZAST += 100 - zastoupeni;
                ZasobyDleZastoupeni(*d);
            }
    }
    // Thinning of every row, then the felling of the storey.
    for (TDrevina* d : rady)
        ProvedOperaci(*d, QStringLiteral("VypoctiProbirku"));
    ProvedOperaci(e, QStringLiteral("VypoctiTezbuTO"));
}

void InstallStockEntry()
{
    auto sKurou = [](auto f) {
        return [f](TDrevina& d) {
            TSKurou bezKury;
            return f(d);
        };
    };
    InstallReader<TDrevina>("VypoctenaDR_ZAS_HAzTabulek", sKurou(VypoctenaZasobaHa));
    InstallReader<TDrevina>("VypoctenaDR_ZAS_CELzTabulek", sKurou(VypoctenaZasobaCelkem));
    InstallReader<TDrevina>("KontrolniDR_ZAS_HA", KontrolniZasobaHa);
    InstallReader<TDrevina>("KontrolniDR_ZAS_CEL", KontrolniZasobaCelkem);
    InstallReader<TDrevina>("POCET_KMENUVypocteny", sKurou(PocetKmenuVypocteny));
    InstallReader<TDrevina>("VYCETNI_ZAKLADNATabul", TabulkovaZakladna);
    InstallReader<TDrevina>("ZpZadZasT", ZpZadZas);
    InstallWriter<TDrevina, TZpZadZas>("ZpZadZasT", NastavZpZadZas);

    RegistrujOperaci<TEtaz>("ZpusobZadaniZasob", [](TEtaz& e) { return QString::number(ZpusobZadaniZasob(e)); });
    RegistrujOperaci<TEtaz>("NastavZpZadZasDleM_Z_ZASOBY", NastavZpZadZasDleM_Z_ZASOBY);
    RegistrujOperaci<TEtaz>("DrevinaProDorovnaniZastoupeni", [](TEtaz& e) {
        TDrevina* d = DrevinaProDorovnaniZastoupeni(e);
        return d ? d->GetDR_ZKR() : QString();
    });
    RegistrujOperaci<TEtaz>("VypoctiZasoby", [](TEtaz& e) { VypoctiZasoby(e); });
}

} // namespace forest
