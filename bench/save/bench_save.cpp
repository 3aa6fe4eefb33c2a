// The whole save of a unit (`lhcinfo --uloz`) against its floor, measured
// from outside on whole processes. Units from the generator at 1,000,
// 10,000 and 50,000 stands; each round runs, one after the other, the load
// alone (`lhcinfo UNIT`), the load with the whole save into an empty target
// (`lhcinfo --uloz CIL UNIT`), and the floor: the bytes of the saved set
// written into a new directory, one fsync a file. The time of a round is
// the save's own (save minus load); the counters give the medians over the
// rounds and the ratio to the floor. With VARDO_BENCH_LHCINFO_BEFORE naming
// another build of lhcinfo (an earlier version), each round also runs its
// whole save, for the before/after figures of one run.
#include "bench/common/benchmain.h"
#include "tools/gensamples/unitgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

void CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(f.filePath()));
        if (f.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(f.filePath(), target);
    }
}

// The unit of about `stands` stands, with the empty template set beside it
// (where lhcinfo takes it from), generated once.
QString Unit(int stands)
{
    const QString dir = Dir().filePath(QString::number(stands));
    if (!QFileInfo::exists(dir)) {
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), dir,
                                 std::max(1, stands / gensamples::kPorostuVzorku));
        CopyTree(QStringLiteral(VARDO_SAMPLES_DIR "/PRAZDDATA"), QDir(dir).filePath(QStringLiteral("PRAZDDATA")));
    }
    return dir;
}

// Milliseconds of a run of lhcinfo; -1 when it failed.
double Lhcinfo(const QStringList& arguments, QString& errors, const QString& program = QStringLiteral(VARDO_LHCINFO))
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(program,
            QStringList{QStringLiteral("--ciselnik"), QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK")} << arguments);
    p.waitForFinished(-1);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1;
}

// The floor: every file of `set` (read beforehand) written into a new
// directory, each forced to the disk, and the directory too.
double WriteSameBytes(const QString& set, const QString& target)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(set, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files[QDir(set).relativeFilePath(path)] = f.readAll();
    }
    QDir(target).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    QDir().mkpath(target);
    for (const auto& [name, bytes] : files) {
        const QString path = QDir(target).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (qsizetype done = 0; fd >= 0 && done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::fsync(fd);
        ::close(fd);
    }
    const int dirFd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
    ::fsync(dirFd);
    ::close(dirFd);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QDir(target).removeRecursively();
    return ms;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_WholeSaveAgainstFloor(benchmark::State& state)
{
    const QString unit = Unit(static_cast<int>(state.range(0)));
    const QString source = QDir(unit).filePath(QStringLiteral("ZDROJ"));
    const QString target = QDir(unit).filePath(QStringLiteral("CIL"));
    const QString before = qEnvironmentVariable("VARDO_BENCH_LHCINFO_BEFORE");
    std::vector<double> loads, saves, own, floors, beforeOwn;
    for (auto _ : state) {
        QString errors;
        if (!before.isEmpty()) {
            QDir(target).removeRecursively();
            const double save = Lhcinfo({QStringLiteral("--uloz"), target, source}, errors, before);
            beforeOwn.push_back(save);
        }
        const double load = Lhcinfo({source}, errors);
        QDir(target).removeRecursively();
        const double save = Lhcinfo({QStringLiteral("--uloz"), target, source}, errors);
        if (load < 0 || save < 0) {
            state.SkipWithError(qPrintable(errors));
            return;
        }
        const double floor = WriteSameBytes(target, QDir(unit).filePath(QStringLiteral("PODLAHA")));
        loads.push_back(load);
        saves.push_back(save);
        own.push_back(save - load);
        floors.push_back(floor);
        if (!beforeOwn.empty())
            beforeOwn.back() -= load;
        state.SetIterationTime((save - load) / 1000);
    }
    qint64 bytes = 0;
    QDirIterator it(target, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += it.nextFileInfo().size();
    state.counters["load_ms"] = Median(loads);
    state.counters["save_ms"] = Median(saves);
    state.counters["save_minus_load_ms"] = Median(own);
    state.counters["floor_ms"] = Median(floors);
    state.counters["ratio"] = Median(own) / std::max(1e-3, Median(floors));
    state.counters["set_MB"] = static_cast<double>(bytes) / 1e6;
    if (!beforeOwn.empty()) {
        state.counters["before_save_minus_load_ms"] = Median(beforeOwn);
        state.counters["before_ratio"] = Median(beforeOwn) / std::max(1e-3, Median(floors));
    }
}
BENCHMARK(BM_WholeSaveAgainstFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
