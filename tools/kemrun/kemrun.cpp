/*
 * Parses the command line into TOptions and runs one KEM program: the script is read, classes are
 * registered, a unit is opened if asked for, a world is built, and the program is compiled and
 * executed while a local event loop waits for its end. Results come back through the OUTPUT list
 * and the last run result into TOutcome; failures before the run return early with an exit code
 * and a message. The order of the locals in Run matters, since they are destroyed in reverse.
 */
#include "tools/kemrun/kemrun.h"

#include "dialogs/unitlist/seznamcelku.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/unittools.h"
#include "framework/kernel/modellock.h"
#include "framework/kernel/world.h"
#include "platform/cli/arguments.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"
#include "script/kem/kemexecution.h"
#include "script/props/properties.h"
#include "tools/cmdrun/cmdrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace kemrun {
namespace {

// The code lists of a unit's set: CISELNIK beside the set's directory (as
// the samples lie), else where the unit object looks by default.
forest::TNastaveniCelku NastaveniProData(const QString& adresar)
{
    forest::TNastaveniCelku nastaveni;
    // For /d/ZDROJ the step up gives /d, so /d/CISELNIK is taken if it is a directory; otherwise
    // the field keeps its default.
    QDir nad(QFileInfo(adresar).absoluteFilePath());
    if (nad.cdUp() && QFileInfo(nad.filePath(QStringLiteral("CISELNIK"))).isDir())
        nastaveni.AdresarCiselniku = nad.filePath(QStringLiteral("CISELNIK"));
    return nastaveni;
}

// The unit of --data with every compartment loaded (a program walks them
// all; the programs' own units keep one at a time). It enters the object
// model as "TLesniCelek", the header its first element; declared before
// the world, it outlives it (the model only refers to it).
class TDataCelku {
public:
    bool Otevri(const QString& adresar, QString& chyba)
    {
        celek_ = std::make_unique<forest::TLesniCelek>(NastaveniProData(adresar));
        if (!celek_->Otevri(adresar, chyba))
            return false;
        // Must come before the loop: with the setting left on, one compartment would be kept and a
        // program would not find the earlier ones.
        celek_->LHC()->GetOddeleniMN()->SetNechavatJenJedenPrvek(false);
        QStringList zpravy;
        while (celek_->NactiDalsiOddeleni(zpravy)) {
        }
        return true;
    }
    // Needs a successful Otevri first, as celek_ is null until then.
    void VlozDo(framework::TEntity& model) { celek_->PridejDoModelu(model); }

private:
    std::unique_ptr<forest::TLesniCelek> celek_;
};

} // namespace

bool ParseArguments(const QStringList& args, TOptions& options, QString& error)
{
    const platform::cli::TCommandLine cmd(args, {{"--compile-only"}, {"--stop-after", true}, {"--data", true}});
    options.Help = cmd.HelpAsked();
    // Help wins over errors in the other arguments, and File is still unset here, so the caller
    // has to look at Help before running.
    if (options.Help)
        return true;
    if (!cmd.Ok()) {
        error = cmd.Error();
        return false;
    }
    options.CompileOnly = cmd.Has("--compile-only");
    options.DataDir = cmd.Value("--data");
    if (cmd.Has("--stop-after")) {
        bool ok = false;
        options.StopAfterSeconds = cmd.Value("--stop-after").toDouble(&ok);
        // A negative number is refused because it means never in StopAfterSeconds; 0 is accepted
        // and gives a timer with no delay.
        if (!ok || options.StopAfterSeconds < 0) {
            error = QStringLiteral("--stop-after potřebuje počet sekund");
            return false;
        }
    }
    if (cmd.Positional().size() != 1) {
        error = cmd.Positional().isEmpty() ? QStringLiteral("chybí SOUBOR")
                                           : QStringLiteral("Nadbytečný parametr: %1").arg(cmd.Positional()[1]);
        return false;
    }
    options.File = cmd.Positional().first();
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
    cmdrun::RegisterEveryClass();
    script::RegisterPropertyClasses();
    script::RegisterKemClasses();
    dialogs::RegisterUnitListClasses();
    forest::RegisterForestUnitClasses();
    InstallMainThreadModelLock();
    // Declared above the unit and the world, so it is still held while both are destroyed.
    TModelLockGuard lock;
    // Declared before the world, so that it outlives it.
    TDataCelku data;
    if (!options.DataDir.isEmpty()) {
        QString chyba;
        if (!data.Otevri(options.DataDir, chyba)) {
            outcome.Exit = Usage;
            outcome.Error = QStringLiteral("--data: ") + chyba;
            return outcome;
        }
    }
    TOwned<TWorld> world(new TWorld);
    world->InstallApplicationHooks();
    auto* output = new TStringListElement;
    output->SetName(QStringLiteral("OUTPUT"));
    world->GetObjectModel()->SetNextElement(output);
    // A running program can change the object model, so the list is reached through a weak
    // reference at the end, not through the raw pointer.
    TWeakRef<TStringListElement> outputRef(output);
    if (!options.DataDir.isEmpty())
        data.VlozDo(*world->GetObjectModel());

    std::unique_ptr<script::TKemProgram> program;
    try {
        program = script::CompileKem(lines);
    } catch (const script::TCompilerError& error) {
        outcome.Exit = CompileFailed;
        // SourceLine counts from zero and gets 1 added, while Column is printed as it comes:
        // SourceLine 2 with Column 16 reads FILE:3:16.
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
    // The timer fires inside loop.exec(); 0.2 seconds become 200 ms, and the default -1 leaves it
    // unstarted.
    if (options.StopAfterSeconds >= 0) {
        stopTimer.setSingleShot(true);
        QObject::connect(&stopTimer, &QTimer::timeout, [&] { execution.Stop(); });
        stopTimer.start(int(options.StopAfterSeconds * 1000));
    }
    execution.Start();
    // A quit() given before exec() is lost, so a run that has already ended must not enter the
    // loop.
    if (execution.Running())
        loop.exec();
    execution.WaitForEnd();
    const script::TKemRunResult& result = execution.LastResult();
    if (result.End == script::TKemRunResult::TEnd::Error) {
        outcome.Exit = RunFailed;
        // Line counts from zero too: 3 is printed as 4, and a negative line, which has no place in
        // the source, as "?".
        outcome.Error = QStringLiteral("%1:%2: %3")
                            .arg(options.File)
                            .arg(result.Line >= 0 ? QString::number(result.Line + 1) : QStringLiteral("?"))
                            .arg(result.Message);
    } else if (result.End == script::TKemRunResult::TEnd::Stopped) {
        outcome.Exit = Stopped;
    }
    // Lines written before an error or a stop are returned as well; if the list is gone, Output
    // stays empty.
    if (TStringListElement* list = outputRef.Get())
        outcome.Output = list->Values();
    return outcome;
}

} // namespace kemrun
