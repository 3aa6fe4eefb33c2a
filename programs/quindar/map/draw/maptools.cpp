/*
 * Carries window input to the map's tools as messages and controls the drawing of a map into the
 * window's bitmap. TFormToolManager builds the window, device, interpreter and first tool in
 * Initialize(), then offers messages other than Interpret to the active tool before handling them
 * itself. Tools share the manager's device, so a scale or centre changed by a tool shows in the
 * manager's next drawing. A close or redraw that arrives while the interpreter is busy only asks
 * it to break and leaves a mark; the action follows once the drawing has returned.
 */
#include "programs/quindar/map/draw/maptools.h"

#include "programs/quindar/map/draw/imagetools.h"
#include "programs/quindar/map/draw/printing.h"

#include "framework/devices/projection.h"
#include "framework/geometry/rectentity.h"
#include "framework/interpretscript/interpretscript.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/world.h"
#include "platform/fs/atomicfile.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <cmath>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TVardoShiftEvent) {}
VARDO_DESCRIBE(TVardoMouseEvent) {}
VARDO_DESCRIBE(TVardoKeyEvent) {}

VARDO_DESCRIBE(TDeviceTool)
{
    c.Float("Scale", &Self::GetScale, &Self::SetScale).NotStored();
}

VARDO_DESCRIBE(TInteractiveTool) {}

VARDO_DESCRIBE(TFormToolManager)
{
    c.Object("NextTool", nullptr, &Self::SetNextTool).NotStored();
    c.String("ActiveToolName", &Self::GetActiveToolName, &Self::SetActiveToolName).NotStored();
    c.String("ActiveToolClassName", &Self::GetActiveToolClassName, &Self::SetActiveToolClassName).NotStored();
    c.Integer("PageColor", &Self::GetPageColor, &Self::SetPageColor).NotStored();
    c.Object("Projection", &Self::GetProjection).NotStored();
    c.Object("InterpretScript", &Self::GetInterpretScript, &Self::SetInterpretScript).NotStored();
    c.Integer("Left", &Self::GetLeft, &Self::SetLeft).NotStored();
    c.Integer("Top", &Self::GetTop, &Self::SetTop).NotStored();
    c.Integer("Width", &Self::GetWidth, &Self::SetWidth).NotStored();
    c.Integer("Height", &Self::GetHeight, &Self::SetHeight).NotStored();
    c.String("Caption", &Self::GetCaption, &Self::SetCaption).NotStored();
    c.Boolean("BreakReView", nullptr, &Self::SetBreakReView).NotStored();
    c.Object("ElementForReView", nullptr, &Self::SetElementForReView).NotStored();
    c.Object("ElementForKillReView", nullptr, &Self::SetElementForKillReView).NotStored();
    c.Boolean("FreeForm", nullptr, &Self::SetFreeForm).NotStored();
    c.String("LoadFromFile", nullptr, &Self::SetLoadFromFile).NotStored();
    c.String("SaveToFile", nullptr, &Self::SetSaveToFile).NotStored();
    // Unlike the other properties of this class, QuickView is not marked NotStored().
    c.Boolean("QuickView", &Self::GetQuickView, &Self::SetQuickView);
}

VARDO_DESCRIBE(TViewer) {}

namespace {

// Empty until SetWindowFactory() is called. A manager made without a factory has no window, so its
// picture is null and its window setters do nothing.
std::function<TMapWindow*(TFormToolManager*)>& WindowFactory()
{
    static std::function<TMapWindow*(TFormToolManager*)> factory;
    return factory;
}

template <class T>
T* As(TVardoMessage* m)
{
    return dynamic_cast<T*>(m);
}

} // namespace

// Scales from 10 up are rounded to whole numbers, smaller ones keep three decimals: 5000.4 gives
// "5000" and 2.5 gives "2.500".
QString ScaleText(double scale)
{
    return scale >= 10 ? QString::number(std::llround(scale)) : QString::number(scale, 'f', 3);
}

// F5 halves the scale number and F6 doubles it, so 10000 becomes 5000 or 20000. The scale changes
// at once, while the redraw is posted to the receiver. True tells the caller that the key was
// used.
bool HandleScaleKeys(TDeviceTool& tool, quint16 pressed, TElement* receiver)
{
    switch (pressed) {
    case key::Escape: tool.PostMsg(mapmsg::Break, receiver, nullptr); return true;
    case key::F5:
    case key::F6:
        tool.SetScale(tool.GetScale() * (pressed == key::F5 ? 0.5 : 2.0));
        tool.PostMsg(mapmsg::Redraw, receiver, nullptr);
        return true;
    default: return false;
    }
}

// Device tool ----------------------------------------------------------------

void TDeviceTool::SetDevice(TDevice* device)
{
    // A different old device is taken out of the elements before the new one goes in. The
    // IndexOfElement() test below keeps a device that is already an element from being added a
    // second time.
    if (TDevice* old = device_.Get(); old && old != device)
        SetElementToRemove(old);
    device_ = device;
    if (device && IndexOfElement(device) < 0)
        SetNextElement(device);
}

// Returns 0 when there is no device or projection, so callers can meet a scale that is not a real
// one.
double TDeviceTool::GetScale()
{
    TDevice* d = device_.Get();
    return d && d->Projection() ? d->Projection()->GetScale() : 0;
}

void TDeviceTool::SetScale(double scale)
{
    if (TDevice* d = device_.Get(); d && d->Projection())
        d->Projection()->SetScale(scale);
}

void TDeviceTool::PostMouseEvent(qint32 code, TElement* receiver, quint8 button, quint8 shift, qint32 x, qint32 y,
                                 bool windowActive)
{
    auto* event = new TVardoMouseEvent(code, this, receiver, nullptr);
    event->Button = button;
    event->Shift = shift;
    event->X = x;
    event->Y = y;
    event->WindowActive = windowActive;
    event->Post();
}

void TDeviceTool::PostKeyEvent(qint32 code, TElement* receiver, quint16 pressed, quint8 shift)
{
    auto* event = new TVardoKeyEvent(code, this, receiver, nullptr);
    event->Key = pressed;
    event->Shift = shift;
    event->Post();
}

// Interactive tool -----------------------------------------------------------

void TInteractiveTool::SetInterpret(TInterpret* interpret)
{
    // Setting the same interpreter again must return early, as the code below would free the very
    // object it installs. A new interpreter takes over the device and input of the old one, which
    // is therefore freed only afterwards; without an old one they come from the tool. An exception
    // during the takeover is swallowed and the exchange goes on.
    TInterpret* old = interpret_.Get();
    if (old == interpret)
        return;
    if (interpret) {
        try {
            interpret->SetDevice(old ? old->Device() : GetDevice());
            interpret->SetInput(old ? old->Input() : Input());
        } catch (...) {
        }
    }
    if (old)
        FreeElement(old);
    interpret_ = interpret;
    if (interpret)
        SetNextElement(interpret);
}

void TInteractiveTool::SetInput(TElement* input)
{
    TDeviceTool::SetInput(input);
    if (TInterpret* i = interpret_.Get())
        try {
            i->SetInput(input);
        } catch (...) {
        }
}

// Converts the pixel through the projection first and then undoes the device's rotation on the
// resulting world point. Without a device or projection the result is a default point, which
// callers cannot tell from a real position.
TWorldPoint TInteractiveTool::PixelToWorld(qint32 x, qint32 y)
{
    TDevice* d = GetDevice();
    if (!d || !d->Projection())
        return {};
    double wx = d->Projection()->DeviceXToWorld(x), wy = d->Projection()->DeviceYToWorld(y);
    d->RotateBackPoint(wx, wy);
    return {wx, wy};
}

void TInteractiveTool::InterpretMessage(TVardoMessage*& message, bool& handled)
{
    TInterpret* i = interpret_.Get();
    if (Input() && i)
        i->HandleInterpretMessage(message, handled);
    // Set even when there is no input or interpreter to draw with, so the message goes no further.
    handled = true;
}

// A tool without an interpreter of its own leaves breaks and redraws to
// its manager, which draws.
void TInteractiveTool::BreakMessage(TVardoMessage*&, bool& handled)
{
    TInterpret* i = interpret_.Get();
    if (!i)
        return;
    if (i->Busy())
        i->SetBreakWork(true);
    handled = true;
}

void TInteractiveTool::RedrawRequest(TVardoMessage*& message, bool& handled)
{
    TInterpret* i = interpret_.Get();
    if (!i)
        return;
    // A busy interpreter cannot start a second drawing, so it is told to break and MarkRestart()
    // is called. Otherwise the redraw becomes an Interpret message to this tool, which keeps the
    // request's data.
    if (i->Busy()) {
        i->SetBreakWork(true);
        MarkRestart();
    } else
        PostMsg(mapmsg::Interpret, this, message ? message->Data() : nullptr);
    handled = true;
}

void TInteractiveTool::DispatchEvents(TVardoMessage*& message, bool& handled)
{
    // The base class sees the message first and may clear the pointer, which is passed by
    // reference; hence the null test before the code is read.
    TTechnology::HandleMessage(message, handled);
    if (handled || !message)
        return;
    const qint32 code = message->Message();
    // Null for messages of another type. A mouse or drag code that arrives without a
    // TVardoMouseEvent is then left unhandled.
    auto* mouse = As<TVardoMouseEvent>(message);
    switch (code) {
    case mapmsg::Break: BreakMessage(message, handled); break;
    case mapmsg::Interpret: InterpretMessage(message, handled); break;
    case mapmsg::Redraw: RedrawRequest(message, handled); break;
    case mapmsg::Resized: Resized(message, handled); break;
    case mapmsg::Key:
        if (auto* k = As<TVardoKeyEvent>(message))
            KeyDown(*k, handled);
        break;
    case mapmsg::MouseDown:
        if (mouse)
            MouseDown(*mouse, handled);
        break;
    case mapmsg::MouseUp:
        if (mouse)
            MouseUp(*mouse, handled);
        break;
    case mapmsg::MouseMove:
        if (mouse)
            MouseMove(*mouse, handled);
        break;
    case mapmsg::StartDrag:
        if (mouse)
            StartDrag(*mouse, handled);
        break;
    case mapmsg::DragOver:
        if (mouse)
            DragOver(*mouse, handled);
        break;
    case mapmsg::DragDrop:
        if (mouse)
            DragDrop(*mouse, handled);
        break;
    case mapmsg::EndDrag:
        if (mouse)
            EndDrag(*mouse, handled);
        break;
    default: break;
    }
}

void TInteractiveTool::HandleMessage(TVardoMessage*& message, bool& handled) { DispatchEvents(message, handled); }

// Form tool manager ----------------------------------------------------------

void TFormToolManager::SetWindowFactory(std::function<TMapWindow*(TFormToolManager*)> factory)
{
    WindowFactory() = std::move(factory);
}

// The order matters: BindBitmap() needs both the window and the device, BindInterpretDevice()
// needs the interpreter, and CreateTools() comes last because SetNextTool() hands the finished
// device to the tool.
void TFormToolManager::Initialize()
{
    CreateForm();
    CreateDevice();
    BindBitmap();
    CreateInterpret();
    BindInterpretDevice();
    CreateTools();
}

TFormToolManager::~TFormToolManager() { FreeWindow(); }

void TFormToolManager::FreeWindow()
{
    // Clearing the pointer lets this run again, as when the destructor follows Close(), and also
    // turns the later window calls into no-ops.
    delete window_;
    window_ = nullptr;
}

void TFormToolManager::CreateForm()
{
    if (WindowFactory())
        window_ = WindowFactory()(this);
}

void TFormToolManager::CreateDevice() { SetDevice(new TImageCanvasDevice); }

QImage* TFormToolManager::PictureBitmap() { return window_ ? window_->Bitmap() : nullptr; }

void TFormToolManager::BindBitmap()
{
    if (auto* device = dynamic_cast<TImageCanvasDevice*>(GetDevice()))
        device->SetBitmap(PictureBitmap());
}

void TFormToolManager::CreateInterpret() { SetInterpret(new TUniversalInterpret); }

void TFormToolManager::BindInterpretDevice()
{
    if (TInterpret* i = GetInterpret())
        i->SetDevice(GetDevice());
}

void TFormToolManager::CreateTools() { SetNextTool(new TViewer); }

void TFormToolManager::MarkToolItem(TTool* tool)
{
    if (window_ && tool)
        window_->CheckToolItem(tool->ClassName());
}

TTool* TFormToolManager::AddTool(TTool* tool)
{
    TTool* added = TInteractiveTool::AddTool(tool);
    if (window_ && tool) {
        // The menu item's callback can outlive the tool, so it keeps a weak reference and does
        // nothing once the tool is gone.
        TWeakRef<TTool> weak(tool);
        window_->AddToolItem(tool->ClassName(), tool->GetName(), [weak] {
            if (TTool* t = weak.Get())
                t->PostMsgToOwners(mapmsg::Activate, t);
        });
    }
    return added;
}

void TFormToolManager::SetToolToRemove(TTool* tool)
{
    // The menu item goes first, while the tool is certain to exist and its class name can be read.
    // Items are found by class name, not by tool.
    if (window_ && tool)
        window_->RemoveToolItem(tool->ClassName());
    TInteractiveTool::SetToolToRemove(tool);
}

// Elements that are not interactive tools are ignored. The new tool becomes active directly,
// without the Deactivate(), SetInput() and Activate() calls that ActivateTool() makes on a switch.
void TFormToolManager::SetNextTool(TElement* element)
{
    auto* tool = dynamic_cast<TInteractiveTool*>(element);
    if (!tool)
        return;
    tool->SetDevice(GetDevice());
    tool->SetManager(this);
    AddTool(tool);
    SetActiveTool(tool);
    MarkToolItem(tool);
}

QString TFormToolManager::GetActiveToolName()
{
    TTool* t = GetActiveTool();
    return t ? t->GetName() : QString();
}

// Only posts the request. GetActiveToolName() goes on returning the old name until the Activate
// message has been handled, and an unknown name changes nothing.
void TFormToolManager::SetActiveToolName(const QString& name)
{
    if (auto* t = dynamic_cast<TTool*>(FindTool(name)))
        t->PostMsgToOwners(mapmsg::Activate, t);
}

QString TFormToolManager::GetActiveToolClassName()
{
    TTool* t = GetActiveTool();
    return t ? t->ClassName() : QString();
}

void TFormToolManager::SetActiveToolClassName(const QString& name)
{
    TClassRef cls = FindElementClass(name);
    if (!cls)
        return;
    // The first tool that inherits from the class is taken, so the name of a base class selects
    // the earliest added descendant in the list.
    for (int i = 0; i < ToolCount(); ++i)
        if (auto* t = dynamic_cast<TTool*>(GetTool(i)); t && t->InheritsFrom(cls)) {
            t->PostMsgToOwners(mapmsg::Activate, t);
            return;
        }
}

qint32 TFormToolManager::GetPageColor()
{
    TDevice* d = GetDevice();
    return d && d->Page() ? d->Page()->BackgroundColor : 0;
}

void TFormToolManager::SetPageColor(qint32 color)
{
    if (TDevice* d = GetDevice(); d && d->Page())
        d->Page()->SetBackgroundColor(color);
}

TElement* TFormToolManager::GetProjection()
{
    TDevice* d = GetDevice();
    return d ? d->Projection() : nullptr;
}

TElement* TFormToolManager::GetInterpretScript()
{
    auto* u = dynamic_cast<TUniversalInterpret*>(GetInterpret());
    return u ? dynamic_cast<TInterpretScript*>(u->GetScript()) : nullptr;
}

void TFormToolManager::SetInterpretScript(TElement* script)
{
    auto* u = dynamic_cast<TUniversalInterpret*>(GetInterpret());
    // Ignored unless the interpreter is a universal one and the element is a TInterpretScript, so
    // null cannot remove the current script.
    if (u && dynamic_cast<TInterpretScript*>(script))
        u->SetScript(script);
}

void TFormToolManager::SetLeft(qint32 v)
{
    // Moves the whole rectangle and keeps its width: with the left edge at 100, a value of 140
    // shifts it by 40.
    if (window_)
        window_->SetBounds(window_->Bounds().translated(v - window_->Bounds().left(), 0));
}

void TFormToolManager::SetTop(qint32 v)
{
    if (window_)
        window_->SetBounds(window_->Bounds().translated(0, v - window_->Bounds().top()));
}

void TFormToolManager::SetWidth(qint32 v)
{
    if (window_) {
        QRect b = window_->Bounds();
        b.setWidth(v);
        window_->SetBounds(b);
    }
}

void TFormToolManager::SetHeight(qint32 v)
{
    if (window_) {
        QRect b = window_->Bounds();
        b.setHeight(v);
        window_->SetBounds(b);
    }
}

void TFormToolManager::SetCaption(const QString& caption)
{
    if (window_)
        window_->SetCaption(caption);
}

// The value is not looked at: assigning false breaks a running drawing just as true does.
void TFormToolManager::SetBreakReView(bool)
{
    if (TInterpret* i = GetInterpret(); i && i->Busy())
        i->SetBreakWork(true);
}

void TFormToolManager::SetElementForReView(TElement* element) { PostMsg(mapmsg::Interpret, this, element); }

void TFormToolManager::SetElementForKillReView(TElement* element)
{
    // Built by hand instead of through PostMsg(), because the kill-data flag has to be on the
    // message before it is posted.
    auto* m = new TVardoMessage(mapmsg::Interpret, this, this, element);
    m->SetKillData(true);
    m->Post();
}

void TFormToolManager::SetFreeForm(bool free)
{
    if (free)
        FreeWindow();
}

void TFormToolManager::SetLoadFromFile(const QString& file)
{
    QImage* bitmap = PictureBitmap();
    if (!window_ || !bitmap)
        return;
    // Loaded into a separate image, so a file that cannot be read leaves the picture as it was. A
    // loaded one replaces the content of the window's own QImage, size included, but keeps the
    // window's pixel format.
    QImage loaded;
    if (!loaded.load(file)) {
        platform::Ui().Error(QStringLiteral("Do souboru %1 nejde uložit bitmapa").arg(file));
        return;
    }
    *bitmap = loaded.convertToFormat(bitmap->format());
    window_->Repaint();
}

void TFormToolManager::SetSaveToFile(const QString& file)
{
    QImage* bitmap = PictureBitmap();
    if (!window_ || !bitmap)
        return;
    if (!SaveImageAtomically(*bitmap, file))
        platform::Ui().Error(QStringLiteral("Do souboru %1 nejde uložit bitmapa").arg(file));
}

void TFormToolManager::SetQuickView(bool quickView)
{
    quickView_ = quickView;
    if (window_)
        window_->SetQuickViewDown(quickView);
}

bool TFormToolManager::GetVisible() { return window_ && window_->IsVisible(); }

void TFormToolManager::SetVisible(bool visible)
{
    if (window_)
        window_->SetVisible(visible);
}

qint32 TFormToolManager::GetCursor() { return window_ ? window_->CursorNumber() : 0; }

void TFormToolManager::SetCursor(qint32 number)
{
    if (window_)
        window_->SetCursorNumber(number);
}

// The input is wrapped in an envelope entity, so Input() returns the envelope and the map itself
// is its element 0, as FitToInput() expects. The previous envelope is freed first, with its
// reference cleared beforehand. A null input leaves no envelope, and a new one also resets the
// view to show all of it.
void TFormToolManager::SetInput(TElement* input)
{
    if (TElement* old = envelope_.Get()) {
        envelope_ = nullptr;
        FreeElement(old);
    }
    if (!input) {
        TInteractiveTool::SetInput(nullptr);
        return;
    }
    auto* envelope = new TRectEntity;
    envelope->SetName(QStringLiteral("Obálka"));
    envelope->AddElementAndInclude(input);
    SetNextElement(envelope);
    envelope_ = envelope;
    TInteractiveTool::SetInput(envelope);
    FitToInput();
}

void TFormToolManager::FitToInput()
{
    TDevice* d = GetDevice();
    auto* envelope = dynamic_cast<TEntity*>(Input());
    // Unwraps the envelope made by SetInput(). An empty envelope, or an element that is neither a
    // rectangle entity nor a coordinate, leaves the projection unchanged.
    TElement* element = envelope && envelope->GetCount() > 0 ? envelope->GetElement(0) : nullptr;
    if (!d || !d->Projection() || !d->Page() || !element)
        return;
    try {
        if (auto* r = dynamic_cast<TRectEntity*>(element)) {
            // A map whose layers were added without their extent (as the
            // start scripts add them) takes it in first.
            if (!r->GetIsValid())
                r->IncludeElements();
            d->Projection()->FitPageToRectangle(r->GetRectangle(), d->Page());
        }
        else if (auto* c = dynamic_cast<TCoordinate*>(element))
            d->Projection()->FitPageToWorldRect(c->GetExtent(), d->Page());
    } catch (...) {
    }
}

void TFormToolManager::DoIt()
{
    SetVisible(true);
    // Nothing is drawn before this call returns; drawing starts when the message is handled.
    PostMsg(mapmsg::Interpret, this, nullptr);
}

// Tries the stages in a fixed order: the end of this manager's own drawing, Close, the active
// tool, the shared event dispatch, and last the manager's own commands. A stage that handles the
// message or clears its pointer ends the chain.
void TFormToolManager::HandleMessage(TVardoMessage*& message, bool& handled)
{
    handled = false;
    if (!message)
        return;
    const qint32 code = message->Message();
    // The end of a drawing: close or draw again when asked meanwhile.
    if (code == mapmsg::Done && dynamic_cast<TUniversalInterpret*>(message->Sender()) &&
        message->Sender() == GetInterpret()) {
        handled = true;
        // Closing wins over restarting, since a redraw would need the window that is freed here.
        if (closePending_) {
            closePending_ = false;
            FreeWindow();
            TTool::Close();
        } else if (restartPending_) {
            restartPending_ = false;
            DoIt();
        }
        return;
    }
    if (code == mapmsg::Close) {
        handled = true;
        Close();
        return;
    }
    auto* active = dynamic_cast<TInteractiveTool*>(GetActiveTool());
    // Interpret is withheld from the active tool because the map must be drawn first;
    // InterpretMessage() then posts the tool a message of its own. An exception in the tool is
    // swallowed, and the manager still gets its turn if the message was not marked handled.
    if (active && active != this && code != mapmsg::Interpret) {
        try {
            active->HandleMessage(message, handled);
        } catch (...) {
        }
        if (handled || !message)
            return;
    }
    DispatchEvents(message, handled);
    if (handled || !message)
        return;
    // Assumed handled, and the default case takes that back. Message17, Open and SaveAs are thus
    // consumed without any action.
    handled = true;
    switch (code) {
    case mapmsg::Activate: ActivateTool(message); break;
    case mapmsg::Print: Print(); break;
    case mapmsg::ScaleDialog: ScaleDialog(); break;
    case mapmsg::ShowAll: ShowAll(); break;
    case mapmsg::Refresh: RefreshPicture(); break;
    case mapmsg::QuickView: SetQuickView(!quickView_); break;
    case mapmsg::Message17:
    case mapmsg::Open:
    case mapmsg::SaveAs: break;
    default: handled = false; break;
    }
}

void TFormToolManager::Close()
{
    TInterpret* i = GetInterpret();
    // The interpreter may still be drawing into the bitmap that belongs to the window, so the
    // window must not be freed yet. The close is marked, the drawing is told to break, and
    // InterpretMessage() finishes the job.
    if (i && i->Busy()) {
        closePending_ = true;
        i->SetBreakWork(true);
        return;
    }
    FreeWindow();
    TTool::Close();
}

void TFormToolManager::InterpretMessage(TVardoMessage*& message, bool& handled)
{
    handled = true;
    TInterpret* i = GetInterpret();
    // Reached when a new request is handled while an earlier call is still drawing. The running
    // drawing is broken off and the outer call posts a fresh one after it returns.
    if (i && i->Busy()) {
        restartPending_ = true;
        i->SetBreakWork(true);
        return;
    }
    // A break flag left from before would stop the new drawing at once. It is cleared again
    // afterwards so that a break of this drawing does not affect the next.
    if (i)
        i->SetBreakWork(false);
    TInteractiveTool::InterpretMessage(message, handled);
    if (i)
        i->SetBreakWork(false);
    // A close or a redraw asked for while drawing is carried out now.
    if (closePending_) {
        closePending_ = false;
        FreeWindow();
        TTool::Close();
        return;
    }
    // The repeat carries no data, so the element of the broken request is not passed on. Returning
    // here skips the scale display, the active tool's drawing and the Done message until a drawing
    // runs through.
    if (restartPending_) {
        restartPending_ = false;
        PostMsg(mapmsg::Interpret, this, nullptr);
        return;
    }
    if (window_)
        window_->ShowScale(ScaleText(GetScale()));
    // Posted only after the map is complete, so what the tool draws comes on top of it.
    if (TTool* active = GetActiveTool(); active && active != this)
        PostMsg(mapmsg::Interpret, active, nullptr);
    Application().ProcessMessages();
    PostMsg(mapmsg::Done, nullptr, this);
}

void TFormToolManager::KeyDown(TVardoKeyEvent& event, bool& handled)
{
    handled = HandleScaleKeys(*this, event.Key, this);
}

void TFormToolManager::MouseMove(TVardoMouseEvent& event, bool& handled)
{
    if (!window_)
        return;
    const TWorldPoint p = PixelToWorld(event.X, event.Y);
    window_->ShowPosition(QString::number(p.X, 'f', 2), QString::number(p.Y, 'f', 2));
    handled = true;
}

void TFormToolManager::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    if (!window_)
        return;
    handled = true;
    // The viewer tool handles only button 0 on release, so button 1 gets through to the manager
    // and opens the popup menu.
    if (event.Button == 1)
        window_->PopupAt(event.X, event.Y);
}

void TFormToolManager::Resized(TVardoMessage*&, bool& handled)
{
    // The device is prepared at once and the redraw is only posted, so the drawing finds the
    // device ready for the new size.
    if (auto* d = GetDevice())
        d->Prepare(0);
    PostMsg(mapmsg::Redraw, this, nullptr);
    handled = true;
}

void TFormToolManager::ActivateTool(TVardoMessage* message)
{
    auto* tool = dynamic_cast<TInteractiveTool*>(message->Data());
    if (!tool)
        return;
    // The old tool is deactivated while it is still the active one. The new tool gets the device
    // and the input before Activate(), which may rely on them, and its cursor is set after that.
    if (auto* current = dynamic_cast<TInteractiveTool*>(GetActiveTool()))
        current->Deactivate();
    SetActiveTool(tool);
    tool->SetDevice(GetDevice());
    tool->SetInput(Input());
    tool->Activate();
    MarkToolItem(tool);
    SetCursor(tool->Cursor());
}

void TFormToolManager::Print()
{
    auto* u = dynamic_cast<TUniversalInterpret*>(GetInterpret());
    const bool tile = window_ && window_->PrintAsBitmap();
    // Tile is raised only for this print job, and only when the window asks for printing as a
    // bitmap. The print works on the manager's own interpreter, so a flag left on would also apply
    // to later drawing in the window.
    if (u)
        u->Tile = tile;
    TOwned<TPrint> print(new TPrint);
    print->SetInput(GetInterpret());
    print->DoIt();
    if (u)
        u->Tile = false;
}

void TFormToolManager::ScaleDialog()
{
    if (!window_)
        return;
    try {
        const QString answer = window_->AskScale(QString::number(std::llround(GetScale())));
        // A null answer means that nothing is to change. An empty text, one that is not a number,
        // or a value of zero or less fits the whole input instead: "5000" sets that scale, "0"
        // shows everything.
        if (answer.isNull())
            return;
        bool ok = false;
        const double value = platform::ParseNumber(answer, &ok);
        if (ok && value > 0)
            SetScale(value);
        else
            FitToInput();
        PostMsg(mapmsg::Redraw, this, nullptr);
    } catch (...) {
    }
}

void TFormToolManager::ShowAll()
{
    FitToInput();
    PostMsg(mapmsg::Redraw, this, nullptr);
}

void TFormToolManager::RefreshPicture()
{
    if (window_)
        window_->Repaint();
}

// Viewer ---------------------------------------------------------------------

void TViewer::DrawBand() {}

void TViewer::MouseDown(TVardoMouseEvent& event, bool& handled)
{
    // Waiting messages are handled first, then a running drawing is asked to break, whichever
    // button was pressed. Only button 0 goes on to start a drag, with a band of zero size at the
    // pressed point.
    Application().ProcessMessages();
    PostMsgToOwners(mapmsg::Break, nullptr);
    if (event.Button != 0)
        return;
    left_ = right_ = event.X;
    top_ = bottom_ = event.Y;
    dragging_ = true;
    DrawBand();
    handled = true;
}

// DrawBand() is called for the old corner and again for the new one, the pattern of a band that is
// erased by drawing it twice; the viewer's own version draws nothing. The handled flag is left
// alone, so the manager still shows the position during a drag.
void TViewer::MouseMove(TVardoMouseEvent& event, bool&)
{
    if (!event.WindowActive || !dragging_ || !(event.Shift & shiftstate::Left))
        return;
    DrawBand();
    right_ = event.X;
    bottom_ = event.Y;
    DrawBand();
}

void TViewer::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    if (event.Button != 0)
        return;
    handled = true;
    // A release without a started drag, or in an inactive window, only ends the drag: the view
    // stays and no redraw is posted.
    if (!event.WindowActive || !dragging_) {
        dragging_ = false;
        return;
    }
    dragging_ = false;
    DrawBand();
    right_ = event.X;
    bottom_ = event.Y;
    TDevice* d = GetDevice();
    TPageProjection* p = d ? d->Projection() : nullptr;
    if (p && d->Page()) {
        // More than 2 pixels to the right or down counts as a rectangle to zoom to; anything else
        // centres the map on the release point. Dragging from (200, 200) to (300, 100) zooms, as
        // the width is 100, while ending at (100, 100) gives -100 twice and centres there. The min
        // and max calls order the corners when only one direction is positive or the device is
        // rotated.
        if (right_ - left_ > 2 || bottom_ - top_ > 2) {
            const TWorldPoint a = PixelToWorld(left_, bottom_), b = PixelToWorld(right_, top_);
            p->FitToWorldRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)});
        } else
            p->SetCenterPoint(PixelToWorld(event.X, event.Y));
    }
    PostMsgToOwners(mapmsg::Redraw, nullptr);
}

// The result is true for Escape, F5 and F6, which ends the manager's HandleMessage() before its
// own KeyDown(). Both act on the same device, so otherwise one F5 would take the scale from 10000
// to 2500. Other keys return false and go on to the manager.
void TViewer::KeyDown(TVardoKeyEvent& event, bool& handled)
{
    // The key stays unhandled for the manager; the scale changes once (the
    // manager does not act on a key its tool saw).
    handled = HandleScaleKeys(*this, event.Key, Manager());
}

} // namespace quindar::map
