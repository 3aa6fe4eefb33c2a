// Columns of the storey, its species row with the damage row, its
// afforestation and forest-record rows, and the unit's bark-beetle balance.
#include "forest/records/kurovec.h"
#include "forest/records/lhevidence.h"
#include "forest/model/standgroup.h"
#include "forest/model/sets.h"
#include "forest/row/evidencejednotky.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"
#include "platform/text/rounding.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;
using enum TUroven;

namespace {


// The species rows of the current storey; empty when the stand has no stand
// group or the storey no species row (nothing is created).
std::vector<TDrevina*> DrevinyEtaze(TLHCPrezCele& radek)
{
    // Filled anew on each call with pointers the tree still owns; use the list at once and do not
    // keep it across changes to the storey's rows.
    std::vector<TDrevina*> drevinyEtaze;
    // The KdyzJe getter is what keeps reading a damage summary from adding a storey.
    TEtaz* etaz = radek.LHC->AktualniEtazKdyzJe();
    if (!etaz)
        return drevinyEtaze;
    TLesniMnozina* dreviny = etaz->GetDrevinaMN();
    for (int i = 0; i < dreviny->Count(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(dreviny->Element(i)))
            drevinyEtaze.push_back(d);
    return drevinyEtaze;
}

// Hands over each damage row as a plain element, so the callers read its columns by name through
// CisloV. The step cannot end the walk early.
template <class F>
void ProPoskozeni(TDrevina* drevina, F krok)
{
    TLesniMnozina* poskozeni = drevina->PoskozeniMN();
    for (int i = 0; i < poskozeni->Count(); ++i)
        krok(poskozeni->Element(i));
}

TPropValue POSKOZ_R26(TLHCPrezCele&, TElement* drevina)
{
    // Stays 0 without a species row or a damage row of kind 26. If several rows have that kind,
    // the last one wins; they are not added up.
    qint64 stupen = 0;
    if (auto* d = dynamic_cast<TDrevina*>(drevina))
        ProPoskozeni(d, [&](TElement* p) {
            if (CisloV(p, "POSKOZ_D") == 26)
                stupen = CisloV(p, "POSKOZ_R");
        });
    return stupen;
}

// round(Σ POSKOZ_R × ZAST / 100) over the damage rows of the kinds.
qint64 PodilPoskozeni(TLHCPrezCele& radek, std::initializer_list<qint64> druhy)
{
    // Species with ZAST 60 and 40 and damage 30 and 20 give 18 + 8 = 26. The sum is kept as a real
    // and rounded once at the end, so small shares are not lost row by row. A species with rows of
    // two listed kinds adds both.
    double suma = 0;
    for (TDrevina* d : DrevinyEtaze(radek)) {
        const qint64 zast = CisloV(d, "ZAST");
        ProPoskozeni(d, [&](TElement* p) {
            if (std::find(druhy.begin(), druhy.end(), CisloV(p, "POSKOZ_D")) != druhy.end())
                suma += double(CisloV(p, "POSKOZ_R")) * double(zast) / 100.0;
        });
    }
    return platform::RoundHalfEven(suma);
}

// For one species with ZAST 50, damage 30 of kind 26 and damage 10 of kind 17, this gives 15 and
// the next rule 20.
TPropValue POSKOZ_R26ZaEtaz(TLHCPrezCele& radek, TElement*) { return PodilPoskozeni(radek, {26}); }
TPropValue POSKOZ_R26_17ZaEtaz(TLHCPrezCele& radek, TElement*) { return PodilPoskozeni(radek, {26, 17}); }

// The share of the current damage kind over the storey, given on the first
// species row that has it.
TPropValue POSKOZ_RZaEtaz(TLHCPrezCele& radek, TElement*)
{
    // The result depends on the current species and damage rows as well as on the storey, so it
    // changes as the row moves through one storey.
    const std::vector<TDrevina*> dreviny = DrevinyEtaze(radek);
    TPoskozeni* aktualni = radek.PoskozeniKdyzJe();
    if (dreviny.empty() || !aktualni)
        return qint64(0);
    const qint64 druh = CisloV(aktualni, "POSKOZ_D");
    TDrevina* drevina = radek.LHC->AktualniDrevinaKdyzJe();
    // Looks only at species ahead of the current one. If one of them has the same damage kind, the
    // share belongs to that row and this one shows 0: with the kind on the first and third
    // species, the third gives 0.
    for (TDrevina* d : dreviny) {
        if (d == drevina)
            break;
        bool ma = false;
        ProPoskozeni(d, [&](TElement* p) { ma = ma || CisloV(p, "POSKOZ_D") == druh; });
        if (ma)
            return qint64(0);
    }
    // Here the sum runs over all species of the storey, including those after the current one.
    // Damage 30 on ZAST 60 adds 0.3 × 0.6 = 0.18, which the final factor of 100 turns into 18, the
    // same scale as in PodilPoskozeni.
    double suma = 0;
    for (TDrevina* d : dreviny) {
        const double zast = double(CisloV(d, "ZAST"));
        ProPoskozeni(d, [&](TElement* p) {
            if (CisloV(p, "POSKOZ_D") == druh)
                suma += double(CisloV(p, "POSKOZ_R")) / 100.0 * zast / 100.0;
        });
    }
    return platform::RoundHalfEven(100.0 * suma);
}

// Month m of the bark-beetle balance of the year RokKurovce.
enum class TUdajKurovce { Prirustek, Ubytek, KonecnyStav };
// Month and figure are template arguments because a column rule is a plain function pointer and
// cannot carry captured values; each pair becomes a function of its own.
template <int M, TUdajKurovce Udaj>
TPropValue Kurovec(TLHCPrezCele& radek, TElement*)
{
    // A missing record list, year or month ends in 0. The year is taken from the shared settings
    // at each read, so changing RokKurovce takes effect at once without rebuilding the column
    // tables.
    forest::TRadekLHEvidenceMN* evidence = EvidenceJednotky(*radek.LHC);
    forest::TMesicKurovceMN* mesice = evidence ? evidence->GetMesiceKurovce(NastaveniRadku().RokKurovce) : nullptr;
    forest::TMesicKurovce* mesic = mesice ? mesice->GetMesic(M) : nullptr;
    if (!mesic)
        return qint64(0);
    switch (Udaj) {
    case TUdajKurovce::Prirustek: return qint64(mesic->Prirustek);
    case TUdajKurovce::Ubytek: return qint64(mesic->Ubytek);
    case TUdajKurovce::KonecnyStav: return qint64(mesic->KonecnyStav);
    }
    return qint64(0);
}

// Expands 0 to 11 into months 1 to 12. There is one expansion per figure, so the twelve Prirustek
// columns come first, then the Ubytek and the KonStav ones; merging them would change the order of
// the columns.
template <int... M>
void PridejKurovce(std::vector<TSloupec>& v, std::integer_sequence<int, M...>)
{
    // The temporary string lives until the whole expansion ends, and Sloupec copies the
    // characters, so passing c_str() leaves no dangling pointer.
    auto jmeno = [](const char* zaklad, int m) { return std::string(zaklad) + std::to_string(m); };
    (v.push_back(Sloupec(jmeno("PrirustekKurovce", M + 1).c_str(), Int, Radek)
                     .Pravidlo(&Kurovec<M + 1, TUdajKurovce::Prirustek>)),
     ...);
    (v.push_back(Sloupec(jmeno("UbytekKurovce", M + 1).c_str(), Int, Radek)
                     .Pravidlo(&Kurovec<M + 1, TUdajKurovce::Ubytek>)),
     ...);
    (v.push_back(Sloupec(jmeno("KonStavKurovce", M + 1).c_str(), Int, Radek)
                     .Pravidlo(&Kurovec<M + 1, TUdajKurovce::KonecnyStav>)),
     ...);
}

} // namespace

void SloupceEtaze(std::vector<TSloupec>& v)
{
    // Storey: stored fields.
    Sloupce(v, {"HS", "OBMYTI", "OBN_DOBA", "POC_OBNOVY", "VEK", "ZAKM", "M_Z_ZASOBY", "KVAL_HS",
                "Rok_zjisteni_zasoby", "PRO_POC", "TV_POC", "ZP_TEZ_ST", "TER_TYP_ST", "NALEH_ST"},
            Int, Etaz);
    Sloupce(v, {"ETAZ_PP", "ETAZ_PS", "PRO_P", "TV_P", "TO_P", "TVYB_P"}, Real, Etaz);
    Sloupce(v, {"HOSP_TV", "PRO_NAL", "TV_NAL", "EKOL_HOD", "TVYB_NAL"}, Text, Etaz);
    Sloupce(v, {"ETAZ_PSMenit", "PRO_PMenit", "TV_PMenit", "TO_PMenit"}, Bool, Etaz);
    // Storey: the entity's getters and setters.
    v.push_back(Sloupec("ETAZ", Text, Etaz));
    // MZD itself cannot be written as a column; a number is entered through MZDi, which reads the
    // property MZDi but writes MZD.
    v.push_back(Sloupec("MZD", Int, Etaz).JenCteni());
    v.push_back(Sloupec("MZDi", Int, Etaz).Pise("MZD"));
    v.push_back(Sloupec("MZDs", Text, Etaz));
    Sloupce(v, {"TO_NAL", "TO_DUVOD", "TO_ZPUSOB"}, Text, Etaz);
    // The suffix keeps the storey's values apart from the afforestation row's columns ZAL_DRUH and
    // ZAL_P further down.
    v.push_back(Sloupec("ZAL_DRUH_ETAZ", Text, Etaz).Cte("ZAL_DRUH").JenCteni());
    // Both names must be redirected, since Sloupec sets reading and writing to the column's own
    // name.
    v.push_back(Sloupec("ZAL_P_ETAZ", Real, Etaz).Cte("ZAL_P").Pise("ZAL_P"));
    v.push_back(Sloupec("ZAL_P_Zevlo", Real, Etaz));
    // Storey: computed, read only.
    Sloupce(v, {"PROC_HS", "PRO_NALi", "TV_NALi", "MZDDleHS", "MZDzeZales", "ZastoupeniDrevin",
                "ZastoupeniDrevinZal", "Etaz_ZAS_CELK", "Etaz_ZAS_HA", "Etaz_OBJ_SOUS", "EtazN_ObjemHaTV", "Etaz_TV",
                "Etaz_TO", "PocitaneZakmeneniInt", "VekovyStupen", "NejmensiTabulkovaZasoba", "DruhVykonu", "IEtaze"},
            Int, Etaz, true);
    Sloupce(v, {"RedukovanaPlochaEtDleZasoby", "PocitaneZakmeneniFlo"}, Real, Etaz, true);
    Sloupce(v, {"VsechnyMZDr", "zasahDlePHS"}, Text, Etaz, true);
    Sloupce(v, {"MusiBytMZD", "JeIndex_vxyz"}, Bool, Etaz, true);
    // The same value as the column PROC_HS under a second name.
    v.push_back(Sloupec("ProcentoTODleObmObn", Int, Etaz).Cte("PROC_HS").JenCteni());

    // Species row: stored fields.
    Sloupce(v, {"ZAST", "TLOUSTKA", "VYSKA", "POCET_KMENU", "PROC_SOUS", "METODA_ZJISTENI_PRIRUSTU", "POC_JEHL",
                "N_ProcentoTV", "DR_TVYB"},
            Int, Drevina);
    Sloupce(v, {"VYCETNI_ZAKLADNA", "Vi"}, Real, Drevina);
    Sloupce(v, {"VYB_STR", "DR_PUVOD", "DR_KVAL", "ZPZADZAS", "DR_STAV_ZPRAC", "ZpZadTV", "TV_STAV_ZPRAC", "ZpZadTO",
                "TO_STAV_ZPRAC"},
            Text, Drevina);
    Sloupce(v, {"PLOCHA_DREVINY"}, Real, Drevina, true);
    // Species row: the entity's getters and setters.
    v.push_back(Sloupec("DR_ZKR", Text, Drevina).Prazdna(QStringLiteral("   ")));
    Sloupce(v, {"BON_A", "ZAS_TAB_HA", "DR_ZAS_HA", "DR_ZAS_CEL", "N_ObjemHaTV", "DR_TV", "DR_TO"}, Int, Drevina);
    // Reads still go through the property GEN_KLAS; only writes bypass its setter. The std::get
    // holds because PisSloupec has converted the value to Text.
    v.push_back(Sloupec("GEN_KLAS", Text, Drevina).PravidloZapisu([](TLHCPrezCele&, TElement& d, const TPropValue& h) {
        if (auto* drevina = dynamic_cast<TDrevina*>(&d))
            drevina->StoredGEN_KLAS = std::get<QString>(h); // the stored field, as written
    }));
    v.push_back(Sloupec("VYB_STRInt", Int, Drevina));
    v.push_back(Sloupec("IMISE", Text, Drevina));
    Sloupce(v, {"OBJ_SOUS", "BON_RVyhl", "BON_R", "DR_CBP"}, Int, Drevina);
    // Species row: computed, read only.
    Sloupce(v, {"DR_KOD", "POCET_KMENUVypocteny", "KontrolniN_ObjemHaTV", "VypoctenaTabulkovaZasoba",
                "VypoctenaDR_ZAS_HAzTabulek", "KontrolniDR_ZAS_HA", "VypoctenaDR_ZAS_CELzTabulek",
                "KontrolniDR_ZAS_CEL"},
            Int, Drevina, true);
    Sloupce(v, {"VYCETNI_ZAKLADNATabul", "HMOT", "RedukovanaPlochaDrDleZasoby", "StihlKoef"}, Real, Drevina, true);
    Sloupce(v, {"DR_PUVOD_nazev"}, Text, Drevina, true);
    Sloupce(v, {"Jehlicnaty"}, Bool, Drevina, true);

    // Damage row (read only) and the storey's damage summaries.
    Sloupce(v, {"POSKOZ_D", "POSKOZ_R", "POSKOZ_ST", "POSKOZ_R10"}, Int, Poskozeni, true);
    // Declared on the species level, so the rule receives the current species row, or nullptr when
    // there is none.
    v.push_back(Sloupec("POSKOZ_R26", Int, Drevina).Pravidlo(&POSKOZ_R26));
    // The storey summaries are declared on the row and find the storey themselves. On the level
    // Etaz each read would first go through AktualniEtazVzdy, which makes a missing storey.
    v.push_back(Sloupec("POSKOZ_R26ZaEtaz", Int, Radek).Pravidlo(&POSKOZ_R26ZaEtaz));
    v.push_back(Sloupec("POSKOZ_R26_17ZaEtaz", Int, Radek).Pravidlo(&POSKOZ_R26_17ZaEtaz));
    v.push_back(Sloupec("POSKOZ_RZaEtaz", Int, Radek).Pravidlo(&POSKOZ_RZaEtaz));

    // Afforestation row (read only).
    Sloupce(v, {"ZAL_DRUH"}, Text, Zalesneni, true);
    // These columns come from the current afforestation row and give neutral values when there is
    // none.
    Sloupce(v, {"ZAL_P"}, Real, Zalesneni, true);
    Sloupce(v, {"ZAL_DR"}, Text, Zalesneni, true);
    Sloupce(v, {"ZAL_DR_P"}, Int, Zalesneni, true);
    Sloupce(v, {"ZAL_P_st"}, Text, Zalesneni, true);
    Sloupce(v, {"Jehlicnaty_ZAL"}, Bool, Zalesneni, true);

    // Forest-record row (read only).
    Sloupce(v, {"CisloDokladu", "DruhPohybu", "Vykon", "PodVykon", "PrirustekHoliny"}, Int, Evidence, true);
    // The element's properties have no suffix, so each renamed column needs Cte; without it the
    // lookup would search for "Rok_EV".
    v.push_back(Sloupec("Rok_EV", Int, Evidence).Cte("Rok").JenCteni());
    v.push_back(Sloupec("Mesic_EV", Int, Evidence).Cte("Mesic").JenCteni());
    Sloupce(v, {"DruhUkonu"}, Text, Evidence, true);
    v.push_back(Sloupec("Drevina_EV", Text, Evidence).Cte("Drevina").JenCteni());
    v.push_back(Sloupec("Poznamka_EV", Text, Evidence).Cte("Poznamka").JenCteni());
    v.push_back(Sloupec("JeMZD_EV", Text, Evidence).Cte("JeMZD").JenCteni());
    v.push_back(Sloupec("Plocha_EV", Real, Evidence).Cte("Plocha").JenCteni());
    v.push_back(Sloupec("Mnozstvi_EV", Real, Evidence).Cte("Mnozstvi").JenCteni());
    v.push_back(Sloupec("Kod_EV", Int, Evidence).Cte("Kod").JenCteni());
    Sloupce(v, {"NazevCinnosti"}, Text, Evidence, true);
    v.push_back(Sloupec("Srafa_EV", Text, Evidence).Cte("Srafa").JenCteni());

    // The unit's bark-beetle balance of the year RokKurovce.
    v.push_back(Sloupec("KonStavKurovce0", Int, Radek).Pravidlo(&Kurovec<0, TUdajKurovce::KonecnyStav>));
    // Adds 36 columns after KonStavKurovce0. Month 0 has a closing state only, so the sequence
    // begins at month 1.
    PridejKurovce(v, std::make_integer_sequence<int, 12>{});
}

} // namespace forest
