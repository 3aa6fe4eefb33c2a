#pragma once
// The creators that turn one line of the expression language into an
// operator tree: TExpressionCreator gives the bare tree, TCondCreator wraps
// it in a TCondition. Callers set Command, run DoIt and take Output (theirs
// to free); a SyntaxExcept passes to them.
//
//   TCondCreator creator;
//   creator.SetCommand("ZAKM > 5 AND DRUH = 'SM'");
//   creator.DoIt();
//   TOwned<TCondition> condition(static_cast<TCondition*>(creator.Output()));
//   if (condition->Holds(row)) ...
#include "framework/expr/operators.h"
#include "framework/expr/syntaxexcept.h"

namespace framework {

class TExpressionCreator : public TTool {
    VARDO_CLASS(TExpressionCreator, TTool)
public:
    QString Command() const { return command_; }
    void SetCommand(const QString& command) { command_ = command; }

    // The operator tree of the text (the caller's); raises SyntaxExcept.
    virtual TOperator* Parse(const QString& text);
    // Output := the tree of Command with a new variable list, or empty for
    // an empty Command.
    void DoIt() override;

private:
    QString command_;
};

class TCondCreator : public TExpressionCreator {
    VARDO_CLASS(TCondCreator, TExpressionCreator)
public:
    // Output := a new TCondition named "Condition" over the tree of Command
    // (without operand for an empty Command, false for every element). When
    // the text raises, Output stays empty.
    void DoIt() override;
};

} // namespace framework
