#pragma once
// A statement on a server database with the interface of TQuery:
//
//   TServerQuery q(db);
//   q.SQL() << "select lhc_naz from lhp.lhc"
//           << "where lhc_kod = :kod and lhc_kod_id = :id";
//   q.ParamByName("kod").SetAsInteger(4711);
//   q.ParamByName("id").SetAsInteger(0);
//   q.Open();
//   for (q.First(); !q.Eof(); q.Next()) ... q.FieldByName("LHC_NAZ").AsString();
//
// Values are only ever bound (":name" in the text, outside quotes); the
// text itself is the program's own. A statement is prepared once and kept
// while its text stays, so running it again with new values costs one
// round trip. Column names are matched without regard to letter case.
// Failures raise EDatabaseError with a Czech message naming the server's
// reason.
#include "platform/db/sql/params.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform::db {

class TServerDatabase;
class TServerQuery;

class TServerField {
public:
    TServerField(const TServerQuery& query, int index, QString name) : query_(query), index_(index), name_(std::move(name)) {}
    const QString& FieldName() const { return name_; }
    QVariant Value() const;
    bool IsNull() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    QDate AsDate() const;

private:
    const TServerQuery& query_;
    int index_;
    QString name_;
};

class TServerQuery {
public:
    explicit TServerQuery(TServerDatabase& database);
    ~TServerQuery();
    TServerQuery(const TServerQuery&) = delete;
    TServerQuery& operator=(const TServerQuery&) = delete;

    QStringList& SQL() { return sql_; }
    const QStringList& SQL() const { return sql_; }
    QString Text() const { return sql_.join(QLatin1Char('\n')); }
    TParams& Params();
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }

    // Runs a SELECT and makes its first row current.
    void Open();
    void Close();
    bool Active() const { return active_; }
    // Runs any statement; RowsAffected tells how many rows it changed.
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // The rows [from, to) of the result stand for the whole result until
    // the window is cleared or the query runs again: First, Next, Eof and
    // RecordCount see only them (a unit's rows read at once and walked
    // compartment by compartment).
    void SetWindow(int from, int to);
    void ClearWindow();
    // The 0-based row of the result the query stands on.
    int Position() const { return static_cast<int>(position_); }

    void First();
    void Next();
    bool Eof() const { return position_ >= end_; }
    bool IsEmpty() const { return begin_ >= end_; }
    int RecordCount() const { return static_cast<int>(end_ - begin_); }

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TServerField& Fields(int index) const { return *fields_.at(static_cast<size_t>(index)); }
    TServerField* FindField(const QString& name) const;
    TServerField& FieldByName(const QString& name) const;
    QVariant CurrentValue(int index) const;

private:
    void Prepare();
    void Run(bool keepRows);
    // The failed statement to the database's log of failures.
    void Log() const;

    TServerDatabase& database_;
    QStringList sql_;
    QString parsedText_;
    bool parsed_ = false;
    QStringList order_; // the parameter of each placeholder, in order
    std::vector<int> orderIndex_; // its index in params_
    TParams params_;
    std::unique_ptr<QSqlQuery> prepared_;

    bool active_ = false;
    int rowsAffected_ = 0;
    std::vector<std::unique_ptr<TServerField>> fields_;
    QHash<QString, int> fieldIndex_; // lower-case name -> column
    std::vector<std::vector<QVariant>> rows_;
    size_t position_ = 0;
    size_t begin_ = 0;
    size_t end_ = 0;
};

} // namespace platform::db
