#include "framework/kernel/typedvalues.h"

#include "framework/kernel/strutils.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace framework {
namespace {

// Rounded with halves to even when the result fits 32 bits.
bool RoundToInt32(double x, qint32* out)
{
    if (!std::isfinite(x) || std::fabs(x) > 4.0e9)
        return false;
    const std::int64_t r = platform::RoundHalfEven(x);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return false;
    *out = qint32(r);
    return true;
}

QString CharText(char c)
{
    return QString(platform::DecodeChar(static_cast<unsigned char>(c), platform::CodePage::Windows1250));
}

char FirstCharCode(const QString& s)
{
    if (s.isEmpty())
        return 0;
    char c = '?';
    platform::EncodeChar(s[0], platform::CodePage::Windows1250, &c);
    return c;
}

} // namespace

const TEnumInfo& TTypeEnum()
{
    static const TEnumInfo info{QStringLiteral("TType"),
                                {QStringLiteral("_Boolean"), QStringLiteral("_Char"), QStringLiteral("_Byte"),
                                 QStringLiteral("_Float"), QStringLiteral("_String"), QStringLiteral("_Integer"),
                                 QStringLiteral("_Pointer"), QStringLiteral("_Other")}};
    return info;
}

VARDO_DESCRIBE(TTypeElement)
{
    c.Enum("Typ", TTypeEnum(), &Self::GetTyp).NotStored();
    c.String("TypeAsString", &Self::GetTypeAsString).NotStored();
    c.Integer("AsByte", &Self::GetAsByte, &Self::SetAsByte).NotStored();
    c.Integer("AsInteger", &Self::GetAsInteger, &Self::SetAsInteger).NotStored();
    c.Char("AsChar", &Self::GetAsChar, &Self::SetAsChar).NotStored();
    c.String("AsString", &Self::GetAsString, &Self::SetAsString).NotStored();
    c.Float("AsFloat", &Self::GetAsFloat, &Self::SetAsFloat).NotStored();
    c.Boolean("AsBoolean", &Self::GetAsBoolean, &Self::SetAsBoolean).NotStored();
    c.String("Text", &Self::GetAsString, &Self::SetAsString).NotStored();
    c.String("UpperName", &Self::GetUpperName).NotStored();
}

VARDO_DESCRIBE(TBooleanElement) { c.Boolean("Value", &Self::GetAsBoolean, &Self::SetAsBoolean); }
VARDO_DESCRIBE(TCharElement) { c.Char("Value", &Self::GetAsChar, &Self::SetAsChar); }
VARDO_DESCRIBE(TByteElement) { c.Integer("Value", &Self::GetAsByte, &Self::SetAsByte); }
VARDO_DESCRIBE(TFloatElement) { c.Float("Value", &Self::GetAsFloat, &Self::SetAsFloat); }
VARDO_DESCRIBE(TIntegerElement) { c.Integer("Value", &Self::GetAsInteger, &Self::SetAsInteger); }
VARDO_DESCRIBE(TPointerElement) {}
VARDO_DESCRIBE(TPathElement) {}

VARDO_DESCRIBE(TStringElement)
{
    c.String("Value", &Self::GetAsString, &Self::SetAsString);
    c.String("NameIsValue", &Self::GetNameIsValue, &Self::SetNameIsValue).NotStored();
}

QString TTypeElement::GetUpperName() { return AsciiUpper(Name()); }

// Boolean.
QString TBooleanElement::GetAsString() { return value_ ? QStringLiteral("true") : QStringLiteral("false"); }

void TBooleanElement::SetAsString(const QString& s)
{
    if (s == QLatin1String("true"))
        value_ = true;
    else if (s == QLatin1String("false"))
        value_ = false;
}


// Char.
void TCharElement::SetAsInteger(qint32 i)
{
    if (i >= 1 && i <= 255)
        value_ = char(quint8(i));
}

QString TCharElement::GetAsString() { return CharText(value_); }
void TCharElement::SetAsString(const QString& s) { value_ = FirstCharCode(s); }

// Byte.
void TByteElement::SetAsInteger(qint32 i)
{
    if (i >= 0 && i <= 255)
        value_ = quint8(i);
}

void TByteElement::SetAsString(const QString& s)
{
    bool ok = false;
    const qint32 v = ReadWholeInteger(s, &ok);
    if (ok)
        value_ = quint8(v & 0xFF);
}

void TByteElement::SetAsFloat(double x)
{
    qint32 r = 0;
    if (RoundToInt32(x, &r) && r >= 0 && r <= 255)
        value_ = quint8(r);
}


// Float.
qint32 TFloatElement::GetAsInteger()
{
    qint32 r = 0;
    return RoundToInt32(value_, &r) ? r : 0;
}

QString TFloatElement::GetAsString()
{
    if (!std::isfinite(value_))
        return std::isnan(value_) ? QStringLiteral(" Nan") : (value_ > 0 ? QStringLiteral(" +Inf") : QStringLiteral(" -Inf"));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", std::fabs(value_));
    QString digits = QString::fromLatin1(buffer); // d.ddddddddddddddE+xx
    const qsizetype e = digits.indexOf(QLatin1Char('E'));
    const int exponent = digits.mid(e + 1).toInt();
    return QLatin1Char(value_ < 0 ? '-' : ' ') + digits.left(e) + QLatin1Char('E') +
           QLatin1Char(exponent < 0 ? '-' : '+') + QStringLiteral("%1").arg(std::abs(exponent), 4, 10, QLatin1Char('0'));
}

void TFloatElement::SetAsString(const QString& s)
{
    bool ok = false;
    const double v = ReadFloatWith(s, QLatin1Char('.'), &ok);
    if (ok)
        value_ = v;
}


// String.
TStringElement* TStringElement::CreateFromNameValue(const QString& text)
{
    auto* element = new TStringElement;
    element->SetNameIsValue(text);
    return element;
}

qint32 TStringElement::GetAsInteger()
{
    bool ok = false;
    const qint32 v = ReadWholeInteger(value_, &ok);
    return ok ? v : 0;
}

double TStringElement::GetAsFloat() { return StrToFloatDotOrComma(value_); }
void TStringElement::SetAsFloat(double x) { value_ = platform::FormatGeneral(x, 15); }

bool TStringElement::GetAsBoolean()
{
    if (IsFloatDotOrComma(value_))
        return StrToFloatDotOrComma(value_) != 0;
    const QString upper = value_.toUpper();
    return upper == QLatin1String("TRUE") || upper == QLatin1String("ANO");
}

void TStringElement::SetAsBoolean(bool v) { value_ = BoolToText(v); }


QString TStringElement::GetNameIsValue() { return OwnName() + QLatin1Char('=') + value_; }

void TStringElement::SetNameIsValue(const QString& text)
{
    const TSplit split = SplitNameValue(text);
    if (split.Left.isEmpty())
        return;
    if (split.Found && !split.Right.isEmpty()) {
        SetName(split.Left);
        value_ = split.Right;
    } else {
        value_ = split.Left;
    }
}

// Integer.
void TIntegerElement::SetAsString(const QString& s)
{
    bool ok = false;
    const qint32 v = ReadWholeInteger(s, &ok);
    if (ok)
        value_ = v;
}

void TIntegerElement::SetAsFloat(double x)
{
    qint32 r = 0;
    if (RoundToInt32(x, &r))
        value_ = r;
}


// Pointer.
void TPointerElement::SetAsString(const QString& s) { value_ = StrToIntOrZero(s); }

} // namespace framework
