/*
 * Executes the program tree. Statements evaluate their operators against a TKemRun, whose Stack
 * holds the variables of all active blocks; a block records where its frame begins, and a variable
 * is found by that base plus its index. Paths and tool calls reach from there into the model,
 * reading and writing properties through their class descriptions. Failures travel as exceptions,
 * get their source line in TKemLine::Execute and end in TKemProgram::RunHere, which turns them
 * into a TKemRunResult.
 */
#include "script/kem/kemnodes.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/modellock.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/technology.h"
#include "framework/kernel/tool.h"
#include "framework/kernel/world.h"
#include "script/kem/kemerrors.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

namespace script {

using framework::TElement;
using framework::TEntity;
using framework::TPersistent;
using framework::TPropInfo;
using framework::TTypeKind;

namespace {

// Throws the kind of error that TRY catches, so failures raised through it can be handled inside
// the program.
[[noreturn]] void Fail(int code) { throw TRunTimeError(code); }

TKemValue Required(TMaybeValue v, int code)
{
    if (!v)
        Fail(code);
    return std::move(*v);
}

// The element a reference value names: error 2 for no reference or nil,
// error 4 for an object that is no element.
TElement* ElementOf(const TMaybeValue& v)
{
    if (!v || v->Kind != TType::_Pointer)
        Fail(2);
    TPersistent* object = v->Object();
    if (!object)
        Fail(2);
    if (!object->Is<TElement>())
        Fail(4);
    return static_cast<TElement*>(object);
}

// Works as ElementOf does, but an object that is no TEntity gives error 14.
TEntity* EntityOf(const TMaybeValue& v)
{
    if (!v || v->Kind != TType::_Pointer)
        Fail(2);
    TPersistent* object = v->Object();
    if (!object)
        Fail(2);
    if (!object->Is<TEntity>())
        Fail(14);
    return static_cast<TEntity*>(object);
}

const TPropInfo& PropertyOf(TPersistent* object, const QString& name)
{
    const TPropInfo* prop = object->ClassInfo().FindPropInfo(name);
    if (!prop)
        Fail(5);
    return *prop;
}

// Converts by the declared kind of the property. When the raw value holds another type than that
// kind expects, the result is zero, an empty string or nil rather than an error.
TKemValue ReadProperty(TPersistent* object, const TPropInfo& prop)
{
    const framework::TPropValue raw = framework::GetPropValue(*object, prop);
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
        return TKemValue::Integer(std::holds_alternative<qint64>(raw) ? qint32(std::get<qint64>(raw)) : 0);
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        return TKemValue::Char(std::holds_alternative<qint64>(raw) ? char(std::get<qint64>(raw)) : 0);
    case TTypeKind::tkEnumeration: {
        // Enumerations are readable only when their text is TRUE or FALSE in any letter case;
        // other enumeration values give error 15.
        const QString text = framework::GetPropInfoText(object, prop).toUpper();
        if (text == QLatin1String("TRUE"))
            return TKemValue::Boolean(true);
        if (text == QLatin1String("FALSE"))
            return TKemValue::Boolean(false);
        Fail(15);
    }
    case TTypeKind::tkFloat:
        return TKemValue::Float(std::holds_alternative<double>(raw) ? std::get<double>(raw) : 0);
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        return TKemValue::String(std::holds_alternative<QString>(raw) ? std::get<QString>(raw) : QString());
    case TTypeKind::tkClass:
        return TKemValue::Reference(std::holds_alternative<TPersistent*>(raw) ? std::get<TPersistent*>(raw) : nullptr);
    default: Fail(15);
    }
}

// Writes a value into a property; `tool` also accepts what tool arguments
// may carry (64-bit integers, method and class properties from values of
// any kind).
void WriteProperty(TPersistent* object, const TPropInfo& prop, const TKemValue& v, bool tool)
{
    const auto mismatch = [] { Fail(3); };
    switch (prop.Kind) {
    case TTypeKind::tkInt64:
        if (!tool)
            Fail(15);
        [[fallthrough]];
    case TTypeKind::tkInteger:
        if (!v.IsIntegral())
            mismatch();
        framework::SetPropValue(*object, prop, qint64(v.AsInteger()));
        return;
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        if (v.Kind != TType::_Char)
            mismatch();
        // Going through quint8 keeps codes above 127 positive where char is signed: -24 is written
        // as 232.
        framework::SetPropValue(*object, prop, qint64(quint8(v.C)));
        return;
    case TTypeKind::tkEnumeration:
        if (v.Kind != TType::_Boolean)
            mismatch();
        framework::SetPropValue(*object, prop, qint64(v.B ? 1 : 0));
        return;
    case TTypeKind::tkFloat:
        if (!v.IsNumeric())
            mismatch();
        framework::SetPropValue(*object, prop, v.AsFloat());
        return;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        if (v.Kind != TType::_Char && v.Kind != TType::_String)
            mismatch();
        framework::SetPropValue(*object, prop, v.AsText());
        return;
    case TTypeKind::tkMethod:
        if (!tool)
            Fail(15);
        [[fallthrough]];
    case TTypeKind::tkClass:
        if (v.Kind != TType::_Pointer && !(tool && v.Kind == TType::_Other))
            mismatch();
        // A method property of a tool passes the kind check, but nothing is stored in it.
        if (prop.Kind == TTypeKind::tkClass)
            framework::SetPropValue(*object, prop, v.Object());
        return;
    default:
        if (tool)
            mismatch();
        Fail(15);
    }
}

} // namespace

// ---- the run ----------------------------------------------------------------

VARDO_DESCRIBE(TLineMessage)
{
    c.Integer("LineNum", &Self::LineNum);
}

VARDO_DESCRIBE(TErrorMessage)
{
    c.Integer("LineNum", &Self::LineNum);
}

void RegisterKemClasses()
{
    framework::RegisterElementClass(TLineMessage::StaticClass());
    framework::RegisterElementClass(TErrorMessage::StaticClass());
}

// Delivers a message to the debugger by a direct call on the calling thread. The result tells only
// whether there was a debugger, not whether it handled the message; the text is used for errors
// alone.
bool TKemDebug::Send(qint32 code, int line, const QString& text) const
{
    TElement* debugger = Debugger.Get();
    if (!debugger)
        return false;
    framework::TVardoMessage* message = nullptr;
    if (code == debugmsg::Error) {
        auto* m = new TErrorMessage;
        m->LineNum = line;
        m->SetText(text);
        message = m;
    } else {
        auto* m = new TLineMessage;
        m->LineNum = line;
        message = m;
    }
    message->SetMessage(code);
    message->SetReceiver(debugger);
    bool handled = false;
    debugger->HandleMessage(message, handled);
    framework::Free(message); // nothing when the debugger kept it
    return true;
}

void TKemRun::RequestStop()
{
    // The stop must be set before the pause ends; otherwise a waiting script could wake, see no
    // stop and go on.
    stop_ = true;
    SetPaused(false);
}

void TKemRun::SetPaused(bool paused)
{
    {
        // The flag changes under the mutex so that a waiter cannot miss the notification between
        // testing the flag and falling asleep.
        std::lock_guard<std::mutex> lock(pauseMutex_);
        pause_ = paused;
    }
    pauseChanged_.notify_all();
}

void TKemRun::WaitWhilePaused()
{
    // Gives up the model lock during the pause. It is declared before the mutex lock and so ends
    // after it: the script never waits for the model while holding pauseMutex_, which would block
    // a main thread that holds the model and calls SetPaused.
    framework::TModelUnlocked unlocked;
    std::unique_lock<std::mutex> lock(pauseMutex_);
    pauseChanged_.wait(lock, [&] { return !pause_.load() || stop_.load(); });
}

// ---- variables --------------------------------------------------------------

TKinds TVariable::PrepareKinds()
{
    const TType kind = GetType();
    return kind == TType::_Other ? TKinds::AnyValue() : TKinds::Of(kind);
}

// Float and String parameters passed by reference report no exact kind. An assignment to them
// therefore takes the general way through SetValue, which converts to the kind of the slot
// actually referred to.
TType TNormalVariable::ExactKind()
{
    const TType kind = GetType();
    return byReference_ && (kind == TType::_Float || kind == TType::_String) ? TType::_Other : kind;
}

// Goes from slot to slot until one has no link. If slot 12 refers to slot 5 and slot 5 has Slot
// -1, the value lives in slot 5.
int TNormalVariable::FollowReference(TKemRun& run, int slot) const
{
    while (run.Stack[size_t(slot)].Slot >= 0)
        slot = run.Stack[size_t(slot)].Slot;
    return slot;
}

TMaybeValue TNormalVariable::Evaluate(TKemRun& run)
{
    TKemValue v = run.Stack[size_t(ResolveSlot(run))];
    // The copy must be a plain value, since TKemProc::Call treats an argument with a Slot of 0 or
    // more as a reference to that slot.
    v.Slot = -1;
    return v;
}

void TNormalVariable::SetValue(TKemRun& run, TKemValue value)
{
    const int slot = ResolveSlot(run);
    TKemValue& target = run.Stack[size_t(slot)];
    // A reference must point to an object of the variable's declared class or a descendant,
    // otherwise error 3. Nil skips the check and fits every reference variable.
    if (value.Kind == TType::_Pointer && target.Kind == TType::_Pointer && value.Ref != 0) {
        TPersistent* object = value.Object();
        const framework::TClassRef cls = framework::FindElementClass(target.TypeName);
        if (object && (!cls || !object->InheritsFrom(cls)))
            Fail(3);
    }
    target = ConvertTo(target.Kind, value, target.TypeName);
}

TType TNormalVariable::GetType()
{
    return block_->Variables()[size_t(index_)].VarType;
}

QString TNormalVariable::GetTypeName()
{
    return block_->Variables()[size_t(index_)].TypeName;
}

// Looks the property up by name only when the class differs from the last one, so a loop over
// elements of one class searches once. A failed lookup throws before either cached field changes.
const TPropInfo& TPropVariable::Property(TPersistent* element)
{
    const framework::TClassInfo* cls = &element->ClassInfo();
    if (cls != lastClass_) {
        lastProperty_ = &PropertyOf(element, name_);
        lastClass_ = cls;
    }
    return *lastProperty_;
}

TMaybeValue TPropVariable::Evaluate(TKemRun& run)
{
    // The path is evaluated again on each access, so it follows the model as it is at that moment.
    TElement* element = ElementOf(element_->Evaluate(run));
    return ReadProperty(element, Property(element));
}

void TPropVariable::SetValue(TKemRun& run, TKemValue value)
{
    TElement* element = ElementOf(element_->Evaluate(run));
    WriteProperty(element, Property(element), value, false);
}

// ---- paths and tools --------------------------------------------------------

TElementOperator::TElementOperator(TOperatorPtr path, QString name, bool owner) : name_(std::move(name)), owner_(owner)
{
    SetOperand(std::move(path));
}

// A name that is not found gives a nil reference, not an error; a further path step or a property
// access on that nil then fails with error 2.
TMaybeValue TElementOperator::Evaluate(TKemRun& run)
{
    TEntity* entity = EntityOf(EvaluateOperand(run));
    return TKemValue::Reference(owner_ ? static_cast<TElement*>(entity->FindOwnerByName(name_))
                                       : entity->FindElementByName(name_));
}

TElementByNumberOperator::TElementByNumberOperator(TOperatorPtr path, TOperatorPtr index, bool owner)
    : index_(std::move(index)), owner_(owner)
{
    SetOperand(std::move(path));
}

// A position outside the list reads nil, as a missing name does.
TMaybeValue TElementByNumberOperator::Evaluate(TKemRun& run)
{
    TEntity* entity = EntityOf(EvaluateOperand(run));
    const TMaybeValue index = index_->Evaluate(run);
    if (!index || !index->IsIntegral())
        Fail(3);
    const int i = index->AsInteger();
    TElement* found = nullptr;
    // Positions count from 0: in an entity of three elements 0 to 2 are valid, while -1 and 3 read
    // nil.
    if (owner_)
        found = i >= 0 && i < entity->GetOwnersCount() ? entity->GetOwner(i) : nullptr;
    else
        found = i >= 0 && i < entity->GetCount() ? entity->GetElement(i) : nullptr;
    return TKemValue::Reference(found);
}

namespace {

std::vector<framework::TClassRef>& WindowTools()
{
    // Being local, the list is built at its first use, so classes can be registered at any time
    // during start-up.
    static std::vector<framework::TClassRef> classes;
    return classes;
}

// Runs `job` on the main thread when called from another one; the caller
// waits with the model lock given up, and the main thread takes it while
// it runs the job. An exception of the job reaches the caller.
void OnMainThread(const std::function<void()>& job)
{
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking call queued to the caller's own thread would never return, so the main thread
    // runs the job directly.
    if (!app || QThread::currentThread() == app->thread()) {
        job();
        return;
    }
    std::exception_ptr failure;
    {
        framework::TModelUnlocked unlocked;
        QMetaObject::invokeMethod(
            app,
            [&] {
                framework::TModelLockGuard lock;
                try {
                    job();
                } catch (...) {
                    // An exception must not pass through Qt's event handling, so it is stored here
                    // and thrown again on the calling thread.
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
    }
    // By now the inner scope has ended and the model lock is held again, as the caller expects.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void RegisterWindowTool(framework::TClassRef toolClass)
{
    // A class whose ancestor is registered already counts as a window tool and is not added again.
    if (toolClass && !IsWindowTool(toolClass))
        WindowTools().push_back(toolClass);
}

bool IsWindowTool(framework::TClassRef toolClass)
{
    for (framework::TClassRef cls : WindowTools())
        if (toolClass && toolClass->InheritsFrom(cls))
            return true;
    return false;
}

// Evaluates the input and the arguments, then creates the tool, fills its properties, runs it and
// returns its output as a reference. An operand without a value or with nil leaves the tool
// without input; an operand that is not a reference gives error 8.
TMaybeValue TToolOperator::Evaluate(TKemRun& run)
{
    TElement* input = nullptr;
    if (GetOperand()) {
        const TMaybeValue v = EvaluateOperand(run);
        if (v && v->Kind != TType::_Pointer)
            Fail(8);
        if (v && v->Object() && v->Object()->Is<TElement>())
            input = static_cast<TElement*>(v->Object());
    }
    if (!class_)
        Fail(9);
    // Arguments are evaluated on the script's own thread before the job, so the job only has to
    // write finished values.
    std::vector<TKemValue> arguments;
    for (TToolInputInfo& info : inputs_) {
        const TMaybeValue v = info.Value->Evaluate(run);
        if (!v)
            Fail(3);
        arguments.push_back(*v);
    }
    // The model lock is given up on the way to the main thread, and the input may be destroyed
    // meanwhile; a weak reference notices that, a plain pointer would not.
    framework::TWeakRef<TElement> inputRef(input);
    TKemValue result;
    const auto job = [&] {
        // Owns the tool, so it is freed when the job ends or throws, unless it is released to the
        // main tool below.
        framework::TOwned<TPersistent> object(class_->Create());
        auto* tool = object && object->Is<framework::TTool>() ? static_cast<framework::TTool*>(object.get()) : nullptr;
        if (!tool)
            Fail(9);
        tool->SetInput(inputRef.Get());
        // PropIndex counts from 1 and Prop from 0, so a PropIndex of 1 selects Prop(0).
        for (size_t i = 0; i < inputs_.size(); ++i)
            WriteProperty(tool, tool->ClassInfo().Prop(inputs_[i].PropIndex - 1), arguments[i], true);
        tool->DoIt();
        result = TKemValue::Reference(tool->Output());
        // A window tool lives on with its window as a sub-tool of the main
        // tool, which frees it when it closes.
        auto* mainTool = dynamic_cast<framework::TTechnology*>(run.MainTool.Get());
        if (IsWindowTool(class_) && mainTool)
            mainTool->AddTool(static_cast<framework::TTool*>(object.release()));
    };
    if (IsWindowTool(class_))
        OnMainThread(job);
    else
        job();
    return result;
}

// ---- statements -------------------------------------------------------------

void TKemLine::Execute(TKemRun& run)
{
    // Pauses only when a debugger received the message; without one nobody would be told that the
    // program stands here.
    if (run.Debug && run.Debug->Breakpoints.count(line_) && run.Debug->Send(debugmsg::Breakpoint, line_))
        run.SetPaused(true);
    run.Checkpoint();
    try {
        Run(run);
    } catch (TLangError& error) {
        // Statements are nested, and the error passes the innermost first. That one sets the line,
        // and the outer ones find it set and leave it. The bare throw keeps the error's real type,
        // which TProtectBlock needs to recognise it.
        if (error.Line() < 0)
            error.SetLine(line_);
        throw;
    }
}

// Adds a frame for the block's variables at the top of the stack. With 7 slots in use and three
// variables the base becomes 7 and the variables take slots 7 to 9. On recursion the base of the
// outer activation is put aside, because the block object itself is shared by all of them.
void TKemBlock::EnterBlock(TKemRun& run)
{
    if (base_ >= 0)
        outerFrames_.push_back(base_);
    base_ = int(run.Stack.size());
    // The initial values are built once and copied on each entry; they are rebuilt only when the
    // number of variables differs.
    if (initialFrame_.size() != vars_.size()) {
        initialFrame_.clear();
        for (const TVarInfo& info : vars_)
            initialFrame_.push_back(TKemValue::Initial(info.VarType, info.TypeName));
    }
    run.Stack.insert(run.Stack.end(), initialFrame_.begin(), initialFrame_.end());
}

// Drops the frame with everything above it and returns to the base of the activation outside it,
// or to -1 when there is none. Frames must be left in the reverse order of entry.
void TKemBlock::LeaveBlock(TKemRun& run)
{
    if (base_ < 0)
        return;
    run.Stack.resize(size_t(base_));
    if (outerFrames_.empty()) {
        base_ = -1;
    } else {
        base_ = outerFrames_.back();
        outerFrames_.pop_back();
    }
}

void TKemBlock::RunLines(TKemRun& run)
{
    for (TLinePtr& line : lines_)
        line->Execute(run);
}

void TKemBlock::Run(TKemRun& run)
{
    TBlockScope scope(*this, run);
    RunLines(run);
}

// Runs the routine in a fresh frame. The caller has evaluated the arguments before that frame
// exists, so a recursive call still reads the variables of the outer activation in its arguments.
TMaybeValue TKemProc::Call(TKemRun& run, std::span<std::pair<int, TKemValue>> arguments)
{
    // This is no TLangError, so TRY does not catch it; it ends the run through the last handler of
    // RunHere.
    if (run.Depth >= MaxCallDepth)
        throw std::runtime_error("Příliš hluboké vnoření volání");
    ++run.Depth;
    struct TDepth {
        TKemRun& r;
        ~TDepth() { --r.Depth; }
    } depth{run};
    TBlockScope scope(*this, run);
    const int base = FrameBase();
    for (auto& [index, value] : arguments) {
        TKemValue& slot = run.Stack[size_t(base + index)];
        // A by-reference parameter only gets the link to the caller's slot; a value is converted
        // to the declared kind of the parameter.
        if (value.Slot >= 0)
            slot.Slot = value.Slot;
        else
            slot = ConvertTo(slot.Kind, value, slot.TypeName);
    }
    // The span must not be used from here on: calls made by the lines can grow run.Arguments and
    // move its contents.
    RunLines(run);
    if (!IsFunction())
        return std::nullopt;
    // The result variable follows the by-reference parameters, so with two of them it has index 2.
    // It is copied out before the scope removes the frame.
    TKemValue result = run.Stack[size_t(base + Calls)];
    result.Slot = -1;
    return result;
}

// Decides once, when the tree is built, whether the assignment can go without TKemValue. That
// needs a plain number or Boolean variable as target and a source of the same exact kind; a Float
// target also takes any other exact number, while an Integer target with a Float source goes the
// general way.
TAssignLine::TAssignLine(std::unique_ptr<TVariable> target, TOperatorPtr source)
    : target_(std::move(target)), source_(std::move(source))
{
    auto* variable = dynamic_cast<TNormalVariable*>(target_.get());
    const TType kind = variable ? variable->ExactKind() : TType::_Other;
    if (!IsExactNumber(kind) && kind != TType::_Boolean)
        return;
    exactTarget_ = variable;
    targetKind_ = kind;
    const TType from = source_ ? source_->ExactKind() : TType::_Other;
    unboxedSource_ = kind == TType::_Float ? IsExactNumber(from) : from == kind;
}

void TAssignLine::Run(TKemRun& run)
{
    if (unboxedSource_) {
        switch (targetKind_) {
        case TType::_Integer: {
            // The source is evaluated before the slot is fetched, because a function called in it
            // can grow the stack and move the slots.
            const qint32 v = source_->EvaluateInteger(run);
            exactTarget_->SlotValue(run).I = v;
            return;
        }
        case TType::_Float: {
            const double v = source_->EvaluateFloat(run);
            exactTarget_->SlotValue(run).F = v;
            return;
        }
        default: {
            const bool v = source_->EvaluateBoolean(run);
            exactTarget_->SlotValue(run).B = v;
            return;
        }
        }
    }
    TKemValue value = Required(source_->Evaluate(run), 1);
    // With equal kinds no conversion or type check is needed, and the value goes straight into the
    // slot.
    if (exactTarget_ && value.Kind == targetKind_) {
        exactTarget_->SlotValue(run) = std::move(value);
        return;
    }
    if (!target_)
        Fail(2);
    if (!IsAssignable(target_->GetType(), value.Kind))
        Fail(3);
    target_->SetValue(run, std::move(value));
}

// unboxed_ asks the member node_, since the parameter has been moved from; node_ has to be
// initialised first.
TCondition::TCondition(TOperatorPtr node) : node_(std::move(node)), unboxed_(node_->ExactKind() == TType::_Boolean) {}

// A condition without a value gives error 2, a value that is not Boolean error 10.
bool TCondition::Holds(TKemRun& run)
{
    if (unboxed_)
        return node_->EvaluateBoolean(run);
    const TKemValue v = Required(node_->Evaluate(run), 2);
    if (v.Kind != TType::_Boolean)
        Fail(10);
    return v.B;
}

void TIfLine::Run(TKemRun& run)
{
    if (condition_.Holds(run)) {
        if (then_)
            then_->Execute(run);
    } else if (else_) {
        else_->Execute(run);
    }
}

void TForLine::Run(TKemRun& run)
{
    const TType kind = variable_->GetType();
    if (kind != TType::_Char && kind != TType::_Byte && kind != TType::_Integer)
        Fail(2);
    const auto bound = [&](TOperatorPtr& node) {
        TMaybeValue v = node->Evaluate(run);
        if (!v || (kind == TType::_Char ? v->Kind != TType::_Char : !v->IsIntegral()))
            Fail(3);
        return std::move(*v);
    };
    TKemValue start = bound(start_);
    const qint64 s = start.AsInteger();
    // The variable gets its start before the end is evaluated, so in FOR i := 3 TO i + 2 the end
    // is 5. It keeps the start value even when the loop makes no pass.
    variable_->SetValue(run, start);
    const qint64 e = bound(end_).AsInteger();
    // Keeps the slot's number and not a reference, because calls in the body can grow the stack
    // and move it.
    const int slot = variable_->ResolveSlot(run);
    const qint64 step = up_ ? 1 : -1;
    if (up_ ? e < s : s < e)
        return;
    // The count runs in a 64-bit copy, so assignments to the variable in the body do not change
    // the number of passes. Testing for the end before stepping keeps the variable in range: a
    // Byte loop to 255 stops there and does not wrap to 0.
    for (qint64 v = s;; v += step) {
        TKemValue& target = run.Stack[size_t(slot)];
        if (kind == TType::_Char)
            target.C = char(v);
        else if (kind == TType::_Byte)
            target.Byte = quint8(v);
        else
            target.I = qint32(v);
        if (body_)
            body_->Execute(run);
        else
            run.Checkpoint();
        if (v == e)
            break;
    }
}

void TWhileLine::Run(TKemRun& run)
{
    while (condition_.Holds(run)) {
        if (body_)
            body_->Execute(run);
        else
            run.Checkpoint();
    }
}

void TRepeatline::Run(TKemRun& run)
{
    do {
        // Done on every pass, so that a REPEAT without lines can still be stopped.
        run.Checkpoint();
        for (TLinePtr& line : lines_)
            line->Execute(run);
    } while (!condition_->Holds(run));
}

void TCaseLine::Run(TKemRun& run)
{
    const TKemValue selector = Required(selector_->Evaluate(run), 2);
    if (selector.Kind == TType::_Pointer || selector.Kind == TType::_Other)
        Fail(13);
    const auto textual = [](TType k) { return k == TType::_Char || k == TType::_String; };
    const auto exact = [](TType k) { return k == TType::_Float || k == TType::_Integer; };
    // The first matching label wins. Char and String compare as text, so 'a' matches the string
    // "a"; Integer and Float compare as numbers, so 2 matches 2.0. Without a match and without
    // ELSE nothing happens.
    for (size_t i = 0; i < labels_.size(); ++i) {
        const TKemValue& label = labels_[i];
        bool match = false;
        if (label.Kind == TType::_Boolean)
            match = selector.Kind == TType::_Boolean && selector.B == label.B;
        else if (textual(label.Kind))
            match = textual(selector.Kind) && selector.AsText() == label.AsText();
        else if (exact(label.Kind))
            match = exact(selector.Kind) && selector.AsFloat() == label.AsFloat();
        if (match) {
            if (!lines_[i])
                Fail(12);
            lines_[i]->Execute(run);
            return;
        }
    }
    if (else_)
        else_->Execute(run);
}

// Only TRunTimeError is caught. A stop request and errors of other types pass through, so Stop
// also ends a program that is inside TRY.
void TProtectBlock::Run(TKemRun& run)
{
    try {
        for (TLinePtr& line : lines_)
            line->Execute(run);
    } catch (const TRunTimeError&) {
        // A run-time error ends the protected lines; the run goes on after them.
    }
}

// ---- calls ------------------------------------------------------------------

TMaybeValue TProcCaller::Evaluate(TKemRun& run)
{
    // All calls share run.Arguments as a stack, and this call owns the part from first on. In F(1,
    // G(2)) the argument of G lies above the 1 and is removed before the result of G takes its
    // place. The guard below trims the part on exceptions too.
    const size_t first = run.Arguments.size();
    struct TArgumentsTaken {
        TKemRun& r;
        size_t first;
        ~TArgumentsTaken() { r.Arguments.resize(first); }
    } taken{run, first};
    for (TParametr& argument : arguments_) {
        TKemValue v;
        if (argument.Reference) {
            // The link is resolved in the caller's frame, before the routine gets its own.
            v.Slot = argument.Reference->ResolveSlot(run);
        } else {
            v = Required(argument.Value->Evaluate(run), 1);
            if (argument.Index >= callee_->Calls
                && !IsAssignable(callee_->Variables()[size_t(argument.Index)].VarType, v.Kind))
                Fail(3);
        }
        run.Arguments.emplace_back(argument.Index, std::move(v));
    }
    // The span is formed only now, since adding arguments may have moved the vector.
    return callee_->Call(run, std::span(run.Arguments).subspan(first));
}

TType TProcCaller::ExactKind()
{
    return callee_->IsFunction() ? callee_->Variables()[size_t(callee_->Calls)].VarType : TType::_Other;
}

// A procedure yields no kinds at all, as it has no value; a function yields the declared kind of
// its result variable.
TKinds TProcCaller::PrepareKinds()
{
    if (!callee_->IsFunction())
        return {};
    return TKinds::Of(callee_->Variables()[size_t(callee_->Calls)].VarType);
}

// ---- the program ------------------------------------------------------------

TKemRunResult TKemProgram::RunHere(TKemRun& run, framework::TWorld* world)
{
    TKemRunResult result;
    run.Stack.clear();
    run.World = world;
    run.MainTool = world ? static_cast<TElement*>(world->GetMainTool()) : nullptr;
    // The debugger is attached only when the program was marked for debugging and a debugger is
    // set; otherwise the pointer stays null and no messages are sent.
    run.Debug = Debug && DebugInfo.Debugger ? &DebugInfo : nullptr;
    if (run.Debug)
        run.Debug->Send(debugmsg::Started, GetLineNumber());
    try {
        TBlockScope scope(*this, run);
        run.Stack[WorldVar] = TKemValue::Reference(world, QStringLiteral("TELEMENT"));
        run.Stack[MainToolVar] = TKemValue::Reference(run.MainTool.Get(), QStringLiteral("TTOOL"));
        run.Stack[ActiveElementVar] = TKemValue::Reference(world, QStringLiteral("TELEMENT"));
        RunLines(run);
    } catch (const TLangError& error) {
        result.End = TKemRunResult::TEnd::Error;
        result.Message = error.Message();
        result.Code = error.ErrorCode();
        result.Line = error.Line();
    } catch (const TKemStopped&) {
        result.End = TKemRunResult::TEnd::Stopped;
    } catch (const std::exception& error) {
        result.End = TKemRunResult::TEnd::Error;
        result.Message = QStringLiteral("Hruba Chyba KEMu- nejspis spatne odalokovani: ") + framework::MessageOf(error);
    }
    // The debugger hears of an error first and of the end after it; Finished is sent after a
    // normal end and a stop as well.
    if (run.Debug) {
        if (result.End == TKemRunResult::TEnd::Error)
            result.ReportedToDebugger = run.Debug->Send(debugmsg::Error, result.Line, result.Message);
        run.Debug->Send(debugmsg::Finished, -1);
    }
    run.Debug = nullptr;
    run.Stack.clear();
    return result;
}

} // namespace script
