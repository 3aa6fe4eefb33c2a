#pragma once
// A tree walk that runs its tools on the elements whose conditions hold: a
// condition decides whether an entity is entered, one whether BeforeTool
// runs on an element before its children, one whether AfterTool runs after
// them. Empty conditions: every entity entered, no tool run.
#include "framework/expr/operator.h"
#include "framework/recursors/recursor.h"

namespace quindar::map {

class TCustomRecursor : public framework::TRecursorWithTools {
    VARDO_CLASS(TCustomRecursor, TRecursorWithTools)
public:
    QString BeforeCondition;
    QString AfterCondition;
    QString GoInsideCondition;

    void BeforeRecursion() override;
    bool QGoInside(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QProcessAfter(framework::TElement* element) override;

private:
    static bool Holds(framework::TCondition* condition, framework::TElement* element);
    static void RunTool(framework::TTool* tool, framework::TElement* element);
    framework::TOwned<framework::TCondition> before_, after_, goInside_;
};

} // namespace quindar::map
