/*
 * Provides the rules that compare the unit's coded and derived values with code lists and
 * reference tables. Plain membership checks are rows of kCleny, each turned at compile time into a
 * rule function of its own; checks that need more logic are separate functions listed in kOstatni.
 * PravidlaCiselniku hands out both lists as one. A rule reads the current elements from the
 * context and reports through its Zapis. Some rules let the model overwrite a stored value in
 * order to compare it, and put the old value back afterwards, so that later rules still see the
 * data as stored.
 */
#include "programs/galvet/kontroly/ciselniky.h"

#include "forest/codelists/pristup.h"
#include "forest/model/categories.h"
#include "forest/model/codes.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/protection.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "platform/db/table.h"

#include <array>
#include <utility>

namespace galvet {

namespace {

using forest::TCis;
using forest::Text;

// The lists are reached through the current compartment, so a rule here needs one to be set. The
// result can be null, and callers test it before asking for a table.
forest::tciselnik* Ciselnik(const TKontext& k)
{
    return forest::CiselnikPrvku(k.Prvky.Oddeleni);
}

// Without code lists the lookup still takes place, with a null table; the answer is then left to
// the lookup itself. `prazdnaProjde` decides whether an empty value counts as found.
bool JeVCiselniku(const TKontext& k, TCis tabulka, const char* sloupec, const QString& hodnota, bool prazdnaProjde)
{
    forest::tciselnik* c = Ciselnik(k);
    return forest::tciselnik::JeVCiselniku(c ? c->Tabulka(tabulka) : nullptr, QString::fromLatin1(sloupec), hodnota,
                                           prazdnaProjde, true);
}

// --- membership in a code list ------------------------------------------------------

// What an empty value answers: not found, or passes (an integer value is
// never empty).
enum class TPrazdna { Chybi, Projde };

// One row is a complete rule. Krok picks both the step at which the rule runs and the element
// whose property is read, so Vlastnost must exist on that kind of element. Uroven is the depth of
// place stored with the finding, 0 to 4; species, damage and planting rows use 4 because the place
// has no deeper field.
struct TClen {
    TKrok Krok;
    int Kod;
    int Uroven;
    const char* Vlastnost; // of the step's current element
    TCis Tabulka;
    const char* Sloupec;
    TPrazdna Prazdna;
    const char* Text; // %1 the value; %2 the species code of a species or damage row
};

// A property may be checked by more than one row: KU_KOD is looked up in tb_Katastry for code 31
// and in tb_KU6a for code 106. Numeric properties are compared as text, like the others. A text
// containing %2 also receives the species code.
constexpr TClen kCleny[] = {
    {TKrok::Kategorie, 7, 2, "KATEGORIE", TCis::Tb_Ktg, "Kod", TPrazdna::Chybi,
     "Označení kategorie \"%1\" neni v číselníku."},
    {TKrok::Etaz, 9, 4, "HS", TCis::Tb_HS, "CISLO_HS", TPrazdna::Chybi, "Hospodářský soubor \"%1\" neni v číselníku."},
    {TKrok::Porost, 11, 2, "PAS_OHR", TCis::Tb_PaOh, "Kod", TPrazdna::Projde,
     "Označení pasmo ohrožení\"%1\" neni v číselníku."},
    {TKrok::Etaz, 12, 4, "PRO_NAL", TCis::tb_nal, "Kod", TPrazdna::Projde,
     "Naléhavost prořezávky \"%1\" neni v číselníku."},
    {TKrok::Etaz, 13, 4, "TV_NAL", TCis::tb_nal, "Kod", TPrazdna::Projde,
     "Naléhavost těžby výchovné \"%1\" neni v číselníku."},
    {TKrok::Etaz, 14, 4, "TO_NAL", TCis::tb_nal, "Kod", TPrazdna::Projde,
     "Naléhavost těžby obnovní \"%1\" neni v číselníku."},
    {TKrok::Etaz, 15, 4, "HOSP_TV", TCis::tb_tvar, "Kod", TPrazdna::Projde, "Hospodářský tvar \"%1\" neni v číselníku."},
    {TKrok::Skupina, 16, 3, "HOSP_ZP", TCis::tb_HZ, "Kod", TPrazdna::Chybi,
     "Hospodářský způsob \"%1\" neni v číselníku."},
    {TKrok::Etaz, 17, 4, "M_Z_ZASOBY", TCis::tb_ZJZ, "Kod", TPrazdna::Chybi,
     "Metoda zjištení zásoby \"%1\" neni v číselníku."},
    {TKrok::Porost, 18, 2, "MAJ_DRUH", TCis::tb_Druh_vla, "Kod", TPrazdna::Chybi,
     "Označení druhu majitele\"%1\" neni v číselníku."},
    {TKrok::Porost, 19, 2, "ZVL_STATUT", TCis::tb_ZVL_Stat, "Kod", TPrazdna::Projde,
     "Označení zvlaštního statusu \"%1\" neni v číselníku."},
    {TKrok::Porost, 20, 2, "LES_OBL", TCis::tb_LeOb98, "Kod", TPrazdna::Chybi,
     "Označení lesní oblasti\"%1\" neni v číselníku."},
    {TKrok::Porost, 21, 2, "SDR_POR", TCis::tb_sdr_por, "Kod", TPrazdna::Chybi,
     "Označení v kolonce sdružený porost\"%1\" neni v číselníku."},
    {TKrok::Porost, 22, 2, "DRUH_POZ", TCis::tb_Druh_poz, "Kod", TPrazdna::Projde,
     "Označení druhu pozemku\"%1\" není v číselníku."},
    {TKrok::Skupina, 23, 3, "POT_VLAST", TCis::tb_Pot_vla, "Kod", TPrazdna::Chybi,
     "Označení potencionálního vlastníka \"%1\" neni v číselníku."},
    {TKrok::Skupina, 24, 3, "TER_TYP", TCis::tb_TeTy1, "Kod", TPrazdna::Projde,
     "Označení teréního typu \"%1\" není v číselníku."},
    {TKrok::Skupina, 26, 3, "KVAL_P", TCis::tb_Kval_P, "Kod", TPrazdna::Chybi,
     "Označení kvality plochy \"%1\" není v číselníku."},
    {TKrok::Etaz, 27, 4, "TO_DUVOD", TCis::tb_Duv_tezb, "Kod", TPrazdna::Projde, "Důvod těžby \"%1\" neni v číselníku."},
    {TKrok::Zalesneni, 28, 4, "ZAL_DRUH", TCis::tb_Druh_Zal, "Kod", TPrazdna::Projde,
     "Druh zalesnění \"%1\" neni v číselníku."},
    {TKrok::Skupina, 29, 3, "DAN", TCis::tb_Dan, "Kod", TPrazdna::Chybi,
     "Označení osvobození od daně \"%1\" není v číselníku."},
    {TKrok::Porost, 30, 2, "MAJ_KOD", TCis::tb_Majetky, "MAJ_KOD", TPrazdna::Chybi,
     "Číslo majitele \"%1\" neni v číselníku."},
    {TKrok::Skupina, 31, 3, "KU_KOD", TCis::tb_Katastry, "Kod", TPrazdna::Chybi,
     "Číslo katastru  \"%1\" není v číselníku."},
    {TKrok::Porost, 32, 2, "OLH", TCis::tb_OLH, "Kod", TPrazdna::Chybi, "Číslo odb.les.hospodáře \"%1\" neni v číselníku."},
    {TKrok::Drevina, 33, 4, "GEN_KLAS", TCis::tb_genKl, "Kod", TPrazdna::Projde,
     "U dřeviny \"%2\" není genetická klasifikace \"%1\" v číselníku."},
    {TKrok::Drevina, 34, 4, "IMISE", TCis::tb_imise98, "Kod", TPrazdna::Projde,
     "U dřeviny \"%2\" nejsou imise \"%1\" v číselníku."},
    {TKrok::Drevina, 35, 4, "DR_PUVOD", TCis::Tb_puvod, "Kod", TPrazdna::Projde,
     "U dřeviny \"%2\" není původ \"%1\" v číselníku."},
    {TKrok::Drevina, 36, 4, "DR_ZKR", TCis::tb_DrevCis, "CKOD", TPrazdna::Chybi,
     "Označení dřeviny \"%1\"není v číselníku."},
    {TKrok::Poskozeni, 37, 4, "POSKOZ_D", TCis::tb_posk, "KOD", TPrazdna::Chybi,
     "U dřeviny \"%2\" není druh poškození \"%1\" v číselníku."},
    {TKrok::Zalesneni, 38, 4, "ZAL_DR", TCis::tb_DrevCis, "CKOD", TPrazdna::Chybi,
     "Označení dřeviny zalesnění \"%1\" není v číselníku."},
    {TKrok::Skupina, 105, 3, "LES_URAD", TCis::tb_ORP, "Kod", TPrazdna::Chybi,
     "Označení obce s rozšířenou působností \"%1\" není v číselníku."},
    {TKrok::Skupina, 106, 3, "KU_KOD", TCis::tb_KU6a, "Kod", TPrazdna::Chybi,
     "Označení 6-ti místného katastru \"%1\" není v číselníku."},
};

// A step without a case gives null, and ClenCiselniku then passes without a finding. A kCleny row
// for a new step therefore needs a case here too, or it would silently check nothing.
framework::TElement* PrvekKroku(const TKontext& k, TKrok krok)
{
    const TAktualni& p = k.Prvky;
    switch (krok) {
    case TKrok::Porost: return p.Porost;
    case TKrok::Kategorie: return p.Kategorie;
    case TKrok::Skupina: return p.Skupina;
    case TKrok::Etaz: return p.Etaz;
    case TKrok::Drevina: return p.Drevina;
    case TKrok::Poskozeni: return p.Poskozeni;
    case TKrok::Zalesneni: return p.Zalesneni;
    default: return nullptr;
    }
}

// The value looked up for a code: the office code of 105 is looked up
// with 200000 added; immissions "0/1" are coded "01".
QString HledanaHodnota(int kod, const QString& hodnota)
{
    // "12" is looked up as "200012". Text that is not a number converts to 0 and is looked up as
    // "200000". The finding still quotes the stored value.
    if (kod == 105)
        return QString::number(hodnota.toLongLong() + 200000);
    // Blanks are ignored for this comparison alone: "0 / 1" becomes "01", while any other value is
    // looked up as stored, blanks included.
    if (kod == 34) {
        QString bezMezer = hodnota;
        bezMezer.remove(QLatin1Char(' '));
        if (bezMezer == QLatin1String("0/1"))
            return QStringLiteral("01");
    }
    return hodnota;
}

// The row index is a template parameter because a rule is a plain function pointer that receives
// nothing but the context. Each instantiation is thus a distinct function that knows its row of
// kCleny.
template <std::size_t I>
void ClenCiselniku(const TKontext& k)
{
    const TClen& c = kCleny[I];
    framework::TElement* prvek = PrvekKroku(k, c.Krok);
    if (!prvek)
        return;
    const QString hodnota = Text(*prvek, c.Vlastnost);
    if (JeVCiselniku(k, c.Tabulka, c.Sloupec, HledanaHodnota(c.Kod, hodnota), c.Prazdna == TPrazdna::Projde))
        return;
    // For a damage row this names the species it belongs to, as the damage row itself supplies
    // only %1.
    const QString dreviny = k.Prvky.Drevina ? Text(*k.Prvky.Drevina, "DR_ZKR") : QString();
    const QString text = QString::fromUtf8(c.Text);
    // Both values go in with one call, so a "%2" inside the stored value is not taken for a
    // placeholder. The two-value form is used only where the text has a %2 to fill.
    k.Zapis(c.Kod, c.Uroven, text.contains(QLatin1String("%2")) ? text.arg(hodnota, dreviny) : text.arg(hodnota));
}

// Expands to one rule per index, in the order of kCleny, with step and code copied from the same
// row that the function reads.
template <std::size_t... I>
constexpr std::array<TPravidlo, sizeof...(I)> PravidlaClenu(std::index_sequence<I...>)
{
    return {TPravidlo{kCleny[I].Krok, kCleny[I].Kod, &ClenCiselniku<I>}...};
}

// --- stand rules ------------------------------------------------------------------

forest::TPorost& Porost(const TKontext& k)
{
    return *k.Prvky.Porost;
}

// Shares code 7 with the first row of kCleny. That row looks up the value of a current category;
// this rule covers the stand that has no category rows, where there is no value to look up.
void Porost7(const TKontext& k)
{
    if (forest::Cleny<forest::TKategorie1>(Porost(k).GetKategorie1MN()).empty())
        k.Zapis(7, 2, QStringLiteral("Není vyplněna kategorie"));
}

void Porost8(const TKontext& k)
{
    const QString a = Text(*Porost(k).GetKategorie1MN(), "KategorieVcetnePrekryvu");
    // The setting chooses the reference: the separate table when it is on, otherwise the value the
    // stand derives from its own table. The finding names the reference value first and the
    // stand's value second.
    if (forest::NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek) {
        const QString b = forest::KategorieZTabulky(Porost(k));
        if (a != b)
            k.Zapis(8, 2,
                    QStringLiteral("Kategorie z tabulky PorKTG.DB (zevlo\\číselníky PHS\\ktg zvlst. a ochr "
                                   "prir\\kategorie):\"%1\" se liší od kategorie v porostu \"%2\"")
                        .arg(b, a));
    } else {
        const QString b = Text(Porost(k), "KategorieVcetnePrekryvu_zTabulkyPorostu");
        if (a != b)
            k.Zapis(8, 2,
                    QStringLiteral("Kategorie v tabulce  Kategorie porostů :\"%1\" se liší od kategorie v porostu \"%2\"")
                        .arg(b, a));
    }
}

void Porost126(const TKontext& k)
{
    const QString a = Text(Porost(k), "ZVL_STATUTLom");
    // Same choice of reference as in Porost8. The order of the values differs between the two
    // texts: here the table's value is %1, in the other branch the stand's value is %1.
    if (forest::NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek) {
        const QString b = forest::ZvlStZTabulky(Porost(k));
        if (a != b)
            k.Zapis(126, 2,
                    QStringLiteral("Zvl.statut z tabulky PorZVLst.DB (zevlo\\číselníky PHS\\ktg zvlst. a ochr "
                                   "prir\\zvláštní statut):\"%1\" se liší od zvl.statutu v porostu \"%2\"")
                        .arg(b, a));
    } else {
        const QString b = Text(Porost(k), "ZvlStVcetnePrekryvu_zTabulkyPorostu");
        if (b != a)
            k.Zapis(126, 2, QStringLiteral("Zvláštní statut \"%1\" je různý od Zvl.St. dle tabulky KategPor= \"%2\".")
                                .arg(a, b));
    }
}

void Porost120(const TKontext& k)
{
    const std::vector<forest::TKategorie1*> radky = forest::Cleny<forest::TKategorie1>(Porost(k).GetKategorie1MN());
    // An empty list ends the rule, with the same text as code 7, so with both checks enabled such
    // a stand gets two findings.
    if (radky.empty()) {
        k.Zapis(120, 2, QStringLiteral("Není vyplněna kategorie"));
        return;
    }
    // The remaining tests concern overlapping categories. A single row has no overlap, so it
    // passes here even when it is "10" or empty.
    if (radky.size() == 1)
        return;
    for (const forest::TKategorie1* r : radky) {
        if (r->KATEGORIE == QLatin1String("10"))
            k.Zapis(120, 2, QStringLiteral("Kategorie 10 nesmí mít žádný překryv."));
        else if (r->KATEGORIE.isEmpty())
            k.Zapis(120, 2, QStringLiteral("Kategorie obsahují nevyplněný řádek"));
    }
    // Neighbouring rows must not descend, compared as text and not as numbers, and equal
    // neighbours pass. Rows "10", "31", "21" give two findings: one for the 10 above and one for
    // the pair 31 and 21. An empty row sorts before any value, so one that follows a filled row is
    // reported here as well.
    for (std::size_t i = 0; i + 1 < radky.size(); ++i)
        if (radky[i]->KATEGORIE > radky[i + 1]->KATEGORIE)
            k.Zapis(120, 2, QStringLiteral("Kategorie %1 nesmí být nadřazená katgorii%2")
                                .arg(radky[i]->KATEGORIE, radky[i + 1]->KATEGORIE));
}

// The organisational level `n` (1 or 2) of the stand against its code table.
void OrganizacniUroven(const TKontext& k, int kod, int n, TCis tabulka)
{
    // The level is taken by its position among the stand's rows, not by anything stored in the
    // row: n = 2 reads the row with index 1. A stand with fewer rows gets a finding under the same
    // code instead of a lookup.
    const auto urovne = forest::Cleny<forest::TOrg_Uroven>(Porost(k).GetOrg_UrovenMN());
    if (int(urovne.size()) < n) {
        k.Zapis(kod, 2, QStringLiteral("Neexistuje %1.organizační úroveň.").arg(n));
        return;
    }
    const QString cislo = QString::number(urovne[std::size_t(n - 1)]->ORG_UROVEN);
    if (!JeVCiselniku(k, tabulka, "KOD", cislo, false))
        k.Zapis(kod, 2, QStringLiteral("Číslo %1.organizační úrovně \"%2\" neni v číselníku.").arg(n).arg(cislo));
}

void Porost39(const TKontext& k)
{
    OrganizacniUroven(k, 39, 1, TCis::Tb_OrgUr1);
}

void Porost40(const TKontext& k)
{
    OrganizacniUroven(k, 40, 2, TCis::Tb_OrgUr2);
}

void Porost97(const TKontext& k)
{
    const QString olh = Text(Porost(k), "OLH");
    const QString dleMajetku = Text(Porost(k), "OlH_DleTb_Majetky");
    // Blanks at either end are no difference, but the finding quotes both values untrimmed.
    if (olh.trimmed() != dleMajetku.trimmed())
        k.Zapis(97, 2, QStringLiteral("V porostu je  OLH=\"%1\" ,ale v tabulce majitelů je \"%2\".").arg(olh, dleMajetku));
}

// The stand groups and land rows of the stand, by index, with the text
// that names each in a finding.
struct TPlosnyRadek {
    forest::TLesniPlosnyPrvek* Prvek;
    QString Nazev;
};

// The rows come in a fixed order, stand groups first, which is also the order of the findings. The
// pointers refer to the stand's own elements, so the list is meant to be used while the stand is
// current. Rules 125 and 127 leave out the last two kinds; rule 124 takes them in.
std::vector<TPlosnyRadek> PlosneRadky(forest::TPorost& p, bool sJinymiAOstatnimi)
{
    std::vector<TPlosnyRadek> radky;
    for (auto* s : forest::Cleny<forest::TPorostniSkupina>(p.GetPorostniSkupinaMN()))
        radky.push_back({s, QStringLiteral("U por.sk. ") + s->PSK});
    for (auto* b : forest::Cleny<forest::TBezlesi>(p.GetBezlesiMN()))
        radky.push_back({b, QStringLiteral("U bezlesi %1").arg(b->BZL)});
    if (!sJinymiAOstatnimi)
        return radky;
    for (auto* j : forest::Cleny<forest::TJinyPozemek>(p.GetJinyPozemekMN()))
        radky.push_back({j, QStringLiteral("U jiného p. %1").arg(j->JP)});
    for (auto* o : forest::Cleny<forest::TOstatni>(p.GetOstatniMN()))
        radky.push_back({o, QStringLiteral("U ostat.p. %1").arg(o->OST)});
    return radky;
}

void Porost124(const TKontext& k)
{
    // The model does the judging: the property holds its message, and an empty text means there is
    // nothing to report.
    for (const TPlosnyRadek& r : PlosneRadky(Porost(k), true))
        if (const QString chyba = Text(*r.Prvek, "ChybaVOchrPrir"); !chyba.isEmpty())
            k.Zapis(124, 2, r.Nazev + QLatin1Char(' ') + chyba);
}

void Porost125(const TKontext& k)
{
    for (const TPlosnyRadek& r : PlosneRadky(Porost(k), false)) {
        const QString dleTabulky = forest::PLTzLT(*r.Prvek);
        if (r.Prvek->PLT != dleTabulky)
            k.Zapis(125, 2, QStringLiteral("%1  je PLT= \"%2\" různý od PLT dle tabulky= %3.")
                                .arg(r.Nazev, r.Prvek->PLT, dleTabulky));
    }
}

void Porost127(const TKontext& k)
{
    for (const TPlosnyRadek& r : PlosneRadky(Porost(k), false)) {
        // The stored value has to be read before the model fills in the computed one, because both
        // live in the same property. Going from "A" to "B" gives a finding with A first and B
        // second, and the row then gets A back.
        const QString stara = Text(*r.Prvek, "OCHR_PRIR");
        forest::DoplnOchranuPrirody(*r.Prvek, false);
        const QString nova = Text(*r.Prvek, "OCHR_PRIR");
        if (stara == nova)
            continue;
        k.Zapis(127, 2, QStringLiteral("%1 je ochrana prirody %2 je různý od ochrany prirody dle tabulky KategPor= %3.")
                            .arg(r.Nazev, stara, nova));
        // Without this the check would change the data, and later rules would see the computed
        // value. When both texts are equal there is nothing to put back.
        r.Prvek->SetPropertyAsString(QStringLiteral("OCHR_PRIR"), stara);
    }
}

void Porost128(const TKontext& k)
{
    for (auto* b : forest::Cleny<forest::TBezlesi>(Porost(k).GetBezlesiMN())) {
        // Only the lengths are tested, 3 characters for LT and 2 for SLT, not whether the codes
        // exist. One row can give two findings.
        if (b->LT.size() != 3)
            k.Zapis(128, 2, QStringLiteral("U bezlesi %1  je chybně nebo chybí LT.").arg(b->BZL));
        if (Text(*b, "SLT").size() != 2)
            k.Zapis(128, 2, QStringLiteral("U bezlesi %1  je chybně nebo chybí SLT.").arg(b->BZL));
    }
}

// --- stand group rules ---------------------------------------------------------------

void Skupina25(const TKontext& k)
{
    // The rule relies on the model marking a name it could not find with a leading asterisk; the
    // code list is not consulted here.
    if (Text(*k.Prvky.Skupina, "LES_URAD_Nazev").startsWith(QLatin1Char('*')))
        k.Zapis(25, 3, QStringLiteral("Označení okresního úřadu \"%1\" není v číselníku.")
                           .arg(Text(*k.Prvky.Skupina, "LES_URAD")));
}

void Skupina107(const TKontext& k)
{
    const QString slt = Text(*k.Prvky.Skupina, "SLT");
    const QString lt = Text(*k.Prvky.Skupina, "LT");
    // SLT must equal the first two characters of LT, ignoring case: "3k" agrees with "3K5", while
    // "3" does not. Two empty values agree.
    if (slt.toUpper() != lt.left(2).toUpper())
        k.Zapis(107, 3, QStringLiteral("Sopubor lesních typů \"%1\" se liší od lesního typu \"%2\".").arg(slt, lt));
}

// The unit that owns the compartment: the first of its owners up the tree
// that is a unit.
forest::TLHC* VlastnikCelek(framework::TElement& prvek)
{
    // The search starts at the owner, not at the element itself, and follows the first owner at
    // each level. It ends with null when the chain runs out before a unit is found.
    for (framework::TEntity* e = prvek.GetOwnersCount() ? prvek.GetOwner(0) : nullptr; e;
         e = e->GetOwnersCount() ? e->GetOwner(0) : nullptr)
        if (e->Is<forest::TLHC>())
            return static_cast<forest::TLHC*>(e);
    return nullptr;
}

// A presentation row over the unit that owns the compartment.
framework::TOwned<forest::TLHCPrezCele> RadekCelku(const TKontext& k)
{
    framework::TOwned<forest::TLHCPrezCele> radek(new forest::TLHCPrezCele);
    // LHC may stay null when the compartment is not under a unit; both users of the row test this
    // and then skip their check.
    radek->LHC = VlastnikCelek(*k.Prvky.Oddeleni);
    return radek;
}

void Skupina108(const TKontext& k)
{
    auto radek = RadekCelku(k);
    if (!radek->LHC)
        return;
    forest::TPorostniSkupina& s = *k.Prvky.Skupina;
    // Setting the property below is done for its effect: the model writes its computed value into
    // Terenni_skupina. The stored text is therefore copied first, reported as %1 next to the
    // computed %2, and written back at the end.
    const QString ulozena = s.Terenni_skupina;
    radek->SetPropertyAsBoolean(QStringLiteral("DoplnTerenniSkupinu"), true);
    const QString vypoctena = s.Terenni_skupina;
    if (ulozena == vypoctena)
        return;
    k.Zapis(108, 3, QStringLiteral("V datech je terenni skupina \"%1\" ale vypočtená je \"%2\".").arg(ulozena, vypoctena));
    s.Terenni_skupina = ulozena;
}

// --- storey rules -----------------------------------------------------------------------

void Etaz10(const TKontext& k)
{
    auto radek = RadekCelku(k);
    if (!radek->LHC)
        return;
    forest::TEtaz& e = *k.Prvky.Etaz;
    const QString znacka = QStringLiteral("ZAPIS CHYBU");
    const QString zadany = radek->GetPropertyAsString(QStringLiteral("HS"));
    // The marker shows whether the computation touched this field. Still the marker or empty: the
    // finding names both management sets. Anything else is the computation's own reason and
    // becomes the text of the finding. It must be set before VypoctiHospSoub starts the
    // computation.
    e.ChybaHSDlePhs = znacka;
    radek->SetPropertyAsBoolean(QStringLiteral("VypoctiHospSoub"), true);
    const QString vypocteny = radek->GetPropertyAsString(QStringLiteral("HS"));
    if (zadany == vypocteny)
        return;
    // The computation's own reason where it left one (an emptied marker is
    // no reason: the finding then says which sets differ).
    const bool duvod = e.ChybaHSDlePhs != znacka && !e.ChybaHSDlePhs.isEmpty();
    k.Zapis(10, 4,
            duvod ? e.ChybaHSDlePhs
                  : QStringLiteral("Hospodářský soubor zadaný \"%1\" je různý od souboru vypočteného \"%2\" dle PHS.")
                      .arg(zadany, vypocteny));
    // The computation has replaced the storey's management set, so the entered one is restored for
    // the rules that follow, Etaz41 among them. HS is numeric, hence the conversion from the text
    // read earlier.
    e.HS = zadany.toInt();
}

void Etaz41(const TKontext& k)
{
    forest::tciselnik* c = Ciselnik(k);
    forest::TTabulka* tabulka = c ? c->Tabulka(TCis::Tb_HS) : nullptr;
    forest::TEtaz& e = *k.Prvky.Etaz;
    const QString hs = QString::number(e.HS);
    // The parameters are read from the table's current row further down, so this lookup has to
    // come first and nothing may move the table in between. A set that is not in the list is left
    // to code 9.
    if (!tabulka || !forest::tciselnik::JeVCiselniku(tabulka, QStringLiteral("CISLO_HS"), hs, false, true))
        return;
    struct TParametr {
        const char* Sloupec;
        qint32 Hodnota;
        const char* Text;
    };
    const TParametr parametry[] = {
        {"OBMYTI", e.OBMYTI, "Hospodářský soubor \"%1\" má v PHS obmýtí %2 ,ale v zápisníku je %3"},
        {"OBN_DOBA", e.OBN_DOBA, "Hospodářský soubor \"%1\" má v PHS obnovní dobu %2 ,ale v zápisníku je %3"},
        {"POC_OBNOVY", e.POC_OBNOVY, "Hospodářský soubor \"%1\" má v PHS počátek obnovy %2 ,ale v zápisníku je %3"},
    };
    for (const TParametr& p : parametry) {
        platform::db::TField* pole = tabulka->Table().FindField(QString::fromLatin1(p.Sloupec));
        // A code table without the column leaves that parameter unchecked; the others are still
        // compared.
        if (!pole)
            continue;
        const qint32 vPhs = pole->AsInteger();
        // The list's value comes before the stored one: a rotation of 110 in the list and 120 in
        // the storey reads "110 ... 120". The three parameters are independent, so one storey can
        // give up to three findings.
        if (vPhs != p.Hodnota)
            k.Zapis(41, 4, QString::fromUtf8(p.Text).arg(hs).arg(vPhs).arg(p.Hodnota));
    }
}

// A new rule function takes effect only once it is listed here with its step and code. The step
// must match the element the function dereferences, because these functions do not test it for
// null.
constexpr TPravidlo kOstatni[] = {
    {TKrok::Porost, 7, Porost7},     {TKrok::Porost, 8, Porost8},     {TKrok::Porost, 120, Porost120},
    {TKrok::Porost, 39, Porost39},   {TKrok::Porost, 40, Porost40},   {TKrok::Porost, 97, Porost97},
    {TKrok::Porost, 124, Porost124}, {TKrok::Porost, 125, Porost125}, {TKrok::Porost, 126, Porost126},
    {TKrok::Porost, 127, Porost127}, {TKrok::Porost, 128, Porost128}, {TKrok::Skupina, 25, Skupina25},
    {TKrok::Skupina, 107, Skupina107}, {TKrok::Skupina, 108, Skupina108}, {TKrok::Etaz, 10, Etaz10},
    {TKrok::Etaz, 41, Etaz41},
};

constexpr auto kClenove = PravidlaClenu(std::make_index_sequence<std::size(kCleny)>());

// Both lists as one.
const std::vector<TPravidlo>& VsechnaPravidla()
{
    // Built on the first call and not changed afterwards, so the span returned by
    // PravidlaCiselniku stays valid for the rest of the program. Membership rules come first, then
    // the others.
    static const std::vector<TPravidlo> pravidla = [] {
        std::vector<TPravidlo> v(kClenove.begin(), kClenove.end());
        v.insert(v.end(), std::begin(kOstatni), std::end(kOstatni));
        return v;
    }();
    return pravidla;
}

} // namespace

std::span<const TPravidlo> PravidlaCiselniku()
{
    return VsechnaPravidla();
}

} // namespace galvet
