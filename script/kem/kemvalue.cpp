/*
 * Converts KEM values between kinds and compares texts by their Windows-1250 bytes. Kind decides
 * which field the conversion methods read, and a kind they don't cover gives 0 or empty text
 * instead of an error. ConvertTo builds on these methods to make a value of a wanted kind, while
 * IsAssignable accepts a much smaller set of kind pairs.
 */
#include "script/kem/kemvalue.h"

#include "framework/kernel/strutils.h"
#include "platform/text/codepage.h"

#include <cmath>

namespace script {

TKemValue TKemValue::Reference(framework::TPersistent* object, const QString& typeName)
{
    TKemValue x;
    x.Kind = TType::_Pointer;
    x.Ref = framework::HandleOf(object);
    x.TypeName = typeName;
    return x;
}

TKemValue TKemValue::Initial(TType kind, const QString& typeName)
{
    TKemValue x;
    x.Kind = kind;
    if (kind == TType::_Pointer)
        x.TypeName = typeName;
    return x;
}

framework::TPersistent* TKemValue::Object() const
{
    // Handle 0 stands for no object and gives null without a lookup.
    return Ref ? framework::ObjectOfHandle(Ref) : nullptr;
}

double TKemValue::AsFloat() const
{
    switch (Kind) {
    case TType::_Byte: return Byte;
    case TType::_Integer: return I;
    case TType::_Float: return F;
    case TType::_Char: return quint8(C);
    case TType::_Boolean: return B ? 1 : 0;
    case TType::_String: return framework::StrToFloatDotOrComma(S);
    default: return 0;
    }
}

qint32 TKemValue::AsInteger() const
{
    switch (Kind) {
    case TType::_Byte: return Byte;
    case TType::_Integer: return I;
    case TType::_Char: return quint8(C);
    case TType::_Boolean: return B ? 1 : 0;
    case TType::_Pointer: return Ref;
    case TType::_Float: {
        // Rounds in the current mode, by default with halves to even: 2.5 gives 2, 3.5 gives 4.
        // The range test guards the cast, which is undefined for values outside qint32; those and
        // NaN give 0.
        const double r = std::nearbyint(F);
        return r >= -2147483648.0 && r <= 2147483647.0 ? qint32(r) : 0;
    }
    case TType::_String: return framework::StrToIntOrZero(S);
    default: return 0;
    }
}

QString TKemValue::AsText() const
{
    switch (Kind) {
    case TType::_Boolean: return framework::BoolToText(B);
    case TType::_Char: return CharText(C);
    case TType::_Byte: return QString::number(Byte);
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written 0.3.
    case TType::_Float: return QString::number(F, 'g', 15);
    case TType::_String: return S;
    case TType::_Integer: return QString::number(I);
    case TType::_Pointer: return QString::number(Ref);
    default: return {};
    }
}

char TKemValue::AsChar() const
{
    switch (Kind) {
    case TType::_Char: return C;
    case TType::_String: return TextChar(S);
    case TType::_Byte: return char(Byte);
    case TType::_Integer: return char(I);
    default: return 0;
    }
}

// Widening is allowed, narrowing isn't: an Integer fits a declared Float, but a Float doesn't fit
// a declared Integer.
bool IsAssignable(TType declared, TType actual)
{
    if (declared == actual || declared == TType::_Other)
        return true;
    switch (declared) {
    case TType::_Float: return actual == TType::_Byte || actual == TType::_Integer;
    case TType::_String: return actual == TType::_Char;
    case TType::_Integer: return actual == TType::_Byte;
    default: return false;
    }
}

TKemValue ConvertTo(TType kind, const TKemValue& value, const QString& typeName)
{
    // Pointers are rebuilt even when the kind matches, so the result carries typeName instead of
    // the value's own type name.
    if (value.Kind == kind && kind != TType::_Pointer)
        return value;
    switch (kind) {
    case TType::_Boolean:
        // Values other than text go through AsInteger, so a Float of 0.4 rounds to 0 and is False.
        return TKemValue::Boolean(value.Kind == TType::_String ? framework::TextToBool(value.S) : value.AsInteger() != 0);
    case TType::_Char: return TKemValue::Char(value.AsChar());
    case TType::_Float: return TKemValue::Float(value.AsFloat());
    case TType::_String: return TKemValue::String(value.AsText());
    case TType::_Integer: return TKemValue::Integer(value.AsInteger());
    case TType::_Byte: {
        TKemValue x;
        x.Kind = TType::_Byte;
        // Keeps the low 8 bits: 300 becomes 44.
        x.Byte = quint8(value.AsInteger());
        return x;
    }
    case TType::_Pointer: {
        TKemValue x = TKemValue::Initial(TType::_Pointer, typeName);
        x.Ref = value.Kind == TType::_Pointer ? value.Ref : value.AsInteger();
        return x;
    }
    default: return value;
    }
}

// Code 0 and empty text stand for each other, here and in TextChar.
QString CharText(char c)
{
    return c == 0 ? QString() : QString(platform::DecodeChar(quint8(c), platform::CodePage::Windows1250));
}

char TextChar(const QString& text)
{
    if (text.isEmpty())
        return 0;
    char c = 0;
    // Only the first character counts; one that can't be encoded becomes '?'.
    return platform::EncodeChar(text.at(0), platform::CodePage::Windows1250, &c) ? c : '?';
}

int CompareBytes(const QString& a, const QString& b)
{
    const QByteArray x = platform::ToCp1250(a);
    const QByteArray y = platform::ToCp1250(b);
    const qsizetype n = std::min(x.size(), y.size());
    // The first differing byte decides, taken unsigned: Z (90) comes before a (97). If none
    // differs, the shorter text comes first, so ab precedes abc.
    for (qsizetype i = 0; i < n; ++i)
        if (quint8(x[i]) != quint8(y[i]))
            return quint8(x[i]) < quint8(y[i]) ? -1 : 1;
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

} // namespace script
