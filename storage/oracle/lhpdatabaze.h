#pragma once
// The LHP database (schema lhp) as a class: its units, a whole-unit save,
// deletion, renumbering and copying of a unit. Every change runs in one
// transaction: it is done whole or not at all.
//
// No lost update: a save takes the unit's advisory lock for its
// transaction, locks the unit's LHC row and compares the row version VERZE
// with the one the unit was read with; then it deletes the unit's rows,
// inserts the new ones with VERZE one higher and commits. Two savers of one
// unit take turns; a reader in a snapshot sees the unit before or after.
#include "storage/oracle/lhpstrom.h"
#include "storage/oracle/ulozenivtransakci.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class TServerDatabase;
class TServerQuery;
} // namespace platform::db

namespace storage {

struct TPolozkaLHC {
    qint32 Kod = 0;
    qint32 Id = 0;
    QString Nazev;
    qint32 Verze = 0;
};

// The unit's lock in the transaction (advisory, on the pair); waits at
// most the connection's lock timeout, then EDatabaseError "Data LHC právě
// mění jiný program.".
void ZamkniLHCProTransakci(platform::db::TServerDatabase& db, const TParLHC& par, int schema = 0);
// The same lock held by the connection until UvolniLHC (a window over a
// unit holds it while it is open); false when another program holds it.
bool ZamkniLHC(platform::db::TServerDatabase& db, const TParLHC& par);
void UvolniLHC(platform::db::TServerDatabase& db, const TParLHC& par);

// The key of a stand group of a unit with LHC_KOD_ID 0.
struct TKlicSkupiny {
    qint32 Kod = 0;
    qint32 Odd = 0;
    QString Dil, Por, Psk;
};

class TLhpDatabaze {
public:
    explicit TLhpDatabaze(platform::db::TServerDatabase& db) : db_(db) {}

    platform::db::TServerDatabase& Databaze() const { return db_; }
    // The units ordered by LHC_KOD, LHC_KOD_ID.
    std::vector<TPolozkaLHC> SeznamLHC();
    bool Existuje(const TParLHC& par);

    // Deletes the unit with every row; false with a Czech message.
    bool Smaz(const TParLHC& par, QString& chyba);
    // Gives the unit the pair `novy`; refused when `novy` exists.
    bool Precisluj(const TParLHC& par, const TParLHC& novy, QString& chyba);
    // The stand groups of the units with LHC_KOD_ID 0 whose PSK_TEXT holds
    // an apostrophe, one line each for the user to read:
    // "or( LHC_KOD=4711 and ODD=3 and DIL='a' and POR='1' and PSK='1a1' )".
    QStringList SkupinySApostrofem();
    std::vector<TKlicSkupiny> KliceSkupinSApostrofem();
    // Opens in `q` the columns LHC_KOD, LHC_KOD_ID, ODD, DIL, POR, PSK,
    // PSK_P, PSK_TEXT of those stand groups, or of the one stand group.
    void OtevriSkupinySApostrofem(platform::db::TServerQuery& q);
    void OtevriSkupinu(platform::db::TServerQuery& q, const TKlicSkupiny& klic);
    // Empties every table of units' rows but LHC, in one transaction: the
    // units stay listed without their rows.
    bool VyprazdniTabulky(QString& chyba);
    // Copies the unit into `cil` (another LHP database or this one) as
    // `novy`; refused when `novy` exists there.
    bool Kopiruj(const TParLHC& par, TLhpDatabaze& cil, const TParLHC& novy, QString& chyba);

private:
    platform::db::TServerDatabase& db_;
};

// A whole unit saved into the LHP database as one transaction:
//   TUlozeniLHP u(db, par);
//   u.Zacni(lhc, prepis, verze, chyba); u.UlozOddeleni(odd, chyba) ...; u.Dokonci(chyba);
// A failure rolls everything back; nothing of the save stays.
class TUlozeniLHP : public TUlozeniVTransakci<TZapisLHP> {
public:
    TUlozeniLHP(platform::db::TServerDatabase& db, TParLHC par) : TUlozeniVTransakci(db, par, QStringLiteral("do databáze LHP")) {}

    // Starts: refuses an existing pair unless `prepis`, and a unit read
    // with version `nactenaVerze` that someone saved since.
    bool Zacni(forest::TLHC& lhc, bool prepis, std::optional<qint32> nactenaVerze, QString& chyba);
    qint32 Verze() const { return verze_; }

private:
    qint32 verze_ = 0;
};

} // namespace storage
