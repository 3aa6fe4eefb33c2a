#include "platform/db/sql/sqlvalues.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <sqlite3.h>

#include <limits>

namespace platform::db::sql {
namespace {

struct TDeclared {
    TFieldType type;
    const char* word;
    const char* affinity; // a second word that gives SQLite the affinity
    bool sized;
};

const TDeclared kDeclared[] = {
    {TFieldType::ftString, "CHAR", "", true},
    {TFieldType::ftSmallint, "SMALLINT", "", false},
    {TFieldType::ftInteger, "INTEGER", "", false},
    {TFieldType::ftAutoInc, "AUTOINC", "INTEGER", false},
    {TFieldType::ftFloat, "FLOAT", "", false},
    {TFieldType::ftCurrency, "MONEY", "REAL", false},
    {TFieldType::ftBCD, "BCD", "REAL", true},
    {TFieldType::ftBoolean, "BOOLEAN", "INTEGER", false},
    {TFieldType::ftDate, "DATE", "TEXT", false},
    {TFieldType::ftTime, "TIME", "TEXT", false},
    {TFieldType::ftDateTime, "TIMESTAMP", "TEXT", false},
    {TFieldType::ftBytes, "BYTES", "BLOB", true},
    {TFieldType::ftMemo, "MEMO", "TEXT", true},
    {TFieldType::ftFmtMemo, "FMTMEMO", "TEXT", true},
    {TFieldType::ftBlob, "BLOB", "", true},
    {TFieldType::ftGraphic, "GRAPHIC", "BLOB", true},
    {TFieldType::ftParadoxOle, "OLE", "BLOB", true},
};

QString TimeText(const QTime& t)
{
    return t.toString(t.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

QString DateTimeText(const QDateTime& dt)
{
    return dt.date().toString(Qt::ISODate) + QLatin1Char(' ') + TimeText(dt.time());
}

void ResultText(sqlite3_context* context, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void BindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

QVariant IntegerVariant(sqlite3_int64 v)
{
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return static_cast<int>(v);
    return static_cast<qint64>(v);
}

QString Utf8Text(const unsigned char* text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
}

// The ISO text of a date, time or timestamp as that value; an invalid
// QVariant when the text is no such ISO text.
QVariant IsoValue(const QString& text, TFieldType type)
{
    const QString s = text.trimmed();
    switch (type) {
    case TFieldType::ftDate: {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case TFieldType::ftTime: {
        const QTime t = QTime::fromString(s, Qt::ISODateWithMs);
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case TFieldType::ftDateTime: {
        QDateTime dt = QDateTime::fromString(QString(s).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    default: return {};
    }
}

} // namespace

QString DeclaredType(const TFieldDef& def)
{
    for (const TDeclared& d : kDeclared) {
        if (d.type != def.DataType)
            continue;
        QString s = QLatin1String(d.word);
        if (*d.affinity)
            s += QLatin1Char(' ') + QLatin1String(d.affinity);
        if (d.sized && def.Size > 0)
            s += QStringLiteral("(%1)").arg(def.Size);
        return s;
    }
    return {};
}

TFieldDef FieldDefOfDeclaredType(const QString& name, const QString& declared)
{
    TFieldDef def;
    def.Name = name;
    static const QRegularExpression form(QStringLiteral("^\\s*(\\w+)[^(]*(?:\\(\\s*(\\d+)\\s*\\))?"));
    const QRegularExpressionMatch m = form.match(declared);
    if (!m.hasMatch())
        return def;
    for (const TDeclared& d : kDeclared) {
        if (m.captured(1).compare(QLatin1String(d.word), Qt::CaseInsensitive) == 0) {
            def.DataType = d.type;
            def.Size = m.captured(2).toInt();
            break;
        }
    }
    return def;
}

void ResultValue(sqlite3_context* context, TFieldType type, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: sqlite3_result_int64(context, value.toLongLong()); break;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: sqlite3_result_double(context, value.toDouble()); break;
    case TFieldType::ftBoolean: sqlite3_result_int(context, value.toBool() ? 1 : 0); break;
    case TFieldType::ftDate: ResultText(context, value.toDate().toString(Qt::ISODate)); break;
    case TFieldType::ftTime: ResultText(context, TimeText(value.toTime())); break;
    case TFieldType::ftDateTime: ResultText(context, DateTimeText(value.toDateTime())); break;
    case TFieldType::ftBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
    case TFieldType::ftParadoxOle: {
        const QByteArray b = value.toByteArray();
        sqlite3_result_blob(context, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: ResultText(context, value.toString()); break;
    }
}

void BindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: sqlite3_bind_int64(statement, index, value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(statement, index, value.toDouble()); break;
    case QMetaType::QDate: BindText(statement, index, value.toDate().toString(Qt::ISODate)); break;
    case QMetaType::QTime: BindText(statement, index, TimeText(value.toTime())); break;
    case QMetaType::QDateTime: BindText(statement, index, DateTimeText(value.toDateTime())); break;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        sqlite3_bind_blob(statement, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: BindText(statement, index, value.toString()); break;
    }
}

QVariant VariantOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return static_cast<qint64>(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT: return Utf8Text(sqlite3_value_text(value), sqlite3_value_bytes(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default: return {};
    }
}

QVariant FieldValueOf(sqlite3_value* value, TFieldType type)
{
    const QVariant v = VariantOf(value);
    if (v.typeId() != QMetaType::QString)
        return v;
    const QVariant iso = IsoValue(v.toString(), type);
    return iso.isValid() ? iso : v;
}

QVariant ResultColumnValue(sqlite3_stmt* statement, int column, TFieldType type)
{
    const int sqlType = sqlite3_column_type(statement, column);
    if (sqlType == SQLITE_NULL)
        return {};
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
        if (sqlType == SQLITE_INTEGER)
            return IntegerVariant(sqlite3_column_int64(statement, column));
        break;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
        if (sqlType == SQLITE_INTEGER || sqlType == SQLITE_FLOAT)
            return sqlite3_column_double(statement, column);
        break;
    case TFieldType::ftBoolean:
        if (sqlType == SQLITE_INTEGER || sqlType == SQLITE_FLOAT)
            return sqlite3_column_double(statement, column) != 0;
        break;
    default: break;
    }
    switch (sqlType) {
    case SQLITE_INTEGER: return IntegerVariant(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default: break;
    }
    const QString text = Utf8Text(sqlite3_column_text(statement, column), sqlite3_column_bytes(statement, column));
    const QVariant iso = IsoValue(text, type);
    return iso.isValid() ? iso : QVariant(text);
}

} // namespace platform::db::sql
