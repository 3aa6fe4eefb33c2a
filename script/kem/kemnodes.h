#pragma once
// The program tree of a compiled KEM program: blocks with their variables,
// statements, variables and element paths, routine and tool calls, and the
// run state that one execution of a program carries (its value stack).
// Variables live in the run's value stack; every activation of a block has
// its own frame, so routines may call themselves.
#include "framework/kernel/classinfo.h"
#include "framework/kernel/message.h"
#include "framework/kernel/modellock.h"
#include "script/kem/kemerrors.h"
#include "script/kem/kemoperators.h"

#include <QHash>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <vector>

namespace framework {
class TElement;
class TEntity;
class TWorld;
} // namespace framework

namespace script {

class TKemBlock;
class TKemProgram;

// Thrown at a statement boundary when the run was asked to stop; it is no
// language error, so TRY lets it pass.
struct TKemStopped {};

// A routine nested deeper than this ends the run instead of the process.
// Under AddressSanitizer frames are larger and an exception thrown from a
// stack deeper than 64 MB is misreported, so the limit is lower there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int MaxCallDepth = 8000;
#else
constexpr int MaxCallDepth = 50000;
#endif

// Messages to a program's debugger, delivered by direct call: 71 before
// the run, 72 after it, 73 a run-time error (TErrorMessage), 74 a
// breakpoint reached (TLineMessage; the run then pauses), 76 before the run
// continues.
namespace debugmsg {
constexpr qint32 Started = 71;
constexpr qint32 Finished = 72;
constexpr qint32 Error = 73;
constexpr qint32 Breakpoint = 74;
constexpr qint32 Continued = 76;
} // namespace debugmsg

class TLineMessage : public framework::TVardoMessage {
    VARDO_CLASS(TLineMessage, TVardoMessage)
public:
    qint32 LineNum = -1;
};

class TErrorMessage : public framework::TVardoTextMessage {
    VARDO_CLASS(TErrorMessage, TVardoTextMessage)
public:
    qint32 LineNum = -1;
};

// The debugger of a program compiled with the debug switch: an element
// that receives the messages above, and the breakpoint lines (from 0).
struct TKemDebug {
    framework::TWeakRef<framework::TElement> Debugger;
    std::set<int> Breakpoints;
    // Hands the debugger a message; false when there is no debugger.
    bool Send(qint32 code, int line, const QString& text = {}) const;
};

// One execution of a program.
class TKemRun {
public:
    const TKemDebug* Debug = nullptr; // set while a debugger is attached
    std::vector<TKemValue> Stack;
    // The evaluated arguments of the calls being made, the innermost last:
    // a call takes them without a heap allocation or a larger stack frame.
    std::vector<std::pair<int, TKemValue>> Arguments;
    framework::TWeakRef<framework::TElement> World;
    framework::TWeakRef<framework::TElement> MainTool;
    int Depth = 0;

    // At every statement and every pass of a loop: ends a stopped run,
    // waits while the run is paused and lets waiting threads have the model.
    void Checkpoint()
    {
        if (stop_.load(std::memory_order_relaxed))
            throw TKemStopped();
        if (pause_.load(std::memory_order_relaxed))
            WaitWhilePaused();
        if (lock_.HasWaiters())
            lock_.Yield();
    }
    void RequestStop();
    void SetPaused(bool paused);
    bool Paused() const { return pause_.load(); }
    bool StopRequested() const { return stop_.load(); }

private:
    void WaitWhilePaused();
    framework::TModelLock& lock_ = framework::ModelLock();
    std::atomic<bool> stop_{false};
    std::atomic<bool> pause_{false};
    std::mutex pauseMutex_;
    std::condition_variable pauseChanged_;
};

// ---- variables ------------------------------------------------------------

class TVariable : public TKemOperator {
public:
    virtual void SetValue(TKemRun& run, TKemValue value) = 0;
    virtual TType GetType() = 0;
    virtual QString GetTypeName() = 0;
    // The absolute stack slot of a variable of a block; -1 for properties.
    virtual int ResolveSlot(TKemRun&) { return -1; }
    TKinds PrepareKinds() override;
};

// A variable of a block: the compiler fixes the block and the index in its
// frame, so an access finds the value in the block's innermost activation
// without a name. Its slot always holds a value of the declared kind.
//
// A by-reference parameter's slot names the caller's slot, and the access
// follows it there. A FLOAT parameter may stand for an INTEGER variable and
// a STRING one for a CHAR variable, so those have no exact kind.
class TNormalVariable : public TVariable {
public:
    TNormalVariable(TKemBlock* block, int index, bool byReference = false)
        : block_(block), index_(index), byReference_(byReference) {}
    int VarIndex() const { return index_; }
    TKemBlock* Block() const { return block_; }
    TMaybeValue Evaluate(TKemRun& run) override;
    void SetValue(TKemRun& run, TKemValue value) override;
    TType GetType() override;
    QString GetTypeName() override;
    int ResolveSlot(TKemRun& run) override { return Slot(run); }
    TType ExactKind() override;
    qint32 EvaluateInteger(TKemRun& run) override { return SlotValue(run).I; }
    double EvaluateFloat(TKemRun& run) override { return SlotValue(run).AsFloat(); }
    bool EvaluateBoolean(TKemRun& run) override { return SlotValue(run).B; }
    // The value in the variable's slot.
    TKemValue& SlotValue(TKemRun& run) { return run.Stack[size_t(Slot(run))]; }

private:
    inline int Slot(TKemRun& run) const;
    int FollowReference(TKemRun& run, int slot) const;
    TKemBlock* block_;
    int index_;
    bool byReference_;
};

// A published property of the element that a path yields.
// The property is found by name once for each class of element the path
// yields in turn, not at every access.
class TPropVariable : public TVariable {
public:
    TPropVariable(TOperatorPtr element, QString name) : element_(std::move(element)), name_(std::move(name)) {}
    const QString& PropertyName() const { return name_; }
    TMaybeValue Evaluate(TKemRun& run) override;
    void SetValue(TKemRun& run, TKemValue value) override;
    TType GetType() override { return TType::_Other; }
    QString GetTypeName() override { return {}; }

private:
    // The property of the element's class; error 5 when it has none.
    const framework::TPropInfo& Property(framework::TPersistent* element);
    TOperatorPtr element_;
    QString name_;
    const framework::TClassInfo* lastClass_ = nullptr;
    const framework::TPropInfo* lastProperty_ = nullptr;
};

// ---- element paths and tool calls ----------------------------------------

// The element of an entity by name, or an owner of an element by name.
class TElementOperator : public TKemPtrOperator {
public:
    TElementOperator(TOperatorPtr path, QString name, bool owner);
    const QString& ElementName() const { return name_; }
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override { return TKinds::Of(TType::_Pointer); }

private:
    QString name_;
    bool owner_;
};

// The element of an entity at a position, or an owner at a position.
class TElementByNumberOperator : public TKemPtrOperator {
public:
    TElementByNumberOperator(TOperatorPtr path, TOperatorPtr index, bool owner);
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override { return TKinds::Of(TType::_Pointer); }

private:
    TOperatorPtr index_;
    bool owner_;
};

// Tool classes that open windows: a program running on its script thread
// runs them on the main thread and waits (with the model lock given up).
void RegisterWindowTool(framework::TClassRef toolClass);
void RegisterKemClasses();
bool IsWindowTool(framework::TClassRef toolClass);

struct TToolInputInfo {
    int PropIndex = 0; // the published property's index + 1
    TOperatorPtr Value;
};

// Creates a tool of a class, gives it the path's element as input and the
// arguments as properties, runs it and yields its output.
class TToolOperator : public TKemPtrOperator {
public:
    explicit TToolOperator(framework::TClassRef toolClass) : class_(toolClass) {}
    void AddInput(int propIndex, TOperatorPtr value) { inputs_.push_back({propIndex, std::move(value)}); }
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override { return TKinds::Of(TType::_Pointer); }

private:
    framework::TClassRef class_;
    std::vector<TToolInputInfo> inputs_;
};

// ---- statements and blocks ------------------------------------------------

class TKemLine : public TKemNode {
public:
    // Runs the statement; a language error that leaves it without a line
    // gets this statement's line.
    void Execute(TKemRun& run);
    int GetLineNumber() const { return line_; }
    void SetLineNumber(int line) { line_ = line; }

protected:
    virtual void Run(TKemRun& run) = 0;

private:
    int line_ = -1;
};

using TLinePtr = std::unique_ptr<TKemLine>;
using TLines = std::vector<TLinePtr>;

struct TVarInfo {
    TType VarType = TType::_Other;
    QString TypeName; // class name of a reference
    QString Name;     // upper case; a by-reference parameter ends in "+"
};

class TKemBlock : public TKemLine {
public:
    std::vector<TVarInfo>& Variables() { return vars_; }
    TLines& Lines() { return lines_; }
    void AddLine(TLinePtr line) { if (line) lines_.push_back(std::move(line)); }
    // The first slot of the innermost activation; -1 when not active.
    int FrameBase() const { return base_; }
    void EnterBlock(TKemRun& run);
    void LeaveBlock(TKemRun& run);
    bool IsActive() const { return base_ >= 0; }

protected:
    void Run(TKemRun& run) override;
    void RunLines(TKemRun& run);

private:
    std::vector<TVarInfo> vars_;
    std::vector<TKemValue> initialFrame_; // the variables' initial values, made at the first entry
    TLines lines_;
    int base_ = -1;
    std::vector<int> outerFrames_; // the bases of the activations below the innermost
};

int TNormalVariable::Slot(TKemRun& run) const
{
    const int base = block_->FrameBase();
    const int slot = base + index_;
    if (base < 0 || size_t(slot) >= run.Stack.size())
        throw TRunTimeError(2);
    return byReference_ ? FollowReference(run, slot) : slot;
}

// Enters a block for a scope and leaves it also when an error passes.
class TBlockScope {
public:
    TBlockScope(TKemBlock& block, TKemRun& run) : block_(block), run_(run) { block_.EnterBlock(run_); }
    ~TBlockScope() { block_.LeaveBlock(run_); }
    TBlockScope(const TBlockScope&) = delete;
    TBlockScope& operator=(const TBlockScope&) = delete;

private:
    TKemBlock& block_;
    TKemRun& run_;
};

class TKemProc : public TKemBlock {
public:
    int Calls = 0; // by-reference parameters: variables 0 .. Calls - 1
    std::vector<std::unique_ptr<TKemProc>>& Subroutines() { return subroutines_; }
    virtual bool IsFunction() const { return false; }
    // One activation with the arguments already evaluated in the caller's
    // frame (read before the routine's lines run); a function answers its
    // result.
    TMaybeValue Call(TKemRun& run, std::span<std::pair<int, TKemValue>> arguments);

private:
    std::vector<std::unique_ptr<TKemProc>> subroutines_;
};

class TKemFunc : public TKemProc {
public:
    bool IsFunction() const override { return true; }
};

// An assignment. A variable of a block of exact kind Integer, Float or
// Boolean takes a source of a kind it accepts unboxed, and a boxed value
// of its own kind as it stands.
class TAssignLine : public TKemLine {
public:
    TAssignLine(std::unique_ptr<TVariable> target, TOperatorPtr source);

protected:
    void Run(TKemRun& run) override;

private:
    std::unique_ptr<TVariable> target_;
    TOperatorPtr source_;
    TNormalVariable* exactTarget_ = nullptr; // a variable of exact kind Integer, Float or Boolean
    TType targetKind_ = TType::_Other;
    bool unboxedSource_ = false;
};

// The condition of IF, WHILE and REPEAT: a Boolean, unboxed when its kind
// is exact (error 2 for no value, 10 for another kind).
class TCondition {
public:
    explicit TCondition(TOperatorPtr node);
    bool Holds(TKemRun& run);

private:
    TOperatorPtr node_;
    bool unboxed_;
};

class TExprLine : public TKemLine {
public:
    explicit TExprLine(TOperatorPtr expression) : expression_(std::move(expression)) {}

protected:
    void Run(TKemRun& run) override { (void)expression_->Evaluate(run); }

private:
    TOperatorPtr expression_;
};

class TIfLine : public TKemLine {
public:
    TIfLine(TOperatorPtr condition, TLinePtr thenLine, TLinePtr elseLine)
        : condition_(std::move(condition)), then_(std::move(thenLine)), else_(std::move(elseLine)) {}

protected:
    void Run(TKemRun& run) override;

private:
    TCondition condition_;
    TLinePtr then_, else_;
};

class TForLine : public TKemLine {
public:
    TForLine(std::unique_ptr<TVariable> variable, TOperatorPtr start, TOperatorPtr end, bool up, TLinePtr body)
        : variable_(std::move(variable)), start_(std::move(start)), end_(std::move(end)), up_(up), body_(std::move(body)) {}

protected:
    void Run(TKemRun& run) override;

private:
    std::unique_ptr<TVariable> variable_;
    TOperatorPtr start_, end_;
    bool up_;
    TLinePtr body_;
};

class TWhileLine : public TKemLine {
public:
    TWhileLine(TOperatorPtr condition, TLinePtr body) : condition_(std::move(condition)), body_(std::move(body)) {}

protected:
    void Run(TKemRun& run) override;

private:
    TCondition condition_;
    TLinePtr body_;
};

// REPEAT and TRY open no scope: they only hold their lines.
class TRepeatline : public TKemLine {
public:
    TLines& Lines() { return lines_; }
    void SetCondition(TOperatorPtr condition) { condition_.emplace(std::move(condition)); }

protected:
    void Run(TKemRun& run) override;

private:
    TLines lines_;
    std::optional<TCondition> condition_;
};

class TCaseLine : public TKemLine {
public:
    explicit TCaseLine(TOperatorPtr selector) : selector_(std::move(selector)) {}
    void AddBranch(TKemValue label, TLinePtr line) { labels_.push_back(std::move(label)); lines_.push_back(std::move(line)); }
    void SetElse(TLinePtr line) { else_ = std::move(line); }

protected:
    void Run(TKemRun& run) override;

private:
    TOperatorPtr selector_;
    std::vector<TKemValue> labels_;
    TLines lines_;
    TLinePtr else_;
};

class TProtectBlock : public TKemLine {
public:
    TLines& Lines() { return lines_; }

protected:
    void Run(TKemRun& run) override;

private:
    TLines lines_;
};

// ---- routine calls --------------------------------------------------------

struct TParametr {
    int Index = 0;            // the callee's variable that receives it
    TOperatorPtr Value;       // by value
    std::unique_ptr<TVariable> Reference; // by reference: the caller's variable
};

class TCaller : public TKemOperator {};

class TProcCaller : public TCaller {
public:
    explicit TProcCaller(TKemProc* callee) : callee_(callee) {}
    TKemProc* GetCallee() const { return callee_; }
    void AddArgument(TParametr argument) { arguments_.push_back(std::move(argument)); }
    TMaybeValue Evaluate(TKemRun& run) override;
    TKinds PrepareKinds() override;
    // A function's result has the kind its declaration gives.
    TType ExactKind() override;

private:
    TKemProc* callee_;
    std::vector<TParametr> arguments_;
};

// ---- the program ----------------------------------------------------------

// How a run ended.
struct TKemRunResult {
    enum class TEnd { Done, Error, Stopped };
    TEnd End = TEnd::Done;
    QString Message;
    int Code = 0;  // the language error's code; 0 for other ends
    bool ReportedToDebugger = false;
    int Line = -1; // from 0; -1 when unknown
};

class TKemProgram : public TKemProc {
public:
    // Variables 0 .. 2 of every program.
    enum { WorldVar = 0, MainToolVar = 1, ActiveElementVar = 2 };

    QString Name;
    bool Debug = false; // compiled with the debug switch
    TKemDebug DebugInfo; // used when Debug is set

    // Runs the program on the calling thread to its end.
    TKemRunResult RunHere(TKemRun& run, framework::TWorld* world);
};

} // namespace script
