/*
 * Wraps a row's routines and body into one program text, compiles it, runs it on the calling
 * thread and folds log and outcome into one string. A compile error returns before a run exists.
 */
#include "script/kem/tests/programrun.h"

#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"
#include "script/kem/tests/kemtestsupport.h"

namespace script::testing {

std::string Ran(const char* decls, const char* body)
{
    TTestWorld world;
    const QString text = QStringLiteral("PROGRAM t;\n%1BEGIN\np: KemProbe := WORLD.ObjectModel\\PROBE;\n%2\nEND.")
                             .arg(QString::fromUtf8(decls), QString::fromUtf8(body));
    std::unique_ptr<TKemProgram> program;
    try {
        program = CompileKem(text.split(u'\n'));
    } catch (const TCompilerError& e) {
        return QStringLiteral("compile E%1 %2").arg(e.ErrorCode()).arg(e.Message()).toStdString();
    }
    TKemRun run;
    const TKemRunResult result = program->RunHere(run, world.World);
    QString out = world.Probe->Log.join(u'|');
    // Line counts from 0, hence the + 1.
    if (result.End == TKemRunResult::TEnd::Error)
        out += QStringLiteral(" !E%1@%2").arg(result.Code).arg(result.Line + 1);
    if (!run.Stack.empty())
        out += QStringLiteral(" !stack");
    return out.toStdString();
}

} // namespace script::testing
