#include "framework/recursors/recursor.h"

#include "platform/ui/interaction.h"

namespace framework {

VARDO_DESCRIBE(TRecursor)
{
    c.Boolean("NotInside", &Self::notInside_);
    c.Integer("Level", &Self::level_);
}

VARDO_DESCRIBE(TRecursorWithTools)
{
    c.Object("BeforeTool", &Self::BeforeTool, &Self::SetBeforeTool);
    c.Object("AfterTool", &Self::AfterTool, &Self::SetAfterTool);
    c.Object("QGoInsideTool", &Self::QGoInsideTool, &Self::SetQGoInsideTool);
}

void TRecursor::DoIt()
{
    level_ = 1;
    if (!Input())
        return;
    BeforeRecursion();
    Visit(Input());
}

void TRecursor::Visit(TElement* element)
{
    if (QProcessBefore(element))
        Process(element);
    if (QGoInside(element))
        GoInside(element);
    if (QProcessAfter(element))
        Process(element);
}

void TRecursor::GoInside(TElement* element)
{
    auto* entity = dynamic_cast<TEntity*>(element);
    if (notInside_ || !entity)
        return;
    ++level_;
    const int count = entity->GetCount();
    for (int i = 0; i < count && i < entity->GetCount(); ++i) {
        TElement* p = entity->GetElement(i);
        if (!p)
            continue;
        try {
            Visit(p);
        } catch (const EAbort&) {
            --level_;
            throw;
        } catch (const std::exception&) {
            platform::Ui().Error(QStringLiteral("chyba při načítaní elementu \"%1\" recursorem \"%2\"")
                                     .arg(p->Name(), Name()));
        }
    }
    --level_;
}

bool TRecursor::QGoInside(TElement* element) { return dynamic_cast<TEntity*>(element) != nullptr; }
bool TRecursor::QProcessBefore(TElement*) { return false; }
bool TRecursor::QProcessAfter(TElement*) { return false; }
void TRecursor::Process(TElement*) {}
void TRecursor::BeforeRecursion() {}

bool TRecursorWithTools::QGoInside(TElement* element)
{
    TTool* tool = goInsideTool_.Get();
    if (!dynamic_cast<TEntity*>(element) || !tool)
        return true;
    tool->SetInput(element);
    tool->DoIt();
    return tool->Output() != nullptr;
}

bool TRecursorWithTools::QProcessBefore(TElement* element)
{
    if (TTool* tool = beforeTool_.Get()) {
        tool->SetInput(element);
        tool->DoIt();
    }
    return false;
}

bool TRecursorWithTools::QProcessAfter(TElement* element)
{
    if (TTool* tool = afterTool_.Get()) {
        tool->SetInput(element);
        tool->DoIt();
    }
    return false;
}

} // namespace framework
