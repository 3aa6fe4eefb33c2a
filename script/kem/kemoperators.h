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

class TKemPtrOperator : public TKemOperator {
public:
    TKemOperator* GetOperand() const { return operand_.get(); }
    void SetOperand(TOperatorPtr operand) { operand_ = std::move(operand); }

protected:
    TMaybeValue EvaluateOperand(TKemRun& run) { return operand_ ? operand_->Evaluate(run) : std::nullopt; }
    TKinds OperandKinds() { return operand_ ? operand_->PrepareKinds() : TKinds(); }

private:
    TOperatorPtr operand_;
};

class TKemTwoPtrOperator : public TKemPtrOperator {
public:
    TKemOperator* GetSecondOperand() const { return second_.get(); }
    void SetSecondOperand(TOperatorPtr operand) { second_ = std::move(operand); }

protected:
    TMaybeValue EvaluateSecond(TKemRun& run) { return second_ ? second_->Evaluate(run) : std::nullopt; }
    TKinds SecondKinds() { return second_ ? second_->PrepareKinds() : TKinds(); }
    // Both operands, each with a value (error 12 otherwise).
    std::pair<TKemValue, TKemValue> EvaluateBoth(TKemRun& run);

private:
    TOperatorPtr second_;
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
KEM_OPERATOR(TKemPlus, TKemTwoPtrOperator)
KEM_OPERATOR(TKemMinus, TKemTwoPtrOperator)
KEM_OPERATOR(TKemKrat, TKemTwoPtrOperator)
KEM_OPERATOR(TKemDeleno, TKemTwoPtrOperator)
KEM_OPERATOR(TKemMod, TKemTwoPtrOperator)
KEM_OPERATOR(TKemDiv, TKemTwoPtrOperator)
KEM_OPERATOR(TKemAnd, TKemTwoPtrOperator)
KEM_OPERATOR(TKemOr, TKemTwoPtrOperator)
#undef KEM_OPERATOR

// The comparisons: one rule for the kinds, one test per operator on the
// sign of the comparison (and on the exact values, for <>).
class TKemCompare : public TKemTwoPtrOperator {
public:
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override;

protected:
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
