/*
 * Keeps the thinning and felling volumes of species rows in step with the areas of their storey.
 * One value of a row, picked by its cell colours or by a stored marker, is the given one, and the
 * others are computed from it and the area. Setting an area therefore starts the recomputation of
 * the rows, which find the area again through their owning storey. InstallFellings publishes the
 * readers, writers and operations by name; the Stored fields are used directly, under a TSKurou
 * object that lives for the length of the computation.
 */
#include "forest/model/fellings.h"

#include "dialogs/species/thinning.h"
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
#include "forest/model/standgroup.h"
#include "forest/model/stockentry.h"
#include "forest/model/unittree.h"
#include "framework/kernel/propaccess.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

#include <cmath>

namespace forest {
namespace {

// A row without an owning storey counts as having no thinning area, so volumes multiplied by it
// become 0.
double PlochaTV(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    return etaz ? etaz->TV_P : 0;
}

// Takes its inputs from the row and both its owners; a missing owner is replaced by 0 or a blank
// letter. The letter is the second character of LT, so "3K5" gives K, and a text shorter than two
// characters gives a blank.
qint32 SpocteneProcentoTV(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    TPorostniSkupina* skupina = etaz ? etaz->OwnerPorostniSkupina() : nullptr;
    const QString lt = skupina ? Text(*skupina, "LT") : QString();
    const QChar pismeno = lt.size() >= 2 ? lt.at(1) : QLatin1Char(' ');
    return dialogs::SpoctiProcentoTV(d.GetDR_ZKR().left(3), etaz ? etaz->ZAKM : 0, etaz ? Cislo(*etaz, "VEK") : 0,
                                     pismeno, d.BON_A, 100 - d.ZAST, d.ZAST);
}

// Anything but the numbers 2 and 3, an empty or unreadable text included, means the percentage is
// the given value.
TZpZadTV ZpZadTV(TDrevina& d)
{
    const QString text = d.ZpZadTV.trimmed();
    if (text.isEmpty())
        return TZpZadTV::TVDleProc;
    bool ok = false;
    const int cislo = text.toInt(&ok);
    if (ok && cislo == 2)
        return TZpZadTV::TVDleHA;
    if (ok && cislo == 3)
        return TZpZadTV::TVDleCEL;
    return TZpZadTV::TVDleProc;
}

// The stored digit is the enumerator's value plus one. Reading it back in ZpZadTV works as long as
// TVDleHA is 1 and TVDleCEL is 2, so the enumerators must not be reordered.
void NastavZpZadTV(TDrevina& d, TZpZadTV zpusob) { d.ZpZadTV = QString::number(int(zpusob) + 1); }

// Derives the volume per hectare afresh from the given value: marker "1" with 250 per hectare and
// 12 percent gives 30, marker "3" with a total of 90 on an area of 1.5 gives 60. With another
// marker the stored volume is itself the given value and is returned.
qint32 KontrolniObjemHaTV(TDrevina& d)
{
    TSKurou sKurou;
    const QString znacka = d.ZpZadTV.trimmed();
    if (znacka == QLatin1String("1"))
        return Zaokrouhli(d.StoredDR_ZAS_HA / 100.0 * d.N_ProcentoTV);
    if (znacka == QLatin1String("3")) {
        const double tv = PlochaTV(d);
        return tv < 0.001 ? 0 : Zaokrouhli(d.StoredDR_TV / tv);
    }
    return d.StoredN_ObjemHaTV;
}

// Whether a computation may overwrite the value of the cell; always for an
// element without cell properties (nothing there was typed by hand).
bool LzePrepocitatBunku(TObecnyLesniPrvek& prvek, const char* vlastnost)
{
    // The cell properties are tested first, so the colour is asked for only where they exist.
    return !prvek.VlastnostiMN() || LzePrepocitat(BarvaVlastnosti(&prvek, QLatin1String(vlastnost)));
}

bool LzePrepocitatDR_TO(TDrevina& d) { return LzePrepocitatBunku(d, "DR_TO"); }

double Plocha(TEtaz& e) { return PlochaSkupiny(&e); }

bool NaDesetiny(double a, double b, int mista)
{
    const double k = std::pow(10.0, mista);
    return platform::RoundHalfEven(a * k) == platform::RoundHalfEven(b * k);
}

// The thinning area (or felling area) that one row alone carries: a warning
// for every flagged row after the first.
bool ExistujeJedina(TEtaz& e, bool TDrevina::*priznak, const char* plocha)
{
    // The result is true from the first flagged row on; the warnings do not change it or end the
    // walk.
    bool existuje = false;
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
        if (!(d->*priznak))
            continue;
        if (existuje)
            platform::Ui().Inform(QStringLiteral("Pozor v etáži \"") + Text(e, "CeleOznaceni") + QStringLiteral("\" je ")
                                  + QLatin1String(plocha) + QStringLiteral(" zapsána u dvou dřevin"));
        existuje = true;
    }
    return existuje;
}

// Everything below needs the old area, which stays in TO_P until the last step. An unchanged value
// returns at once and leaves the rows alone.
void NastavTO_P(TEtaz& e, double hodnota)
{
    if (hodnota == e.TO_P)
        return;
    TSKurou sKurou;
    if (Text(e, "ZAL_DRUH") == QLatin1String("3") && LzePrepocitatBunku(e, "ZAL_P_Zevlo")) {
        double zalesneni = Realne(e, "ZAL_P_Zevlo");
        // Keeps the afforested part in proportion: 0.80 with the area going from 2.00 to 1.50
        // becomes 0.60. An old area of practically zero has no proportion to keep and would be a
        // zero divisor, so the whole new area is taken.
        if (zalesneni > 0.004)
            zalesneni = e.TO_P <= 0.004 ? hodnota : double(platform::RoundHalfEven(hodnota * zalesneni / e.TO_P * 100)) / 100;
        NastavRealne(e, "ZAL_P_Zevlo", zalesneni);
    }
    const double plocha = Plocha(e);
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
        if (!LzePrepocitatDR_TO(*d))
            continue;
        // The part that comes from TBH_P: 200 per hectare on 0.5 at 40 percent adds 40.
        const double tbh = d->StoredDR_ZAS_HA * e.TBH_P * e.ProcentoTBH / 100.0;
        if (e.TO_P <= 0.001)
            d->StoredDR_TO = Zaokrouhli(tbh);
        else if (NaDesetiny(plocha, hodnota, 3))
            d->StoredDR_TO = d->StoredDR_ZAS_CEL;
        else
            d->StoredDR_TO = Zaokrouhli(hodnota * d->StoredDR_ZAS_HA + tbh);
        d->SetBylEditovan(true);
    }
    e.TO_P = hodnota;
}

} // namespace

// Chooses the given value by the blue cell, stores the matching marker and computes the other two
// values. The thinning area must already be set in the storey.
void VypoctiProbirku(TDrevina& d)
{
    TSKurou sKurou;
    TZpZadTV zpusob = TZpZadTV::TVDleProc;
    if (Modra(d, "N_ObjemHaTV"))
        zpusob = TZpZadTV::TVDleHA;
    // Tested last, so the total wins when both cells are blue.
    if (Modra(d, "DR_TV"))
        zpusob = TZpZadTV::TVDleCEL;
    NastavZpZadTV(d, zpusob);
    const double tv = PlochaTV(d);
    // The values before the computation, compared at the end so that a row is marked as edited
    // only if one of them changed.
    const qint32 procento = d.N_ProcentoTV, objemHa = d.StoredN_ObjemHaTV, objem = d.StoredDR_TV;
    auto procentoZObjemuHa = [&] {
        // A row without volume per hectare gets 0 percent instead of a division by zero.
        d.N_ProcentoTV = d.StoredDR_ZAS_HA <= 0 ? 0 : Zaokrouhli(double(d.StoredN_ObjemHaTV) / d.StoredDR_ZAS_HA * 100);
    };
    switch (zpusob) {
    case TZpZadTV::TVDleProc:
        // The total is made from the rounded volume per hectare: 212 at 15 percent gives 32, and
        // on an area of 3 the total is 96, not the 95 of the unrounded 31.8.
        d.StoredN_ObjemHaTV = Zaokrouhli(d.StoredDR_ZAS_HA * d.N_ProcentoTV / 100.0);
        d.StoredDR_TV = Zaokrouhli(d.StoredN_ObjemHaTV * tv);
        break;
    case TZpZadTV::TVDleHA:
        procentoZObjemuHa();
        d.StoredDR_TV = Zaokrouhli(d.StoredN_ObjemHaTV * tv);
        break;
    case TZpZadTV::TVDleCEL:
        // Must precede the percentage, which is computed from it: a total of 90 on 1.5 gives 60
        // per hectare, and that is 30 percent of 200.
        d.StoredN_ObjemHaTV = tv <= 0.001 ? 0 : Zaokrouhli(d.StoredDR_TV / tv);
        procentoZObjemuHa();
        break;
    }
    if (procento != d.N_ProcentoTV || objemHa != d.StoredN_ObjemHaTV || objem != d.StoredDR_TV)
        d.SetBylEditovan(true);
}

void VypoctiDR_TO(TDrevina& d)
{
    TSKurou sKurou;
    TEtaz* etaz = d.OwnerEtaz();
    if (!etaz)
        return;
    // A volume not marked as computed ("1" by the share, "3" by the total)
    // is kept unless its cell may be recomputed; an element without cell
    // colours has no such cell (it reads cl3DLight), so a typed volume stays.
    const QString znacka = d.ZpZadTO.trimmed();
    if (znacka != QLatin1String("3") && znacka != QLatin1String("1")
        && !LzePrepocitat(BarvaVlastnosti(&d, QStringLiteral("DR_TO"))))
        return;
    const double plocha = Plocha(*etaz);
    // A group without area leaves the felling volume as it is.
    if (plocha < 0.001)
        return;
    // The row's share by area: 300 on a group of 1.5 with 0.5 felled gives 100.
    const qint32 c = Zaokrouhli(d.StoredDR_ZAS_CEL / plocha * etaz->TO_P);
    // A blue cell keeps its volume even when the marker says it was computed.
    if (c != d.StoredDR_TO && !Modra(d, "DR_TO")) {
        d.StoredDR_TO = c;
        d.SetBylEditovan(true);
    }
}

// Recomputes the rows in two passes, except under the felling methods 4, 5 and 6, which leave them
// as they are.
void VypoctiTezbuTO(TEtaz& e)
{
    TSKurou sKurou;
    const QString zpusob = Text(e, "TO_ZPUSOB");
    if (zpusob == QLatin1String("6") || zpusob == QLatin1String("5") || zpusob == QLatin1String("4"))
        return;
    const auto rady = Cleny<TDrevina>(e.GetDrevinaMN());
    if (NaDesetiny(e.TO_P, Plocha(e), 2))
        for (TDrevina* d : rady)
            if (!Modra(*d, "DR_TO"))
                d->StoredDR_TO = d->StoredDR_ZAS_CEL;
    // Comes after the whole-area pass, so a row that VypoctiDR_TO declines to compute keeps the
    // total volume set there.
    if (e.TO_P > 0.004)
        for (TDrevina* d : rady)
            VypoctiDR_TO(*d);
}

void InstallFellings()
{
    InstallReader<TDrevina>("SpocteneN_ProcentoTV", SpocteneProcentoTV);
    InstallReader<TDrevina>("SpocteneN_ObjemHaTV", [](TDrevina& d) {
        TSKurou sKurou;
        return Zaokrouhli(SpocteneProcentoTV(d) * d.StoredDR_ZAS_HA / 100.0);
    });
    InstallReader<TDrevina>("SpocteneDR_TV", [](TDrevina& d) {
        TSKurou sKurou;
        return Zaokrouhli(SpocteneProcentoTV(d) * d.StoredDR_ZAS_CEL / 100.0);
    });
    InstallReader<TDrevina>("KontrolniN_ObjemHaTV", KontrolniObjemHaTV);
    InstallReader<TDrevina>("ZpZadTVT", ZpZadTV);
    InstallWriter<TDrevina, TZpZadTV>("ZpZadTVT", NastavZpZadTV);

    InstallWriter<TEtaz, double>("TV_P_Zevlo", [](TEtaz& e, double hodnota) {
        if (hodnota == e.TV_P)
            return;
        // Assigned before the rows are recomputed, because VypoctiProbirku reads the area from the
        // storey.
        e.TV_P = hodnota;
        for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
            VypoctiProbirku(*d);
            d->SetBylEditovan(true);
        }
    });
    InstallWriter<TEtaz, double>("TO_P_Zevlo", NastavTO_P);
    InstallWriter<TEtaz, double>("TO_P_ZAL", [](TEtaz& e, double hodnota) {
        // The afforestation area follows the felling area only while the two were equal to 3
        // places, so the old TO_P must be compared before it is replaced. Row volumes are not
        // recomputed here.
        if (NaDesetiny(Realne(e, "ZAL_P"), e.TO_P, 3))
            NastavRealne(e, "ZAL_P", hodnota);
        e.TO_P = hodnota;
    });
    // -1 stands for not set and falls back to PROC_HS; writing -1 brings that fallback back.
    InstallReader<TEtaz>("M_TEZ_PROC", [](TEtaz& e) { return e.StoredM_TEZ_PROC == -1 ? Cislo(e, "PROC_HS") : e.StoredM_TEZ_PROC; });
    InstallWriter<TEtaz, qint32>("M_TEZ_PROC", [](TEtaz& e, qint32 x) { e.StoredM_TEZ_PROC = x; });
    InstallReader<TEtaz>("ExistujeJedinaProTO_P", [](TEtaz& e) { return ExistujeJedina(e, &TDrevina::JedinaProTO_P, "TO_P"); });
    InstallReader<TEtaz>("ExistujeJedinaProTV_P", [](TEtaz& e) { return ExistujeJedina(e, &TDrevina::JedinaProTV_P, "TV_P"); });

    RegistrujOperaci<TDrevina>("VypoctiProbirku", VypoctiProbirku);
    RegistrujOperaci<TDrevina>("VypoctiDR_TO", VypoctiDR_TO);
    RegistrujOperaci<TEtaz>("VypoctiTezbuTO", VypoctiTezbuTO);
}

} // namespace forest
