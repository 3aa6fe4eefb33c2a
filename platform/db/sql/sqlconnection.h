#pragma once
// An SQLite connection in memory that sees tables of the dataset layer as
// virtual tables: reading them walks a TTable, and INSERT, UPDATE and
// DELETE post through a TTable, so that every change lands in the Paradox
// or dBase file before the statement goes on.
//
// Text columns compare exactly (so = and GROUP BY tell case apart, as the
// BDE's local SQL does) and sort in the layer's letter order (accented
// letters after their base letter, case folded first). UPPER and LOWER
// know every letter, and LIKE tells case apart.
#include "platform/db/types.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {
class TSession;
class TTable;
}

namespace platform::db::sql {

class TSqlConnection {
public:
    explicit TSqlConnection(TSession& session);
    ~TSqlConnection();
    TSqlConnection(const TSqlConnection&) = delete;
    TSqlConnection& operator=(const TSqlConnection&) = delete;

    // Opens the table file and declares it as the virtual table `name`.
    void AttachTable(const QString& name, const QString& path);

    sqlite3* Handle() const { return db_; }

    // The state the virtual tables share with the module's callbacks.
    struct TEntry {
        QString name;
        QString path;
        std::unique_ptr<TTable> table; // posts every change
    };
    TSession& Session() const { return session_; }
    TEntry* FindEntry(const QString& name) const;

    // The layer's error inside a callback, raised again as it was (with its
    // code) when the statement fails.
    void RememberError(TDbErrorCode code, const QString& message);
    [[noreturn]] void Fail(const QString& what) const;

private:
    TSession& session_;
    bool hasError_ = false;
    TDbErrorCode errorCode_ = TDbErrorCode::General;
    QString errorMessage_;
    sqlite3* db_ = nullptr;
    std::vector<std::unique_ptr<TEntry>> entries_;
};

// One prepared statement.
class TSqlStatement {
public:
    // EDatabaseError with SQLite's message when the text does not compile.
    TSqlStatement(const TSqlConnection& connection, const QString& text);
    ~TSqlStatement();
    TSqlStatement(const TSqlStatement&) = delete;
    TSqlStatement& operator=(const TSqlStatement&) = delete;

    sqlite3_stmt* Handle() const { return statement_; }
    void Bind(int index, const QVariant& value);
    // True while a row is ready; EDatabaseError on failure.
    bool Step();
    // Rows the statement inserted, changed or deleted.
    int Changes() const;

private:
    const TSqlConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace platform::db::sql
