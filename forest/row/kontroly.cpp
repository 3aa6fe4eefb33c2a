// Checks ("vPoradku": 1 in order, 0 not), colour numbers of cells ("_BAR")
// and notices ("OzviSe": a fixed message, nothing changed) of the
// presentation row, for the data editor's cursor rules.
#include "dialogs/species/speciesgroups.h"
#include "dialogs/utils/alarm.h"
#include "dialogs/utils/designations.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/volumes.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;
using enum TUroven;

namespace {

// The value is requested as Text and must arrive as a QString, because std::get throws when the
// variant holds another type.
QString TextV(TElement* prvek, const QString& jmeno) { return std::get<QString>(HodnotaVlastnosti(prvek, jmeno, Text)); }
// The explicit qint64 selects the variant's integer alternative, which callers such as
// OzviSeNaBON_A take out again with std::get<qint64>.
TPropValue Ano(bool b) { return qint64(b ? 1 : 0); }

// A code-list name is in order when it is not empty and does not start with "*".
bool JeNazevVPoradku(const QString& nazev) { return !nazev.isEmpty() && !nazev.startsWith(QLatin1Char('*')); }

// Copies the member pointers into a vector that does not own them. A null set gives an empty
// vector, so callers can pass a missing set without a test of their own.
std::vector<TElement*> Cleny(TLesniMnozina* mnozina)
{
    std::vector<TElement*> cleny;
    for (int i = 0; mnozina && i < mnozina->Count(); ++i)
        cleny.push_back(mnozina->Element(i));
    return cleny;
}

// The colour number of the element's cell; -1 without an element.
TPropValue CisloBarvy(TElement* prvek, const QString& vlastnost)
{
    // The cast also turns a null element into null, so a missing element and one of another class
    // both end as -1.
    auto* lesni = dynamic_cast<TObecnyLesniPrvek*>(prvek);
    return qint64(lesni ? BarvaNaCislo(BarvaVlastnosti(lesni, vlastnost)) : -1);
}

// The stock column that must be typed in, by the method M_Z_ZASOBY.
QString ZadavanySloupecZasoby(qint64 metoda)
{
    // Methods 2 and 6 share a column. A method outside 1 to 6 gives an empty name, which
    // SediBarvaZasob takes as nothing to compare.
    switch (metoda) {
    case 1: return QStringLiteral("DR_ZAS_CEL");
    case 2:
    case 6: return QStringLiteral("DR_ZAS_HA");
    case 3: return QStringLiteral("VYCETNI_ZAKLADNA");
    case 4: return QStringLiteral("ZAST");
    case 5: return QStringLiteral("POCET_KMENU");
    default: return {};
    }
}

// In order when each species of the storey shows colour 5 in the column that its method requires.
// With method 3 the column is VYCETNI_ZAKLADNA, and a single species with another colour there
// makes the result 0. A storey without species never enters the loop and gives 1, as does an
// element that is not a storey.
TPropValue SediBarvaZasob(TLHCPrezCele&, TElement* etaz)
{
    auto* e = dynamic_cast<TEtaz*>(etaz);
    if (!e)
        return Ano(true);
    const QString sloupec = ZadavanySloupecZasoby(CisloV(e, "M_Z_ZASOBY"));
    if (sloupec.isEmpty())
        return Ano(true);
    for (TElement* d : Cleny(e->GetDrevinaMN()))
        if (std::get<qint64>(CisloBarvy(d, sloupec)) != 5)
            return Ano(false);
    return Ano(true);
}

// Returns a colour number instead of a 1/0 check: 5 as soon as one afforestation row has colour 5
// in ZAL_P_st, otherwise 0. A null storey or one without such rows gives 0.
TPropValue AlesponJednaModraZalesneni(TLHCPrezCele&, TElement* etaz)
{
    auto* e = dynamic_cast<TEtaz*>(etaz);
    for (TElement* z : Cleny(e ? e->GetZalesneniMN() : nullptr))
        if (std::get<qint64>(CisloBarvy(z, QStringLiteral("ZAL_P_st"))) == 5)
            return qint64(5);
    return qint64(0);
}

// Species or afforestation code: in order without rows or with one blank
// row; otherwise the current row's own check (taken in mode always, first).
template <bool Zalesneni>
TPropValue KodVPoradku(TLHCPrezCele& radek, TElement* etaz)
{
    auto* e = dynamic_cast<TEtaz*>(etaz);
    if (!e)
        return Ano(true);
    TLesniMnozina* mnozina = Zalesneni ? static_cast<TLesniMnozina*>(e->GetZalesneniMN()) : e->GetDrevinaMN();
    const QString kod = QString::fromLatin1(Zalesneni ? "ZAL_DR" : "DR_ZKR");
    const std::vector<TElement*> cleny = Cleny(mnozina);
    // Only a lone blank row is excused. With two or more rows the current one is checked even when
    // it is blank, and the other rows are not looked at. This test comes before the current row is
    // fetched, as fetching in mode always can create a row.
    if (cleny.empty() || (cleny.size() == 1 && TextV(cleny[0], kod).trimmed().isEmpty()))
        return Ano(true);
    TElement* aktualni = Zalesneni ? static_cast<TElement*>(radek.LHC->AktualniZalesneniVzdyN())
                                   : radek.LHC->AktualniDrevinaVzdyN();
    // The name built here, such as DR_ZKRvPoradku, is read from the species or afforestation row,
    // not from the presentation row's column of the same name, so the rule does not call itself.
    return HodnotaVlastnosti(aktualni, kod + QStringLiteral("vPoradku"), Int);
}

// A designation that begins with a space and a zero demands age 0, and any other demands an age
// above 0. So " 0" with age 0 gives 1, " 0" with age 20 gives 0, and " 1" with age 0 gives 0. The
// leading space counts, hence the text must not be trimmed before the comparison.
TPropValue HolinaAVek0(TLHCPrezCele&, TElement* etaz)
{
    const QString oznaceni = TextV(etaz, QStringLiteral("ETAZ"));
    const qint64 vek = CisloV(etaz, "VEK");
    if (oznaceni.startsWith(QStringLiteral(" 0")))
        return Ano(vek == 0);
    return Ano(vek > 0);
}

// Age and ZAKM must be zero together or positive together: ZAKM 8 with age 0 gives 0, while ZAKM 0
// with age 0 gives 1.
TPropValue Vek0aZakm(TLHCPrezCele&, TElement* etaz)
{
    const qint64 vek = CisloV(etaz, "VEK");
    return Ano(CisloV(etaz, "ZAKM") != 0 ? vek > 0 : vek == 0);
}

// Judges the current species, fetched in mode always, and ignores the element passed in, which is
// why OzviSeNaBON_A can call it with nullptr. The species group that BON_A is judged against is
// derived from the code in DR_ZKR.
TPropValue BON_AvPoradkuDreviny(TLHCPrezCele& radek, TElement*)
{
    TDrevina* d = radek.LHC->AktualniDrevinaVzdy();
    return Ano(BON_AvPoradku(qint32(CisloV(d, "BON_A")), dialogs::SkupinaRTDreviny(TextV(d, QStringLiteral("DR_ZKR")))));
}

TPropValue VyskaAVek(TLHCPrezCele& radek, TElement* etaz)
{
    auto* e = dynamic_cast<TEtaz*>(etaz);
    // A storey without species passes here, before the current species is asked for in mode
    // always, since that request would create a species row just to check it.
    if (!e || e->GetDrevinaMN()->Count() == 0)
        return Ano(true);
    return HodnotaVlastnosti(radek.LHC->AktualniDrevinaVzdy(), QStringLiteral("VyskaAVekVPoradku"), Int);
}

// Needs both age 0 and an empty species set. Unlike most rules above, an element that is not a
// storey gives 0, because this answers a question about the storey and does not excuse it from a
// check.
TPropValue JeToHolina(TLHCPrezCele&, TElement* etaz)
{
    auto* e = dynamic_cast<TEtaz*>(etaz);
    return Ano(e && CisloV(e, "VEK") == 0 && e->GetDrevinaMN()->Count() == 0);
}

// Notices.
void Ozvi(const char* zprava) { dialogs::ShowAlarmMessage(QString::fromUtf8(zprava)); }

// Each message text makes a function of its own with the signature an action needs, so the table
// can hold plain function pointers. The row, the element and the written value are all ignored.
template <const char* Zprava>
void Oznameni(TLHCPrezCele&, TElement&, const TPropValue&)
{
    Ozvi(Zprava);
}

// The messages are named arrays because a string literal cannot be a template argument of
// Oznameni; an array with static storage can.
constexpr char kCiselnik[] = "Hodnota není v číselníku!";
constexpr char kOznSkupiny[] = "Označení porostní skupiny není správné!";
constexpr char kOznEtaze[] = "Označení etáže není správné!";
constexpr char kLT[] = "Lesní typ není vyplněn správně!";
constexpr char kHolina[] = "Věk je roven 0 a etáž neni označena jako holina, nebo věk není roven 0 a etáž je "
                           "označena jako holina.";
constexpr char kZakmAVek[] = "Pokud je věk je roven 0 a musí být zakmenění rovno 0, a naopak.";
constexpr char kZakmVetsi[] = "Zakmenění příliš vysoké.";
constexpr char kDR_ZKR[] = "Zkratka dřeviny je chybně.";
constexpr char kZnovuDR_ZKR[] = "Zkratka dřeviny je chybně. Zadej ji znovu.";
constexpr char kProcentaZal[] = "Plocha zalesnění není rovna součtu plochy dřevin zalesnění.";
constexpr char kStihlKoef[] = "Výška neodpovídá tloušťce.";
constexpr char kVyskaAVek[] = "Výška neodpovídá věku.";
constexpr char kEtazVyplnena[] = "Etáž vyplněna.";
constexpr char kMZDNesmi[] = "MZD nesmí být vyplněno.";
constexpr char kMZDzeZales[] = "Navržené dřeviny k zalesnění nedosahují procenta MZD.";

// Repeats the check itself and stays silent when the value is in order, whereas the Oznameni
// notices speak whenever they are triggered.
void OzviSeNaBON_A(TLHCPrezCele& radek, TElement&, const TPropValue&)
{
    if (std::get<qint64>(BON_AvPoradkuDreviny(radek, nullptr)) == 0)
        Ozvi("Absolutni bonita je chybně.");
}

void OzviSeNaKonfliktBarev(TLHCPrezCele& radek, TElement&, const TPropValue&)
{
    const QString kod = TextV(radek.LHC->AktualniDrevinaVzdy(), QStringLiteral("DR_ZKR"));
    dialogs::ShowAlarmMessage(QStringLiteral("Zásoba u dřeviny ") + kod
                              + QStringLiteral(" je zadána dvěma konfliktními způsoby. Změn tlačítkem $ modrou "
                                               "barvu jednoho z políček."));
}

void OzviSeNaStejnouDR_ZKR(TLHCPrezCele& radek, TElement&, const TPropValue&)
{
    TEtaz* etaz = radek.LHC->AktualniEtazVzdy();
    // The species is taken only if there is a current one; with none there is no code to compare
    // and no message.
    TDrevina* drevina = radek.LHC->AktualniDrevinaKdyzJe();
    if (!etaz || !drevina)
        return;
    const QString kod = TextV(drevina, QStringLiteral("DR_ZKR"));
    // The count includes the current species itself, so 1 means unique and a message needs at
    // least 2. With codes A, B, A the notice appears while an A row is current (count 2) and not
    // while B is (count 1).
    int stejnych = 0;
    for (TElement* d : Cleny(etaz->GetDrevinaMN()))
        stejnych += TextV(d, QStringLiteral("DR_ZKR")) == kod ? 1 : 0;
    if (stejnych > 1)
        dialogs::ShowAlarmMessage(QStringLiteral("Etáž obsahuje dvakrát dřevinu \"") + kod + QStringLiteral("\"."));
}

} // namespace

// Appends the lines of the checks and notices to the column table and leaves what is already in
// it. Rules declared at level Radek do not use their element argument; they take the current rows
// from the unit instead.
void SloupceKontrol(std::vector<TSloupec>& v)
{
    // Colour numbers of cells.
    struct TBarevny {
        const char* Sloupec;
        TUroven Uroven;
        const char* Bunka;
    };
    // Sloupec is the name published on the presentation row, and Bunka is the property whose cell
    // colour is read at the given level.
    const TBarevny barevne[] = {
        {"MAJ_KOD_BAR", Porost, "MAJ_KOD"},
        {"HOSP_ZP_BAR", Skupina, "HOSP_ZP"},
        {"ETAZ_PS_BAR", Etaz, "ETAZ_PS"},
        {"MZDs_BAR", Etaz, "MZDs"},
        {"ZAST_BAR", Drevina, "ZAST"},
        {"BON_A_BAR", Drevina, "BON_A"},
        {"DR_ZAS_HA_BAR", Drevina, "DR_ZAS_HA"},
        {"DR_ZAS_CEL_BAR", Drevina, "DR_ZAS_CEL"},
        {"POCET_KMENU_BAR", Drevina, "POCET_KMENU"},
        {"VYCETNI_ZAKLADNA_BAR", Drevina, "VYCETNI_ZAKLADNA"},
        {"ZAL_P_st_BAR", Zalesneni, "ZAL_P_st"},
    };
    for (const TBarevny& b : barevne) {
        TSloupec s = Sloupec(b.Sloupec, Int, b.Uroven).BarvaBunky(b.Bunka);
        if (b.Uroven == Drevina)
            s.CteVzdy(); // a species row "Vzdy" is created when the storey has none
        v.push_back(s);
    }
    v.push_back(Sloupec("AlesponJednoZAL_P_st_BAR", Int, Etaz).Pravidlo(&AlesponJednaModraZalesneni));
    v.push_back(Sloupec("SediBarvaZasob_a_M_Z_ZASOBY", Int, Etaz).Pravidlo(&SediBarvaZasob));

    // Code-list checks: the name of the code is not empty and not "*...".
    struct TCiselnikovy {
        const char* Sloupec;
        TUroven Uroven;
        const char* Nazev;
    };
    // The name properties follow no single spelling (PAS_OHR_nazev, LES_URAD_Nazev,
    // NazevKatastru), so each is written out and not built from the code's name. PLT_nazev occurs
    // twice because it is checked at two levels.
    const TCiselnikovy ciselnikove[] = {
        {"CisMAJ_KODvPoradku", Porost, "MAJ_NAZ"},
        {"CisMAJ_DRUHvPoradku", Porost, "MAJ_DR_NAZ"},
        {"CisPAS_OHRvPoradku", Porost, "PAS_OHR_nazev"},
        {"CisOLHvPoradku", Porost, "OLH_nazev"},
        {"CisLES_OBLvPoradku", Porost, "LES_OBL_nazev"},
        {"CisSDR_PORvPoradku", Porost, "SDR_POR_nazev"},
        {"CisDRUH_POZvPoradku", Porost, "DRUH_POZ_nazev"},
        {"CisORG_UROVEN1vPoradku", Porost, "ORG_UROVEN1_nazev"},
        {"CisORG_UROVEN2vPoradku", Porost, "ORG_UROVEN2_nazev"},
        {"CisLES_URADvPoradku", Skupina, "LES_URAD_Nazev"},
        {"CisKU_KODvPoradku", Skupina, "NazevKatastru"},
        {"CisKVAL_PvPoradku", Skupina, "KVAL_P_nazev"},
        {"CisTER_TYPvPoradku", Skupina, "TER_TYP_Nazev"},
        {"CisPLT_PSKvPoradku", Skupina, "PLT_nazev"},
        {"CisHOSP_ZPvPoradku", Skupina, "HOSP_ZP_Nazev"},
        {"CisDANvPoradku", Skupina, "DAN_Nazev"},
        {"CisPOT_VLASTvPoradku", Skupina, "POT_VLAST_Nazev"},
        {"CisPLT_BZLvPoradku", Bezlesi, "PLT_nazev"},
        {"CisM_Z_ZASOBYvPoradku", Etaz, "M_Z_ZASOBY_nazev"},
        {"CisPRO_NALvPoradku", Etaz, "PRO_NAL_nazev"},
        {"CisTV_NALvPoradku", Etaz, "TV_NAL_nazev"},
        {"CisTO_NALvPoradku", Etaz, "TO_NAL_nazev"},
        {"CisZAL_DRUHvPoradku", Etaz, "ZAL_DRUH_nazev"},
        {"CisTO_ZPUSOBvPoradku", Etaz, "TO_ZPUSOB_nazev"},
        {"CisTO_DUVOD_nazevvPoradku", Etaz, "TO_DUVOD_nazev"},
        {"CisHOSP_TVvPoradku", Etaz, "HOSP_TV_nazev"},
    };
    for (const TCiselnikovy& c : ciselnikove)
        v.push_back(Sloupec(c.Sloupec, Int, c.Uroven).NazevVPoradku(c.Nazev));
    // Code-list checks with a rule of their own.
    v.push_back(Sloupec("CisHSvPoradku", Int, Etaz).Pravidlo([](TLHCPrezCele&, TElement* e) {
        // An empty name passes here and only a leading "*" fails, which is why the shared
        // NazevVPoradku check does not fit.
        return Ano(!TextV(e, QStringLiteral("HS_nazev")).startsWith(QLatin1Char('*')));
    }));
    v.push_back(Sloupec("CisIMISEvPoradku", Int, Radek).Pravidlo([](TLHCPrezCele& r, TElement*) {
        TDrevina* d = r.LHC->AktualniDrevinaVzdy();
        // Spaces are removed first, so a code made of spaces counts as not filled in and passes
        // without a name.
        const QString imise = TextV(d, QStringLiteral("IMISE")).remove(QLatin1Char(' '));
        return Ano(imise.isEmpty() || JeNazevVPoradku(TextV(d, QStringLiteral("IMISE_nazev"))));
    }));
    v.push_back(Sloupec("CisZVL_STATUTvPoradku", Int, Porost).Pravidlo([](TLHCPrezCele& r, TElement* por) {
        auto* p = dynamic_cast<TLesniPrvek*>(por);
        // A stand without these rows passes before the current one is requested in mode always.
        // With rows present, only the current one is judged, and a blank code in it passes.
        if (!p || p->GetZvlStMN()->Count() == 0)
            return Ano(true);
        TElement* z = r.LHC->AktualniZvlStVzdy();
        return Ano(TextV(z, QStringLiteral("ZVL_STATUT")).trimmed().isEmpty()
                   || JeNazevVPoradku(TextV(z, QStringLiteral("ZVL_STATUT_nazev"))));
    }));
    v.push_back(Sloupec("CisPOSKOZ_DvPoradku", Int, Radek).Pravidlo([](TLHCPrezCele& r, TElement*) {
        TDrevina* d = r.LHC->AktualniDrevinaVzdy();
        // The same order as above: an empty set is answered first, then the current row is
        // fetched. Code 0 needs no name.
        if (!d || d->PoskozeniMN()->Count() == 0)
            return Ano(true);
        TElement* p = r.LHC->AktualniPoskozeniVzdy();
        return Ano(CisloV(p, "POSKOZ_D") == 0 || JeNazevVPoradku(TextV(p, QStringLiteral("POSKOZ_D_nazev"))));
    }));
    // In these three the property read is spelled with a capital V (BZL_DRUHVPoradku), unlike the
    // published column name; both spellings have to be kept.
    v.push_back(Sloupec("CisBZL_DRUHvPoradku", Int, Bezlesi).Cte("BZL_DRUHVPoradku").JenCteni());
    v.push_back(Sloupec("CisJP_DRUHvPoradku", Int, JinyPozemek).Cte("JP_DRUHVPoradku").JenCteni());
    v.push_back(Sloupec("CisOP_DRUHvPoradku", Int, Ostatni).Cte("OP_DRUHVPoradku").JenCteni());

    // Designation and plausibility checks.
    v.push_back(Sloupec("OznSkupinyvPoradku", Int, Skupina).Pravidlo([](TLHCPrezCele&, TElement* s) {
        // The text goes to the code test as it stands, with no trimming, and the same holds for
        // ETAZ and LT below.
        return Ano(dialogs::IsPSKCode(TextV(s, QStringLiteral("PSK"))));
    }));
    v.push_back(Sloupec("OznEtazevPoradku", Int, Etaz).Pravidlo([](TLHCPrezCele&, TElement* e) {
        return Ano(dialogs::IsEtazCode(TextV(e, QStringLiteral("ETAZ"))));
    }));
    v.push_back(Sloupec("LTvPoradku", Int, Skupina).Pravidlo([](TLHCPrezCele&, TElement* s) {
        return Ano(dialogs::IsLTCode(TextV(s, QStringLiteral("LT"))));
    }));
    v.push_back(Sloupec("HolinaAVek0vPoradku", Int, Etaz).Pravidlo(&HolinaAVek0));
    v.push_back(Sloupec("Vek0aZakmvPoradku", Int, Etaz).Pravidlo(&Vek0aZakm));
    // One template serves both columns: false selects the species rows, true the afforestation
    // rows.
    v.push_back(Sloupec("DR_ZKRvPoradku", Int, Etaz).Pravidlo(&KodVPoradku<false>));
    v.push_back(Sloupec("ZAL_DRvPoradku", Int, Etaz).Pravidlo(&KodVPoradku<true>));
    v.push_back(Sloupec("BON_AvPoradku", Int, Radek).Pravidlo(&BON_AvPoradkuDreviny));
    // A storey column with the same name as the species property it reads; it adds the pass for a
    // storey without species.
    v.push_back(Sloupec("VyskaAVekVPoradku", Int, Etaz).Pravidlo(&VyskaAVek));
    v.push_back(Sloupec("JeToHolina", Int, Etaz).Pravidlo(&JeToHolina));

    // Notices.
    v.push_back(Akce("OzviSeNaCiselnik", &Oznameni<kCiselnik>));
    // Notices are actions, so they are triggered by writing to the property and have no value to
    // read.
    v.push_back(Akce("OzviSeNaOznSkupiny", &Oznameni<kOznSkupiny>));
    v.push_back(Akce("OzviSeNaOznEtaze", &Oznameni<kOznEtaze>));
    v.push_back(Akce("OzviSeNaLT", &Oznameni<kLT>));
    v.push_back(Akce("OzviSeHolinaAVek0", &Oznameni<kHolina>));
    v.push_back(Akce("OzviSeZakmAVek0", &Oznameni<kZakmAVek>));
    v.push_back(Akce("OzviSeZakmVetsi", &Oznameni<kZakmVetsi>));
    v.push_back(Akce("OzviSeNaDR_ZKR", &Oznameni<kDR_ZKR>));
    v.push_back(Akce("OzviSeNaZnovuDR_ZKR", &Oznameni<kZnovuDR_ZKR>));
    v.push_back(Akce("OzviSeNaProcentaZalesneni", &Oznameni<kProcentaZal>));
    v.push_back(Akce("OzviSeNaStihlKoef", &Oznameni<kStihlKoef>));
    v.push_back(Akce("OzviSeNaVyskaAVek", &Oznameni<kVyskaAVek>));
    v.push_back(Akce("OzviSeEtazVyplnena", &Oznameni<kEtazVyplnena>));
    v.push_back(Akce("OzviSeMZDNesmiByt", &Oznameni<kMZDNesmi>));
    v.push_back(Akce("OzviSeNaMZDzeZales", &Oznameni<kMZDzeZales>));
    // The last three have functions of their own because they consult the current rows before or
    // while composing the message.
    v.push_back(Akce("OzviSeNaBON_AvPoradku", &OzviSeNaBON_A));
    v.push_back(Akce("OzviSeNaKonfliktBarev", &OzviSeNaKonfliktBarev));
    v.push_back(Akce("OzviSeNaStejnouDR_ZKR", &OzviSeNaStejnouDR_ZKR));
}

} // namespace forest
