#pragma once
// The first-generation data module: the tables of one unit's data
// directory (the chain from LHC.DB down to the species and their damage,
// the proposals, notes, category overlaps, non-forest, other and remaining
// land, the ID counters), the unit's tables of the management-set directory
// beside it, and the operations the editors and the savers call: rows
// appended with new IDs, cascade deletion, the editing rules of storeys,
// proposals and damage rows.
#include "platform/db/table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace storage {

struct TNastaveniOvr {
    // The data directory. Empty: taken from vzv.ini [DATABASE] DATA and,
    // unless MANAGER is exactly "NE", confirmed by the user's choice.
    QString Adresar;
    // Where vzv.ini lies (the program's directory when empty).
    QString AdresarNastaveni;
    // Called when ORGUR1.DB or ORGUR2.DB had to be created empty, with the
    // new open table and the request to the user ("Zapiš čiselník revírů");
    // the host shows its table form there. Without it the request is told
    // through the interaction interface.
    std::function<void(platform::db::TTable&, const QString&)> VyplnTabulku;
};

class TOvr {
public:
    TOvr() = default;
    TOvr(const TOvr&) = delete;
    TOvr& operator=(const TOvr&) = delete;
    ~TOvr();

    // Connects the data and management-set directories and opens every
    // table. False with a Czech message when it cannot: the module is then
    // left closed and nothing of it may be used.
    bool Vytvor(const TNastaveniOvr& nastaveni, QString& chyba);
    void Zavri();
    bool Otevreny() const { return otevreny_; }
    // The data directory (DB_ZV) and the management-set directory (DB_PHS:
    // "PHS" beside the data directory).
    const QString& Adresar() const { return adresar_; }
    const QString& AdresarPHS() const { return phs_; }

    // Opens the chain and the tables beside it; the non-forest, other and
    // remaining land tables that lack their later columns get them added
    // (with the request to fill them in). Throws EDatabaseError.
    void OtevriTabulky();

    // The open table of that file name ("POROST.DB", "TAB_HS.DB"); throws
    // EDatabaseError when the module has none.
    platform::db::TTable& Tabulka(const QString& soubor);
    platform::db::TTable* NajdiTabulku(const QString& soubor);

    // Appends a row to the table with VAZBA = `vazba` and, unless the
    // table has no ID (POSKOZ.DB), a new ID from its counter; the row is
    // posted and left in edit state for the caller. Answers the ID (0 for
    // none).
    // `vyplnit` sets the row's other columns before its first post (the key
    // columns among them).
    qint64 PridejRadek(const QString& soubor, qint64 vazba,
                       const std::function<void(platform::db::TTable&)>& vyplnit = {});

    // Deletes the row `id` of the table with everything below it, child
    // tables first, each from its last row backwards. A stand's category
    // overlaps (PREKRYV.DB) are left.
    void SmazRadek(const QString& soubor, qint64 id);
    void SmazVsechnaOddeleni();
    // Opens a closed table, posts a pending edit, deletes every row of its
    // current range from the last one.
    static void SmazRadky(platform::db::TTable& tabulka);

    // Editing rules of the storey and its proposals (the module's table
    // events; the savers write past them).
    //
    // A storey's management set changed: rotation, regeneration period and
    // its start and the soil-improving share (as MZD) copied from the
    // nearest TAB_HS row. The storey row must be in edit state.
    void ZmenaHS(qint32 hs);
    // A new regeneration (10) or tending (11) felling row of the storey
    // `etazId`, aged `vek`: refused with "Nelze přidávat, chybí další
    // dřevina." when the view already holds a row per species; else filled
    // with the next species and the view's defaults, posted and left in
    // edit state. Answers whether the row was added.
    bool PridejTezbu(qint64 etazId, int druh, int vek);
    // Whether an afforestation row may be stored: kinds 1 to 5 need a
    // known species (or none), other kinds are never stored. `kde` names
    // the storey for the message.
    static bool ZalesneniPovoleno(int druh, const QString& dreviny, const QString& kde);
    // Appends a damage row of the species; the same kind twice is refused
    // with the module's message and no row stays.
    bool PridejPoskozeni(qint64 drevinaId, int druh, int stupen);

private:
    void OtevriData(const QString& soubor);
    void OtevriSUpravou(const QString& soubor, const QStringList& prikazy, const QStringList& zpravy,
                        bool prvniSmiSelhat);
    void OtevriPHS(const TNastaveniOvr& nastaveni);
    bool MaVsechnySloupce(platform::db::TTable& t, const QString& soubor) const;
    void NastavUdalosti();

    QString adresar_;
    QString phs_;
    bool otevreny_ = false;
    std::map<QString, std::unique_ptr<platform::db::TTable>> tabulky_; // by upper-case file name
};

} // namespace storage
