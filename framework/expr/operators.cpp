#include "framework/expr/operators.h"

#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "platform/text/codepage.h"
#include "platform/text/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace framework {

VARDO_DESCRIBE(TClassIsOperator) {}
VARDO_DESCRIBE(TIsAncestorOperator) {}
VARDO_DESCRIBE(TPropExistsOperator) {}
VARDO_DESCRIBE(TReadPropOperator) {}
VARDO_DESCRIBE(TRoundOperator) {}
VARDO_DESCRIBE(TTruncOperator) {}
VARDO_DESCRIBE(TAbsValOperator) {}
VARDO_DESCRIBE(TCosOperator) {}
VARDO_DESCRIBE(TSinOperator) {}
VARDO_DESCRIBE(TArcTanOperator) {}
VARDO_DESCRIBE(TExpOperator) {}
VARDO_DESCRIBE(TFracOperator) {}
VARDO_DESCRIBE(TLnOperator) {}
VARDO_DESCRIBE(TSqrOperator) {}
VARDO_DESCRIBE(TSqrtOperator) {}
VARDO_DESCRIBE(TUnMinusOperator) {}
VARDO_DESCRIBE(TNotOperator) {}
VARDO_DESCRIBE(TNaBooleanOperator) {}
VARDO_DESCRIBE(TNaCharOperator) {}
VARDO_DESCRIBE(TNaByteOperator) {}
VARDO_DESCRIBE(TNaFloatOperator) {}
VARDO_DESCRIBE(TNaStringOperator) {}
VARDO_DESCRIBE(TNaIntegerOperator) {}
VARDO_DESCRIBE(TPlusOperator) {}
VARDO_DESCRIBE(TMinusOperator) {}
VARDO_DESCRIBE(TKratOperator) {}
VARDO_DESCRIBE(TDelenoOperator) {}
VARDO_DESCRIBE(TModOperator) {}
VARDO_DESCRIBE(TDivOperator) {}
VARDO_DESCRIBE(TCompareOperator) {}
VARDO_DESCRIBE(TMensiOperator) {}
VARDO_DESCRIBE(TVetsiOperator) {}
VARDO_DESCRIBE(TRovnoOperator) {}
VARDO_DESCRIBE(TAndOperator) {}
VARDO_DESCRIBE(TOrOperator) {}

namespace {

using enum TType;

bool IsWhole(TType t) { return t == _Byte || t == _Integer; }
bool IsNumeric(TType t) { return IsWhole(t) || t == _Float; }
bool OfType(TTypeElement* v, std::initializer_list<TType> types)
{
    return std::find(types.begin(), types.end(), v->GetTyp()) != types.end();
}

// An Integer result; a value outside 32 bits is the integer overflow error.
TTypeElement* IntegerResult(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw EIntOverflow();
    return new TIntegerElement(qint32(value));
}

// A Float made whole by `toWhole` as an Integer; no value outside 32 bits.
template <class F>
TTypeElement* WholeFromFloat(double x, F toWhole)
{
    if (!std::isfinite(x) || std::fabs(x) > 4.0e9)
        return nullptr;
    const double whole = toWhole(x);
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return nullptr;
    return new TIntegerElement(qint32(whole));
}

TTypeElement* FloatOf(TTypeElement* v, double (*f)(double))
{
    return IsNumeric(v->GetTyp()) ? new TFloatElement(f(v->GetAsFloat())) : nullptr;
}

// Byte-wise order of two texts in the code page the suite stores them in.
int ByteOrder(const QString& a, const QString& b)
{
    const QByteArray x = platform::ToCp1250(a);
    const QByteArray y = platform::ToCp1250(b);
    const auto ux = [](char c) { return static_cast<unsigned char>(c); };
    const int n = int(std::min(x.size(), y.size()));
    for (int i = 0; i < n; ++i)
        if (ux(x[i]) != ux(y[i]))
            return ux(x[i]) < ux(y[i]) ? -1 : 1;
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

template <class T>
int Order(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

// --- tests on the element under test ---

TTypeElement* TClassIsOperator::Apply(TTypeElement* name)
{
    TElement* element = ElementUnderTest();
    if (name->GetTyp() != _String || !element)
        return nullptr;
    return new TBooleanElement(AsciiUpper(element->ClassName()) == AsciiUpper(name->GetAsString()));
}

TTypeElement* TIsAncestorOperator::Apply(TTypeElement* name)
{
    TElement* element = ElementUnderTest();
    if (name->GetTyp() != _String || !element)
        return nullptr;
    const QString wanted = AsciiUpper(name->GetAsString());
    for (TClassRef cls = &element->ClassInfo(); cls; cls = cls->Parent())
        if (AsciiUpper(cls->Name()) == wanted)
            return new TBooleanElement(true);
    return new TBooleanElement(false);
}

TTypeElement* TPropExistsOperator::Apply(TTypeElement* name)
{
    if (name->GetTyp() != _String)
        return nullptr;
    const QString propName = name->GetAsString();
    if (propName.isEmpty())
        return new TBooleanElement(false);
    TElement* element = ElementUnderTest();
    if (!element)
        return nullptr;
    return new TBooleanElement(element->ClassInfo().FindProp(propName) >= 0);
}

TReadPropOperator::TReadPropOperator()
{
    auto* exists = new TPropExistsOperator;
    exists->SetOperand1(new TConstOperator);
    SetOperand1(exists);
}

void TReadPropOperator::SetPropName(const QString& name)
{
    propName_ = name;
    if (auto* constant = dynamic_cast<TConstOperator*>(GetOperand1() ? GetOperand1()->GetOperand1() : nullptr))
        constant->SetConstant(new TStringElement(name));
}

namespace {

// A published property read by its kind; no value for the other kinds.
TTypeElement* ReadPublished(TElement& element, const TPropInfo& prop)
{
    const TPropValue value = GetPropValue(element, prop);
    const auto* ordinal = std::get_if<qint64>(&value);
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
        if (!ordinal)
            return nullptr;
        if (AsciiUpper(prop.TypeName) == QLatin1String("BYTE"))
            return new TByteElement(quint8(*ordinal));
        return new TIntegerElement(qint32(*ordinal));
    case TTypeKind::tkChar:
        return ordinal ? new TCharElement(char(*ordinal)) : nullptr;
    case TTypeKind::tkEnumeration:
        if (!ordinal || AsciiUpper(prop.TypeName) != QLatin1String("BOOLEAN"))
            return nullptr;
        return new TBooleanElement(*ordinal != 0);
    case TTypeKind::tkFloat:
        if (const auto* x = std::get_if<double>(&value))
            return new TFloatElement(*x);
        return nullptr;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
        if (const auto* s = std::get_if<QString>(&value))
            return new TStringElement(*s);
        return nullptr;
    default:
        return nullptr;
    }
}

// A value the element answers only by name: a number (either decimal
// separator) or a string; no value for an empty text.
TTypeElement* ReadByName(TElement& element, const QString& name)
{
    const QString text = element.GetPropertyAsString(name);
    if (text.isEmpty())
        return nullptr;
    if (!IsFloatDotOrComma(text))
        return new TStringElement(text);
    const double x = StrToFloatDotOrComma(text);
    if (x == std::floor(x) && x >= std::numeric_limits<qint32>::min() && x <= std::numeric_limits<qint32>::max())
        return new TIntegerElement(qint32(x));
    return new TFloatElement(x);
}

} // namespace

TTypeElement* TReadPropOperator::Compute()
{
    EvaluateOperand1();
    TTypeElement* exists = GetValue1();
    const bool published = exists && exists->GetTyp() == _Boolean && exists->GetAsBoolean();
    TElement* element = ElementUnderTest();
    if (!element)
        return nullptr;
    if (published)
        if (const TPropInfo* prop = element->ClassInfo().FindPropInfo(propName_))
            return ReadPublished(*element, *prop);
    return ReadByName(*element, propName_);
}

// --- one operand ---

TTypeElement* TRoundOperator::Apply(TTypeElement* v)
{
    switch (v->GetTyp()) {
    case _Byte: return new TByteElement(v->GetAsByte());
    case _Integer: return new TIntegerElement(v->GetAsInteger());
    case _Float: return WholeFromFloat(v->GetAsFloat(), [](double x) { return double(platform::RoundHalfEven(x)); });
    default: return nullptr;
    }
}

TTypeElement* TTruncOperator::Apply(TTypeElement* v)
{
    switch (v->GetTyp()) {
    case _Byte: return new TByteElement(v->GetAsByte());
    case _Integer: return new TIntegerElement(v->GetAsInteger());
    case _Float: return WholeFromFloat(v->GetAsFloat(), [](double x) { return std::trunc(x); });
    default: return nullptr;
    }
}

TTypeElement* TAbsValOperator::Apply(TTypeElement* v)
{
    switch (v->GetTyp()) {
    case _Byte: return new TByteElement(v->GetAsByte());
    case _Integer: return IntegerResult(std::abs(qint64(v->GetAsInteger())));
    case _Float: return new TFloatElement(std::fabs(v->GetAsFloat()));
    default: return nullptr;
    }
}

TTypeElement* TCosOperator::Apply(TTypeElement* v) { return FloatOf(v, [](double x) { return std::cos(x); }); }
TTypeElement* TSinOperator::Apply(TTypeElement* v) { return FloatOf(v, [](double x) { return std::sin(x); }); }
TTypeElement* TArcTanOperator::Apply(TTypeElement* v) { return FloatOf(v, [](double x) { return std::atan(x); }); }
TTypeElement* TExpOperator::Apply(TTypeElement* v) { return FloatOf(v, [](double x) { return std::exp(x); }); }
TTypeElement* TFracOperator::Apply(TTypeElement* v) { return FloatOf(v, [](double x) { return x - std::trunc(x); }); }
TTypeElement* TSqrOperator::Apply(TTypeElement* v) { return FloatOf(v, [](double x) { return x * x; }); }

TTypeElement* TLnOperator::Apply(TTypeElement* v)
{
    return IsNumeric(v->GetTyp()) && v->GetAsFloat() > 0 ? new TFloatElement(std::log(v->GetAsFloat())) : nullptr;
}

TTypeElement* TSqrtOperator::Apply(TTypeElement* v)
{
    return IsNumeric(v->GetTyp()) && v->GetAsFloat() >= 0 ? new TFloatElement(std::sqrt(v->GetAsFloat())) : nullptr;
}

TTypeElement* TUnMinusOperator::Apply(TTypeElement* v)
{
    if (IsWhole(v->GetTyp()))
        return IntegerResult(-qint64(v->GetAsInteger()));
    return v->GetTyp() == _Float ? new TFloatElement(-v->GetAsFloat()) : nullptr;
}

TTypeElement* TNotOperator::Apply(TTypeElement* v)
{
    return v->GetTyp() == _Boolean ? new TBooleanElement(!v->GetAsBoolean()) : nullptr;
}

TTypeElement* TNaBooleanOperator::Apply(TTypeElement* v)
{
    return OfType(v, {_Boolean, _Byte, _Integer}) ? new TBooleanElement(v->GetAsBoolean()) : nullptr;
}

TTypeElement* TNaCharOperator::Apply(TTypeElement* v)
{
    return OfType(v, {_Char, _Byte}) ? new TCharElement(v->GetAsChar()) : nullptr;
}

TTypeElement* TNaByteOperator::Apply(TTypeElement* v)
{
    return OfType(v, {_Boolean, _Char, _Byte, _Integer}) ? new TByteElement(v->GetAsByte()) : nullptr;
}

TTypeElement* TNaFloatOperator::Apply(TTypeElement* v)
{
    return IsNumeric(v->GetTyp()) ? new TFloatElement(v->GetAsFloat()) : nullptr;
}

TTypeElement* TNaStringOperator::Apply(TTypeElement* v)
{
    return OfType(v, {_Boolean, _Char, _Byte, _Float, _String, _Integer}) ? new TStringElement(v->GetAsString())
                                                                      : nullptr;
}

TTypeElement* TNaIntegerOperator::Apply(TTypeElement* v)
{
    return OfType(v, {_Char, _Byte, _Float, _Integer}) ? new TIntegerElement(v->GetAsInteger()) : nullptr;
}

// --- arithmetic ---

namespace {

// One Float and the other numeric.
bool FloatPair(TTypeElement* a, TTypeElement* b)
{
    return IsNumeric(a->GetTyp()) && IsNumeric(b->GetTyp()) && (a->GetTyp() == _Float || b->GetTyp() == _Float);
}

bool WholePair(TTypeElement* a, TTypeElement* b) { return IsWhole(a->GetTyp()) && IsWhole(b->GetTyp()); }

bool IsText(TTypeElement* v) { return v->GetTyp() == _Char || v->GetTyp() == _String; }

} // namespace

TTypeElement* TPlusOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    if (WholePair(a, b))
        return IntegerResult(qint64(a->GetAsInteger()) + b->GetAsInteger());
    if (FloatPair(a, b))
        return new TFloatElement(a->GetAsFloat() + b->GetAsFloat());
    if (IsText(a) && IsText(b))
        return new TStringElement(a->GetAsString() + b->GetAsString());
    return nullptr;
}

TTypeElement* TMinusOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    if (WholePair(a, b))
        return IntegerResult(qint64(a->GetAsInteger()) - b->GetAsInteger());
    if (FloatPair(a, b))
        return new TFloatElement(a->GetAsFloat() - b->GetAsFloat());
    return nullptr;
}

TTypeElement* TKratOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    if (FloatPair(a, b))
        return new TFloatElement(a->GetAsFloat() * b->GetAsFloat());
    if (!WholePair(a, b))
        return nullptr;
    const double product = a->GetAsFloat() * b->GetAsFloat();
    if (std::fabs(product) <= 2147483647.0)
        return new TIntegerElement(qint32(qint64(a->GetAsInteger()) * b->GetAsInteger()));
    return new TFloatElement(product);
}

TTypeElement* TDelenoOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    if (!IsNumeric(a->GetTyp()) || !IsNumeric(b->GetTyp()))
        return nullptr;
    const double x = a->GetAsFloat();
    const double y = b->GetAsFloat();
    if (y == 0) {
        if (x == 0 || std::isnan(x))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return new TFloatElement(x / y);
}

TTypeElement* TModOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    if (!WholePair(a, b) || b->GetAsInteger() == 0)
        return nullptr;
    return IntegerResult(qint64(a->GetAsInteger()) % b->GetAsInteger());
}

TTypeElement* TDivOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    if (!WholePair(a, b) || b->GetAsInteger() == 0)
        return nullptr;
    return IntegerResult(qint64(a->GetAsInteger()) / b->GetAsInteger());
}

// --- comparisons ---

TTypeElement* TCompareOperator::Combine(TTypeElement* a, TTypeElement* b)
{
    const TType ta = a->GetTyp();
    const TType tb = b->GetTyp();
    if (ta != tb && !(IsNumeric(ta) && IsNumeric(tb)))
        return nullptr;
    const TRelation relation = Relation();
    int order = 0;
    switch (ta) {
    case _Boolean:
        if (relation != TRelation::Equal)
            return nullptr;
        return new TBooleanElement(a->GetAsBoolean() == b->GetAsBoolean());
    case _Char:
        order = Order(quint8(a->GetAsChar()), quint8(b->GetAsChar()));
        break;
    case _String:
        order = ByteOrder(a->GetAsString(), b->GetAsString());
        break;
    case _Pointer:
        order = Order(a->GetAsInteger(), b->GetAsInteger());
        break;
    case _Byte:
    case _Integer:
    case _Float: {
        const double x = a->GetAsFloat();
        const double y = b->GetAsFloat();
        switch (relation) {
        case TRelation::Less: return new TBooleanElement(x < y);
        case TRelation::Greater: return new TBooleanElement(x > y);
        case TRelation::Equal: return new TBooleanElement(std::fabs(x - y) < 1e-13);
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
    switch (relation) {
    case TRelation::Less: return new TBooleanElement(order < 0);
    case TRelation::Greater: return new TBooleanElement(order > 0);
    case TRelation::Equal: return new TBooleanElement(order == 0);
    }
    return nullptr;
}

// --- logic ---

namespace {

bool IsBoolean(TTypeElement* v) { return v && v->GetTyp() == _Boolean; }

// AND (decisive false) and OR (decisive true).
TTypeElement* Logic(TTwoPtrOperator& op, bool decisive)
{
    op.EvaluateOperand1();
    TTypeElement* first = op.GetValue1();
    if (!IsBoolean(first))
        return nullptr;
    if (first->GetAsBoolean() == decisive)
        return new TBooleanElement(decisive);
    op.EvaluateOperand2();
    TTypeElement* second = op.GetValue2();
    return IsBoolean(second) ? new TBooleanElement(second->GetAsBoolean()) : nullptr;
}

} // namespace

TTypeElement* TAndOperator::Compute() { return Logic(*this, false); }
TTypeElement* TOrOperator::Compute() { return Logic(*this, true); }

} // namespace framework
