#include "script/kem/kemoperators.h"

#include "script/kem/kemerrors.h"

#include <cmath>
#include <limits>

namespace script {

namespace {

[[noreturn]] void Mismatch() { throw TLangError(3); }
[[noreturn]] void NoValue() { throw TLangError(12); }

TKemValue Required(TMaybeValue v)
{
    if (!v)
        NoValue();
    return std::move(*v);
}

qint32 Wrap(qint64 v) { return qint32(quint32(quint64(v))); }

bool FloatWithNumeric(const TKemValue& a, const TKemValue& b)
{
    return (a.Kind == TType::_Float && b.IsNumeric()) || (a.IsNumeric() && b.Kind == TType::_Float);
}

bool KindsFloatWithNumeric(TKinds a, TKinds b)
{
    return (a.CanBe(TType::_Float) && b.Numeric()) || (a.Numeric() && b.CanBe(TType::_Float));
}

} // namespace

std::pair<TKemValue, TKemValue> TKemTwoPtrOperator::EvaluateBoth(TKemRun& run)
{
    TKemValue a = Required(EvaluateOperand(run));
    TKemValue b = Required(EvaluateSecond(run));
    return {std::move(a), std::move(b)};
}

TMaybeValue TKemUnMinus::Evaluate(TKemRun& run)
{
    TKemValue a = Required(EvaluateOperand(run));
    if (a.IsIntegral())
        return TKemValue::Integer(Wrap(-qint64(a.AsInteger())));
    if (a.Kind == TType::_Float)
        return TKemValue::Float(-a.F);
    Mismatch();
}

TKinds TKemUnMinus::PrepareKinds()
{
    const TKinds a = OperandKinds();
    TKinds k;
    k.Set(TType::_Integer, a.Integral());
    k.Set(TType::_Float, a.CanBe(TType::_Float));
    return k;
}

TMaybeValue TKemNot::Evaluate(TKemRun& run)
{
    TKemValue a = Required(EvaluateOperand(run));
    if (a.Kind != TType::_Boolean)
        Mismatch();
    return TKemValue::Boolean(!a.B);
}

TKinds TKemNot::PrepareKinds()
{
    TKinds k;
    k.Set(TType::_Boolean, OperandKinds().CanBe(TType::_Boolean));
    return k;
}

TMaybeValue TKemPlus::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    if (a.IsIntegral() && b.IsIntegral())
        return TKemValue::Integer(Wrap(qint64(a.AsInteger()) + b.AsInteger()));
    if (FloatWithNumeric(a, b))
        return TKemValue::Float(a.AsFloat() + b.AsFloat());
    const auto textual = [](const TKemValue& v) { return v.Kind == TType::_Char || v.Kind == TType::_String; };
    if (textual(a) && textual(b))
        return TKemValue::String(a.AsText() + b.AsText());
    Mismatch();
}

TKinds TKemPlus::PrepareKinds()
{
    const TKinds a = OperandKinds(), b = SecondKinds();
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    k.Set(TType::_Float, KindsFloatWithNumeric(a, b));
    k.Set(TType::_String, a.Textual() && b.Textual());
    return k;
}

TMaybeValue TKemMinus::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    if (a.IsIntegral() && b.IsIntegral())
        return TKemValue::Integer(Wrap(qint64(a.AsInteger()) - b.AsInteger()));
    if (FloatWithNumeric(a, b))
        return TKemValue::Float(a.AsFloat() - b.AsFloat());
    Mismatch();
}

TKinds TKemMinus::PrepareKinds()
{
    const TKinds a = OperandKinds(), b = SecondKinds();
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    k.Set(TType::_Float, KindsFloatWithNumeric(a, b));
    return k;
}

TMaybeValue TKemKrat::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    if (!a.IsNumeric() || !b.IsNumeric())
        Mismatch();
    const double product = a.AsFloat() * b.AsFloat();
    if (a.IsIntegral() && b.IsIntegral() && std::fabs(product) <= 2147483647.0)
        return TKemValue::Integer(qint32(product));
    return TKemValue::Float(product);
}

TKinds TKemKrat::PrepareKinds()
{
    const TKinds a = OperandKinds(), b = SecondKinds();
    TKinds k;
    const bool numeric = a.Numeric() && b.Numeric();
    k.Set(TType::_Float, numeric);
    k.Set(TType::_Integer, numeric && a.Integral() && b.Integral());
    return k;
}

// A zero divisor is an error of the language, as for MOD and DIV, instead
// of an infinite or undefined quotient.
TMaybeValue TKemDeleno::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    if (!a.IsNumeric() || !b.IsNumeric() || b.AsFloat() == 0)
        Mismatch();
    return TKemValue::Float(a.AsFloat() / b.AsFloat());
}

TKinds TKemDeleno::PrepareKinds()
{
    TKinds k;
    k.Set(TType::_Float, OperandKinds().Numeric() && SecondKinds().Numeric());
    return k;
}

TMaybeValue TKemMod::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    if (!a.IsIntegral() || !b.IsIntegral() || b.AsInteger() == 0)
        Mismatch();
    return TKemValue::Integer(Wrap(qint64(a.AsInteger()) % b.AsInteger()));
}

TKinds TKemMod::PrepareKinds()
{
    TKinds k;
    k.Set(TType::_Integer, OperandKinds().Integral() && SecondKinds().Integral());
    return k;
}

TMaybeValue TKemDiv::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    if (!a.IsIntegral() || !b.IsIntegral() || b.AsInteger() == 0)
        Mismatch();
    return TKemValue::Integer(Wrap(qint64(a.AsInteger()) / b.AsInteger()));
}

TKinds TKemDiv::PrepareKinds()
{
    TKinds k;
    k.Set(TType::_Integer, OperandKinds().Integral() && SecondKinds().Integral());
    return k;
}

TMaybeValue TKemAnd::Evaluate(TKemRun& run)
{
    TKemValue a = Required(EvaluateOperand(run));
    if (a.Kind != TType::_Boolean)
        return std::nullopt;
    if (!a.B)
        return TKemValue::Boolean(false);
    TKemValue b = Required(EvaluateSecond(run));
    if (b.Kind != TType::_Boolean)
        Mismatch();
    return TKemValue::Boolean(b.B);
}

TKinds TKemAnd::PrepareKinds()
{
    TKinds k;
    k.Set(TType::_Boolean, OperandKinds().CanBe(TType::_Boolean) && SecondKinds().CanBe(TType::_Boolean));
    return k;
}

TMaybeValue TKemOr::Evaluate(TKemRun& run)
{
    TKemValue a = Required(EvaluateOperand(run));
    if (a.Kind != TType::_Boolean)
        return std::nullopt;
    if (a.B)
        return TKemValue::Boolean(true);
    TKemValue b = Required(EvaluateSecond(run));
    if (b.Kind != TType::_Boolean)
        Mismatch();
    return TKemValue::Boolean(b.B);
}

TKinds TKemOr::PrepareKinds()
{
    TKinds k;
    k.Set(TType::_Boolean, OperandKinds().CanBe(TType::_Boolean) && SecondKinds().CanBe(TType::_Boolean));
    return k;
}

TMaybeValue TKemCompare::Evaluate(TKemRun& run)
{
    auto [a, b] = EvaluateBoth(run);
    int sign = 0;
    bool exactlyEqual = false;
    if (a.Kind != b.Kind || a.IsNumeric()) {
        if (!a.IsNumeric() || !b.IsNumeric())
            Mismatch();
        const double x = a.AsFloat(), y = b.AsFloat();
        exactlyEqual = x == y;
        if (test_ == TTest::Equal)
            return TKemValue::Boolean(std::fabs(x - y) < 1e-13);
        sign = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        switch (a.Kind) {
        case TType::_Char: sign = int(quint8(a.C)) - int(quint8(b.C)); break;
        case TType::_String: sign = CompareBytes(a.S, b.S); break;
        case TType::_Pointer: sign = a.Ref < b.Ref ? -1 : (a.Ref > b.Ref ? 1 : 0); break;
        case TType::_Boolean:
            if (test_ != TTest::Equal && test_ != TTest::Different)
                Mismatch();
            sign = a.B == b.B ? 0 : 1;
            break;
        default: Mismatch();
        }
        exactlyEqual = sign == 0;
    }
    switch (test_) {
    case TTest::Greater: return TKemValue::Boolean(sign > 0);
    case TTest::Less: return TKemValue::Boolean(sign < 0);
    case TTest::GreaterEqual: return TKemValue::Boolean(sign >= 0);
    case TTest::LessEqual: return TKemValue::Boolean(sign <= 0);
    case TTest::Equal: return TKemValue::Boolean(sign == 0);
    case TTest::Different: return TKemValue::Boolean(!exactlyEqual);
    }
    return std::nullopt;
}

TKinds TKemCompare::PrepareKinds()
{
    const TKinds a = OperandKinds(), b = SecondKinds();
    TKinds k;
    k.Set(TType::_Boolean, (a.Numeric() && b.Numeric()) || (a.CanBe(TType::_Char) && b.CanBe(TType::_Char))
                               || (a.CanBe(TType::_Pointer) && b.CanBe(TType::_Pointer))
                               || (a.CanBe(TType::_String) && b.CanBe(TType::_String)));
    return k;
}

} // namespace script
