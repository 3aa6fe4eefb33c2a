/*
 * Compiles the three condition texts once when a walk begins, then tests them on each element the
 * recursor asks about and runs the matching tool where they hold.
 */
#include "programs/quindar/map/model/customrecursor.h"

#include "framework/expr/exprcreator.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TCustomRecursor)
{
    c.String("BeforeCondition", &Self::BeforeCondition);
    c.String("AfterCondition", &Self::AfterCondition);
    c.String("GoInsideCondition", &Self::GoInsideCondition);
}

namespace {
// A missing condition is nullptr, which QGoInside takes as yes and Holds as no.
TCondition* Compile(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    TCondCreator creator;
    creator.SetCommand(text);
    creator.DoIt();
    return dynamic_cast<TCondition*>(creator.Output());
}
} // namespace

void TCustomRecursor::BeforeRecursion()
{
    inherited::BeforeRecursion();
    // The walk uses these compiled copies, so a text changed during a walk counts only from the
    // next BeforeRecursion.
    before_.reset(Compile(BeforeCondition));
    after_.reset(Compile(AfterCondition));
    goInside_.reset(Compile(GoInsideCondition));
}

bool TCustomRecursor::Holds(TCondition* condition, TElement* element) { return condition && condition->Holds(element); }

void TCustomRecursor::RunTool(TTool* tool, TElement* element)
{
    if (!tool)
        return;
    tool->SetInput(element);
    tool->DoIt();
}

bool TCustomRecursor::QGoInside(TElement* element)
{
    if (!goInside_)
        return true;
    // The inherited check is asked only after the condition holds, so it can narrow the choice but
    // not widen it.
    return Holds(goInside_.get(), element) && inherited::QGoInside(element);
}

bool TCustomRecursor::QProcessBefore(TElement* element)
{
    if (Holds(before_.get(), element))
        RunTool(BeforeTool(), element);
    return false;
}

bool TCustomRecursor::QProcessAfter(TElement* element)
{
    if (Holds(after_.get(), element))
        RunTool(AfterTool(), element);
    return false;
}

} // namespace quindar::map
