/*
 * Fills in thinning percentages and volumes for the species of chosen storeys in one compartment.
 * Each public function hands Projdi a test for the storeys, the name of a table action and a
 * calculation rule. Projdi walks down to the storeys and, depending on the model setting
 * ProbirkyZTabulky, either triggers the action on a row object or lets Pravidlem compute the
 * values.
 */
#include "programs/ostrapa/prevody/probirky.h"

#include "forest/model/korekcepruchod.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/propaccess.h"
#include "platform/text/rounding.h"

#include <functional>
#include <optional>

namespace ostrapa {

namespace {

using namespace forest;
using namespace forest::korekce;

// How a chosen storey gets its thinning without the table switch.
enum class TPravidlo { A, B, C };

constexpr double kNejmensiPlocha = 0.0001;

void Nastav(TDrevina& dr, const char* vlastnost, qint64 hodnota)
{
    dr.SetPropertyAsInteger(QString::fromLatin1(vlastnost), qint32(hodnota));
}

// One marked value of the three is enough to leave the whole species untouched.
bool ZadanoRucne(TDrevina& dr)
{
    return Modra(dr, "N_ProcentoTV") || Modra(dr, "N_ObjemHaTV") || Modra(dr, "DR_TV");
}

void Pravidlem(TEtaz& etaz, TPravidlo pravidlo, bool vynechatRucni)
{
    for (TDrevina* dr : Dreviny(etaz)) {
        if (vynechatRucni && ZadanoRucne(*dr))
            continue;
        const qint32 procento = Cislo(*dr, "SpocteneN_ProcentoTV");
        // Set before the volumes, because rules B and C read the percentage back from the species.
        Nastav(*dr, "N_ProcentoTV", procento);
        // Rule A copies all three computed values and does not set ZpZadTV.
        if (pravidlo == TPravidlo::A) {
            Nastav(*dr, "N_ObjemHaTV", Cislo(*dr, "SpocteneN_ObjemHaTV"));
            Nastav(*dr, "DR_TV", Cislo(*dr, "SpocteneDR_TV"));
            continue;
        }
        const double naHa = Cislo(*dr, "DR_ZAS_HA") * double(dr->N_ProcentoTV) / 100.0;
        Nastav(*dr, "N_ObjemHaTV", platform::RoundHalfEven(naHa));
        // B multiplies the rounded volume per hectare as read back, C the unrounded one.
        const double zaklad = pravidlo == TPravidlo::B ? Cislo(*dr, "N_ObjemHaTV") : naHa;
        // With 124 per hectare, 10 percent and TV_P 5, naHa is 12.4 and is stored as 12; B then
        // gives 12 * 5 = 60, C gives 12.4 * 5 = 62.
        Nastav(*dr, "DR_TV", platform::RoundHalfEven(zaklad * etaz.TV_P));
        dr->SetPropertyAsString(QStringLiteral("ZpZadTV"), QStringLiteral("1"));
    }
}

// The walk over the storeys: each one the test chooses is corrected at
// once, by the row's action under the table switch, else by the rule.
void Projdi(TOddeleni& odd, const std::function<bool(TPorostniSkupina&, TEtaz&)>& vybrat, const char* akce,
            TPravidlo pravidlo, bool vynechatRucni = false, const std::function<void(TEtaz&)>& predem = {})
{
    // Read once, so one walk treats all its storeys the same way. Under the switch `pravidlo` and
    // `vynechatRucni` have no effect; the action name alone decides.
    const bool zTabulky = NastaveniModelu().ProbirkyZTabulky;
    std::optional<TLHCPrezCele> radek;
    if (zTabulky) {
        radek.emplace();
        radek->LHC = odd.OwnerLHC();
    }
    for (TDilec* dil : Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
            for (TPorostniSkupina* psk : Skupiny(*por))
                for (TEtaz* etaz : Etaze(*psk)) {
                    if (!vybrat(*psk, *etaz))
                        continue;
                    // Runs under either setting, after the test and before the volumes, so the
                    // rule sees what it changed.
                    if (predem)
                        predem(*etaz);
                    if (!zTabulky) {
                        Pravidlem(*etaz, pravidlo, vynechatRucni);
                        continue;
                    }
                    // The row is given only the LHC, not the storey. The current element is
                    // therefore set on each list along the path, from the subcompartment down,
                    // before the action is triggered by writing "1" to it.
                    odd.DilecMN()->SetAktualniPrvek(dil);
                    dil->GetPorostMN()->SetAktualniPrvek(por);
                    por->GetPorostniSkupinaMN()->SetAktualniPrvek(psk);
                    psk->GetEtazMN()->SetAktualniPrvek(etaz);
                    framework::SetPropText(&*radek, QString::fromLatin1(akce), QStringLiteral("1"));
                }
}

// The comparison is strict: a TV_P of exactly 0.0001 does not count.
bool SPlochouProbirky(TEtaz& etaz) { return etaz.TV_P > kNejmensiPlocha; }
bool Deduktivni(TEtaz& etaz) { return Text(etaz, "ODVOZ_TEZ") == QLatin1String("D"); }

} // namespace

void DoplnModeloveProbirky(TOddeleni& odd)
{
    Projdi(odd, [](TPorostniSkupina&, TEtaz&) { return true; }, "NavrhniTVDleVyhl", TPravidlo::A);
}

void NavrhniProbirkyBezTezeb(TOddeleni& odd)
{
    Projdi(
        odd,
        [](TPorostniSkupina&, TEtaz& e) {
            // The age limit is inclusive: VEK 80 with POC_OBNOVY 80 passes, 81 does not. A storey
            // whose Etaz_TV is already nonzero is left alone.
            return Deduktivni(e) && e.VEK <= e.POC_OBNOVY && Cislo(e, "Etaz_TV") == 0 && Cislo(e, "Etaz_ZAS_CELK") > 0;
        },
        "NavrhniTVDleVyhl", TPravidlo::B, false,
        [](TEtaz& e) {
            ProvedOperaci(e, QStringLiteral("NavrhniTVNaZbylouPlochu"));
            e.TV_NAL = QStringLiteral("0");
        });
}

void DoplnKubikyProbirek(TOddeleni& odd)
{
    Projdi(odd, [](TPorostniSkupina&, TEtaz& e) { return SPlochouProbirky(e); }, "NavrhniJenKubikyTVTabul", TPravidlo::C);
}

void DoplnKubikyProbirekBezModrych(TOddeleni& odd)
{
    // The skipping is requested twice, by the action name for the table and by `true` for the
    // rule, so both settings leave manual values alone.
    Projdi(odd, [](TPorostniSkupina&, TEtaz& e) { return SPlochouProbirky(e); }, "NavrhniKubikyTVTabulVynechModre",
           TPravidlo::C, true);
}

void PrepoctiKubikyProbirekVDeduktivnich(TOddeleni& odd)
{
    Projdi(odd, [](TPorostniSkupina&, TEtaz& e) { return Deduktivni(e) && SPlochouProbirky(e); }, "NavrhniTVDleVyhl",
           TPravidlo::C);
}

void PrepoctiKubikyProbirekVDeduktivnichBezPP(TOddeleni& odd)
{
    // Narrows the test of the previous function to stand groups whose PP_KOD is zero; action and
    // rule are the same.
    Projdi(
        odd, [](TPorostniSkupina& psk, TEtaz& e) { return psk.PP_KOD == 0 && Deduktivni(e) && SPlochouProbirky(e); },
        "NavrhniTVDleVyhl", TPravidlo::C);
}

} // namespace ostrapa
