// Compartment corrections of the quantitative data of storeys and species
// rows: stocks, felling and thinning volumes and areas, MZD, immission
// damage and the colours that mark hand-entered values.
#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/kura.h"
#include "forest/model/korekce.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/stockentry.h"
#include "forest/model/volumes.h"

#include "platform/text/numbers.h"

#include <cmath>

namespace forest {

using namespace korekce;

namespace {

// Recomputes stocks, fellings, thinnings and related codes on the storeys and species rows of a
// compartment, mostly by walking Etaze and Dreviny. Values are read and written largely through
// properties by name, so the helpers for volumes, areas and species codes carry much of the work.
// Cell colour is part of the data here: a blue cell marks a value entered by hand, and several
// corrections leave such values alone. Related corrections share one template or helper and differ
// in a filter, a set of factors or a switch. Some corrections build on current values, so running
// them twice or in another order can give other results.
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }
// Stored codes may be padded, so "BO " has to lose its blank before it is compared with "BO".
QString Zkratka(TDrevina& dr) { return BezMezer(dr.StoredDR_ZKR); }

qint32 Objem(TDrevina& dr, const char* vlastnost) { return Cislo(dr, vlastnost); }
void NastavObjem(TDrevina& dr, const char* vlastnost, qint64 objem)
{
    // The volume is narrowed to 32 bits here, so callers must pass values within the qint32 range.
    dr.SetPropertyAsInteger(QString::fromLatin1(vlastnost), qint32(objem));
}

// Areas compared as the data keep them.
bool Stejne(double a, double b) { return std::fabs(a - b) < 1e-6; }

double PlochaSkupiny(TEtaz& etaz)
{
    TPorostniSkupina* psk = etaz.OwnerPorostniSkupina();
    // A storey without an owning group counts as area 0, so totals computed from it become 0 as
    // well.
    return psk ? Realne(*psk, "Plocha") : 0;
}

// The operation is looked up by its name, so it must have been registered for the storey before
// this runs.
void ZrusProbirku(TEtaz& etaz) { ProvedOperaci(etaz, QStringLiteral("ZrusTVDrevin")); }

bool MaStatut(TPorost& por, const char* statut)
{
    // Looks for a member whose status equals the text, unlike VPtaciOblasti, which searches a
    // joined text.
    return por.GetZvlStMN()->JePrvekPodleHodnotyProperty(QStringLiteral("ZVL_STATUT"), QString::fromLatin1(statut));
}

bool VPtaciOblasti(TPorost& por)
{
    // Reads the combined text of the statuses, overlaps included, and accepts the stand when 55 or
    // 56 occurs in it.
    const QString statuty = Text(*por.GetZvlStMN(), "ZvlStVcetnePrekryvu");
    return statuty.contains(QLatin1String("55")) || statuty.contains(QLatin1String("56"));
}

// The deductive storeys of the stands the test lets through lose their thinning.
template <class F>
void SmazDeduktivniProbirky(TOddeleni& odd, F porostPlati, int nadVek = -1)
{
    for (TPorost* por : Porosty(odd)) {
        if (!porostPlati(*por))
            continue;
        // The age limit is exclusive: with 40, a storey aged 40 keeps its thinning and one aged 41
        // loses it. The default of -1 lets age 0 through, so without a limit the age plays no
        // part.
        for (TPorostniSkupina* psk : Skupiny(*por))
            for (TEtaz* etaz : Etaze(*psk))
                if (etaz->VEK > nadVek && Text(*etaz, "ODVOZ_TEZ") == QLatin1String("D"))
                    ZrusProbirku(*etaz);
    }
}

} // namespace

void SmazProbirkyDeduktivni(TOddeleni& odd)
{
    SmazDeduktivniProbirky(odd, [](TPorost&) { return true; });
}

void SmazProbirkyMimoPtaciOblasti(TOddeleni& odd)
{
    SmazDeduktivniProbirky(odd, [](TPorost& p) { return !VPtaciOblasti(p); });
}

void SmazProbirkyMimo7a56(TOddeleni& odd)
{
    // A stand is spared only when it has both statuses; one with 56 alone still loses its
    // deductive thinnings.
    SmazDeduktivniProbirky(odd, [](TPorost& p) { return !(MaStatut(p, "7") && MaStatut(p, "56")); });
}

void SmazProbirkyNad40(TOddeleni& odd)
{
    // The same stands as in SmazProbirkyMimoPtaciOblasti, but storeys aged 40 or less are spared.
    SmazDeduktivniProbirky(odd, [](TPorost& p) { return !VPtaciOblasti(p); }, 40);
}

void PrevedZpZadZasEtaziNaDreviny(TOddeleni& odd)
{
    // One row ties the storey's stock method to the code the species rows get and to the cell that
    // is to be blue.
    struct TZpusob {
        qint32 M_Z_ZASOBY;
        const char* ZPZADZAS;
        const char* Modra;
    };
    // The two codings differ, so the number cannot be copied: 1 becomes "2" and 2 becomes "1".
    // Method 4 has no row, and its storeys are skipped below.
    static const TZpusob kZpusoby[] = {
        {1, "2", "DR_ZAS_CEL"}, {2, "1", "DR_ZAS_HA"}, {3, "4", "VYCETNI_ZAKLADNA"}, {5, "3", "POCET_KMENU"}};
    static const char* const kBunky[] = {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "VYCETNI_ZAKLADNA", "POCET_KMENU"};
    for (TEtaz* etaz : Etaze(odd)) {
        const auto* zpusob = std::find_if(std::begin(kZpusoby), std::end(kZpusoby),
                                          [&](const TZpusob& z) { return z.M_Z_ZASOBY == etaz->M_Z_ZASOBY; });
        if (zpusob == std::end(kZpusoby))
            continue;
        for (TDrevina* dr : Dreviny(*etaz)) {
            dr->ZPZADZAS = QString::fromLatin1(zpusob->ZPZADZAS);
            // All five cells are recoloured so that no old mark survives. For method 3 only
            // VYCETNI_ZAKLADNA turns blue and the other four get clInfoBk. ZAST is no row's blue
            // cell, so it is always reset.
            for (const char* bunka : kBunky)
                NastavBarvuVlastnosti(dr, QString::fromLatin1(bunka),
                                      qstrcmp(bunka, zpusob->Modra) == 0 ? clAqua : clInfoBk);
        }
    }
}

// Marks the cells that must have been entered by hand, judging by the method codes and by values
// that differ from their defaults. Elements or cell groups already marked are left alone. The
// result is true when a reforestation row shows both of its area cells blue after marking.
bool ObarviZadaneHodnoty(TOddeleni& odd)
{
    bool oboji = false;
    auto modra = [](TObecnyLesniPrvek& p, const char* b) { return JeModra(BarvaVlastnosti(&p, QString::fromLatin1(b))); };
    auto barvi = [](TObecnyLesniPrvek& p, const char* b, bool naModro) {
        NastavBarvuVlastnosti(&p, QString::fromLatin1(b), naModro ? clAqua : clInfoBk);
    };
    for (TEtaz* etaz : Etaze(odd)) {
        const double plocha = PlochaSkupiny(*etaz);
        // The group's area and the storey's own area serve as defaults. With 2.00 and 1.50, a TV_P
        // of 2.00, 1.50 or 0 is not marked, whereas 0.80 turns blue.
        const double ps = etaz->ETAZ_PS;
        if (!MaModrouVlastnost(etaz)) {
            const std::vector<TDrevina*> dreviny = Dreviny(*etaz);
            // The first species row speaks for the whole storey here.
            if (!dreviny.empty() && dreviny.front()->ZpZadTO == QLatin1String("2"))
                barvi(*etaz, "TO_P_Zevlo", true);
            // Must follow the marking above, because an area equal to a default takes the blue
            // back even when the code asked for it.
            if (Stejne(etaz->TO_P, ps) || Stejne(etaz->TO_P, plocha))
                barvi(*etaz, "TO_P_Zevlo", false);
            // The storey's cell of the thinning area is that of TV_P_Zevlo.
            for (auto [bunka, hodnota] : {std::pair{"TV_P_Zevlo", etaz->TV_P}, std::pair{"PRO_P", etaz->PRO_P}})
                barvi(*etaz, bunka, !(Stejne(hodnota, ps) || Stejne(hodnota, plocha) || hodnota < 0.001));
            // The storey's own area has just one default, the group's area, so any difference
            // marks it.
            barvi(*etaz, "ETAZ_PS", !Stejne(ps, plocha));
            // The storey had no blue cell on entry, so a blue one now comes from this pass, and
            // only then is the storey flagged as edited.
            if (MaModrouVlastnost(etaz))
                etaz->SetBylEditovan(true);
        }
        for (TZalesneni* zal : Zalesneni(*etaz)) {
            if (MaModrouVlastnost(zal))
                continue;
            if (zal->ZpZadZal == 1 || zal->ZpZadZal == 2) {
                // Code 1 means ZAL_DR_P was given and code 2 ZAL_P_st; the other cell is then
                // expected to be derived. Rows with other codes get no colour.
                const char* zadana = zal->ZpZadZal == 1 ? "ZAL_DR_P" : "ZAL_P_st";
                const char* druha = zal->ZpZadZal == 1 ? "ZAL_P_st" : "ZAL_DR_P";
                barvi(*zal, zadana, true);
                oboji = oboji || modra(*zal, druha);
            }
            if (MaModrouVlastnost(zal))
                zal->SetBylEditovan(true);
        }
        for (TDrevina* dr : Dreviny(*etaz)) {
            // The order is significant, as ZpZadZasT is used as an index: 0 is ZAST, 1 DR_ZAS_HA
            // and so on up to 4. It differs from the order in PrevedZpZadZasEtaziNaDreviny.
            static const char* const kZasoby[] = {"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA"};
            if (std::none_of(std::begin(kZasoby), std::end(kZasoby), [&](const char* b) { return modra(*dr, b); })) {
                const qint32 zpusob = dr->GetPropertyAsInteger(QStringLiteral("ZpZadZasT"));
                // A code outside 0 to 4 would index past the array, so it falls back to ZAST.
                barvi(*dr, zpusob >= 0 && zpusob <= 4 ? kZasoby[zpusob] : "ZAST", true);
            }
            // The thinning cells, when none of them is marked yet.
            if (!modra(*dr, "N_ObjemHaTV") && !modra(*dr, "DR_TV") && !modra(*dr, "N_ProcentoTV")) {
                // Code 0 marks the percentage only when it is above zero, so a row without
                // thinning stays unmarked and is not flagged as edited.
                const qint32 tv = dr->GetPropertyAsInteger(QStringLiteral("ZpZadTVT"));
                if (tv == 1)
                    barvi(*dr, "N_ObjemHaTV", true);
                else if (tv == 2)
                    barvi(*dr, "DR_TV", true);
                else if (tv == 0 && dr->N_ProcentoTV > 0)
                    barvi(*dr, "N_ProcentoTV", true);
                if (modra(*dr, "N_ObjemHaTV") || modra(*dr, "DR_TV") || modra(*dr, "N_ProcentoTV"))
                    dr->SetBylEditovan(true);
            }
        }
    }
    return oboji;
}

namespace {

// The stocks per ha and in total from the species row's table stock.
void ZasobyZTabulkove(TEtaz& etaz, TDrevina& dr)
{
    // Table stock times the species' share in percent times the stocking in tenths: 301 with ZAST
    // 50 and ZAKM 8 gives 120.4 per hectare.
    const double zaklad = Objem(dr, "ZAS_TAB_HA") * dr.ZAST / 100.0 * etaz.ZAKM / 10.0;
    NastavObjem(dr, "DR_ZAS_HA", Zaokrouhli(zaklad));
    // Computed from the unrounded stock, so rounding is not multiplied by the area: 120.4 on 10 ha
    // gives 1204, not 1200.
    NastavObjem(dr, "DR_ZAS_CEL", Zaokrouhli(zaklad * PlochaSkupiny(etaz)));
}

} // namespace

void UpravZasobyVymladkovehoDubu(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        // Only storeys with HOSP_TV "N" are handled, and within them only the oak codes DB and
        // DBZ.
        if (etaz->HOSP_TV.trimmed() != QLatin1String("N"))
            continue;
        for (TDrevina* dr : Dreviny(*etaz)) {
            const QString kod = Zkratka(*dr);
            if (kod != QLatin1String("DB") && kod != QLatin1String("DBZ"))
                continue;
            // The table stock has to be stored first, because ZasobyZTabulkove reads it back from
            // the row.
            NastavObjem(*dr, "ZAS_TAB_HA", ZasobaNizkehoLesaDubu(etaz->VEK, dr->VYSKA));
            ZasobyZTabulkove(*etaz, *dr);
        }
    }
}

void PrepoctiZasobyDleTabulek(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        if (etaz->M_Z_ZASOBY != 4)
            continue;
        for (TDrevina* dr : Dreviny(*etaz)) {
            // A table stock entered by hand is kept, but the stocks per hectare and in total are
            // still recomputed from it.
            if (!Modra(*dr, "ZAS_TAB_HA"))
                NastavObjem(*dr, "ZAS_TAB_HA", Objem(*dr, "VypoctenaTabulkovaZasoba"));
            ZasobyZTabulkove(*etaz, *dr);
        }
    }
}

namespace {

// Multiplies the present stocks by a factor for each species, so a second run reduces them again:
// spruce at 0.6 goes from 100 to 60 and then to 36.
void SnizZasoby(TOddeleni& odd, double sm, double jd, double bo, double bk)
{
    for (TEtaz* etaz : Etaze(odd))
        for (TDrevina* dr : Dreviny(*etaz)) {
            const QString kod = Zkratka(*dr);
            const double koeficient = kod == QLatin1String("SM")   ? sm
                                      : kod == QLatin1String("JD") ? jd
                                      : kod == QLatin1String("BO") ? bo
                                      : kod == QLatin1String("BK") ? bk
                                                                   : 1.0;
            // Species without a factor are skipped, so their stocks are neither rounded nor
            // rewritten. The exact comparison works because 1.0 is assigned as a literal.
            if (koeficient == 1.0)
                continue;
            for (const char* v : {"DR_ZAS_HA", "DR_ZAS_CEL"})
                NastavObjem(*dr, v, Zaokrouhli(Objem(*dr, v) * koeficient));
        }
}

bool JeJehlicnan(const QString& kod)
{
    // Codes must come without blanks, as Zkratka returns them. A conifer not listed here gets no
    // immission code from Imise.
    for (const char* j : {"BO", "BKS", "BOC", "SM", "VJ", "JD"})
        if (kod == QLatin1String(j))
            return true;
    return false;
}
bool JeDub(const QString& kod) { return kod == QLatin1String("DB") || kod == QLatin1String("DBZ"); }

// The immission code of a species in a zone at an age; the thresholds of
// the two variants for zone C, conifers then oaks.
QString Imise(const QString& pasmo, const QString& kod, qint32 vek, bool tretiPasmo)
{
    if (pasmo == QLatin1String("C")) {
        if (JeJehlicnan(kod)) {
            // The upper limit is exclusive and the lower one inclusive. In the first variant age
            // 40 to 60 gives "0/1" and 61 gives "1"; in the other, age 60 to 90 gives "0/1".
            const int horni = tretiPasmo ? 90 : 60;
            const int dolni = tretiPasmo ? 60 : 40;
            return vek > horni ? QStringLiteral("1") : vek >= dolni ? QStringLiteral("0/1") : QString();
        }
        if (JeDub(kod)) {
            // Oaks have one more step: in the first variant 50 gives "0/1", 71 gives "1" and 121
            // gives "2".
            const int dva = tretiPasmo ? 140 : 120;
            const int jedna = tretiPasmo ? 90 : 70;
            const int dolni = tretiPasmo ? 60 : 50;
            return vek > dva ? QStringLiteral("2") : vek > jedna ? QStringLiteral("1")
                                                    : vek >= dolni ? QStringLiteral("0/1")
                                                                   : QString();
        }
    }
    // Zone D has one step and the same limits in both variants, so the switch has no effect here.
    if (pasmo == QLatin1String("D")) {
        if (JeJehlicnan(kod) && vek > 60)
            return QStringLiteral("0/1");
        if (JeDub(kod) && vek > 70)
            return QStringLiteral("0/1");
    }
    // Reached for other zones, for species that are neither listed conifers nor oaks, and for ages
    // too low in zone D.
    return {};
}

void DoplnImise(TOddeleni& odd, bool tretiPasmo)
{
    for (TPorost* por : Porosty(odd)) {
        const QString pasmo = Text(*por, "PAS_OHR").trimmed();
        for (TPorostniSkupina* psk : Skupiny(*por))
            for (TEtaz* etaz : Etaze(*psk))
                for (TDrevina* dr : Dreviny(*etaz)) {
                    const QString imise = BezMezer(Text(*dr, "IMISE"));
                    // Only an empty code or "0" is replaced, so other codes survive. When Imise
                    // finds nothing, the "0" is overwritten with empty text.
                    if (imise.isEmpty() || imise == QLatin1String("0"))
                        dr->SetPropertyAsString(QStringLiteral("IMISE"), Imise(pasmo, Zkratka(*dr), etaz->VEK, tretiPasmo));
                }
    }
}

// Shared by the three corrections below: a storey gets the value from MZDDleHS only if MusiBytMZD
// is not zero and the caller's filter accepts it.
template <class F>
void DoplnMZD(TOddeleni& odd, F plati)
{
    for (TEtaz* etaz : Etaze(odd))
        if (Cislo(*etaz, "MusiBytMZD") != 0 && plati(*etaz))
            etaz->MZD = Cislo(*etaz, "MZDDleHS");
}

} // namespace

// The factors stand in the order spruce, fir, pine, beech.
void SnizZasobyZonaAB(TOddeleni& odd) { SnizZasoby(odd, 0.6, 0.1, 0.4, 0.2); }
void SnizZasobyZonaC(TOddeleni& odd) { SnizZasoby(odd, 0.8, 0.1, 0.4, 0.3); }
void DoplnImiseDlePasma(TOddeleni& odd) { DoplnImise(odd, false); }
void DoplnImiseDlePasma3(TOddeleni& odd) { DoplnImise(odd, true); }

void DoplnMZDDleHS(TOddeleni& odd)
{
    DoplnMZD(odd, [](TEtaz&) { return true; });
}

void DoplnMZDDleHSBezModrych(TOddeleni& odd)
{
    DoplnMZD(odd, [](TEtaz& e) { return !Modra(e, "MZDs"); });
}

void DoplnChybejiciMZD(TOddeleni& odd)
{
    // -1 stands for a value not filled in, so an MZD of 0 counts as present and is kept.
    DoplnMZD(odd, [](TEtaz& e) { return e.MZD == -1; });
}

void SmazNadbytecneMZD(TOddeleni& odd)
{
    // The counterpart of DoplnMZD: it clears storeys where MusiBytMZD is zero, whether or not the
    // value was entered by hand.
    for (TEtaz* etaz : Etaze(odd))
        if (Cislo(*etaz, "MusiBytMZD") == 0)
            etaz->SetPropertyAsString(QStringLiteral("MZDs"), QString());
}

void PrepoctiProbirkyZProcenta(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        // True when the thinning covers another area than the whole group, compared to three
        // decimals.
        const bool castSkupiny = !dialogs::EqualToDecimals(3, etaz->TV_P, PlochaSkupiny(*etaz));
        for (TDrevina* dr : Dreviny(*etaz)) {
            // Here the total is taken from a percentage entered by hand: 15 percent of a stock of
            // 200 gives 30.
            if (castSkupiny && Modra(*dr, "N_ProcentoTV"))
                NastavObjem(*dr, "DR_TV", Zaokrouhli(Objem(*dr, "DR_ZAS_CEL") * dr->N_ProcentoTV / 100.0));
            // At 100 percent the stocks are copied as they are, whatever the area or the cell
            // colour, so the thinning equals the stock exactly.
            if (dr->N_ProcentoTV == 100) {
                NastavObjem(*dr, "N_ObjemHaTV", Objem(*dr, "DR_ZAS_HA"));
                NastavObjem(*dr, "DR_TV", Objem(*dr, "DR_ZAS_CEL"));
            }
        }
    }
}

void UpravTezbyCelychSkupin(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        const double a = PlochaSkupiny(*etaz);
        auto blizko = [a](double x) {
            // Areas close to the whole group are snapped to it, with more room above than below.
            // For a group of 2.00, both 2.02 and 1.995 become 2.00, while 1.98 and 2.04 stay.
            // Areas near zero and differences up to 0.001 are left alone.
            return x > 0.001 && std::fabs(x - a) > 0.001 && ((x > a && x - a < 0.031) || (x < a && a - x < 0.011));
        };
        if (blizko(etaz->TV_P))
            etaz->TV_P = a;
        // A felling that now covers the whole group must take the whole stock, so the species
        // volumes follow. For thinnings only the area is changed.
        if (blizko(etaz->TO_P)) {
            etaz->TO_P = a;
            for (TDrevina* dr : Dreviny(*etaz))
                NastavObjem(*dr, "DR_TO", Objem(*dr, "DR_ZAS_CEL"));
        }
    }
}

void OpravBileKubikyTezeb(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd))
        for (TDrevina* dr : Dreviny(*etaz)) {
            if (Modra(*dr, "DR_TO"))
                continue;
            // A difference of 1 is accepted as rounding. With 250 per hectare on 1.2 ha the volume
            // is 300, so 299 stays and 290 is replaced. The total stock is the ceiling, as no more
            // can be felled than stands there.
            const qint64 objem = Zaokrouhli(Objem(*dr, "DR_ZAS_HA") * etaz->TO_P);
            if (std::llabs(objem - Objem(*dr, "DR_TO")) > 1)
                NastavObjem(*dr, "DR_TO", std::min<qint64>(objem, Objem(*dr, "DR_ZAS_CEL")));
        }
}

void NavrhniProbirky(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd))
        if (Cislo(*etaz, "Etaz_TV") > 0) {
            // Runs only for storeys that already have a thinning, and the operation must be
            // registered under this name. It may leave TV_P below zero, hence the correction after
            // it.
            ProvedOperaci(*etaz, QStringLiteral("NavrhniTVNaZbylouPlochu"));
            etaz->TV_P = std::max(0.0, etaz->TV_P); // a felling larger than the storey leaves no area, not less
        }
}

// Replaces the stocks of a storey by their control values when enough of its species exceed them
// by a ratio between 1.05 and 1.3. The decision is made for the storey as a whole, not row by row.
void SpravOdkornenaData(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        const std::vector<TDrevina*> dreviny = Dreviny(*etaz);
        // Sums the shares of the rows with a suspicious ratio, once for the stock per hectare and
        // once for the total. A species with ZAST 60 that is out in both adds 120.
        qint64 soucet = 0;
        for (TDrevina* dr : dreviny)
            for (auto [hodnota, kontrolni] : {std::pair{"DR_ZAS_HA", "KontrolniDR_ZAS_HA"},
                                              std::pair{"DR_ZAS_CEL", "KontrolniDR_ZAS_CEL"}}) {
                const double k = Realne(*dr, kontrolni);
                // Skips missing control values and so prevents a division by zero.
                if (k <= 0.0001)
                    continue;
                const double pomer = Objem(*dr, hodnota) / k;
                if (pomer > 1.05 && pomer < 1.3)
                    soucet += dr->ZAST;
            }
        if (soucet <= 80)
            continue;
        // Every species row is rewritten, including those whose ratio was in order, so the storey
        // stays consistent.
        for (TDrevina* dr : dreviny) {
            // Both control values are read before either stock is written, so the first write
            // cannot influence the second reading.
            const qint32 ha = Objem(*dr, "KontrolniDR_ZAS_HA");
            const qint32 cel = Objem(*dr, "KontrolniDR_ZAS_CEL");
            NastavObjem(*dr, "DR_ZAS_HA", ha);
            NastavObjem(*dr, "DR_ZAS_CEL", cel);
        }
    }
}

// Sorts the stored volumes by how they compare with their control values and sums the volumes, not
// the rows, in each case. Nothing in the compartment is changed.
TStatistikaZasob StatistikaKorovychZasob(TOddeleni& odd)
{
    // The order gives the positions in the result, and with the offset 0 or 5 also in the text the
    // operation returns; changing it would shift the meaning of the numbers.
    enum { naho, dolu, odko, prik, spr };
    TStatistikaZasob s{};
    for (TEtaz* etaz : Etaze(odd))
        for (TDrevina* dr : Dreviny(*etaz)) {
            const QString kod = dr->GetDR_ZKR();
            for (auto [hodnota, kontrolni, posun] : {std::tuple{"DR_ZAS_HA", "KontrolniDR_ZAS_HA", 0},
                                                     std::tuple{"DR_ZAS_CEL", "KontrolniDR_ZAS_CEL", 5}}) {
                const qint32 v = Objem(*dr, hodnota);
                const qint32 k = Objem(*dr, kontrolni);
                // Equal values stay in this case. Otherwise a difference explained by the bark
                // conversion, within 1 for rounding, is kept apart from others: if a control value
                // of 100 converts to 90, then 89 to 91 goes to odko and 85 to dolu.
                int pripad = spr;
                if (v < k)
                    pripad = std::abs(v - SKurouNaBezKury(k, kod)) <= 1 ? odko : dolu;
                else if (v > k)
                    pripad = std::abs(v - BezKuryNaSKurou(k, kod)) <= 1 ? prik : naho;
                s[size_t(posun + pripad)] += v;
            }
        }
    return s;
}

void DoplnPlochuHolinDoZalesneni(TOddeleni& odd)
{
    // Age 0 alone is not enough; the storey must also have no species rows before its area is
    // taken over for reforestation.
    for (TEtaz* etaz : Etaze(odd))
        if (etaz->VEK == 0 && Dreviny(*etaz).empty())
            etaz->SetPropertyAsString(QStringLiteral("ZAL_P"), platform::FormatGeneral(etaz->ETAZ_PP));
}

void DoplnPlochuTezbyDoZalesneni(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        const QString druh = Text(*etaz, "ZAL_DRUH");
        // Only these two kinds take over the felling area; it replaces any ZAL_P already there,
        // even by zero.
        if (druh == QLatin1String("3") || druh == QLatin1String("4"))
            etaz->SetPropertyAsString(QStringLiteral("ZAL_P"), platform::FormatGeneral(etaz->TO_P));
    }
}

void DoplnPlochyProbirek(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        const double a = PlochaSkupiny(*etaz);
        // Fills in a missing storey area only; one already present is kept.
        if (etaz->ETAZ_PS < 0.0001)
            etaz->ETAZ_PS = a;
        // A felling larger than the group leaves no area, not a negative one.
        const double zbytek = std::max(0.0, a - etaz->TO_P);
        // The area is set first because the volumes are computed from it: a group of 3 ha with 1
        // ha felled leaves 2 ha, and 40 per hectare then gives 80.
        if (Cislo(*etaz, "EtazN_ObjemHaTV") > 0) {
            etaz->TV_P = zbytek;
            for (TDrevina* dr : Dreviny(*etaz))
                NastavObjem(*dr, "DR_TV", Zaokrouhli(Objem(*dr, "N_ObjemHaTV") * etaz->TV_P));
        }
        // PRO_P gets the same remaining area, independently of whether the storey has a thinning
        // volume.
        if (etaz->PRO_POC > 0)
            etaz->PRO_P = zbytek;
    }
}

namespace {

void TabulkoveZasobyPod(framework::TElement& prvek, int hloubka)
{
    // Elements of other types are only passed through on the way to the species rows. A table
    // stock entered by hand is overwritten too, unlike in PrepoctiZasobyDleTabulek.
    if (auto* dr = dynamic_cast<TDrevina*>(&prvek))
        NastavObjem(*dr, "ZAS_TAB_HA", Objem(*dr, "VypoctenaTabulkovaZasoba"));
    framework::TEntity* entita = prvek.AsEntity();
    // An element that is no entity has nothing below it. The depth limit ends the recursion even
    // if the structure should lead back to itself.
    if (!entita || hloubka > 32)
        return;
    for (int i = 0; i < entita->Count(); ++i) {
        framework::TElement* dite = entita->Element(i);
        // Descends only into forest elements and their sets, so other attached elements are not
        // walked.
        if (dite && (dite->Is<TLesniPrvek>() || dite->Is<TLesniMnozina>()))
            TabulkoveZasobyPod(*dite, hloubka + 1);
    }
}

} // namespace

bool PrepoctiTabulkoveZasobyRekurz(TObecnyLesniPrvek& prvek)
{
    // Must be read before the guard below is created, because afterwards the setting may no longer
    // show the caller's state. This value is the return value.
    const bool predtim = NastaveniModelu().ZasobyBezKury;
    const TSKurou sKurou; // the previous state comes back on every way out
    TabulkoveZasobyPod(prvek, 0);
    return predtim;
}

} // namespace forest
