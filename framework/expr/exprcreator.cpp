#include "framework/expr/exprcreator.h"

#include "framework/expr/exprsyntax.h"

namespace framework {

VARDO_DESCRIBE(TExpressionCreator) { c.String("Command", &Self::Command, &Self::SetCommand); }
VARDO_DESCRIBE(TCondCreator) {}

namespace {

TOperator* NewOperator(int keyword)
{
    switch (keyword) {
    case kwClass: return new TClassIsOperator;
    case kwAncestor: return new TIsAncestorOperator;
    case kwExistsProp: return new TPropExistsOperator;
    case kwRound: return new TRoundOperator;
    case kwTrunc: return new TTruncOperator;
    case kwCos: return new TCosOperator;
    case kwSin: return new TSinOperator;
    case kwArcTan: return new TArcTanOperator;
    case kwExp: return new TExpOperator;
    case kwFrac: return new TFracOperator;
    case kwLn: return new TLnOperator;
    case kwSqr: return new TSqrOperator;
    case kwSqrt: return new TSqrtOperator;
    case kwAbs: return new TAbsValOperator;
    case kwNot: return new TNotOperator;
    case kwAnd: return new TAndOperator;
    case kwOr: return new TOrOperator;
    case kwMod: return new TModOperator;
    case kwDiv: return new TDivOperator;
    case kwLess: return new TMensiOperator;
    case kwGreater: return new TVetsiOperator;
    case kwEqual: return new TRovnoOperator;
    case kwPlus: return new TPlusOperator;
    case kwMinus: return new TMinusOperator;
    case kwTimes: return new TKratOperator;
    case kwDivide: return new TDelenoOperator;
    case kwToBoolean: return new TNaBooleanOperator;
    case kwToChar: return new TNaCharOperator;
    case kwToByte: return new TNaByteOperator;
    case kwToFloat: return new TNaFloatOperator;
    case kwToString: return new TNaStringOperator;
    case kwToInteger: return new TNaIntegerOperator;
    default: return nullptr;
    }
}

TConstOperator* NewConstant(TTypeElement* value)
{
    auto* op = new TConstOperator;
    op->SetConstant(value);
    return op;
}

TOperator* Build(const TSyntaxNode& node)
{
    using K = TSyntaxNode::TKind;
    switch (node.Kind) {
    case K::Constant:
        switch (node.ConstType) {
        case TSyntaxNode::TConstType::Integer: return NewConstant(new TIntegerElement(node.IntValue));
        case TSyntaxNode::TConstType::Float: return NewConstant(new TFloatElement(node.FloatValue));
        case TSyntaxNode::TConstType::String: return NewConstant(new TStringElement(node.Text));
        }
        return nullptr;
    case K::Property: {
        auto* op = new TReadPropOperator;
        op->SetPropName(node.Text);
        return op;
    }
    case K::ClassTest: {
        TOperator* op = NewOperator(node.Keyword);
        op->SetOperand1(NewConstant(new TStringElement(node.Text)));
        return op;
    }
    case K::Unary: {
        TOperator* op = node.Keyword == kwMinus ? new TUnMinusOperator : NewOperator(node.Keyword);
        op->SetOperand1(Build(*node.Operand1));
        return op;
    }
    case K::Binary: {
        TOperator* op = NewOperator(node.Keyword);
        op->SetOperand1(Build(*node.Operand1));
        op->SetOperand2(Build(*node.Operand2));
        return op;
    }
    }
    return nullptr;
}

} // namespace

TOperator* TExpressionCreator::Parse(const QString& text) { return Build(*ParseSyntax(text)); }

void TExpressionCreator::DoIt()
{
    TTool::DoIt();
    SetOutput(nullptr);
    if (command_.isEmpty())
        return;
    TOperator* tree = Parse(command_);
    tree->SetVariables(new TShortList);
    SetOutput(tree);
}

void TCondCreator::DoIt()
{
    TTool::DoIt();
    SetOutput(nullptr);
    TOwned<TCondition> condition(new TCondition);
    condition->SetName(QStringLiteral("Condition"));
    if (!Command().isEmpty()) {
        // A text that raises leaves no condition behind: nobody would free it.
        condition->SetOperand1(Parse(Command()));
        condition->SetVariables(new TShortList);
    }
    SetOutput(condition.release());
}

} // namespace framework
