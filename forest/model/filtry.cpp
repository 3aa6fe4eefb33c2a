/*
 * Narrows a loaded compartment in place: a selection walks down through the subcompartments and
 * stands, asks a predicate about each candidate and frees those it rejects. Selections run one
 * after another therefore combine as "and", and a freed element cannot be brought back by a later
 * one. VyberPlochy, VyberPorosty and VyberSkupiny fix the level of the walk, and ProjdiAVolni does
 * the freeing for them. Parents that became empty stay until OdstranPrazdne, which belongs after
 * the last selection. The MZD functions rate a storey from its management set and its species rows
 * and feed VyberDleTridyMZD. InstallFiltry offers it all as named operations with text arguments.
 */
#include "forest/model/filtry.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/entitybase.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <map>

namespace forest {

namespace {

// Works on a copy and removes blanks inside the text too, so " 12 a" becomes "12A". Tabs stay.
QString Normalizuj(const QString& text) { return QString(text).remove(QLatin1Char(' ')).toUpper(); }
bool JeHvezdicka(const QString& text) { return Normalizuj(text) == QLatin1String("*"); }

// ---------------------------------------------------------------- MZD tables

struct TMinimum {
    // A view of the values in the braces, which live as long as the static table; a row built from
    // a shorter-lived list would be left dangling.
    std::initializer_list<qint32> Tridy;
    qint32 Podil;
};
// Minimum share by class. The classes are odd because TridaHS raises even ones; class 1 is absent
// since its minimum is read from the storey instead.
const TMinimum kMinima[] = {
    {{13, 19, 71, 73, 75}, 15}, {{21, 31, 41, 51}, 30}, {{23, 43, 45, 47, 53, 55, 57}, 25},
    {{25, 27, 59}, 20},         {{29, 35}, 70},         {{39, 77}, 10},
    {{79}, 5},
};

struct TDrevinyTridy {
    std::initializer_list<qint32> Tridy;
    std::initializer_list<const char*> Dreviny;
};
// The codes must stand in upper case without blanks, as they are compared with normalised text. A
// class belongs in one row only, because the search ends at the first row that holds it.
const TDrevinyTridy kDrevinyMZD[] = {
    {{1}, {"BK", "DB", "DBZ", "LP", "HB", "JV", "KL", "JS", "JL", "JD", "BRK", "MK", "BB", "TS", "JR", "OL", "OLS", "KOS"}},
    {{2}, {"BK", "JR", "JV", "KL"}},
    {{3}, {"JR"}},
    {{13}, {"BK", "DB", "DBZ", "JR", "JD", "HB", "LP"}},
    {{19}, {"LP", "JV", "KL", "HB", "BB", "BRK", "DB", "DBZ", "BK", "JL", "JLH", "JLV", "OL", "VR", "OS", "JD"}},
    {{21}, {"BK", "DB", "DBZ", "LP", "HB", "JS", "JL", "JLH", "JLV", "JD", "JV", "KL", "BRK", "BB", "TS"}},
    {{23}, {"BK", "DB", "DBZ", "LP", "HB", "JD"}},
    {{25}, {"BK", "LP", "HB", "JV", "KL", "JS", "JL", "JLH", "JLV", "JD", "TR", "BRK", "BB", "DB", "DBZ"}},
    {{27}, {"BK", "DB", "DBZ", "JD", "OS"}},
    {{29}, {"DB", "OL", "VR", "JV", "KL"}},
    {{31}, {"BK", "DB", "DBZ", "LP", "JD", "HB", "JV", "KL", "BRK", "TR", "JS", "JL", "JLH", "JLV"}},
    {{35}, {"BK", "DB", "DBZ", "JV", "KL", "JS", "LP", "JD", "JL", "JLH", "JLV", "HB", "BRK", "TR"}},
    {{39}, {"DB", "JD", "OS"}},
    {{41}, {"BK", "JD", "LP", "DB", "DBZ", "JV", "KL", "JS", "JL", "JLH", "JLV"}},
    {{43}, {"BK", "JD", "LP", "DB", "DBZ", "HB"}},
    {{45}, {"BK", "JD", "LP", "JV", "KL", "JS", "JL", "JLH", "JLV", "DB", "DBZ", "HB", "TR"}},
    {{47}, {"BK", "JD", "DB", "DBZ", "LP", "JV", "KL", "JS", "JL", "JLH", "JLV", "HB"}},
    {{51}, {"BK", "JD", "JV", "KL", "LP", "JS", "JL", "JLH", "JLV"}},
    {{53}, {"BK", "JD", "LP"}},
    {{55}, {"BK", "JD", "JV", "KL", "JL", "JLH", "JLV", "LP", "JS", "TR"}},
    {{57}, {"BK", "JD", "JV", "KL", "JS", "JL", "JLH", "JLV", "LP", "OS"}},
    {{59}, {"BK", "JD", "DB", "DBZ", "JV", "KL", "LP", "OL", "OS"}},
    {{71, 75, 77}, {"BK", "JD", "JV", "KL", "JR"}},
    {{73}, {"BK", "JD", "JR"}},
    {{79}, {"JD", "JR"}},
};

bool Obsahuje(std::initializer_list<qint32> tridy, qint32 trida)
{
    return std::find(tridy.begin(), tridy.end(), trida) != tridy.end();
}

// ---------------------------------------------------------------- walks

// Frees the members of the class that are not to be kept; after a freed
// member the walk goes on with the one that moved into its place.
template <class T>
void ProjdiAVolni(TLesniMnozina* mnozina, const std::function<bool(T&)>& ponechat)
{
    // A missing list counts as empty.
    if (!mnozina)
        return;
    for (int i = 0; i < mnozina->GetCount();) {
        framework::TElement* clen = mnozina->GetElement(i);
        // Members of another class and null entries are passed over, not freed. The count is read
        // again on each turn, since it shrinks with every freed member.
        if (clen && clen->Is<T>() && !ponechat(static_cast<T&>(*clen)))
            mnozina->FreeElement(clen);
        else
            ++i;
    }
}

// The pointers are good only while no stand is freed. The walks that use them free land rows below
// the stands.
std::vector<TPorost*> Porosty(TOddeleni& oddeleni)
{
    std::vector<TPorost*> porosty;
    for (TDilec* d : Cleny<TDilec>(oddeleni.DilecMN()))
        for (TPorost* p : Cleny<TPorost>(d->GetPorostMN()))
            porosty.push_back(p);
    return porosty;
}

// Algorithm of the land-row filters: the four lists of every stand.
void VyberPlochy(TOddeleni& oddeleni, const std::function<bool(TLesniPlosnyPrvek&)>& ponechat)
{
    for (TPorost* p : Porosty(oddeleni)) {
        ProjdiAVolni<TLesniPlosnyPrvek>(p->GetPorostniSkupinaMN(), ponechat);
        ProjdiAVolni<TLesniPlosnyPrvek>(p->GetBezlesiMN(), ponechat);
        ProjdiAVolni<TLesniPlosnyPrvek>(p->GetJinyPozemekMN(), ponechat);
        ProjdiAVolni<TLesniPlosnyPrvek>(p->GetOstatniMN(), ponechat);
    }
}

void VyberPorosty(TOddeleni& oddeleni, const std::function<bool(TPorost&)>& ponechat)
{
    // Goes through the subcompartments instead of Porosty, because a stand has to be freed from
    // the list that holds it.
    for (TDilec* d : Cleny<TDilec>(oddeleni.DilecMN()))
        ProjdiAVolni<TPorost>(d->GetPorostMN(), ponechat);
}

// The stand groups filtered by their storeys; the other land rows freed.
void VyberSkupiny(TOddeleni& oddeleni, const std::function<bool(TPorostniSkupina&)>& ponechat)
{
    for (TPorost* p : Porosty(oddeleni)) {
        ProjdiAVolni<TPorostniSkupina>(p->GetPorostniSkupinaMN(), ponechat);
        p->GetBezlesiMN()->Vyprazdni();
        p->GetJinyPozemekMN()->Vyprazdni();
        p->GetOstatniMN()->Vyprazdni();
    }
}

// A group without storeys satisfies nothing, so the selections built on this free it.
bool MaEtazSplnujici(TPorostniSkupina& s, const std::function<bool(TEtaz&)>& splnuje)
{
    for (TEtaz* e : Cleny<TEtaz>(s.GetEtazMN()))
        if (splnuje(*e))
            return true;
    return false;
}

void VyberPlochyDleTextu(TOddeleni& oddeleni, const char* vlastnost, const QString& kod)
{
    // Ends before the walk. An empty code is an ordinary criterion and keeps the rows whose
    // property is empty.
    if (JeHvezdicka(kod))
        return;
    const QString hledany = Normalizuj(kod);
    VyberPlochy(oddeleni, [&](TLesniPlosnyPrvek& p) { return Normalizuj(Text(p, vlastnost)) == hledany; });
}

// The value comes through a function because some criteria read the stand itself and others one of
// its lists.
void VyberPorostyDleTextu(TOddeleni& oddeleni, const QString& text, const std::function<QString(TPorost&)>& hodnota)
{
    if (JeHvezdicka(text))
        return;
    const QString hledany = Normalizuj(text);
    VyberPorosty(oddeleni, [&](TPorost& p) { return Normalizuj(hodnota(p)) == hledany; });
}

// The status must arrive already normalised; only the stored side is normalised here. One matching
// row is enough.
bool MaStatus(TPorost& p, const QString& status)
{
    for (TZvlSt* z : Cleny<TZvlSt>(p.GetZvlStMN()))
        if (Normalizuj(z->ZVL_STATUT) == status)
            return true;
    return false;
}

bool JeVChranenemUzemi(TPorostniSkupina& s)
{
    // The owning stand matters for the statuses 55 and 56 alone; a group without one can still
    // qualify by its EVL_KOD list or its PO_KOD.
    TPorost* p = s.OwnerPorost();
    return (p && (MaStatus(*p, QStringLiteral("55")) || MaStatus(*p, QStringLiteral("56")))) ||
           s.GetEVL_KODmn()->GetCount() > 0 || s.PO_KOD != 0;
}

// The codes DBC and AK count as well, whatever their Jehlicnaty property says.
bool JeJehlicnanProPodil(TDrevina& d)
{
    const QString kod = d.GetDR_ZKR();
    return Text(d, "Jehlicnaty") == QLatin1String("True") || kod == QLatin1String("DBC") ||
           Normalizuj(kod) == QLatin1String("AK");
}

// Land rows for which the areal element's match of a protection kind holds
// (an operation of the protection codes); nothing for the kind "*" or empty.
void VyberDleDruhu(TOddeleni& oddeleni, const char* shoda, const QString& druh, const QString& hodnota)
{
    const QString d = Normalizuj(druh);
    if (d.isEmpty() || d == QLatin1String("*"))
        return;
    const QStringList argumenty = {d, Normalizuj(hodnota)};
    VyberPlochy(oddeleni, [&](TLesniPlosnyPrvek& p) {
        // The operation answers in text. Any answer but "1", an answer left empty included, frees
        // the row.
        QString odpovida;
        ProvedOperaci(p, QString::fromLatin1(shoda), argumenty, &odpovida);
        return odpovida == QLatin1String("1");
    });
}

// No row of another species code in the storey has an equal or greater
// share (the species rows' own operation).
bool MaNejvetsi(TDrevina& d)
{
    QString odpoved;
    ProvedOperaci(d, QStringLiteral("MaNejvetsiZastoupeni"), {}, &odpoved);
    // This operation answers "True", unlike the "1" of the protection matches.
    return odpoved == QLatin1String("True");
}

// A missing or unreadable argument becomes 0, which the selections by druh take as no restriction
// of the kind.
qint32 CisloArgumentu(const QStringList& argumenty, int i) { return argumenty.value(i).trimmed().toInt(); }

} // namespace

// ---------------------------------------------------------------- MZD

qint32 TridaHS(qint32 hs)
{
    // Set 1451 gives 45 directly, 1443 gives 44 and so 45 as well; a set below 10 gives 0 and ends
    // in class 1.
    const qint32 c = (hs % 1000) / 10;
    return c % 2 == 0 ? c + 1 : c;
}

bool JeMZDDrevinou(qint32 trida, const QString& drevina)
{
    const QString kod = Normalizuj(drevina);
    for (const TDrevinyTridy& r : kDrevinyMZD)
        if (Obsahuje(r.Tridy, trida))
            return std::any_of(r.Dreviny.begin(), r.Dreviny.end(), [&](const char* d) { return kod == QLatin1String(d); });
    return false;
}

// A class outside the table has no minimum, so the whole share counts as surplus in PrebytekMZD.
qint32 MinimalniPodilMZD(TEtaz& etaz)
{
    const qint32 trida = TridaHS(etaz.HS);
    if (trida == 1)
        return Cislo(etaz, "MZDDleHS");
    for (const TMinimum& m : kMinima)
        if (Obsahuje(m.Tridy, trida))
            return m.Podil;
    return 0;
}

// Negative when the minimum is not reached. In class 23 with minimum 25, BK 60, LP 10 and SM 30
// count as follows: BK has the greatest share and is cut to 35, LP adds 10, SM is not in the list,
// so 45 less 25 leaves 20.
qint32 PrebytekMZD(TEtaz& etaz)
{
    const qint32 trida = TridaHS(etaz.HS);
    const qint32 minimum = MinimalniPodilMZD(etaz);
    qint32 soucet = 0;
    for (TDrevina* d : Cleny<TDrevina>(etaz.GetDrevinaMN()))
        if (JeMZDDrevinou(trida, d->GetDR_ZKR()))
            soucet += MaNejvetsi(*d) ? std::min(d->ZAST, minimum + 10) : d->ZAST;
    return soucet - minimum;
}

// ---------------------------------------------------------------- land rows

void VyberDleLesUradu(TOddeleni& oddeleni, const QString& kod) { VyberPlochyDleTextu(oddeleni, "LES_URAD", kod); }

void VyberDleKatastru(TOddeleni& oddeleni, const QString& kod) { VyberPlochyDleTextu(oddeleni, "KU_KOD", kod); }

// The table is only read here and must outlive the call. With "*" it is not read at all.
void VyberDleReviru(TOddeleni& oddeleni, TTabulka* tabulka, const QString& revir)
{
    if (JeHvezdicka(revir))
        return;
    // One look-up per cadastre.
    std::map<QString, bool> vysledky;
    VyberPlochy(oddeleni, [&](TLesniPlosnyPrvek& p) {
        const QString ku = Text(p, "KU_KOD");
        auto it = vysledky.find(ku);
        // The map holds the verdict, not the district text, so a thousand rows in three cadastres
        // cost three look-ups.
        if (it == vysledky.end())
            it = vysledky
                     .emplace(ku, tciselnik::HodnotaZCiselniku(tabulka, QStringLiteral("KOD_KU"), ku, false,
                                                                QStringLiteral("REVIR")) == revir)
                     .first;
        return it->second;
    });
}

void VyberDleOchranyPrirody(TOddeleni& oddeleni, const QString& druh, const QString& hodnota)
{
    VyberDleDruhu(oddeleni, "OdpovidaOchranaPrirody", druh, hodnota);
}

void VyberDleZony(TOddeleni& oddeleni, const QString& druh, const QString& zona)
{
    VyberDleDruhu(oddeleni, "OdpovidaZona", druh, zona);
}

bool VyberDlePOT_VLAST(TOddeleni& oddeleni, const QString& cislo)
{
    const QString text = Normalizuj(cislo);
    if (text.isEmpty() || text == QLatin1String("*"))
        return true;
    // Parsed before the walk, so "12A" ends in the message with the compartment untouched. Blanks
    // are already removed, so "1 2" is read as 12.
    bool ok = false;
    const qint32 hodnota = text.toInt(&ok);
    if (!ok) {
        platform::Ui().Error(QStringLiteral("\"") + cislo + QStringLiteral("\" není celé číslo."));
        return false;
    }
    VyberPlochy(oddeleni, [hodnota](TLesniPlosnyPrvek& p) { return p.POT_VLAST == hodnota; });
    return true;
}

// ---------------------------------------------------------------- stands

void VyberDleOLH(TOddeleni& oddeleni, const QString& olh)
{
    VyberPorostyDleTextu(oddeleni, olh, [](TPorost& p) { return Text(p, "OLH"); });
}

// The combined text of the category list must equal the criterion as a whole; containing it is not
// enough.
void VyberDleKategorii(TOddeleni& oddeleni, const QString& kategorie)
{
    VyberPorostyDleTextu(oddeleni, kategorie,
                         [](TPorost& p) { return Text(*p.GetKategorie1MN(), "KategorieVcetnePrekryvu"); });
}

// Compares the whole combination of statuses. To find one status among several use
// VyberDleJednohoZvlSt.
void VyberDleZvlSt(TOddeleni& oddeleni, const QString& statusy)
{
    VyberPorostyDleTextu(oddeleni, statusy, [](TPorost& p) { return Text(*p.GetZvlStMN(), "ZvlStVcetnePrekryvu"); });
}

void VyberDleJednohoZvlSt(TOddeleni& oddeleni, const QString& status)
{
    if (JeHvezdicka(status))
        return;
    const QString hledany = Normalizuj(status);
    // A stand without any status row never matches, not even an empty criterion.
    VyberPorosty(oddeleni, [&](TPorost& p) { return MaStatus(p, hledany); });
}

void VyberDleOrgUrovni(TOddeleni& oddeleni, const QString& uroven1, const QString& uroven2, const QString& uroven3)
{
    const std::pair<const char*, QString> urovne[] = {
        {"ORG_UROVEN1", uroven1}, {"ORG_UROVEN2", uroven2}, {"ORG_UROVEN3", uroven3}};
    // The levels combine as "and": the first compared level that differs frees the stand.
    VyberPorosty(oddeleni, [&](TPorost& p) {
        for (const auto& [vlastnost, hodnota] : urovne)
            if (hodnota != QLatin1String("*") && Text(p, vlastnost) != hodnota)
                return false;
        return true;
    });
}

// ---------------------------------------------------------------- stand groups

void VyberObnovyVChranenychUzemich(TOddeleni& oddeleni, qint32 roky)
{
    VyberSkupiny(oddeleni, [roky](TPorostniSkupina& s) {
        if (!JeVChranenemUzemi(s))
            return false;
        // Half the group's area less a small tolerance, so that a storey of exactly half is not
        // lost to rounding: 1.00 gives 0.499 and 0.50 passes.
        const double polovina = Realne(s, "PSK_P") / 2.0 - 0.001;
        // Frees storeys inside the group as well, so a group that stays holds just the storeys
        // that qualified.
        ProjdiAVolni<TEtaz>(s.GetEtazMN(), [&](TEtaz& e) {
            const qint32 druh = e.HS % 10;
            // The last digit of the set must be 2 or 5 to 9, and the storey must reach its
            // regeneration start within the given years: age 85 with 10 years passes for a start
            // of 91.
            return (druh == 2 || (druh >= 5 && druh <= 9)) && e.ETAZ_PP >= polovina && e.VEK + roky >= e.POC_OBNOVY;
        });
        return s.GetEtazMN()->GetCount() > 0;
    });
}

void VyberDleTridyMZD(TOddeleni& oddeleni, qint32 druh, qint32 posunVeku)
{
    // Bands of the surplus computed by PrebytekMZD; a surplus of 20 falls in band 2. Below 5 it
    // belongs to none of the four, while another druh lets any surplus through.
    auto vPasmu = [druh](qint32 p) {
        switch (druh) {
        case 1: return p >= 5 && p <= 15;
        case 2: return p >= 16 && p <= 25;
        case 3: return p >= 26 && p <= 35;
        case 4: return p > 35;
        default: return true;
        }
    };
    VyberSkupiny(oddeleni, [&](TPorostniSkupina& s) {
        // Tested before the storeys, so a group at 6 or less is freed without computing a surplus.
        const bool zakmeneni = Cislo(s, "CelZakmZEtazi") > 6;
        return zakmeneni && MaEtazSplnujici(s, [&](TEtaz& e) {
                   // The age is shifted before the test: with a shift of 10, storeys now aged up
                   // to 20 pass. Age and band must hold for the same storey, and the group then
                   // stays with all its storeys.
                   const qint32 vek = e.VEK + posunVeku;
                   return vek >= 6 && vek <= 30 && vPasmu(PrebytekMZD(e));
               });
    });
}

void VyberDleZastoupeniJehlicnanu(TOddeleni& oddeleni, qint32 druh)
{
    VyberSkupiny(oddeleni, [druh](TPorostniSkupina& s) {
        // One storey decides for the group, so a group with storeys of 5 and 80 is kept by druh 1
        // and by druh 2 alike. A storey without species rows sums to 0 and passes druh 1.
        return MaEtazSplnujici(s, [druh](TEtaz& e) {
            qint32 soucet = 0;
            for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
                if (JeJehlicnanProPodil(*d))
                    soucet += d->ZAST;
            return druh == 1 ? soucet < 10 : druh == 2 ? soucet > 50 : true;
        });
    });
}

// ---------------------------------------------------------------- clearing up

void OdstranPrazdne(TOddeleni& oddeleni)
{
    // Stands go first, so that a subcompartment losing its last stand here is already empty when
    // the second walk counts.
    for (TDilec* d : Cleny<TDilec>(oddeleni.DilecMN()))
        ProjdiAVolni<TPorost>(d->GetPorostMN(), [](TPorost& p) {
            return p.GetPorostniSkupinaMN()->GetCount() + p.GetBezlesiMN()->GetCount() +
                       p.GetJinyPozemekMN()->GetCount() + p.GetOstatniMN()->GetCount() >
                   0;
        });
    ProjdiAVolni<TDilec>(oddeleni.DilecMN(), [](TDilec& d) { return d.GetPorostMN()->GetCount() > 0; });
}

void VymazCislaTEL(TOddeleni& oddeleni)
{
    // Uses the selection as a plain walk: the predicate empties the numbers and keeps every row.
    VyberPlochy(oddeleni, [](TLesniPlosnyPrvek& p) {
        p.GetCISLO_TELmn()->Vyprazdni();
        return true;
    });
}

void InstallFiltry()
{
    RegistrujOperaci<TEtaz>("MinimalniPodilMZD", [](TEtaz& e) { return QString::number(MinimalniPodilMZD(e)); });
    RegistrujOperaci<TEtaz>("PrebytekMZD", [](TEtaz& e) { return QString::number(PrebytekMZD(e)); });
    using TArg = const QStringList&;
    // A missing argument arrives as an empty text, not as "*", and so selects the rows with an
    // empty value.
    RegistrujOperaci<TOddeleni>("VyberDleLesUradu", [](TOddeleni& o, TArg a) { VyberDleLesUradu(o, a.value(0)); });
    RegistrujOperaci<TOddeleni>("VyberDleKatastru", [](TOddeleni& o, TArg a) { VyberDleKatastru(o, a.value(0)); });
    // The district table given by its path.
    RegistrujOperaci<TOddeleni>("VyberDleReviru", [](TOddeleni& o, TArg a) {
        const QFileInfo soubor(a.value(0));
        // Owned by this call, so the table lasts until the selection has finished and is released
        // with it.
        framework::TOwned<TTabulka> tabulka(new TTabulka(soubor.absolutePath(), soubor.fileName()));
        VyberDleReviru(o, tabulka.get(), a.value(1));
    });
    RegistrujOperaci<TOddeleni>("VyberDleOchranyPrirody",
                                [](TOddeleni& o, TArg a) { VyberDleOchranyPrirody(o, a.value(0), a.value(1)); });
    RegistrujOperaci<TOddeleni>("VyberDleZony", [](TOddeleni& o, TArg a) { VyberDleZony(o, a.value(0), a.value(1)); });
    RegistrujOperaci<TOddeleni>("VyberDlePOT_VLAST", [](TOddeleni& o, TArg a) { VyberDlePOT_VLAST(o, a.value(0)); });
    RegistrujOperaci<TOddeleni>("VyberDleOLH", [](TOddeleni& o, TArg a) { VyberDleOLH(o, a.value(0)); });
    RegistrujOperaci<TOddeleni>("VyberDleKategorii", [](TOddeleni& o, TArg a) { VyberDleKategorii(o, a.value(0)); });
    RegistrujOperaci<TOddeleni>("VyberDleZvlSt", [](TOddeleni& o, TArg a) { VyberDleZvlSt(o, a.value(0)); });
    RegistrujOperaci<TOddeleni>("VyberDleJednohoZvlSt",
                                [](TOddeleni& o, TArg a) { VyberDleJednohoZvlSt(o, a.value(0)); });
    // Missing levels are filled with "*", because an empty level would be compared and would keep
    // just the stands where that level is empty.
    RegistrujOperaci<TOddeleni>("VyberDleOrgUrovni", [](TOddeleni& o, TArg a) {
        VyberDleOrgUrovni(o, a.value(0, QStringLiteral("*")), a.value(1, QStringLiteral("*")),
                          a.value(2, QStringLiteral("*")));
    });
    RegistrujOperaci<TOddeleni>("VyberObnovyVChranenychUzemich",
                                [](TOddeleni& o, TArg a) { VyberObnovyVChranenychUzemich(o, CisloArgumentu(a, 0)); });
    RegistrujOperaci<TOddeleni>("VyberDleTridyMZD",
                                [](TOddeleni& o, TArg a) { VyberDleTridyMZD(o, CisloArgumentu(a, 0), CisloArgumentu(a, 1)); });
    RegistrujOperaci<TOddeleni>("VyberDleZastoupeniJehlicnanu",
                                [](TOddeleni& o, TArg a) { VyberDleZastoupeniJehlicnanu(o, CisloArgumentu(a, 0)); });
    RegistrujOperaci<TOddeleni>("OdstranPrazdne", OdstranPrazdne);
    RegistrujOperaci<TOddeleni>("VymazCislaTEL", VymazCislaTEL);
}

} // namespace forest
