#pragma once
// Parts of a unit in the LHP database: a compartment, a stand, a stand
// group, a non-forest or an other-land element, copied into another unit,
// moved there or deleted. The caller holds the transaction: the changes
// stay until it commits or rolls back (a window's "Ukonči transakce", the
// headless --vrat). Every statement binds its values; the rows are copied
// inside the database (INSERT ... SELECT), so every column type copies.
//
// A move copies first and deletes the source part only after every row was
// copied; a refused copy deletes nothing. The copied rows take the ODD_ID
// assigned by the caller (none: the source's); without an assignment a
// compartment whose number the destination has already takes the
// destination's first ODD_ID. A row refused under an assigned ODD_ID is
// tried once more with ODD_ID -1, in a savepoint.
#include "storage/oracle/lhpstrom.h"

#include <QList>
#include <QString>

#include <optional>

namespace storage {

enum class TDruhCasti { Oddeleni = 1, Porost = 2, Skupina = 3, Bezlesi = 4, JinyPozemek = 5 };

struct TCastLHC {
    TDruhCasti Druh = TDruhCasti::Oddeleni;
    qint32 Odd = 0;
    std::optional<qint32> OddId; // all of the compartment's when none
    QString Dil, Por, Psk;
    qint32 Cislo = 0; // BZL or JP
    // "ODD", "ODD/DIL/POR", "ODD/DIL/POR/PSK", "ODD/DIL/POR/BZL:n",
    // "ODD/DIL/POR/JP:n"; false with a Czech message.
    static bool Rozeber(const QString& text, TCastLHC& cast, QString& chyba);
    QString Text() const;
};

class TCastiLHC {
public:
    explicit TCastiLHC(platform::db::TServerDatabase& db) : db_(db) {}

    // Each takes the units' locks in the open transaction (waiting at most
    // the lock timeout) and fails with a Czech message, having changed
    // nothing of its own: a failed statement rolls back to where it began.
    bool Kopiruj(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, QString& chyba);
    bool Presun(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, QString& chyba);
    // The same under the ODD_ID the user chose (none keeps the source's).
    bool Kopiruj(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<qint32> oddId, QString& chyba);
    bool Presun(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<qint32> oddId, QString& chyba);
    // The destination's ODD_IDs of the compartment number, in order.
    QList<qint32> OddIdVCili(const TParLHC& cil, qint32 odd);
    // `plne` false deletes only the forest land (the stand groups with
    // everything below them) of a compartment or stand; the stand rows stay.
    bool Smaz(const TParLHC& zdroj, const TCastLHC& cast, QString& chyba, bool plne = true);
    // Whether the stand of the part still has stand groups, non-forest or
    // other land rows.
    bool PorostMaRadky(const TParLHC& zdroj, const TCastLHC& cast);

private:
    struct TPrirazeniOddId {
        std::optional<qint32> Id;
    };
    // Copies (and for `presun` then deletes) under the assignment, or
    // under the destination's first ODD_ID when there is none.
    bool Prenes(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<TPrirazeniOddId> prirazeni,
                bool presun, QString& chyba);
    std::optional<qint32> PrvniOddIdVCili(const TParLHC& cil, qint32 odd);
    void KopirujTabulku(const QString& tabulka, const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast,
                        std::optional<qint32> oddId);
    void SmazTabulku(const QString& tabulka, const TParLHC& par, const TCastLHC& cast);
    qint64 Pocet(const QString& tabulka, const TParLHC& par, const TCastLHC& cast);
    bool KopirujBezZamku(const TParLHC& zdroj, const TParLHC& cil, const TCastLHC& cast, std::optional<qint32> oddId, QString& chyba);
    void SmazBezZamku(const TParLHC& zdroj, const TCastLHC& cast, bool plne = true);

    platform::db::TServerDatabase& db_;
};

} // namespace storage
