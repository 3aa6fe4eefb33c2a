/*
 * Moves a forest plan between the element tree in memory and the tables of the gmb schema, one
 * compartment at a time. Writing walks the tree from the top and keeps the key values of the
 * current owners in a hash, from which the rows below take their key columns. Reading goes table
 * by table and hangs the rows under their parents by a text key built from the leading key
 * columns, so a parent table has to be read before its children. Both directions turn columns into
 * property names through one table of exceptions. An export starts by opening a transaction and
 * replacing the plan's T_LHC row.
 */
#include "storage/oracle/gmbstrom.h"

#include "storage/oracle/hodnoty.h"
#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/prejmenovani.h"
#include "storage/oracle/vkladani.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/derived.h"
#include "forest/model/entitybase.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/types.h"

#include <QHash>

#include <map>

namespace storage {

using detail::Oznaceni;
using forest::Cleny;
using forest::TObecnyLesniPrvek;
using platform::db::EDatabaseError;
using platform::db::TServerQuery;

namespace {

// An empty name for writing makes ZapisOddeleni store null, unless the key or a special case
// supplies the value first. ORG_UR1 to ORG_UR3 and POR_TEXT of T_POR are such columns: both
// directions handle them by hand.
constexpr detail::TPrejmenovani kPrejmenovani[] = {
    {"T_LHC", "LHC_ID", "", ""},         {"T_POR", "ORG_UR1", "", ""},        {"T_POR", "ORG_UR2", "", ""},
    {"T_POR", "ORG_UR3", "", ""},        {"T_POR", "OLH", "", ""},            {"T_POR", "POR_TEXT", "", ""},
    {"T_POR", "MAJ_KOD", "MAJ_KOD", ""}, {"T_POR", "HIST_ROZD", "", "HIST_ROZD"}, {"T_POR", "HIST_LHC", "", "HIST_LHC"},
    {"T_POR", "HIST_LHPOD", "", "HIST_LHPOD"}, {"T_KATEG", "PORADI", "", ""}, {"T_KATEG", "KAT_SPEC", "", ""},
    {"T_DREVIN", "ZDR_REP", "", ""},     {"T_DREVIN", "DR_CBP", "", ""},      {"T_DREVIN", "DR_CPP", "", ""},
    {"T_DREVIN", "DR_PMP", "", ""},      {"T_DREVIN", "HK", "", ""},          {"T_DREVIN", "HMOT", "HMOT", ""},
    {"T_DREVIN", "VYB_STR", "VYB_STRInt", "VYB_STR"}, {"T_DREVIN", "DR_ZAS_TAB", "ZAS_TAB_HA", "ZAS_TAB_HA"},
    {"T_PSK", "PSK", "PSK", "PSK_Nactene"}, {"T_ETAZ", "ETAZ", "ETAZ", ""},   {"T_ZVS", "ZVL_STATUT", "", ""},
};

// The key prefix of every table of a compartment, from the top.
const QStringList& Klic()
{
    // The order matters: KlicTabulky and the loader cut this list by a count from the front, so a
    // name put in the middle would shift the keys of the tables below it.
    static const QStringList k{QStringLiteral("LHC_ID"), QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR"),
                               QStringLiteral("MAJ_KOD"), QStringLiteral("PSK"), QStringLiteral("ETAZ"), QStringLiteral("DR_ZKR"),
                               QStringLiteral("PROC_SOUS")};
    return k;
}

// The key of the rows of a table (its prefix columns).
QStringList KlicTabulky(const QString& tabulka)
{
    // The number is how many leading names of Klic() form the key: 3 gives LHC_ID, ODD, DIL.
    // T_ZAL_DR has the same 7 as its storey in T_ETAZ, and T_POSKOZ the same 9 as its species, so
    // several of their rows may share one key.
    static const std::map<QString, int> delky{{QStringLiteral("T_DIL"), 3},   {QStringLiteral("T_POR"), 5},   {QStringLiteral("T_ZVS"), 5},
                                              {QStringLiteral("T_KATEG"), 5}, {QStringLiteral("T_BZL"), 5},   {QStringLiteral("T_JP"), 5},
                                              {QStringLiteral("T_PSK"), 6},   {QStringLiteral("T_ETAZ"), 7},  {QStringLiteral("T_ZAL_DR"), 7},
                                              {QStringLiteral("T_DREVIN"), 9}, {QStringLiteral("T_POSKOZ"), 9}};
    const auto it = delky.find(tabulka);
    // A table not listed, such as T_ODD, gets the first two columns, LHC_ID and ODD.
    return Klic().mid(0, it == delky.end() ? 2 : it->second);
}

} // namespace

QString VlastnostZapisuGMB(const QString& tabulka, const QString& sloupec) { return detail::Vlastnost(kPrejmenovani, tabulka, sloupec, true); }

QString VlastnostCteniGMB(const QString& tabulka, const QString& sloupec) { return detail::Vlastnost(kPrejmenovani, tabulka, sloupec, false); }

// ---- Export -------------------------------------------------------------------

TZapisGMB::TZapisGMB(platform::db::TServerDatabase& db, qint32 lhcId)
    : vkladani_(std::make_unique<TVkladani>(db, TSchema::Gmb)), lhcId_(lhcId)
{
}

TZapisGMB::~TZapisGMB() = default;

void TZapisGMB::ZapisLHC(forest::TLHC& lhc)
{
    // The callback is asked for a value per schema column. LHC_ID comes from LHC_KOD_ID here,
    // while the rows of compartments take it from lhcId_, so both must hold the same id for the
    // rows to belong together.
    vkladani_->Vloz(QStringLiteral("T_LHC"), [&](const TSloupecSchematu& s) -> QVariant {
        if (s.Jmeno == QLatin1String("LHC_ID"))
            return lhc.LHC_KOD_ID;
        return HodnotaSloupce(s, lhc.GetPropertyAsString(s.Jmeno));
    });
}

void TZapisGMB::ZapisOddeleni(forest::TOddeleni& oddeleni)
{
    // The key values of the element being written and its owners.
    QHash<QString, QVariant> klic{{QStringLiteral("LHC_ID"), lhcId_}, {QStringLiteral("ODD"), oddeleni.ODD}};
    // Follows the walk down the tree, so that a database error can name the element at which it
    // arose.
    TObecnyLesniPrvek* kde = &oddeleni;
    // Writes one row. A column's value is looked for in three places in turn: the key values, the
    // special cases of the caller, the element's property. From zvlastni, nullopt means "not
    // special, go on", whereas an empty QVariant inside the optional is a result and stores null.
    auto zapis = [&](const char* tabulka, TObecnyLesniPrvek& e, const std::function<std::optional<QVariant>(const QString&)>& zvlastni) {
        const QStringList klicTabulky = KlicTabulky(QLatin1String(tabulka));
        vkladani_->Vloz(QLatin1String(tabulka), [&](const TSloupecSchematu& s) -> QVariant {
            // Both tests are needed. PSK and ETAZ stay in klic after the groups of a stand are
            // done, and the prefix test keeps these leftovers out of T_BZL and T_JP, whose keys
            // end at MAJ_KOD.
            if (klicTabulky.contains(s.Jmeno) && klic.contains(s.Jmeno))
                return klic.value(s.Jmeno);
            if (zvlastni)
                if (std::optional<QVariant> v = zvlastni(s.Jmeno))
                    return *v;
            const QString v = VlastnostZapisuGMB(QLatin1String(tabulka), s.Jmeno);
            if (v.isEmpty())
                return {};
            QString text = e.GetPropertyAsString(v);
            if (s.Jmeno == QLatin1String("ZAL_DRUH") || s.Jmeno == QLatin1String("ODVOZ_TEZ"))
                text = text.trimmed();
            return HodnotaSloupce(s, text);
        });
    };
    // For KVAL_P and LES_URAD only a positive whole number is stored: "3 " gives 3, while "0", a
    // negative number, a blank or other text gives null. Other columns are passed on to the
    // property lookup.
    auto kladne = [](TObecnyLesniPrvek& e, const QString& sloupec) -> std::optional<QVariant> {
        if (sloupec != QLatin1String("KVAL_P") && sloupec != QLatin1String("LES_URAD"))
            return std::nullopt;
        const qint32 v = e.GetPropertyAsString(sloupec).trimmed().toInt();
        return v > 0 ? QVariant(v) : QVariant();
    };
    try {
        zapis("T_ODD", oddeleni, {});
        for (forest::TDilec* dilec : Cleny<forest::TDilec>(oddeleni.DilecMN())) {
            kde = dilec;
            klic[QStringLiteral("DIL")] = dilec->DIL;
            zapis("T_DIL", *dilec, {});
            for (forest::TPorost* porost : Cleny<forest::TPorost>(dilec->GetPorostMN())) {
                kde = porost;
                klic[QStringLiteral("POR")] = porost->POR;
                klic[QStringLiteral("MAJ_KOD")] = porost->MAJ_KOD;
                // This changes the stand itself and not just its row, so the tree keeps the "N"
                // after the export. It has to come before T_POR is written.
                if (dialogs::DeleteSpaces(porost->SDR_POR).isEmpty())
                    porost->SDR_POR = QStringLiteral("N");
                const auto urovne = Cleny<forest::TOrg_Uroven>(porost->GetOrg_UrovenMN());
                zapis("T_POR", *porost, [&](const QString& c) -> std::optional<QVariant> {
                    if (c.startsWith(QLatin1String("ORG_UR"))) {
                        // "ORG_UR" has six characters, so "ORG_UR2" gives "2" and the index 1. A
                        // stand with a single level gets null in ORG_UR2 and ORG_UR3.
                        const int i = c.mid(6).toInt() - 1;
                        return i < int(urovne.size()) ? QVariant(urovne[size_t(i)]->ORG_UROVEN) : QVariant();
                    }
                    if (c == QLatin1String("OLH"))
                        return QVariant(1);
                    if (c == QLatin1String("POR_TEXT"))
                        return QVariant(porost->GetPropertyAsString(QStringLiteral("POR_TEXT_1Radek")));
                    return std::nullopt;
                });
                // Numbers the categories of one stand from 0 in the order of the set. The counter
                // moves when a row's PORADI column is asked for, and it starts again with the next
                // stand.
                int poradi = 0;
                for (auto* kat : Cleny<forest::TKategorie1>(porost->GetKategorie1MN()))
                    zapis("T_KATEG", *kat, [&](const QString& c) -> std::optional<QVariant> {
                        if (c == QLatin1String("PORADI"))
                            return QVariant(poradi++);
                        // KAT_SPEC belongs to the stand but is stored in its category rows, so
                        // they repeat the same value; NactiOddeleni carries it back to the stand.
                        if (c == QLatin1String("KAT_SPEC"))
                            return QVariant(porost->KAT_SPEC);
                        return std::nullopt;
                    });
                // Only a stand with a status gets a row in T_ZVS; a blank one leaves no trace
                // there.
                const QString statut = porost->GetPropertyAsString(QStringLiteral("ZVL_STATUT")).trimmed();
                if (!statut.isEmpty())
                    zapis("T_ZVS", *porost, [&](const QString& c) -> std::optional<QVariant> {
                        return c == QLatin1String("ZVL_STATUT") ? std::optional<QVariant>(statut) : std::nullopt;
                    });
                for (auto* psk : Cleny<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN())) {
                    kde = psk;
                    klic[QStringLiteral("PSK")] = psk->PSK;
                    zapis("T_PSK", *psk, [&](const QString& c) -> std::optional<QVariant> {
                        if (c == QLatin1String("TER_TYP"))
                            return QVariant(dialogs::DeleteSpacesOrZero(psk->GetPropertyAsString(c)));
                        return kladne(*psk, c);
                    });
                    for (auto* etaz : Cleny<forest::TEtaz>(psk->GetEtazMN())) {
                        kde = etaz;
                        klic[QStringLiteral("ETAZ")] = etaz->GetPropertyAsString(QStringLiteral("ETAZ"));
                        zapis("T_ETAZ", *etaz, {});
                        for (auto* dr : Cleny<forest::TDrevina>(etaz->GetDrevinaMN())) {
                            kde = dr;
                            klic[QStringLiteral("DR_ZKR")] = dr->GetPropertyAsString(QStringLiteral("DR_ZKR"));
                            // The share is part of the key, which keeps a species and its dead
                            // standing part (100) apart although their DR_ZKR is the same. Text
                            // that is no whole number becomes 0.
                            klic[QStringLiteral("PROC_SOUS")] = dr->GetPropertyAsString(QStringLiteral("PROC_SOUS")).toInt();
                            zapis("T_DREVIN", *dr, [&](const QString& c) -> std::optional<QVariant> {
                                if (c == QLatin1String("ZDR_REP"))
                                    return QVariant(QString(QLatin1String("")));
                                if (c == QLatin1String("HK"))
                                    return QVariant(0);
                                return std::nullopt;
                            });
                            // Duplicates have to go before the rows are written, and they go from
                            // the tree too, since the set itself is passed.
                            forest::SmazDuplicity(*dr->PoskozeniMN());
                            for (auto* skoda : Cleny<forest::TPoskozeni>(dr->PoskozeniMN())) {
                                // The cap is put into the element, so a value of 100 is 99 in the
                                // tree as well as in the row.
                                if (skoda->POSKOZ_R >= 100)
                                    skoda->POSKOZ_R = 99;
                                zapis("T_POSKOZ", *skoda, {});
                            }
                        }
                        // The walk is back at the storey, so klic is cut back to the path that
                        // leads to it before the afforestation rows are written.
                        klic.remove(QStringLiteral("DR_ZKR"));
                        klic.remove(QStringLiteral("PROC_SOUS"));
                        for (auto* zal : Cleny<forest::TZalesneni>(etaz->GetZalesneniMN()))
                            zapis("T_ZAL_DR", *zal, {});
                    }
                }
                // The rows that follow hang directly under the stand, so an error in them must
                // name the stand and not the last group or species visited.
                kde = porost;
                for (auto* bzl : Cleny<forest::TBezlesi>(porost->GetBezlesiMN()))
                    zapis("T_BZL", *bzl, [&](const QString& c) { return kladne(*bzl, c); });
                for (auto* jp : Cleny<forest::TJinyPozemek>(porost->GetJinyPozemekMN()))
                    zapis("T_JP", *jp, [&](const QString& c) { return kladne(*jp, c); });
            }
        }
    } catch (const EDatabaseError& e) {
        // The exception keeps its type, so callers catch it as before, but the message now begins
        // with the designation of the element in kde. A damage row has no step of its own there
        // and is reported under its species.
        throw EDatabaseError(QStringLiteral("%1 nelze uložit: %2").arg(Oznaceni(*kde), e.Message()));
    }
}

// ---- Loading -----------------------------------------------------------------

struct TCteniGMB::TDotazy : detail::TRadkyCelku {
    using TRadkyCelku::TRadkyCelku;
};

TCteniGMB::TCteniGMB(platform::db::TServerDatabase& db, TParLHC par)
    : db_(db), par_(par),
      dotazy_(std::make_unique<TDotazy>(
          db, QStringList{QStringLiteral("ODD")},
          [](const TTabulkaSchematu& t) {
              // The statement covers the whole plan, since only its id is bound; the compartment
              // is given later, as text, by otevri in NactiOddeleni. The order follows the table's
              // key.
              return QStringLiteral("select * from %1 where lhc_id = :id order by %2").arg(t.Plne, t.Klic.join(QStringLiteral(", ")).toLower());
          },
          [par](TServerQuery& q) { q.ParamByName(QStringLiteral("id")).SetAsInteger(par.Id); }))
{
}

// Must stand below the definition of TDotazy: the unique_ptr can delete it only where the type is
// complete.
TCteniGMB::~TCteniGMB() = default;

bool TCteniGMB::NactiLHC(forest::TLHC& lhc, QString& chyba)
{
    TServerQuery q(db_);
    // Code and id must both match. When no row does, chyba is filled and lhc is left as it was.
    q.SQL() << "select * from gmb.t_lhc where lhc_kod = :kod and lhc_id = :id";
    q.ParamByName(QStringLiteral("kod")).SetAsInteger(par_.Kod);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
    q.Open();
    if (q.IsEmpty()) {
        chyba = QStringLiteral("Ve schématu gmb není LHC %1.").arg(par_.Text());
        return false;
    }
    lhc.LHC_KOD = qint32(q.FieldByName(QStringLiteral("LHC_KOD")).AsInteger());
    lhc.LHC_KOD_ID = qint32(q.FieldByName(QStringLiteral("LHC_ID")).AsInteger());
    lhc.LHC_NAZ = q.FieldByName(QStringLiteral("LHC_NAZ")).AsString();
    lhc.LHP_OD = TextDatumu(q.FieldByName(QStringLiteral("LHP_OD")).AsDate());
    lhc.LHP_DO = TextDatumu(q.FieldByName(QStringLiteral("LHP_DO")).AsDate());
    return true;
}

std::vector<qint32> TCteniGMB::Oddeleni()
{
    TServerQuery q(db_);
    // Compartment 0 is left out of the list, and so is a null, for which the comparison does not
    // hold.
    q.SQL() << "select odd from gmb.t_odd where lhc_id = :id and odd <> 0 order by odd";
    q.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
    q.Open();
    std::vector<qint32> oddeleni;
    for (q.First(); !q.Eof(); q.Next())
        oddeleni.push_back(qint32(q.Fields(0).AsInteger()));
    return oddeleni;
}

forest::TOddeleni* TCteniGMB::NactiOddeleni(forest::TLHC& lhc, qint32 odd, QStringList& zpravy)
{
    auto otevri = [&](const char* tabulka) -> TServerQuery& {
        return dotazy_->Oddeleni(*TabulkaSchematu(TSchema::Gmb, QLatin1String(tabulka)), QString::number(odd));
    };
    // Copies the current row into the element. Shortened texts are reported once in the life of
    // this loader and not once per compartment, because the flag is a member; the message names
    // the first element concerned.
    auto precti = [&](const char* tabulka, const TServerQuery& q, TObecnyLesniPrvek& e) {
        bool oriznuto = false;
        detail::PrectiRadek(*TabulkaSchematu(TSchema::Gmb, QLatin1String(tabulka)), q, e, KlicTabulky(QLatin1String(tabulka)),
                            [&](const QString& s) { return VlastnostCteniGMB(QLatin1String(tabulka), s); }, oriznuto);
        if (oriznuto && !hlasenoOriznuti_) {
            hlasenoOriznuti_ = true;
            zpravy << QStringLiteral("Některé texty LHC %1 jsou delší než jejich sloupec a byly zkráceny (první v %2).").arg(par_.Text(), Oznaceni(e));
        }
    };
    // The new compartment is a member of the set in lhc and is picked up as its current element;
    // the pointer returned at the end refers to that member.
    forest::TLesniMnozina* mn = lhc.GetOddeleniMN();
    mn->SetNovyPrvekVzdy(QString::number(odd));
    auto* oddeleni = dynamic_cast<forest::TOddeleni*>(mn->AktualniPrvek());
    oddeleni->SetODD(odd);
    // The rows of each level under the elements of the level above, found
    // by the key as read (not the normalised designations).
    QHash<QString, TObecnyLesniPrvek*> rodice{{detail::KlicRadku(otevri("T_ODD"), Klic().mid(0, 2)), oddeleni}};
    // Reads one table under the elements in rodice, which must already hold the level above. The
    // first delkaRodice key columns find the parent; the new element is then filed under the
    // table's full key and returned for the next level. A storey is found under its group by 6
    // columns, LHC_ID to PSK, and filed under 7, with ETAZ added.
    auto uroven = [&](const char* tabulka, int delkaRodice, const char* oznaceni, auto mnozina, auto&& poNacteni) {
        QHash<QString, TObecnyLesniPrvek*> nove;
        TServerQuery& q = otevri(tabulka);
        const QStringList klic = KlicTabulky(QLatin1String(tabulka));
        // Starting from First() lets a table be walked again, as happens with T_ETAZ further down.
        for (q.First(); !q.Eof(); q.Next()) {
            const QString klicRodice = detail::KlicRadku(q, Klic().mid(0, delkaRodice));
            TObecnyLesniPrvek* rodic = rodice.value(klicRodice);
            // A row without a parent is reported and left out. It is not filed in nove either, so
            // rows below it find no parent and are reported in their turn.
            if (!rodic) {
                zpravy << QStringLiteral("Řádek tabulky %1 oddělení %2 nemá nadřazený řádek; vynechán.").arg(QLatin1String(tabulka)).arg(odd);
                continue;
            }
            forest::TLesniMnozina* m = mnozina(*rodic);
            const QString nazev = q.FieldByName(QLatin1String(oznaceni)).AsString();
            // A species and its dead standing part (PROC_SOUS 100) share a
            // code: the part is a member of its own.
            if (QLatin1String(tabulka) == QLatin1String("T_DREVIN") && q.FieldByName(QStringLiteral("PROC_SOUS")).AsInteger() == 100 &&
                m->JePrvekPodleHodnotyProperty(QStringLiteral("DR_ZKR"), nazev))
                m->SetNovyPrvekVzdy(nazev + QStringLiteral("s"));
            else
                m->SetNovyNeboAktualniPrvek(nazev);
            auto* e = dynamic_cast<TObecnyLesniPrvek*>(m->AktualniPrvek());
            if (!e)
                continue;
            // The member's name may have got an "s" added, so the property is set to the row's own
            // code: a dead part kept as "SMs" still has DR_ZKR "SM".
            e->SetPropertyAsString(QLatin1String(oznaceni), nazev);
            poNacteni(q, *e, nazev);
            // Where several rows share a key, as in T_ZAL_DR or T_POSKOZ, the last one replaces
            // the others in this hash. Nothing is hung under those tables, and their results are
            // not used.
            nove.insert(detail::KlicRadku(q, klic), e);
        }
        return nove;
    };
    using forest::TLesniMnozina;
    const QHash<QString, TObecnyLesniPrvek*> oddeleniKlic = rodice;
    // The old rodice is used during the call and replaced after it. The static_casts here and
    // below rely on rodice holding elements of a single level. For a part, only its designation is
    // taken from the row.
    rodice = uroven("T_DIL", 2, "DIL", [](TObecnyLesniPrvek& o) -> TLesniMnozina* { return static_cast<forest::TOddeleni&>(o).DilecMN(); },
                    [](const TServerQuery&, TObecnyLesniPrvek& e, const QString& dil) { static_cast<forest::TDilec&>(e).SetDIL(dil); });
    // A stand: its levels extended to three entries, each named by its
    // column's text ("1", "2", "3" when texts repeat).
    rodice = uroven("T_POR", 3, "POR", [](TObecnyLesniPrvek& d) -> TLesniMnozina* { return static_cast<forest::TDilec&>(d).GetPorostMN(); },
                    [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString& por) {
                        auto& porost = static_cast<forest::TPorost&>(e);
                        porost.SetPOR(por);
                        precti("T_POR", q, porost);
                        // Set after precti, so the number taken from the column's text is the one
                        // that stays.
                        porost.MAJ_KOD = dialogs::DigitsToInt(q.FieldByName(QStringLiteral("MAJ_KOD")).AsString());
                        forest::TOrg_UrovenMN* urovne = porost.GetOrg_UrovenMN();
                        for (int u = 1; u <= 3; ++u) {
                            const QString text = q.FieldByName(QStringLiteral("ORG_UR%1").arg(u)).AsString();
                            auto existujici = Cleny<forest::TOrg_Uroven>(urovne);
                            if (int(existujici.size()) < u) {
                                urovne->SetNovyPrvek(text);
                                // An unchanged count shows that the set took no new entry because
                                // the name was there already. With the texts 5, 5 and 7 the second
                                // entry is therefore named "2", and the numbers set below are
                                // still 5, 5 and 7.
                                if (Cleny<forest::TOrg_Uroven>(urovne).size() == existujici.size())
                                    urovne->SetNovyPrvekVzdy(QString::number(u));
                                existujici = Cleny<forest::TOrg_Uroven>(urovne);
                            }
                            if (int(existujici.size()) >= u)
                                existujici[size_t(u - 1)]->ORG_UROVEN = dialogs::DigitsToInt(text);
                        }
                        const QString text = q.FieldByName(QStringLiteral("POR_TEXT")).AsString();
                        if (!text.isEmpty())
                            porost.PorText()->Lines << text;
                        porost.HIST_LHC = dialogs::DigitsToInt(q.FieldByName(QStringLiteral("HIST_LHC")).AsString());
                    });
    // Kept under its own name because the special cases below look up stands directly. The calls
    // for T_KATEG, T_BZL and T_JP do not assign rodice, so it stays at the stands for them.
    const QHash<QString, TObecnyLesniPrvek*> porosty = rodice;
    {
        TServerQuery& q = otevri("T_ZVS");
        QSet<TObecnyLesniPrvek*> majiStatut;
        // T_ZVS and T_POR have the same five key columns, so the row's key finds the stand itself.
        // If a stand has more rows, the first one counts.
        for (q.First(); !q.Eof(); q.Next())
            if (TObecnyLesniPrvek* p = porosty.value(detail::KlicRadku(q, KlicTabulky(QStringLiteral("T_POR")))); p && !majiStatut.contains(p)) {
                majiStatut.insert(p);
                p->SetPropertyAsString(QStringLiteral("ZVL_STATUT"), q.FieldByName(QStringLiteral("ZVL_STATUT")).AsString());
            }
    }
    uroven("T_KATEG", 5, "KATEGORIE", [](TObecnyLesniPrvek& p) -> TLesniMnozina* { return static_cast<forest::TPorost&>(p).GetKategorie1MN(); },
           [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) {
               precti("T_KATEG", q, e);
               // The value goes up to the stand that owns the category. With several category
               // rows, the last one read decides.
               if (auto* porost = dynamic_cast<forest::TPorost*>(porosty.value(detail::KlicRadku(q, KlicTabulky(QStringLiteral("T_POR"))))))
                   porost->KAT_SPEC = dialogs::DigitsToInt(q.FieldByName(QStringLiteral("KAT_SPEC")).AsString());
           });
    uroven("T_BZL", 5, "BZL", [](TObecnyLesniPrvek& p) -> TLesniMnozina* { return static_cast<forest::TPorost&>(p).GetBezlesiMN(); },
           [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) { precti("T_BZL", q, e); });
    uroven("T_JP", 5, "JP", [](TObecnyLesniPrvek& p) -> TLesniMnozina* { return static_cast<forest::TPorost&>(p).GetJinyPozemekMN(); },
           [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) { precti("T_JP", q, e); });
    rodice = porosty;
    const QHash<QString, TObecnyLesniPrvek*> skupiny =
        uroven("T_PSK", 5, "PSK", [](TObecnyLesniPrvek& p) -> TLesniMnozina* { return static_cast<forest::TPorost&>(p).GetPorostniSkupinaMN(); },
               [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) { precti("T_PSK", q, e); });
    rodice = skupiny;
    const QHash<QString, TObecnyLesniPrvek*> etaze =
        uroven("T_ETAZ", 6, "ETAZ", [](TObecnyLesniPrvek& s) -> TLesniMnozina* { return static_cast<forest::TPorostniSkupina&>(s).GetEtazMN(); },
               [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString& etaz) {
                   precti("T_ETAZ", q, e);
                   // Overrides what precti set with the aligned form of the code. The hash key is
                   // still built from the row's raw text, so the species below find their storey.
                   e.SetPropertyAsString(QStringLiteral("ETAZ"), dialogs::AlignCode3NoZero(etaz));
               });
    rodice = etaze;
    const QHash<QString, TObecnyLesniPrvek*> dreviny =
        uroven("T_DREVIN", 7, "DR_ZKR", [](TObecnyLesniPrvek& e) -> TLesniMnozina* { return static_cast<forest::TEtaz&>(e).GetDrevinaMN(); },
               [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) { precti("T_DREVIN", q, e); });
    uroven("T_ZAL_DR", 7, "ZAL_DR", [](TObecnyLesniPrvek& e) -> TLesniMnozina* { return static_cast<forest::TEtaz&>(e).GetZalesneniMN(); },
           [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) { precti("T_ZAL_DR", q, e); });
    // The storey's afforestation kind and area as its row has them, over
    // what the afforestation rows made of them.
    {
        TServerQuery& q = otevri("T_ETAZ");
        // This second pass has to follow T_ZAL_DR, or the afforestation rows would overwrite it. A
        // null column is skipped and leaves what those rows made.
        for (q.First(); !q.Eof(); q.Next())
            if (TObecnyLesniPrvek* e = etaze.value(detail::KlicRadku(q, KlicTabulky(QStringLiteral("T_ETAZ")))))
                for (const char* sloupec : {"ZAL_DRUH", "ZAL_P"})
                    if (!q.FieldByName(QLatin1String(sloupec)).IsNull())
                        e->SetPropertyAsString(QLatin1String(sloupec), q.FieldByName(QLatin1String(sloupec)).AsString());
    }
    // Damage is matched by all nine columns, PROC_SOUS included, so it lands on the living species
    // or on its dead part as stored.
    rodice = dreviny;
    uroven("T_POSKOZ", 9, "POSKOZ_D", [](TObecnyLesniPrvek& d) -> TLesniMnozina* { return static_cast<forest::TDrevina&>(d).PoskozeniMN(); },
           [&](const TServerQuery& q, TObecnyLesniPrvek& e, const QString&) { precti("T_POSKOZ", q, e); });
    // A stand group's designation comes from its storeys.
    for (TObecnyLesniPrvek* s : skupiny) {
        // Can be asked for only once the storeys are loaded. A blank result leaves the designation
        // read from T_PSK.
        const QString psk = s->GetPropertyAsString(QStringLiteral("PSKzEtaziProKont1"));
        if (!psk.trimmed().isEmpty())
            s->SetPropertyAsString(QStringLiteral("PSK"), psk);
    }
    // Stays after the last property is set, as these changes come from loading and not from
    // editing.
    oddeleni->NulujBylEditovanRekurz();
    return oddeleni;
}

// ---- Code lists ----------------------------------------------------------------

QString TCiselnikyGMB::Hledej(const char* sql, const QString& kod, const QStringList& cisla)
{
    // Returns the first column of the first row found. The entries of cisla fill :p0, :p1 and so
    // on in order. If the code is unknown, the result is the code between hyphens, so a missing 12
    // shows as "-12-".
    TServerQuery q(db_);
    q.SQL() << QLatin1String(sql);
    for (int i = 0; i < cisla.size(); ++i) {
        bool ok = false;
        const qint64 n = cisla[i].trimmed().toLongLong(&ok);
        // Text that is no whole number ends the search before the query is opened: "12a" gives
        // "-12a-". Spaces around a number do no harm.
        if (!ok)
            return QLatin1Char('-') + kod + QLatin1Char('-');
        q.ParamByName(QStringLiteral("p%1").arg(i)).SetAsInteger(n);
    }
    // Not every statement names the plan; the one in NazevKatastru has no :lhc to bind.
    if (q.Params().FindParam(QStringLiteral("lhc")))
        q.ParamByName(QStringLiteral("lhc")).SetAsInteger(lhcId_);
    q.Open();
    return q.IsEmpty() ? QLatin1Char('-') + kod + QLatin1Char('-') : q.Fields(0).AsString();
}

QString TCiselnikyGMB::JmenoOLH(const QString& kod)
{
    return Hledej("select jmeno from gmb.c_054 where lhc_id = :lhc and kod = :p0", kod, {kod});
}

QString TCiselnikyGMB::NazevMajitele(const QString& kod, const QString& druh)
{
    // Both values must be numbers. If druh is not, the result still shows kod between the hyphens.
    return Hledej("select maj_naz from gmb.c_maj where lhc_id = :lhc and maj_kod = :p0 and maj_druh = :p1", kod, {kod, druh});
}

QString TCiselnikyGMB::NazevOrgUrovne(const QString& kod, const QString& poradi)
{
    return Hledej("select popis from gmb.c_org_ur where kod = :p0 and lhc_id = :lhc and poradi = :p1", kod, {kod, poradi});
}

QString TCiselnikyGMB::NazevKatastru(const QString& kod) { return Hledej("select popis from gmb.c_ku where kod = :p0", kod, {kod}); }

// ---- A whole export --------------------------------------------------------------

bool TUlozeniGMB::Zacni(forest::TLHC& lhc, bool prepis, QString& chyba)
{
    try {
        // Comes first so that the lock, the test, the delete and the insert belong to one
        // transaction. On success it is still open when the method returns, ready for the rows of
        // the compartments.
        db_.StartTransaction();
        ZamkniLHCProTransakci(db_, par_, 1);
        TServerQuery q(db_);
        // The "for update" holds an existing row until the transaction ends, so it cannot change
        // between the test of prepis and the delete.
        q.SQL() << "select lhc_kod from gmb.t_lhc where lhc_id = :id for update";
        q.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
        q.Open();
        if (!q.IsEmpty() && !prepis)
            return Selhani(QStringLiteral("LHC s LHC_ID %1 už ve schématu gmb je; --prepis jej nahradí.").arg(par_.Id), chyba);
        TServerQuery smaz(db_);
        // With no earlier row this deletes nothing, so a first export and a replacement take the
        // same path.
        smaz.SQL() << "delete from gmb.t_lhc where lhc_id = :id";
        smaz.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
        smaz.ExecSQL();
        // The writer is kept in a member for use after this method. The plan's own row is written
        // at once, ahead of the compartments that carry its id.
        zapis_ = std::make_unique<TZapisGMB>(db_, par_.Id);
        zapis_->ZapisLHC(lhc);
    } catch (const EDatabaseError& e) {
        return Selhani(QStringLiteral("LHC %1 nelze uložit do schématu gmb: %2").arg(par_.Text(), e.Message()), chyba);
    }
    return true;
}

} // namespace storage
