#include "script/kem/kemoperators.h"

#include "script/kem/kemerrors.h"

#include <QVarLengthArray>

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

TKemTwoPtrOperator::~TKemTwoPtrOperator()
{
    // Frees the chain below one link at a time: each link is freed with its
    // first operand already taken away.
    TOperatorPtr below = ReleaseOperand();
    while (auto* link = dynamic_cast<TKemTwoPtrOperator*>(below.get())) {
        TOperatorPtr next = link->ReleaseOperand();
        below = std::move(next);
    }
}

TKemTwoPtrOperator* TKemTwoPtrOperator::FirstInChain() const
{
    return dynamic_cast<TKemTwoPtrOperator*>(GetOperand());
}

TMaybeValue TKemTwoPtrOperator::Evaluate(TKemRun& run)
{
    QVarLengthArray<TKemTwoPtrOperator*, 16> chain;
    TKemTwoPtrOperator* link = this;
    for (; link; link = link->FirstInChain())
        chain.push_back(link);
    TMaybeValue value = chain.back()->EvaluateOperand(run);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        value = (*it)->Apply(run, std::move(value));
    return value;
}

TKinds TKemTwoPtrOperator::PrepareKinds()
{
    QVarLengthArray<TKemTwoPtrOperator*, 16> unknown;
    for (TKemTwoPtrOperator* link = this; link && !link->kinds_; link = link->FirstInChain())
        unknown.push_back(link);
    for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
        TKemTwoPtrOperator* link = *it;
        link->kinds_ = link->KindsOf(link->OperandKinds(), link->second_ ? link->second_->PrepareKinds() : TKinds());
    }
    return *kinds_;
}

std::pair<TKemValue, TKemValue> TKemTwoPtrOperator::EvaluateBoth(TKemRun& run, TMaybeValue first)
{
    TKemValue a = Required(std::move(first));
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

TMaybeValue TKemPlus::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (a.IsIntegral() && b.IsIntegral())
        return TKemValue::Integer(Wrap(qint64(a.AsInteger()) + b.AsInteger()));
    if (FloatWithNumeric(a, b))
        return TKemValue::Float(a.AsFloat() + b.AsFloat());
    const auto textual = [](const TKemValue& v) { return v.Kind == TType::_Char || v.Kind == TType::_String; };
    if (textual(a) && textual(b)) {
        // The left text is taken over, not copied: a long sum of texts
        // grows one buffer.
        QString left = a.Kind == TType::_String ? std::move(a.S) : a.AsText();
        const QString right = b.AsText();
        if (left.size() + right.size() > MaxStringLength)
            throw TLangError(16);
        return TKemValue::String(std::move(left) += right);
    }
    Mismatch();
}

TKinds TKemPlus::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    k.Set(TType::_Float, KindsFloatWithNumeric(a, b));
    k.Set(TType::_String, a.Textual() && b.Textual());
    return k;
}

TMaybeValue TKemMinus::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (a.IsIntegral() && b.IsIntegral())
        return TKemValue::Integer(Wrap(qint64(a.AsInteger()) - b.AsInteger()));
    if (FloatWithNumeric(a, b))
        return TKemValue::Float(a.AsFloat() - b.AsFloat());
    Mismatch();
}

TKinds TKemMinus::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    k.Set(TType::_Float, KindsFloatWithNumeric(a, b));
    return k;
}

TMaybeValue TKemKrat::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsNumeric() || !b.IsNumeric())
        Mismatch();
    const double product = a.AsFloat() * b.AsFloat();
    if (a.IsIntegral() && b.IsIntegral() && std::fabs(product) <= 2147483647.0)
        return TKemValue::Integer(qint32(product));
    return TKemValue::Float(product);
}

TKinds TKemKrat::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    const bool numeric = a.Numeric() && b.Numeric();
    k.Set(TType::_Float, numeric);
    k.Set(TType::_Integer, numeric && a.Integral() && b.Integral());
    return k;
}

// A zero divisor is an error of the language, as for MOD and DIV, instead
// of an infinite or undefined quotient.
TMaybeValue TKemDeleno::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsNumeric() || !b.IsNumeric() || b.AsFloat() == 0)
        Mismatch();
    return TKemValue::Float(a.AsFloat() / b.AsFloat());
}

TKinds TKemDeleno::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Float, a.Numeric() && b.Numeric());
    return k;
}

TMaybeValue TKemMod::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsIntegral() || !b.IsIntegral() || b.AsInteger() == 0)
        Mismatch();
    return TKemValue::Integer(Wrap(qint64(a.AsInteger()) % b.AsInteger()));
}

TKinds TKemMod::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    return k;
}

TMaybeValue TKemDiv::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsIntegral() || !b.IsIntegral() || b.AsInteger() == 0)
        Mismatch();
    return TKemValue::Integer(Wrap(qint64(a.AsInteger()) / b.AsInteger()));
}

TKinds TKemDiv::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    return k;
}

TMaybeValue TKemAnd::Apply(TKemRun& run, TMaybeValue first)
{
    TKemValue a = Required(std::move(first));
    if (a.Kind != TType::_Boolean)
        return std::nullopt;
    if (!a.B)
        return TKemValue::Boolean(false);
    TKemValue b = Required(EvaluateSecond(run));
    if (b.Kind != TType::_Boolean)
        Mismatch();
    return TKemValue::Boolean(b.B);
}

TKinds TKemAnd::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Boolean, a.CanBe(TType::_Boolean) && b.CanBe(TType::_Boolean));
    return k;
}

TMaybeValue TKemOr::Apply(TKemRun& run, TMaybeValue first)
{
    TKemValue a = Required(std::move(first));
    if (a.Kind != TType::_Boolean)
        return std::nullopt;
    if (a.B)
        return TKemValue::Boolean(true);
    TKemValue b = Required(EvaluateSecond(run));
    if (b.Kind != TType::_Boolean)
        Mismatch();
    return TKemValue::Boolean(b.B);
}

TKinds TKemOr::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Boolean, a.CanBe(TType::_Boolean) && b.CanBe(TType::_Boolean));
    return k;
}

TMaybeValue TKemCompare::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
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

TKinds TKemCompare::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Boolean, (a.Numeric() && b.Numeric()) || (a.CanBe(TType::_Char) && b.CanBe(TType::_Char))
                               || (a.CanBe(TType::_Pointer) && b.CanBe(TType::_Pointer))
                               || (a.CanBe(TType::_String) && b.CanBe(TType::_String)));
    return k;
}

} // namespace script
