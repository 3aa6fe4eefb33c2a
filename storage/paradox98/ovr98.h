#pragma once
// The second-generation data module: the unit's tables of one data
// directory, opened from the table-set declaration, and the ID counters.
#include "platform/db/table.h"
#include "storage/paradox98/tableset.h"

#include <QString>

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
    void Zavri();
    bool Otevreny() const { return otevreny_; }
    const QString& Adresar() const { return adresar_; }
    // The management-set directory: the data directory's sibling "PHS".
    QString AdresarPHS() const;

    // The open table of that file name ("POROST.DB"); throws EDatabaseError
    // when the module has none.
    platform::db::TTable& Tabulka(const QString& soubor);

    // The next ID of counter `citac` in ID.DB, written there at once. A
    // counter that would pass `kNejvyssiID` is refused with a Czech message
    // (EDatabaseError): rows above it are invisible to the proposal views.
    qint32 NoveID(const QString& citac);
    static constexpr qint32 kNejvyssiID = 900000;

    // The edition switches; they choose the edition's columns.
    TEdice Edice;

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
    void DoplnSloupceOchrany();
    // The marking columns, one pass per table group.
    void DoplnSloupceBr();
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

private:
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
    // While set, the upgrades record what they would add instead of adding it.
    std::map<QString, QStringList>* zaznam_ = nullptr;
    QString adresar_;
    bool otevreny_ = false;
    std::map<QString, std::unique_ptr<platform::db::TTable>> tabulky_; // by upper-case file name
};

// Writes the unit's tables as a set from before every upgrade (no column
// that an upgrade adds, the land designations 69 characters, no ZvlSt.DB).
void VytvorSaduPredUpravami(const QString& adresar);

} // namespace storage
