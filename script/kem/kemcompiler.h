#pragma once
// The KEM compiler: recursive descent over the tokens of one pre-compiler,
// building the program tree. Each construct has its own compile step; the
// compile state (visible routine headers, the stack of scopes) lives here.
// The first error ends the compilation with a TCompilerError and leaves no
// program.
#include "script/kem/kemlexer.h"
#include "script/kem/kemnodes.h"

#include <memory>

namespace framework {
class TTool;
}

namespace script {

// The scope of a program, routine or BEGIN block.
struct TBlockInfo {
    TKemBlock* Block = nullptr;
    QStringList Names; // upper case; the position is the variable's index
    int Calls = 0;     // by-reference parameters (routine scopes)
    bool IsRoutine = false;
};

struct TVarCompileInfo {
    QString Name;
    bool ByRef = false;
    int Index = 0;
    TType Kind = TType::_Other;
    QString TypeName;
};

struct TProcHeaderInfo {
    QString Name;
    TKemProc* Routine = nullptr;
    bool IsFunction = false;
    std::vector<TVarCompileInfo> Params;
};

class TProgramCompiler {
public:
    // More variables in one block give error 5; more parameters error 18.
    static constexpr int MaxVariables = 50;
    // Statements, routines, factors and path steps nested deeper than this
    // give error 22, before the compiler's own stack runs out.
    static constexpr int MaxNesting = 256;

    void SetText(const QStringList& lines) { pre_.SetText(lines); }
    TPreCompiler& PreCompiler() { return pre_; }
    // Reports the compilation through the tool's progress messages: the
    // line whenever it changes; pending messages run at most every 50 ms.
    void SetProgressTool(framework::TTool* tool) { progress_ = tool; }
    // The debug switch: the program can then take a debugger.
    void SetDebug(bool debug) { debug_ = debug; }
    // Compiles the whole text; raises TCompilerError.
    std::unique_ptr<TKemProgram> Compile();

private:
    // Levels of nesting for the life of a compile step: one at its start,
    // one more at each Deeper().
    class TNestingLevel {
    public:
        explicit TNestingLevel(TProgramCompiler& compiler, int levels = 1);
        ~TNestingLevel() { compiler_.depth_ -= levels_; }
        void Deeper();
        TNestingLevel(const TNestingLevel&) = delete;
        TNestingLevel& operator=(const TNestingLevel&) = delete;

    private:
        TProgramCompiler& compiler_;
        int levels_ = 0;
    };

    int Next(QString& text) { return pre_.NextToken(text); }
    int Next() { return pre_.NextToken(scratch_); }
    [[noreturn]] void ErrorAtToken(int code, const QString& argument = {});
    [[noreturn]] void ErrorAtScan(int code, const QString& argument = {});
    void Expect(int token, const QString& argument);
    void ExpectAtScan(int token, const QString& argument);

    // Scopes and names.
    TBlockInfo& CurrentBlock() { return blocks_.back(); }
    bool IsRoutineName(const QString& name) const;
    bool IsProcedureName(const QString& name) const;
    const TProcHeaderInfo* FindHeader(const QString& name) const;
    std::unique_ptr<TNormalVariable> FindVariable(const QString& name);
    std::unique_ptr<TNormalVariable> ActiveElement();
    void ReadType(int token, const QString& text, TType& kind, QString& typeName, bool otherIsSyntax);

    // Declarations.
    std::unique_ptr<TKemProc> CompileRoutine();
    void CompileBody(TKemBlock& block);
    TLinePtr CompileDeclaration(const QString& firstName, int line);

    // Statements.
    TLinePtr CompileStatement();
    TLinePtr CompileOther();
    TLinePtr CompileBegin();
    TLinePtr CompileIf();
    TLinePtr CompileFor();
    TLinePtr CompileWhile();
    TLinePtr CompileRepeat();
    TLinePtr CompileCase();
    TLinePtr CompileTry();
    void CompileLinesUntil(TLines& lines, int endToken);
    std::unique_ptr<TProcCaller> CompileCall();

    // Expressions and paths.
    TOperatorPtr CompileExpression();
    TOperatorPtr CompileSimple();
    TOperatorPtr CompileTerm();
    TOperatorPtr CompileFactor();
    TOperatorPtr CompilePath();
    TOperatorPtr CompileSteps(TOperatorPtr node, bool firstStepForced);
    QString ReadStepName(const QString& argument);
    TOperatorPtr CompileToolCall(TOperatorPtr input, int nameToken, const QString& nameText);
    void RequireKinds(TKemOperator& node);

    TPreCompiler pre_;
    QString scratch_;
    std::vector<TProcHeaderInfo> headers_;
    std::vector<TBlockInfo> blocks_;
    TKemProgram* program_ = nullptr;
    framework::TTool* progress_ = nullptr;
    bool debug_ = false;
    int depth_ = 0;
};

// Assignment compatibility of two nodes by their possible kinds.
bool KindsFit(TKinds target, TKinds source);

// Compiles a text; raises TCompilerError.
std::unique_ptr<TKemProgram> CompileKem(const QStringList& lines);

} // namespace script
