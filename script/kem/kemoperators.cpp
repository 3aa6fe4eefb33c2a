/*
 * Evaluates the arithmetic, logical and comparison nodes of an expression tree, either boxed as
 * optional TKemValue results or unboxed as plain qint32, double or bool. SetOperands fixes a
 * two-operand node's exact kind; when that is a number or Boolean, Evaluate uses the unboxed form
 * and boxes the result at the end. Otherwise Evaluate walks the chain of first operands from the
 * bottom up and passes the running value through each link's Apply. PrepareKinds works out the
 * possible result kinds without evaluating anything. Mismatch raises error 3, a missing value
 * error 12.
 */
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

// Keeps the low 32 bits, so arithmetic done in 64 bits wraps round: 2147483647 + 1 becomes
// -2147483648. Callers widen first, since overflow in qint32 itself is undefined behaviour.
qint32 Wrap(qint64 v) { return qint32(quint32(quint64(v))); }

bool FloatWithNumeric(const TKemValue& a, const TKemValue& b)
{
    return (a.Kind == TType::_Float && b.IsNumeric()) || (a.IsNumeric() && b.Kind == TType::_Float);
}

bool KindsFloatWithNumeric(TKinds a, TKinds b)
{
    return (a.CanBe(TType::_Float) && b.Numeric()) || (a.Numeric() && b.CanBe(TType::_Float));
}

TType BothIntegers(TType a, TType b)
{
    return a == TType::_Integer && b == TType::_Integer ? TType::_Integer : TType::_Other;
}

TType BothBooleans(TType a, TType b)
{
    return a == TType::_Boolean && b == TType::_Boolean ? TType::_Boolean : TType::_Other;
}

// Integers give an integer, integers with floats a float.
TType ExactNumbers(TType a, TType b)
{
    if (a == TType::_Integer && b == TType::_Integer)
        return TType::_Integer;
    return IsExactNumber(a) && IsExactNumber(b) ? TType::_Float : TType::_Other;
}

// `kind` when both are numbers.
TType FromNumbers(TType a, TType b, TType kind)
{
    return IsExactNumber(a) && IsExactNumber(b) ? kind : TType::_Other;
}

} // namespace

// The base unboxed forms fall back to Evaluate. A class whose Evaluate hands an exact kind to
// EvaluateExact must therefore override the matching form, or the two would call each other
// without end.
qint32 TKemOperator::EvaluateInteger(TKemRun& run)
{
    return Required(Evaluate(run)).AsInteger();
}

double TKemOperator::EvaluateFloat(TKemRun& run)
{
    return Required(Evaluate(run)).AsFloat();
}

bool TKemOperator::EvaluateBoolean(TKemRun& run)
{
    return Required(Evaluate(run)).B;
}

// Whatever is neither Integer nor Float is treated as Boolean here, so callers rule out _Other
// first.
TKemValue EvaluateExact(TKemOperator& node, TType exact, TKemRun& run)
{
    switch (exact) {
    case TType::_Integer: return TKemValue::Integer(node.EvaluateInteger(run));
    case TType::_Float: return TKemValue::Float(node.EvaluateFloat(run));
    default: return TKemValue::Boolean(node.EvaluateBoolean(run));
    }
}

namespace {

// Byte is left out: a Byte constant reports _Byte as its exact kind, so an operator over it gets
// _Other and evaluates boxed.
bool Unboxed(TType exact) { return IsExactNumber(exact) || exact == TType::_Boolean; }

// The integer operands of MOD or DIV, in their order; a zero divisor is a mismatch.
std::pair<qint32, qint32> DivisionOperands(TKemOperator& dividend, TKemOperator& divisor, TKemRun& run)
{
    // Both operands are evaluated before the zero test, the dividend first, which is the order the
    // boxed Apply follows.
    const qint32 a = dividend.EvaluateInteger(run);
    const qint32 b = divisor.EvaluateInteger(run);
    if (b == 0)
        Mismatch();
    return {a, b};
}

} // namespace

TKemTwoPtrOperator::~TKemTwoPtrOperator()
{
    // Frees the chain below one link at a time: each link is freed with its
    // first operand already taken away.
    below_ = nullptr;
    TOperatorPtr below = ReleaseOperand();
    // Ends at the first node that isn't a two-operand operator, which is freed with below. Second
    // operands are left to the ordinary destructors.
    while (auto* link = dynamic_cast<TKemTwoPtrOperator*>(below.get())) {
        TOperatorPtr next = link->ReleaseOperand();
        link->below_ = nullptr;
        // This assignment destroys link. Its own destructor finds no first operand and so ends at
        // once instead of recursing down the chain.
        below = std::move(next);
    }
}

// Has to run before PrepareKinds, because kinds_ is kept once it is known and isn't cleared here.
void TKemTwoPtrOperator::SetOperands(TOperatorPtr first, TOperatorPtr second)
{
    below_ = dynamic_cast<TKemTwoPtrOperator*>(first.get());
    chainLength_ = below_ ? below_->chainLength_ + 1 : 1;
    // The exact kinds have to be read before the operands are moved away. A missing operand counts
    // as _Other, which makes ExactOf yield _Other too; a node with an exact kind therefore has
    // both operands, and its unboxed form dereferences them without a test.
    const TType firstExact = first ? first->ExactKind() : TType::_Other;
    const TType secondExact = second ? second->ExactKind() : TType::_Other;
    SetOperand(std::move(first));
    second_ = std::move(second);
    // In 1 + 2 + ... + 20 there are 19 links: the lowest 16 get exact kind Integer, links 17 to 19
    // get _Other. Evaluating the top link then loops over all 19 with Apply.
    exact_ = chainLength_ <= MaxUnboxedChain ? ExactOf(firstExact, secondExact) : TType::_Other;
}

TMaybeValue TKemTwoPtrOperator::Evaluate(TKemRun& run)
{
    if (Unboxed(exact_))
        return EvaluateExact(*this, exact_, run);
    // Links are collected from this node downwards and applied from the bottom up. For a - b + c
    // the chain holds the plus, then the minus: the minus evaluates a, its Apply takes b, and the
    // plus takes the difference and c.
    QVarLengthArray<TKemTwoPtrOperator*, 16> chain;
    for (TKemTwoPtrOperator* link = this; link; link = link->below_)
        chain.push_back(link);
    TMaybeValue value = chain.back()->EvaluateOperand(run);
    // Second operands are evaluated inside Apply, which lets AND and OR leave theirs out.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        value = (*it)->Apply(run, std::move(value));
    return value;
}

double TKemTwoPtrOperator::EvaluateFloat(TKemRun& run)
{
    // An Integer node computes in qint32 and converts afterwards, so it wraps as Evaluate does:
    // 2147483647 + 1 gives -2147483648.0. Subclasses with exact kind Float must override this,
    // because the base form would call Evaluate and come straight back.
    return exact_ == TType::_Integer ? double(EvaluateInteger(run)) : TKemOperator::EvaluateFloat(run);
}

TKinds TKemTwoPtrOperator::PrepareKinds()
{
    QVarLengthArray<TKemTwoPtrOperator*, 16> unknown;
    for (TKemTwoPtrOperator* link = this; link && !link->kinds_; link = link->below_)
        unknown.push_back(link);
    // Going bottom up, OperandKinds finds the link below already answered and returns at once;
    // from the top down it would recurse through the whole chain.
    for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
        TKemTwoPtrOperator* link = *it;
        link->kinds_ = link->KindsOf(link->OperandKinds(), link->second_ ? link->second_->PrepareKinds() : TKinds());
    }
    return *kinds_;
}

// Checks the first value before the second operand is evaluated, so a missing first value raises
// error 12 without running the second.
std::pair<TKemValue, TKemValue> TKemTwoPtrOperator::EvaluateBoth(TKemRun& run, TMaybeValue first)
{
    TKemValue a = Required(std::move(first));
    TKemValue b = Required(EvaluateSecond(run));
    return {std::move(a), std::move(b)};
}

TMaybeValue TKemUnMinus::Evaluate(TKemRun& run)
{
    if (const TType exact = ExactKind(); exact != TType::_Other)
        return EvaluateExact(*this, exact, run);
    TKemValue a = Required(EvaluateOperand(run));
    // Negating -2147483648 gives 2147483648 in 64 bits, which wraps back to -2147483648.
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

// Worked out at the first call and kept, so the operand has to be set before that; a call without
// an operand fixes _Other.
TType TKemUnMinus::ExactKind()
{
    if (!exact_) {
        const TType a = GetOperand() ? Operand().ExactKind() : TType::_Other;
        exact_ = IsExactNumber(a) ? a : TType::_Other;
    }
    return *exact_;
}

qint32 TKemUnMinus::EvaluateInteger(TKemRun& run)
{
    return Wrap(-qint64(Operand().EvaluateInteger(run)));
}

double TKemUnMinus::EvaluateFloat(TKemRun& run)
{
    switch (ExactKind()) {
    case TType::_Integer: return EvaluateInteger(run);
    case TType::_Float: return -Operand().EvaluateFloat(run);
    // Goes through the boxed Evaluate, which doesn't lead back here while the exact kind is
    // _Other.
    default: return TKemPtrOperator::EvaluateFloat(run);
    }
}

TMaybeValue TKemNot::Evaluate(TKemRun& run)
{
    if (ExactKind() == TType::_Boolean)
        return TKemValue::Boolean(EvaluateBoolean(run));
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

TType TKemNot::ExactKind()
{
    if (!exact_)
        exact_ = GetOperand() && Operand().ExactKind() == TType::_Boolean ? TType::_Boolean : TType::_Other;
    return *exact_;
}

bool TKemNot::EvaluateBoolean(TKemRun& run)
{
    return !Operand().EvaluateBoolean(run);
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
        // A Char of code 0 turns into empty text, so adding it changes nothing.
        const QString right = b.AsText();
        // Checked before the append, so an oversized text isn't built. Exactly 16777216 characters
        // are still allowed.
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

TType TKemPlus::ExactOf(TType a, TType b)
{
    return ExactNumbers(a, b);
}

qint32 TKemPlus::EvaluateInteger(TKemRun& run)
{
    // The first operand goes into a local because C++ leaves open which side of + is evaluated
    // first, and the order matters when operands have side effects or raise errors.
    const qint32 a = Operand().EvaluateInteger(run);
    return Wrap(qint64(a) + Second().EvaluateInteger(run));
}

double TKemPlus::EvaluateFloat(TKemRun& run)
{
    if (ExactKind() != TType::_Float)
        return TKemTwoPtrOperator::EvaluateFloat(run);
    const double a = Operand().EvaluateFloat(run);
    return a + Second().EvaluateFloat(run);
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

TType TKemMinus::ExactOf(TType a, TType b)
{
    return ExactNumbers(a, b);
}

qint32 TKemMinus::EvaluateInteger(TKemRun& run)
{
    const qint32 a = Operand().EvaluateInteger(run);
    return Wrap(qint64(a) - Second().EvaluateInteger(run));
}

double TKemMinus::EvaluateFloat(TKemRun& run)
{
    if (ExactKind() != TType::_Float)
        return TKemTwoPtrOperator::EvaluateFloat(run);
    const double a = Operand().EvaluateFloat(run);
    return a - Second().EvaluateFloat(run);
}

TMaybeValue TKemKrat::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsNumeric() || !b.IsNumeric())
        Mismatch();
    // Computed as a double to see whether the result fits: 46340 * 46340 = 2147395600 stays an
    // Integer, 46341 * 46341 = 2147488281 becomes a Float. A product of integers within the limit
    // is exact in a double, so the cast loses nothing. The limit is symmetric, so -2147483648
    // comes out as a Float.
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

// Two integers give an integer or, past 32 bits, a float: no exact kind.
TType TKemKrat::ExactOf(TType a, TType b)
{
    const TType exact = ExactNumbers(a, b);
    return exact == TType::_Float ? exact : TType::_Other;
}

double TKemKrat::EvaluateFloat(TKemRun& run)
{
    if (ExactKind() != TType::_Float)
        return TKemTwoPtrOperator::EvaluateFloat(run);
    const double a = Operand().EvaluateFloat(run);
    return a * Second().EvaluateFloat(run);
}

// A zero divisor is an error of the language, as for MOD and DIV, instead
// of an infinite or undefined quotient.
TMaybeValue TKemDeleno::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsNumeric() || !b.IsNumeric() || b.AsFloat() == 0)
        Mismatch();
    // The quotient is a Float even when it is whole: 6 / 3 gives 2.0.
    return TKemValue::Float(a.AsFloat() / b.AsFloat());
}

TKinds TKemDeleno::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Float, a.Numeric() && b.Numeric());
    return k;
}

TType TKemDeleno::ExactOf(TType a, TType b)
{
    return FromNumbers(a, b, TType::_Float);
}

double TKemDeleno::EvaluateFloat(TKemRun& run)
{
    if (ExactKind() != TType::_Float)
        return TKemTwoPtrOperator::EvaluateFloat(run);
    const double a = Operand().EvaluateFloat(run);
    const double b = Second().EvaluateFloat(run);
    if (b == 0)
        Mismatch();
    return a / b;
}

TMaybeValue TKemMod::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsIntegral() || !b.IsIntegral() || b.AsInteger() == 0)
        Mismatch();
    // The remainder takes the sign of the dividend: -7 MOD 3 is -1. The 64-bit operands matter for
    // -2147483648 MOD -1, which is undefined in 32 bits and gives 0 here.
    return TKemValue::Integer(Wrap(qint64(a.AsInteger()) % b.AsInteger()));
}

TKinds TKemMod::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    return k;
}

TType TKemMod::ExactOf(TType a, TType b)
{
    return BothIntegers(a, b);
}

qint32 TKemMod::EvaluateInteger(TKemRun& run)
{
    const auto [a, b] = DivisionOperands(Operand(), Second(), run);
    return Wrap(qint64(a) % b);
}

TMaybeValue TKemDiv::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    if (!a.IsIntegral() || !b.IsIntegral() || b.AsInteger() == 0)
        Mismatch();
    // Drops the fraction towards zero: -7 DIV 2 is -3. -2147483648 DIV -1 gives 2147483648 in 64
    // bits and wraps to -2147483648.
    return TKemValue::Integer(Wrap(qint64(a.AsInteger()) / b.AsInteger()));
}

TKinds TKemDiv::KindsOf(TKinds a, TKinds b)
{
    TKinds k;
    k.Set(TType::_Integer, a.Integral() && b.Integral());
    return k;
}

TType TKemDiv::ExactOf(TType a, TType b)
{
    return BothIntegers(a, b);
}

qint32 TKemDiv::EvaluateInteger(TKemRun& run)
{
    const auto [a, b] = DivisionOperands(Operand(), Second(), run);
    return Wrap(qint64(a) / b);
}

TMaybeValue TKemAnd::Apply(TKemRun& run, TMaybeValue first)
{
    TKemValue a = Required(std::move(first));
    if (a.Kind != TType::_Boolean)
        return std::nullopt;
    // False settles the result, so the second operand isn't evaluated and its errors and side
    // effects don't happen.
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

TType TKemAnd::ExactOf(TType a, TType b)
{
    return BothBooleans(a, b);
}

bool TKemAnd::EvaluateBoolean(TKemRun& run)
{
    return Operand().EvaluateBoolean(run) && Second().EvaluateBoolean(run);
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

TType TKemOr::ExactOf(TType a, TType b)
{
    return BothBooleans(a, b);
}

bool TKemOr::EvaluateBoolean(TKemRun& run)
{
    // The built-in || skips the second operand after a True first one, as Apply does.
    return Operand().EvaluateBoolean(run) || Second().EvaluateBoolean(run);
}

bool TKemCompare::TestNumbers(double x, double y) const
{
    switch (test_) {
    case TTest::Greater: return x > y;
    case TTest::Less: return x < y;
    case TTest::GreaterEqual: return !(x < y);
    case TTest::LessEqual: return !(x > y);
    // Floats that differ by rounding count as equal: 0.1 + 0.2 and 0.3 are about 5.6e-17 apart.
    // The tolerance is absolute and doesn't grow with the numbers.
    case TTest::Equal: return std::fabs(x - y) < 1e-13;
    case TTest::Different: return x != y;
    }
    return false;
}

TMaybeValue TKemCompare::Apply(TKemRun& run, TMaybeValue first)
{
    auto [a, b] = EvaluateBoth(run, std::move(first));
    // Values of different kinds compare when both are numeric, and then as floats, which hold
    // every 32-bit integer exactly. What passes this block has the same non-numeric kind on both
    // sides.
    if (a.Kind != b.Kind || a.IsNumeric()) {
        if (!a.IsNumeric() || !b.IsNumeric())
            Mismatch();
        return TKemValue::Boolean(TestNumbers(a.AsFloat(), b.AsFloat()));
    }
    int sign = 0;
    switch (a.Kind) {
    // Through quint8, codes above 127 sort after the lower ones; a signed char would turn 200 into
    // -56 and put it first.
    case TType::_Char: sign = int(quint8(a.C)) - int(quint8(b.C)); break;
    case TType::_String: sign = CompareBytes(a.S, b.S); break;
    case TType::_Pointer: sign = a.Ref < b.Ref ? -1 : (a.Ref > b.Ref ? 1 : 0); break;
    case TType::_Boolean:
        if (test_ != TTest::Equal && test_ != TTest::Different)
            Mismatch();
        // Booleans have no order here, so the sign just tells different from equal.
        sign = a.B == b.B ? 0 : 1;
        break;
    default: Mismatch();
    }
    switch (test_) {
    case TTest::Greater: return TKemValue::Boolean(sign > 0);
    case TTest::Less: return TKemValue::Boolean(sign < 0);
    case TTest::GreaterEqual: return TKemValue::Boolean(sign >= 0);
    case TTest::LessEqual: return TKemValue::Boolean(sign <= 0);
    case TTest::Equal: return TKemValue::Boolean(sign == 0);
    case TTest::Different: return TKemValue::Boolean(sign != 0);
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

// Text, pointers and Booleans get _Other and are compared through Apply, which has the whole
// values.
TType TKemCompare::ExactOf(TType a, TType b)
{
    return FromNumbers(a, b, TType::_Boolean);
}

bool TKemCompare::EvaluateBoolean(TKemRun& run)
{
    if (ExactKind() != TType::_Boolean)
        return TKemTwoPtrOperator::EvaluateBoolean(run);
    const double x = Operand().EvaluateFloat(run);
    return TestNumbers(x, Second().EvaluateFloat(run));
}

} // namespace script
