#include "framework/kernel/world.h"

#include "framework/kernel/errors.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

namespace framework {
namespace {
TWeakRef<TElement> g_testElement;

// Frees the message that a reference holds when the scope ends.
struct TFreeHeld {
    TVardoMessage*& message;
    ~TFreeHeld() { Free(message); }
};
} // namespace

TElement* TestElement() { return g_testElement.Get(); }

VARDO_DESCRIBE(TWorld)
{
    c.Object("Application", &Self::GetApplication);
    c.String("ApplicExeName", &Self::GetApplicExeName);
    c.String("ApplicDir", &Self::GetApplicDir);
    c.String("ApplicHelpFile", &Self::GetApplicHelpFile, &Self::SetApplicHelpFile);
    c.String("ApplicHint", &Self::GetApplicHint, &Self::SetApplicHint);
    c.Boolean("ApplicShowHint", &Self::GetApplicShowHint, &Self::SetApplicShowHint);
    c.Integer("ApplicHintColor", &Self::GetApplicHintColor, &Self::SetApplicHintColor).TypeName(QStringLiteral("TColor"));
    c.Integer("ApplicHintPause", &Self::GetApplicHintPause, &Self::SetApplicHintPause);
    c.Object("ApplicMainForm", &Self::GetApplicMainForm);
    c.String("ApplicTitle", &Self::GetApplicTitle, &Self::SetApplicTitle);
    c.Object("TestElement", nullptr, &Self::SetTestElement);
    c.Object("MainTool", &Self::GetMainTool, &Self::SetMainTool);
    c.Object("SystemRegister", &Self::GetSystemRegister, &Self::SetSystemRegister);
    c.Object("ObjectClasses", &Self::GetObjectClasses, &Self::SetObjectClasses);
    c.Object("ObjectModel", &Self::GetObjectModel, &Self::SetObjectModel);
}

TWorld::TWorld() { GetObjectClasses(); }

TWorld::~TWorld() { Application().ClearHooks(this); }

void TWorld::InstallApplicationHooks()
{
    const TWeakRef<TWorld> self(this);
    Application().SetHooks(
        [self](TVardoMessage*& message, bool& handled) {
            if (TWorld* world = self.Get())
                world->HandleAppMessage(message, handled);
            else
                Free(message);
        },
        [self](const std::exception& error) {
            if (TWorld* world = self.Get())
                world->HandleException(nullptr, error);
            else
                platform::Ui().Error(MessageOf(error));
        },
        this);
}

void TWorld::HandleAppMessage(TVardoMessage*& message, bool& handled)
{
    TFreeHeld freeAtEnd{message};
    if (!message)
        return;
    if (TElement* receiver = message->Receiver()) {
        receiver->HandleMessage(message, handled);
        return;
    }
    if (TTechnology* tool = GetMainTool()) {
        message->SetReceiver(tool);
        tool->HandleMessage(message, handled);
    }
}

void TWorld::HandleException(TPersistent*, const std::exception& error)
{
    platform::Ui().Error(QStringLiteral("World Level Error :") + MessageOf(error));
}

template <class T>
void TWorld::Replace(TWeakRef<T>& field, T* element)
{
    if (T* previous = field.Get(); previous && previous != element)
        FreeElement(previous);
    field = element;
    if (element && !element->IsOwnedBy(this) && IndexOfElement(element) < 0)
        SetNextElement(element);
}

TTechnology* TWorld::GetMainTool()
{
    if (!mainTool_.Get())
        CreateMainTool();
    return mainTool_.Get();
}

void TWorld::SetMainTool(TTechnology* tool) { Replace(mainTool_, tool); }

TSystemRegister* TWorld::GetSystemRegister()
{
    if (!systemRegister_.Get()) {
        auto* reg = new TSystemRegister;
        reg->SetName(QStringLiteral("System register"));
        SetNextElement(reg);
        systemRegister_ = reg;
    }
    return systemRegister_.Get();
}

void TWorld::SetSystemRegister(TSystemRegister* reg) { Replace(systemRegister_, reg); }

TVardoClasses* TWorld::GetObjectClasses()
{
    if (!objectClasses_.Get()) {
        if (TVardoClasses* registry = ObjectClasses()) {
            registry->SetName(QStringLiteral("ObjectClasses"));
            SetNextElement(registry);
            objectClasses_ = registry;
        }
    }
    return objectClasses_.Get();
}

TObjectModel* TWorld::GetObjectModel()
{
    if (!objectModel_.Get()) {
        auto* model = new TObjectModel;
        model->SetName(QStringLiteral("Object model"));
        SetNextElement(model);
        objectModel_ = model;
    }
    return objectModel_.Get();
}

void TWorld::SetObjectModel(TObjectModel* model) { Replace(objectModel_, model); }

QString TWorld::GetApplicExeName() const { return Application().ExeName(); }

QString TWorld::GetApplicDir() const { return platform::ProgramDir() + QLatin1Char('/'); }

void TWorld::SetTestElement(TElement* element) { g_testElement = element; }

} // namespace framework
