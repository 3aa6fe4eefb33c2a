#pragma once
// The command language: a tool that executes lines over the element model.
// A line "left = right" assigns the value of the right path to the
// property the left path names; a line without "=" is a query whose values
// become the result lines. Paths are dotted steps from the active element
// (WORLD, ACTIVEELEMENT, SELF, variables, element-valued properties,
// elements by name), calls of built-ins (CREATE, FREE, DOIT, ...) and of
// tool classes, literals in quotes and declarations "name:TClass;".
//
// It runs one line (Line), a script file (ActualDirectory + FileName, the
// suite's .KEM files) or lines handed over with NextLine. Errors are shown
// as message boxes, or with ByDDE added to the result lines as
// "ERROR <code>: <text>"; codes 3 to 9 end only the current line, code 2
// (an error raised inside a path or a call) ends the script.
#include "framework/kernel/world.h"

namespace framework {

// A script variable; its name is upper-cased.
class TVar : public TOwnerElement {
    VARDO_CLASS(TVar, TOwnerElement)
public:
    TElement* Element() const { return element_.Get(); }
    void SetElement(TElement* element) { element_ = element; }
    TClassRef DeclaredClass() const { return class_; }
    void SetDeclaredClass(TClassRef cls) { class_ = cls; }

private:
    TWeakRef<TElement> element_;
    TClassRef class_ = nullptr;
};

// What evaluating a path reached.
struct TPropertyInfo {
    TWeakRef<TPersistent> Object; // the element reached (starts as the active element)
    bool List = false;            // the path went through ELEMENT: meant for every element of the entity
    bool Literal = false;         // Text is a quoted literal (or a tool's Result)
    bool Variable = false;        // the path named a variable (Var)
    QString Text;                 // the property name at the end of the path, or the literal
    TWeakRef<TVar> Var;
};

// The reach of a script that came from outside the program (with the
// data): the world it sees, the classes it may name, the objects it may
// touch, the properties it may write and the built-in calls it may make.
// A script without a scope reaches the whole program.
class TCommandScope {
public:
    virtual ~TCommandScope() = default;
    virtual TPersistent* World() = 0;
    virtual bool AllowsClass(TClassRef cls) = 0;
    virtual bool Contains(TPersistent* object) = 0;
    virtual bool AllowsWrite(TPersistent* object, const QString& property) = 0;
    // A built-in (CREATEELEMENT, FREE, ...) or a tool class, upper case.
    virtual bool AllowsCall(const QString& call) = 0;
};

class TCommandLine : public TTool {
    VARDO_CLASS(TCommandLine, TTool)
public:
    // The active element is the world.
    TCommandLine();

    QString GetLine() const { return line_; }
    void SetLine(const QString& line) { line_ = line; }
    void SetNextLine(const QString& line) { scriptLines_.append(line); }
    QString GetActualDirectory() const { return actualDirectory_; }
    // Appends "\" when missing ("\" for an empty value).
    void SetActualDirectory(const QString& directory);
    QString GetFileName() const { return fileName_; }
    // Clears Line and the script lines.
    void SetFileName(const QString& fileName);
    // The entity "VAR:" of the variables, made on first use.
    TEntity* GetVars();
    TVar* GetActualVar() const { return actualVar_.Get(); }
    void SetActualVar(TVar* var) { actualVar_ = var; }
    bool GetByDDE() const { return byDDE_; }
    void SetByDDE(bool byDDE) { byDDE_ = byDDE; }
    bool GetSmartMode() const { return smartMode_; }
    void SetSmartMode(bool smartMode) { smartMode_ = smartMode; }
    // Confines the script to a scope (kept by the caller, which outlives
    // the run); the active element becomes the scope's world.
    void SetScope(TCommandScope* scope);

    TPersistent* GetActiveElement() const { return activeElement_.Get(); }
    void SetActiveElement(TPersistent* element) { activeElement_ = element; }
    QStringList& GetScriptLines() { return scriptLines_; }
    // The result lines of the last line executed (and reported errors with ByDDE).
    const QStringList& GetResults() const { return results_; }
    // The first result line, empty when there is none.
    QString GetResult() const { return results_.value(0); }

    // A non-empty Input also becomes the active element.
    void SetInput(TElement* input) override;
    // Line alone, else the script lines (read from the file when there are
    // none yet); errors are reported as error 2.
    void DoIt() override;
    // Code 22 runs the next script line in SmartMode.
    void HandleMessage(TVardoMessage*& message, bool& handled) override;
    // 0 "FileName", 1 "ActualDirectory".
    QString GetArgumentName(int index) override;
    virtual void ExecuteNextLine();

    // Evaluates one line; raises what a path or a call raises.
    void ExecuteLine(const QString& line);
    void EvaluatePath(const QString& path, TPropertyInfo& side);

private:
    bool LoadScript();
    void RunScript();
    void Report(const QString& text, int code);
    void ReportLineError(const std::exception& error);
    void OutputValues(const TPropertyInfo& side);
    QString TextValue(const TPropertyInfo& side);
    TVar* FindVar(const QString& name);
    TPersistent* World();
    // Raises when a scope is set and does not hold the object.
    void RequireInScope(TPersistent* object);
    void RequireClassInScope(TClassRef cls, const QString& word);
    void RequireWriteInScope(TPersistent* target, const QString& property);
    void Step(const QString& token, TPropertyInfo& side);
    int Call(const QString& token, const QString& path, int start, int callPosition, TPropertyInfo& side,
             bool& finished);
    void CallTool(const QString& token, const QStringList& arguments, TPropertyInfo& side);
    void Declare(const QString& name, const QString& path, int start);
    void AssignActiveElement(const QString& line);
    void Assign(const QString& line);

    QString line_;
    QString actualDirectory_;
    QString fileName_;
    TWeakRef<TEntity> vars_;
    TWeakRef<TVar> actualVar_;
    bool byDDE_ = false;
    bool smartMode_ = false;
    QStringList scriptLines_;
    QStringList results_;
    TWeakRef<TPersistent> activeElement_;
    int index_ = 0;
    bool commentBlock_ = false;
    TPropertyInfo left_;
    TPropertyInfo right_;
    TCommandScope* scope_ = nullptr;
};

// Registers the classes of the command language (TCommandLine).
void RegisterCommandClasses();

} // namespace framework
