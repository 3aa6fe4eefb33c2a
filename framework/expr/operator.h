#pragma once
// Expression trees: operator tools that compute typed value elements from
// the values their operands produced. Evaluation is dynamic: an operator
// looks at the types it actually received and computes a result or gives
// no value (an empty Output); no value propagates upwards. One variable
// list serves the whole tree; variable 0 is the element under test.
//
// Every evaluation makes a new result element; the operator that consumed
// it releases it, and the root's Output belongs to the caller.
#include "framework/kernel/errors.h"
#include "framework/kernel/technology.h"
#include "framework/kernel/typedvalues.h"

namespace framework {

// Arithmetic faults that pass to the caller of an evaluation.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception(QStringLiteral("Integer overflow")) {}
};
class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception(QStringLiteral("Floating point division by zero")) {}
};
class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception(QStringLiteral("Invalid floating point operation")) {}
};

// The variables of an expression tree: references to elements that the
// list does not own (a freed element reads as nullptr).
class TShortList : public TOwnerElement {
    VARDO_CLASS(TShortList, TOwnerElement)
public:
    // Raises EListError for an index outside the list.
    TElement* GetItem(int index);
    // Extends the list with `element` up to index + 1 entries, then sets the entry.
    void PutItem(int index, TElement* element);
    int Count() const { return int(items_.size()); }

private:
    std::vector<TWeakRef<TElement>> items_;
};

class TOperator : public TTechnology {
    VARDO_CLASS(TOperator, TTechnology)
public:
    virtual void SetOperand1(TOperator*) {}
    virtual TOperator* GetOperand1() { return nullptr; }
    virtual void SetOperand2(TOperator*) {}
    virtual TOperator* GetOperand2() { return nullptr; }
    virtual void SetValue1(TTypeElement*) {}
    virtual TTypeElement* GetValue1() { return nullptr; }
    virtual void SetValue2(TTypeElement*) {}
    virtual TTypeElement* GetValue2() { return nullptr; }
    virtual void SetVarIndex(int) {}
    virtual int GetVarIndex() { return 0; }
    virtual void ReleaseOperandValues() {}
    // Keeps the list (freeing a previous one that no other operator holds)
    // and hands it down to the operands.
    virtual void SetVariables(TShortList*) {}
    // The list; an own one is made when there is none.
    virtual TShortList* GetVariables() { return nullptr; }
    virtual void SetVariable(int index, TElement* element);
    virtual TElement* GetVariable(int index);
    virtual void EvaluateOperand1() {}
    virtual void EvaluateOperand2() {}
    // Frees the Output when no owner holds it; Output := empty.
    virtual void ReleaseOutput() {}

    // The common frame: Output := the result of Compute (nullptr: no
    // value); the operands' values are released afterwards, also when
    // Compute raises.
    void DoIt() override;

protected:
    // The operator's own step: evaluates the operands it needs and gives a
    // new result element, or nullptr.
    virtual TTypeElement* Compute() { return nullptr; }
    // The element under test (the variable at the variable index).
    TElement* ElementUnderTest() { return GetVariable(GetVarIndex()); }
};

class TNoPtrOperator : public TOperator {
    VARDO_CLASS(TNoPtrOperator, TOperator)
public:
    void SetVarIndex(int index) override { varIndex_ = index; }
    int GetVarIndex() override { return varIndex_; }
    void SetVariables(TShortList* variables) override;
    TShortList* GetVariables() override;
    void ReleaseOutput() override;

protected:
    TShortList* ExistingVariables() const { return variables_; }

private:
    TShortList* variables_ = nullptr; // an element of this operator
    int varIndex_ = 0;
};

class TOnePtrOperator : public TNoPtrOperator {
    VARDO_CLASS(TOnePtrOperator, TNoPtrOperator)
public:
    void SetOperand1(TOperator* op) override { SetOperand(operand1_, op); }
    TOperator* GetOperand1() override { return operand1_; }
    void SetValue1(TTypeElement* value) override { value1_ = value; }
    TTypeElement* GetValue1() override { return value1_; }
    void SetVariables(TShortList* variables) override;
    void ReleaseOperandValues() override;
    void EvaluateOperand1() override;

protected:
    void SetOperand(TOperator*& field, TOperator* op);
    // The common step of the one-operand operators: Value1, then Apply.
    TTypeElement* Compute() override;
    virtual TTypeElement* Apply(TTypeElement*) { return nullptr; }

private:
    TOperator* operand1_ = nullptr; // a sub-tool
    TTypeElement* value1_ = nullptr;
};

class TTwoPtrOperator : public TOnePtrOperator {
    VARDO_CLASS(TTwoPtrOperator, TOnePtrOperator)
public:
    void SetOperand2(TOperator* op) override { SetOperand(operand2_, op); }
    TOperator* GetOperand2() override { return operand2_; }
    void SetValue2(TTypeElement* value) override { value2_ = value; }
    TTypeElement* GetValue2() override { return value2_; }
    void SetVariables(TShortList* variables) override;
    void ReleaseOperandValues() override;
    void EvaluateOperand2() override;

protected:
    // The common step of the two-operand operators: both values (the second
    // only when the first exists), then Combine when both exist.
    TTypeElement* Compute() override;
    virtual TTypeElement* Combine(TTypeElement*, TTypeElement*) { return nullptr; }

private:
    TOperator* operand2_ = nullptr; // a sub-tool
    TTypeElement* value2_ = nullptr;
};

// A literal: its Output is its own constant.
class TConstOperator : public TNoPtrOperator {
    VARDO_CLASS(TConstOperator, TNoPtrOperator)
public:
    // Frees the previous constant and keeps the new one as an element.
    void SetConstant(TTypeElement* constant);
    TTypeElement* Constant() const { return constant_; }
    void DoIt() override;
    void ReleaseOutput() override {}

private:
    TTypeElement* constant_ = nullptr;
};

// The root of a condition: true only when its operand yields the Boolean true.
class TCondition : public TOnePtrOperator {
    VARDO_CLASS(TCondition, TOnePtrOperator)
public:
    virtual bool Evaluate();
    // Output := a new TBooleanElement holding Evaluate; the caller owns it.
    void DoIt() override;
    // Binds variable 0 to the element and evaluates.
    bool Holds(TElement* element)
    {
        SetVariable(0, element);
        return Evaluate();
    }
};

} // namespace framework
