#pragma once
// Conditions written as text in the expression language ("ZAKM > 5 AND
// DRUH = 'SM'"), as the management-set rules and the proposal actions
// carry them: parsed once into an operator tree, then evaluated row by row.
#include "framework/expr/operator.h"

#include <QString>

namespace dialogs {

// The operator tree of the text (an empty text gives a condition that never
// holds). The caller owns it. A syntax error passes to the caller
// (framework::SyntaxExcept).
framework::TOwned<framework::TCondition> CreateCondition(const QString& text);

// True without a condition; otherwise the condition evaluated with the row
// as the element whose properties its names read.
bool ConditionHolds(framework::TElement* row, framework::TCondition* condition);

} // namespace dialogs
