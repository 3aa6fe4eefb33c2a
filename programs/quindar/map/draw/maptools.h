#pragma once
// The map's interactive tools: the event messages of keys and the mouse,
// the device tool, the interactive tool (a device, a drawing interpreter and
// the handlers of the events), the form tool manager that owns a map window
// and routes every event first to its active tool, and the viewer (zoom
// into a dragged rectangle, centre on a click). Windows stay behind the
// TMapWindow interface, so that the tools run headless.
#include "framework/interpret/interpret.h"
#include "framework/kernel/message.h"
#include "framework/kernel/technology.h"

#include <QRect>
#include <QString>

#include <functional>

class QImage;

namespace quindar::map {

// Message codes of the map's tools.
namespace mapmsg {
constexpr qint32 Close = 2;
constexpr qint32 Done = 3;
constexpr qint32 Activate = 4;
constexpr qint32 Break = 9;
constexpr qint32 Message17 = 17;
constexpr qint32 Open = 23;
constexpr qint32 SaveAs = 24;
constexpr qint32 Interpret = 31;
constexpr qint32 Redraw = 33;
constexpr qint32 Print = 40;
constexpr qint32 ScaleDialog = 45;
constexpr qint32 ShowAll = 46;
constexpr qint32 Resized = 47;
constexpr qint32 Refresh = 49;
constexpr qint32 QuickView = 50;
constexpr qint32 Key = 58;
constexpr qint32 MouseDown = 59;
constexpr qint32 MouseUp = 60;
constexpr qint32 MouseMove = 61;
constexpr qint32 StartDrag = 62;
constexpr qint32 DragOver = 63;
constexpr qint32 DragDrop = 64;
constexpr qint32 EndDrag = 65;
constexpr qint32 Select = 164;
} // namespace mapmsg

// The shift state of events (one byte).
namespace shiftstate {
constexpr quint8 Shift = 1;
constexpr quint8 Alt = 2;
constexpr quint8 Ctrl = 4;
constexpr quint8 Left = 8;
constexpr quint8 Right = 16;
constexpr quint8 Middle = 32;
constexpr quint8 Double = 64;
} // namespace shiftstate

namespace key {
constexpr quint16 Escape = 27;
constexpr quint16 F5 = 116;
constexpr quint16 F6 = 117;
} // namespace key

class TVardoShiftEvent : public framework::TVardoMessage {
    VARDO_CLASS(TVardoShiftEvent, TVardoMessage)
public:
    quint8 Shift = 0;
};

class TVardoMouseEvent : public TVardoShiftEvent {
    VARDO_CLASS(TVardoMouseEvent, TVardoShiftEvent)
public:
    quint8 Button = 0; // 0 left, 1 right, 2 middle
    qint32 X = 0;
    qint32 Y = 0;
    bool WindowActive = true;
};

class TVardoKeyEvent : public TVardoShiftEvent {
    VARDO_CLASS(TVardoKeyEvent, TVardoShiftEvent)
public:
    quint16 Key = 0;
};

class TDeviceTool : public framework::TTechnology {
    VARDO_CLASS(TDeviceTool, TTechnology)
public:
    framework::TDevice* GetDevice() const { return device_.Get(); }
    // Detaches the previous device (not freed) and adds the new one.
    virtual void SetDevice(framework::TDevice* device);
    double GetScale();
    void SetScale(double scale);
    virtual void PostMouseEvent(qint32 code, framework::TElement* receiver, quint8 button, quint8 shift, qint32 x,
                                qint32 y, bool windowActive);
    virtual void PostKeyEvent(qint32 code, framework::TElement* receiver, quint16 key, quint8 shift);

private:
    framework::TWeakRef<framework::TDevice> device_;
};

class TFormToolManager;

class TInteractiveTool : public TDeviceTool {
    VARDO_CLASS(TInteractiveTool, TDeviceTool)
public:
    framework::TInterpret* GetInterpret() const { return interpret_.Get(); }
    virtual void SetInterpret(framework::TInterpret* interpret);
    void SetInput(framework::TElement* input) override;
    TFormToolManager* Manager() const { return manager_.Get(); }
    void SetManager(TFormToolManager* manager) { manager_ = manager; }

    virtual qint32 Cursor() { return 0; }
    virtual void KeyDown(TVardoKeyEvent&, bool&) {}
    virtual void MouseDown(TVardoMouseEvent&, bool&) {}
    virtual void MouseUp(TVardoMouseEvent&, bool&) {}
    virtual void MouseMove(TVardoMouseEvent&, bool&) {}
    virtual void StartDrag(TVardoMouseEvent&, bool&) {}
    virtual void DragOver(TVardoMouseEvent&, bool&) {}
    virtual void DragDrop(TVardoMouseEvent&, bool&) {}
    virtual void EndDrag(TVardoMouseEvent&, bool&) {}
    virtual void InterpretMessage(framework::TVardoMessage*& message, bool& handled);
    virtual void Resized(framework::TVardoMessage*&, bool& handled) { handled = false; }
    virtual void BreakMessage(framework::TVardoMessage*& message, bool& handled);
    virtual void RedrawRequest(framework::TVardoMessage*& message, bool& handled);
    virtual void Activate() {}
    virtual void Deactivate() {}
    // A redraw asked for while the interpreter draws (the manager draws again).
    virtual void MarkRestart() {}

    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    // The world point of a pixel of the device.
    framework::TWorldPoint PixelToWorld(qint32 x, qint32 y);

protected:
    // The interactive tool's own dispatch (codes 0 to 3, 9, 31, 33, 47, 58 to 65).
    void DispatchEvents(framework::TVardoMessage*& message, bool& handled);

private:
    framework::TWeakRef<framework::TInterpret> interpret_;
    framework::TWeakRef<TFormToolManager> manager_;
};

// What a form tool manager needs of its window (the widgets implement it).
class TMapWindow {
public:
    virtual ~TMapWindow() = default;
    // The bitmap the device draws into (resized by the window).
    virtual QImage* Bitmap() = 0;
    virtual void Repaint() = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual QRect Bounds() const = 0;
    virtual void SetBounds(const QRect& bounds) = 0;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void ShowScale(const QString& text) = 0;
    virtual void ShowPosition(const QString& x, const QString& y) = 0;
    virtual void AddToolItem(const QString& className, const QString& caption, std::function<void()> onClick) = 0;
    virtual void RemoveToolItem(const QString& className) = 0;
    virtual void CheckToolItem(const QString& className) = 0;
    virtual void SetCursorNumber(qint32 number) = 0;
    virtual qint32 CursorNumber() const = 0;
    virtual void PopupAt(qint32 x, qint32 y) = 0;
    virtual bool PrintAsBitmap() const = 0;
    virtual void SetQuickViewDown(bool down) = 0;
    // The current scale as the scale dialog returns it; empty when cancelled.
    virtual QString AskScale(const QString& current) = 0;
};

class TFormToolManager : public TInteractiveTool {
    VARDO_CLASS(TFormToolManager, TInteractiveTool)
public:
    // Creates the window, device, interpreter and the viewer.
    void Initialize();
    ~TFormToolManager() override;

    // Windows come from a factory the widgets install; without one a
    // manager has no window.
    static void SetWindowFactory(std::function<TMapWindow*(TFormToolManager*)> factory);
    TMapWindow* Window() const { return window_; }

    void SetNextTool(framework::TElement* tool);
    framework::TTool* AddTool(framework::TTool* tool) override;
    void SetToolToRemove(framework::TTool* tool) override;
    QString GetActiveToolName();
    void SetActiveToolName(const QString& name);
    QString GetActiveToolClassName();
    void SetActiveToolClassName(const QString& name);
    qint32 GetPageColor();
    void SetPageColor(qint32 color);
    framework::TElement* GetProjection();
    framework::TElement* GetInterpretScript();
    void SetInterpretScript(framework::TElement* script);
    qint32 GetLeft() { return window_ ? window_->Bounds().left() : 0; }
    qint32 GetTop() { return window_ ? window_->Bounds().top() : 0; }
    qint32 GetWidth() { return window_ ? window_->Bounds().width() : 0; }
    qint32 GetHeight() { return window_ ? window_->Bounds().height() : 0; }
    void SetLeft(qint32 v);
    void SetTop(qint32 v);
    void SetWidth(qint32 v);
    void SetHeight(qint32 v);
    QString GetCaption() { return window_ ? window_->Caption() : QString(); }
    void SetCaption(const QString& caption);
    void SetBreakReView(bool);
    void SetElementForReView(framework::TElement* element);
    void SetElementForKillReView(framework::TElement* element);
    virtual void SetFreeForm(bool free);
    virtual void SetLoadFromFile(const QString& file);
    virtual void SetSaveToFile(const QString& file);
    bool GetQuickView() const { return quickView_; }
    void SetQuickView(bool quickView);
    virtual bool GetVisible();
    virtual void SetVisible(bool visible);
    virtual qint32 GetCursor();
    virtual void SetCursor(qint32 number);

    void SetInput(framework::TElement* input) override;
    void DoIt() override;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    void InterpretMessage(framework::TVardoMessage*& message, bool& handled) override;
    void KeyDown(TVardoKeyEvent& event, bool& handled) override;
    void MouseMove(TVardoMouseEvent& event, bool& handled) override;
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;
    void Resized(framework::TVardoMessage*& message, bool& handled) override;
    void Close() override;
    // Fits the projection to the input (a rectangle entity or a coordinate).
    void FitToInput();
    void MarkRestart() override { restartPending_ = true; }
    bool RestartPending() const { return restartPending_; }
    bool ClosePending() const { return closePending_; }

protected:
    virtual void CreateForm();
    virtual void CreateDevice();
    virtual void BindBitmap();
    virtual void CreateInterpret();
    virtual void BindInterpretDevice();
    virtual void CreateTools();
    virtual void ActivateTool(framework::TVardoMessage* message);
    virtual void Print();
    virtual void ScaleDialog();
    virtual void ShowAll();
    virtual void RefreshPicture();
    // The bitmap the device draws into (the window's).
    virtual QImage* PictureBitmap();
    void FreeWindow();
    void MarkToolItem(framework::TTool* tool);

private:
    TMapWindow* window_ = nullptr;
    framework::TWeakRef<framework::TElement> envelope_;
    bool quickView_ = false;
    bool restartPending_ = false;
    bool closePending_ = false;
};

class TViewer : public TInteractiveTool {
    VARDO_CLASS(TViewer, TInteractiveTool)
public:
    QString GetName() override { return QStringLiteral("Prohlížeč"); }
    qint32 Cursor() override { return 16; }
    void MouseDown(TVardoMouseEvent& event, bool& handled) override;
    void MouseMove(TVardoMouseEvent& event, bool& handled) override;
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;
    void KeyDown(TVardoKeyEvent& event, bool& handled) override;

private:
    void DrawBand();
    qint32 left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool dragging_ = false;
};

// The scale shown in a window: 10 or more as its nearest integer, a smaller
// one with three decimals.
QString ScaleText(double scale);

// Esc, F5 and F6 of the map: break, halve and double the scale; the break
// and the redraw go to `receiver`.
bool HandleScaleKeys(TDeviceTool& tool, quint16 key, framework::TElement* receiver);

} // namespace quindar::map
