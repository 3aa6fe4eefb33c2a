#pragma once
// The second-generation data module: the unit's tables of one data
// directory, opened from the table-set declaration, and the ID counters.
#include "platform/db/table.h"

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

    // The open table of that file name ("POROST.DB"); throws EDatabaseError
    // when the module has none.
    platform::db::TTable& Tabulka(const QString& soubor);

    // The next ID of counter `citac` in ID.DB, written there at once. A
    // counter that would pass `kNejvyssiID` is refused with a Czech message
    // (EDatabaseError): rows above it are invisible to the proposal views.
    qint32 NoveID(const QString& citac);
    static constexpr qint32 kNejvyssiID = 900000;

private:
    QString adresar_;
    bool otevreny_ = false;
    std::map<QString, std::unique_ptr<platform::db::TTable>> tabulky_; // by upper-case file name
};

} // namespace storage
