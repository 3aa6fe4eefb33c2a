#include "dialogs/conditions/conditions.h"

#include "framework/expr/exprcreator.h"

namespace dialogs {

framework::TOwned<framework::TCondition> CreateCondition(const QString& text)
{
    framework::TCondCreator creator;
    creator.SetCommand(text);
    creator.DoIt();
    return framework::TOwned<framework::TCondition>(static_cast<framework::TCondition*>(creator.Output()));
}

bool ConditionHolds(framework::TElement* row, framework::TCondition* condition)
{
    return !condition || condition->Holds(row);
}

} // namespace dialogs
