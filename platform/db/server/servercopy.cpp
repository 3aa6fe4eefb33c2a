#include "platform/db/server/servercopy.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>

#include <libpq-fe.h>

#include <cstring>

namespace platform::db {

namespace {

void AppendEscaped(QByteArray& out, const QByteArray& text)
{
    for (const char c : text) {
        switch (c) {
        case '\\':
            out.append("\\\\", 2);
            break;
        case '\t':
            out.append("\\t", 2);
            break;
        case '\n':
            out.append("\\n", 2);
            break;
        case '\r':
            out.append("\\r", 2);
            break;
        default:
            out.append(c);
        }
    }
}

void AppendValue(QByteArray& out, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        out.append("\\N", 2);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        out.append(QByteArray::number(v.toLongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        out.append(v.toString().toLatin1());
        return;
    case QMetaType::Bool:
        out.append(v.toBool() ? 't' : 'f');
        return;
    case QMetaType::QDate:
        if (v.toDate().isValid())
            out.append(v.toDate().toString(Qt::ISODate).toLatin1());
        else
            out.append("\\N", 2);
        return;
    case QMetaType::QDateTime:
        out.append(v.toDateTime().toString(Qt::ISODateWithMs).toLatin1());
        return;
    default:
        AppendEscaped(out, v.toString().toUtf8());
    }
}

PGconn* Connection(TServerDatabase& db)
{
    if (!db.Connected())
        throw EDatabaseError(QStringLiteral("Databáze serveru není připojena."));
    const QVariant h = db.Handle().driver()->handle();
    // The QPSQL driver hands out its libpq connection ("PGconn*", spelt
    // "pg_conn*" by the metatype system).
    if (!h.isValid() || (std::strcmp(h.typeName(), "PGconn*") != 0 && std::strcmp(h.typeName(), "pg_conn*") != 0))
        throw EDatabaseError(QStringLiteral("Spojení s databází serveru neumí přenést řádky najednou (COPY)."));
    return *static_cast<PGconn* const*>(h.constData());
}

// The row a COPY failure names in its context ("COPY t, line 3, ...").
qsizetype FailedLine(const PGresult* r)
{
    const char* kontext = PQresultErrorField(r, PG_DIAG_CONTEXT);
    if (!kontext)
        return 0;
    static const QRegularExpression radek(QStringLiteral("COPY [^,]+, line (\\d+)"));
    const QRegularExpressionMatch m = radek.match(QString::fromUtf8(kontext));
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

ECopyFailed Failure(PGconn* c, const PGresult* r, const QString& table)
{
    ECopyFailed f;
    const char* stav = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    f.SqlState = stav ? QString::fromLatin1(stav) : QString();
    // The severity and the first line, as a failed statement reports them
    // (the context lines that follow name the COPY's own row).
    const char* zavaznost = r ? PQresultErrorField(r, PG_DIAG_SEVERITY) : nullptr;
    const char* zprava = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString text = zprava ? QStringLiteral("%1:  %2").arg(QString::fromUtf8(zavaznost ? zavaznost : "ERROR"), QString::fromUtf8(zprava))
                          : QString::fromUtf8(PQerrorMessage(c)).trimmed();
    if (!f.SqlState.isEmpty())
        text += QStringLiteral("(%1)").arg(f.SqlState);
    f.ServerText = TServerDatabase::Message(QStringLiteral("Příkaz „COPY %1“ se nezdařil").arg(table), text, f.SqlState);
    f.Line = r ? FailedLine(r) : 0;
    return f;
}

} // namespace

void TServerCopyRows::Add(const std::vector<QVariant>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            data_.append('\t');
        AppendValue(data_, values[i]);
    }
    data_.append('\n');
    ++count_;
}

void TServerCopyRows::Clear()
{
    data_.clear();
    count_ = 0;
}

namespace {

// One COPY on the connection; the failure with the lines of the failed
// statement's log, the connection ready for the rollback. Touches nothing
// but the connection, so that it can run on the sender's thread.
std::optional<ECopyFailed> Copy(PGconn* c, const QString& table, const QStringList& columns, const TServerCopyRows& rows, QStringList& log)
{
    const QByteArray prikaz = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", "))).toUtf8();
    auto selhani = [&](PGresult* r) {
        ECopyFailed f = Failure(c, r, table);
        if (r)
            PQclear(r);
        // Read what the connection still holds so that it takes the rollback.
        while (PGresult* zbytek = PQgetResult(c))
            PQclear(zbytek);
        log = QStringList{QString::fromUtf8(prikaz), QStringLiteral("-- %1 řádků, odmítnut řádek %2").arg(rows.Count()).arg(f.Line)};
        if (f.Line > 0)
            log << QStringLiteral("-- ") + QString::fromUtf8(rows.Data().split('\n').value(f.Line - 1));
        return f;
    };
    PGresult* r = PQexec(c, prikaz.constData());
    if (PQresultStatus(r) != PGRES_COPY_IN)
        return selhani(r);
    PQclear(r);
    const QByteArray& data = rows.Data();
    if (PQputCopyData(c, data.constData(), int(data.size())) != 1 || PQputCopyEnd(c, nullptr) != 1)
        return selhani(nullptr);
    r = PQgetResult(c);
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        return selhani(r);
    PQclear(r);
    while (PGresult* zbytek = PQgetResult(c))
        PQclear(zbytek);
    return std::nullopt;
}

// A failure told to the database and its log, on the caller's thread.
void Reported(TServerDatabase& db, const QStringList& log)
{
    db.StatementFailed();
    if (db.FailedStatementLog)
        db.FailedStatementLog(log);
}

} // namespace

void CopyRows(TServerDatabase& db, const QString& table, const QStringList& columns, const TServerCopyRows& rows)
{
    if (rows.IsEmpty())
        return;
    QStringList log;
    if (std::optional<ECopyFailed> f = Copy(Connection(db), table, columns, rows, log)) {
        Reported(db, log);
        throw *f;
    }
}

TServerCopySender::~TServerCopySender() { Finish(); }

void TServerCopySender::Send(std::vector<TServerCopyTable> tables)
{
    Wait();
    PGconn* c = Connection(db_);
    tables_ = std::move(tables);
    thread_ = std::thread([this, c] {
        for (size_t i = 0; i < tables_.size() && !failure_; ++i)
            if (!tables_[i].Rows.IsEmpty()) {
                failure_ = Copy(c, tables_[i].Table, tables_[i].Columns, tables_[i].Rows, failureLog_);
                if (failure_)
                    failure_->Table = qsizetype(i);
            }
    });
    db_.SetPending([this] { Finish(); });
}

void TServerCopySender::Finish()
{
    if (!thread_.joinable())
        return;
    thread_.join();
    db_.SetPending({});
    tables_.clear();
    if (failure_)
        Reported(db_, failureLog_);
}

void TServerCopySender::Wait()
{
    db_.Await();
    Finish();
    if (failure_)
        throw *std::exchange(failure_, std::nullopt);
}

} // namespace platform::db
