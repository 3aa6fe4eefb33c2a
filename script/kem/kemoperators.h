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
};

using TOperatorPtr = std::unique_ptr<TKemOperator>;

// The longest text a program may build (in characters); a longer sum of
// texts is run-time error 16 instead of memory without end.
constexpr qsizetype MaxStringLength = qsizetype(1) << 24;

class TKemPtrOperator : public TKemOperator {
public:
    TKemOperator* GetOperand() const { return operand_.get(); }
    void SetOperand(TOperatorPtr operand) { operand_ = std::move(operand); }

protected:
    TMaybeValue EvaluateOperand(TKemRun& run) { return operand_ ? operand_->Evaluate(run) : std::nullopt; }
    TKinds OperandKinds() { return operand_ ? operand_->PrepareKinds() : TKinds(); }
    TOperatorPtr ReleaseOperand() { return std::move(operand_); }

private:
    TOperatorPtr operand_;
};

// An operator of two operands. A long sum or product is a chain of these
// down the first operand (1 + 2 + ... + n); evaluating, typing and freeing
// walk that chain in a loop, so its length costs neither stack nor time
// beyond one step a term.
class TKemTwoPtrOperator : public TKemPtrOperator {
public:
    ~TKemTwoPtrOperator() override;
    TKemOperator* GetSecondOperand() const { return second_.get(); }
    void SetSecondOperand(TOperatorPtr operand) { second_ = std::move(operand); }
    TMaybeValue Evaluate(TKemRun& run) final;
    TKinds PrepareKinds() final;

protected:
    // This operator applied to the first operand's value.
    virtual TMaybeValue Apply(TKemRun& run, TMaybeValue first) = 0;
    // The kinds this operator yields from its operands' kinds.
    virtual TKinds KindsOf(TKinds first, TKinds second) = 0;
    TMaybeValue EvaluateSecond(TKemRun& run) { return second_ ? second_->Evaluate(run) : std::nullopt; }
    // Both operands, each with a value (error 12 otherwise).
    std::pair<TKemValue, TKemValue> EvaluateBoth(TKemRun& run, TMaybeValue first);

private:
    TKemTwoPtrOperator* FirstInChain() const;
    TOperatorPtr second_;
    std::optional<TKinds> kinds_;
};

class TKemConst : public TKemOperator {
public:
    explicit TKemConst(TKemValue value) : value_(std::move(value)) {}
    const TKemValue& Const() const { return value_; }
    void SetConst(TKemValue value) { value_ = std::move(value); }
    TMaybeValue Evaluate(TKemRun&) override { return value_; }
    TKinds PrepareKinds() override { return TKinds::Of(value_.Kind); }

private:
    TKemValue value_;
};

#define KEM_OPERATOR(Name, Base)                      \
    class Name : public Base {                        \
    public:                                           \
        TMaybeValue Evaluate(TKemRun& run) override;  \
        TKinds PrepareKinds() override;               \
    };

KEM_OPERATOR(TKemUnMinus, TKemPtrOperator)
KEM_OPERATOR(TKemNot, TKemPtrOperator)
#undef KEM_OPERATOR

#define KEM_TWO_OPERATOR(Name)                                        \
    class Name : public TKemTwoPtrOperator {                          \
    protected:                                                        \
        TMaybeValue Apply(TKemRun& run, TMaybeValue first) override;  \
        TKinds KindsOf(TKinds first, TKinds second) override;         \
    };

KEM_TWO_OPERATOR(TKemPlus)
KEM_TWO_OPERATOR(TKemMinus)
KEM_TWO_OPERATOR(TKemKrat)
KEM_TWO_OPERATOR(TKemDeleno)
KEM_TWO_OPERATOR(TKemMod)
KEM_TWO_OPERATOR(TKemDiv)
KEM_TWO_OPERATOR(TKemAnd)
KEM_TWO_OPERATOR(TKemOr)
#undef KEM_TWO_OPERATOR

// The comparisons: one rule for the kinds, one test per operator on the
// sign of the comparison (and on the exact values, for <>).
class TKemCompare : public TKemTwoPtrOperator {
protected:
    TMaybeValue Apply(TKemRun& run, TMaybeValue first) override;
    TKinds KindsOf(TKinds first, TKinds second) override;

    enum class TTest { Greater, Less, GreaterEqual, LessEqual, Equal, Different };
    explicit TKemCompare(TTest test) : test_(test) {}

private:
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
