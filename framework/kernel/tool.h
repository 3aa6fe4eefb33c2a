#pragma once
// Tools: elements that do one job on an input element and leave the result
// in an output element. Tools keep named parameters, report progress and
// errors by posting messages to the main tool, and set their properties
// from a tool model.
#include "framework/kernel/message.h"
#include "framework/kernel/models.h"

namespace framework {

// A tool's named parameters, kept through aliases.
class TParameters : public TOwnerEntity {
    VARDO_CLASS(TParameters, TOwnerEntity)
};

class TToolProperties : public TOwnerElement {
    VARDO_CLASS(TToolProperties, TOwnerElement)
};

class TProgressMessage : public TVardoMessage {
    VARDO_CLASS(TProgressMessage, TVardoMessage)
public:
    qint32 MaxProgress = 0;
    qint32 Progress = 0;
    qint32 MinProgress = 0;
    QString ProcessName;
};

class TTool : public TOwnerEntity {
    VARDO_CLASS(TTool, TOwnerEntity)
public:
    ~TTool() override;

    virtual void SetInput(TElement* input) { input_ = input; }
    virtual void SetOutput(TElement* output) { output_ = output; }
    TElement* Input() const { return input_; }
    TElement* Output() const { return output_; }
    virtual TParameters* GetParameters();
    // The previous container is freed (or, when shared, let go).
    virtual void SetParameters(TParameters* parameters);
    virtual TElement* GetParameter(const QString& name);
    virtual void SetParameter(const QString& name, TElement* element);
    virtual void SetBreakWork(bool breakWork);
    // The job; the base only marks the tool open.
    virtual void DoIt();
    virtual bool CanClose() { return true; }
    virtual void LoadFromModel();
    virtual void BuildFromModel() {}
    virtual void ReleaseTools() {}
    virtual void SaveToModel();
    virtual void HandleUserMessage(TVardoMessage*& message, bool& handled);
    // When CanClose: posts code 1 to every owner.
    virtual void Close();
    virtual void ToolClosed(TVardoMessage*& message, bool& handled);
    virtual void HandleMessage3(TVardoMessage*& message, bool& handled);
    // The property that positional argument `index` sets; none in the base.
    virtual QString GetArgumentName(int index);
    void HandleMessage(TVardoMessage*& message, bool& handled) override;

    void SetNextParameter(TElement* element);
    void AddParameter(TElement* element);
    void FreeParameter(TElement* element);

    bool IsOpen() const { return Flag(OpenBit); }
    bool Busy() const { return Flag(BusyBit); }
    void SetBusy(bool busy) { SetFlag(BusyBit, busy); }
    bool Idle() const { return Flag(IdleBit); }
    void SetIdle(bool idle) { SetFlag(IdleBit, idle); }
    bool InProgress() const { return Flag(InProgressBit); }
    void SetInProgress(bool inProgress) { SetFlag(InProgressBit, inProgress); }
    // Set through the property or by a break request of the tool itself.
    bool GetBreakWork() const { return Flag(BreakWorkBit) || Flag(BreakRequestBit); }

    // Progress reports to the main tool (codes 10 to 13).
    void StartProgress(const QString& processName, qint32 minimum, qint32 maximum);
    void ShowProgress(qint32 value);
    void ShowProgressText(const QString& text);
    void EndProgress();

    TToolModel* GetSelfModel();
    void SetSelfModel(TToolModel* model);
    qint32 Error() const { return error_; }
    void SetError(qint32 error) { error_ = error; }
    bool DynamicTool() const { return dynamicTool_; }
    void SetDynamicTool(bool dynamic) { dynamicTool_ = dynamic; }

protected:
    enum : quint8 { OpenBit = 1, BusyBit = 2, BreakWorkBit = 4, BreakRequestBit = 8, InProgressBit = 32, IdleBit = 64 };
    bool Flag(quint8 bit) const { return (flags_ & bit) != 0; }
    void SetFlag(quint8 bit, bool on) { flags_ = on ? quint8(flags_ | bit) : quint8(flags_ & ~bit); }
    // Asks a busy job to stop at its next checkpoint.
    void RequestBreak() { SetFlag(BreakRequestBit, true); }
    void BeforeDestruction() override;

private:
    quint8 flags_ = 0;
    TWeakRef<TParameters> parameters_;
    qint32 error_ = 0;
    bool dynamicTool_ = false;
    TElement* input_ = nullptr;
    TElement* output_ = nullptr;
};

// Sets positional argument `index` of a tool from a text (command language).
void SetArgument(TTool* tool, int index, const QString& text);

class TResultTool : public TTool {
    VARDO_CLASS(TResultTool, TTool)
public:
    QString Result;
};

class TBooleanTool : public TTool {
    VARDO_CLASS(TBooleanTool, TTool)
public:
    bool Result = false;
};

} // namespace framework
