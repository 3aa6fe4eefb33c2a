// Actions of the presentation row that propose the interventions of the
// current storey: thinning (from the thinning computation or the thinning
// rows of the management-set rules), cleaning, regeneration felling and
// afforestation. Proposed values are computed, so their cells go back to
// "as computed".
#include "dialogs/species/speciesgroups.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/podminky.h"
#include "forest/row/sloupce.h"
#include "platform/text/rounding.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;

namespace {

// Recolours the named cells to clInfoBk. Modra recognises a typed-in value by the colour of its
// cell, so a proposal that skipped this step could leave a computed value looking typed in, and
// NechatZadane would then keep it on the next run.
void Vychozi(TObecnyLesniPrvek& prvek, std::initializer_list<const char*> bunky)
{
    for (const char* b : bunky)
        NastavBarvuVlastnosti(&prvek, QString::fromLatin1(b), clInfoBk);
}

// A cell counts as typed in only when the element has cell properties and the cell's colour passes
// JeModra. Without cell properties the colour is not looked up and the answer is false.
bool Modra(TObecnyLesniPrvek& prvek, const char* bunka)
{
    return prvek.VlastnostiMN() && JeModra(BarvaVlastnosti(&prvek, QString::fromLatin1(bunka)));
}

// Halves go to the even neighbour: 34.5 becomes 34 and 35.5 becomes 36.
qint64 Zaokrouhli(double x) { return qint64(platform::RoundHalfEven(x)); }

// The thinning volumes of a species row from its percentage.
void ObjemyZProcenta(TDrevina& dr)
{
    // The percentage is the source and both volumes follow from it, so N_ProcentoTV must be set
    // before the call. With 15 percent, a total stock of 230 gives 34.5, stored as 34.
    const double procento = dr.N_ProcentoTV;
    NastavVlastnost(dr, QStringLiteral("DR_TV"), Zaokrouhli(procento * RealV(&dr, "DR_ZAS_CEL") / 100));
    NastavVlastnost(dr, QStringLiteral("N_ObjemHaTV"), Zaokrouhli(procento * RealV(&dr, "DR_ZAS_HA") / 100));
}

// The thinning header: the whole storey area, urgency by age, one intervention.
void HlavickaTV(TEtaz& etaz)
{
    etaz.SetBylEditovan(true);
    NastavVlastnost(etaz, QStringLiteral("TV_P"), etaz.ETAZ_PS);
    // An age of 40 still gets "1", an age of 41 gets "0".
    NastavVlastnost(etaz, QStringLiteral("TV_NAL"), etaz.VEK <= 40 ? QStringLiteral("1") : QStringLiteral("0"));
    NastavVlastnost(etaz, QStringLiteral("TV_POC"), qint64(1));
    // The storey's cell of the thinning area is that of TV_P_Zevlo.
    Vychozi(etaz, {"TV_P_Zevlo", "TV_POC", "TV_NAL"});
}

// The admixture classes by the position of the species code in the species table.
enum class TTridaPrimesi { Tretina, Polovina, Dvojnasobek, Beze };

// The ranges include both ends and do not overlap, so the order of the tests does not matter. A
// position in none of them, such as 17, 22, 58 or 73, falls through to Beze. Inserting or
// reordering species in the table shifts them between classes unless these ranges are adjusted as
// well.
TTridaPrimesi TridaPrimesi(const QString& kod)
{
    const int i = dialogs::IndexDreviny(kod);
    auto v = [i](std::initializer_list<std::pair<int, int>> rozsahy) {
        for (auto [od, po] : rozsahy)
            if (i >= od && i <= po)
                return true;
        return false;
    };
    if (v({{1, 16}, {18, 21}, {23, 25}, {28, 28}, {56, 57}}))
        return TTridaPrimesi::Tretina;
    if (v({{29, 49}, {63, 69}, {71, 72}}))
        return TTridaPrimesi::Polovina;
    if (v({{50, 55}, {59, 62}, {70, 70}, {75, 76}}))
        return TTridaPrimesi::Dvojnasobek;
    return TTridaPrimesi::Beze;
}

// How ProbirkyZRadku treats a species row. Plna and Objemy replace the percentage even where it
// was typed in, and recolour the cells; they differ in that Objemy reduces a small admixture only
// when ZasetrovatHodnotnePrimesy is set. NechatZadane keeps the percentage of a row with a
// typed-in thinning cell and leaves the colours alone.
enum class TVarianta { Plna, Objemy, NechatZadane };

// A rule without a condition, or with VZDY in either case, applies to everything. Blanks are
// removed only for this test; PodminkaPlati gets the condition as it was written.
bool PlatiRadek(TLHCPrezCele& r, const TProbirkaPhs& radek)
{
    QString podminka = radek.Podminka;
    podminka.remove(QLatin1Char(' '));
    if (podminka.isEmpty() || podminka.toUpper() == QLatin1String("VZDY"))
        return true;
    return PodminkaPlati(r, radek.Podminka);
}

// The thinning of every species row from the thinning rows that apply to it.
void ProbirkyZRadku(TLHCPrezCele& r, TEtaz& etaz, TVarianta varianta)
{
    auto* c = dynamic_cast<TCiselVardo*>(etaz.GetciselVardo());
    const std::vector<TProbirkaPhs*> radky = Cleny<TProbirkaPhs>(c ? c->ProbirkaPhs() : nullptr);
    TLesniMnozina* dreviny = etaz.GetDrevinaMN();
    TElement* puvodni = dreviny->AktualniPrvek();
    const bool setrit = NastaveniModelu().ZasetrovatHodnotnePrimesy;
    for (TDrevina* s : Cleny<TDrevina>(dreviny)) {
        // The condition of a rule is evaluated through the presentation row, which is not told
        // which species is meant, so the species row has to be the current one first. The former
        // current row is put back after the loop.
        dreviny->SetAktualniPrvek(s);
        s->SetBylEditovan(true);
        const QString kod = s->GetDR_ZKR();
        // There is no break after a match: when several rules fit the species and their conditions
        // hold, the last one in the list decides the percentage.
        for (TProbirkaPhs* radek : radky) {
            if (!radek->ObsahujeDrevinu(kod) || !PlatiRadek(r, *radek))
                continue;
            // One typed-in cell of the three is enough to protect the percentage, because each of
            // them expresses the same thinning.
            const bool zadane = Modra(*s, "N_ProcentoTV") || Modra(*s, "N_ObjemHaTV") || Modra(*s, "DR_TV");
            if (varianta != TVarianta::NechatZadane || !zadane) {
                qint32 procento = radek->ProcentoProVek(etaz.VEK);
                // Only a species with a share below 25 is treated as an admixture. A rule of 20
                // percent then becomes 6 for Tretina (integer division), 10 for Polovina and 40
                // for Dvojnasobek. Doubling does not depend on the setting, only the reductions
                // do.
                if (procento > 0 && s->ZAST < 25) {
                    const TTridaPrimesi trida = TridaPrimesi(kod);
                    const bool snizit = varianta != TVarianta::Objemy || setrit;
                    if (trida == TTridaPrimesi::Tretina && snizit)
                        procento /= 3;
                    else if (trida == TTridaPrimesi::Polovina && snizit)
                        procento /= 2;
                    else if (trida == TTridaPrimesi::Dvojnasobek)
                        procento *= 2;
                }
                // Doubling can pass the whole stock: 60 percent would become 120 and is cut to
                // 100.
                s->N_ProcentoTV = std::min(procento, 100);
            }
            ObjemyZProcenta(*s);
            if (varianta != TVarianta::NechatZadane)
                Vychozi(*s, {"N_ProcentoTV", "DR_TV", "N_ObjemHaTV"});
        }
    }
    dreviny->SetAktualniPrvek(puvodni);
}

// Fills in the header only; the percentages and volumes of the species rows stay as they were.
void NavrhniTVJenPlochu(TLHCPrezCele& r, TElement&, const TPropValue&) { HlavickaTV(*r.LHC->AktualniEtazVzdy()); }

// Takes the percentage of each species row from its computed property SpocteneN_ProcentoTV,
// replacing typed-in values too, and derives both volumes from it.
void NavrhniTVDleVyhlPuv(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    HlavickaTV(*etaz);
    for (TDrevina* s : Cleny<TDrevina>(etaz->GetDrevinaMN())) {
        s->SetBylEditovan(true);
        s->N_ProcentoTV = qint32(CisloV(s, "SpocteneN_ProcentoTV"));
        ObjemyZProcenta(*s);
        Vychozi(*s, {"N_ProcentoTV", "DR_TV", "N_ObjemHaTV"});
    }
}

// Header first, then the rules. A species to which no rule applies keeps its percentage and
// volumes.
void NavrhniTVPuv(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    HlavickaTV(*etaz);
    ProbirkyZRadku(r, *etaz, TVarianta::Plna);
}

// Leaves the thinning header alone, so area, urgency and number of interventions keep their
// values.
void NavrhniJenKubikyTVTabul(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    ProbirkyZRadku(r, *r.LHC->AktualniEtazVzdy(), TVarianta::Objemy);
}

void NavrhniKubikyTVTabulVynechModre(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    ProbirkyZRadku(r, *r.LHC->AktualniEtazVzdy(), TVarianta::NechatZadane);
}

// The setting ProbirkyZTabulky chooses between the rules and the computed percentages; both ways
// fill in the header as well.
void NavrhniTVDleVyhl(TLHCPrezCele& r, TElement& e, const TPropValue& v)
{
    if (NastaveniModelu().ProbirkyZTabulky)
        NavrhniTVPuv(r, e, v);
    else
        NavrhniTVDleVyhlPuv(r, e, v);
}

void NavrhniPror(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    NastavVlastnost(*etaz, QStringLiteral("PRO_P"), etaz->ETAZ_PS);
    NastavVlastnost(*etaz, QStringLiteral("PRO_NAL"), QStringLiteral("1"));
    NastavVlastnost(*etaz, QStringLiteral("PRO_POC"), qint64(1));
    etaz->SetBylEditovan(true);
    Vychozi(*etaz, {"PRO_P", "PRO_POC", "PRO_NAL"});
}

void NavrhniTO(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    NastavVlastnost(*etaz, QStringLiteral("TO_NAL"), QStringLiteral("0"));
    const qint64 procento = CisloV(etaz, "PROC_HS");
    // The area is rounded to hundredths: 30 percent of 1.25 gives 37.5, rounded to 38 and stored
    // as 0.38. A PROC_HS of zero or less means the whole storey area.
    NastavVlastnost(*etaz, QStringLiteral("TO_P"),
                    procento <= 0 ? etaz->ETAZ_PS : Zaokrouhli(double(procento) * etaz->ETAZ_PS) / 100.0);
    NastavVlastnost(*etaz, QStringLiteral("TO_DUVOD"), QStringLiteral("0"));
    NastavVlastnost(*etaz, QStringLiteral("TO_ZPUSOB"), QStringLiteral("2"));
    Vychozi(*etaz, {"TO_P_Zevlo", "TO_ZPUSOB", "TO_NAL"});
    etaz->SetBylEditovan(true);
    // The felled volume is the part of the stock that TO_P takes of the group's area, not of the
    // storey's, and TO_P must already be set here. A stock of 500 with TO_P 0.38 in a group of
    // 1.25 gives 152.
    const double plocha = RealV(r.LHC->AktualniPorostniSkupinaVzdy(), "Plocha");
    for (TDrevina* s : Cleny<TDrevina>(etaz->GetDrevinaMN())) {
        s->SetBylEditovan(true);
        if (plocha > 0) // a group of no area leaves the volumes as they are
            NastavVlastnost(*s, QStringLiteral("DR_TO"), Zaokrouhli(RealV(s, "DR_ZAS_CEL") * etaz->TO_P / plocha));
    }
}

void NavrhniZalesneni(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    // An afforestation area already present is never overwritten.
    if (RealV(etaz, "ZAL_P_Zevlo") >= 0.001)
        return;
    r.SetPropertyAsBoolean(QStringLiteral("PridejZalesneni"), true);
    etaz->SetBylEditovan(true);
    TLesniMnozina* zalesneni = etaz->GetZalesneniMN();
    if (zalesneni->Count() > 0)
        zalesneni->SetAktualniPrvek(zalesneni->Element(0));
    if (etaz->TO_P > 0.001) {
        NastavVlastnost(*etaz, QStringLiteral("ZAL_DRUH"), QStringLiteral("3"));
        NastavVlastnost(*etaz, QStringLiteral("ZAL_P_Zevlo"), etaz->TO_P);
    }
    // This comes after the felling case and overrides it: a storey of age 0 ends with ZAL_DRUH "1"
    // and the area of the group even when it also has a felling area.
    if (etaz->VEK == 0) {
        NastavVlastnost(*etaz, QStringLiteral("ZAL_DRUH"), QStringLiteral("1"));
        NastavVlastnost(*etaz, QStringLiteral("ZAL_P_Zevlo"), RealV(r.LHC->AktualniPorostniSkupinaVzdy(), "PSK_P"));
    }
}

// Dispatches on the code in zasahDlePHS. "p1" and "v10" must match exactly, while a leading
// lower-case "t" is enough for felling. Any other code, or an empty one, changes nothing.
void NavrhniZasahDlePHS(TLHCPrezCele& r, TElement& e, const TPropValue& v)
{
    const QString zasah = TextV(r.LHC->AktualniEtazVzdy(), "zasahDlePHS").trimmed();
    if (zasah == QLatin1String("p1"))
        NavrhniPror(r, e, v);
    else if (zasah == QLatin1String("v10"))
        NavrhniTVDleVyhl(r, e, v);
    else if (zasah.startsWith(QLatin1Char('t')))
        NavrhniTO(r, e, v);
}

void HOSP_TVnaV(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    // A cell the user deliberately left blank is typed in too, so it is not filled.
    if (!Modra(*etaz, "HOSP_TV") && etaz->HOSP_TV.trimmed().isEmpty())
        NastavVlastnost(*etaz, QStringLiteral("HOSP_TV"), QStringLiteral("V"));
}

} // namespace

// The string is the name handed to Akce, so renaming a function here does not rename its action.
void SloupceAkciNavrhu(std::vector<TSloupec>& v)
{
    v.push_back(Akce("NavrhniTVJenPlochu", &NavrhniTVJenPlochu));
    v.push_back(Akce("NavrhniTVDleVyhlPuv", &NavrhniTVDleVyhlPuv));
    v.push_back(Akce("NavrhniTVPuv", &NavrhniTVPuv));
    v.push_back(Akce("NavrhniJenKubikyTVTabul", &NavrhniJenKubikyTVTabul));
    v.push_back(Akce("NavrhniKubikyTVTabulVynechModre", &NavrhniKubikyTVTabulVynechModre));
    v.push_back(Akce("NavrhniTVDleVyhl", &NavrhniTVDleVyhl));
    v.push_back(Akce("NavrhniPror", &NavrhniPror));
    v.push_back(Akce("NavrhniTO", &NavrhniTO));
    v.push_back(Akce("NavrhniZalesneni", &NavrhniZalesneni));
    v.push_back(Akce("NavrhniZasahDlePHS", &NavrhniZasahDlePHS));
    v.push_back(Akce("HOSP_TVnaV", &HOSP_TVnaV));
}

} // namespace forest
