// The editor's speed on the generated 10,000-stand unit, each against the
// same job on the sample unit (4 compartments) measured in the same run:
// process start to the first compartment shown (a scripted run of the built
// program that shows the compartment and quits), Alt+PgDown to the next
// compartment, "Ulož oddělení" after one edit, and a refresh of the controls.
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/unitsession.h"
#include "tools/gensamples/unitgenerator.h"

#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/ui/jednopole.h"
#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <memory>

namespace {

const QString kSamples = QStringLiteral(VARDO_SAMPLES_DIR);
constexpr int kPorostu = 10000;

void CopyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()));
}

// A program directory beside a unit: the program (a hard link, so that it
// finds its settings there), vzv.ini naming the unit, the code lists, the
// template set and the cursor rules.
struct TUnit {
    QTemporaryDir tmp;
    QString program, data, exe;

    explicit TUnit(bool velky)
    {
        program = tmp.filePath(QStringLiteral("program"));
        data = tmp.filePath(QStringLiteral("LHC/ZDROJ"));
        if (velky)
            gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), tmp.filePath(QStringLiteral("LHC")),
                                     kPorostu / gensamples::kPorostuVzorku);
        else
            CopyDir(kSamples + QStringLiteral("/ZDROJ"), data);
        CopyDir(kSamples + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("LHC/PHS")));
        QDir().mkpath(program);
        exe = program + QStringLiteral("/melvoj");
        if (::link(MELVOJ_EXE, exe.toLocal8Bit().constData()) != 0)
            QFile::copy(QStringLiteral(MELVOJ_EXE), exe);
        QFile::link(kSamples + QStringLiteral("/CISELNIK"), program + QStringLiteral("/ciselnik"));
        QFile::link(kSamples + QStringLiteral("/PRAZDDATA"), program + QStringLiteral("/PRAZDDATA"));
        QFile::copy(kSamples + QStringLiteral("/PohKurz.kem"), program + QStringLiteral("/PohKurz.kem"));
        QFile ini(program + QStringLiteral("/vzv.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(("[DATABASE]\r\nDATA=" + data + "\r\n").toUtf8());
    }
};

std::map<bool, std::unique_ptr<TUnit>>& Units()
{
    static std::map<bool, std::unique_ptr<TUnit>> units;
    return units;
}

TUnit& Unit(bool velky)
{
    auto& u = Units()[velky];
    if (!u)
        u = std::make_unique<TUnit>(velky);
    return *u;
}

// --- Process start to the first compartment shown ---------------------------

void BM_StartToFirstCompartment(benchmark::State& state)
{
    TUnit& unit = Unit(state.range(0) != 0);
    const QString script = unit.tmp.filePath(QStringLiteral("start.txt"));
    QFile f(script);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("show StGrm1ODD\n");
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARDO_UI_SCRIPT"), script);
    env.insert(QStringLiteral("VARDO_UI_LOG"), unit.tmp.filePath(QStringLiteral("start.log")));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(unit.exe, {});
        process.waitForFinished(60000);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (process.exitCode() != 0)
            state.SkipWithError("the scripted run failed");
    }
    QFile log(unit.tmp.filePath(QStringLiteral("start.log")));
    log.open(QIODevice::ReadOnly);
    if (!log.readAll().startsWith("StGrm1ODD=1"))
        state.SkipWithError("the first compartment was not shown");
}
BENCHMARK(BM_StartToFirstCompartment)->Arg(0)->Arg(1)->ArgName("velky")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// --- The window in this process -----------------------------------------------

framework::TOwned<framework::TWorld>& World()
{
    static framework::TOwned<framework::TWorld> world;
    return world;
}

void EnsureWorld()
{
    auto& world = World();
    if (!world) {
        framework::RegisterKernelClasses();
        framework::RegisterCommandClasses();
        world.reset(new framework::TWorld);
    }
}

platform::ScriptedInteraction& Answers()
{
    static platform::ScriptedInteraction ui; // messages are recorded, questions answered with their default
    return ui;
}

// The windows, freed before the application.
std::map<bool, std::unique_ptr<melvoj::TMainForm>>& Forms()
{
    static std::map<bool, std::unique_ptr<melvoj::TMainForm>> forms;
    return forms;
}

melvoj::TMainForm& Form(bool velky)
{
    auto& form = Forms()[velky];
    if (!form) {
        Answers();
        EnsureWorld();
        form = std::make_unique<melvoj::TMainForm>(Unit(velky).program);
        form->show();
        QApplication::setActiveWindow(form.get());
        for (int i = 0; i < 2000 && !form->Session(); ++i)
            QTest::qWait(5);
    }
    return *form;
}

template <class T = QWidget>
T* Get(melvoj::TMainForm& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

void BM_AltPgDown(benchmark::State& state)
{
    melvoj::TMainForm& form = Form(state.range(0) != 0);
    Get(form, "StGrm1VEK")->setFocus();
    int i = 0;
    for (auto _ : state) {
        // Between the first two compartments, so that every move loads one.
        QTest::keyClick(QApplication::focusWidget(), i++ % 2 ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::AltModifier);
    }
}
BENCHMARK(BM_AltPgDown)->Arg(0)->Arg(1)->ArgName("velky")->UseRealTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SaveAfterOneEdit(benchmark::State& state)
{
    melvoj::TMainForm& form = Form(state.range(0) != 0);
    auto* field = Get<forest::ui::TStringGridMujJednoPole>(form, "StGrm1ORG_UROVEN3");
    auto* save = Get<QPushButton>(form, "ButUlOdd");
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, i++ % 2 ? "41" : "42");
        save->setFocus(); // leaving the field writes it
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(save, Qt::LeftButton);
    }
    if (form.Session()->HasChanges())
        state.SkipWithError("the compartment was not saved");
}
BENCHMARK(BM_SaveAfterOneEdit)->Arg(0)->Arg(1)->ArgName("velky")->UseRealTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Refresh(benchmark::State& state)
{
    melvoj::TMainForm& form = Form(state.range(0) != 0);
    for (auto _ : state)
        form.Refresh();
}
BENCHMARK(BM_Refresh)->Arg(0)->Arg(1)->ArgName("velky")->UseRealTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms().clear();
    World().reset();
    Units().clear();
    return 0;
}
