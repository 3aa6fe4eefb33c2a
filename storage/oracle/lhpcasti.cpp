/*
 * Copies, moves and deletes parts of a unit by SQL that runs wholly inside the database. Each
 * statement on a part's rows takes its condition from Podminka and the values from Svaz, so those
 * two must agree on the parameter names. Copies and moves go through Prenes, which opens a
 * savepoint, locks both units, has the checks made, copies table by table and for a move deletes
 * the source rows last. The table order of TabulkyCasti serves copying as it stands and deleting
 * in reverse. Work is left uncommitted in the caller's transaction.
 */
#include "storage/oracle/lhpcasti.h"

#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/schema.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/types.h"

#include <QRegularExpression>

namespace storage {

using platform::db::EDatabaseError;
using platform::db::TServerQuery;

namespace {

// The condition of the part's rows in a table, its values bound by `svaz`.
QString Podminka(const QString& tabulka, const TCastLHC& c)
{
    // The unit and compartment always limit the rows; the rest depends on both the part and the
    // table. Group "12/A/b/3" gives odd, dil, por and psk on ETAZ, but odd, dil and por on POROST.
    QString w = QStringLiteral("lhc_kod = :kod and lhc_kod_id = :id and odd = :odd");
    if (c.OddId)
        w += QStringLiteral(" and odd_id = :oddid");
    if (c.Druh != TDruhCasti::Oddeleni)
        w += QStringLiteral(" and dil = :dil and por = :por");
    // POROST is also asked about for parts below a stand, when the destination is checked for the
    // stand row. Leaving psk out there makes the condition find the stand; the same holds for the
    // BZL and JP numbers below.
    if (c.Druh == TDruhCasti::Skupina && tabulka != QLatin1String("POROST"))
        w += QStringLiteral(" and psk = :psk");
    if (c.Druh == TDruhCasti::Bezlesi && tabulka == QLatin1String("BEZLESI"))
        w += QStringLiteral(" and bzl = :cislo");
    if (c.Druh == TDruhCasti::JinyPozemek && tabulka == QLatin1String("JINE_POZ"))
        w += QStringLiteral(" and jp = :cislo");
    return w;
}

void Svaz(TServerQuery& q, const TParLHC& par, const TCastLHC& c)
{
    // Podminka leaves out names the part or table doesn't need, so a value whose parameter is not
    // in the statement is skipped. This lets one function serve the select, insert and delete
    // statements.
    auto nastav = [&](const char* jmeno, const QVariant& v) {
        if (platform::db::TParam* p = q.Params().FindParam(QLatin1String(jmeno)))
            p->SetValue(v);
    };
    nastav("kod", par.Kod);
    nastav("id", par.Id);
    nastav("odd", c.Odd);
    if (c.OddId)
        nastav("oddid", *c.OddId);
    nastav("dil", c.Dil);
    nastav("por", c.Por);
    nastav("psk", c.Psk);
    nastav("cislo", c.Cislo);
}

// The tables of a part, in the order of copying.
QStringList TabulkyCasti(TDruhCasti druh)
{
    // The first table of each list has a second use: callers count its rows to decide whether the
    // part exists. Keep the part's own table in front when changing a list.
    const QStringList skupiny{QStringLiteral("POROST_SKUP"), QStringLiteral("PS_V_KU"), QStringLiteral("ETAZ"),
                              QStringLiteral("DREV_ZALES"), QStringLiteral("DREVINA"), QStringLiteral("SKODY")};
    switch (druh) {
    case TDruhCasti::Skupina:
        return skupiny;
    case TDruhCasti::Bezlesi:
        return {QStringLiteral("BEZLESI")};
    case TDruhCasti::JinyPozemek:
        return {QStringLiteral("JINE_POZ")};
    default:
        return QStringList{QStringLiteral("POROST"), QStringLiteral("BEZLESI"), QStringLiteral("JINE_POZ"), QStringLiteral("PREKRYV")} + skupiny;
    }
}

} // namespace

bool TCastLHC::Rozeber(const QString& text, TCastLHC& cast, QString& chyba)
{
    // DIL and POR are one character each, and nine digits at most keep the numbers within qint32.
    // The BZL and JP forms are tried before the group code, so "12/A/b/BZL:3" is non-forest
    // element 3, while "12/A/b/BZL:x" falls through to a group whose Psk is "BZL:x".
    static const QRegularExpression tvar(QStringLiteral("^(\\d{1,9})(?:/([^/]{1})/([^/]{1})(?:/(?:(BZL|JP):(\\d{1,9})|([^/]{1,12})))?)?$"));
    const QRegularExpressionMatch m = tvar.match(text);
    if (!m.hasMatch()) {
        chyba = QStringLiteral("Chybná část LHC „%1“: ODD, ODD/DIL/POR, ODD/DIL/POR/PSK, ODD/DIL/POR/BZL:n nebo ODD/DIL/POR/JP:n.").arg(text);
        return false;
    }
    // The reset also clears OddId, which the text form cannot express; a caller that wants one
    // ODD_ID has to set it after this call.
    cast = {};
    cast.Odd = m.captured(1).toInt();
    cast.Dil = m.captured(2);
    cast.Por = m.captured(3);
    cast.Druh = cast.Dil.isEmpty() ? TDruhCasti::Oddeleni : TDruhCasti::Porost;
    if (m.captured(4) == QLatin1String("BZL"))
        cast.Druh = TDruhCasti::Bezlesi;
    else if (m.captured(4) == QLatin1String("JP"))
        cast.Druh = TDruhCasti::JinyPozemek;
    else if (!m.captured(6).isEmpty()) {
        cast.Druh = TDruhCasti::Skupina;
        cast.Psk = m.captured(6);
    }
    // Parts without a BZL or JP number capture nothing here, which toInt turns into 0.
    cast.Cislo = m.captured(5).toInt();
    return true;
}

QString TCastLHC::Text() const
{
    QString t = QString::number(Odd);
    if (Druh != TDruhCasti::Oddeleni)
        t += QLatin1Char('/') + Dil + QLatin1Char('/') + Por;
    if (Druh == TDruhCasti::Skupina)
        t += QLatin1Char('/') + Psk;
    if (Druh == TDruhCasti::Bezlesi || Druh == TDruhCasti::JinyPozemek)
        t += (Druh == TDruhCasti::Bezlesi ? QStringLiteral("/BZL:") : QStringLiteral("/JP:")) + QString::number(Cislo);
    return t;
}

qint64 TCastiLHC::Pocet(const QString& tabulka, const TParLHC& par, const TCastLHC& cast)
{
    TServerQuery q(db_);
    q.SQL() << QStringLiteral("select count(*) from lhp.%1 where %2").arg(tabulka.toLower(), Podminka(tabulka, cast));
    Svaz(q, par, cast);
    q.Open();
    return q.Fields(0).AsInteger();
}

void TCastiLHC::KopirujTabulku(const QString& tabulka, const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast,
                               std::optional<qint32> oddId)
{
    const TTabulkaSchematu& t = *TabulkaSchematu(TSchema::Lhp, tabulka);
    QStringList sloupce;
    for (const TSloupecSchematu& s : t.Sloupce)
        sloupce << s.Jmeno.toLower();
    // The source's columns, the destination's keys in place of its own.
    auto vyber = [&](bool prirazeneOddId) {
        QStringList v;
        // The list follows the same column order as `sloupce`, because INSERT ... SELECT pairs
        // columns by position. Without an assigned ODD_ID the source's own column is selected and
        // its value carried over.
        for (const TSloupecSchematu& s : t.Sloupce)
            v << (s.Jmeno == QLatin1String("LHC_KOD")                           ? QStringLiteral(":ckod")
                  : s.Jmeno == QLatin1String("LHC_KOD_ID")                      ? QStringLiteral(":cid")
                  : s.Jmeno == QLatin1String("ODD_ID") && prirazeneOddId ? QStringLiteral(":codd")
                                                                                : s.Jmeno.toLower());
        return v.join(QStringLiteral(", "));
    };
    // The rows of the part, or the one source row `radek` (its ctid).
    auto proved = [&](std::optional<qint32> id, const QString& radek = {}) {
        TServerQuery q(db_);
        q.SQL() << QStringLiteral("insert into %1 (%2) select %3 from %1").arg(t.Plne, sloupce.join(QStringLiteral(", ")), vyber(id.has_value()))
                << QStringLiteral("where %1").arg(Podminka(tabulka, cast));
        if (!radek.isEmpty())
            q.SQL() << "and ctid = :radek::tid";
        Svaz(q, zdroj, cast);
        // The destination's keys need names of their own: Svaz has just bound :kod and :id to the
        // source unit for the where clause of the same statement.
        q.ParamByName(QStringLiteral("ckod")).SetAsInteger(cil.Kod);
        q.ParamByName(QStringLiteral("cid")).SetAsInteger(cil.Id);
        if (id)
            q.ParamByName(QStringLiteral("codd")).SetAsInteger(*id);
        if (!radek.isEmpty())
            q.ParamByName(QStringLiteral("radek")).SetAsString(radek);
        q.ExecSQL();
    };
    // ODD_ID -1 is itself the last resort, so there is nothing to fall back on; an error goes
    // straight up to OdBodu, which undoes the whole part.
    if (oddId == -1) {
        proved(oddId);
        return;
    }
    // PostgreSQL refuses further statements in a transaction after an error until it returns to a
    // savepoint. The whole table is tried first in one statement, and the slower row-by-row way is
    // taken only when that fails.
    db_.Savepoint("kopie_tabulky");
    try {
        proved(oddId);
        db_.ReleaseSavepoint("kopie_tabulky");
        return;
    } catch (const EDatabaseError&) {
        db_.RollbackToSavepoint("kopie_tabulky");
    }
    // Some rows are refused under the ODD_ID (the assigned or the source's):
    // each row goes on its own, a refused one tried once more with ODD_ID -1.
    QStringList radky;
    {
        TServerQuery q(db_);
        q.SQL() << QStringLiteral("select ctid::text from %1 where %2").arg(t.Plne, Podminka(tabulka, cast));
        Svaz(q, zdroj, cast);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            radky << q.Fields(0).AsString();
    }
    // The row addresses were all read before the first insert, so rows added by this loop are not
    // visited by it.
    for (const QString& radek : radky) {
        db_.Savepoint("kopie_radku");
        try {
            proved(oddId, radek);
            db_.ReleaseSavepoint("kopie_radku");
        } catch (const EDatabaseError&) {
            db_.RollbackToSavepoint("kopie_radku");
            // This second attempt is not caught here. If the row is refused under -1 as well, the
            // exception leaves the function and no row of the part stays copied.
            proved(-1, radek);
        }
    }
    // Rolling back to a savepoint keeps it defined, so it still has to be released here. That also
    // drops any kopie_radku left by refused rows.
    db_.ReleaseSavepoint("kopie_tabulky");
}

// The numbers come from the stand rows alone; ODD_IDs that occur only in other tables are not
// listed.
QList<qint32> TCastiLHC::OddIdVCili(const TParLHC& cil, qint32 odd)
{
    TServerQuery q(db_);
    q.SQL() << "select distinct odd_id from lhp.porost where lhc_kod = :kod and lhc_kod_id = :id and odd = :odd order by odd_id";
    q.ParamByName(QStringLiteral("kod")).SetAsInteger(cil.Kod);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(cil.Id);
    q.ParamByName(QStringLiteral("odd")).SetAsInteger(odd);
    q.Open();
    QList<qint32> id;
    for (q.First(); !q.Eof(); q.Next())
        id << qint32(q.Fields(0).AsInteger());
    return id;
}

std::optional<qint32> TCastiLHC::PrvniOddIdVCili(const TParLHC& cil, qint32 odd)
{
    const QList<qint32> id = OddIdVCili(cil, odd);
    // The list is ordered, so this is the lowest ODD_ID; an empty result leaves the copy with the
    // source's.
    return id.isEmpty() ? std::nullopt : std::optional<qint32>(id.first());
}

// Expects both units locked and a savepoint open, as Prenes arranges. The checks come before the
// first insert, so a false return has written nothing.
bool TCastiLHC::KopirujBezZamku(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<qint32> oddId,
                                QString& chyba)
{
    if (Pocet(TabulkyCasti(cast.Druh).first(), zdroj, cast) == 0) {
        chyba = QStringLiteral("V LHC %1 není část %2.").arg(zdroj.Text(), cast.Text());
        return false;
    }
    TServerQuery lhc(db_);
    lhc.SQL() << "select count(*) from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id";
    lhc.ParamByName(QStringLiteral("kod")).SetAsInteger(cil.Kod);
    lhc.ParamByName(QStringLiteral("id")).SetAsInteger(cil.Id);
    lhc.Open();
    if (lhc.Fields(0).AsInteger() == 0) {
        chyba = QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" neexistuje.").arg(cil.Kod).arg(cil.Id);
        return false;
    }
    // The part as the destination will have it: under the assigned ODD_ID,
    // else under the source's.
    TCastLHC vCili = cast;
    // With neither an assignment nor an OddId in the part, the counts below cover the
    // compartment's stands under any ODD_ID.
    if (oddId)
        vCili.OddId = oddId;
    const bool porostVCili = cast.Druh != TDruhCasti::Oddeleni && Pocet(QStringLiteral("POROST"), cil, vCili) > 0;
    const std::pair<TDruhCasti, const char*> refusals[] = {{TDruhCasti::Porost, "porost"}, {TDruhCasti::Skupina, "PSK"},
                                                           {TDruhCasti::Bezlesi, "BZL"}, {TDruhCasti::JinyPozemek, "JP"}};
    // A compartment is not in this list: one that the destination already has is not refused here,
    // and its rows go on to the copy. For the other kinds, an existing stand is required before
    // the part's own table is asked.
    for (const auto& [druh, nazev] : refusals) {
        if (cast.Druh != druh || !porostVCili)
            continue;
        const QString tabulka = druh == TDruhCasti::Porost ? QStringLiteral("POROST") : TabulkyCasti(druh).first();
        if (Pocet(tabulka, cil, vCili) > 0) {
            chyba = QStringLiteral("Nelze kopírovat, %1 už existuje.").arg(QLatin1String(nazev));
            return false;
        }
    }
    // A stand group or a land element of a stand the destination lacks
    // brings the stand row along.
    if (cast.Druh != TDruhCasti::Oddeleni && cast.Druh != TDruhCasti::Porost && !porostVCili) {
        // Copying group "12/A/b/3" into a unit without stand 12/A/b thus writes the POROST row
        // first, then POROST_SKUP and the tables after it.
        TCastLHC porost = cast;
        porost.Druh = TDruhCasti::Porost;
        KopirujTabulku(QStringLiteral("POROST"), zdroj, cil, porost, oddId);
    }
    for (const QString& tabulka : TabulkyCasti(cast.Druh))
        KopirujTabulku(tabulka, zdroj, cil, cast, oddId);
    return true;
}

void TCastiLHC::SmazTabulku(const QString& tabulka, const TParLHC& par, const TCastLHC& cast)
{
    TServerQuery q(db_);
    q.SQL() << QStringLiteral("delete from lhp.%1 where %2").arg(tabulka.toLower(), Podminka(tabulka, cast));
    Svaz(q, par, cast);
    q.ExecSQL();
}

void TCastiLHC::SmazBezZamku(const TParLHC& zdroj, const TCastLHC& cast, bool plne)
{
    // Only the table list shrinks when `plne` is false; the part keeps its kind. For a stand the
    // condition therefore has no psk, and the rows of all its groups go.
    QStringList tabulky = TabulkyCasti(plne ? cast.Druh : TDruhCasti::Skupina);
    std::reverse(tabulky.begin(), tabulky.end()); // the stand row last
    for (const QString& t : tabulky)
        SmazTabulku(t, zdroj, cast);
}

namespace {

// Runs `prace` from a savepoint: a failure returns to it with the message.
template <class F>
bool OdBodu(platform::db::TServerDatabase& db, QString& chyba, const QString& co, F&& prace)
{
    // `prace` returns false for a refusal and has then filled `chyba` itself; database errors
    // arrive as exceptions and get `co` in front of their message. Either way the changes since
    // the savepoint are undone, while the caller's earlier work in the transaction remains.
    try {
        db.Savepoint("cast_lhc");
        if (!prace()) {
            db.RollbackToSavepoint("cast_lhc");
            return false;
        }
        db.ReleaseSavepoint("cast_lhc");
        return true;
    } catch (const EDatabaseError& e) {
        // The rollback can throw too; catching that keeps the first error as the one reported.
        try {
            db.RollbackToSavepoint("cast_lhc");
        } catch (const EDatabaseError&) {
            // The connection is gone: the caller's transaction is lost whole.
        }
        chyba = QStringLiteral("%1: %2").arg(co, e.Message());
        return false;
    }
}

} // namespace

bool TCastiLHC::Kopiruj(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, QString& chyba)
{
    return Prenes(zdroj, cil, cast, std::nullopt, false, chyba);
}

bool TCastiLHC::Kopiruj(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<qint32> oddId, QString& chyba)
{
    // Wrapping even an empty oddId counts as an assignment, which keeps Prenes from looking up the
    // destination's ODD_ID.
    return Prenes(zdroj, cil, cast, TPrirazeniOddId{oddId}, false, chyba);
}

bool TCastiLHC::Presun(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, QString& chyba)
{
    return Prenes(zdroj, cil, cast, std::nullopt, true, chyba);
}

bool TCastiLHC::Presun(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<qint32> oddId, QString& chyba)
{
    return Prenes(zdroj, cil, cast, TPrirazeniOddId{oddId}, true, chyba);
}

bool TCastiLHC::Prenes(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<TPrirazeniOddId> prirazeni,
                       bool presun, QString& chyba)
{
    const QString co = presun ? QStringLiteral("Část %1 nelze přesunout") : QStringLiteral("Část %1 nelze zkopírovat");
    return OdBodu(db_, chyba, co.arg(cast.Text()), [&] {
        // The locks come before the ODD_ID lookup and the existence counts, so that what those
        // find is read under them.
        ZamkniLHCProTransakci(db_, zdroj);
        ZamkniLHCProTransakci(db_, cil);
        // Say the destination holds compartment 12 under ODD_IDs 3 and 7. No assignment gives 3,
        // an assignment of 7 gives 7, and an assignment without an Id keeps the source's.
        const std::optional<qint32> oddId = prirazeni ? prirazeni->Id : PrvniOddIdVCili(cil, cast.Odd);
        if (!KopirujBezZamku(zdroj, cil, cast, oddId, chyba))
            return false;
        // Reached only after every table was copied. Moving a group or a land element leaves the
        // source's stand row in place, since their table lists lack POROST; PorostMaRadky tells
        // whether anything in these three tables still belongs to it.
        if (presun)
            SmazBezZamku(zdroj, cast);
        return true;
    });
}

bool TCastiLHC::PorostMaRadky(const TParLHC& zdroj, const TCastLHC& cast)
{
    TCastLHC porost = cast;
    // As a stand, the part loses its psk, BZL or JP limit, so the counts cover the whole stand.
    // PREKRYV rows are not considered.
    porost.Druh = TDruhCasti::Porost;
    for (const char* t : {"POROST_SKUP", "BEZLESI", "JINE_POZ"})
        if (Pocet(QLatin1String(t), zdroj, porost) > 0)
            return true;
    return false;
}

bool TCastiLHC::Smaz(const TParLHC& zdroj, const TCastLHC& cast, QString& chyba, bool plne)
{
    return OdBodu(db_, chyba, QStringLiteral("Část %1 nelze smazat").arg(cast.Text()), [&] {
        ZamkniLHCProTransakci(db_, zdroj);
        // Without this count, deleting a part that isn't there would pass as success. It looks at
        // the part's own table even when `plne` is false, so an existing stand without groups
        // succeeds with nothing deleted.
        if (Pocet(TabulkyCasti(cast.Druh).first(), zdroj, cast) == 0) {
            chyba = QStringLiteral("V LHC %1 není část %2.").arg(zdroj.Text(), cast.Text());
            return false;
        }
        SmazBezZamku(zdroj, cast, plne);
        return true;
    });
}

} // namespace storage
