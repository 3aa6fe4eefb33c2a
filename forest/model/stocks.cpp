/*
 * Registers the readers that compute stocks, stocking and felling values when a property is read.
 * InstallStocks ties property names to small functions. Storey readers add up the species rows
 * through SoucetDrevin, and subtree readers walk down to the storeys through SoucetEtazi and use
 * the same storey totals. Volumes held in the rows' stored fields are read through CtiObjem, not
 * straight from the field. No result is kept here, so each read computes from the rows as they
 * stand.
 */
#include "forest/model/stocks.h"

#include "forest/codelists/kura.h"
#include "forest/model/areas.h"
#include "forest/model/inputs.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "platform/text/rounding.h"

namespace forest {
namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result must fit qint32.
qint32 Round(double x) { return qint32(platform::RoundHalfEven(x)); }

// Felling percentages: rows r = 0-7 (age less rotation in decades),
// columns c = 1-6 (regeneration period in decades).
constexpr qint32 kProcentaTezby[8][6] = {
    {0, 0, 0, 0, 0, 0},         {0, 0, 0, 0, 2, 8},          {0, 0, 4, 12, 18, 18},
    {12, 25, 30, 29, 25, 22},   {86, 67, 50, 40, 33, 29},    {100, 100, 88, 67, 50, 40},
    {100, 100, 100, 100, 88, 67}, {100, 100, 100, 100, 100, 100},
};

// Gives 0 without a storey or a group, so a stock multiplied by this area comes out as 0 too.
double PlochaSkupinyEtaze(TEtaz* etaz)
{
    TPorostniSkupina* skupina = etaz ? etaz->OwnerPorostniSkupina() : nullptr;
    return skupina ? PlochaPrvku(*skupina) : 0;
}

// Round of the sum of a value over the storey's species rows.
template <class F>
qint32 SoucetDrevin(TEtaz& etaz, F hodnota)
{
    // The functions passed in this file return whole numbers, so the double sum stays whole and
    // the rounding matters only for a function that returns fractions.
    double soucet = 0;
    for (TDrevina* d : Cleny<TDrevina>(etaz.GetDrevinaMN()))
        soucet += hodnota(*d);
    return Round(soucet);
}

qint32 Objem(TDrevina& d, qint32 TDrevina::*pole) { return CtiObjem(d, pole); }

// The share counts in percent and the stocking in tenths. A table stock of 400 at share 50,
// stocking 8 and area 2 gives 400 × 0.5 × 0.8 × 2 = 320. A row without a storey gives 0.
qint32 ZasobaZeZastAZakm(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    return Round(CtiObjem(d, &TDrevina::StoredZAS_TAB_HA) * d.ZAST / 100.0 * (etaz ? etaz->ZAKM : 0) / 10.0 *
                 PlochaSkupinyEtaze(etaz));
}

// A storey total of one volume field.
void SoucetObjemu(const char* name, qint32 TDrevina::*pole)
{
    // The member pointer is captured by value, because the reader runs after this call has
    // returned.
    InstallReader<TEtaz>(name, [pole](TEtaz& e) { return SoucetDrevin(e, [pole](TDrevina& d) { return Objem(d, pole); }); });
}

qint32 ObjemSousu(TDrevina& d) { return d.GetPropertyAsInteger(QStringLiteral("OBJ_SOUS")); }

double ZakmeneniZRedukovanePlochy(TEtaz& e)
{
    const double p = PlochaSkupinyEtaze(&e);
    if (p < 0.005)
        return 0;
    return RedukovanaPlochaEtaze(e) / p * 10;
}

// Serves the stock totals as well as the fellings, since it sums whichever volume field it is
// given.
qint32 Tezba(TEtaz& e, qint32 TDrevina::*pole)
{
    return SoucetDrevin(e, [pole](TDrevina& d) { return CtiObjem(d, pole); });
}

// The conifer or broadleaf sum of a volume over a species set.
qint32 SoucetSkupiny(TDrevinaMN& m, qint32 TDrevina::*pole, bool jehlicnate)
{
    // A row whose code is not a conifer counts as broadleaf, an empty code included if JeJehlicnan
    // denies it. The two sums together therefore cover every row once. The sum is narrowed to
    // qint32 only at the end.
    qint64 soucet = 0;
    for (TDrevina* d : Cleny<TDrevina>(&m))
        if (JeJehlicnan(d->StoredDR_ZKR.trimmed()) == jehlicnate)
            soucet += CtiObjem(*d, pole);
    return qint32(soucet);
}

// Named functions with one signature, so that SoucetEtazi can take each of them as a plain
// function pointer.
qint32 ZasobaEtaze(TEtaz& e) { return Tezba(e, &TDrevina::StoredDR_ZAS_CEL); }
qint32 HektarovaZasobaEtaze(TEtaz& e) { return Tezba(e, &TDrevina::StoredDR_ZAS_HA); }
qint32 SouseEtaze(TEtaz& e) { return SoucetDrevin(e, ObjemSousu); }
qint32 VychovneTezbyEtaze(TEtaz& e) { return Tezba(e, &TDrevina::StoredDR_TV); }
qint32 ObnovniTezbyEtaze(TEtaz& e) { return Tezba(e, &TDrevina::StoredDR_TO); }

// The sum of a storey total over the subtree, walked as the recursors walk
// it: the element, then the elements of every entity in list order. A
// storey holds species, afforestation and damage rows only, never another
// storey, so the walk does not go into it.
double SoucetEtazi(framework::TElement* prvek, qint32 (*soucet)(TEtaz&))
{
    if (prvek->Is<TEtaz>())
        return soucet(static_cast<TEtaz&>(*prvek));
    double celkem = 0;
    // An element that is neither a storey nor an entity has nothing below it to walk and adds 0.
    if (!prvek->Is<framework::TEntity>())
        return celkem;
    auto* entita = static_cast<framework::TEntity*>(prvek);
    for (int i = 0; i < entita->GetCount(); ++i)
        if (framework::TElement* dite = entita->GetElement(i))
            celkem += SoucetEtazi(dite, soucet);
    return celkem;
}

} // namespace

// A period of 30 gives column 3. Age 100 with rotation 110 gives (100 - 110 + 49) / 10 = 3, so row
// 3 and 30 percent.
qint32 ProcentoTezby(qint32 obnovniDoba, qint32 vek, qint32 obmyti)
{
    // Halves go to even here as well: 25 years fall in column 2 and 35 in column 4. A period of 5
    // rounds to 0 and has no percentage.
    const qint32 c = Round(obnovniDoba / 10.0);
    if (c > 6 || c < 1)
        return 0;
    qint32 r = (vek - obmyti + 49) / 10;
    // Ages 40 or more years below the rotation end in row 0, all zeros, and ages 21 or more above
    // it in row 7, all 100. Without the clamp they would index outside the table.
    r = std::clamp(r, 0, 7);
    return kProcentaTezby[r][c - 1];
}

void InstallStocks()
{
    // Storey totals.
    SoucetObjemu("Etaz_ZAS_CELK", &TDrevina::StoredDR_ZAS_CEL);
    SoucetObjemu("Etaz_ZAS_HA", &TDrevina::StoredDR_ZAS_HA);
    SoucetObjemu("EtazN_ObjemHaTV", &TDrevina::StoredN_ObjemHaTV);
    SoucetObjemu("Etaz_TV", &TDrevina::StoredDR_TV);
    SoucetObjemu("Etaz_TO", &TDrevina::StoredDR_TO);
    InstallReader<TEtaz>("Etaz_OBJ_SOUS", [](TEtaz& e) { return SoucetDrevin(e, ObjemSousu); });
    InstallReader<TEtaz>("ZastoupeniDrevin", [](TEtaz& e) { return SoucetDrevin(e, [](TDrevina& d) { return d.ZAST; }); });
    InstallReader<TEtaz>("ZastoupeniDrevinZal", [](TEtaz& e) {
        qint64 soucet = 0;
        for (TZalesneni* z : Cleny<TZalesneni>(e.GetZalesneniMN()))
            soucet += z->ZAL_DR_P;
        return qint32(soucet);
    });
    // Each row is rounded before the sum, so two rows of 10.5 give 10 + 10 = 20, not 21.
    InstallReader<TEtaz>("EtazZAS_CELzeZASTaZAKM", [](TEtaz& e) { return SoucetDrevin(e, ZasobaZeZastAZakm); });

    // Derived stocks and percentages.
    InstallReader<TDrevina>("DR_ZAS_CELzeZASTaZAKM", ZasobaZeZastAZakm);
    InstallReader<TEtaz>("PocitaneZakmeneniFlo", ZakmeneniZRedukovanePlochy);
    InstallReader<TEtaz>("PocitaneZakmeneniInt", [](TEtaz& e) { return Round(ZakmeneniZRedukovanePlochy(e)); });
    InstallReader<TEtaz>("NejmensiTabulkovaZasoba", [](TEtaz& e) {
        // The start value doubles as the mark for no rows: a storey without species reads 0. A row
        // with no table stock also brings the result down to 0.
        qint32 nejmensi = 9999;
        for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
            nejmensi = std::min(nejmensi, CtiObjem(*d, &TDrevina::StoredZAS_TAB_HA));
        return nejmensi < 9999 ? nejmensi : 0;
    });
    // Shared by the two storey percentages and by SpocteneDR_TO below, so the three cannot drift
    // apart.
    auto procentoHS = [](TEtaz& e) { return ProcentoTezby(e.OBN_DOBA, e.VEK, e.OBMYTI); };
    InstallReader<TEtaz>("PROC_HS", procentoHS);
    InstallReader<TEtaz>("ProcentoTODleObmObn", procentoHS);
    InstallReader<TDrevina>("SpocteneDR_TO", [procentoHS](TDrevina& d) {
        TEtaz* etaz = d.OwnerEtaz();
        return Round((etaz ? procentoHS(*etaz) : 0) * CtiObjem(d, &TDrevina::StoredDR_ZAS_CEL) / 100.0);
    });
    // The first matching case wins. Equal volumes do not give 10 but fall through to the areas,
    // where 0.005 or less counts as none.
    InstallReader<TEtaz>("DruhVykonu", [](TEtaz& e) -> qint32 {
        if (Tezba(e, &TDrevina::StoredDR_TO) > Tezba(e, &TDrevina::StoredDR_TV))
            return 10;
        if (e.TV_P - e.PRO_P > 0.005)
            return 11;
        if (e.PRO_P > 0.005)
            return 12;
        return 0;
    });
    // Ages 1 to 10 give class 1 and 11 to 20 give class 2; age 0 stays in class 0.
    InstallReader<TEtaz>("VekovyStupen", [](TEtaz& e) { return (e.VEK + 9) / 10; });

    // Totals over a subtree: the storey totals summed over every storey of
    // the subtree and rounded (what the property sum of the subtree gives,
    // since only storeys publish these totals), without looking each value
    // up by name.
    auto celkem = [](qint32 (*soucet)(TEtaz&)) {
        return [soucet](TLesniPrvek& p) { return qint32(platform::RoundHalfEven(SoucetEtazi(&p, soucet))); };
    };
    InstallReader<TLesniPrvek>("ZasobaCelkem", celkem(ZasobaEtaze));
    InstallReader<TLesniPrvek>("HektarovaZasobaCelkem", celkem(HektarovaZasobaEtaze));
    InstallReader<TLesniPrvek>("SouseCelkem", celkem(SouseEtaze));
    InstallReader<TLesniPrvek>("TezbyVychovne", celkem(VychovneTezbyEtaze));
    // Each part is rounded on its own before the addition, so the result equals the sum of the two
    // separate totals.
    InstallReader<TLesniPrvek>("TezbyCelkem", [](TLesniPrvek& p) {
        return qint32(platform::RoundHalfEven(SoucetEtazi(&p, ObnovniTezbyEtaze)) +
                      platform::RoundHalfEven(SoucetEtazi(&p, VychovneTezbyEtaze)));
    });

    // Conifers and broadleaves.
    InstallReader<TDrevina>("Jehlicnaty", [](TDrevina& d) { return JeJehlicnan(d.StoredDR_ZKR.trimmed()); });
    InstallReader<TZalesneni>("Jehlicnaty", [](TZalesneni& z) { return JeJehlicnan(z.GetZAL_DR()); });
    InstallReader<TZalesneni>("Jehlicnaty_ZAL", [](TZalesneni& z) { return JeJehlicnan(z.GetZAL_DR()); });
    InstallReader<TDrevinaMN>("TV_jehlicnata", [](TDrevinaMN& m) { return SoucetSkupiny(m, &TDrevina::StoredDR_TV, true); });
    InstallReader<TDrevinaMN>("TO_jehlicnata", [](TDrevinaMN& m) { return SoucetSkupiny(m, &TDrevina::StoredDR_TO, true); });
    InstallReader<TDrevinaMN>("TV_listnata", [](TDrevinaMN& m) { return SoucetSkupiny(m, &TDrevina::StoredDR_TV, false); });
    InstallReader<TDrevinaMN>("TO_listnata", [](TDrevinaMN& m) { return SoucetSkupiny(m, &TDrevina::StoredDR_TO, false); });
}

} // namespace forest
