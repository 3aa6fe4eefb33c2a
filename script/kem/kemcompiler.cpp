/*
 * Turns Kem script text into a TKemProgram tree in a single recursive-descent pass, checking names
 * and types while it reads. Tokens come from pre_ through Next, with PushBack and Rewind giving
 * the lookahead, and the first error leaves as a thrown TCompilerError. Compile handles the
 * program header and its routines, CompileStatement dispatches on a keyword, and expressions
 * descend from CompileExpression through CompileSimple, CompileTerm and CompileFactor to
 * CompilePath. The methods share blocks_ (the open variable scopes, innermost last), headers_ (the
 * routines callable at this point) and depth_ (the nesting count). Because there is one pass, a
 * routine or variable has to be declared before the text that uses it.
 */
#include "script/kem/kemcompiler.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/strutils.h"
#include "framework/kernel/tool.h"
#include "script/kem/kemerrors.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace script {

using framework::TClassRef;

namespace {

// Decides whether an expression may be passed to a value parameter of the declared type. Float,
// String and Integer ask for a whole family of kinds, while other types must be among the possible
// kinds themselves. By-reference parameters have their own stricter test in CompileCall.
bool Accepts(TType declared, TKinds kinds)
{
    switch (declared) {
    case TType::_Float: return kinds.Numeric();
    case TType::_String: return kinds.Textual();
    case TType::_Integer: return kinds.Integral();
    default: return kinds.CanBe(declared);
    }
}

// Callers pass the left node moved and parse the right operand in the same call. C++ may evaluate
// those two arguments in either order, which does no harm because only the right one reads tokens.
template <class Node>
TOperatorPtr Binary(TOperatorPtr left, TOperatorPtr right)
{
    auto node = std::make_unique<Node>();
    node->SetOperands(std::move(left), std::move(right));
    return node;
}

// CompileExpression tests for the same six tokens before calling, and it dereferences the result.
// A relation added there needs a case here too, or it would get the null from the default branch.
TOperatorPtr Relation(int token, TOperatorPtr left, TOperatorPtr right)
{
    switch (token) {
    case tkEquals: return Binary<TKemRovno>(std::move(left), std::move(right));
    case tkLess: return Binary<TKemMensi>(std::move(left), std::move(right));
    case tkGreater: return Binary<TKemVetsi>(std::move(left), std::move(right));
    case tkLessEqual: return Binary<TKemMensiRovno>(std::move(left), std::move(right));
    case tkGreaterEqual: return Binary<TKemVetsiRovno>(std::move(left), std::move(right));
    case tkNotEqual: return Binary<TKemRuzne>(std::move(left), std::move(right));
    default: return nullptr;
    }
}

// Reads the literal as a double, drops the fraction and keeps the low 32 bits, so large values
// wrap: 4294967295 becomes -1 and 2147483648 becomes -2147483648. The 9.0e18 limit lies below
// 2^63, which keeps the cast to qint64 defined; anything beyond it, or not a number, gives 0.
qint32 IntegerLiteral(const QString& text)
{
    const double d = std::trunc(framework::StrToFloatDotOrComma(text));
    return std::fabs(d) < 9.0e18 ? qint32(quint32(quint64(qint64(d)))) : 0;
}

// Drops the first and last character without looking at them: a four-character literal 'ab' yields
// the two characters ab.
QString Unquoted(const QString& literal) { return literal.mid(1, literal.size() - 2); }

} // namespace

// Assignment rule: one common possible kind is enough, since the exact kind may be unknown until
// the script runs. The extra widenings go one way, so a Char source fits a String target but a
// String-only source does not fit a Char target.
bool KindsFit(TKinds target, TKinds source)
{
    if (target.Bits & source.Bits)
        return true;
    return (target.CanBe(TType::_Float) && source.Integral())
        || (target.CanBe(TType::_Integer) && source.CanBe(TType::_Byte))
        || (target.CanBe(TType::_String) && source.CanBe(TType::_Char));
}

// Reports at the start of the token read last, the position that Rewind also takes to read that
// token again. It always throws, so callers carry on below it without a return.
void TProgramCompiler::ErrorAtToken(int code, const QString& argument)
{
    throw TCompilerError(code, argument, pre_.RealPos(), pre_.RealLine());
}

// Reports at the point where scanning will continue, which lies after the last token. It always
// throws as well.
void TProgramCompiler::ErrorAtScan(int code, const QString& argument)
{
    throw TCompilerError(code, argument, pre_.Pos(), pre_.Line());
}

// Consumes one token whether or not it matches. The argument is the text handed to the error to
// tell what was wanted.
void TProgramCompiler::Expect(int token, const QString& argument)
{
    if (Next() != token)
        ErrorAtToken(1, argument);
}

void TProgramCompiler::ExpectAtScan(int token, const QString& argument)
{
    if (Next() != token)
        ErrorAtScan(1, argument);
}

// A guard object for recursion: CompileRoutine, CompileStatement and CompileFactor each hold one
// level, and CompileSteps adds a level for each path step, so deep input ends in error 22 instead
// of exhausting the stack.
TProgramCompiler::TNestingLevel::TNestingLevel(TProgramCompiler& compiler, int levels) : compiler_(compiler)
{
    for (int i = 0; i < levels; ++i)
        Deeper();
}

void TProgramCompiler::TNestingLevel::Deeper()
{
    // The test comes before both increments, so a throw leaves depth_ and levels_ in agreement and
    // depth_ does not pass MaxNesting.
    if (compiler_.depth_ >= MaxNesting)
        compiler_.ErrorAtScan(22);
    ++compiler_.depth_;
    ++levels_;
}

// ---- names ----------------------------------------------------------------

const TProcHeaderInfo* TProgramCompiler::FindHeader(const QString& name) const
{
    // Compares exactly, so the caller must pass the name in upper case. The result points into
    // headers_ and must not be kept across anything that adds or removes headers.
    for (auto it = headers_.rbegin(); it != headers_.rend(); ++it)
        if (it->Name == name)
            return &*it;
    return nullptr;
}

bool TProgramCompiler::IsRoutineName(const QString& name) const
{
    return FindHeader(name.toUpper()) != nullptr;
}

// CompileRoutine refuses a name that is already in headers_, so at most one entry can match and
// the search direction does not matter.
bool TProgramCompiler::IsProcedureName(const QString& name) const
{
    const QString upper = name.toUpper();
    for (const TProcHeaderInfo& h : headers_)
        if (h.Name == upper && !h.IsFunction)
            return true;
    return false;
}

// Searches from the innermost scope outwards, so an inner declaration hides an outer one. Names
// are cut to 30 characters exactly as on declaration; without the same cut here a longer name
// would not be found.
std::unique_ptr<TNormalVariable> TProgramCompiler::FindVariable(const QString& name)
{
    const QString upper = name.toUpper().left(30);
    for (auto scope = blocks_.rbegin(); scope != blocks_.rend(); ++scope)
        for (int i = int(scope->Names.size()) - 1; i >= 0; --i)
            if (scope->Names[i] == upper) {
                // A routine keeps its by-reference parameters in the slots below Calls. With Calls
                // = 1, slot 0 is built with the reference flag and slot 1 is an ordinary variable.
                if (scope->IsRoutine && i < scope->Calls)
                    return std::make_unique<TNormalVariable>(scope->Block, i, true);
                return std::make_unique<TNormalVariable>(scope->Block, i);
            }
    return nullptr;
}

// Gives the implicit starting object of a path or tool call that names none. ActiveElementVar is a
// slot number, so it has to agree with the order in which Compile pushes the built-in variables.
std::unique_ptr<TNormalVariable> TProgramCompiler::ActiveElement()
{
    return std::make_unique<TNormalVariable>(program_, TKemProgram::ActiveElementVar);
}

// Expects the type token to have been read by the caller already, and sets kind and typeName only
// on success. Any identifier is taken as an element class and gives a Pointer with that class
// name. otherIsSyntax picks the error for other tokens: 3 for declarations, 1 for parameters and
// function results.
void TProgramCompiler::ReadType(int token, const QString& text, TType& kind, QString& typeName, bool otherIsSyntax)
{
    switch (token) {
    case tkBoolean: kind = TType::_Boolean; typeName = QStringLiteral("BOOLEAN"); return;
    case tkChar: kind = TType::_Char; typeName = QStringLiteral("CHAR"); return;
    case tkFloat: kind = TType::_Float; typeName = QStringLiteral("FLOAT"); return;
    case tkString: kind = TType::_String; typeName = QStringLiteral("STRING"); return;
    case tkInteger: kind = TType::_Integer; typeName = QStringLiteral("INTEGER"); return;
    case tkIdentifier: {
        QString name = text.toUpper();
        framework::EnsureTPrefix(name);
        if (!framework::FindElementClass(name))
            ErrorAtToken(10);
        kind = TType::_Pointer;
        typeName = name;
        return;
    }
    default:
        if (otherIsSyntax)
            ErrorAtToken(3);
        ErrorAtToken(1, QStringLiteral("identifikátor typu"));
    }
}

// ---- program and routines ---------------------------------------------------

std::unique_ptr<TKemProgram> TProgramCompiler::Compile()
{
    // A compile that ended in an exception leaves its scopes and headers behind, so they are
    // cleared here before the object is used again.
    headers_.clear();
    blocks_.clear();
    depth_ = 0;
    auto program = std::make_unique<TKemProgram>();
    program->Debug = debug_;
    // A plain pointer for ActiveElement, which needs it as soon as the first expression is
    // compiled. Ownership stays with the local unique_ptr.
    program_ = program.get();
    if (Next() != tkProgram)
        ErrorAtScan(1, QStringLiteral("PROGRAM"));
    if (Next(program->Name) != tkIdentifier)
        ErrorAtScan(1, QStringLiteral("jméno programu"));
    QElapsedTimer sinceMessages;
    if (progress_) {
        progress_->StartProgress(QStringLiteral("Compiling: ") + program->Name, 0, int(pre_.GetLines().size()));
        sinceMessages.start();
        pre_.OnLine = [&](int line) {
            progress_->ShowProgressText(QStringLiteral("Line no.") + QString::number(line));
            progress_->ShowProgress(line);
            // Lines can pass very quickly, so the message queue is run at most once per 50 ms to
            // keep the window responsive without slowing the compile.
            if (sinceMessages.elapsed() >= 50) {
                framework::Application().ProcessMessages();
                sinceMessages.restart();
            }
        };
    }
    // Ends the progress display on normal return and on a thrown error alike. Being declared after
    // sinceMessages it is destroyed first, so the callback that captured the timer by reference is
    // gone before the timer is.
    struct TProgressEnd {
        TProgramCompiler& c;
        ~TProgressEnd()
        {
            c.pre_.OnLine = nullptr;
            if (c.progress_ && c.progress_->InProgress())
                c.progress_->EndProgress();
        }
    } progressEnd{*this};
    Expect(tkSemicolon, QStringLiteral(";"));
    // The program scope is marked as a routine with Calls = 0, so none of its variables is treated
    // as a reference.
    blocks_.push_back({program.get(), {}, 0, true});
    // The built-in variables take slots 0, 1 and 2. Variables and Names must grow together,
    // because a position in Names is used as the slot number in the block. They go in before the
    // routines are compiled so that routine bodies can use them.
    for (const char* name : {"WORLD", "MAINTOOL", "ACTIVEELEMENT"}) {
        const bool tool = qstrcmp(name, "MAINTOOL") == 0;
        program->Variables().push_back({TType::_Pointer, tool ? QStringLiteral("TTOOL") : QStringLiteral("TELEMENT"),
                                        QLatin1String(name)});
        CurrentBlock().Names.append(QLatin1String(name));
    }
    // Routines are compiled before the program body. Variables declared in that body are therefore
    // not yet in scope for them; from the program scope they see just the built-in ones.
    for (int t = Next(); t == tkProcedure || t == tkFunction; t = Next()) {
        // CompileRoutine reads the PROCEDURE or FUNCTION keyword itself to tell the two apart, so
        // the token is handed back.
        pre_.PushBack();
        program->Subroutines().push_back(CompileRoutine());
        ExpectAtScan(tkSemicolon, QStringLiteral(";"));
    }
    pre_.PushBack();
    Expect(tkBegin, QStringLiteral("BEGIN"));
    program->SetLineNumber(pre_.RealLine());
    CompileBody(*program);
    // The full stop is tested as the character at the scan position directly after END, then
    // consumed as a token; nothing but the end of the text may follow.
    if (pre_.CurrentChar() != u'.')
        ErrorAtScan(1, QStringLiteral("."));
    Next();
    if (Next() != tkEndOfText)
        ErrorAtToken(1, QStringLiteral("konec souboru"));
    blocks_.pop_back();
    program_ = nullptr;
    return program;
}

void TProgramCompiler::CompileBody(TKemBlock& block)
{
    CompileLinesUntil(block.Lines(), tkEnd);
}

// Reads statements up to and including endToken. Each one needs its semicolon, the last one too:
// "x := 1 END" fails. Statements that produce no node, such as an empty one or a declaration
// without a value, are not stored. A missing end token does not loop forever, because
// CompileStatement raises error 17 at the end of the text.
void TProgramCompiler::CompileLinesUntil(TLines& lines, int endToken)
{
    for (int t = Next(); t != endToken; t = Next()) {
        pre_.PushBack();
        if (TLinePtr line = CompileStatement())
            lines.push_back(std::move(line));
        Expect(tkSemicolon, QStringLiteral(";"));
    }
}

// Compiles one routine with its nested ones. The header is registered early so the name is taken,
// and gets its parameters before nested routines and the body are read, which lets both call this
// routine, recursively too.
std::unique_ptr<TKemProc> TProgramCompiler::CompileRoutine()
{
    const TNestingLevel level(*this);
    const int kind = Next();
    if (kind != tkProcedure && kind != tkFunction)
        ErrorAtToken(1, QStringLiteral("PROCEDURE nebo FUNCTION"));
    const bool isFunction = kind == tkFunction;
    QString name;
    if (Next(name) != tkIdentifier)
        ErrorAtToken(1, isFunction ? QStringLiteral("jmeno funkce") : QStringLiteral("jmeno procedury"));
    name = name.toUpper();
    // Must run before the header is pushed, or the routine would collide with itself. Names of
    // routines nested in an earlier sibling are already dropped and may be used again.
    if (IsRoutineName(name))
        ErrorAtScan(21);
    std::unique_ptr<TKemProc> routine = isFunction ? std::make_unique<TKemFunc>() : std::make_unique<TKemProc>();
    // The raw pointer stays valid when the unique_ptr is later moved into the parent's
    // Subroutines, since moving it does not move the routine object.
    headers_.push_back({name, routine.get(), isFunction, {}});
    // An index is kept rather than a reference because nested routines append to headers_ and may
    // relocate its entries.
    const size_t headerIndex = headers_.size() - 1;
    std::vector<TVarCompileInfo> params;
    // RESULT goes in first so that params[0] can receive the return type later, and so that a
    // function parameter with the same name is refused as a duplicate.
    if (isFunction)
        params.push_back({QStringLiteral("RESULT"), false, 0, TType::_Other, {}});
    blocks_.push_back({routine.get(), {}, 0, true});

    if (Next() == tkLParen) {
        if (Next() != tkRParen) {
            pre_.PushBack();
            // One pass per group such as "VAR A, B: INTEGER". VAR applies to its own group and has
            // to be repeated for the next one.
            for (;;) {
                const bool byRef = Next() == tkVar;
                if (!byRef)
                    pre_.PushBack();
                // The type follows the names, so the start of the group is remembered and the type
                // is written back to each parameter from there on.
                const size_t groupStart = params.size();
                for (;;) {
                    QString param;
                    if (Next(param) != tkIdentifier)
                        ErrorAtToken(1, QStringLiteral("identifikátor proměnné"));
                    param = param.toUpper();
                    for (const TVarCompileInfo& p : params)
                        if (p.Name == param)
                            ErrorAtToken(21);
                    params.push_back({param, byRef, 0, TType::_Other, {}});
                    const int t = Next();
                    if (t == tkComma)
                        continue;
                    if (t == tkColon)
                        break;
                    ErrorAtToken(1, QStringLiteral(":"));
                }
                QString typeText;
                const int typeToken = Next(typeText);
                TType type;
                QString typeName;
                ReadType(typeToken, typeText, type, typeName, false);
                for (size_t i = groupStart; i < params.size(); ++i) {
                    params[i].Kind = type;
                    params[i].TypeName = typeName;
                }
                const int t = Next();
                if (t == tkSemicolon)
                    continue;
                if (t == tkRParen)
                    break;
                ErrorAtToken(1, QStringLiteral(")"));
            }
        }
    } else {
        pre_.PushBack();
    }
    if (isFunction) {
        Expect(tkColon, QStringLiteral(":"));
        QString typeText;
        const int typeToken = Next(typeText);
        ReadType(typeToken, typeText, params[0].Kind, params[0].TypeName, false);
    }
    Expect(tkSemicolon, QStringLiteral(";"));
    // For a function the count includes RESULT.
    if (int(params.size()) > MaxVariables)
        ErrorAtScan(18);

    // By-reference parameters first, then RESULT and the value parameters.
    int index = 0;
    // Example: a function with (A: INTEGER; VAR B: INTEGER) has params RESULT, A, B. B gets index
    // 0, calls becomes 1, then RESULT gets 1 and A gets 2.
    for (TVarCompileInfo& p : params)
        if (p.ByRef)
            p.Index = index++;
    const int calls = index;
    for (TVarCompileInfo& p : params)
        if (!p.ByRef)
            p.Index = index++;
    routine->Calls = calls;
    routine->Variables().resize(params.size());
    // FindVariable compares slots with this copy of the count, so it has to equal routine->Calls.
    CurrentBlock().Calls = calls;
    // Sized in advance because the loop below fills the names by slot, not in the order of params.
    CurrentBlock().Names = QStringList(QList<QString>(qsizetype(params.size())));
    for (const TVarCompileInfo& p : params) {
        // By-reference parameters carry a trailing + in the block's variable list. The scope's
        // Names hold the name without it, and lookups go through those.
        routine->Variables()[size_t(p.Index)] = {p.Kind, p.TypeName, p.ByRef ? p.Name + u'+' : p.Name};
        CurrentBlock().Names[p.Index] = p.Name.left(30);
    }
    // Callers do not pass RESULT, so it is removed from the header. The remaining entries keep
    // their source order and the Index already assigned.
    if (isFunction)
        params.erase(params.begin());
    headers_[headerIndex].Params = params;

    for (int t = Next(); t == tkProcedure || t == tkFunction; t = Next()) {
        pre_.PushBack();
        routine->Subroutines().push_back(CompileRoutine());
        ExpectAtScan(tkSemicolon, QStringLiteral(";"));
    }
    pre_.PushBack();
    Expect(tkBegin, QStringLiteral("BEGIN"));
    routine->SetLineNumber(pre_.RealLine());
    CompileBody(*routine);
    blocks_.pop_back();
    // Drops the headers of the nested routines, which end with this one, but keeps its own so
    // later siblings can call it.
    headers_.resize(headerIndex + 1);
    return routine;
}

// Handles "a, b: INTEGER" and "a: INTEGER := 5". The caller must have just read firstName, because
// its error position is taken from the scanner. Returns null when there is no initial value, as
// the variable is then recorded in the block without a line to run.
TLinePtr TProgramCompiler::CompileDeclaration(const QString& firstName, int line)
{
    TKemBlock* block = CurrentBlock().Block;
    std::vector<int> declared;
    QString name = firstName;
    int nameLine = pre_.RealLine(), namePos = pre_.RealPos();
    (void)line;
    for (;;) {
        const QString upper = name.toUpper().left(30);
        // Looks at the current scope alone, so an inner BEGIN block may reuse an outer name.
        if (CurrentBlock().Names.contains(upper))
            throw TCompilerError(11, QString(), namePos, nameLine);
        const int separator = Next();
        const int index = int(block->Variables().size());
        if (index >= MaxVariables)
            ErrorAtToken(5);
        // The type is not known yet, so the slot starts as Other and is patched after the colon.
        // Recording the name at once is what makes "a, a: INTEGER" fail.
        block->Variables().push_back({TType::_Other, {}, upper});
        CurrentBlock().Names.append(upper);
        declared.push_back(index);
        if (separator == tkColon)
            break;
        if (separator != tkComma)
            ErrorAtToken(1, QStringLiteral(":"));
        if (Next(name) != tkIdentifier)
            ErrorAtToken(1, QStringLiteral("název proměnné"));
        nameLine = pre_.RealLine();
        namePos = pre_.RealPos();
    }
    QString typeText;
    const int typeToken = Next(typeText);
    TType kind;
    QString typeName;
    ReadType(typeToken, typeText, kind, typeName, true);
    for (int i : declared) {
        block->Variables()[size_t(i)].VarType = kind;
        block->Variables()[size_t(i)].TypeName = typeName;
    }
    // An initial value is accepted for a single variable. After a list the := stays unread and
    // fails at the semicolon check of the caller.
    if (declared.size() != 1)
        return nullptr;
    if (Next() != tkAssign) {
        pre_.PushBack();
        return nullptr;
    }
    // Saved before the expression is read, so that a type mismatch is reported right after the :=
    // and not at the end of the expression.
    const int assignLine = pre_.Line(), assignPos = pre_.Pos();
    auto target = std::make_unique<TNormalVariable>(block, declared.front());
    TOperatorPtr source = CompileExpression();
    if (!KindsFit(target->PrepareKinds(), source->PrepareKinds()))
        throw TCompilerError(8, QString(), assignPos, assignLine);
    return std::make_unique<TAssignLine>(std::move(target), std::move(source));
}

// ---- statements -------------------------------------------------------------

TLinePtr TProgramCompiler::CompileStatement()
{
    const TNestingLevel level(*this);
    const int t = Next();
    const int line = pre_.RealLine();
    pre_.PushBack();
    TLinePtr node;
    switch (t) {
    case tkBegin: node = CompileBegin(); break;
    case tkIf: node = CompileIf(); break;
    case tkCase: node = CompileCase(); break;
    case tkWhile: node = CompileWhile(); break;
    case tkRepeat: node = CompileRepeat(); break;
    case tkFor: node = CompileFor(); break;
    case tkTry: node = CompileTry(); break;
    // The semicolon stays pending, because the caller expects one after the empty statement as
    // well.
    case tkSemicolon: return nullptr;
    case tkEndOfText: ErrorAtToken(17);
    default: node = CompileOther(); break;
    }
    if (node)
        node->SetLineNumber(line);
    return node;
}

// Tells apart statements without a keyword: a procedure call, a declaration, an assignment, or a
// function or tool call. The order matters, as each test needs more lookahead than the one before.
TLinePtr TProgramCompiler::CompileOther()
{
    QString text;
    const int t = Next(text);
    const int startLine = pre_.RealLine(), startPos = pre_.RealPos();
    if (t == tkIdentifier && pre_.CurrentChar() == u'(' && IsProcedureName(text)) {
        pre_.PushBack();
        return std::make_unique<TExprLine>(CompileCall());
    }
    // A call of a name that is neither a routine nor a tool: a routine not
    // (or no longer) visible here.
    if (t == tkIdentifier && pre_.CurrentChar() == u'(' && !IsRoutineName(text)) {
        QString className = text;
        framework::EnsureTPrefix(className);
        const TClassRef cls = framework::FindElementClass(className);
        if (!cls || !cls->InheritsFrom(&framework::TTool::StaticClass()))
            ErrorAtToken(15);
    }
    if (t == tkIdentifier) {
        // A comma or colon after the first name means a declaration. ":=" is a token of its own,
        // so an assignment is not mistaken for one.
        const int separator = Next();
        if (separator == tkComma || separator == tkColon) {
            pre_.PushBack();
            // Reading the name again makes it the last token, which CompileDeclaration relies on
            // for its error position.
            pre_.Rewind(startLine, startPos);
            Next(text);
            return CompileDeclaration(text, startLine);
        }
    }
    pre_.Rewind(startLine, startPos);
    TOperatorPtr node = CompileTerm();
    // Anything built as a TVariable, such as a plain variable or a property at the end of a path,
    // can be assigned to.
    if (auto* variable = dynamic_cast<TVariable*>(node.get())) {
        Expect(tkAssign, QStringLiteral(":="));
        const int assignLine = pre_.Line(), assignPos = pre_.Pos();
        TOperatorPtr source = CompileExpression();
        if (!KindsFit(variable->PrepareKinds(), source->PrepareKinds()))
            throw TCompilerError(8, QString(), assignPos, assignLine);
        // variable and node refer to the same object. The release moves ownership to the typed
        // pointer, so that it is deleted once.
        node.release();
        return std::make_unique<TAssignLine>(std::unique_ptr<TVariable>(variable), std::move(source));
    }
    // Other terms, such as a constant or a product, have no effect as a statement and end in the
    // syntax error below.
    if (dynamic_cast<TCaller*>(node.get()) || dynamic_cast<TToolOperator*>(node.get()))
        return std::make_unique<TExprLine>(std::move(node));
    throw TCompilerError(3, QString(), startPos, startLine);
}

// Arguments are read in source order, while each carries the slot number assigned in
// CompileRoutine. For the parameters (A; VAR B) of a function, A goes to slot 2 and B to slot 0.
// The bracket must follow the name even when there are no parameters.
std::unique_ptr<TProcCaller> TProgramCompiler::CompileCall()
{
    QString name;
    if (Next(name) != tkIdentifier)
        ErrorAtToken(1, QStringLiteral("identifikátor procedury"));
    const TProcHeaderInfo* found = FindHeader(name.toUpper());
    if (!found)
        ErrorAtToken(15);
    const TProcHeaderInfo header = *found;
    if (pre_.CurrentChar() != u'(')
        ErrorAtScan(1, QStringLiteral("("));
    Next();
    auto caller = std::make_unique<TProcCaller>(header.Routine);
    for (size_t i = 0; i < header.Params.size(); ++i) {
        const TVarCompileInfo& p = header.Params[i];
        TParametr argument;
        argument.Index = p.Index;
        if (!p.ByRef) {
            argument.Value = CompileExpression();
            if (!Accepts(p.Kind, argument.Value->PrepareKinds()))
                ErrorAtScan(8);
        } else {
            // A by-reference argument must be a bare variable name, because the routine needs a
            // variable to refer to; an expression or a property path is refused.
            QString variableName;
            if (Next(variableName) != tkIdentifier)
                ErrorAtToken(1, QStringLiteral("proměnnou"));
            std::unique_ptr<TNormalVariable> variable = FindVariable(variableName);
            if (!variable)
                ErrorAtToken(1, QStringLiteral("proměnnou"));
            const TType vk = variable->GetType();
            bool fits = false;
            switch (p.Kind) {
            // Besides the same type, a Float parameter takes an Integer variable and a String
            // parameter takes a Char variable. Pointers need a variable whose class is the
            // parameter's class or descends from it.
            case TType::_Float: fits = vk == TType::_Float || vk == TType::_Integer; break;
            case TType::_String: fits = vk == TType::_String || vk == TType::_Char; break;
            case TType::_Pointer: {
                const TClassRef own = framework::FindElementClass(variable->GetTypeName());
                const TClassRef wanted = framework::FindElementClass(p.TypeName);
                fits = vk == TType::_Pointer && own && wanted && own->InheritsFrom(wanted);
                break;
            }
            default: fits = vk == p.Kind;
            }
            if (!fits)
                ErrorAtScan(8);
            argument.Reference = std::move(variable);
        }
        caller->AddArgument(std::move(argument));
        // With too few arguments the comma is missing here; with too many the closing bracket is
        // missing after the loop.
        if (i + 1 < header.Params.size())
            ExpectAtScan(tkComma, QStringLiteral(","));
    }
    ExpectAtScan(tkRParen, QStringLiteral(")"));
    return caller;
}

TLinePtr TProgramCompiler::CompileBegin()
{
    Expect(tkBegin, QStringLiteral("BEGIN"));
    auto block = std::make_unique<TKemBlock>();
    // The block gets a scope of its own, so variables declared inside are stored in it and their
    // names disappear at END.
    blocks_.push_back({block.get(), {}, 0, false});
    CompileLinesUntil(block->Lines(), tkEnd);
    blocks_.pop_back();
    return block;
}

TLinePtr TProgramCompiler::CompileIf()
{
    Expect(tkIf, QStringLiteral("IF"));
    TOperatorPtr condition = CompileExpression();
    if (!condition->CanBe(TType::_Boolean))
        ErrorAtToken(1, QStringLiteral("logický výraz"));
    Expect(tkThen, QStringLiteral("THEN"));
    TLinePtr thenLine = CompileStatement();
    TLinePtr elseLine;
    // After the THEN statement either ELSE or a semicolon must follow, and the semicolon is left
    // for the enclosing list. An inner IF reads first, so ELSE belongs to the nearest one.
    const int t = Next();
    if (t == tkElse)
        elseLine = CompileStatement();
    else if (t == tkSemicolon)
        pre_.PushBack();
    else
        ErrorAtToken(1, QStringLiteral("ELSE"));
    return std::make_unique<TIfLine>(std::move(condition), std::move(thenLine), std::move(elseLine));
}

// The control variable must already be declared, as Char or Integer, and is given by name alone.
// Both bounds must be able to have that very kind; the widenings of KindsFit do not apply.
TLinePtr TProgramCompiler::CompileFor()
{
    Expect(tkFor, QStringLiteral("FOR"));
    QString name;
    if (Next(name) != tkIdentifier)
        ErrorAtToken(1, QStringLiteral("proměnnou"));
    std::unique_ptr<TNormalVariable> variable = FindVariable(name);
    if (!variable)
        ErrorAtToken(1, QStringLiteral("proměnnou"));
    const TType kind = variable->GetType();
    if (kind != TType::_Char && kind != TType::_Integer)
        ErrorAtToken(6);
    Expect(tkAssign, QStringLiteral(":="));
    TOperatorPtr start = CompileExpression();
    if (!start->CanBe(kind))
        ErrorAtToken(8);
    const int direction = Next();
    if (direction != tkTo && direction != tkDownto)
        ErrorAtToken(1, QStringLiteral("TO(DOWNTO)"));
    TOperatorPtr end = CompileExpression();
    if (!end->CanBe(kind))
        ErrorAtToken(8);
    Expect(tkDo, QStringLiteral("DO"));
    TLinePtr body = CompileStatement();
    return std::make_unique<TForLine>(std::move(variable), std::move(start), std::move(end), direction == tkTo,
                                      std::move(body));
}

TLinePtr TProgramCompiler::CompileWhile()
{
    Expect(tkWhile, QStringLiteral("WHILE"));
    TOperatorPtr condition = CompileExpression();
    if (!condition->CanBe(TType::_Boolean))
        ErrorAtToken(1, QStringLiteral("logický výraz"));
    Expect(tkDo, QStringLiteral("DO"));
    TLinePtr body = CompileStatement();
    return std::make_unique<TWhileLine>(std::move(condition), std::move(body));
}

// No scope is opened for the lines, so a variable declared between REPEAT and UNTIL belongs to the
// enclosing block and can be used in the condition and afterwards.
TLinePtr TProgramCompiler::CompileRepeat()
{
    Expect(tkRepeat, QStringLiteral("REPEAT"));
    auto node = std::make_unique<TRepeatline>();
    CompileLinesUntil(node->Lines(), tkUntil);
    TOperatorPtr condition = CompileExpression();
    if (!condition->CanBe(TType::_Boolean))
        ErrorAtToken(1, QStringLiteral("logický výraz"));
    node->SetCondition(std::move(condition));
    return node;
}

// As with REPEAT, declarations inside land in the enclosing block.
TLinePtr TProgramCompiler::CompileTry()
{
    Expect(tkTry, QStringLiteral("TRY"));
    auto node = std::make_unique<TProtectBlock>();
    CompileLinesUntil(node->Lines(), tkEnd);
    return node;
}

TLinePtr TProgramCompiler::CompileCase()
{
    Expect(tkCase, QStringLiteral("CASE"));
    TOperatorPtr selector = CompileExpression();
    const TKinds kinds = selector->PrepareKinds();
    if (!kinds.CanBe(TType::_Char) && !kinds.CanBe(TType::_Integer) && !kinds.CanBe(TType::_Boolean)
        && !kinds.CanBe(TType::_String) && !kinds.CanBe(TType::_Float))
        ErrorAtToken(7);
    Expect(tkOf, QStringLiteral("OF"));
    auto node = std::make_unique<TCaseLine>(std::move(selector));
    QString text;
    int t = Next(text);
    // At least one label is required, since END straight after OF is not a constant. A label is a
    // single literal and is not compared with the selector's kinds or with earlier labels here.
    for (;;) {
        TKemValue label;
        switch (t) {
        case tkTrue: label = TKemValue::Boolean(true); break;
        case tkFalse: label = TKemValue::Boolean(false); break;
        case tkIntegerNumber: label = TKemValue::Integer(IntegerLiteral(text)); break;
        case tkReal: label = TKemValue::Float(framework::StrToFloatDotOrComma(text)); break;
        // Stored as a String even for one character, unlike in CompileFactor, where a quoted 'a'
        // becomes a Char.
        case tkStringLiteral: label = TKemValue::String(Unquoted(text)); break;
        default: ErrorAtToken(1, QStringLiteral("konstantu"));
        }
        Expect(tkColon, QStringLiteral(":"));
        node->AddBranch(std::move(label), CompileStatement());
        t = Next(text);
        if (t == tkEnd)
            break;
        if (t == tkElse) {
            node->SetElse(CompileStatement());
            break;
        }
    }
    return node;
}

// ---- expressions ------------------------------------------------------------

void TProgramCompiler::RequireKinds(TKemOperator& node)
{
    if (!node.HasAnyKind())
        ErrorAtScan(8);
}

// Lowest precedence, with at most one relation. AND binds tighter, so "x > 1 AND y > 2" is read as
// x > (1 AND y) with the second > left over; each comparison needs brackets.
TOperatorPtr TProgramCompiler::CompileExpression()
{
    TOperatorPtr left = CompileSimple();
    const int t = Next();
    if (t == tkEquals || t == tkLess || t == tkGreater || t == tkLessEqual || t == tkGreaterEqual || t == tkNotEqual) {
        TOperatorPtr node = Relation(t, std::move(left), CompileSimple());
        RequireKinds(*node);
        return node;
    }
    pre_.PushBack();
    return left;
}

TOperatorPtr TProgramCompiler::CompileSimple()
{
    // A sign is accepted at the start of a sum and not in front of a factor: "2 * -3" is a syntax
    // error, "2 * (-3)" is not.
    const int sign = Next();
    if (sign != tkPlus && sign != tkMinus)
        pre_.PushBack();
    TOperatorPtr node = CompileTerm();
    // Each round wraps the tree built so far as the left operand, so 10 - 3 - 2 groups as (10 - 3)
    // - 2.
    for (;;) {
        const int t = Next();
        if (t == tkOr)
            node = Binary<TKemOr>(std::move(node), CompileTerm());
        else if (t == tkPlus)
            node = Binary<TKemPlus>(std::move(node), CompileTerm());
        else if (t == tkMinus)
            node = Binary<TKemMinus>(std::move(node), CompileTerm());
        else {
            pre_.PushBack();
            break;
        }
        RequireKinds(*node);
    }
    if (sign == tkMinus) {
        auto negation = std::make_unique<TKemUnMinus>();
        negation->SetOperand(std::move(node));
        RequireKinds(*negation);
        return negation;
    }
    return node;
}

// Same scheme as CompileSimple, one precedence level higher: 8 / 4 / 2 groups as (8 / 4) / 2.
TOperatorPtr TProgramCompiler::CompileTerm()
{
    TOperatorPtr node = CompileFactor();
    for (;;) {
        const int t = Next();
        if (t == tkAnd)
            node = Binary<TKemAnd>(std::move(node), CompileFactor());
        else if (t == tkMod)
            node = Binary<TKemMod>(std::move(node), CompileFactor());
        else if (t == tkDiv)
            node = Binary<TKemDiv>(std::move(node), CompileFactor());
        else if (t == tkTimes)
            node = Binary<TKemKrat>(std::move(node), CompileFactor());
        else if (t == tkSlash)
            node = Binary<TKemDeleno>(std::move(node), CompileFactor());
        else {
            pre_.PushBack();
            return node;
        }
        RequireKinds(*node);
    }
}

TOperatorPtr TProgramCompiler::CompileFactor()
{
    // NOT and brackets come back through here, so this level bounds the recursion of nested
    // expressions.
    const TNestingLevel level(*this);
    QString text;
    const int t = Next(text);
    switch (t) {
    case tkNot: {
        auto node = std::make_unique<TKemNot>();
        // NOT takes one factor, so "NOT a = b" compares (NOT a) with b.
        node->SetOperand(CompileFactor());
        RequireKinds(*node);
        return node;
    }
    case tkNil:
    case tkDot:
    case tkLBracket:
    case tkElementDivider:
    case tkOwnerDivider:
    case tkIdentifier:
        pre_.PushBack();
        return CompilePath();
    case tkTrue: return std::make_unique<TKemConst>(TKemValue::Boolean(true));
    case tkFalse: return std::make_unique<TKemConst>(TKemValue::Boolean(false));
    case tkLParen: {
        TOperatorPtr node = CompileExpression();
        ExpectAtScan(tkRParen, QStringLiteral(")"));
        return node;
    }
    case tkReal: return std::make_unique<TKemConst>(TKemValue::Float(framework::StrToFloatDotOrComma(text)));
    case tkIntegerNumber: return std::make_unique<TKemConst>(TKemValue::Integer(IntegerLiteral(text)));
    case tkStringLiteral: {
        const QString inner = Unquoted(text);
        // A single-quoted literal of at most one character is a Char: 'a' gives a Char and 'ab' a
        // String. Char still fits a String target through KindsFit.
        if (text.startsWith(u'\'') && inner.size() <= 1)
            return std::make_unique<TKemConst>(TKemValue::Char(TextChar(inner)));
        return std::make_unique<TKemConst>(TKemValue::String(inner));
    }
    default: ErrorAtToken(3);
    }
}

// Finds the object a path starts from and lets CompileSteps add the rest. A path that opens with a
// divider or bracket starts from the active element.
TOperatorPtr TProgramCompiler::CompilePath()
{
    QString text;
    const int t = Next(text);
    switch (t) {
    case tkNil: return CompileSteps(std::make_unique<TKemConst>(TKemValue::Reference(nullptr)), false);
    case tkDot:
    case tkLBracket:
    case tkElementDivider:
    case tkOwnerDivider:
    case tkOwnerIndex:
        pre_.PushBack();
        return CompileSteps(ActiveElement(), true);
    case tkIdentifier:
        if (pre_.CurrentChar() == u'(') {
            // Directly before a bracket a routine name wins over a tool; any other name is tried
            // as a tool applied to the active element.
            if (IsRoutineName(text)) {
                pre_.PushBack();
                return CompileSteps(CompileCall(), false);
            }
            return CompileSteps(CompileToolCall(ActiveElement(), t, text), false);
        }
        if (std::unique_ptr<TNormalVariable> variable = FindVariable(text))
            return CompileSteps(std::move(variable), false);
        // An unknown name is not an error at this point: it is taken as a property of the active
        // element.
        return CompileSteps(std::make_unique<TPropVariable>(ActiveElement(), text), false);
    default: ErrorAtToken(3);
    }
}

// The name must touch the divider before it; a blank or the end of the text there is an error. A
// quoted name needs at least one character, hence the size above 2.
QString TProgramCompiler::ReadStepName(const QString& argument)
{
    const QChar c = pre_.CurrentChar();
    if (c.isNull() || c == u' ')
        ErrorAtScan(1, argument);
    QString text;
    const int t = Next(text);
    if (t == tkIdentifier)
        return text;
    if (t == tkStringLiteral && text.size() > 2)
        return Unquoted(text);
    ErrorAtScan(1, argument);
}

// Wraps the node once per step, so "a.b[2]" becomes element 2 of property b of a. firstStepForced
// is for a path whose first token was pushed back: the first round then takes that token without
// testing the character at the scan position.
TOperatorPtr TProgramCompiler::CompileSteps(TOperatorPtr node, bool firstStepForced)
{
    bool first = true;
    // Each step nests the path so far inside the next one.
    TNestingLevel levels(*this, 0);
    for (;;) {
        const QChar c = pre_.CurrentChar();
        const QString& owner = pre_.OwnerDivider();
        const QString& element = pre_.ElementDivider();
        // A quick test on the first character, as the dividers are configurable and may be empty.
        // The token read below decides, and one that is no step is handed back.
        const bool step = firstStepForced || c == u'.' || c == u'[' || (!owner.isEmpty() && c == owner[0])
                       || (!element.isEmpty() && c == element[0]);
        if (!firstStepForced && (!step || c.isNull()))
            return node;
        firstStepForced = false;
        levels.Deeper();
        // Just the starting object is checked: it must possibly be a Pointer or of unknown kind,
        // so a path on a number is refused.
        if (first) {
            const TKinds kinds = node->PrepareKinds();
            if (!kinds.CanBe(TType::_Pointer) && !kinds.CanBe(TType::_Other))
                ErrorAtToken(9);
            first = false;
        }
        QString text;
        const int t = Next(text);
        switch (t) {
        case tkDot: {
            const int nameLine = pre_.Line(), namePos = pre_.Pos();
            const QString name = ReadStepName(QStringLiteral("název property"));
            if (pre_.CurrentChar() == u'(') {
                // The bracket shows that the name is a tool, so it is read again from just after
                // the dot to pass on its token kind and raw text, which CompileToolCall checks
                // itself.
                pre_.Rewind(nameLine, namePos);
                QString nameText;
                const int nameToken = Next(nameText);
                node = CompileToolCall(std::move(node), nameToken, nameText);
            } else {
                node = std::make_unique<TPropVariable>(std::move(node), name);
            }
            break;
        }
        case tkLBracket:
        case tkOwnerIndex: {
            // The index is a term, so a sum needs its own brackets: "[(i + 1)]".
            TOperatorPtr index = CompileTerm();
            if (!index->PrepareKinds().Integral())
                ErrorAtToken(8);
            ExpectAtScan(tkRBracket, QStringLiteral("]"));
            node = std::make_unique<TElementByNumberOperator>(std::move(node), std::move(index), t == tkOwnerIndex);
            break;
        }
        case tkElementDivider:
        case tkOwnerDivider: {
            const QString name = ReadStepName(QStringLiteral("jméno prvku"));
            node = std::make_unique<TElementOperator>(std::move(node), name, t == tkOwnerDivider);
            break;
        }
        default:
            pre_.PushBack();
            return node;
        }
    }
}

// Builds a tool node with input as its operand. Arguments may be named, "property: value", or
// positional, and both forms are resolved to a property index of the tool class.
TOperatorPtr TProgramCompiler::CompileToolCall(TOperatorPtr input, int nameToken, const QString& nameText)
{
    QString name;
    if (nameToken == tkIdentifier)
        name = nameText;
    else if (nameToken == tkStringLiteral) {
        name = Unquoted(nameText);
        if (name.isEmpty())
            ErrorAtToken(1, QStringLiteral("název nástoje"));
    } else {
        ErrorAtToken(3);
    }
    framework::EnsureTPrefix(name);
    const TClassRef cls = framework::FindElementClass(name);
    if (!cls || !cls->InheritsFrom(&framework::TTool::StaticClass()))
        ErrorAtToken(13);
    auto node = std::make_unique<TToolOperator>(cls);
    node->SetOperand(std::move(input));
    if (pre_.CurrentChar() != u'(')
        ErrorAtScan(1, QStringLiteral("("));
    Next();
    if (Next() == tkRParen)
        return node;
    pre_.PushBack();
    int positional = -1;
    std::vector<int> given;
    for (;;) {
        QString argument;
        const int t = Next(argument);
        // Taken before the lookahead for the colon, so that Rewind can return to the start of the
        // argument.
        const int argLine = pre_.RealLine(), argPos = pre_.RealPos();
        if (t == tkColon)
            ErrorAtToken(1, QStringLiteral("název property"));
        QString property;
        // The second token is read only after an identifier. If no colon follows, Rewind returns
        // to the start and the text is read as a value.
        if (t == tkIdentifier && Next() == tkColon) {
            property = argument;
        } else {
            pre_.Rewind(argLine, argPos);
            ++positional;
            // The name of a positional argument is known to a tool object, not to its class, so a
            // temporary one is created just to ask. Named arguments do not advance the count: in
            // (1, X: 5, 2) the 2 is positional argument 1.
            framework::TOwned<framework::TPersistent> instance(cls->Create());
            if (instance && instance->Is<framework::TTool>())
                property = static_cast<framework::TTool*>(instance.get())->GetArgumentName(positional);
        }
        const int index = property.isEmpty() ? -1 : cls->FindProp(property);
        // Covers an unknown property name as well as more positional arguments than the tool has
        // names for.
        if (index < 0)
            throw TCompilerError(14, QString(), argPos, argLine);
        // Comparing indexes also catches a property given once by position and once by name.
        if (std::find(given.begin(), given.end(), index) != given.end())
            throw TCompilerError(12, QString(), argPos, argLine);
        given.push_back(index);
        // Inputs are numbered one above the property index, so property 0 becomes input 1.
        node->AddInput(index + 1, CompileExpression());
        const int separator = Next();
        if (separator == tkComma)
            continue;
        if (separator == tkRParen)
            break;
        ErrorAtToken(1, QStringLiteral(","));
    }
    return node;
}

// Uses a fresh compiler for each call. Returns a complete program or throws TCompilerError at the
// first error.
std::unique_ptr<TKemProgram> CompileKem(const QStringList& lines)
{
    TProgramCompiler compiler;
    compiler.SetText(lines);
    return compiler.Compile();
}

} // namespace script
