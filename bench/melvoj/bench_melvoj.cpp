// The editor's speed on the generated 10,000-stand unit, each against the
// same job on the sample unit (4 compartments) measured in the same run:
// process start to the first compartment shown (a scripted run of the built
// program that shows the compartment and quits; also at 1,000 and 50,000
// stands, and beside a bare Qt Widgets program that shows one window, with
// each process's peak memory), Alt+PgDown to the next compartment, "Ulož
// oddělení" after one edit, and a refresh of the controls.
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
#include "bench/common/benchmain.h"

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

#include <spawn.h>
#include <sys/wait.h>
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
// template set and the cursor rules. The unit is the sample (`porostu` 0)
// or the sample repeated to that many stands.
struct TUnit {
    QTemporaryDir tmp;
    QString program, data, exe;

    explicit TUnit(int porostu)
    {
        program = tmp.filePath(QStringLiteral("program"));
        data = tmp.filePath(QStringLiteral("LHC/ZDROJ"));
        if (porostu > 0)
            gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), tmp.filePath(QStringLiteral("LHC")),
                                     porostu / gensamples::kPorostuVzorku);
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

std::map<int, std::unique_ptr<TUnit>>& Units()
{
    static std::map<int, std::unique_ptr<TUnit>> units;
    return units;
}

TUnit& Unit(int porostu)
{
    auto& u = Units()[porostu];
    if (!u)
        u = std::make_unique<TUnit>(porostu);
    return *u;
}

TUnit& Unit(bool velky)
{
    return Unit(velky ? kPorostu : 0);
}

// The peak resident memory of a running process so far (MB), 0 when it
// has none (it ended).
double PeakOf(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Runs a program to its end: wall seconds and its peak resident memory
// (MB), or a negative time when it failed. The peak is looked at while it
// runs (the exit's own accounting would count this process's memory, which
// a spawned child shares until its exec).
std::pair<double, double> RunMeasured(const QString& exe, const QProcessEnvironment& env)
{
    const QByteArray path = exe.toLocal8Bit();
    std::vector<QByteArray> vars;
    for (const QString& v : env.toStringList())
        vars.push_back(v.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& v : vars)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        return {-1, 0};
    int status = 0;
    double peak = 0;
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0) {
        peak = std::max(peak, PeakOf(pid));
        usleep(500);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {-1, 0};
    return {seconds, peak};
}

// Times and peak memory of the iterations into the benchmark's counters.
void Measure(benchmark::State& state, const QString& exe, const QProcessEnvironment& env)
{
    double peak = 0;
    for (auto _ : state) {
        const auto [seconds, rss] = RunMeasured(exe, env);
        if (seconds < 0) {
            state.SkipWithError("the run failed");
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, rss);
    }
    state.counters["peak_rss_MB"] = peak;
}

// --- Process start to the first compartment shown ---------------------------

void BM_StartToFirstCompartment(benchmark::State& state)
{
    TUnit& unit = Unit(static_cast<int>(state.range(0)));
    const QString script = unit.tmp.filePath(QStringLiteral("start.txt"));
    QFile f(script);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("show StGrm1ODD\n");
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARDO_UI_SCRIPT"), script);
    env.insert(QStringLiteral("VARDO_UI_LOG"), unit.tmp.filePath(QStringLiteral("start.log")));
    Measure(state, unit.exe, env);
    QFile log(unit.tmp.filePath(QStringLiteral("start.log")));
    log.open(QIODevice::ReadOnly);
    if (!log.readAll().startsWith("StGrm1ODD=1"))
        state.SkipWithError("the first compartment was not shown");
}
BENCHMARK(BM_StartToFirstCompartment)->Arg(0)->Arg(1000)->Arg(10000)->Arg(50000)->ArgName("porostu")->UseManualTime()
    ->Iterations(5)->Unit(benchmark::kMillisecond);

// The floor: a bare Qt Widgets program showing one window, then quitting.
void BM_BareWindow(benchmark::State& state)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Measure(state, QStringLiteral(BARE_WINDOW_EXE), env);
}
BENCHMARK(BM_BareWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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
    return bench::SpustBenchmarky<QApplication>(argc, argv, {}, [] {
        Forms().clear();
        World().reset();
        Units().clear();
    });
}
