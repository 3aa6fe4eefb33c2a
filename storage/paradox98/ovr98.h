#pragma once
// The second-generation data module: the unit's tables of one data
// directory, opened from the table-set declaration, and the ID counters.
#include "dialogs/tables/sekvenfind.h"
#include "platform/db/table.h"
#include "storage/paradox98/settings.h"
#include "storage/paradox98/tableset.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace storage {

class TOvr98 {
public:
    TOvr98() = default;
    TOvr98(const TOvr98&) = delete;
    TOvr98& operator=(const TOvr98&) = delete;
    ~TOvr98();

    // Opens every table of the data directory; a table the declaration
    // lists that is missing is created first (the module creates ZvlSt.DB
    // and the other missing tables). A table that exists but cannot be
    // opened is never created anew: creation fails naming the table and
    // the reason, and the module is left closed (`Otevreny` false).
    bool Vytvor(const QString& adresar, QString& chyba);
    // Creation from the settings files (settings.cpp): the data directory of
    // vzv.ini [DATABASE] (asked unless MANAGER is "NE" or the host said so;
    // nothing chosen fails the creation, the host ends), the edition
    // switches and options of phs.ini in the management-set directory, the
    // mixture rules, the organisation-level tables, then Vytvor(directory).
    bool Vytvor(const TVytvoreniOvr98& volby, QString& chyba);
    void Zavri();
    bool Otevreny() const { return otevreny_; }
    const QString& Adresar() const { return adresar_; }
    // The management-set directory: the data directory's sibling "PHS" (as
    // the settings gave it when created from them).
    QString AdresarPHS() const { return phs_; }
    bool VerzeProVelbor() const { return velbor_; }
    bool VerzeProMirtal() const { return mirtal_; }
    TRevizeOvr98 Revize() const { return revize_; }
    // The code lists this module reads in place of the shared ones, and the
    // code-list directory (creation from settings fills them).
    QString SouborTechnTyp = QStringLiteral("CIS_TETY.DB");
    QString SouborZvlStat = QStringLiteral("ZVL_STAT.DB");
    QString SouborNalehavosti = QStringLiteral("CIS_NALEKomb.DB");
    QString AdresarCiselniku;

    // The thirteen sequential finders ("HledejDrevinu" ... ), each over one
    // table and column; nullptr for another name.
    dialogs::TKSekvenFind* Hledej(const QString& jmeno);
    // Moves the module onto another database: an alias of the session or a
    // directory. Every table is opened there again; one that cannot be
    // opened is left closed. Never raises.
    void PrejmenujDatabazi(const QString& aliasNeboAdresar);

    // The open table of that file name ("POROST.DB") or the view of that
    // name (TB_NAVRH, TB_TEZOB, TB_Pror, TB_ZAL on NAVRH.DB, limited to the
    // current storey and their kinds; Tb_navrh1, every kind of the storey);
    // throws EDatabaseError when the module has none.
    platform::db::TTable& Tabulka(const QString& soubor);
    // The same, nullptr when the module has none.
    platform::db::TTable* NajdiTabulku(const QString& soubor);
    // The tables kept for host programs, set up at creation on their
    // directory and never opened by the module: KATEGPOR.DB, ZvlStPOR.DB,
    // Probir.DB and PLT_LT.DB of the management-set directory and
    // 2001ku3q852.DB of the code lists. A host opens the one it needs;
    // nullptr for another name or while the module is closed.
    platform::db::TTable* TabulkaHostitele(const QString& soubor);

    // The next ID of counter `citac` in ID.DB, written there at once. A
    // counter that would pass `kNejvyssiID` is refused with a Czech message
    // (EDatabaseError): rows above it are invisible to the proposal views.
    qint32 NoveID(const QString& citac);
    // Reserves `pocet` (at least 1) consecutive IDs of counter `citac` in one
    // post and answers the first; refused as NoveID is when the last one
    // would pass `kNejvyssiID`.
    qint32 RezervujID(const QString& citac, qint32 pocet);
    // Gives back the unused end `od`..`az` of a reservation: the counter goes
    // back to `od` - 1 when it still stands at `az` (nobody has taken an ID
    // since), else it stays. Never raises.
    void VratID(const QString& citac, qint32 od, qint32 az);
    static constexpr qint32 kNejvyssiID = 900000;
    // Whether a TZasobaID of the module lives (NoveID then takes the IDs
    // from its blocks).
    bool MaZasobuID() const { return zasoba_ != nullptr; }

    // Gives the row on which `t` stands (inserting or editing) the next ID of
    // counter `citac`, posts it and puts the table back into edit mode.
    void PridelID(platform::db::TTable& t, const QString& citac);

    // The built-in mixture rules with their management sets (settings.h),
    // which "Vytvoř dolní tabulku" writes into MelDRVyhl.DB.
    static std::vector<strlt_MZD> VestavenaPravidlaMZD() { return storage::VestavenaPravidlaMZD(); }

    // The edition switches; they choose the edition's columns.
    TEdice Edice;

    // ---- Rows of the compartment held for editing ---------------------------
    // The rows of the compartment last loaded by its number, by table file
    // name and primary key, with their values (in field order) as this
    // program knows them: as read, then as its saves of changes wrote them.
    // The saver of changes edits from them (TTable::EditFrom), so a value
    // this program did not change never overwrites another program's change
    // made since. Loading a compartment by its number starts them anew; the
    // whole-unit walks and whole saves remember nothing.
    void ZacniPametRadku();
    // Whether the rows are being remembered (a compartment was loaded by its number).
    bool PamatujeRadky() const { return pametRadku_; }
    // Remembers a row (nothing unless PamatujeRadky).
    void PamatujRadek(const QString& soubor, const QVariantList& klic, std::vector<QVariant> hodnoty);
    // The remembered values of a row; nullptr for a row without them.
    const std::vector<QVariant>* ZnamyRadek(const QString& soubor, const QVariantList& klic) const;

    // ---- Table events (events.cpp) ------------------------------------------
    // The range step, called after the species table and the views open and
    // before the proposals of a storey are cleared; a move, edit or post of
    // ETAZ.DB calls it when a view is next taken from the module. Set to
    // NastavRozsahyNavrhu at creation, replaceable by a host.
    std::function<void(TOvr98&)> RozsahNavrhu;
    void NastavRozsahy();
    // Called after a row is inserted into TB_ZAL, resp. DREVINA.DB, when set.
    std::function<void(platform::db::TTable&)> PoVlozeniZalesneni;
    std::function<void(platform::db::TTable&)> PoVlozeniDreviny;
    // The handlers of DREVINA.DB, TB_NAVRH, TB_TEZOB and POSKOZ.DB (species
    // and proposal defaults, the damage check); bound at creation. The
    // savers of whole compartments write without them (TBezUdalostiDrevin).
    void PripojUdalostiDrevin(bool pripojit);
    bool UdalostiDrevinPripojeny() const { return udalostiDrevin_; }

    // ---- Upgrades of the tables to the declared layout (upgrades.cpp) -----
    // Every check looks for a column by name on the table as it is, so each
    // is a no-op on an up-to-date set. A table is altered by the dataset
    // layer's restructure: the new file is written beside the old one and
    // renamed over it, so a failure leaves the table as it was. Failures
    // not caught as described pass as EDatabaseError.
    //
    // The chain of the unit's tables run at creation (the protection
    // columns last). False when the storey table could not be brought up
    // (the user was told; the later tables were left alone).
    bool DoplnChybejiciSloupce();
    // The chain of the oldest revision (JeNejstarsi), run at its creation in
    // place of the one above: the storey's PROC_HS, the header's dates and
    // indices, the land use of the three land tables and the category of
    // other land, each with its notice to the user; in the copy with the
    // cadastre setting also INV_CIS of the land tables. False when the storey
    // table could not be brought up (the user was told).
    bool DoplnStarsiSloupce();
    void DoplnSloupceOchrany();
    // The marking columns (_br), one pass per table group. Both savers run
    // it before their first row, so a set of the older layout keeps colours.
    void DoplnSloupceBarev();
    // The header's LHO, added by the header writer when LHC.DB lacks it; a
    // failure is told ("Nejde přidat LHO do tabulky LHC") and the save goes on.
    void DoplnLHO();
    // Whether the savers may write table `soubor` without `sloupec`: an
    // upgrade adds it (the writer uses it when the table has it), or the
    // header keeps it only where the column exists. Any other column that
    // a writer maps must be there.
    static bool JeVolitelnySloupec(const QString& soubor, const QString& sloupec);
    void DoplnSloupceEtaze();
    void DoplnProcHS();
    void DoplnSloupceFaceBotanLok();
    void DoplnSloupcePrirStan();
    // The columns added to KATASTRY, OLH and TAB_HS of the management-set
    // directory, then every missing per-stand table created there.
    void DoplnTabulkyPHS(const QString& phs);
    // Creates a table of the declaration in `adresar` when it does not
    // exist; a failure is shown as "nemuzu vytvorit tabulku" and answers
    // false. ZvlSt.DB of the data directory is created through it too.
    bool VytvorTabulkuSady(const QString& adresar, const QString& soubor);
    // Tables restructured since the module was created (in order).
    const QStringList& UpraveneTabulky() const { return upravene_; }
    // Per table of the declaration, the columns that some upgrade adds
    // (widened text columns as "<NAME"), with every edition on.
    static std::map<QString, QStringList> SloupceUprav();

    // ---- Whole-set operations (rows.cpp) -------------------------------------
    // Posts every pending edit and closes every table of the module.
    void UlozAZavriTabulky();
    enum class TVymazani { Vymazano, Zruseno, Ukoncit, Chyba };
    // Empties every table of the unit (the counters of ID.DB keep their
    // values), then runs the upgrade chain. With `ptatSe` the user is asked
    // first, unless the set holds no compartment or only compartment 0;
    // "Ne" answers Zruseno, the third button (Cancel, "ukončit") Ukoncit:
    // the host then ends. Every table is checked to be writable before any
    // is emptied; Chyba with `chyba` set otherwise.
    TVymazani VymazVseZeZdroje(bool ptatSe, QString& chyba);
    // The question alone: Vymazano when the user agrees or the set holds no
    // compartment or only compartment 0, Zruseno for "Ne", Ukoncit for the
    // third button. Nothing is emptied.
    TVymazani DotazNaVymazani();

private:
    void OtevriPohledy();
    void VytvorHledace();
    void PripravTabulkyHostitelu();
    void PripojUdalosti();
    // Species rows of the storey on which ETAZ.DB stands.
    int PocetDrevinEtaze();
    bool JeDuplicitniPoskozeni(platform::db::TTable& t);

    // Adds those of `sloupce` that `soubor` (of `adresar`, the data
    // directory by default) lacks, typed as the declaration says. Closes and
    // reopens the module's components on that file. False when none lacked.
    bool PridejSloupce(const QString& soubor, const QStringList& sloupce, const QString& adresar = {});
    // The same when `zkouska` is missing.
    bool PridejChybi(const QString& soubor, const QString& zkouska, const QStringList& sloupce);
    // Widens a text column to `velikost` keeping its values.
    bool RozsirSloupec(const QString& soubor, const QString& sloupec, int velikost);
    bool MaSloupec(const QString& soubor, const QString& sloupec, const QString& adresar = {});
    // Tells the user (an error or a notice), unless only recording.
    void Oznam(bool chyba, const QString& text);
    void Zmen(const QString& cesta, const std::vector<platform::db::TAlterOperation>& operace);

    QStringList upravene_;
    QString phs_;
    QString phsZNastaveni_;
    bool jenProCteni_ = false;
    bool velbor_ = false;
    bool mirtal_ = false;
    TRevizeOvr98 revize_ = TRevizeOvr98::Uplna;
    std::map<QString, std::unique_ptr<platform::db::TDataSource>> zdroje_;
    std::map<QString, dialogs::TKSekvenFind> hledace_;
    bool udalostiDrevin_ = false;
    bool rozsahZastaraly_ = false; // the storey moved since the views' range step
    std::unique_ptr<platform::db::TTable> pocitadlo_; // counts a storey's species
    // While set, the upgrades record what they would add instead of adding it.
    std::map<QString, QStringList>* zaznam_ = nullptr;
    QString adresar_;
    bool otevreny_ = false;
    bool pametRadku_ = false;
    std::map<QString, std::vector<QVariant>> znameRadky_; // by KlicZnamehoRadku
    static QString KlicZnamehoRadku(const QString& soubor, const QVariantList& klic);
    std::map<QString, std::unique_ptr<platform::db::TTable>> tabulky_; // by upper-case file name
    std::map<QString, std::unique_ptr<platform::db::TTable>> hostitele_; // the same, for host programs
    friend class TZasobaID;
    class TZasobaID* zasoba_ = nullptr;
};

// Limits the proposal views to the storey on which ETAZ.DB stands, each to
// its kinds and to IDs up to kNejvyssiID.
void NastavRozsahyNavrhu(TOvr98& ovr);

// Unbinds the species and proposal handlers for its lifetime and binds them
// again when it ends, whichever way the scope is left.
class TBezUdalostiDrevin {
public:
    explicit TBezUdalostiDrevin(TOvr98& ovr);
    ~TBezUdalostiDrevin();
    TBezUdalostiDrevin(const TBezUdalostiDrevin&) = delete;
    TBezUdalostiDrevin& operator=(const TBezUdalostiDrevin&) = delete;

private:
    TOvr98& ovr_;
    bool byly_;
};

// A save of many compartments (a whole unit) takes its IDs through this
// scope: while it lives, NoveID and the savers take each counter's IDs from
// blocks reserved across compartments, so ID.DB is posted a few times a
// save instead of once a counter and compartment. The IDs come in the same
// order as without it. When it ends, each counter goes back to the last ID
// given out (when nobody took one since), so the stored counters are then
// as without it; meanwhile they stand ahead, so no ID is ever given twice,
// and a failed compartment's IDs stay taken as without it. A scope inside
// another one changes nothing. It must end before its module.
class TZasobaID {
public:
    // `prvniBlok`: the IDs of a counter's first block; each next block of
    // the counter is twice as large, up to kNejvetsiBlok.
    explicit TZasobaID(TOvr98& ovr, qint32 prvniBlok = 256);
    ~TZasobaID();
    TZasobaID(const TZasobaID&) = delete;
    TZasobaID& operator=(const TZasobaID&) = delete;

    // The next ID of counter `citac`; refused as TOvr98::NoveID is.
    qint32 Dalsi(const QString& citac);
    static constexpr qint32 kNejvetsiBlok = 65536;

private:
    struct TBlok {
        qint32 Dalsi = 0;
        qint32 Konec = 0; // one past the last reserved
        qint32 Velikost = 0; // of the next block
    };
    TOvr98& ovr_;
    bool vlastni_;
    qint32 prvniBlok_;
    std::map<QString, TBlok> bloky_;
};

// Writes the unit's tables as a set from before every upgrade (no column
// that an upgrade adds, the land designations 69 characters, no ZvlSt.DB).
void VytvorSaduPredUpravami(const QString& adresar);

} // namespace storage
