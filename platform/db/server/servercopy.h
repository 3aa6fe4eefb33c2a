#pragma once
// Rows sent to a table of the server in one COPY (text format) over the
// connection of a TServerDatabase, inside its transaction.
//
//   TServerCopyRows rows;
//   rows.Add({1, QStringLiteral("a"), QVariant()});   // NULL
//   CopyRows(db, "s.t", {"a", "b", "c"}, rows);
//
// Values travel as the prepared statements send them: numbers in their
// shortest exact text, dates as yyyy-MM-dd, booleans as t/f, texts as UTF-8.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace platform::db {

class TServerDatabase;

class TServerCopyRows {
public:
    void Add(const std::vector<QVariant>& values);
    qsizetype Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    const QByteArray& Data() const { return data_; }
    void Clear();

private:
    QByteArray data_;
    qsizetype count_ = 0;
};

// Raised when the server rejects the rows: `Line` is the 1-based row that
// it rejected (0 when it names none).
struct ECopyFailed {
    // "Příkaz „COPY t“ se nezdařil: <server's text>(SQLSTATE)", or the
    // Czech message of a lock not granted in time.
    QString ServerText;
    QString SqlState;
    qsizetype Line = 0;
};

// Sends the rows; throws ECopyFailed when the server rejects them (the
// transaction is then spoilt until a rollback) and EDatabaseError when the
// connection cannot take a COPY.
void CopyRows(TServerDatabase& db, const QString& table, const QStringList& columns, const TServerCopyRows& rows);

} // namespace platform::db
