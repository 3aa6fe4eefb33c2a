/*
 * Translates between the tree of forest elements and the rows of the lhp schema, in both
 * directions. For writing, ZapisLHC inserts the unit's own row at once, ZapisOddeleni walks one
 * compartment from the top down and queues its rows in a shared batch, and Dopis must close the
 * save by sending what is still queued. For reading, NactiOddeleni takes a compartment's rows
 * table by table and hangs them under their parents, which it finds through maps keyed by the
 * designations of the levels above. One table of renamed columns serves both directions, and
 * positions written as DR_ID tie the damage rows to their species.
 */
#include "storage/oracle/lhpstrom.h"

#include "storage/oracle/hodnoty.h"
#include "storage/oracle/prejmenovani.h"
#include "storage/oracle/vkladani.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/derived.h"
#include "forest/model/entitybase.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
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

using forest::TObecnyLesniPrvek;
using platform::db::EDatabaseError;
using platform::db::TServerQuery;

namespace {

using detail::Oznaceni;
using detail::TPrejmenovani;

// Columns whose property is not of their own name ("" none).
constexpr TPrejmenovani kPrejmenovani[] = {
    {"LHC", "ETAT_TC", "", ""},           {"LHC", "NAHRANO", "", ""},          {"LHC", "VERZE", "", ""},
    {"POROST", "OLH", "OLH_98", "OLH_98n"}, {"POROST", "OR_UR1_KOD", "", ""},   {"POROST", "OR_UR2_KOD", "", ""},
    {"POROST", "OR_UR3_KOD", "", ""},     {"POROST", "POR_TEXT", "", ""},      {"PREKRYV", "KATEG_URC", "", ""},
    {"DREVINA", "DR_ID", "", ""},         {"DREVINA", "VYB_STR", "VYB_STRInt", "VYB_STR"},
    {"DREVINA", "PODIL_TN", "", ""},      {"DREVINA", "OBJ_SOUSI", "OBJ_SOUS", ""},
    {"DREVINA", "PROC_SOUSI", "PROC_SOUS", "PROC_SOUS"}, {"SKODY", "DR_ZKR", "", ""},
    {"SKODY", "DR_ID", "", ""},           {"DREV_ZALES", "ZAL_ID", "", ""},    {"BEZLESI", "BZL_ID", "", ""},
    {"JINE_POZ", "JP_ID", "", ""},        {"JINE_POZ", "MAJ_KOD", "MAJ_KOD", "MAJ_KOD_PUV"},
};

// The key columns of the unit, compartment and the levels above a row.
const QStringList& KlicoveSloupce()
{
    // The reader leaves these columns out when it copies a row into properties, because the place
    // in the tree already expresses them. Where the element's own designation matters, the reader
    // sets it separately.
    static const QStringList k{QStringLiteral("LHC_KOD"), QStringLiteral("LHC_KOD_ID"), QStringLiteral("ODD"), QStringLiteral("ODD_ID"),
                               QStringLiteral("DIL"),     QStringLiteral("POR"),        QStringLiteral("PSK"), QStringLiteral("ETAZ")};
    return k;
}

template <class T>
std::vector<T*> ClenyMN(framework::TEntity* mn)
{
    return forest::Cleny<T>(mn);
}

} // namespace

// An empty result means that the column has no property; PlanSloupce then writes nothing into it
// unless an earlier rule supplies the value.
QString VlastnostZapisu(const QString& tabulka, const QString& sloupec) { return detail::Vlastnost(kPrejmenovani, tabulka, sloupec, true); }

QString VlastnostCteni(const QString& tabulka, const QString& sloupec) { return detail::Vlastnost(kPrejmenovani, tabulka, sloupec, false); }

// ---- Writing --------------------------------------------------------------

struct TZapisLHP::TKlic {
    // The designations of the levels above the row being written. One instance goes through a
    // whole compartment and is overwritten in place, so a level must be set before the rows below
    // it are written.
    qint32 Odd = 0;
    qint32 OddId = 0;
    QString Dil, Por, Psk, Etaz, DrZkr;
    // Zero-based position of the species in its storey, needed by the damage rows.
    qint32 DrId = 0;
};

// Two ways of inserting: vkladani_ writes the single LHC row directly, davka_ collects the many
// rows of the compartments.
TZapisLHP::TZapisLHP(platform::db::TServerDatabase& db, TParLHC par)
    : db_(db), par_(par), vkladani_(std::make_unique<TVkladani>(db, TSchema::Lhp)), davka_(std::make_unique<TDavkaRadku>(db, TSchema::Lhp))
{
}

// Defined here because unique_ptr needs the complete types of its members to destroy them.
TZapisLHP::~TZapisLHP() = default;

void TZapisLHP::ZapisLHC(forest::TLHC& lhc, qint32 verze)
{
    vkladani_->Vloz(QStringLiteral("LHC"), [&](const TSloupecSchematu& s) -> QVariant {
        if (s.Jmeno == QLatin1String("LHC_KOD"))
            return par_.Kod;
        if (s.Jmeno == QLatin1String("LHC_KOD_ID"))
            return par_.Id;
        // The column holds the sum of two properties, and NactiLHC takes it apart again: 1200 and
        // 300 are stored as 1500, and 1500 - 1200 gives back 300.
        if (s.Jmeno == QLatin1String("ETAT_TC"))
            return lhc.ETAT_TO + lhc.ETAT_TV;
        if (s.Jmeno == QLatin1String("NAHRANO"))
            return QDate::currentDate();
        if (s.Jmeno == QLatin1String("VERZE"))
            return verze;
        // The remaining columns pass through the property's text, which HodnotaSloupce turns into
        // a value for the column.
        return HodnotaSloupce(s, lhc.GetPropertyAsString(VlastnostZapisu(QStringLiteral("LHC"), s.Jmeno)));
    });
}

// Where a column's value comes from; decided once per table.
enum class TZdrojHodnoty { Kod, Id, Odd, OddId, Dil, Por, Psk, Etaz, DrZkr, DrId, Poradi, Nula, OrgUroven, PrvniRadek, Kladne, TerTyp, Orezany, Vlastnost, Nic };

// Vlastnost is filled only for the sources that read a property, Uroven only for OrgUroven, where
// it counts from 0.
struct TPlanSloupce {
    TZdrojHodnoty Zdroj;
    QString Vlastnost;
    int Uroven = 0;
};

namespace {

// The first matching rule wins, so the exceptions for single tables stand before the general rule
// at the end, which looks for a property.
TPlanSloupce PlanSloupce(const QString& tabulka, const QString& c)
{
    using Z = TZdrojHodnoty;
    const std::pair<const char*, Z> klic[] = {{"LHC_KOD", Z::Kod}, {"LHC_KOD_ID", Z::Id}, {"ODD", Z::Odd},
                                              {"ODD_ID", Z::OddId}, {"DIL", Z::Dil}, {"POR", Z::Por}};
    for (const auto& [jmeno, zdroj] : klic)
        if (c == QLatin1String(jmeno))
            return {zdroj, {}};
    // In these two tables the row is written from the stand group itself, so PSK falls through to
    // the group's property; rows below the group take it from the key.
    if (c == QLatin1String("PSK") && tabulka != QLatin1String("POROST_SKUP") && tabulka != QLatin1String("PS_V_KU"))
        return {Z::Psk, {}};
    // The same split for ETAZ: the storey's own row reads its property, rows below it take the
    // key.
    if (c == QLatin1String("ETAZ") && tabulka != QLatin1String("ETAZ"))
        return {Z::Etaz, {}};
    if (tabulka == QLatin1String("SKODY") && c == QLatin1String("DR_ZKR"))
        return {Z::DrZkr, {}};
    // Must stand before the list of index columns. There DR_ID means the row's own position, while
    // a damage row needs the position of the species it belongs to.
    if (tabulka == QLatin1String("SKODY") && c == QLatin1String("DR_ID"))
        return {Z::DrId, {}};
    // Numbers that the tree does not hold; they are the element's position within its parent,
    // counted from 0 by ZapisPorost.
    for (const char* index : {"KATEG_URC", "DR_ID", "ZAL_ID", "BZL_ID", "JP_ID"})
        if (c == QLatin1String(index))
            return {Z::Poradi, {}};
    if (c == QLatin1String("PODIL_TN"))
        return {Z::Nula, {}};
    // The digit after the five characters OR_UR, less one, is the index: OR_UR2_KOD gives 2 - 1 =
    // 1, the second level.
    if (tabulka == QLatin1String("POROST") && c.startsWith(QLatin1String("OR_UR")))
        return {Z::OrgUroven, {}, c.mid(5, 1).toInt() - 1};
    // The column is written from a property with another name; NactiOddeleni puts the text back as
    // a line of PorText.
    if (tabulka == QLatin1String("POROST") && c == QLatin1String("POR_TEXT"))
        return {Z::PrvniRadek, QStringLiteral("POR_TEXT_1Radek")};
    if (tabulka == QLatin1String("POROST_SKUP") && (c == QLatin1String("KVAL_P") || c == QLatin1String("LES_URAD")))
        return {Z::Kladne, c};
    if (tabulka == QLatin1String("POROST_SKUP") && c == QLatin1String("TER_TYP"))
        return {Z::TerTyp, c};
    if (tabulka == QLatin1String("ETAZ") && c.endsWith(QLatin1String("_NAL")))
        return {Z::Orezany, c};
    const QString vlastnost = VlastnostZapisu(tabulka, c);
    return vlastnost.isEmpty() ? TPlanSloupce{Z::Nic, {}} : TPlanSloupce{Z::Vlastnost, vlastnost};
}

} // namespace

// `k` must describe the levels above `e`, and `poradi` counts only in tables with an index column.
// The plan of a table is made with its first row and kept in plany_, so the name comparisons of
// PlanSloupce are not repeated for each row.
void TZapisLHP::ZapisPrvek(const QString& tabulka, TObecnyLesniPrvek& e, const TKlic& k, int poradi)
{
    std::vector<TPlanSloupce>& plan = plany_[tabulka];
    const TTabulkaSchematu& t = vkladani_->Tabulka(tabulka);
    if (plan.empty())
        for (const TSloupecSchematu& s : t.Sloupce)
            plan.push_back(PlanSloupce(tabulka, s.Jmeno));
    davka_->Pridej(tabulka, [&](const TSloupecSchematu& s) -> QVariant {
        // The column's position comes from its address, so `s` must be an element of t.Sloupce
        // itself; a copy of the column description would give a meaningless index.
        const TPlanSloupce& p = plan[size_t(&s - t.Sloupce.data())];
        switch (p.Zdroj) {
        case TZdrojHodnoty::Kod:
            return par_.Kod;
        case TZdrojHodnoty::Id:
            return par_.Id;
        case TZdrojHodnoty::Odd:
            return k.Odd;
        case TZdrojHodnoty::OddId:
            return k.OddId;
        case TZdrojHodnoty::Dil:
            return k.Dil;
        case TZdrojHodnoty::Por:
            return k.Por;
        case TZdrojHodnoty::Psk:
            return k.Psk;
        case TZdrojHodnoty::Etaz:
            return k.Etaz;
        case TZdrojHodnoty::DrZkr:
            return k.DrZkr;
        case TZdrojHodnoty::DrId:
            return k.DrId;
        case TZdrojHodnoty::Poradi:
            return poradi;
        case TZdrojHodnoty::Nula:
            return 0;
        case TZdrojHodnoty::OrgUroven: {
            // The cast holds because PlanSloupce gives this source to POROST alone, and
            // ZapisPorost passes a TPorost for that table. A level the stand does not have stays
            // empty.
            const auto urovne = ClenyMN<forest::TOrg_Uroven>(static_cast<forest::TPorost&>(e).GetOrg_UrovenMN());
            return p.Uroven < int(urovne.size()) ? QVariant(urovne[size_t(p.Uroven)]->ORG_UROVEN) : QVariant();
        }
        case TZdrojHodnoty::Kladne: {
            // Text that is no number reads as 0, so an empty text, "0" and "-1" all leave the
            // column empty, while "3" is stored as 3.
            const qint32 v = e.GetPropertyAsString(p.Vlastnost).trimmed().toInt();
            return v > 0 ? QVariant(v) : QVariant();
        }
        case TZdrojHodnoty::TerTyp: {
            // An empty type counts as "0". A type is stored only when the code table lists it,
            // otherwise the column stays empty, so ZapisOddeleni must have loaded the list first.
            QString typ = dialogs::DeleteSpaces(e.GetPropertyAsString(p.Vlastnost));
            if (typ.isEmpty())
                typ = QStringLiteral("0");
            return terenniTypy_ && terenniTypy_->contains(typ) ? HodnotaSloupce(s, typ) : QVariant();
        }
        case TZdrojHodnoty::Orezany:
            return HodnotaSloupce(s, e.GetPropertyAsString(p.Vlastnost).trimmed());
        case TZdrojHodnoty::PrvniRadek:
        case TZdrojHodnoty::Vlastnost:
            return HodnotaSloupce(s, e.GetPropertyAsString(p.Vlastnost));
        case TZdrojHodnoty::Nic:
            break;
        }
        return {};
    }, prvek_);
}

void TZapisLHP::ZapisOddeleni(forest::TOddeleni& oddeleni)
{
    if (!terenniTypy_) {
        // The terrain types of the code table, read once for the save.
        terenniTypy_ = std::make_unique<QSet<QString>>();
        TServerQuery q(db_);
        q.SQL() << "select ter_typ from lhp.ter_typy";
        q.Open();
        // The 'g' format writes no trailing zeros, so a code read as 21.0 becomes "21" and can be
        // compared with the property's text.
        for (q.First(); !q.Eof(); q.Next())
            terenniTypy_->insert(QString::number(q.Fields(0).AsFloat(), 'g', 15));
    }
    TKlic k;
    k.Odd = oddeleni.ODD;
    QString id;
    // The operation returns the compartment's number as text; text that is no number gives 0.
    forest::ProvedOperaci(oddeleni, QStringLiteral("Id_z_Orgur"), {}, &id);
    k.OddId = id.toInt();
    // Follows the walk for the error message: the compartment until the first stand is reached,
    // then the stand being written.
    TObecnyLesniPrvek* kde = &oddeleni;
    try {
        for (forest::TDilec* dilec : ClenyMN<forest::TDilec>(oddeleni.DilecMN())) {
            k.Dil = dilec->DIL;
            for (forest::TPorost* porost : ClenyMN<forest::TPorost>(dilec->GetPorostMN())) {
                kde = porost;
                ZapisPorost(*porost, k);
            }
        }
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(QStringLiteral("%1 nelze uložit: %2").arg(Oznaceni(*kde), e.Message()));
    }
    // Whole compartments go in batches of this many rows or more.
    constexpr qsizetype kRadkuDavky = 20000;
    // Checked only between compartments, so a batch can grow past the limit: 19,900 waiting rows
    // and 500 new ones leave as 20,400. The call stands outside the try block because the batch
    // may hold rows of several compartments, and `kde` would name the wrong element.
    if (davka_->Pocet() >= kRadkuDavky)
        davka_->Odesli();
}

// Has to run after the last compartment and before the commit. ZapisOddeleni leaves anything under
// 20,000 rows queued, so a small unit may reach the database only here.
void TZapisLHP::Dopis()
{
    davka_->Odesli();
    davka_->Cekej();
}

// The argument must be a TPorost, since the cast is not checked. Rows are queued parent first:
// owner, stand, groups, storeys, species, then damage. Some values are tidied in the tree itself
// on the way, and those changes remain after the save.
void TZapisLHP::ZapisPorost(TObecnyLesniPrvek& prvek, TKlic& k)
{
    auto& porost = static_cast<forest::TPorost&>(prvek);
    k.Por = porost.POR;
    // Label of the stand, handed to the batch with each of its rows.
    prvek_ = Oznaceni(porost);
    // One owner row for each MAJ_KOD in the whole save, since majitele_ lasts across compartments.
    // The first stand with the code decides MAJ_DRUH; later stands add nothing. Inserting the code
    // again for the next stand would repeat the row.
    if (!majitele_.contains(porost.MAJ_KOD)) {
        majitele_.insert(porost.MAJ_KOD);
        davka_->Pridej(QStringLiteral("MAJETEK"), [&](const TSloupecSchematu& s) -> QVariant {
            if (s.Jmeno == QLatin1String("LHC_KOD"))
                return par_.Kod;
            if (s.Jmeno == QLatin1String("LHC_KOD_ID"))
                return par_.Id;
            if (s.Jmeno == QLatin1String("MAJ_NAZ"))
                return QStringLiteral("nevyplněn");
            // Each column not named above receives MAJ_DRUH, so a further column in this table
            // would need a branch of its own.
            return s.Jmeno == QLatin1String("MAJ_KOD") ? porost.MAJ_KOD : porost.MAJ_DRUH;
        }, prvek_);
    }
    // A blank value is replaced in the tree, not just in the row.
    if (porost.SDR_POR.trimmed().isEmpty())
        porost.SDR_POR = QStringLiteral("N");
    ZapisPrvek(QStringLiteral("POROST"), porost, k);
    int i = 0;
    for (auto* kategorie : ClenyMN<forest::TKategorie1>(porost.GetKategorie1MN()))
        ZapisPrvek(QStringLiteral("PREKRYV"), *kategorie, k, i++);
    for (auto* skupina : ClenyMN<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN())) {
        k.Psk = skupina->PSK;
        // One stand group gives two rows; the reader joins them again by DIL, POR and PSK.
        ZapisPrvek(QStringLiteral("PS_V_KU"), *skupina, k);
        ZapisPrvek(QStringLiteral("POROST_SKUP"), *skupina, k);
        for (auto* etaz : ClenyMN<forest::TEtaz>(skupina->GetEtazMN())) {
            k.Etaz = etaz->GetPropertyAsString(QStringLiteral("ETAZ"));
            ZapisPrvek(QStringLiteral("ETAZ"), *etaz, k);
            int d = 0;
            for (auto* drevina : ClenyMN<forest::TDrevina>(etaz->GetDrevinaMN())) {
                k.DrZkr = drevina->GetPropertyAsString(QStringLiteral("DR_ZKR"));
                // Set before d is raised, so that the damage rows carry the same DR_ID as the
                // species row: the second species of a storey has 1 in both tables.
                k.DrId = d;
                ZapisPrvek(QStringLiteral("DREVINA"), *drevina, k, d++);
                forest::SmazDuplicity(*drevina->PoskozeniMN());
                // The kinds the species' rows take; a kind equal to the
                // state is written as 98, or as 99 when 98 is taken.
                QSet<qint32> druhy;
                // A full pass before anything is written, because a later row may already use 98.
                // With rows of kind 3, state 3 and kind 98, state 1, the first one must become 99.
                for (auto* skoda : ClenyMN<forest::TPoskozeni>(drevina->PoskozeniMN()))
                    if (skoda->POSKOZ_D != skoda->POSKOZ_ST)
                        druhy.insert(skoda->POSKOZ_D);
                for (auto* skoda : ClenyMN<forest::TPoskozeni>(drevina->PoskozeniMN())) {
                    // The cap stays in the tree after the save, unlike the kind, which is put back
                    // below.
                    if (skoda->POSKOZ_R >= 100)
                        skoda->POSKOZ_R = 99;
                    const qint32 puvodni = skoda->POSKOZ_D;
                    if (puvodni == skoda->POSKOZ_ST) {
                        // Kind 3 with state 3 is written as 98 if no other row of the species has
                        // that kind. The number is then entered among the taken ones, so a second
                        // such row gets 99.
                        skoda->POSKOZ_D = druhy.contains(98) ? 99 : 98;
                        druhy.insert(skoda->POSKOZ_D);
                    }
                    // ZapisPrvek reads the kind from the element, so the substitute has to sit
                    // there during the call. It is taken back on success and on any exception, and
                    // the user's tree keeps the original kind.
                    try {
                        ZapisPrvek(QStringLiteral("SKODY"), *skoda, k);
                    } catch (...) {
                        skoda->POSKOZ_D = puvodni;
                        throw;
                    }
                    skoda->POSKOZ_D = puvodni;
                }
            }
            int z = 0;
            for (auto* zalesneni : ClenyMN<forest::TZalesneni>(etaz->GetZalesneniMN()))
                ZapisPrvek(QStringLiteral("DREV_ZALES"), *zalesneni, k, z++);
        }
    }
    // The rows that follow hang directly on the stand, and the same key goes on to the next stand;
    // a PSK or ETAZ of the last group must not reach them.
    k.Psk.clear();
    k.Etaz.clear();
    i = 0;
    for (auto* bzl : ClenyMN<forest::TBezlesi>(porost.GetBezlesiMN()))
        ZapisPrvek(QStringLiteral("BEZLESI"), *bzl, k, i++);
    i = 0;
    for (auto* jp : ClenyMN<forest::TJinyPozemek>(porost.GetJinyPozemekMN()))
        ZapisPrvek(QStringLiteral("JINE_POZ"), *jp, k, i++);
}

// ---- Reading --------------------------------------------------------------

struct TCteniLHP::TDotazy : detail::TRadkyCelku {
    using TRadkyCelku::TRadkyCelku;
};

// Sends no statement of its own; it hands over how to build the select of a table and how to bind
// the unit's pair.
TCteniLHP::TCteniLHP(platform::db::TServerDatabase& db, TParLHC par)
    : db_(db), par_(par),
      dotazy_(std::make_unique<TDotazy>(
          db, QStringList{QStringLiteral("ODD"), QStringLiteral("ODD_ID")},
          [](const TTabulkaSchematu& t) {
              // Selects the rows of the whole unit, not of one compartment; the ODD and ODD_ID
              // named above pick the compartment when NactiOddeleni asks for it.
              return QStringLiteral("select * from %1 where lhc_kod = :kod and lhc_kod_id = :id order by %2")
                  .arg(t.Plne, t.Klic.join(QStringLiteral(", ")).toLower());
          },
          [par](TServerQuery& q) {
              // The pair is captured by value, since the function is kept after the constructor's
              // argument is gone.
              q.ParamByName(QStringLiteral("kod")).SetAsInteger(par.Kod);
              q.ParamByName(QStringLiteral("id")).SetAsInteger(par.Id);
          }))
{
}

TCteniLHP::~TCteniLHP() = default;

// A missing unit returns false before `lhc` or `verze` is touched. The version returned is the one
// that a later TUlozeniLHP::Zacni compares with the stored one.
bool TCteniLHP::NactiLHC(forest::TLHC& lhc, qint32& verze, QString& chyba)
{
    TServerQuery q(db_);
    q.SQL() << "select * from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id";
    q.ParamByName(QStringLiteral("kod")).SetAsInteger(par_.Kod);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
    q.Open();
    if (q.IsEmpty()) {
        chyba = QStringLiteral("V databázi LHP není LHC %1.").arg(par_.Text());
        return false;
    }
    lhc.LHC_KOD = qint32(q.FieldByName(QStringLiteral("LHC_KOD")).AsInteger());
    lhc.LHC_KOD_ID = qint32(q.FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger());
    lhc.LHP_OD = TextDatumu(q.FieldByName(QStringLiteral("LHP_OD")).AsDate());
    lhc.LHP_DO = TextDatumu(q.FieldByName(QStringLiteral("LHP_DO")).AsDate());
    lhc.LHC_NAZ = q.FieldByName(QStringLiteral("LHC_NAZ")).AsString();
    lhc.ETAT_TO = qint32(q.FieldByName(QStringLiteral("ETAT_TO")).AsInteger());
    // Must follow the line that reads ETAT_TO, because the column holds the sum of both.
    lhc.ETAT_TV = qint32(q.FieldByName(QStringLiteral("ETAT_TC")).AsInteger()) - lhc.ETAT_TO;
    lhc.PUVOD_DAT = q.FieldByName(QStringLiteral("PUVOD_DAT")).AsString();
    lhc.StoredKREB_KOD = q.FieldByName(QStringLiteral("KREB_KOD")).AsString();
    verze = qint32(q.FieldByName(QStringLiteral("VERZE")).AsInteger());
    return true;
}

// Compartments have no table here and are known only from their stands, so one without stands is
// not listed.
std::vector<std::pair<qint32, qint32>> TCteniLHP::Oddeleni()
{
    TServerQuery q(db_);
    q.SQL() << "select distinct odd, odd_id from lhp.porost where lhc_kod = :kod and lhc_kod_id = :id order by odd, odd_id";
    q.ParamByName(QStringLiteral("kod")).SetAsInteger(par_.Kod);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
    q.Open();
    std::vector<std::pair<qint32, qint32>> oddeleni;
    for (q.First(); !q.Eof(); q.Next())
        oddeleni.emplace_back(qint32(q.Fields(0).AsInteger()), qint32(q.Fields(1).AsInteger()));
    return oddeleni;
}

namespace {

// The key of a row: the levels' designations (DIL, POR, PSK, ETAZ) down to
// `uroven` and a further column.
QString KlicRadku(const TServerQuery& q, int uroven, const QString& dalsi = {})
{
    // The level says how many designations are joined: 2 gives DIL and POR, the key of a stand; 3
    // adds PSK; 4 adds ETAZ. With DR_ID as the further column, level 4 identifies a species.
    QStringList sloupce = QStringList{QStringLiteral("DIL"), QStringLiteral("POR"), QStringLiteral("PSK"), QStringLiteral("ETAZ")}.mid(0, uroven);
    if (!dalsi.isEmpty())
        sloupce << dalsi;
    return detail::KlicRadku(q, sloupce);
}

} // namespace

// Returns nullptr when the compartment has no stand, before anything is added to `lhc`. The tables
// are read parent first, because each level looks its parents up in the map filled by the level
// above. A row without a parent is reported and left out, and the reading goes on.
forest::TOddeleni* TCteniLHP::NactiOddeleni(forest::TLHC& lhc, qint32 odd, qint32 oddId, QStringList& zpravy)
{
    // The separator keeps pairs apart: without it, 1 with 12 and 11 with 2 would both be "112".
    const QString klicOddeleni = QString::number(odd) + QChar(0x1f) + QString::number(oddId);
    auto otevri = [&](const char* tabulka) -> TServerQuery& {
        return dotazy_->Oddeleni(*TabulkaSchematu(TSchema::Lhp, QLatin1String(tabulka)), klicOddeleni);
    };
    // Each column not of the key into the property it holds.
    auto precti = [&](const char* tabulka, const TServerQuery& q, TObecnyLesniPrvek& e, const QString& oznaceni) {
        bool oriznuto = false;
        detail::PrectiRadek(*TabulkaSchematu(TSchema::Lhp, QLatin1String(tabulka)), q, e, KlicoveSloupce() + QStringList{oznaceni},
                            [&](const QString& s) { return VlastnostCteni(QLatin1String(tabulka), s); }, oriznuto);
        // Reported once for the whole reader, not for each compartment; the message names the
        // first element affected.
        if (oriznuto && !hlasenoOriznuti_) {
            hlasenoOriznuti_ = true;
            zpravy << QStringLiteral("Některé texty LHC %1 jsou delší než jejich sloupec a byly zkráceny (první v %2).").arg(par_.Text(), Oznaceni(e));
        }
    };
    TServerQuery& porosty = otevri("POROST");
    if (porosty.IsEmpty())
        return nullptr;
    forest::TLesniMnozina* mn = lhc.GetOddeleniMN();
    // Asks for a new member even if the number is there already, since two compartments may share
    // ODD and differ in ODD_ID.
    mn->SetNovyPrvekVzdy(QString::number(odd));
    auto* oddeleni = dynamic_cast<forest::TOddeleni*>(mn->AktualniPrvek());
    oddeleni->SetODD(odd);
    oddeleni->ODD_ID = oddId;
    oddeleni->SetRId(oddId);
    // The owners' kinds, which the stand rows do not hold.
    if (!druhyMajitelu_) {
        // Loaded with the first compartment that has stands and kept for the later ones.
        druhyMajitelu_ = std::make_unique<QHash<qint32, qint32>>();
        TServerQuery m(db_);
        m.SQL() << "select maj_kod, maj_druh from lhp.majetek where lhc_kod = :kod and lhc_kod_id = :id";
        m.ParamByName(QStringLiteral("kod")).SetAsInteger(par_.Kod);
        m.ParamByName(QStringLiteral("id")).SetAsInteger(par_.Id);
        m.Open();
        for (m.First(); !m.Eof(); m.Next())
            druhyMajitelu_->insert(qint32(m.Fields(0).AsInteger()), qint32(m.Fields(1).AsInteger()));
    }
    QHash<QString, forest::TPorost*> porostyPodleKlice;
    for (porosty.First(); !porosty.Eof(); porosty.Next()) {
        const QString dil = porosty.FieldByName(QStringLiteral("DIL")).AsString();
        const QString por = porosty.FieldByName(QStringLiteral("POR")).AsString();
        forest::TDilecMN* dilce = oddeleni->DilecMN();
        // Several stand rows share one DIL, so an existing member is made current instead of
        // adding another.
        dilce->SetNovyNeboAktualniPrvek(dil);
        auto* dilec = dynamic_cast<forest::TDilec*>(dilce->AktualniPrvek());
        dilec->SetDIL(dil);
        dilec->GetPorostMN()->SetNovyNeboAktualniPrvek(por);
        auto* porost = dynamic_cast<forest::TPorost*>(dilec->GetPorostMN()->AktualniPrvek());
        porost->SetPOR(por);
        precti("POROST", porosty, *porost, {});
        // An owner code without a row in MAJETEK gives 0.
        porost->MAJ_DRUH = druhyMajitelu_->value(porost->MAJ_KOD);
        // The organisational levels, as many as the row names; an empty
        // level before a named one is level "0", as the Paradox reader
        // makes it, so that each level keeps its position.
        forest::TOrg_UrovenMN* urovne = porost->GetOrg_UrovenMN();
        // With only OR_UR3_KOD filled, say 7, the first two turns are skipped and the third adds
        // "0", "0" and "7", so the 7 stays at position 3. Empty levels after the last named one
        // add nothing.
        for (int u = 1; u <= 3; ++u) {
            const platform::db::TServerField& f = porosty.FieldByName(QStringLiteral("OR_UR%1_KOD").arg(u));
            if (f.IsNull())
                continue;
            auto existujici = ClenyMN<forest::TOrg_Uroven>(urovne);
            while (int(existujici.size()) < u) {
                const bool tato = int(existujici.size()) == u - 1;
                urovne->SetNovyPrvekVzdy(tato ? f.AsString() : QStringLiteral("0"));
                // The size is compared because the loop ends only when the set grows; a set that
                // refuses a member would otherwise keep it running forever.
                const auto pred = existujici.size();
                existujici = ClenyMN<forest::TOrg_Uroven>(urovne);
                if (existujici.size() == pred)
                    break; // the set took no member
                if (!tato)
                    existujici.back()->ORG_UROVEN = 0;
            }
            // Holds back the write when the set stopped short of the level.
            if (int(existujici.size()) >= u)
                existujici[size_t(u - 1)]->ORG_UROVEN = qint32(f.AsInteger());
        }
        const QString text = porosty.FieldByName(QStringLiteral("POR_TEXT")).AsString();
        if (!text.isEmpty())
            porost->PorText()->Lines << text;
        // Entered under DIL and POR, the key by which the four tables directly below look for
        // their stand.
        porostyPodleKlice.insert(KlicRadku(porosty, 2), porost);
    }
    // The key's separators are turned into spaces so that the user can read it.
    auto chybiRodic = [&](const char* tabulka, const QString& klic) {
        zpravy << QStringLiteral("Řádek tabulky %1 oddělení %2 (%3) nemá nadřazený řádek; vynechán.")
                      .arg(QLatin1String(tabulka))
                      .arg(odd)
                      .arg(QString(klic).replace(QChar(0x1f), QLatin1Char(' ')));
    };
    // The rows of a table under the elements of the level above, each made
    // current in its set by its designation and read.
    auto deti = [&](const char* tabulka, int uroven, const auto& rodice, auto mnozina, const char* oznaceni,
                    auto&& poNacteni) {
        // `rodice` must already be complete, and `uroven` must be the level its keys were built
        // with, or no parent is found.
        TServerQuery& q = otevri(tabulka);
        for (q.First(); !q.Eof(); q.Next()) {
            const QString klic = KlicRadku(q, uroven);
            const auto it = rodice.find(klic);
            if (it == rodice.end()) {
                chybiRodic(tabulka, klic);
                continue;
            }
            forest::TLesniMnozina* mn = mnozina(*it.value());
            const QString nazev = q.FieldByName(QLatin1String(oznaceni)).AsString();
            mn->SetNovyNeboAktualniPrvek(nazev);
            auto* e = dynamic_cast<TObecnyLesniPrvek*>(mn->AktualniPrvek());
            if (!e)
                continue;
            // Set by hand because precti skips the column named in `oznaceni`.
            e->SetPropertyAsString(QLatin1String(oznaceni), nazev);
            precti(tabulka, q, *e, QLatin1String(oznaceni));
            // Comes after the row is read; this is where an element is entered in the map for the
            // level below.
            poNacteni(q, *e);
        }
    };
    auto nic = [](const TServerQuery&, TObecnyLesniPrvek&) {};
    deti("PREKRYV", 2, porostyPodleKlice, [](forest::TPorost& p) -> forest::TLesniMnozina* { return p.GetKategorie1MN(); },
         "KATEGORIE", nic);
    QHash<QString, forest::TPorostniSkupina*> skupiny;
    deti("POROST_SKUP", 2, porostyPodleKlice, [](forest::TPorost& p) -> forest::TLesniMnozina* { return p.GetPorostniSkupinaMN(); },
         "PSK", [&](const TServerQuery& q, TObecnyLesniPrvek& e) { skupiny.insert(KlicRadku(q, 3), static_cast<forest::TPorostniSkupina*>(&e)); });
    {
        // Only KU_KOD comes from this table. Its rows make no elements, so one without a group or
        // with an empty code is passed over without a message.
        TServerQuery& q = otevri("PS_V_KU");
        for (q.First(); !q.Eof(); q.Next())
            if (auto it = skupiny.find(KlicRadku(q, 3)); it != skupiny.end() && !q.FieldByName(QStringLiteral("KU_KOD")).IsNull())
                it.value()->SetPropertyAsString(QStringLiteral("KU_KOD"), q.FieldByName(QStringLiteral("KU_KOD")).AsString());
    }
    QHash<QString, forest::TEtaz*> etaze;
    deti("ETAZ", 3, skupiny, [](forest::TPorostniSkupina& s) -> forest::TLesniMnozina* { return s.GetEtazMN(); }, "ETAZ",
         [&](const TServerQuery& q, TObecnyLesniPrvek& e) { etaze.insert(KlicRadku(q, 4), static_cast<forest::TEtaz*>(&e)); });
    // Keyed by DR_ID and not by DR_ZKR, because the damage rows are tied to the species by the
    // position that ZapisPorost wrote.
    QHash<QString, forest::TDrevina*> dreviny;
    deti("DREVINA", 4, etaze, [](forest::TEtaz& e) -> forest::TLesniMnozina* { return e.GetDrevinaMN(); }, "DR_ZKR",
         [&](const TServerQuery& q, TObecnyLesniPrvek& e) {
             dreviny.insert(KlicRadku(q, 4, QStringLiteral("DR_ID")), static_cast<forest::TDrevina*>(&e));
         });
    {
        // Not done through `deti`, whose lookup uses the levels alone, while a damage row finds
        // its species only with DR_ID added.
        TServerQuery& q = otevri("SKODY");
        for (q.First(); !q.Eof(); q.Next()) {
            const QString klic = KlicRadku(q, 4, QStringLiteral("DR_ID"));
            const auto it = dreviny.find(klic);
            if (it == dreviny.end()) {
                chybiRodic("SKODY", klic);
                continue;
            }
            forest::TLesniMnozina* mn = it.value()->PoskozeniMN();
            const QString druh = q.FieldByName(QStringLiteral("POSKOZ_D")).AsString();
            mn->SetNovyNeboAktualniPrvek(druh);
            // No designation is left out here, so POSKOZ_D is read like the other columns.
            if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(mn->AktualniPrvek()))
                precti("SKODY", q, *e, {});
        }
    }
    deti("DREV_ZALES", 4, etaze, [](forest::TEtaz& e) -> forest::TLesniMnozina* { return e.GetZalesneniMN(); }, "ZAL_DR", nic);
    deti("BEZLESI", 2, porostyPodleKlice, [](forest::TPorost& p) -> forest::TLesniMnozina* { return p.GetBezlesiMN(); }, "BZL", nic);
    deti("JINE_POZ", 2, porostyPodleKlice, [](forest::TPorost& p) -> forest::TLesniMnozina* { return p.GetJinyPozemekMN(); }, "JP", nic);
    // Stays last so that it reaches everything attached to the compartment above.
    oddeleni->NulujBylEditovanRekurz();
    return oddeleni;
}

} // namespace storage
