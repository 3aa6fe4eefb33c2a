#include "framework/expr/operator.h"

namespace framework {

VARDO_DESCRIBE(TShortList) {}
VARDO_DESCRIBE(TOperator) {}
VARDO_DESCRIBE(TNoPtrOperator) {}
VARDO_DESCRIBE(TOnePtrOperator) {}
VARDO_DESCRIBE(TTwoPtrOperator) {}
VARDO_DESCRIBE(TConstOperator) {}
VARDO_DESCRIBE(TCondition) {}

TElement* TShortList::GetItem(int index)
{
    if (index < 0 || index >= Count())
        throw EListError::OutOfBounds(index);
    return items_[size_t(index)].Get();
}

void TShortList::PutItem(int index, TElement* element)
{
    if (index < 0)
        throw EListError::OutOfBounds(index);
    while (Count() < index + 1)
        items_.emplace_back(element);
    items_[size_t(index)] = element;
}

void TOperator::SetVariable(int index, TElement* element) { GetVariables()->PutItem(index, element); }

TElement* TOperator::GetVariable(int index)
{
    TShortList* variables = GetVariables();
    if (!variables)
        throw EListError::OutOfBounds(index);
    return variables->GetItem(index);
}

void TOperator::DoIt()
{
    TTechnology::DoIt();
    SetOutput(nullptr);
    TTypeElement* result = nullptr;
    try {
        result = Compute();
    } catch (...) {
        ReleaseOperandValues();
        throw;
    }
    SetOutput(result);
    ReleaseOperandValues();
}

void TNoPtrOperator::SetVariables(TShortList* variables)
{
    if (variables == variables_)
        return;
    if (variables_)
        FreeElement(variables_); // only detached while another operator holds it
    variables_ = variables;
    SetNextElement(variables);
}

TShortList* TNoPtrOperator::GetVariables()
{
    if (!variables_)
        SetVariables(new TShortList);
    return variables_;
}

void TNoPtrOperator::ReleaseOutput()
{
    TElement* output = Output();
    if (output && output->HasNoOwner())
        Free(output);
    SetOutput(nullptr);
}

void TOnePtrOperator::SetOperand(TOperator*& field, TOperator* op)
{
    if (field)
        FreeTool(field);
    field = op;
    if (!op)
        return;
    AddTool(op);
    if (TShortList* variables = ExistingVariables())
        op->SetVariables(variables); // one list serves the whole tree
}

void TOnePtrOperator::SetVariables(TShortList* variables)
{
    TNoPtrOperator::SetVariables(variables);
    if (operand1_)
        operand1_->SetVariables(variables);
}

void TOnePtrOperator::ReleaseOperandValues()
{
    if (operand1_)
        operand1_->ReleaseOutput();
    value1_ = nullptr;
}

void TOnePtrOperator::EvaluateOperand1()
{
    value1_ = nullptr;
    if (!operand1_)
        return;
    operand1_->DoIt();
    value1_ = dynamic_cast<TTypeElement*>(operand1_->Output());
}

TTypeElement* TOnePtrOperator::Compute()
{
    EvaluateOperand1();
    return value1_ ? Apply(value1_) : nullptr;
}

void TTwoPtrOperator::SetVariables(TShortList* variables)
{
    TOnePtrOperator::SetVariables(variables);
    if (operand2_)
        operand2_->SetVariables(variables);
}

void TTwoPtrOperator::ReleaseOperandValues()
{
    TOnePtrOperator::ReleaseOperandValues();
    if (operand2_)
        operand2_->ReleaseOutput();
    value2_ = nullptr;
}

void TTwoPtrOperator::EvaluateOperand2()
{
    value2_ = nullptr;
    if (!operand2_ || !GetValue1())
        return;
    operand2_->DoIt();
    value2_ = dynamic_cast<TTypeElement*>(operand2_->Output());
}

TTypeElement* TTwoPtrOperator::Compute()
{
    EvaluateOperand1();
    EvaluateOperand2();
    return GetValue1() && value2_ ? Combine(GetValue1(), value2_) : nullptr;
}

void TConstOperator::SetConstant(TTypeElement* constant)
{
    if (constant_)
        FreeElement(constant_);
    constant_ = constant;
    SetNextElement(constant);
}

void TConstOperator::DoIt()
{
    TTechnology::DoIt();
    SetOutput(constant_);
}

bool TCondition::Evaluate()
{
    if (!GetOperand1())
        return false;
    bool holds = false;
    try {
        EvaluateOperand1();
        TTypeElement* value = GetValue1();
        holds = value && value->GetTyp() == TType::_Boolean && value->GetAsBoolean();
    } catch (...) {
        ReleaseOperandValues();
        throw;
    }
    ReleaseOperandValues();
    return holds;
}

void TCondition::DoIt()
{
    TTechnology::DoIt();
    SetOutput(new TBooleanElement(Evaluate()));
}

} // namespace framework
