// bench_unitjobs [--rounds N] [--before LHCINFO] [SIZE...]: the whole-unit jobs as whole
// processes beside their floors, in interleaved rounds, on units from the
// generator of SIZE stands (default 1000 10000 50000):
//   load      `lhcinfo --ciselnik C SET`  beside `bench_floors read SET`
//             (the plain sequential reader, every field of every record)
//   fst1999   `lhcinfo … --fst 1999 SET`  beside `bench_floors write` of the
//   fst2000   `lhcinfo … --fst 2000 SET`  files it wrote (+ one fsync each)
// Prints per job the median wall times and the median of the rounds'
// ratios, as rows of a Markdown table. --before runs the same jobs with
// another build of lhcinfo in the same rounds (jobs marked "before").
#include "tools/gensamples/unitgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs the program with its output thrown away; answers the wall time in
// milliseconds, or -1 when it fails.
double Cas(const QStringList& argumenty)
{
    std::vector<QByteArray> bajty;
    for (const QString& a : argumenty)
        bajty.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bajty)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    posix_spawn_file_actions_addopen(&akce, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akce, 2, "/dev/null", O_WRONLY, 0);
    const auto zacatek = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int stav = 0;
    const bool spusten = posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&akce);
    if (!spusten || waitpid(pid, &stav, 0) != pid || !WIFEXITED(stav) || WEXITSTATUS(stav) != 0) {
        std::fprintf(stderr, "bench_unitjobs: %s failed\n", qPrintable(argumenty.join(QLatin1Char(' '))));
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct TMereni {
    std::vector<double> Uloha, Podlaha, Pomer;
    void Pridej(double uloha, double podlaha)
    {
        Uloha.push_back(uloha);
        Podlaha.push_back(podlaha);
        Pomer.push_back(uloha / podlaha);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumenty = app.arguments().mid(1);
    int kol = 5;
    QString pred;
    while (argumenty.size() >= 2 && argumenty.front().startsWith(QLatin1String("--"))) {
        if (argumenty.front() == QLatin1String("--rounds"))
            kol = argumenty[1].toInt();
        else if (argumenty.front() == QLatin1String("--before"))
            pred = argumenty[1];
        argumenty = argumenty.mid(2);
    }
    std::vector<int> velikosti;
    for (const QString& a : argumenty)
        velikosti.push_back(a.toInt());
    if (velikosti.empty())
        velikosti = {1000, 10000, 50000};
    const QString bin = app.applicationDirPath();
    const QString lhcinfo = bin + QStringLiteral("/lhcinfo");
    const QString podlahy = bin + QStringLiteral("/bench_floors");
    const QString vzorky = QStringLiteral(VARDO_SAMPLES_DIR);
    std::printf("| Stands | Job | Job (median) | Floor (median) | Ratio (median of rounds) |\n|---|---|---|---|---|\n");
    for (const int porostu : velikosti) {
        QTemporaryDir tmp;
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), tmp.path(),
                                 std::max(1, porostu / gensamples::kPorostuVzorku));
        const QString sada = tmp.filePath(QStringLiteral("ZDROJ"));
        const QString plava = QDir(sada).filePath(QStringLiteral("PLAVA"));
        const QString kopie = tmp.filePath(QStringLiteral("ZAPSANO"));
        std::map<QString, TMereni> mereni;
        // One round of the jobs of one build of lhcinfo, each beside its floor.
        auto kolo = [&](const QString& program, const QString& znacka) {
            const QStringList zaklad{program, QStringLiteral("--ciselnik"), vzorky + QStringLiteral("/CISELNIK")};
            mereni[QStringLiteral("load") + znacka].Pridej(Cas(QStringList(zaklad) << sada),
                                                           Cas({podlahy, QStringLiteral("read"), sada}));
            for (const char* verze : {"1999", "2000"}) {
                const double uloha = Cas(QStringList(zaklad) << QStringLiteral("--nastaveni") << vzorky
                                                             << QStringLiteral("--fst") << QLatin1String(verze) << sada);
                QDir(kopie).removeRecursively();
                mereni[QStringLiteral("fst") + QLatin1String(verze) + znacka].Pridej(
                    uloha, Cas({podlahy, QStringLiteral("write"), plava, kopie}));
                QDir(plava).removeRecursively();
            }
        };
        for (int i = 0; i < kol; ++i) {
            kolo(lhcinfo, QString());
            if (!pred.isEmpty())
                kolo(pred, QStringLiteral(" (before)"));
        }
        for (const auto& [uloha, m] : mereni)
            std::printf("| %d | %s | %.1f ms | %.1f ms | %.1f× |\n", porostu, qPrintable(uloha), Median(m.Uloha),
                        Median(m.Podlaha), Median(m.Pomer));
        std::fflush(stdout);
    }
    return 0;
}
