#include "framework/kernel/tool.h"

#include "framework/kernel/application.h"

namespace framework {

VARDO_DESCRIBE(TParameters) {}
VARDO_DESCRIBE(TToolProperties) {}

VARDO_DESCRIBE(TProgressMessage)
{
    c.String("ProcessName", &Self::ProcessName);
    c.Integer("MinProgress", &Self::MinProgress);
    c.Integer("MaxProgress", &Self::MaxProgress);
    c.Integer("Progress", &Self::Progress);
}

VARDO_DESCRIBE(TTool)
{
    c.Object("Input", &Self::Input, &Self::SetInput).NotStored();
    c.Object("Output", &Self::Output, &Self::SetOutput).NotStored();
    c.Boolean("Busy", &Self::Busy, &Self::SetBusy).NotStored();
    c.Boolean("Idle", &Self::Idle, &Self::SetIdle).NotStored();
    c.Boolean("InProgress", &Self::InProgress, &Self::SetInProgress).NotStored();
    c.Boolean("BreakWork", &Self::GetBreakWork, &Self::SetBreakWork).NotStored();
    c.Boolean("DynamicTool", &Self::dynamicTool_);
    c.Object("SelfModel", &Self::GetSelfModel, &Self::SetSelfModel).NotStored();
    c.Integer("Error", &Self::error_).NotStored();
    c.Action("NextParameter", &Self::SetNextParameter);
}

VARDO_DESCRIBE(TResultTool) { c.String("Result", &Self::Result).NotStored(); }
VARDO_DESCRIBE(TBooleanTool) { c.Boolean("Result", &Self::Result).NotStored(); }

TTool::~TTool()
{
    if (InProgress()) // freed without Free: report the end without processing messages
        (new TProgressMessage(msg::ProgressEnd, nullptr, nullptr, nullptr))->Post();
}

void TTool::BeforeDestruction()
{
    EndProgress();
    inherited::BeforeDestruction();
}

TParameters* TTool::GetParameters()
{
    if (TParameters* parameters = parameters_.Get())
        return parameters;
    auto* parameters = new TParameters;
    parameters_ = parameters;
    SetNextElement(parameters);
    return parameters;
}

void TTool::SetParameters(TParameters* parameters)
{
    TParameters* previous = parameters_.Get();
    if (previous == parameters)
        return;
    if (previous)
        FreeElement(previous);
    parameters_ = parameters;
    SetNextElement(parameters);
}

TElement* TTool::GetParameter(const QString& name) { return FindAliasedElement(GetParameters(), name); }

void TTool::SetParameter(const QString& name, TElement* element) { SetAliasedElement(GetParameters(), name, element); }

void TTool::SetNextParameter(TElement* element)
{
    if (element)
        SetParameter(element->Name(), element);
}

void TTool::AddParameter(TElement* element) { GetParameters()->SetNextElement(element); }

void TTool::FreeParameter(TElement* element) { GetParameters()->FreeElement(element); }

void TTool::SetBreakWork(bool breakWork)
{
    if (breakWork) {
        SetFlag(BreakWorkBit, true);
    } else {
        SetFlag(BreakWorkBit, false);
        SetFlag(BreakRequestBit, false);
    }
}

void TTool::DoIt() { SetFlag(OpenBit, true); }

void TTool::StartProgress(const QString& processName, qint32 minimum, qint32 maximum)
{
    auto* message = new TProgressMessage(msg::ProgressStart, this, nullptr, nullptr);
    message->ProcessName = processName;
    message->MinProgress = minimum;
    message->MaxProgress = maximum;
    message->Post();
    SetInProgress(true);
    Application().ProcessMessages();
}

void TTool::ShowProgress(qint32 value)
{
    if (!InProgress())
        return;
    auto* message = new TProgressMessage(msg::ProgressValue, this, nullptr, nullptr);
    message->Progress = value;
    message->Post();
}

void TTool::ShowProgressText(const QString& text)
{
    if (InProgress())
        PostTextMsg(msg::ProgressText, text, nullptr);
}

void TTool::EndProgress()
{
    if (!InProgress())
        return;
    (new TProgressMessage(msg::ProgressEnd, this, nullptr, nullptr))->Post();
    SetInProgress(false);
    Application().ProcessMessages();
}

TToolModel* TTool::GetSelfModel() { return FindElementOfClass<TToolModel>(); }

void TTool::SetSelfModel(TToolModel* model)
{
    if (TToolModel* present = GetSelfModel(); present && present != model)
        FreeElement(present);
    if (model && model != GetSelfModel())
        SetNextElement(model);
}

void TTool::LoadFromModel()
{
    TToolModel* model = GetSelfModel();
    if (!model) {
        PostTextMsg(msg::ErrorText,
                    QStringLiteral("Tool: ") + Name() + QStringLiteral(" class: ") + ClassName() +
                        QStringLiteral(" Has no model!"),
                    nullptr);
        return;
    }
    SetDynamicTool(model->DynamicTool());
    if (model->GetNoModelProperties())
        return;
    TOwnerEntity* properties = model->GetModelProperties();
    for (int i = 0; i < properties->GetCount(); ++i)
        if (auto* p = dynamic_cast<TPropertyModel*>(properties->GetElement(i)))
            SetPropertyAsString(p->Name(), p->Value());
}

void TTool::SaveToModel()
{
    TToolModel* model = GetSelfModel();
    if (!model || model->GetNoModelProperties())
        return;
    TOwnerEntity* properties = model->GetModelProperties();
    for (int i = 0; i < properties->GetCount(); ++i)
        if (auto* p = dynamic_cast<TPropertyModel*>(properties->GetElement(i)))
            p->SetValue(GetPropertyAsString(p->Name()));
}

void TTool::HandleUserMessage(TVardoMessage*&, bool&) {}
void TTool::ToolClosed(TVardoMessage*&, bool&) {}
void TTool::HandleMessage3(TVardoMessage*&, bool&) {}
QString TTool::GetArgumentName(int) { return {}; }

void TTool::Close()
{
    if (!CanClose())
        return;
    SetFlag(OpenBit, false);
    PostMsgToOwners(msg::ToolClosed, nullptr);
}

void TTool::HandleMessage(TVardoMessage*& message, bool& handled)
{
    handled = false;
    inherited::HandleMessage(message, handled);
    if (handled || !message)
        return;
    switch (message->Message()) {
    case msg::UserMessage:
        HandleUserMessage(message, handled);
        break;
    case msg::ToolClosed:
        ToolClosed(message, handled);
        break;
    case msg::CloseRequest:
        Close();
        break;
    case msg::ToolRequest:
        HandleMessage3(message, handled);
        break;
    default:
        break;
    }
}

void SetArgument(TTool* tool, int index, const QString& text)
{
    if (!tool)
        return;
    const QString name = tool->GetArgumentName(index);
    if (!name.isEmpty())
        tool->SetPropertyAsString(name, text);
}

} // namespace framework
