#include "forest/model/editactions.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/designations.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/areas.h"
#include "forest/model/designations.h"
#include "forest/model/inputs.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/stockentry.h"
#include "forest/model/unittree.h"

#include <cstdlib>

namespace forest {
namespace {

// The cells go back to "as loaded or computed" (cells the element has not are skipped).
void VratBunky(TObecnyLesniPrvek& prvek, std::initializer_list<const char*> bunky)
{
    if (!prvek.VlastnostiMN())
        return;
    for (const char* b : bunky)
        NastavBarvuVlastnosti(&prvek, QLatin1String(b), clInfoBk);
}

void ZrusTVDrevin(TEtaz& e)
{
    e.SetBylEditovan(true);
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
        d->SetBylEditovan(true);
        d->StoredDR_TV = 0;
        d->N_ProcentoTV = 0;
        d->StoredN_ObjemHaTV = 0;
        VratBunky(*d, {"DR_TV", "N_ProcentoTV", "N_ObjemHaTV"});
    }
}

void ZrusTV(TEtaz& e)
{
    e.TV_P = 0;
    e.TV_NAL.clear();
    e.TV_POC = 0;
    VratBunky(e, {"TV_P_Zevlo", "TV_POC", "TV_NAL"});
    ZrusTVDrevin(e);
}

void ZrusTO(TEtaz& e)
{
    e.TO_P = 0;
    e.StoredTO_NAL.clear();
    e.StoredTO_DUVOD.clear();
    e.StoredTO_ZPUSOB.clear();
    VratBunky(e, {"TO_P_Zevlo", "TO_ZPUSOB", "TO_NAL"});
    e.SetBylEditovan(true);
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
        if (d->StoredDR_TO != 0)
            d->SetBylEditovan(true);
        d->StoredDR_TO = 0;
        VratBunky(*d, {"DR_TO"});
    }
}

void ZrusZalesneni(TEtaz& e)
{
    const auto rady = Cleny<TZalesneni>(e.GetZalesneniMN());
    for (auto it = rady.rbegin(); it != rady.rend(); ++it)
        e.OdeberZalesneni(*it);
    NastavRealne(e, "ZAL_P_Zevlo", 0);
    e.SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("-"));
    VratBunky(e, {"ZAL_P_Zevlo", "ZAL_DRUH"});
    e.SetBylEditovan(true);
}

// The stand group of the designation (aligned as the merge lists give it).
TPorostniSkupina* SkupinaPodleOznaceni(TPorost& porost, const QString& oznaceni)
{
    const QString zarovnane = dialogs::AlignCode3NoZero(oznaceni);
    for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
        if (s->PSK == zarovnane)
            return s;
    return nullptr;
}

// Merges the stand groups named by "a/b/c" into the first of them, in the
// first stand of the subcompartment that has it: the others give it their
// storeys and are freed, and it takes its designation from its storeys.
void SlucSkupiny(TDilec& dilec, const QString& seznam)
{
    if (!seznam.contains(QLatin1Char('/')))
        return;
    const QStringList oznaceni = seznam.split(QLatin1Char('/'));
    for (TPorost* porost : Cleny<TPorost>(dilec.GetPorostMN())) {
        TPorostniSkupina* cil = SkupinaPodleOznaceni(*porost, oznaceni.front());
        if (!cil)
            continue;
        TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
        skupiny->SetAktualniPrvek(cil);
        for (qsizetype i = 1; i < oznaceni.size(); ++i) {
            TPorostniSkupina* zdroj = SkupinaPodleOznaceni(*porost, oznaceni[i]);
            if (zdroj && zdroj != cil) {
                TEtazMN* etaze = zdroj->GetEtazMN();
                for (int j = etaze->GetCount() - 1; j >= 0; --j) {
                    framework::TElement* etaz = etaze->GetElement(j);
                    cil->GetEtazMN()->SetNextElement(etaz); // held by the target before it leaves
                    etaze->SetElementToRemove(etaz);
                }
                skupiny->FreeElement(zdroj);
                skupiny->SetAktualniPrvek(cil);
            }
            cil->SetPSK(PSKzEtazi3(*cil));
            cil->SetName(QStringLiteral("SKUP ") + cil->PSK);
        }
        return;
    }
}

void NavrhniTVNaZbylouPlochu(TEtaz& e)
{
    e.TV_P = e.ETAZ_PS - e.TO_P;
    e.TV_NAL = QStringLiteral("1");
    e.TV_POC = 1;
}

void VypoctiDR_TOPoTBH(TEtaz& e)
{
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN())) {
        if (!d->VlastnostiMN() || LzePrepocitat(BarvaVlastnosti(d, QStringLiteral("DR_TO")))) {
            const qint32 ha = CtiObjem(*d, &TDrevina::StoredDR_ZAS_HA);
            ZapisObjem(*d, &TDrevina::StoredDR_TO, Zaokrouhli(ha * e.TO_P + ha * e.TBH_P * e.ProcentoTBH / 100.0));
        }
        d->SetBylEditovan(true);
    }
}

// The map's value replaces the stored one when it has a number and the
// stored one has none, or when `lepsi` prefers it.
template <class F>
void ZMapy(QString& ulozeny, const QString& hodnota, F lepsi)
{
    const int nova = dialogs::DigitsToInt(hodnota);
    if (nova == 0)
        return;
    const int stara = dialogs::DigitsToInt(ulozeny);
    if (stara == 0 || lepsi(nova, stara))
        ulozeny = dialogs::DeleteSpaces(hodnota);
}

// A share typed by hand that a computation changed turns yellow.
void OznacZmenenouBunkuZAST(TDrevina& d)
{
    if (Modra(d, "ZAST"))
        NastavBarvuVlastnosti(&d, QStringLiteral("ZAST"), clYellow);
}

void VypoctiZastoupeni(TEtaz& e)
{
    const auto rady = Cleny<TDrevina>(e.GetDrevinaMN());
    if (rady.empty() || (rady.size() == 1 && dialogs::DeleteSpaces(rady.front()->GetDR_ZKR()).isEmpty()))
        return;
    const double redukovana = RedukovanaPlochaEtaze(e);
    for (TDrevina* d : rady) {
        d->Volny = d->ZAST;
        if (!Modra(*d, "ZAST") && redukovana > 0.00001)
            d->ZAST = Zaokrouhli(RedukovanaPlochaDrDleZasoby(*d) / redukovana * 100);
    }
    const qint32 soucet = SoucetZastoupeni(rady);
    if (soucet != 100) {
        TDrevina* b = DrevinaProDorovnaniZastoupeni(e);
        const bool rucne = Modra(*b, "ZAST");
        const bool daleko = std::abs(soucet - 100) > 50;
        const bool zaporne = b->ZAST - soucet + 100 < 0;
        if (rucne || daleko || zaporne) {
            dialogs::TDotazAnoNe dotaz;
            dotaz.Titulek = QStringLiteral("Dotaz na změnu zastoupení.");
            if (rucne)
                dotaz.Radek1 = QStringLiteral("U dřeviny ") + b->GetDR_ZKR()
                               + QStringLiteral(" se bude měnit zastoupení, přestože byla zadána ručně.");
            if (daleko)
                dotaz.Radek1 = QStringLiteral("Součet zastoupení jednotlivých dřevin je roven ") + QString::number(soucet)
                               + QStringLiteral(", a měl by být 100");
            if (zaporne)
                dotaz.Radek1 = QStringLiteral("Po přepočtu bude zastoupení dřeviny ") + b->GetDR_ZKR()
                               + QStringLiteral(" záporné.");
            dotaz.Radek2 = QStringLiteral("Má se zastoupení přesto změnit?");
            if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno) {
                for (TDrevina* d : rady)
                    d->ZAST = d->Volny;
                return;
            }
        }
        b->ZAST += 100 - soucet;
        b->SetBylEditovan(true);
        OznacZmenenouBunkuZAST(*b);
    }
    for (TDrevina* d : rady)
        if (d->ZAST != d->Volny) {
            d->SetBylEditovan(true);
            OznacZmenenouBunkuZAST(*d);
        }
}

} // namespace

void InstallEditActions()
{
    RegistrujOperaci<TEtaz>("VypoctiZastoupeni", VypoctiZastoupeni);
    RegistrujOperaci<TEtaz>("ZrusTV", ZrusTV);
    RegistrujOperaci<TEtaz>("ZrusTVDrevin", ZrusTVDrevin);
    RegistrujOperaci<TEtaz>("ZrusTO", ZrusTO);
    RegistrujOperaci<TEtaz>("NavrhniTVNaZbylouPlochu", NavrhniTVNaZbylouPlochu);
    RegistrujOperaci<TEtaz>("ZrusZalesneni", ZrusZalesneni);
    RegistrujOperaci<TDilec>("SlucSkupiny", [](TDilec& d, const QStringList& a) { SlucSkupiny(d, a.value(0)); });
    RegistrujOperaci<TEtaz>("VypoctiDR_TOPoTBH", VypoctiDR_TOPoTBH);
    // Plain setters: codes in upper case, an afforestation row's area as given.
    InstallWriter<TPorostniSkupina, QString>("DAN", [](TPorostniSkupina& s, const QString& dan) { s.SetDAN(dan); });
    InstallWriter<TZalesneni, double>("ZAL_P", [](TZalesneni& z, double plocha) { z.ZAL_P = plocha; });
    InstallWriter<TEtaz, QString>("TO_NAL_P0135", [](TEtaz& e, const QString& hodnota) {
        ZMapy(e.StoredTO_NAL, hodnota, [](int nova, int stara) { return nova < stara; });
    });
    InstallWriter<TEtaz, QString>("TO_ZPUSOB_P0135", [](TEtaz& e, const QString& hodnota) {
        ZMapy(e.StoredTO_ZPUSOB, hodnota, [](int nova, int stara) { return nova > stara; });
    });
}

} // namespace forest
