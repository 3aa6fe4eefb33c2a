#include "framework/interpret/interpret.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"

namespace framework {

VARDO_DESCRIBE(TInterpret)
{
    c.Object("Device", &Self::Device, &Self::SetDevice);
    c.Action("NextSubInterpret", &Self::SetNextSubInterpret);
}

TInterpret::~TInterpret() = default;

void TInterpret::BeforeDestruction()
{
    // The device is not owned: it leaves the elements before they are freed.
    SetDevice(nullptr);
    inherited::BeforeDestruction();
}

void TInterpret::SetDevice(TDevice* device)
{
    if (device == device_)
        return;
    if (device_ && IndexOfElement(device_) >= 0)
        SetElementToRemove(device_);
    device_ = device;
    if (device_)
        SetNextElement(device_);
}

void TInterpret::FreeSubInterprets() { GetTools()->FreeAll(); }

void TInterpret::SetBreakWork(bool breakWork)
{
    inherited::SetBreakWork(breakWork);
    // Every sub-interpreter is asked to stop, whatever the value.
    ForEachSubInterpret([](TInterpret* sub) {
        try {
            sub->SetBreakWork(true);
        } catch (...) {
        }
    });
}

void TInterpret::PrepareForDevice(TDevice* device)
{
    SetBreakWork(false);
    SetBusy(false);
    SetDevice(device);
    ForEachSubInterpret([this, device](TInterpret* sub) {
        sub->PrepareForDevice(device);
        sub->Mode = Mode;
    });
}

void TInterpret::ReleaseDevice()
{
    SetDevice(nullptr);
    if (ToolCount() > 0)
        ForEachSubInterpret([](TInterpret* sub) { sub->ReleaseDevice(); });
}

bool TInterpret::QGoInside(TElement* element) { return dynamic_cast<TEntity*>(element) != nullptr; }

void TInterpret::Process(TElement* element)
{
    ForEachSubInterpret([element](TInterpret* sub) {
        if (!sub->IsItsClass(element))
            return;
        sub->SetInput(element);
        sub->DoIt();
        sub->TakeSubResult(sub->Output());
    });
}

void TInterpret::DoIt()
{
    if (Busy())
        return;
    SetBusy(true);
    try {
        BeforeInterpret();
        TRecursor::DoIt();
        AfterInterpret();
    } catch (const std::exception& error) {
        if (Flag(BreakRequestBit)) {
            try {
                AfterInterpret();
            } catch (...) {
            }
            PostMsg(msg::Interpret, this, nullptr);
        } else if (!dynamic_cast<const EAbort*>(&error)) {
            // A failed run must not look done (an export left half written).
            PostTextMsg(msg::ErrorText,
                        QStringLiteral("Interpretace \"%1\" selhala: %2").arg(Name(), MessageOf(error)), nullptr);
        }
    }
    SetBusy(false);
    SetBreakWork(false);
}

void TInterpret::HandleMessage(TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    if (handled || !message)
        return;
    if (message->Message() == msg::Interpret)
        HandleInterpretMessage(message, handled);
    else if (message->Message() == msg::RedrawArea)
        HandleRedrawAreaMessage(message, handled);
}

void TInterpret::HandleInterpretMessage(TVardoMessage*& message, bool& handled)
{
    handled = true;
    if (Busy())
        return;
    TElement* data = message ? message->Data() : nullptr;
    if (!data) {
        DoIt();
        return;
    }
    TElement* previous = Input();
    SetInput(data);
    DoIt();
    SetInput(previous);
}

VARDO_DESCRIBE(TInterpretLayer)
{
    c.String("LayerClassName", &Self::GetLayerClassName, &Self::SetLayerClassName);
    c.String("LayerType", &Self::LayerType);
    c.String("Path", &Self::Path);
    c.Integer("GlobalColor", &Self::GlobalColor);
    c.Integer("GlobalSymbol", &Self::GlobalSymbol);
    c.Boolean("SwitchedOff", &Self::SwitchedOff);
    c.Object("Interpret", &Self::GetInterpret, &Self::SetInterpret).NotStored();
    c.String("InterpretName", &Self::GetInterpretName, &Self::SetInterpretName);
    c.Float("MinScaleNumber", &Self::MinScaleNumber);
    c.Float("MaxScaleNumber", &Self::MaxScaleNumber);
    c.Boolean("AsText", &Self::AsText);
}

TInterpretLayer::~TInterpretLayer() = default;

void TInterpretLayer::BeforeDestruction()
{
    SetInterpret(nullptr);
    inherited::BeforeDestruction();
}

QString TInterpretLayer::GetLayerClassName() const { return layerClass_ ? layerClass_->Name() : QString(); }

void TInterpretLayer::SetLayerClassName(const QString& name) { layerClass_ = FindElementClass(name); }

void TInterpretLayer::SetInterpret(TInterpret* interpret)
{
    if (interpret == interpret_)
        return;
    TInterpret* old = interpret_;
    interpret_ = interpret;
    Free(old);
}

QString TInterpretLayer::GetInterpretName() const { return interpret_ ? interpret_->ClassName() : QString(); }

void TInterpretLayer::SetInterpretName(const QString& name)
{
    if (interpret_ && interpret_->ClassName().compare(name, Qt::CaseInsensitive) == 0)
        return;
    TClassRef cls = FindElementClass(name);
    TInterpret* created = nullptr;
    if (cls && cls->InheritsFrom(&TInterpret::StaticClass()))
        created = static_cast<TInterpret*>(cls->Create());
    SetInterpret(created);
}

bool TInterpretLayer::IsVisible(double scale) const
{
    if (SwitchedOff)
        return false;
    if (MinScaleNumber != 0 && !(scale > MinScaleNumber))
        return false;
    if (MaxScaleNumber != 0 && !(scale < MaxScaleNumber))
        return false;
    return true;
}

VARDO_DESCRIBE(TInterpretContainer) {}

void TInterpretContainer::SetNextElement(TElement* element)
{
    inherited::SetNextElement(element);
    if (dynamic_cast<TRectEntity*>(element))
        IncludeElement(element);
}

VARDO_DESCRIBE(TUniversalInterpret)
{
    c.Object("Timer", &Self::GetTimer).NotStored();
    c.Object("Script", &Self::GetScript, &Self::SetScript);
    c.Boolean("CanGoInside", &Self::CanGoInside).Default(0);
    c.Integer("Counter", &Self::Counter).Default(0);
    c.Object("Interpret", &Self::GetInterpret, &Self::SetInterpret);
    c.Boolean("Tile", &Self::Tile);
    c.Object("TileDevice", &Self::GetTileDevice, &Self::SetTileDevice);
    c.Boolean("InterpretByLayer", &Self::InterpretByLayer);
}

TTickElement* TUniversalInterpret::GetTimer()
{
    if (!timer_) {
        timer_ = new TTickElement();
        timer_->SetInterval(kCheckInterval);
        SetNextElement(timer_);
    }
    return timer_;
}

TInterpretChooser* TUniversalInterpret::Chooser() const { return dynamic_cast<TInterpretChooser*>(script_); }

void TUniversalInterpret::SetScript(TElement* script)
{
    if (script == script_)
        return;
    if (script_)
        FreeElement(script_);
    script_ = script;
    if (script_)
        SetNextElement(script_);
}

TElement* TUniversalInterpret::GetTileDevice() { return tileDevice_; }

TStripDevice* TUniversalInterpret::GetStripDevice()
{
    if (!tileDevice_)
        if (TStripDevice* created = CreateStripDevice()) {
            tileDevice_ = created->AsDevice();
            SetNextElement(tileDevice_);
        }
    return dynamic_cast<TStripDevice*>(tileDevice_);
}

void TUniversalInterpret::SetTileDevice(TElement* device)
{
    if (!dynamic_cast<TStripDevice*>(device) || device == tileDevice_)
        return;
    if (tileDevice_)
        FreeElement(tileDevice_);
    tileDevice_ = device;
    SetNextElement(tileDevice_);
}

void TUniversalInterpret::BeforeInterpret()
{
    if (TInterpretChooser* chooser = Chooser())
        chooser->PrepareChooserForDevice(Device());
    GetTimer()->Restart();
    Counter = 0;
}

void TUniversalInterpret::AfterInterpret()
{
    if (TInterpretChooser* chooser = Chooser())
        chooser->ReleaseChooserDevice();
    PostMsgToOwners(msg::ToolRequest, nullptr);
}

void TUniversalInterpret::SetBreakWork(bool breakWork)
{
    inherited::SetBreakWork(breakWork);
    if (TInterpret* current = interpret_.Get())
        try {
            current->SetBreakWork(true);
        } catch (...) {
        }
}

void TUniversalInterpret::RunPasses()
{
    TInterpretChooser* chooser = Chooser();
    if (!chooser) {
        // Without a script the layers choose the interpreters: one pass.
        TInterpret::DoIt();
        return;
    }
    const qint32 passes = chooser->ChooserPassesCount();
    for (qint32 p = 0; p < passes; ++p) {
        chooser->SelectChooserPass(p);
        if (chooser->ChooserError() > 0)
            break;
        TInterpret::DoIt();
    }
}

void TUniversalInterpret::DoIt()
{
    TStripDevice* strips = Tile ? GetStripDevice() : nullptr;
    if (!Tile || !strips || !Device()) {
        RunPasses();
        return;
    }
    StartProgress(QStringLiteral("Interpretace Bitmapových Dlaždic"), 0, 0);
    ShowProgressText(QStringLiteral("Inicializace...."));
    TDevice* target = Device();
    strips->Attach(target);
    SetDevice(strips->AsDevice());
    for (int i = 1; !strips->Finished(); ++i) {
        ShowProgressText(QStringLiteral("Interpretace %1. dlaždice z %2").arg(i).arg(strips->TileCount()));
        Device()->BeginOutput();
        RunPasses();
        Device()->EndOutput();
        strips->NextStrip();
    }
    SetDevice(target);
    EndProgress();
}

void TUniversalInterpret::HandleInterpretMessage(TVardoMessage*& message, bool& handled)
{
    Application().ProcessMessages();
    const bool whole = !message || !message->Data();
    if (whole && Device())
        Device()->BeginOutput();
    inherited::HandleInterpretMessage(message, handled);
    if (whole && Device())
        Device()->EndOutput();
}

void TUniversalInterpret::HandleRedrawAreaMessage(TVardoMessage*& message, bool& handled)
{
    Application().ProcessMessages();
    auto* area = message ? dynamic_cast<TRectEntity*>(message->Data()) : nullptr;
    TDevice* device = Device();
    if (!area || !device || !device->Page())
        return;
    T_Page* page = device->Page();
    device->Projection()->SetClipWorldRect(area->GetRectangle()->GetGrownRect());
    page->UseClipRect = true;
    device->BeginOutput();
    message->SetData(nullptr);
    TInterpret::HandleInterpretMessage(message, handled);
    page->UseClipRect = false;
    page->ClipRect = page->PageRect;
    device->EndOutput();
}

bool TUniversalInterpret::QGoInside(TElement* element)
{
    if (auto* layer = dynamic_cast<TInterpretLayer*>(element))
        return Device() && layer->IsVisible(Device()->Projection()->Scale);
    return CanGoInside && dynamic_cast<TEntity*>(element);
}

bool TUniversalInterpret::QProcessBefore(TElement* element)
{
    auto* layer = dynamic_cast<TInterpretLayer*>(element);
    if (!layer)
        return true;
    if (!Device() || !layer->IsVisible(Device()->Projection()->Scale))
        return false;
    if (layer->GetInterpret() && layer->LayerClass()) {
        interpret_ = layer->GetInterpret();
        layer->GetInterpret()->PrepareForDevice(Device());
        activeClass_ = layer->LayerClass();
        InterpretByLayer = true;
    }
    return true;
}

bool TUniversalInterpret::QProcessAfter(TElement* element)
{
    if (!dynamic_cast<TInterpretLayer*>(element))
        return inherited::QProcessAfter(element);
    if (InterpretByLayer)
        if (TInterpret* current = interpret_.Get())
            current->ReleaseDevice();
    InterpretByLayer = false;
    activeClass_ = nullptr;
    return false;
}

void TUniversalInterpret::RunOne(TInterpret* interpret, TElement* element)
{
    interpret->SetInput(element);
    interpret->Mode = Mode;
    interpret->DoIt();
    CanGoInside = interpret->IsSpecial(element);
}

void TUniversalInterpret::Process(TElement* element)
{
    CanGoInside = true;
    if (!InterpretByLayer) {
        TInterpretChooser* chooser = Chooser();
        if (chooser && chooser->ChooserMatches(element))
            if (TInterpret* interpret = chooser->ChooseInterpret(element))
                RunOne(interpret, element);
        interpret_ = nullptr;
    } else if (activeClass_ && element->InheritsFrom(activeClass_)) {
        if (TInterpret* interpret = interpret_.Get())
            RunOne(interpret, element);
    }
    TTickElement* timer = GetTimer();
    if (timer->GetAlarm()) {
        timer->SetPause(true);
        Application().ProcessMessages();
        if (GetBreakWork())
            throw EAbort(QStringLiteral("Konec intepretace"));
        timer->Restart();
    }
}

void RegisterInterpretClasses()
{
    for (const TClassInfo* cls : {&TInterpret::StaticClass(), &TUniversalInterpret::StaticClass(),
                                  &TInterpretLayer::StaticClass(), &TInterpretContainer::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
