#include "tools/kemrun/kemrun.h"

#include "dialogs/unitlist/seznamcelku.h"
#include "framework/kernel/modellock.h"
#include "framework/kernel/world.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"
#include "script/kem/kemexecution.h"
#include "script/props/properties.h"
#include "tools/cmdrun/cmdrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace kemrun {

bool ParseArguments(const QStringList& args, TOptions& options, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--compile-only")) {
            options.CompileOnly = true;
        } else if (a == QLatin1String("--stop-after") || a == QLatin1String("--data")) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            const QString value = args[++i];
            if (a == QLatin1String("--data")) {
                options.DataDir = value;
                continue;
            }
            bool ok = false;
            options.StopAfterSeconds = value.toDouble(&ok);
            if (!ok || options.StopAfterSeconds < 0) {
                error = QStringLiteral("--stop-after needs a number of seconds");
                return false;
            }
        } else if (a.startsWith(QLatin1String("--")) || !options.File.isEmpty()) {
            error = QStringLiteral("unexpected argument ") + a;
            return false;
        } else {
            options.File = a;
        }
    }
    if (options.File.isEmpty()) {
        error = QStringLiteral("no FILE given");
        return false;
    }
    return true;
}

TOutcome Run(const TOptions& options)
{
    using namespace framework;
    TOutcome outcome;
    QStringList lines;
    if (!cmdrun::ReadScript(options.File, lines)) {
        outcome.Exit = Usage;
        outcome.Error = options.File + QStringLiteral(": soubor nelze přečíst");
        return outcome;
    }
    if (!options.DataDir.isEmpty()) {
        outcome.Exit = Usage;
        outcome.Error = QStringLiteral("--data: objekt lesního celku zatím není k dispozici");
        return outcome;
    }
    cmdrun::RegisterEveryClass();
    script::RegisterPropertyClasses();
    script::RegisterKemClasses();
    dialogs::RegisterUnitListClasses();
    InstallMainThreadModelLock();
    TModelLockGuard lock;
    TOwned<TWorld> world(new TWorld);
    world->InstallApplicationHooks();
    auto* output = new TStringListElement;
    output->SetName(QStringLiteral("OUTPUT"));
    world->GetObjectModel()->SetNextElement(output);
    TWeakRef<TStringListElement> outputRef(output);

    std::unique_ptr<script::TKemProgram> program;
    try {
        program = script::CompileKem(lines);
    } catch (const script::TCompilerError& error) {
        outcome.Exit = CompileFailed;
        outcome.Error = QStringLiteral("%1:%2:%3: %4")
                            .arg(options.File)
                            .arg(error.SourceLine() + 1)
                            .arg(error.Column())
                            .arg(error.Message());
        return outcome;
    }
    if (options.CompileOnly)
        return outcome;

    script::TKemExecution execution(program.get(), world.get());
    QEventLoop loop;
    execution.OnFinished = [&](const script::TKemRunResult&) { loop.quit(); };
    QTimer stopTimer;
    if (options.StopAfterSeconds >= 0) {
        stopTimer.setSingleShot(true);
        QObject::connect(&stopTimer, &QTimer::timeout, [&] { execution.Stop(); });
        stopTimer.start(int(options.StopAfterSeconds * 1000));
    }
    execution.Start();
    if (execution.Running())
        loop.exec();
    execution.WaitForEnd();
    const script::TKemRunResult& result = execution.LastResult();
    if (result.End == script::TKemRunResult::TEnd::Error) {
        outcome.Exit = RunFailed;
        outcome.Error = QStringLiteral("%1:%2: %3")
                            .arg(options.File)
                            .arg(result.Line >= 0 ? QString::number(result.Line + 1) : QStringLiteral("?"))
                            .arg(result.Message);
    } else if (result.End == script::TKemRunResult::TEnd::Stopped) {
        outcome.Exit = Stopped;
    }
    if (TStringListElement* list = outputRef.Get())
        outcome.Output = list->Values();
    return outcome;
}

} // namespace kemrun
