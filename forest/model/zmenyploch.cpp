/*
 * Carries a change of a stand group's area down to its storeys. The old area waits in StaraPlocha
 * while the new one is already set; the storey areas whose Menit flag is on are then rescaled,
 * stocks are recomputed if wanted, and the group area is finally divided into the partial areas
 * ETAZ_PP. The flags come from cell colours or from a comparison with the group area, and must be
 * set before the recalculation. Answers to the questions asked on the way live in the shared
 * settings, so one reply can govern later storeys and groups.
 */
#include "forest/model/zmenyploch.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/areas.h"
#include "forest/model/inputs.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/stockentry.h"
#include "forest/model/unittree.h"
#include "platform/text/rounding.h"

#include <algorithm>

namespace forest {
namespace {

// The precision at which areas are shared out here; the remainders this leaves in partial areas
// are settled by DorovnejParcialniPlochy.
double NaSetiny(double x) { return double(platform::RoundHalfEven(x * 100)) / 100; }

// An area scaled from the old group area to the new one.
double Preskaluj(double x, double stara, double nova) { return NaSetiny(nova * x / stara); }

// A blue cell marks a value typed by hand, which the recalculation should leave alone or ask
// about.
bool ModraBunka(TObecnyLesniPrvek& prvek, const char* vlastnost)
{
    return JeModra(BarvaVlastnosti(&prvek, QLatin1String(vlastnost)));
}

std::vector<TEtaz*> Etaze(TPorostniSkupina& s) { return Cleny<TEtaz>(s.GetEtazMN()); }
std::vector<TDrevina*> Dreviny(TEtaz& e) { return Cleny<TDrevina>(e.GetDrevinaMN()); }

// Summed in 64 bits so that adding cannot overflow on the way; the total itself must fit 32 bits.
qint32 CelZakmZEtazi(TPorostniSkupina& s)
{
    qint64 soucet = 0;
    for (TEtaz* e : Etaze(s))
        soucet += e->ZAKM;
    return qint32(soucet);
}

// With proVsechny the dialog also offers answers that hold for all further cases, reported back in
// ProVsechny.
dialogs::TOdpovedDotazu Zeptej(const QString& titulek, const QString& text, const QString& otazka, bool proVsechny)
{
    dialogs::TDotazAnoNe dotaz;
    dotaz.Titulek = titulek;
    dotaz.Radek1 = text;
    dotaz.Radek2 = otazka;
    dotaz.SOdpovediProVsechny = proVsechny;
    return dialogs::Dotazy().AnoNe(dotaz);
}

// A typed felling area while a species row says its felling volume follows
// the area: the user decides (once for all storeys when so answered).
void RozhodniPlochuTO(TEtaz& e, const std::vector<TDrevina*>& dreviny)
{
    TNastaveniModelu& n = NastaveniModelu();
    if (!n.ZmenitPlochuTOVsem) {
        const dialogs::TOdpovedDotazu odpoved =
            Zeptej(QStringLiteral("Dotaz na změnu těž.plochy."),
                   QStringLiteral("V etáži ") + Text(e, "CeleOznaceni") + QStringLiteral(" je plocha TO modrá, ale zpZadTO je 3."),
                   QStringLiteral("Má se plocha to změnit?"), true);
        // Both parts of the answer go to the settings: the choice is reused without asking once
        // ZmenitPlochuTOVsem is on.
        n.ZmenitPlochuTO = odpoved.Potvrzeno;
        n.ZmenitPlochuTOVsem = odpoved.ProVsechny;
    }
    // Both answers bring the storey into a consistent state. Yes takes the blue mark off the
    // felling area and lets all species follow it; no switches all species to "2", so none asks
    // for the area any more and the typed area stays. The caller reads TO_PMenit straight after
    // this.
    if (n.ZmenitPlochuTO) {
        NastavBarvuVlastnosti(&e, QStringLiteral("TO_P_Zevlo"), clYellow);
        for (TDrevina* d : dreviny)
            d->ZpZadTO = QStringLiteral("3");
        e.TO_PMenit = true;
    } else {
        for (TDrevina* d : dreviny) {
            d->ZpZadTO = QStringLiteral("2");
            NastavBarvuVlastnosti(d, QStringLiteral("DR_TO"), clAqua);
        }
        e.TO_PMenit = false;
    }
}

// Needs an old area above zero, since it divides by it; the caller makes sure. Each flag guards
// its own area. With the old area 4 and the new one 5, an ETAZ_PS of 2 becomes 2.5, while a
// group's only storey simply takes the whole new area.
void PrepoctiEtazPoZmenePlochy(TEtaz& e, double stara, double nova, bool jedinaEtaz)
{
    if (e.ETAZ_PSMenit)
        e.ETAZ_PS = jedinaEtaz ? nova : Preskaluj(e.ETAZ_PS, stara, nova);
    if (e.PRO_PMenit)
        e.PRO_P = Preskaluj(e.PRO_P, stara, nova);
    if (e.TV_PMenit)
        e.TV_P = Preskaluj(e.TV_P, stara, nova);
    const auto dreviny = Dreviny(e);
    bool nekteraDleTO = false;
    for (TDrevina* d : dreviny) {
        // A species with a typed felling value is switched to "2" first, so it does not count
        // below as one that follows the area.
        if (ModraBunka(*d, "DR_TO"))
            d->ZpZadTO = QStringLiteral("2");
        nekteraDleTO = nekteraDleTO || d->ZpZadTO.trimmed() == QLatin1String("3");
    }
    if (ModraBunka(e, "TO_P_Zevlo") && nekteraDleTO)
        RozhodniPlochuTO(e, dreviny);

    // Kept before the felling area is rewritten, because the planting area below is compared with
    // the old value and scaled from it.
    const double staraTO = e.TO_P;
    if (e.TO_PMenit) {
        // A share below 0.0001 counts as not yet known and is derived from the old areas: 1 of 4
        // gives 0.25, and a new area of 5 then gives 1.25. The share is kept unrounded, so
        // repeated changes do not add up rounding errors.
        if (e.Podil_TO_P < 0.0001)
            e.Podil_TO_P = e.TO_P / stara;
        NastavRealne(e, "TO_P_Zevlo", NaSetiny(nova * e.Podil_TO_P));
    }
    if (e.PlochaZalesneniMenit) {
        double zalesneni = Realne(e, "ZAL_P_Zevlo");
        // A planting area that equalled the old felling area follows the new one: 1 and 1 with a
        // new felling area of 1.25 give 1.25. Otherwise it changes only if it equalled the whole
        // old group area, and then takes the new group area. Other values stay as they are.
        // Felling areas up to 0.004 are never used as a divisor.
        if (!dialogs::EqualToDecimals(4, zalesneni, staraTO) || zalesneni <= 0.004) {
            if (dialogs::EqualToDecimals(4, zalesneni, stara))
                zalesneni = nova;
        } else if (staraTO > 0.004) {
            zalesneni = NaSetiny(zalesneni / staraTO * e.TO_P);
        }
        NastavRealne(e, "ZAL_P_Zevlo", zalesneni);
    }
}

// The storeys after the group area changed from StaraPlocha to its area.
void PrepoctiEtazePoZmenePlochy(TPorostniSkupina& s)
{
    // Without an old area there is no ratio to scale by, so the storeys stay unchanged. The
    // message is a question whose answer decides whether further groups are reported too.
    const double stara = s.StaraPlocha;
    if (stara < 0.001) {
        TNastaveniModelu& n = NastaveniModelu();
        if (n.OznamovatNulovouPlochu)
            n.OznamovatNulovouPlochu =
                Zeptej(QStringLiteral("Oznámení nulové plochy."),
                       QStringLiteral("U skupiny ") + Text(s, "CeleOznaceni")
                           + QStringLiteral(" je plocha skupiny rovna 0. Pravděpodobně chyba v P0110."),
                       QStringLiteral("Má se tento fakt oznamovat i u dalších porostních skupin ?"), false)
                    .Potvrzeno;
        return;
    }
    // The group must already hold its new area here, with the previous one in StaraPlocha.
    const double nova = PlochaPrvku(s);
    const auto etaze = Etaze(s);
    for (TEtaz* e : etaze)
        PrepoctiEtazPoZmenePlochy(*e, stara, nova, etaze.size() == 1);
}

// A storey's new partial area; the storey is edited when it changed at
// three decimals.
void NastavETAZ_PP(TEtaz& e, double plocha)
{
    if (!dialogs::EqualToDecimals(3, e.ETAZ_PP, plocha))
        e.SetBylEditovan(true);
    e.ETAZ_PP = plocha;
}

// The storey of the greatest partial area (the first on ties) takes what
// rounding left over.
void DorovnejParcialniPlochy(const std::vector<TEtaz*>& etaze, double plocha)
{
    // Needs at least one storey, because the greatest one is dereferenced. Sharing 10 among three
    // storeys gives 3.33 each, and the first then takes the missing 0.01 and becomes 3.34, so the
    // sum matches the group again.
    double soucet = 0;
    for (TEtaz* e : etaze)
        soucet += e->ETAZ_PP;
    ClenSNejvetsi(etaze, [](TEtaz& e) { return e.ETAZ_PP; })->ETAZ_PP += plocha - soucet;
}

void RovnymDilem(const std::vector<TEtaz*>& etaze, double plocha)
{
    const double dil = NaSetiny(plocha / double(etaze.size()));
    for (TEtaz* e : etaze)
        e->ETAZ_PP = dil;
}

// Storeys without a positive ZAKM keep their partial area and the others share the rest by ZAKM.
// For an area of 10, one storey with ZAKM 0 holding 1 and two with ZAKM 6 and 3, the remaining 9
// splits into 6 and 3. The total being positive guarantees that zakm is not 0 in the division.
void ParcialniPlochyBezRucnich(TPorostniSkupina& s, const std::vector<TEtaz*>& etaze, double plocha)
{
    if (CelZakmZEtazi(s) <= 0) {
        RovnymDilem(etaze, plocha);
    } else {
        double zbytek = plocha;
        qint64 zakm = 0;
        for (TEtaz* e : etaze) {
            if (e->ZAKM <= 0)
                zbytek -= e->ETAZ_PP;
            else
                zakm += e->ZAKM;
        }
        for (TEtaz* e : etaze)
            if (e->ZAKM > 0)
                NastavETAZ_PP(*e, NaSetiny(zbytek * e->ZAKM / double(zakm)));
    }
    DorovnejParcialniPlochy(etaze, plocha);
}

// Whether the typed partial areas may be exceeded by the group area; asks
// while the question is still asked.
bool SmiZmenitPresRucni(TPorostniSkupina& s, double rucne, double plocha)
{
    TNastaveniModelu& n = NastaveniModelu();
    if (n.PtatSeNaParcialniPlochu) {
        const dialogs::TOdpovedDotazu odpoved =
            Zeptej(QString(), QStringLiteral("Ve skupině ") + Text(s, "CeleOznaceni")
                                  + QStringLiteral(" je suma ručně zadanych parciálních ploch ")
                                  + QStringLiteral("%1").arg(rucne, 8, 'f', 3) + QStringLiteral(" vyšší než PSK_P =")
                                  + QStringLiteral("%1").arg(plocha, 8, 'f', 3),
                   QStringLiteral("Mám změnit parciální plochu?"), true);
        // The last answer stays in the settings, so once asking is switched off it decides for the
        // following groups as well.
        n.ZmenitParcialniPlochu = odpoved.Potvrzeno;
        if (odpoved.ProVsechny)
            n.PtatSeNaParcialniPlochu = false;
    }
    return n.ZmenitParcialniPlochu;
}

void ParcialniPlochySRucnimi(TPorostniSkupina& s, const std::vector<TEtaz*>& etaze, double plocha)
{
    // With no ZAKM to weigh by, equal shares replace the partial areas of all storeys, the blue
    // ones included.
    if (CelZakmZEtazi(s) <= 0) {
        RovnymDilem(etaze, plocha);
        DorovnejParcialniPlochy(etaze, plocha);
        return;
    }
    // Splits the storeys into blue ones, whose areas are only summed, and free ones, which share
    // what is left.
    double rucne = 0, ostatni = 0;
    std::vector<TEtaz*> volne;
    for (TEtaz* e : etaze) {
        if (ModraBunka(*e, "ETAZ_PP")) {
            rucne += e->ETAZ_PP;
        } else {
            ostatni += e->ETAZ_PP;
            volne.push_back(e);
        }
    }
    // The tolerance of 0.001 keeps rounding noise from raising the question. A refusal leaves all
    // partial areas as they were.
    if (plocha < rucne - 0.001 && !SmiZmenitPresRucni(s, rucne, plocha))
        return;
    std::vector<double> vahy;
    double w = 0;
    for (TEtaz* e : volne) {
        // A storey without ZAKM is weighted by its part of the free storeys' areas, on a scale of
        // ten, and a negligible total gives 0 instead of a division by zero. With a group area of
        // 10 and 4 typed, free storeys of ZAKM 7 and area 7, and ZAKM 0 and area 3, weigh 7 and 3
        // and get 4.2 and 1.8 of the remaining 6.
        const double vaha = e->ZAKM > 0 ? e->ZAKM : ostatni < 0.00001 ? 0 : e->ETAZ_PP / ostatni * 10;
        vahy.push_back(vaha);
        w += vaha;
    }
    const double volna = plocha - rucne;
    for (size_t i = 0; i < volne.size(); ++i) {
        // Without any weight the free area is shared equally.
        const double dil = w > 0 ? vahy[i] / w : 1.0 / double(volne.size());
        NastavETAZ_PP(*volne[i], NaSetiny(dil * volna));
    }
    // The greatest storey is chosen among all of them, so it may be a blue one. If every storey is
    // blue, the loop above does nothing and this step alone makes the sum fit.
    DorovnejParcialniPlochy(etaze, plocha);
}

// Quality 0 and 1 take the area from Vymera, all others from Plocha0. StaraPlocha has to be saved
// before StoredPlocha is overwritten, as the storeys are later scaled from it.
void PlochaDleKvality(TLesniPlosnyPrvek& p, qint32 kvalita)
{
    p.KVAL_P = kvalita;
    p.StaraPlocha = PlochaPrvku(p);
    p.StoredPlocha = dialogs::RoundToPower(-2, kvalita != 0 && kvalita != 1 ? p.Plocha0 : p.Vymera);
}

// The area quality of a stand group; an area below 0.001 gives the
// previous area back.
void KvalitaSkupiny(TPorostniSkupina& s, qint32 kvalita, void (*prepocti)(TPorostniSkupina&))
{
    const double predtim = PlochaPrvku(s);
    PlochaDleKvality(s, kvalita);
    // The recalculation is skipped here, since the group has its former area again and the storeys
    // still match it.
    if (PlochaPrvku(s) < 0.001)
        NastavRealne(s, "PSK_P", predtim);
    else
        prepocti(s);
}

// For land rows without storeys: setting the quality changes the row's area and nothing further
// has to be recalculated.
template <class T>
void KvalitaRadku(const char* vlastnost)
{
    InstallWriter<T, qint32>(vlastnost, [](T& r, qint32 kvalita) { PlochaDleKvality(r, kvalita); });
}

} // namespace

// Flattens the tree of TDilec, TPorost and TPorostniSkupina, keeping its order; a compartment
// without any groups gives an empty list.
std::vector<TPorostniSkupina*> SkupinyOddeleni(TOddeleni& odd)
{
    std::vector<TPorostniSkupina*> skupiny;
    for (TDilec* dilec : Cleny<TDilec>(odd.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN()))
            for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost->GetPorostniSkupinaMN()))
                skupiny.push_back(s);
    return skupiny;
}

// Areas that are not blue will follow the group area. All five flags are overwritten; ETAZ_PP has
// no flag here, since VypoctiParcialniPlochy checks its colour itself.
void NastavMenitPlochyDleBarev(TPorostniSkupina& s)
{
    for (TEtaz* e : Etaze(s)) {
        e->ETAZ_PSMenit = !ModraBunka(*e, "ETAZ_PS");
        e->PRO_PMenit = !ModraBunka(*e, "PRO_P");
        e->TV_PMenit = !ModraBunka(*e, "TV_P_Zevlo");
        e->TO_PMenit = !ModraBunka(*e, "TO_P_Zevlo");
        e->PlochaZalesneniMenit = !ModraBunka(*e, "ZAL_P_Zevlo");
    }
}

// Guesses from the values which areas follow the group: with a group area of 4, a PRO_P of 4
// follows it and one of 1.5 stays. It therefore has to run while the group still has its old area.
void NastavMenitPlochyDleSkupin(TOddeleni& odd)
{
    for (TPorostniSkupina* s : SkupinyOddeleni(odd)) {
        const double plocha = PlochaPrvku(*s);
        for (TEtaz* e : Etaze(*s)) {
            e->ETAZ_PSMenit = dialogs::EqualToDecimals(2, e->ETAZ_PS, plocha);
            e->PRO_PMenit = dialogs::EqualToDecimals(2, e->PRO_P, plocha);
            e->TV_PMenit = dialogs::EqualToDecimals(2, e->TV_P, plocha);
            const auto dreviny = Dreviny(*e);
            // The first species row speaks for the whole storey; without any species the felling
            // area does not follow the group.
            const QString zpusob = dreviny.empty() ? QString() : dreviny.front()->ZpZadTO.trimmed();
            e->TO_PMenit = zpusob == QLatin1String("1") || zpusob == QLatin1String("3");
            e->PlochaZalesneniMenit = dialogs::EqualToDecimals(4, Realne(*e, "ZAL_P_Zevlo"), plocha);
        }
    }
}

// Records the shares while the old group area still stands. A share of 0, also given when the
// group has practically no area, makes the recalculation derive it from the old areas.
void SpoctiPodilyTO_P(TOddeleni& odd)
{
    for (TPorostniSkupina* s : SkupinyOddeleni(odd)) {
        const double plocha = PlochaPrvku(*s);
        for (TEtaz* e : Etaze(*s))
            e->Podil_TO_P = plocha <= 0.0001 ? 0 : e->TO_P / plocha;
    }
}

// One blue ETAZ_PP is enough to send the whole group through the branch that respects typed areas.
// The early return for a group without storeys is needed, as both branches divide by their number
// or look for the greatest.
void VypoctiParcialniPlochy(TPorostniSkupina& s)
{
    const auto etaze = Etaze(s);
    if (etaze.empty())
        return;
    const double plocha = PlochaPrvku(s);
    const bool rucne = std::any_of(etaze.begin(), etaze.end(), [](TEtaz* e) { return ModraBunka(*e, "ETAZ_PP"); });
    if (rucne)
        ParcialniPlochySRucnimi(s, etaze, plocha);
    else
        ParcialniPlochyBezRucnich(s, etaze, plocha);
}

// Relies on StaraPlocha and the Menit flags being set beforehand. Stocks are computed after the
// storey areas are rescaled, and the partial areas come last.
void PrepoctiPoZmenePlochy(TPorostniSkupina& s)
{
    PrepoctiEtazePoZmenePlochy(s);
    for (TEtaz* e : Etaze(s))
        VypoctiZasoby(*e);
    VypoctiParcialniPlochy(s);
}

// The same steps without VypoctiZasoby, for callers that do not want the stocks recomputed.
void PrepoctiPlochyBezZasob(TPorostniSkupina& s)
{
    PrepoctiEtazePoZmenePlochy(s);
    VypoctiParcialniPlochy(s);
}

void InstallZmenyPloch()
{
    KvalitaRadku<TBezlesi>("BZL_KVAL_Vypocet");
    KvalitaRadku<TJinyPozemek>("JP_KVAL_Vypocet");
    KvalitaRadku<TOstatni>("OST_KVAL_Vypocet");
    // The two quality properties of a group differ only in the recalculation they pass on, with or
    // without stocks. Both use the Menit flags as they stand and do not set them.
    InstallWriter<TPorostniSkupina, qint32>("PSK_KVAL_Vypocet", [](TPorostniSkupina& s, qint32 kvalita) {
        KvalitaSkupiny(s, kvalita, PrepoctiPoZmenePlochy);
    });
    InstallWriter<TPorostniSkupina, qint32>("PSK_KVAL_BezVypoctu", [](TPorostniSkupina& s, qint32 kvalita) {
        KvalitaSkupiny(s, kvalita, PrepoctiPlochyBezZasob);
    });
    // A new group area from the first-generation set: the storey areas follow
    // it where they were not typed by hand.
    InstallWriter<TPorostniSkupina, double>("PSK_P_Zevlo", [](TPorostniSkupina& s, double x) {
        // An area of 0.001 or less is ignored and the group keeps what it has.
        if (x <= 0.001)
            return;
        // The order matters: the old area is saved before PSK_P replaces it, and the flags are set
        // before the recalculation reads them.
        s.StaraPlocha = PlochaPrvku(s);
        NastavRealne(s, "PSK_P", x);
        NastavMenitPlochyDleBarev(s);
        PrepoctiPoZmenePlochy(s);
    });
    InstallReader<TPorostniSkupina>("CelZakmZEtazi", CelZakmZEtazi);
    InstallReader<TEtaz>("ZAL_DRUH_ETAZ", [](TEtaz& e) { return Text(e, "ZAL_DRUH"); });
    InstallReader<TEtaz>("ZAL_P_ETAZ", [](TEtaz& e) { return Realne(e, "ZAL_P"); });

    // Whoever runs the two recalculations by name must first set StaraPlocha and the flags,
    // because neither operation does so itself.
    RegistrujOperaci<TPorostniSkupina>("PrepoctiPoZmenePlochy", PrepoctiPoZmenePlochy);
    RegistrujOperaci<TPorostniSkupina>("PrepoctiPlochyBezZasob", PrepoctiPlochyBezZasob);
    RegistrujOperaci<TPorostniSkupina>("NastavMenitPlochyDleBarev", NastavMenitPlochyDleBarev);
    RegistrujOperaci<TPorostniSkupina>("VypoctiParcialniPlochy", VypoctiParcialniPlochy);
    RegistrujOperaci<TOddeleni>("NastavMenitPlochyDleSkupin", NastavMenitPlochyDleSkupin);
    RegistrujOperaci<TOddeleni>("SpoctiPodilyTO_P", SpoctiPodilyTO_P);
}

} // namespace forest
