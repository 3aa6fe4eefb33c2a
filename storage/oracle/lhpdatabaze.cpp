/*
 * Runs the operations that touch a whole unit in the lhp schema: listing, deleting, renumbering,
 * copying, emptying the tables and opening a save. Self-contained changes pass a lambda to
 * VTransakci, which owns the commit, the rollback and the message; deletion, renumbering and
 * copying take the pair's advisory lock as their first step in it. TUlozeniLHP::Zacni instead
 * leaves its transaction open and hands over a ready writer, so that the compartments can follow
 * in the same transaction. The row version VERZE links a read with a later save.
 */
#include "storage/oracle/lhpdatabaze.h"

#include "storage/oracle/schema.h"
#include "storage/oracle/vkladani.h"

#include "forest/model/unittree.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/types.h"

namespace storage {

using platform::db::EDatabaseError;
using platform::db::TServerQuery;

namespace {

// The parameter names can be replaced so that one statement can carry two pairs: Precisluj and
// Kopiruj bind the old pair as :kod, :id and the new one as :nkod, :nid.
void NastavPar(TServerQuery& q, const TParLHC& par, const char* kod = "kod", const char* id = "id")
{
    q.ParamByName(QLatin1String(kod)).SetAsInteger(par.Kod);
    q.ParamByName(QLatin1String(id)).SetAsInteger(par.Id);
}

// Runs `prace` in a transaction of its own: committed when it returns,
// rolled back when it raises; false with the message then.
template <class F>
bool VTransakci(platform::db::TServerDatabase& db, QString& chyba, const QString& co, F&& prace)
{
    // A normal return of `prace` commits. An outcome that is no database error, such as a
    // statement that matched no row, must therefore leave through a captured variable, as
    // `nalezen` does below.
    try {
        db.StartTransaction();
        prace();
        db.Commit();
        return true;
    } catch (const EDatabaseError& e) {
        // StartTransaction may itself be what raised, and then there is nothing to roll back.
        if (db.InTransaction())
            db.Rollback();
        chyba = QStringLiteral("%1: %2").arg(co, e.Message());
        return false;
    }
}

// The row stays locked until the transaction ends, so the version compared in Zacni is still the
// stored one when the row is deleted. No row gives nullopt, which differs from version 0, the
// value Kopiruj writes.
std::optional<qint32> VerzeZamcena(platform::db::TServerDatabase& db, const TParLHC& par)
{
    TServerQuery q(db);
    q.SQL() << "select verze from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id for update";
    NastavPar(q, par);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return qint32(q.Fields(0).AsInteger());
}

} // namespace

// Needs an open transaction, because the lock ends with it. Schema 0 uses PostgreSQL's two-integer
// keys, any other value the single bigint key with Kod in the upper 32 bits: 4711 and 1 give 4711
// * 2^32 + 1 = 20233590931457. PostgreSQL keeps the two key spaces apart, so the same pair in the
// two forms does not block itself.
void ZamkniLHCProTransakci(platform::db::TServerDatabase& db, const TParLHC& par, int schema)
{
    TServerQuery q(db);
    if (schema == 0)
        q.SQL() << "select pg_advisory_xact_lock(:kod, :id)";
    else
        q.SQL() << "select pg_advisory_xact_lock((:kod::bigint << 32) + :id::bigint)";
    NastavPar(q, par);
    q.Open();
}

// Does not wait. It uses the same two-integer key as ZamkniLHCProTransakci with schema 0, so a
// lock held here makes a save from another connection wait, while the holding connection itself
// can still save. PostgreSQL counts repeated locks of one session, so each success needs its own
// UvolniLHC.
bool ZamkniLHC(platform::db::TServerDatabase& db, const TParLHC& par)
{
    TServerQuery q(db);
    q.SQL() << "select pg_try_advisory_lock(:kod, :id)";
    NastavPar(q, par);
    q.Open();
    return q.Fields(0).Value().toBool();
}

// Must run on the connection that took the lock; PostgreSQL releases a session lock for its own
// session only.
void UvolniLHC(platform::db::TServerDatabase& db, const TParLHC& par)
{
    TServerQuery q(db);
    q.SQL() << "select pg_advisory_unlock(:kod, :id)";
    NastavPar(q, par);
    q.Open();
}

std::vector<TPolozkaLHC> TLhpDatabaze::SeznamLHC()
{
    TServerQuery q(db_);
    q.SQL() << "select lhc_kod, lhc_kod_id, lhc_naz, verze from lhp.lhc order by lhc_kod, lhc_kod_id";
    q.Open();
    std::vector<TPolozkaLHC> seznam;
    for (q.First(); !q.Eof(); q.Next())
        seznam.push_back({qint32(q.Fields(0).AsInteger()), qint32(q.Fields(1).AsInteger()), q.Fields(2).AsString(),
                          qint32(q.Fields(3).AsInteger())});
    return seznam;
}

bool TLhpDatabaze::Existuje(const TParLHC& par)
{
    TServerQuery q(db_);
    q.SQL() << "select count(*) from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id";
    NastavPar(q, par);
    q.Open();
    // count(*) gives one row even when nothing matches, so the field can be read without asking
    // IsEmpty.
    return q.Fields(0).AsInteger() > 0;
}

bool TLhpDatabaze::Smaz(const TParLHC& par, QString& chyba)
{
    // Stays true when the transaction fails, so the message set by VTransakci is kept. A delete
    // that matches no row is no database error: it commits, and the missing unit is reported
    // afterwards.
    bool nalezen = true;
    const bool ok = VTransakci(db_, chyba, QStringLiteral("LHC %1 nelze smazat").arg(par.Text()), [&] {
        ZamkniLHCProTransakci(db_, par);
        TServerQuery q(db_);
        // Every row of the unit goes with its LHC row (ON DELETE CASCADE).
        q.SQL() << "delete from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id";
        NastavPar(q, par);
        q.ExecSQL();
        nalezen = q.RowsAffected() > 0;
    });
    if (ok && !nalezen)
        chyba = QStringLiteral("V databázi LHP není LHC %1.").arg(par.Text());
    return ok && nalezen;
}

// A pair that exists is refused, so renumbering a unit to its own pair is refused as well. Raising
// VERZE makes a save under the new pair fail in Zacni when it brings the version from before the
// renumbering.
bool TLhpDatabaze::Precisluj(const TParLHC& par, const TParLHC& novy, QString& chyba)
{
    bool nalezen = true;
    if (Existuje(novy)) {
        chyba = QStringLiteral("Nelze přejmenovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" již existuje.").arg(novy.Kod).arg(novy.Id);
        return false;
    }
    const bool ok = VTransakci(db_, chyba, QStringLiteral("LHC %1 nelze přečíslovat").arg(par.Text()), [&] {
        ZamkniLHCProTransakci(db_, par);
        ZamkniLHCProTransakci(db_, novy);
        TServerQuery q(db_);
        // The unit's rows follow their LHC row (ON UPDATE CASCADE).
        q.SQL() << "update lhp.lhc set lhc_kod = :nkod, lhc_kod_id = :nid, verze = verze + 1 where lhc_kod = :kod and lhc_kod_id = :id";
        NastavPar(q, par);
        NastavPar(q, novy, "nkod", "nid");
        q.ExecSQL();
        nalezen = q.RowsAffected() > 0;
    });
    if (ok && !nalezen)
        chyba = QStringLiteral("V databázi LHP není LHC %1.").arg(par.Text());
    return ok && nalezen;
}

namespace {

const char* const kSloupceSkupiny = "select lhc_kod, lhc_kod_id, odd, dil, por, psk, psk_p, psk_text from lhp.porost_skup";

} // namespace

void TLhpDatabaze::OtevriSkupinySApostrofem(TServerQuery& q)
{
    // The caller may pass a query that was already used; without the clearing, the new text would
    // be added to the old statement.
    q.Close();
    q.SQL().clear();
    q.SQL() << kSloupceSkupiny << "where lhc_kod_id = 0 and strpos(psk_text, :znak) > 0 order by lhc_kod, odd, odd_id, dil, por, psk";
    q.ParamByName(QStringLiteral("znak")).SetAsString(QStringLiteral("'"));
    q.Open();
}

void TLhpDatabaze::OtevriSkupinu(TServerQuery& q, const TKlicSkupiny& klic)
{
    q.Close();
    q.SQL().clear();
    q.SQL() << kSloupceSkupiny << "where lhc_kod = :kod and lhc_kod_id = 0 and odd = :odd and dil = :dil and por = :por and psk = :psk";
    q.ParamByName(QStringLiteral("kod")).SetAsInteger(klic.Kod);
    q.ParamByName(QStringLiteral("odd")).SetAsInteger(klic.Odd);
    q.ParamByName(QStringLiteral("dil")).SetAsString(klic.Dil);
    q.ParamByName(QStringLiteral("por")).SetAsString(klic.Por);
    q.ParamByName(QStringLiteral("psk")).SetAsString(klic.Psk);
    q.Open();
}

std::vector<TKlicSkupiny> TLhpDatabaze::KliceSkupinSApostrofem()
{
    TServerQuery q(db_);
    OtevriSkupinySApostrofem(q);
    std::vector<TKlicSkupiny> klice;
    for (q.First(); !q.Eof(); q.Next())
        klice.push_back({qint32(q.FieldByName(QStringLiteral("lhc_kod")).AsInteger()), qint32(q.FieldByName(QStringLiteral("odd")).AsInteger()),
                         q.FieldByName(QStringLiteral("dil")).AsString(), q.FieldByName(QStringLiteral("por")).AsString(),
                         q.FieldByName(QStringLiteral("psk")).AsString()});
    return klice;
}

QStringList TLhpDatabaze::SkupinySApostrofem()
{
    QStringList radky;
    // The three texts go into one arg call, which replaces its markers in a single pass, so a
    // percent sign with a digit inside Dil or Por is not taken for a marker.
    for (const TKlicSkupiny& k : KliceSkupinSApostrofem())
        radky << QStringLiteral("or( LHC_KOD=%1 and ODD=%2 and DIL='%3' and POR='%4' and PSK='%5' )").arg(k.Kod).arg(k.Odd).arg(k.Dil, k.Por, k.Psk);
    return radky;
}

bool TLhpDatabaze::VyprazdniTabulky(QString& chyba)
{
    return VTransakci(db_, chyba, QStringLiteral("Tabulky nebudou vyprázdněny"), [&] {
        // Walks the list backwards, against the order in which Kopiruj fills the tables, so rows
        // of later tables go before rows of earlier ones. Tables without LHC_KOD_ID belong to no
        // unit and are kept.
        const std::vector<TTabulkaSchematu>& tabulky = TabulkySchematu(TSchema::Lhp);
        for (auto t = tabulky.rbegin(); t != tabulky.rend(); ++t)
            if (t->Jmeno != QLatin1String("LHC") && t->Sloupec(QStringLiteral("LHC_KOD_ID")))
                db_.Exec(QStringLiteral("delete from %1").arg(t->Plne));
    });
}

bool TLhpDatabaze::Kopiruj(const TParLHC& par, TLhpDatabaze& cil, const TParLHC& novy, QString& chyba)
{
    if (!Existuje(par)) {
        chyba = QStringLiteral("V databázi LHP není LHC %1.").arg(par.Text());
        return false;
    }
    if (cil.Existuje(novy)) {
        chyba = QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" již existuje.").arg(novy.Kod).arg(novy.Id);
        return false;
    }
    // Compares the connection objects, not the databases: two connections to one database count as
    // different and take the row by row path.
    const bool stejna = &cil.db_ == &db_;
    return VTransakci(cil.db_, chyba, QStringLiteral("LHC %1 nelze zkopírovat").arg(par.Text()), [&] {
        ZamkniLHCProTransakci(cil.db_, novy);
        TVkladani vkladani(cil.db_, TSchema::Lhp);
        for (const TTabulkaSchematu& t : TabulkySchematu(TSchema::Lhp)) {
            if (!t.Sloupec(QStringLiteral("LHC_KOD_ID")))
                continue; // the code table TER_TYPY belongs to no unit
            // Parallel lists: the expression at one position fills the column at the same
            // position. LHC_KOD gets :nkod, VERZE gets 0, LHC_NAZ gets lhc_naz. With VERZE 0 the
            // first save of the copy writes version 1.
            QStringList sloupce, vyber;
            for (const TSloupecSchematu& s : t.Sloupce) {
                sloupce << s.Jmeno.toLower();
                vyber << (s.Jmeno == QLatin1String("LHC_KOD")      ? QStringLiteral(":nkod")
                          : s.Jmeno == QLatin1String("LHC_KOD_ID") ? QStringLiteral(":nid")
                          : s.Jmeno == QLatin1String("VERZE")      ? QStringLiteral("0")
                                                                   : s.Jmeno.toLower());
            }
            if (stejna) {
                // Inside the database: every column type copies as it is.
                TServerQuery q(db_);
                q.SQL() << QStringLiteral("insert into %1 (%2) select %3 from %1").arg(t.Plne, sloupce.join(QStringLiteral(", ")), vyber.join(QStringLiteral(", ")))
                        << "where lhc_kod = :kod and lhc_kod_id = :id";
                NastavPar(q, par);
                NastavPar(q, novy, "nkod", "nid");
                q.ExecSQL();
                continue;
            }
            TServerQuery q(db_);
            q.SQL() << QStringLiteral("select * from %1 where lhc_kod = :kod and lhc_kod_id = :id").arg(t.Plne);
            NastavPar(q, par);
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                vkladani.Vloz(t.Jmeno, [&](const TSloupecSchematu& s) -> QVariant {
                    if (s.Jmeno == QLatin1String("LHC_KOD"))
                        return novy.Kod;
                    if (s.Jmeno == QLatin1String("LHC_KOD_ID"))
                        return novy.Id;
                    if (s.Jmeno == QLatin1String("VERZE"))
                        return 0;
                    // A column the source lacks and a NULL in it both give an empty QVariant.
                    const platform::db::TServerField* f = q.FindField(s.Jmeno);
                    return f && !f->IsNull() ? f->Value() : QVariant();
                });
        }
    });
}

// ---- A whole save -----------------------------------------------------------

bool TUlozeniLHP::Zacni(forest::TLHC& lhc, bool prepis, std::optional<qint32> nactenaVerze, QString& chyba)
{
    // VTransakci does not fit here, since the transaction has to stay open after a successful
    // return.
    try {
        db_.StartTransaction();
        // Comes before the row is read: a unit not stored yet has no row to lock, and only the
        // advisory lock makes two first saves of one pair take turns.
        ZamkniLHCProTransakci(db_, par_);
        const std::optional<qint32> verze = VerzeZamcena(db_, par_);
        // `prepis` does not override this: a unit read with version 3 and now stored with 4 is
        // refused either way. When the row is gone, the read version is not compared and the unit
        // is saved as new.
        if (verze && nactenaVerze && *verze != *nactenaVerze)
            return Selhani(QStringLiteral("LHC mezitím uložil jiný program. Načtěte jej znovu."), chyba);
        if (verze && !prepis && !nactenaVerze)
            return Selhani(QStringLiteral("LHC %1 už v databázi LHP je; --prepis jej nahradí.").arg(par_.Text()), chyba);
        if (verze) {
            TServerQuery q(db_);
            q.SQL() << "delete from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id";
            NastavPar(q, par_);
            q.ExecSQL();
        }
        // Stored version 4 gives 5, a new unit gets 1.
        verze_ = verze.value_or(0) + 1;
        zapis_ = std::make_unique<TZapisLHP>(db_, par_);
        // The LHC row goes in first, since the unit's other rows hang on it.
        zapis_->ZapisLHC(lhc, verze_);
    } catch (const EDatabaseError& e) {
        return Selhani(QStringLiteral("LHC %1 nelze uložit: %2").arg(par_.Text(), e.Message()), chyba);
    }
    return true;
}

} // namespace storage
