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

#include <optional>
#include <thread>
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
    // TServerCopySender: the rejected table's index among those sent together.
    qsizetype Table = 0;
};

// Sends the rows; throws ECopyFailed when the server rejects them (the
// transaction is then spoilt until a rollback) and EDatabaseError when the
// connection cannot take a COPY.
void CopyRows(TServerDatabase& db, const QString& table, const QStringList& columns, const TServerCopyRows& rows);

struct TServerCopyTable {
    QString Table;
    QStringList Columns;
    TServerCopyRows Rows;
};

// Tables' rows sent one COPY after another (as CopyRows sends them) on a
// thread of the sender's own while the caller goes on gathering the next
// ones. The connection is the sender's until it has sent them: every other
// use of `db` waits for it first. The first rejected table stops the rest.
class TServerCopySender {
public:
    explicit TServerCopySender(TServerDatabase& db) : db_(db) {}
    ~TServerCopySender();
    TServerCopySender(const TServerCopySender&) = delete;
    TServerCopySender& operator=(const TServerCopySender&) = delete;

    // Waits for the tables sent before (their failure raised as Wait
    // raises it, these not sent then), then starts sending these.
    void Send(std::vector<TServerCopyTable> tables);
    // Waits until the tables are sent; throws ECopyFailed (with `Table`) when
    // the server rejected one, EDatabaseError when the connection cannot take
    // a COPY.
    void Wait();

private:
    void Finish();
    TServerDatabase& db_;
    std::vector<TServerCopyTable> tables_;
    std::thread thread_;
    std::optional<ECopyFailed> failure_;
    QStringList failureLog_;
};

} // namespace platform::db
