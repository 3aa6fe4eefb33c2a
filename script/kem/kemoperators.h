#pragma once
// The value nodes of a compiled KEM program: every node computes one value
// (or none) for each evaluation and keeps nothing of it, so a routine that
// calls itself evaluates its nodes again without disturbing the outer
// evaluation. The compiler asks each node which kinds it can yield.
#include "script/kem/kemvalue.h"

#include <memory>

namespace script {

class TKemRun;

class TKemNode {
public:
    virtual ~TKemNode() = default;
};

class TKemOperator : public TKemNode {
public:
    virtual TMaybeValue Evaluate(TKemRun& run) = 0;
    virtual TKinds PrepareKinds() = 0;
    bool CanBe(TType kind) { return PrepareKinds().CanBe(kind); }
    bool HasAnyKind() { return PrepareKinds().Any(); }

    // The one kind every evaluation yields when the program text fixes it;
    // _Other when only the run knows. A node of exact kind Integer, Float
    // or Boolean also evaluates unboxed, to the value Evaluate gives:
    virtual TType ExactKind() { return TType::_Other; }
    // exact kind Integer;
    virtual qint32 EvaluateInteger(TKemRun& run);
    // exact kind Integer or Float, the value as a float;
    virtual double EvaluateFloat(TKemRun& run);
    // exact kind Boolean.
    virtual bool EvaluateBoolean(TKemRun& run);
};

inline bool IsExactNumber(TType kind) { return kind == TType::_Integer || kind == TType::_Float; }
// The value of a node of exact kind Integer, Float or Boolean, evaluated
// unboxed and boxed at the end.
TKemValue EvaluateExact(TKemOperator& node, TType exact, TKemRun& run);

using TOperatorPtr = std::unique_ptr<TKemOperator>;

// The longest text a program may build (in characters); a longer sum of
// texts is run-time error 16 instead of memory without end.
constexpr qsizetype MaxStringLength = qsizetype(1) << 24;

class TKemPtrOperator : public TKemOperator {
public:
    TKemOperator* GetOperand() const { return operand_.get(); }
    void SetOperand(TOperatorPtr operand) { operand_ = std::move(operand); }

protected:
    TKemOperator& Operand() const { return *operand_; }
    TMaybeValue EvaluateOperand(TKemRun& run) { return operand_ ? operand_->Evaluate(run) : std::nullopt; }
    TKinds OperandKinds() { return operand_ ? operand_->PrepareKinds() : TKinds(); }
    TOperatorPtr ReleaseOperand() { return std::move(operand_); }

private:
    TOperatorPtr operand_;
};

// An operator of two operands. A long sum or product is a chain of these
// down the first operand (1 + 2 + ... + n); evaluating, typing and freeing
// walk that chain in a loop, so its length costs neither stack nor time
// beyond one step a term. The unboxed forms recurse down the first
// operand, so only the first links of a chain take them.
class TKemTwoPtrOperator : public TKemPtrOperator {
public:
    // Links of a chain deeper than this evaluate boxed only.
    static constexpr int MaxUnboxedChain = 16;

    ~TKemTwoPtrOperator() override;
    TKemOperator* GetSecondOperand() const { return second_.get(); }
    // Sets both operands and fixes the node's exact kind from theirs.
    void SetOperands(TOperatorPtr first, TOperatorPtr second);
    TMaybeValue Evaluate(TKemRun& run) final;
    TKinds PrepareKinds() final;
    TType ExactKind() final { return exact_; }
    double EvaluateFloat(TKemRun& run) override;

protected:
    // This operator applied to the first operand's value.
    virtual TMaybeValue Apply(TKemRun& run, TMaybeValue first) = 0;
    // The kinds this operator yields from its operands' kinds.
    virtual TKinds KindsOf(TKinds first, TKinds second) = 0;
    // The exact kind this operator yields from its operands' exact kinds.
    virtual TType ExactOf(TType first, TType second) = 0;
    TMaybeValue EvaluateSecond(TKemRun& run) { return second_ ? second_->Evaluate(run) : std::nullopt; }
    // Both operands, each with a value (error 12 otherwise).
    std::pair<TKemValue, TKemValue> EvaluateBoth(TKemRun& run, TMaybeValue first);
    TKemOperator& Second() const { return *second_; }

private:
    using TKemPtrOperator::SetOperand;
    TOperatorPtr second_;
    TKemTwoPtrOperator* below_ = nullptr; // the first operand, when it is a link of this chain
    int chainLength_ = 1;
    TType exact_ = TType::_Other;
    std::optional<TKinds> kinds_;
};

class TKemConst : public TKemOperator {
public:
    explicit TKemConst(TKemValue value) : value_(std::move(value)) {}
    const TKemValue& Const() const { return value_; }
    TMaybeValue Evaluate(TKemRun&) override { return value_; }
    TKinds PrepareKinds() override { return TKinds::Of(value_.Kind); }
    TType ExactKind() override { return value_.Kind; }
    qint32 EvaluateInteger(TKemRun&) override { return value_.I; }
    double EvaluateFloat(TKemRun&) override { return value_.AsFloat(); }
    bool EvaluateBoolean(TKemRun&) override { return value_.B; }

private:
    TKemValue value_;
};

// Minus of an Integer or a Float; NOT of a Boolean.
class TKemUnMinus : public TKemPtrOperator {
public:
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override;
    TType ExactKind() override;
    qint32 EvaluateInteger(TKemRun& run) override;
    double EvaluateFloat(TKemRun& run) override;

private:
    std::optional<TType> exact_; // known once the operand is
};

class TKemNot : public TKemPtrOperator {
public:
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override;
    TType ExactKind() override;
    bool EvaluateBoolean(TKemRun& run) override;

private:
    std::optional<TType> exact_; // known once the operand is
};

// Each operator with the unboxed forms its exact kinds allow.
#define KEM_TWO_OPERATOR(Name, UnboxedForms)                          \
    class Name : public TKemTwoPtrOperator {                          \
    public:                                                           \
        UnboxedForms                                                  \
    protected:                                                        \
        TMaybeValue Apply(TKemRun& run, TMaybeValue first) override;  \
        TKinds KindsOf(TKinds first, TKinds second) override;         \
        TType ExactOf(TType first, TType second) override;            \
    };
#define KEM_INTEGER_FORM qint32 EvaluateInteger(TKemRun& run) override;
#define KEM_FLOAT_FORM double EvaluateFloat(TKemRun& run) override;
#define KEM_BOOLEAN_FORM bool EvaluateBoolean(TKemRun& run) override;

KEM_TWO_OPERATOR(TKemPlus, KEM_INTEGER_FORM KEM_FLOAT_FORM)
KEM_TWO_OPERATOR(TKemMinus, KEM_INTEGER_FORM KEM_FLOAT_FORM)
KEM_TWO_OPERATOR(TKemKrat, KEM_FLOAT_FORM)
KEM_TWO_OPERATOR(TKemDeleno, KEM_FLOAT_FORM)
KEM_TWO_OPERATOR(TKemMod, KEM_INTEGER_FORM)
KEM_TWO_OPERATOR(TKemDiv, KEM_INTEGER_FORM)
KEM_TWO_OPERATOR(TKemAnd, KEM_BOOLEAN_FORM)
KEM_TWO_OPERATOR(TKemOr, KEM_BOOLEAN_FORM)
#undef KEM_TWO_OPERATOR
#undef KEM_INTEGER_FORM
#undef KEM_FLOAT_FORM
#undef KEM_BOOLEAN_FORM

// The comparisons: one rule for the kinds, one test per operator on the
// sign of the comparison (and on the exact values, for <>).
class TKemCompare : public TKemTwoPtrOperator {
public:
    bool EvaluateBoolean(TKemRun& run) override;

protected:
    TMaybeValue Apply(TKemRun& run, TMaybeValue first) override;
    TKinds KindsOf(TKinds first, TKinds second) override;
    TType ExactOf(TType first, TType second) override;

    enum class TTest { Greater, Less, GreaterEqual, LessEqual, Equal, Different };
    explicit TKemCompare(TTest test) : test_(test) {}

private:
    // The test on two numbers.
    bool TestNumbers(double x, double y) const;
    TTest test_;
};

#define KEM_COMPARE(Name, Test) \
    class Name : public TKemCompare { public: Name() : TKemCompare(TTest::Test) {} };
KEM_COMPARE(TKemVetsi, Greater)
KEM_COMPARE(TKemMensi, Less)
KEM_COMPARE(TKemVetsiRovno, GreaterEqual)
KEM_COMPARE(TKemMensiRovno, LessEqual)
KEM_COMPARE(TKemRovno, Equal)
KEM_COMPARE(TKemRuzne, Different)
#undef KEM_COMPARE

} // namespace script
