/*
 * Converts values between the forms callers hand over or ask for and the form a field of a given
 * type holds. ConvertValue is the way in: it chooses by the field's type, and the helpers before
 * it parse, round and check ranges. ValueText goes the other way, to text, and also serves
 * ConvertValue when a number or date is put into a text field. IntegerOf, FloatOf, BooleanOf and
 * DateTimeOf take short ways first and otherwise convert the value as if the field had the type
 * asked for. A value that cannot be converted ends in EDatabaseError with InvalidValue.
 */
#include "platform/db/convert.h"

#include "platform/text/codepage.h"
#include "platform/text/delphidate.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"
#include "platform/text/dates.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <limits>

namespace platform::db::detail {
namespace {

[[noreturn]] void Invalid(const TFieldDef& def, const QVariant& value)
{
    throw EDatabaseError(TDbErrorCode::InvalidValue,
                         QStringLiteral("„%1“ není platná hodnota pro pole %2.").arg(value.toString(), def.Name));
}

bool IsString(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

const QStringList& DateFormats()
{
    static const QStringList f{QStringLiteral("d.M.yyyy"), QStringLiteral("d.M.yy"), QStringLiteral("yyyy-MM-dd")};
    return f;
}

const QStringList& TimeFormats()
{
    static const QStringList f{QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"), QStringLiteral("H:mm:ss.zzz")};
    return f;
}

QDate ParseDate(const QString& s)
{
    for (const QString& f : DateFormats()) {
        const QDate d = QDate::fromString(s, f);
        if (d.isValid())
            return d;
    }
    return {};
}

QTime ParseTime(const QString& s)
{
    for (const QString& f : TimeFormats()) {
        const QTime t = QTime::fromString(s, f);
        if (t.isValid())
            return t;
    }
    return {};
}

// Splits at the first blank: 5.3.2024 14:30 gives a date and a time, and a date alone gives its
// midnight. What these forms do not cover, such as 2024-03-05T14:30:00, is tried as ISO; a time
// alone comes back invalid.
QDateTime ParseDateTime(const QString& s)
{
    const QString t = s.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        const QDate d = ParseDate(t);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime::fromString(t, Qt::ISODate);
    }
    const QDate d = ParseDate(t.left(blank));
    const QTime tm = ParseTime(t.mid(blank + 1).trimmed());
    if (d.isValid() && tm.isValid())
        return QDateTime(d, tm);
    return QDateTime::fromString(t, Qt::ISODate);
}

// The range is symmetric, so the lowest value of the type is refused too: with a limit of 32767,
// -32767 passes and -32768 throws. The result therefore fits the int that ConvertValue casts it
// to.
qint64 ToInteger(const TFieldDef& def, const QVariant& value, qint64 limit)
{
    qint64 v = 0;
    switch (value.typeId()) {
    case QMetaType::Bool: v = value.toBool() ? 1 : 0; break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Checked before the rounding, so RoundHalfEven gets only finite numbers within the limit.
        // With a limit of 32767, 32767.4 is refused although it would round into range. Halves go
        // to the even number: 2.5 becomes 2 and 3.5 becomes 4.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(limit))
            Invalid(def, value);
        v = RoundHalfEven(d);
        break;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const QString s = value.toString();
        v = ParseInteger(s, &ok);
        if (!ok) {
            // Text that is not an integer may still be a number, but only a whole one: a fraction
            // is refused here, where a double would be rounded.
            const double d = ParseNumber(s, &ok);
            if (!ok || d != std::trunc(d))
                Invalid(def, value);
            v = static_cast<qint64>(d);
        }
        break;
    }
    case QMetaType::QDate: v = static_cast<qint64>(SerialFromDate(value.toDate())); break;
    default: {
        bool ok = false;
        v = value.toLongLong(&ok);
        if (!ok)
            Invalid(def, value);
    }
    }
    if (v > limit || v < -limit)
        throw EDatabaseError(TDbErrorCode::InvalidValue,
                             QStringLiteral("Hodnota %1 je mimo rozsah pole %2.").arg(v).arg(def.Name));
    return v;
}

double ToFloat(const TFieldDef& def, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const double d = ParseNumber(value.toString(), &ok);
        if (!ok)
            Invalid(def, value);
        return d;
    }
    case QMetaType::QDate: return SerialFromDate(value.toDate());
    case QMetaType::QDateTime: return SerialFromDateTime(value.toDateTime());
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            Invalid(def, value);
        return d;
    }
    }
}

// The integer limit of an integer field's type; 0 for the other types.
qint64 IntegerLimit(TFieldType type)
{
    switch (type) {
    case TFieldType::ftSmallint: return 32767;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return 2147483647;
    default: return 0;
    }
}

// A text as a text field holds it: cut to a string field's size, null when empty.
QVariant FittedText(const TFieldDef& def, QString s)
{
    // The size counts QChars: with Size 3 the text abcd is held as abc, without an error. Memos
    // are not cut.
    if (def.DataType == TFieldType::ftString && def.Size > 0 && s.size() > def.Size)
        s.truncate(def.Size);
    if (s.isEmpty())
        return {};
    return s;
}

} // namespace

QVariant ConvertValue(const TFieldDef& def, const QVariant& value)
{
    // An integer into an integer field and a text into a text field, as
    // saves assign most columns: what the general way below gives,
    // without its checks of the other forms.
    const int type = value.typeId();
    // A limit of 0 counts as false, which sends an integer meant for any other kind of field on to
    // the switch below.
    if ((type == QMetaType::LongLong || type == QMetaType::Int) && !value.isNull())
        if (const qint64 limit = IntegerLimit(def.DataType))
            return static_cast<int>(ToInteger(def, value, limit));
    if (type == QMetaType::QString && def.DataType == TFieldType::ftString && !value.isNull())
        return FittedText(def, value.toString());
    if (!value.isValid() || value.isNull())
        return {};
    // Blank text clears a field that is not a text field; without this step it would reach the
    // parsers and be refused as a boolean, date or time.
    if (!IsTextType(def.DataType) && IsString(value)
        && value.toString().trimmed().isEmpty())
        return {};
    switch (def.DataType) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: {
        // The text follows the value's own type, not the field's: a double goes through
        // FormatGeneral, a date through DateText, and true becomes True. Other types, integers and
        // times among them, take QVariant's own text.
        QString s = ValueText(value.typeId() == QMetaType::Double ? TFieldType::ftFloat
                              : value.typeId() == QMetaType::QDate ? TFieldType::ftDate
                              : value.typeId() == QMetaType::QDateTime ? TFieldType::ftDateTime
                              : value.typeId() == QMetaType::Bool ? TFieldType::ftBoolean
                                                                  : TFieldType::ftString,
                              value);
        return FittedText(def, std::move(s));
    }
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return static_cast<int>(ToInteger(def, value, IntegerLimit(def.DataType)));
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return ToFloat(def, value);
    case TFieldType::ftBoolean: {
        // Only the listed words count, whatever their case and outer blanks. The text 2 throws,
        // while the number 2 is true. The True and False that ValueText writes read back
        // correctly.
        if (IsString(value)) {
            const QString s = value.toString().trimmed().toLower();
            if (s == QLatin1String("true") || s == QLatin1String("t") || s == QLatin1String("yes") || s == QLatin1String("y")
                || s == QLatin1String("ano") || s == QLatin1String("1"))
                return true;
            if (s == QLatin1String("false") || s == QLatin1String("f") || s == QLatin1String("no") || s == QLatin1String("n")
                || s == QLatin1String("ne") || s == QLatin1String("0"))
                return false;
            Invalid(def, value);
        }
        if (value.typeId() == QMetaType::Double)
            return value.toDouble() != 0;
        return value.toBool();
    }
    // A time of day is dropped without an error: 5.3.2024 14:30, as text or as a QDateTime, gives
    // 5 March 2024. A number is taken as a day serial.
    case TFieldType::ftDate: {
        QDate d;
        if (value.typeId() == QMetaType::QDateTime)
            d = value.toDateTime().date();
        else if (value.typeId() == QMetaType::QDate)
            d = value.toDate();
        else if (IsString(value))
            d = ParseDateTime(value.toString()).date();
        else
            d = DateFromSerial(ToFloat(def, value));
        if (!d.isValid())
            Invalid(def, value);
        return d;
    }
    // Unlike in the date case, text must be a time alone: 14:30 passes, 5.3.2024 14:30 throws.
    case TFieldType::ftTime: {
        QTime t;
        if (value.typeId() == QMetaType::QDateTime)
            t = value.toDateTime().time();
        else if (value.typeId() == QMetaType::QTime)
            t = value.toTime();
        else if (IsString(value))
            t = ParseTime(value.toString().trimmed());
        else
            t = DateTimeFromSerial(ToFloat(def, value)).time();
        if (!t.isValid())
            Invalid(def, value);
        return t;
    }
    case TFieldType::ftDateTime: {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (IsString(value))
            dt = ParseDateTime(value.toString());
        else
            dt = DateTimeFromSerial(ToFloat(def, value));
        if (!dt.isValid())
            Invalid(def, value);
        return dt;
    }
    case TFieldType::ftBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
    case TFieldType::ftParadoxOle: {
        // A ftBytes value is cut to the field's size but not padded when shorter; the blob types
        // keep their full length.
        QByteArray b = value.toByteArray();
        if (def.DataType == TFieldType::ftBytes && def.Size > 0 && b.size() > def.Size)
            b.truncate(def.Size);
        return b;
    }
    case TFieldType::ftUnknown: break;
    }
    return value;
}

QString ValueText(TFieldType type, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return FormatGeneral(value.toDouble());
    case TFieldType::ftBoolean: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftDate:
        return platform::DateText(value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate());
    case TFieldType::ftTime: return value.toTime().toString(QStringLiteral("H:mm:ss"));
    case TFieldType::ftDateTime: {
        const QDateTime dt = value.toDateTime();
        // At exactly midnight only the date is shown, so the text looks like that of a date field.
        if (dt.time() == QTime(0, 0))
            return platform::DateText(dt.date());
        return platform::DateTimeText(dt);
    }
    // Latin-1 gives one character for each byte, whatever the bytes are, so the text is as long as
    // the data.
    case TFieldType::ftBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
    case TFieldType::ftParadoxOle: return QString::fromLatin1(value.toByteArray());
    default: return value.toString();
    }
}

// Answers only for a value already held as one of these number types and parses nothing: the text
// 12, a boolean or a date gives no number.
std::optional<double> NumberValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return value.toDouble();
    default: return std::nullopt;
    }
}

bool IsNullValue(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

namespace {

// The value as an assignment to a field like `def` but of `type` makes it.
QVariant ConvertedAs(const TFieldDef& def, TFieldType type, const QVariant& value)
{
    // The copy keeps the field's name and size, so an error raised in the conversion still names
    // the real field.
    TFieldDef as = def;
    as.DataType = type;
    return ConvertValue(as, value);
}

bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

} // namespace

// Null reads as 0. Outside date fields blank text does too, since the conversion turns it to null;
// doubles are rounded, 2.5 to 2, and a value beyond 2147483647 either way throws.
qint64 IntegerOf(const TFieldDef& def, const QVariant& value)
{
    if (IsNullValue(value))
        return 0;
    // The day number of the serial. floor goes down below zero as well: -0.25 gives -1, where the
    // bare cast would give 0.
    if (def.DataType == TFieldType::ftDate || def.DataType == TFieldType::ftDateTime)
        return static_cast<qint64>(std::floor(FloatOf(def, value)));
    // The values of the integer fields themselves, read straight (the one
    // value the conversion refuses, the lowest, goes the long way).
    if (value.typeId() == QMetaType::Int && value.toInt() != std::numeric_limits<int>::min())
        return value.toInt();
    return ConvertedAs(def, TFieldType::ftInteger, value).toLongLong();
}

double FloatOf(const TFieldDef& def, const QVariant& value)
{
    if (IsNullValue(value))
        return 0;
    switch (def.DataType) {
    case TFieldType::ftDate: return SerialFromDate(value.toDate());
    case TFieldType::ftDateTime: return SerialFromDateTime(value.toDateTime());
    // A time is its share of a day: noon is 43200000 ms, so 0.5.
    case TFieldType::ftTime: return value.toTime().msecsSinceStartOfDay() / 86400000.0;
    default: break;
    }
    if (value.typeId() == QMetaType::QString && IsTextType(def.DataType)) {
        bool ok = false;
        const double d = ParseNumber(value.toString(), &ok);
        if (!ok)
            throw EDatabaseError(TDbErrorCode::InvalidValue,
                                 QStringLiteral("„%1“ v poli %2 není číslo.").arg(value.toString(), def.Name));
        return d;
    }
    if (IsNumber(value))
        return value.toDouble();
    return ConvertedAs(def, TFieldType::ftFloat, value).toDouble();
}

// The null test comes first, so null is false. Text that is none of the words ConvertValue knows
// throws instead of reading as false.
bool BooleanOf(const TFieldDef& def, const QVariant& value)
{
    return !IsNullValue(value) && ConvertedAs(def, TFieldType::ftBoolean, value).toBool();
}

QDateTime DateTimeOf(const TFieldDef& def, const QVariant& value)
{
    if (IsNullValue(value))
        return {};
    switch (def.DataType) {
    case TFieldType::ftDate: return QDateTime(value.toDate(), QTime(0, 0));
    // A time alone needs a day to stand on: 30 December 1899 is day 0 of Delphi's date serials, so
    // it adds no days to the time.
    case TFieldType::ftTime: return QDateTime(QDate(1899, 12, 30), value.toTime());
    default: break;
    }
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return ConvertedAs(def, TFieldType::ftDateTime, value).toDateTime();
}

// Text goes out in code page 1250, and null text as no bytes. Other types take QVariant's own
// bytes, so the integer 12 comes out as its two digits.
QByteArray BytesOf(TFieldType type, const QVariant& value)
{
    if (IsTextType(type))
        return IsNullValue(value) ? QByteArray() : ToCp1250(value.toString());
    return value.toByteArray();
}

} // namespace platform::db::detail
