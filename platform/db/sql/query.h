#pragma once
// TQuery: local SQL over the Paradox and dBase tables of a database, with
// the BDE's query semantics.
//
//   TQuery q;
//   q.SetDatabaseName("DB_ZV98");             // a database, alias or directory
//   q.SQL() << "select DR_ZKR, vazba from drevina"
//           << "where (vazba = :ridId) and (dr_zkr = :drev)";
//   q.ParamByName("ridId").SetAsInteger(12);
//   q.ParamByName("drev").SetAsString("SM");
//   q.Open();
//   for (q.First(); !q.Eof(); q.Next()) ... q.FieldByName("DR_ZKR").AsString();
//
// The SQL text is its lines joined by line breaks. Tables are named by
// name (relative to DatabaseName, or to the current directory without
// one) or by a full path in quotes; see sqlstatement.h. SELECT, INSERT,
// UPDATE and DELETE run in SQLite over the tables (sqlconnection.h);
// ALTER TABLE ... ADD/DROP runs as a restructure of the table
// (altertable.h), which must not be open in this process.
//
// Open runs a SELECT and keeps its rows (a read-only result: changing the
// tables afterwards does not change it); ExecSQL runs any statement.
// Failures raise EDatabaseError with a Czech message.
#include "platform/db/sql/params.h"
#include "platform/db/sql/queryfield.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace platform::db {

class TSession;

class TQuery {
public:
    explicit TQuery(const QString& name = {});
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    TSession& Session() const { return *session_; }
    void SetSession(TSession& session);
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);

    // ---- The statement --------------------------------------------------
    QStringList& SQL() { return sql_; }
    const QStringList& SQL() const { return sql_; }
    QString Text() const { return sql_.join(QLatin1Char('\n')); }
    // Parameters of the current text, in order of first use.
    TParams& Params();
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }

    // ---- Running -----------------------------------------------------------
    // Runs a SELECT and makes its first row current. A statement that
    // returns no rows is run and then reported, as the BDE does.
    void Open();
    void Close();
    bool Active() const { return active_; }
    void SetActive(bool value) { value ? Open() : Close(); }
    void ExecSQL();
    // Rows inserted, changed or deleted by the last ExecSQL.
    int RowsAffected() const { return rowsAffected_; }

    // ---- The result -----------------------------------------------------------
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return rows_.empty(); }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // 1-based; 0 without a current row.
    int RecNo() const { return position_ >= 0 ? position_ + 1 : 0; }
    void SetRecNo(int recNo);

    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TQueryField& Fields(int index) const;
    // Case-insensitive; nullptr when the result has no such column.
    TQueryField* FindField(const QString& name) const;
    // EDatabaseError (FieldNotFound) when there is no such column.
    TQueryField& FieldByName(const QString& name) const;

    // The value of column `index` in the current row (null without one).
    QVariant CurrentValue(int index) const;

private:
    // Runs the statement; keeps the result when `keepRows`.
    void Run(bool keepRows);
    void CheckActive() const;
    void SetPosition(long position);
    QString ResolveTable(const QString& tableName) const;

    QString name_;
    TSession* session_;
    QString databaseName_;
    QStringList sql_;
    QString parsedText_;
    bool parsed_ = false;
    TParams params_;

    bool active_ = false;
    int rowsAffected_ = 0;
    TFieldDefs fieldDefs_;
    std::vector<std::unique_ptr<TQueryField>> fields_;
    std::vector<std::vector<QVariant>> rows_;
    long position_ = -1;
    bool eof_ = true;
    bool bof_ = true;
};

// A table name for a statement text: the name or path in single quotes,
// an apostrophe in it doubled ('C:\Data\O''Neil\PS.db').
QString QuotedTableName(const QString& tableName);

} // namespace platform::db
