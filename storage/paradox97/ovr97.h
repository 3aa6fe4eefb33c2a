#pragma once
// The first-generation data module: the tables of one unit's data
// directory (the chain from LHC.DB down to the species and their damage,
// the proposals, notes, category overlaps, non-forest, other and remaining
// land, the ID counters), the unit's tables of the management-set directory
// beside it, and the operations the editors and the savers call: rows
// appended with new IDs, cascade deletion, the editing rules of storeys,
// proposals and damage rows.
#include "dialogs/tables/sekvenfind.h"
#include "platform/db/table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace dialogs {
struct TPhsPom;
}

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
    TOvr();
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
    // The management-set list of PHS.POM in the management-set directory,
    // read at creation; empty when the file is missing or unreadable (that
    // is reported, the module stays usable) and, without a word, when the
    // set has no management-set directory.
    const dialogs::TPhsPom& SeznamPHS() const { return *seznamPhs_; }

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
    // The same for a saver: the row gets its ID before it is posted, once,
    // and the table is left browsing on it.
    qint64 ZapisRadek(const QString& soubor, qint64 vazba, const std::function<void(platform::db::TTable&)>& vyplnit);

    // While it lives inside a write batch covering the set (no other
    // program can count meanwhile), the rows ZapisRadek appends take their
    // IDs from counters held in memory: each counter is counted on in ID.DB
    // at its first row and written back once, by Zapis (or, silently, at the
    // end). Outside a batch every ID is counted in the file.
    class TCitaceVPameti {
    public:
        explicit TCitaceVPameti(TOvr& ovr);
        ~TCitaceVPameti();
        TCitaceVPameti(const TCitaceVPameti&) = delete;
        TCitaceVPameti& operator=(const TCitaceVPameti&) = delete;
        // The counters into ID.DB; throws EDatabaseError.
        void Zapis();

    private:
        TOvr& ovr_;
        bool vlastni_ = false; // this one started the counting in memory
    };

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
    // `etazId`: the storey becomes current and the row is inserted into
    // its view, TB_TEZOB resp. TB_NAVRH. The view's insert events fill it
    // (below) or refuse it. Answers whether the row was added.
    bool PridejTezbu(qint64 etazId, int druh);
    //
    // The insert events of TB_NAVRH and TB_TEZOB: a current row without its
    // species is deleted first (so is one of DREVINA.DB before a species is
    // inserted). The new row is refused with "Nelze přidávat, chybí další
    // dřevina." when the view already holds a row per species of the
    // current storey (the insert is cancelled and the view returns to
    // editing); else it gets the storey, the next species, the view's
    // defaults (urgency 1 below age 41, else 2, for tending felling; 2 and
    // ZpZadTV "1" for regeneration felling), zero volume and area, one
    // intervention, reason 0 and its ID; it is posted and left in edit state.
    // After a species row is posted, a felling view of its storey that holds
    // rows, but fewer than the storey has species, gets the row of the next
    // species; a storey without felling rows gets none.
    // Whether an afforestation row may be stored: kinds 1 to 5 need a
    // known species (or none), other kinds are never stored. `kde` names
    // the storey for the message.
    static bool ZalesneniPovoleno(int druh, const QString& dreviny, const QString& kde);
    // Appends a damage row of the species; the same kind twice is refused
    // with the module's message and no row stays.
    bool PridejPoskozeni(qint64 drevinaId, int druh, int stupen);

    // The four views of NAVRH.DB, each over the storey's proposals of its
    // kinds: tending felling (11), regeneration felling (10), the third
    // felling kind (12) and afforestation (0 to 7). Each is in the order
    // VAZBA, kind, ID.
    platform::db::TTable& TB_NAVRH() { return Pohled(kNavrhTV); }
    platform::db::TTable& TB_TEZOB() { return Pohled(kNavrhTO); }
    platform::db::TTable& TB_Pror() { return Pohled(kNavrhPror); }
    platform::db::TTable& TB_ZAL() { return Pohled(kNavrhZal); }
    // Limits the four views to the current storey of ETAZ.DB (VAZBA 0 when
    // there is none), posting a pending edit of a view first.
    void NastavRozsahyNavrhu();
    // Searches from the top of TB_NAVRH, resp. TB_TEZOB, for a species
    // (column N_Zkratka_Dreviny).
    dialogs::TKSekvenFind& HledaniNavrh() { return hledaniNavrh_; }
    dialogs::TKSekvenFind& HledaniTezob() { return hledaniTezob_; }

    // While it lives, the field-change rules (a storey's management set
    // copying TAB_HS, how an afforestation amount was entered), the
    // afforestation check before a post and the proposal views' following
    // of the current storey stay silent: a saver writes the stored values
    // as they are. The former state comes back on every path, the views
    // then limited to the current storey again.
    class TBezUdalosti {
    public:
        explicit TBezUdalosti(TOvr& ovr) : ovr_(ovr), puvodni_(ovr.udalosti_) { ovr.udalosti_ = false; }
        ~TBezUdalosti();
        TBezUdalosti(const TBezUdalosti&) = delete;
        TBezUdalosti& operator=(const TBezUdalosti&) = delete;

    private:
        TOvr& ovr_;
        bool puvodni_;
    };
    bool UdalostiZapnuty() const { return udalosti_; }

private:
    enum { kNavrhTV, kNavrhTO, kNavrhPror, kNavrhZal, kPohledu };
    platform::db::TTable& Pohled(int i);
    void OtevriPohledy();
    void NastavUdalostiZalesneni();
    void NastavUdalostiTezby();
    void VyplnTezbu(platform::db::TTable& pohled, int druh);
    void PoUlozeniDreviny(qint64 etazId);
    QString MistoEtaze();
    void NactiSeznamPHS();
    void OtevriData(const QString& soubor);
    void OtevriSUpravou(const QString& soubor, const QStringList& prikazy, const QStringList& zpravy,
                        bool prvniSmiSelhat);
    void OtevriPHS(const TNastaveniOvr& nastaveni);
    bool MaVsechnySloupce(platform::db::TTable& t, const QString& soubor) const;
    void NastavUdalosti();
    int RadkuTezby(qint64 etazId, int druh);
    QStringList DrevinyEtaze(qint64 etazId);

    QString adresar_;
    QString phs_;
    bool otevreny_ = false;
    std::map<QString, std::unique_ptr<platform::db::TTable>> tabulky_; // by upper-case file name
    std::array<std::unique_ptr<platform::db::TTable>, kPohledu> pohledy_;
    std::array<std::unique_ptr<platform::db::TDataSource>, kPohledu> zdrojePohledu_;
    dialogs::TKSekvenFind hledaniNavrh_;
    dialogs::TKSekvenFind hledaniTezob_;
    bool udalosti_ = true;
    std::unique_ptr<dialogs::TPhsPom> seznamPhs_;
    // The counters counted in memory (TCitaceVPameti): the last ID in the
    // file and the last one given out, by counter.
    struct TCitac {
        qint64 Zapsany;
        qint64 Posledni;
    };
    std::optional<std::map<QString, TCitac>> citace_;
    qint64 DalsiIDRadku(const QString& citac);
};

} // namespace storage
