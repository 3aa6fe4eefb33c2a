#pragma once
// Interpreters turn elements into output on a device: recursors that walk
// their Input and let the right sub-interpreter draw or write each element.
// TUniversalInterpret chooses the interpreter of each element through its
// script or through interpret layers (a class, an interpreter and a scale
// range), and may render its device in strips. Interpreters also start on
// the messages 31 (interpret) and 32 (redraw an area).
#include "framework/devices/device.h"
#include "framework/recursors/recursor.h"
#include "framework/system/timers.h"


namespace framework {

class TInterpret : public TRecursor {
    VARDO_CLASS(TInterpret, TRecursor)
public:
    ~TInterpret() override;

    virtual void TakeSubResult(TElement*) {}
    virtual bool IsItsClass(TElement* element) { return element != nullptr; }
    virtual void Init() {}
    virtual void FreeSubInterprets();
    virtual void PrepareForDevice(TDevice* device);
    virtual void ReleaseDevice();
    virtual void BeforeInterpret() {}
    virtual void AfterInterpret() {}
    virtual bool IsSpecial(TElement*) { return false; }
    virtual void HandleInterpretMessage(TVardoMessage*& message, bool& handled);
    virtual void HandleRedrawAreaMessage(TVardoMessage*&, bool&) {}

    TDevice* Device() const { return device_; }
    // The device is held as an element, not owned: the previous one is let go.
    void SetDevice(TDevice* device);
    void SetNextSubInterpret(TTool* tool) { AddTool(tool); }
    quint8 Mode = 0;

    // Runs the walk once; a failure is reported as a code-8 text.
    void DoIt() override;
    void SetBreakWork(bool breakWork) override;
    bool QGoInside(TElement* element) override;
    bool QProcessBefore(TElement*) override { return true; }
    void Process(TElement* element) override;
    void HandleMessage(TVardoMessage*& message, bool& handled) override;

protected:
    void BeforeDestruction() override;
    // The sub-interpreters among the tools.
    template <class F>
    void ForEachSubInterpret(F f)
    {
        for (int i = 0; i < ToolCount(); ++i)
            if (auto* sub = dynamic_cast<TInterpret*>(GetTool(i)))
                f(sub);
    }

private:
    TDevice* device_ = nullptr;
};

// What the universal interpreter asks of its interpret script.
class TInterpretChooser {
public:
    virtual ~TInterpretChooser() = default;
    virtual void PrepareChooserForDevice(TDevice* device) = 0;
    virtual void ReleaseChooserDevice() = 0;
    virtual bool ChooserMatches(TElement* element) = 0;
    virtual TInterpret* ChooseInterpret(TElement* element) = 0;
    virtual qint32 ChooserPassesCount() = 0;
    virtual void SelectChooserPass(qint32 pass) = 0;
    virtual qint32 ChooserError() = 0;
};

// A class of elements, the interpreter that draws them and the scale range
// in which the layer is shown.
class TInterpretLayer : public TRectEntity {
    VARDO_CLASS(TInterpretLayer, TRectEntity)
public:
    ~TInterpretLayer() override;
    QString GetLayerClassName() const;
    void SetLayerClassName(const QString& name);
    TClassRef LayerClass() const { return layerClass_; }
    TInterpret* GetInterpret() const { return interpret_; }
    // The interpreter is owned: the previous one is freed.
    void SetInterpret(TInterpret* interpret);
    QString GetInterpretName() const;
    // A new interpreter of the registered class of that name (none when unknown).
    void SetInterpretName(const QString& name);
    // Not switched off, and the scale inside the range (0: no bound).
    bool IsVisible(double scale) const;

    QString Path;
    qint32 GlobalColor = 0;
    qint32 GlobalSymbol = 0;
    bool SwitchedOff = false;
    double MinScaleNumber = 0;
    double MaxScaleNumber = 0;
    QString LayerType;
    bool AsText = false;

protected:
    void BeforeDestruction() override;

private:
    TClassRef layerClass_ = nullptr;
    TInterpret* interpret_ = nullptr;
};

// Layers and other rect entities; its rectangle grows with every rect entity added.
class TInterpretContainer : public TRectEntity {
    VARDO_CLASS(TInterpretContainer, TRectEntity)
public:
    void SetNextElement(TElement* element) override;
};

class TUniversalInterpret : public TInterpret {
    VARDO_CLASS(TUniversalInterpret, TInterpret)
public:
    // Every 200 ms of a walk pending messages are processed and a break is honoured.
    static constexpr qint32 kCheckInterval = 200;

    TElement* GetScript() const { return script_; }
    // The previous script is freed; the script must be a TInterpretChooser.
    void SetScript(TElement* script);
    TStripDevice* GetStripDevice();
    TElement* GetTileDevice();
    void SetTileDevice(TElement* device);
    TInterpret* GetInterpret() const { return interpret_.Get(); }
    void SetInterpret(TInterpret* interpret) { interpret_ = interpret; }
    // The 200 ms timer of the walk, made on first use and owned as an element.
    TTickElement* GetTimer();

    bool InterpretByLayer = false;
    bool Tile = false;
    bool CanGoInside = false;
    quint16 Counter = 0;

    void DoIt() override;
    void BeforeInterpret() override;
    void AfterInterpret() override;
    void SetBreakWork(bool breakWork) override;
    void HandleInterpretMessage(TVardoMessage*& message, bool& handled) override;
    void HandleRedrawAreaMessage(TVardoMessage*& message, bool& handled) override;
    bool QGoInside(TElement* element) override;
    bool QProcessBefore(TElement* element) override;
    bool QProcessAfter(TElement* element) override;
    void Process(TElement* element) override;

private:
    void RunPasses();
    void RunOne(TInterpret* interpret, TElement* element);
    TInterpretChooser* Chooser() const;

    TClassRef activeClass_ = nullptr;
    TElement* script_ = nullptr;
    TElement* tileDevice_ = nullptr;
    TWeakRef<TInterpret> interpret_;
    TTickElement* timer_ = nullptr;
};

// Registers the interpreter classes.
void RegisterInterpretClasses();

} // namespace framework
