#include "framework/kernel/technology.h"

#include "framework/kernel/classes.h"

namespace framework {

VARDO_DESCRIBE(TTools) {}

VARDO_DESCRIBE(TTechnology)
{
    c.Object("ActiveTool", &Self::GetActiveTool, &Self::SetActiveTool).NotStored();
    c.Action("ToolToAdd", &Self::SetToolToAdd);
    c.Action("NewToolByModel", &Self::SetNewToolByModel);
    c.Action("ToolToFree", &Self::SetToolToFree);
    c.Action("ToolToRemove", &Self::SetToolToRemove);
}

VARDO_DESCRIBE(TSeqTechnology) {}

VARDO_DESCRIBE(TSelectTechnology)
{
    c.Integer("SelIndex", &Self::selIndex_);
    c.Object("ElseTool", &Self::ElseTool, &Self::SetElseTool);
}

TTools* TTechnology::GetTools()
{
    if (TTools* tools = tools_.Get())
        return tools;
    auto* tools = new TTools;
    tools_ = tools;
    SetNextElement(tools);
    return tools;
}

TTool* TTechnology::GetActiveTool()
{
    try {
        if (activeIndex_ < 0 || activeIndex_ >= ToolCount())
            return nullptr;
        return dynamic_cast<TTool*>(GetTool(activeIndex_));
    } catch (...) {
        return nullptr;
    }
}

void TTechnology::SetActiveIndex(qint32 index) { activeIndex_ = index < 0 || index >= ToolCount() ? -1 : index; }

void TTechnology::SetActiveTool(TTool* tool)
{
    try {
        SetActiveIndex(tool && tools_.Get() ? tools_.Get()->IndexOfElement(tool) : -1);
    } catch (...) {
        activeIndex_ = -1;
    }
}

TTool* TTechnology::AddTool(TTool* tool)
{
    GetTools()->SetNextElement(tool);
    return tool;
}

TTool* TTechnology::InsertTool(int index, TTool* tool)
{
    GetTools()->InsertElement(index, tool);
    return tool;
}

TElement* TTechnology::CreateTool(const QString& className, const QString& name)
{
    return GetTools()->CreateElement(className, name);
}

void TTechnology::SetToolToRemove(TTool* tool) { GetTools()->SetElementToRemove(tool); }

void TTechnology::FreeTool(TElement* tool) { GetTools()->FreeElement(tool); }

TTool* TTechnology::CreateToolFromModel(TToolModel* model)
{
    if (!model || model->ElementClassName().isEmpty())
        return nullptr;
    const QString className = model->ElementClassName();
    const TClassRef cls = FindElementClass(className);
    if (!cls) {
        PostTextMsg(msg::ErrorText, QStringLiteral("Unknown class: ") + className, nullptr);
        return nullptr;
    }
    if (!cls->InheritsFrom(&TTool::StaticClass()) || !cls->CanCreate()) {
        PostTextMsg(msg::ErrorText, QStringLiteral("Class: ") + className + QStringLiteral(" is not a Tool"), nullptr);
        return nullptr;
    }
    auto* tool = static_cast<TTool*>(cls->Create());
    tool->SetName(model->Name());
    AddTool(tool);
    if (!model->AttachToPropertyName().isEmpty())
        SetPropertyAsInteger(model->AttachToPropertyName(), HandleOf(tool));
    tool->SetSelfModel(model);
    tool->LoadFromModel();
    return tool;
}

void TTechnology::ToolClosed(TVardoMessage*& message, bool& handled)
{
    if (message)
        FreeTool(message->Sender());
    handled = true;
}

bool TTechnology::CanClose()
{
    for (int i = 0; i < ToolCount(); ++i)
        if (auto* tool = dynamic_cast<TTool*>(GetTool(i)); tool && !tool->CanClose())
            return false;
    return true;
}

void TTechnology::LoadFromModel()
{
    TTool::LoadFromModel();
    if (!DynamicTool())
        BuildFromModel();
}

void TTechnology::BuildFromModel()
{
    TToolModel* model = GetSelfModel();
    if (!model || model->GetNoModelTools())
        return;
    TOwnerEntity* tools = model->GetModelTools();
    for (int i = 0; i < tools->GetCount(); ++i)
        CreateToolFromModel(dynamic_cast<TToolModel*>(tools->GetElement(i)));
}

void TTechnology::ReleaseTools()
{
    SaveToModel();
    GetTools()->FreeAll();
}

void TTechnology::SaveToModel()
{
    TTool::SaveToModel();
    for (int i = 0; i < ToolCount(); ++i)
        if (auto* tool = dynamic_cast<TTool*>(GetTool(i)))
            tool->SaveToModel();
}

void TSeqTechnology::DoIt()
{
    TTool::DoIt();
    if (IsEmpty())
        return;
    const int n = ToolCount();
    for (int i = 0; i < n && i < ToolCount(); ++i) {
        SetActiveIndex(i);
        auto* tool = dynamic_cast<TTool*>(GetTool(i));
        if (!tool)
            continue;
        tool->SetParameters(GetParameters());
        tool->SetInput(Input());
        tool->DoIt();
        SetOutput(tool->Output());
        SetInput(Output());
    }
}

void TSelectTechnology::DoIt()
{
    TTool* tool = nullptr;
    if (ToolCount() > 0 && selIndex_ >= 0 && selIndex_ < ToolCount())
        tool = dynamic_cast<TTool*>(GetTool(selIndex_));
    if (!tool)
        tool = ElseTool();
    if (!tool)
        return;
    tool->SetInput(Input());
    tool->DoIt();
    SetOutput(tool->Output());
}

void TSelectTechnology::SetElseTool(TTool* tool)
{
    if (!tool)
        return;
    elseTool_ = tool;
    SetNextElement(tool);
}

} // namespace framework
