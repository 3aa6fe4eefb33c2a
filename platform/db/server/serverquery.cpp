/*
 * Runs statements with named parameters and keeps their whole result in memory. Params parses the
 * text, Prepare has the server prepare it with "?" in place of the names, and Run binds the
 * values, executes and copies the rows into rows_. From then on moving and reading touch only
 * memory, so the connection is free for other statements. Fields hold no values: they ask the
 * query for its current row, so one field object serves the whole walk. The prepared statement is
 * kept until the text changes or the query ends.
 */
#include "platform/db/server/serverquery.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"

#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>

namespace platform::db {

namespace {

bool NameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The text with each ":name" outside quotes and comments replaced by "?",
// the names in order of their placeholders; "::" (a cast) stays.
QString Placeholders(const QString& text, QStringList& order)
{
    QString out;
    out.reserve(text.size());
    order.clear();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            // A doubled quote belongs to the literal: in 'O''Neil' the scan steps over both
            // characters and stops at the last quote. An unclosed literal runs to the end of the
            // text.
            while (j < n && !(text[j] == c && (j + 1 >= n || text[j + 1] != c)))
                j += text[j] == c ? 2 : 1;
            out += text.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            int j = text.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out += text.mid(i, j - i);
            // The newline is left for the next turn, which copies it as an ordinary character.
            i = j - 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && text[i + 1] == QLatin1Char(':')) {
            // Both colons are passed at once; otherwise the second one in "s::text" would start a
            // placeholder named "text".
            out += QStringLiteral("::");
            ++i;
        } else if (c == QLatin1Char(':') && i + 1 < n && NameChar(text[i + 1])) {
            int j = i + 1;
            while (j < n && NameChar(text[j]))
                ++j;
            // "k = :id or m = :id" becomes "k = ? or m = ?" with "id" listed twice, one entry for
            // each "?".
            order << text.mid(i + 1, j - i - 1);
            out += QLatin1Char('?');
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

[[noreturn]] void Fail(const QSqlQuery& q, const QString& text)
{
    const QSqlError e = q.lastError();
    // The message quotes just the first line of the statement, cut to 60 characters.
    QString first = text.section(QLatin1Char('\n'), 0, 0).simplified();
    if (first.size() > 60)
        first = first.left(60) + QStringLiteral("…");
    throw EDatabaseError(TServerDatabase::Message(QStringLiteral("Příkaz „%1“ se nezdařil").arg(first),
                                                  e.databaseText().isEmpty() ? e.driverText() : e.databaseText(),
                                                  e.nativeErrorCode()));
}

} // namespace

QVariant TServerField::Value() const { return query_.CurrentValue(index_); }

bool TServerField::IsNull() const
{
    const QVariant v = Value();
    // True for an SQL NULL and also when the query stands past its last row.
    return !v.isValid() || v.isNull();
}

QString TServerField::AsString() const { return IsNull() ? QString() : Value().toString(); }

qint64 TServerField::AsInteger() const
{
    if (IsNull())
        return 0;
    const QVariant v = Value();
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    // A text such as "12.6" does not parse as an integer, so it goes through double and is rounded
    // to 13; a text that is no number gives 0.
    return ok ? i : qRound64(v.toDouble());
}

double TServerField::AsFloat() const { return IsNull() ? 0.0 : Value().toDouble(); }

QDate TServerField::AsDate() const { return IsNull() ? QDate() : Value().toDate(); }

TServerQuery::TServerQuery(TServerDatabase& database) : database_(database) {}

// The database must outlive the query, since it may keep the statement until a spoilt transaction
// ends.
TServerQuery::~TServerQuery() { database_.Retire(std::move(prepared_)); }

TParams& TServerQuery::Params()
{
    const QString text = Text();
    if (!parsed_ || text != parsedText_) {
        QStringList order;
        Placeholders(text, order);
        QStringList names;
        for (const QString& name : order)
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
        params_.Update(names);
        parsedText_ = text;
        parsed_ = true;
        // The old statement belongs to the old text; emptying prepared_ makes the next Prepare
        // start anew.
        database_.Retire(std::move(prepared_));
    }
    return params_;
}

void TServerQuery::Prepare()
{
    // This comes first because it drops a statement whose text has changed; one still present
    // afterwards fits the current text.
    Params();
    if (prepared_)
        return;
    if (!database_.Connected())
        throw EDatabaseError(QStringLiteral("Databáze serveru není připojena."));
    auto q = std::make_unique<QSqlQuery>(database_.Handle());
    // Run reads the rows once from first to last, so the driver need not support moving back.
    q->setForwardOnly(true);
    if (!q->prepare(Placeholders(parsedText_, order_))) {
        database_.StatementFailed();
        Log();
        Fail(*q, parsedText_);
    }
    // Stored only after success, so a statement that failed to prepare is never reused.
    prepared_ = std::move(q);
    orderIndex_.clear();
    // With placeholders od, id, od and parameters od, id this gives 0, 1, 0, so one value is bound
    // at each of its places.
    for (const QString& name : order_)
        for (int i = 0; i < params_.Count(); ++i)
            if (params_[i].Name().compare(name, Qt::CaseInsensitive) == 0) {
                orderIndex_.push_back(i);
                break;
            }
}

void TServerQuery::Run(bool keepRows)
{
    // Needed although Handle waits too: a statement already prepared is executed without going
    // through Handle.
    database_.Await();
    Close();
    Prepare();
    QSqlQuery& q = *prepared_;
    for (int i = 0; i < int(orderIndex_.size()); ++i) {
        const TParam& p = params_[orderIndex_[size_t(i)]];
        // Checked before anything is executed, so a forgotten value does not spoil the
        // transaction.
        if (!p.Bound())
            throw EDatabaseError(QStringLiteral("Parametr %1 nemá hodnotu.").arg(p.Name()));
        q.bindValue(i, p.IsNull() ? QVariant() : p.BoundValue());
    }
    if (!q.exec()) {
        database_.StatementFailed();
        Log();
        Fail(q, parsedText_);
    }
    rowsAffected_ = q.isSelect() ? 0 : q.numRowsAffected();
    if (!keepRows) {
        q.finish();
        return;
    }
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i) {
        fields_.push_back(std::make_unique<TServerField>(*this, i, record.fieldName(i)));
        // Of columns with the same name the last one is found by name; the others are reached by
        // index.
        fieldIndex_.insert(record.fieldName(i).toLower(), i);
    }
    const int columns = record.count();
    while (q.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(q.value(i));
        rows_.push_back(std::move(row));
    }
    // Releases the driver's result but keeps the statement prepared for the next run.
    q.finish();
    active_ = true;
    ClearWindow();
}

void TServerQuery::SetWindow(int from, int to)
{
    // Bounds are clamped to the result: with 5 rows, (-2, 3) gives rows 0 to 2, while (4, 2) and
    // (7, 9) give an empty window.
    begin_ = std::min(rows_.size(), size_t(std::max(from, 0)));
    end_ = std::max(begin_, std::min(rows_.size(), size_t(std::max(to, 0))));
    position_ = begin_;
}

void TServerQuery::ClearWindow()
{
    begin_ = 0;
    end_ = rows_.size();
    position_ = 0;
}

void TServerQuery::Log() const
{
    if (!database_.FailedStatementLog)
        return;
    QStringList lines = sql_;
    // Each value goes on a line starting with "--", so the logged text remains valid SQL.
    for (int i = 0; i < params_.Count(); ++i)
        lines << QStringLiteral("-- :%1 = %2").arg(params_[i].Name(), params_[i].IsNull() ? QStringLiteral("NULL") : params_[i].AsString());
    database_.FailedStatementLog(lines);
}

void TServerQuery::Open() { Run(true); }

void TServerQuery::ExecSQL() { Run(false); }

void TServerQuery::Close()
{
    active_ = false;
    // Destroys the field objects, so a reference from FieldByName is not valid after Close or
    // another run. The prepared statement and the parameter values stay.
    fields_.clear();
    fieldIndex_.clear();
    rows_.clear();
    position_ = begin_ = end_ = 0;
}

void TServerQuery::First() { position_ = begin_; }

void TServerQuery::Next()
{
    if (position_ < end_)
        ++position_;
}

TServerField* TServerQuery::FindField(const QString& name) const
{
    const auto it = fieldIndex_.constFind(name.toLower());
    return it == fieldIndex_.constEnd() ? nullptr : fields_[size_t(it.value())].get();
}

TServerField& TServerQuery::FieldByName(const QString& name) const
{
    if (TServerField* f = FindField(name))
        return *f;
    throw EDatabaseError(QStringLiteral("Výsledek dotazu nemá sloupec %1.").arg(name));
}

QVariant TServerQuery::CurrentValue(int index) const
{
    // Past the end of the window the value is invalid even if rows_ has more rows, so fields read
    // as null there.
    if (position_ >= end_ || index < 0 || static_cast<size_t>(index) >= rows_[position_].size())
        return {};
    return rows_[position_][static_cast<size_t>(index)];
}

} // namespace platform::db
