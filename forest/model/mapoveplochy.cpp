#include "forest/model/mapoveplochy.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/fellings.h"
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
#include "forest/model/zmenyploch.h"
#include "platform/ui/interaction.h"

#include <algorithm>

namespace forest {
namespace {

std::vector<TEtaz*> Etaze(TPorostniSkupina& s) { return Cleny<TEtaz>(s.GetEtazMN()); }

double Soucet(TPorostniSkupina& s, double TEtaz::*plocha)
{
    double soucet = 0;
    for (TEtaz* e : Etaze(s))
        soucet += e->*plocha;
    return soucet;
}

void Oznam(TPorostniSkupina& s, const char* text)
{
    platform::Ui().Inform(QStringLiteral(" Ve skupině ") + Text(s, "CeleOznaceni") + QString::fromUtf8(text));
}

// The storeys that carry an area of the kind.
std::vector<TEtaz*> Nositele(TPorostniSkupina& s, double TEtaz::*plocha)
{
    std::vector<TEtaz*> nositele;
    for (TEtaz* e : Etaze(s))
        if (e->*plocha > 0.001)
            nositele.push_back(e);
    return nositele;
}

// The felling area of the map into a storey, its felling volumes recomputed.
void NastavTO(TEtaz& e, double plocha)
{
    e.TO_P = plocha;
    VypoctiTezbuTO(e);
}

// The same, with the afforestation that follows the felling area: after the
// area (a storey that had no felling) or before it (one that had).
void NastavTOSeZalesnenim(TEtaz& e, double plocha, bool nejdrivPlocha)
{
    if (nejdrivPlocha)
        e.TO_P = plocha;
    NastavRealne(e, "TO_P_ZAL", plocha);
    NastavTO(e, plocha);
}

void NactiTO(TPorostniSkupina& s, double plocha)
{
    const auto nositele = Nositele(s, &TEtaz::TO_P);
    // A group without a storey that carries a felling (also when several
    // storeys each carry a trace of one) gives it to its oldest storey.
    if (nositele.empty()) {
        if (TEtaz* nejstarsi = ClenSNejvetsi(Etaze(s), [](TEtaz& e) { return e.VEK; }))
            NastavTOSeZalesnenim(*nejstarsi, plocha, true);
        return;
    }
    for (size_t i = 1; i < nositele.size(); ++i) {
        Oznam(s, " je mytní těžba ve více etážích. Bude načtena do všech etáží, kde je nenulová plocha TO.");
        NastavTO(*nositele[i], plocha);
    }
    NastavTOSeZalesnenim(*nositele.front(), plocha, false);
}

// A thinning or a cleaning of the map into the one storey that has one in
// the data; else only a message.
void NactiDoJedine(TPorostniSkupina& s, double plocha, double TEtaz::*pole, const char* neni, const char* vice,
                   void (*prepocti)(TEtaz&))
{
    const auto nositele = Nositele(s, pole);
    if (nositele.empty()) {
        Oznam(s, neni);
        return;
    }
    if (nositele.size() > 1) {
        Oznam(s, vice);
        return;
    }
    nositele.front()->*pole = plocha;
    if (prepocti)
        prepocti(*nositele.front());
}

void PrepoctiProbirky(TEtaz& e)
{
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
        VypoctiProbirku(*d);
}

// The map-area field of the group's intervention code; nullptr for a code
// outside the table.
double* PoleZasahu(TPorostniSkupina& s)
{
    switch (s.SRAFA) {
    case 1: case 31002: case 31003: case 31005: case 31020: case 31030: case 31050: case 31052: case 31053:
    case 31054: case 31102: case 31103: case 31105: case 31107: case 31202: case 31203: case 31205:
        return &s.TO_P_P0135;
    case 31006: case 31106: case 31109:
        return &s.TV_P_P0135;
    case 31004: case 31014: case 31041: case 31104: case 31110:
        return &s.PRO_P_P0135;
    case 31046:
        return &s.TV_PRO_P_P0135;
    case 31108: case 31320: case 31330: case 31350:
        return &s.PomRek_DomVyst_P0135;
    default:
        return nullptr;
    }
}

double Procentem(double plocha, double procento) { return double(Zaokrouhli(plocha * procento)) / 100; }

void PrevezmiPlochyP0135(TPorostniSkupina& s)
{
    if (s.Proc_P0135 < 0.001)
        s.Proc_P0135 = 100;
    struct TDruh {
        double TPorostniSkupina::*Mapa;
        const char* Soucet;
    };
    for (const TDruh& druh : {TDruh{&TPorostniSkupina::TO_P_P0135, "Skup_TO_P"},
                              TDruh{&TPorostniSkupina::TV_P_P0135, "Skup_TV_P"},
                              TDruh{&TPorostniSkupina::PRO_P_P0135, "Skup_PRO_P"},
                              TDruh{&TPorostniSkupina::TV_PRO_P_P0135, "Skup_TV_PRO_P"}}) {
        const double mapa = s.*druh.Mapa;
        if (mapa > 0.001 && !dialogs::EqualToDecimals(3, mapa, Realne(s, druh.Soucet)))
            NastavRealne(s, druh.Soucet, Procentem(mapa, s.Proc_P0135));
    }
    if (s.PomRek_DomVyst_P0135 > 0.001)
        NastavRealne(s, "Skup_PomRek_DomVyst", Procentem(s.PomRek_DomVyst_P0135, s.Proc_P0135));
}

void UpravTezbuDleP0135(TPorostniSkupina& s)
{
    TSKurou sKurou;
    if (s.ProcTO_P0135 < 0.001)
        s.ProcTO_P0135 = 100;
    for (TEtaz* e : Etaze(s))
        for (TDrevina* d : Cleny<TDrevina>(e->GetDrevinaMN()))
            d->StoredDR_TO = Zaokrouhli(d->StoredDR_TO * s.ProcTO_P0135 / 100);
}

} // namespace

void PrevezmiP0135(TOddeleni& odd)
{
    for (TPorostniSkupina* s : SkupinyOddeleni(odd)) {
        PrevezmiPlochyP0135(*s);
        UpravTezbuDleP0135(*s);
    }
}

void InstallMapovePlochy()
{
    InstallReader<TPorostniSkupina>("Skup_TO_P", [](TPorostniSkupina& s) { return Soucet(s, &TEtaz::TO_P); });
    InstallReader<TPorostniSkupina>("Skup_TV_P", [](TPorostniSkupina& s) { return Soucet(s, &TEtaz::TV_P); });
    InstallReader<TPorostniSkupina>("Skup_PRO_P", [](TPorostniSkupina& s) { return Soucet(s, &TEtaz::PRO_P); });
    InstallReader<TPorostniSkupina>("Skup_TV_PRO_P",
                                    [](TPorostniSkupina& s) { return Soucet(s, &TEtaz::TV_P) + Soucet(s, &TEtaz::PRO_P); });
    InstallReader<TPorostniSkupina>("Skup_PomRek_DomVyst", [](TPorostniSkupina&) { return 0.0; });
    InstallWriter<TPorostniSkupina, double>("Skup_TO_P", NactiTO);
    InstallWriter<TPorostniSkupina, double>("Skup_TV_P", [](TPorostniSkupina& s, double plocha) {
        NactiDoJedine(s, plocha, &TEtaz::TV_P, " neni v Zevlu předmýtní těžba. Ale v těžební mapě je.",
                      " je předmýtní těžba ve více etážích. To neumím načíst.", PrepoctiProbirky);
    });
    InstallWriter<TPorostniSkupina, double>("Skup_PRO_P", [](TPorostniSkupina& s, double plocha) {
        NactiDoJedine(s, plocha, &TEtaz::PRO_P, " neni v Zevlu prořezávka. Ale v těžební mapě je.",
                      " je prořezávka ve více etážích. To neumím načíst.", nullptr);
    });
    InstallWriter<TPorostniSkupina, double>("Skup_TV_PRO_P", [](TPorostniSkupina& s, double) {
        Oznam(s, " je kombinovaný zásah prořezávka - probírka. To neumím načíst.");
    });
    InstallWriter<TPorostniSkupina, double>("Skup_PomRek_DomVyst", [](TPorostniSkupina& s, double) {
        Oznam(s, " je pomístná rekonstrukce nebo domýcení výstavků. To neumím načíst.");
    });
    InstallReader<TPorostniSkupina>("Pl_Zasahu_P0135", [](TPorostniSkupina& s) {
        const double* pole = PoleZasahu(s);
        return pole ? *pole : 0.0;
    });
    InstallWriter<TPorostniSkupina, double>("Pl_Zasahu_P0135", [](TPorostniSkupina& s, double plocha) {
        if (double* pole = PoleZasahu(s))
            *pole = plocha;
    });

    RegistrujOperaci<TPorostniSkupina>("PrevezmiPlochyP0135", PrevezmiPlochyP0135);
    RegistrujOperaci<TPorostniSkupina>("UpravTezbuDleP0135", UpravTezbuDleP0135);
    RegistrujOperaci<TOddeleni>("PrevezmiP0135", PrevezmiP0135);
    RegistrujOperaci<TOddeleni>("VynulujHodnotyP0135", [](TOddeleni& odd) {
        for (TPorostniSkupina* s : SkupinyOddeleni(odd))
            s->TO_P_P0135 = s->TV_P_P0135 = s->PRO_P_P0135 = s->TV_PRO_P_P0135 = s->PomRek_DomVyst_P0135 = 0;
    });
}

} // namespace forest
