/*
 * Brings a loaded compartment into the shape the XML export works with and prepares the table of
 * MZD rows that goes with it. PripravOddeleniProXML runs the corrections of one compartment in a
 * fixed sequence, changing and freeing its rows in place, so pointers to rows taken earlier may no
 * longer be valid. The table is built in two stages: SesbirejMZD is called for the compartments
 * and gathers distinct pairs of HS and forest type, then RozvinMZDHospSoub replaces those pairs
 * with one row per species. The second stage empties the list, so it belongs after the last
 * compartment.
 */
#include "forest/model/pripravaxml.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/cishs.h"
#include "forest/model/editor.h"
#include "forest/model/korekce.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/mzd.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/stockentry.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <cmath>

namespace forest {

namespace {

// Gives nullptr for a null list as well as for a member of another class.
template <class T>
T* PrvekVzdyN(TLesniMnozina* seznam)
{
    return seznam ? dynamic_cast<T*>(seznam->AktualniPrvekVzdyN()) : nullptr;
}

double Cislo(framework::TElement& e, const char* vlastnost)
{
    return platform::ParseNumber(e.GetPropertyAsString(QLatin1String(vlastnost)));
}

// The areas are added through the properties by name, so one function serves all the row classes
// merged below.
void PridejPlochu(framework::TElement& cil, framework::TElement& zdroj)
{
    for (const char* vlastnost : {"Plocha", "Plocha0", "Vymera"})
        cil.SetPropertyAsString(QLatin1String(vlastnost),
                                platform::FormatGeneral(Cislo(cil, vlastnost) + Cislo(zdroj, vlastnost)));
}

// Row k takes the last later row of its number and cadastre, again and
// again, then k moves on.
void SlucRadky(TLesniMnozina* seznam, const char* cislo)
{
    if (!seznam)
        return;
    const QString jmenoCisla = QLatin1String(cislo);
    const QString ku = QStringLiteral("KU_KOD");
    int k = 0;
    // k stays in place after a merge. With rows A, B, A, A the first A takes row 3, then row 2,
    // and only then does k move on to B. GetCount is read again each time because the list
    // shrinks.
    while (k < seznam->GetCount() - 1) {
        framework::TElement* radek = seznam->GetElement(k);
        framework::TElement* posledni = nullptr;
        for (int j = k + 1; j < seznam->GetCount(); ++j) {
            framework::TElement* dalsi = seznam->GetElement(j);
            if (dalsi->GetPropertyAsInteger(jmenoCisla) == radek->GetPropertyAsInteger(jmenoCisla) &&
                dalsi->GetPropertyAsInteger(ku) == radek->GetPropertyAsInteger(ku))
                posledni = dalsi;
        }
        if (!posledni) {
            ++k;
            continue;
        }
        // The areas must be taken over before the row is freed.
        PridejPlochu(*radek, *posledni);
        seznam->FreeElement(posledni);
    }
}

template <class F>
void ProPorosty(TOddeleni& oddeleni, F f)
{
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN()))
            f(*porost);
}

template <class F>
void ProEtaze(TOddeleni& oddeleni, F f)
{
    ProPorosty(oddeleni, [&](TPorost& porost) {
        for (TPorostniSkupina* skupina : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
            for (TEtaz* etaz : Cleny<TEtaz>(skupina->GetEtazMN()))
                f(*skupina, *etaz);
    });
}

// Text that is not a whole number is never a cancelled status, so such a row is kept; blanks
// around the number do not matter.
bool JeZrusenyStatut(const QString& statut)
{
    bool cislo = false;
    const int hodnota = statut.trimmed().toInt(&cislo);
    if (!cislo)
        return false;
    for (int zruseny : {2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 29, 30, 55, 56, 57})
        if (hodnota == zruseny)
            return true;
    return false;
}

// Five digits with leading zeros, then the type padded to three characters: 453 and "3K" give
// "004533K ". The fixed width makes text order follow number order for numbers up to five digits.
// A type longer than three characters is not cut.
QString KlicMZD(qint32 hs, const QString& lt)
{
    return QStringLiteral("%1").arg(hs, 5, 10, QLatin1Char('0')) + lt.leftJustified(3, QLatin1Char(' '));
}

// The new row has no owner yet; the caller has to put it into a list.
TMZDHospSoub* NovyRadekMZD(qint32 hs, const QString& lt)
{
    auto* radek = new TMZDHospSoub;
    radek->CISLO_HS = hs;
    radek->LT_SLT = lt;
    radek->SetName(KlicMZD(hs, lt));
    return radek;
}

// The last row (1-based) of the built-in table whose forest types contain
// the text; 0 when none does.
int PosledniRadekSTypem(const QString& text)
{
    // Searched from the end so that the last match wins; the result counts from 1, which leaves 0
    // free for no match.
    const std::vector<TZakladniRadek>& radky = ZakladniRadky();
    for (int i = int(radky.size()); i >= 1; --i)
        if (radky[size_t(i - 1)].LT.contains(text))
            return i;
    return 0;
}

// Only the last digit decides: 453 gives "BO", 451 gives an empty text, which RozvinMZDHospSoub
// treats as no main species.
QString Pripona(qint32 hs)
{
    switch (hs % 10) {
    case 3: return QStringLiteral("BO");
    case 5: return QStringLiteral("DB");
    case 6: return QStringLiteral("BK");
    default: return {};
    }
}

} // namespace

TDilec* AktualniDilecVzdyN(TLHC& lhc)
{
    TOddeleni* oddeleni = lhc.AktualniOddeleniVzdy();
    return PrvekVzdyN<TDilec>(oddeleni ? oddeleni->DilecMN() : nullptr);
}

TPorost* AktualniPorostVzdyN(TLHC& lhc)
{
    TDilec* dilec = lhc.AktualniDilecVzdy();
    return PrvekVzdyN<TPorost>(dilec ? dilec->GetPorostMN() : nullptr);
}

TPorostniSkupina* AktualniPorostniSkupinaVzdyN(TLHC& lhc)
{
    TPorost* porost = lhc.AktualniPorostVzdy();
    return PrvekVzdyN<TPorostniSkupina>(porost ? porost->GetPorostniSkupinaMN() : nullptr);
}

// The fields are filled one after another, so when a later calculation throws, those already
// assigned keep their new values. The exception ends in a warning and the caller goes on with the
// next species.
void DopocitejUdaje(TDrevina& drevina)
{
    try {
        drevina.POCET_KMENU = drevina.GetPropertyAsInteger(QStringLiteral("POCET_KMENUVypocteny"));
        const TEtaz* etaz = drevina.OwnerEtaz();
        const double zakm = etaz ? etaz->ZAKM : 0;
        // Density counts in tenths and the share in percent: density 8, a table value of 30 and a
        // share of 50 give 0.8 * 30 * 50 / 100 = 12. Without a storey the density is 0 and so is
        // the result.
        drevina.VYCETNI_ZAKLADNA = std::round(zakm / 10 * TabulkovaZakladna(drevina) * drevina.ZAST / 100);
        // The yield tables' stock is over bark: stored as it is, as the
        // stock entry stores it, whatever bark the file's volumes were read with.
        const TSKurou sKurou;
        drevina.SetPropertyAsString(QStringLiteral("ZAS_TAB_HA"),
                                    drevina.GetPropertyAsString(QStringLiteral("VypoctenaTabulkovaZasoba")));
    } catch (const std::exception&) {
        platform::Ui().Warn(QStringLiteral("U dreviny \"%1\" nemohu dopočítat tab. zásobu, poč.kmenů a kruhovou základnu.")
                                .arg(drevina.GetPropertyAsString(QStringLiteral("CeleOznaceni"))));
    }
}

void DorovnejPlochyZalesneni(TEtaz& etaz)
{
    const std::vector<TZalesneni*> radky = Cleny<TZalesneni>(etaz.GetZalesneniMN());
    qint32 podily = 0;
    double plocha = 0;
    for (TZalesneni* z : radky) {
        podily += z->ZAL_DR_P;
        plocha += z->ZAL_P;
    }
    // Only a complete afforestation is evened out; with any other sum of shares the areas stay as
    // entered. The shares are integers, so the comparison is exact.
    if (podily != 100)
        return;
    TZalesneni* nejvetsi = ClenSNejvetsi(radky, [](TZalesneni& z) { return z.ZAL_P; });
    if (!nejvetsi)
        return;
    // The whole difference goes to the row with the largest area: a target of 1.5 with rows of 0.9
    // and 0.5 leaves 0.1, and the first row becomes 1.0. The difference may also be negative.
    const double rozdil = platform::ParseNumber(etaz.GetPropertyAsString(QStringLiteral("ZAL_P_Zevlo"))) - plocha;
    nejvetsi->SetPropertyAsString(QStringLiteral("ZAL_P"), platform::FormatGeneral(nejvetsi->ZAL_P + rozdil));
    nejvetsi->SetBylEditovan(true);
}

void SlucDuplicitniPlochy(TOddeleni& oddeleni)
{
    ProPorosty(oddeleni, [](TPorost& porost) {
        SlucRadky(porost.GetBezlesiMN(), "BZL");
        SlucRadky(porost.GetJinyPozemekMN(), "JP");
        SlucRadky(porost.GetOstatniMN(), "OST");
    });
}

void DoplnKategorii10(TOddeleni& oddeleni)
{
    ProPorosty(oddeleni, [](TPorost& porost) {
        TKategorie1MN* kategorie = porost.GetKategorie1MN();
        // Only a stand without any category gets "10"; existing categories are left alone.
        if (!kategorie || kategorie->GetCount() > 0)
            return;
        kategorie->SetNovyPrvek(QStringLiteral("10"));
        if (TKategorie1* nova = kategorie->Kategorie1())
            nova->KATEGORIE = QStringLiteral("10");
    });
}

void SmazZalesneniBezDreviny(TOddeleni& oddeleni)
{
    ProEtaze(oddeleni, [](TPorostniSkupina&, TEtaz& etaz) {
        TZalesneniMN* seznam = etaz.GetZalesneniMN();
        // Blanks inside the code are removed too, so a code made up of white space counts as
        // missing. The loop runs over the members collected by Cleny, not over list positions,
        // which would shift with each freed row.
        for (TZalesneni* z : Cleny<TZalesneni>(seznam))
            if (z->GetZAL_DR().simplified().remove(QLatin1Char(' ')).isEmpty())
                seznam->FreeElement(z);
    });
}

void SmazZruseneZvlSt(TPorost& porost)
{
    TZvlStMN* seznam = porost.GetZvlStMN();
    if (!seznam)
        return;
    // Backwards, so that freeing a row does not move those still to be examined.
    for (int i = seznam->GetCount() - 1; i >= 0; --i)
        if (auto* statut = dynamic_cast<TZvlSt*>(seznam->GetElement(i)); statut && JeZrusenyStatut(statut->ZVL_STATUT))
            seznam->FreeElement(statut);
}

void SmazZruseneZvlSt(TOddeleni& oddeleni)
{
    ProPorosty(oddeleni, [](TPorost& porost) { SmazZruseneZvlSt(porost); });
}

void SmazPrazdnePorosty(TOddeleni& oddeleni)
{
    TDilecMN* dilce = oddeleni.DilecMN();
    for (TDilec* dilec : Cleny<TDilec>(dilce)) {
        TPorostMN* porosty = dilec->GetPorostMN();
        for (TPorost* porost : Cleny<TPorost>(porosty)) {
            const auto prazdny = [](TLesniMnozina* s) { return !s || s->GetCount() == 0; };
            // A stand is dropped when it has no stand groups, no non-forest rows and no other-land
            // rows.
            if (prazdny(porost->GetPorostniSkupinaMN()) && prazdny(porost->GetBezlesiMN()) &&
                prazdny(porost->GetJinyPozemekMN()))
                porosty->FreeElement(porost);
        }
        // Tested after its stands were removed, so a subcompartment emptied just now goes as well,
        // like one that had no stands from the start.
        if (porosty->GetCount() == 0)
            dilce->FreeElement(dilec);
    }
}

// Parcel parts and category "10" are filled in for every target. Cancelled statuses go only on
// request, and empty stands are kept when proGMB is set.
void PripravOddeleniProXML(TOddeleni& oddeleni, bool smazatZruseneZvlSt, bool proGMB)
{
    ZajistiCastiParcel(oddeleni);
    SlucDuplicitniPlochy(oddeleni);
    DoplnKategorii10(oddeleni);
    SmazZalesneniBezDreviny(oddeleni);
    if (smazatZruseneZvlSt)
        SmazZruseneZvlSt(oddeleni);
    if (!proGMB)
        SmazPrazdnePorosty(oddeleni);
}

void SesbirejMZD(TOddeleni& oddeleni, TCiselVardo& kontejner)
{
    TMZDHospSoubMN* seznam = kontejner.MZDHospSoub();
    if (!seznam)
        return;
    const QString vlastnost = QStringLiteral("CISLOHS_LTSLT");
    ProEtaze(oddeleni, [&](TPorostniSkupina& skupina, TEtaz& etaz) {
        const QString klic = KlicMZD(etaz.HS, skupina.LT);
        // The first row is added directly, because the search below needs at least one row to
        // return.
        if (seznam->GetCount() == 0) {
            seznam->SetNextElement(NovyRadekMZD(etaz.HS, skupina.LT));
            return;
        }
        const int pozice = seznam->PoziceProHodnotu(vlastnost, klic);
        const QString nalezeny = seznam->GetElement(pozice)->GetPropertyAsString(vlastnost);
        if (nalezeny == klic)
            return;
        // A key below the row found goes to the front, any other right behind that row. For
        // ascending keys the search must give the last row not above the key, or the first row
        // when all are above it.
        seznam->InsertElement(klic < nalezeny ? 0 : pozice + 1, NovyRadekMZD(etaz.HS, skupina.LT));
    });
}

// Each gathered row looks for its line in the built-in table by forest type, then for the nearby
// line with the right main species, and is replaced by one row per species of that line. hlaseni
// is called without a test, so it must hold a function.
void RozvinMZDHospSoub(TCiselVardo& kontejner, const std::function<void(const QString&)>& hlaseni)
{
    TMZDHospSoubMN* seznam = kontejner.MZDHospSoub();
    if (!seznam)
        return;
    const std::vector<TZakladniRadek>& tabulka = ZakladniRadky();
    const int pocet = int(tabulka.size());
    std::vector<TMZDHospSoub*> nove;
    QString pametKlic;
    int pametRadek = 0;
    int predchoziRadek = 0;
    QString predchoziTyp;
    for (TMZDHospSoub* r : Cleny<TMZDHospSoub>(seznam)) {
        // The comma closes the type, so "3K," does not match an entry "3K1,".
        int radek = PosledniRadekSTypem(r->LT_SLT + QLatin1Char(','));
        QString typ = r->LT_SLT;
        if (radek == 0) {
            // Without an exact match the first two characters are tried, so 3K1 falls back to 3K
            // and the new rows carry the shortened type. The last successful short key is
            // remembered, which saves the table search for following rows with the same beginning.
            const QString klic = r->LT_SLT.left(2) + QLatin1Char(',');
            if (klic != pametKlic) {
                if (const int nalezeny = PosledniRadekSTypem(klic)) {
                    pametKlic = klic;
                    pametRadek = nalezeny;
                    radek = nalezeny;
                    typ = r->LT_SLT.left(2);
                }
            } else {
                radek = pametRadek;
                typ = r->LT_SLT.left(2);
            }
            if (radek == 0) {
                // With no match at all the row borrows the line and type of the row before it, so
                // the result depends on the order of the list. Rows ahead of the first match have
                // nothing to borrow and are dropped.
                if (predchoziRadek == 0)
                    continue;
                radek = predchoziRadek;
                typ = predchoziTyp;
            }
        }
        predchoziRadek = radek;
        predchoziTyp = typ;
        const QString& typy = tabulka[size_t(radek - 1)].LT;
        QString pripona = Pripona(r->CISLO_HS);
        const TZakladniRadek* nalezeny = nullptr;
        QStringList porovnane;
        for (;;) {
            porovnane.clear();
            for (int i = std::max(1, radek - 8); i <= std::min(pocet, radek + 8); ++i) {
                const TZakladniRadek& t = tabulka[size_t(i - 1)];
                porovnane << QString::number(i);
                if (t.LT == typy && t.HlavniDrevina == pripona)
                    nalezeny = &t;
            }
            // If no line has the main species, a second pass looks for one with the same types and
            // an empty main species. The suffix is then empty, so there are at most two passes.
            if (nalezeny || pripona.isEmpty())
                break;
            pripona.clear();
        }
        if (!nalezeny) {
            hlaseni(QStringLiteral("Často proto, že LT nejsou (ale musí) být stejné pro různé dreviny a jeden ridHS"));
            hlaseni(QStringLiteral(" pro hlRozvin=%1  LT=%2  ssHDR=\"%3\" nebylo nalezeno ir :%4")
                        .arg(radek)
                        .arg(typy, pripona, porovnane.join(QLatin1Char(','))));
            // The row adds nothing to the new list, and the messages are the only trace of it.
            continue;
        }
        // The first character is skipped and empty parts are ignored, so a text such as ",BO,DB"
        // gives BO and DB.
        const QStringList dreviny = nalezeny->Dreviny.mid(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& drevina : dreviny) {
            TMZDHospSoub* novy = NovyRadekMZD(r->CISLO_HS, typ);
            novy->MZD = nalezeny->Podil;
            novy->DR_ZKR = drevina;
            // The species makes the names differ within one pair, as in "004533K BO" and "004533K
            // DB".
            novy->SetName(novy->Name() + drevina);
            nove.push_back(novy);
        }
    }
    // The new rows were collected aside because the old ones were still being read. The list is
    // emptied even when nothing was expanded.
    seznam->Vyprazdni();
    for (TMZDHospSoub* radek : nove)
        seznam->SetNextElement(radek);
}

} // namespace forest
