// Speed of the national XML exchange on the sample unit repeated to 2,500
// and 10,000 stands: the numeric export (baseline: the unit's compartment
// walk alone plus libxml2's streaming parse of the file produced) and the
// import into an empty set (baseline: the same streaming parse plus the
// whole save of the same unit, its loading not timed).
#include "bench/common/benchmain.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "programs/quindar/xml/importxml.h"
#include "programs/quindar/xml/mapa.h"
#include "programs/quindar/xml/spustexport.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <libxml/xmlreader.h>

#include <map>

namespace {

// One temporary directory for the whole process, made on first use and removed at exit. The
// generated units live in it, so benchmarks of the same size share them.
QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

QString Koren(int porostu) { return Dir().filePath(QString::number(porostu)); }
QString Jednotka(int porostu) { return QDir(Koren(porostu)).filePath(QStringLiteral("ZDROJ")); }
// The path under which Exportuj leaves its file for the sample unit. The parse, the import and
// Popis read it from here, so it has to agree with the export's own naming.
QString SouborXml(int porostu) { return QDir(Koren(porostu)).filePath(QStringLiteral("VYSTUP/PLAVAXML/612403.xml")); }

forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    // Settings are looked for in the temporary directory, away from the samples.
    n.AdresarNastaveni = Dir().path();
    return n;
}

// Quiet messages: a benchmark asks nothing.
class TTicho final : public platform::Interaction {
public:
    void Inform(const QString&, const QString&) override {}
    void Warn(const QString&, const QString&) override {}
    void Error(const QString&, const QString&) override {}
    // Answers with the default that the caller offers, so a question never stops the run.
    platform::Answer Ask(const QString&, platform::Buttons, platform::Answer a, const QString&) override { return a; }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }
};

// Opens the unit anew on each call, so BM_ExportNumeric measures the opening together with the
// export. A unit that does not open comes back as code 1 with the reason as its message.
quindar::TVysledekExportu Exportuj(int porostu)
{
    forest::TLesniCelek celek(Nastaveni());
    QString chyba;
    if (!celek.Otevri(Jednotka(porostu), chyba))
        return {1, chyba, {}, 0};
    // volby keeps only a pointer to this object, so it has to live until SpustExport returns.
    quindar::TBezMapy bezMapy;
    quindar::TVolbyVarianty volby;
    volby.Mapa = &bezMapy;
    volby.AdresarProgramu = QStringLiteral(QUINDAR_DATA_DIR);
    return quindar::SpustExport(celek, QDir(Koren(porostu)).filePath(QStringLiteral("VYSTUP")), volby);
}

// The unit generated, exported once (the file the parse and import read).
bool Priprav(benchmark::State& state, int porostu)
{
    // Remembers the outcome per size: an empty text means ready, anything else is the error. A
    // failed preparation is remembered too, so later benchmarks of that size skip at once instead
    // of repeating it.
    static std::map<int, QString> chyby;
    if (!chyby.count(porostu)) {
        // Static, because SetUi receives its address and it is still needed after this function
        // returns.
        static TTicho ticho;
        platform::SetUi(&ticho);
        // This block runs once per size, so with 2,500 and 10,000 stands the registrations are
        // called twice and must tolerate that.
        forest::RegisterForestEntityClasses();
        quindar::RegisterQuindarClasses();
        platform::SetDecimalSeparator(QLatin1Char('.'));
        // The generator takes a number of copies of the sample, not of stands. The division drops
        // the remainder: if the sample had 7 stands, 2500 would give 357 copies, that is 2499
        // stands.
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), Koren(porostu),
                                 porostu / gensamples::kPorostuVzorku);
        const quindar::TVysledekExportu v = Exportuj(porostu);
        chyby[porostu] = v.Kod == 0 ? QString() : v.Zprava;
    }
    if (!chyby[porostu].isEmpty())
        state.SkipWithError(qPrintable(chyby[porostu]));
    // On false the benchmark is already marked as skipped, and the caller must return without
    // entering its timing loop.
    return chyby[porostu].isEmpty();
}

// Called after the loop. "stands" is the size asked for, "bytes" the size of the exported XML
// file, which lets times be set against the amount of data.
void Popis(benchmark::State& state, int porostu)
{
    state.counters["stands"] = porostu;
    state.counters["bytes"] = double(QFileInfo(SouborXml(porostu)).size());
}

void BM_WalkCompartments(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!Priprav(state, porostu))
        return;
    for (auto _ : state) {
        // Opening the unit is inside the timing, as it is in the export that this walk is the
        // baseline for.
        forest::TLesniCelek celek(Nastaveni());
        QString chyba;
        celek.Otevri(Jednotka(porostu), chyba);
        QStringList zpravy;
        // ZacniProchazeni delivers the first compartment and NactiDalsiOddeleni the following
        // ones, until a null pointer ends the walk.
        for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
            benchmark::DoNotOptimize(odd);
    }
    Popis(state, porostu);
}

// libxml2's streaming reader over the file: every element and attribute.
void BM_StreamingParse(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!Priprav(state, porostu))
        return;
    long prvku = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter reports the elements of one pass and not their
        // sum over all passes.
        prvku = 0;
        // XML_PARSE_NONET keeps the parser from fetching anything over the network.
        xmlTextReaderPtr r = xmlReaderForFile(SouborXml(porostu).toUtf8().constData(), nullptr, XML_PARSE_NONET);
        while (xmlTextReaderRead(r) == 1)
            if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT) {
                ++prvku;
                while (xmlTextReaderMoveToNextAttribute(r) == 1)
                    benchmark::DoNotOptimize(xmlTextReaderConstValue(r));
            }
        xmlFreeTextReader(r);
    }
    state.counters["elements"] = double(prvku);
    Popis(state, porostu);
}

void BM_ExportNumeric(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!Priprav(state, porostu))
        return;
    for (auto _ : state) {
        const quindar::TVysledekExportu v = Exportuj(porostu);
        if (v.Kod != 0) {
            state.SkipWithError(qPrintable(v.Zprava));
            return;
        }
    }
    Popis(state, porostu);
}

// A copy of the empty template set with the sample PHS beside it, opened.
struct TPrazdnaSada {
    // Declared before Celek and so destroyed after it: the set is closed before its directory is
    // deleted. Inside this struct the name hides the function Dir(), while Nastaveni() still uses
    // the shared directory.
    QTemporaryDir Dir;
    std::unique_ptr<forest::TLesniCelek> Celek;
    QString Chyba;
    TPrazdnaSada()
    {
        for (const char* d : {"PRAZDDATA/ZDROJ", "PHS"}) {
            const QString zdroj = QStringLiteral(VARDO_SAMPLES_DIR "/") + QLatin1String(d);
            // Keeps the last part of the path: "PRAZDDATA/ZDROJ" becomes "ZDROJ" and "PHS" stays,
            // so the two end up side by side in the temporary directory.
            const QString cil = Dir.filePath(QString::fromLatin1(d).section(QLatin1Char('/'), -1));
            QDir().mkpath(cil);
            for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
                QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
        }
        const QString adresar = Dir.filePath(QStringLiteral("ZDROJ"));
        forest::TNastaveniCelku nastaveni = Nastaveni();
        // Has to be set before the unit is constructed, since the settings are passed to its
        // constructor.
        nastaveni.BezHlavicky = true;
        Celek = std::make_unique<forest::TLesniCelek>(nastaveni);
        Celek->Otevri(adresar, Chyba);
    }
};

void BM_ImportIntoEmptySet(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!Priprav(state, porostu))
        return;
    for (auto _ : state) {
        // The import fills the set, so each iteration needs a new empty one; copying and opening
        // it is kept out of the time.
        state.PauseTiming();
        TPrazdnaSada sada;
        state.ResumeTiming();
        const quindar::TVysledekImportu v =
            quindar::ImportujXML(*sada.Celek, SouborXml(porostu), QStringLiteral(QUINDAR_DATA_DIR), [](const QString&) {});
        if (!v.Hotovo) {
            state.SkipWithError(qPrintable(v.Zprava));
            return;
        }
    }
    Popis(state, porostu);
}

// The whole save of the same unit into an empty set; its loading is not
// timed.
void BM_WholeSave(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!Priprav(state, porostu))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        TPrazdnaSada sada;
        forest::TLesniCelek celek(Nastaveni());
        QString chyba;
        celek.Otevri(Jednotka(porostu), chyba);
        // Belongs to sada.Celek, so the reference is good only until the reset at the end of the
        // iteration.
        storage::TOvr98& cil = *sada.Celek->GetOvr98();
        state.ResumeTiming();
        celek.UlozHlavickuDo(cil, chyba);
        {
            // The inner block ends the life of ukladani while the clock is running and while cil
            // still exists, so the work of its destructor counts as part of the save.
            storage::TUkladaniCelku ukladani(cil);
            QStringList zpravy;
            for (;;) {
                // Reading and saving alternate, one compartment at a time. The clock is stopped
                // around each read, which leaves only the save in the measured time.
                state.PauseTiming();
                forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
                state.ResumeTiming();
                // Tested after the clock is running again, so the loop is left in the state that
                // the PauseTiming below expects.
                if (!odd)
                    break;
                celek.UlozOddeleniDo(*odd, cil, chyba);
            }
        }
        state.PauseTiming();
        // Closes the target set with the clock stopped.
        sada.Celek.reset();
        state.ResumeTiming();
    }
    Popis(state, porostu);
}

} // namespace

// Fixed iteration counts replace the library's own search for a suitable number, which keeps these
// long runs short. The first benchmark of a size also prepares its unit, before its timed loop.
BENCHMARK(BM_WalkCompartments)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StreamingParse)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportNumeric)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WholeSave)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportIntoEmptySet)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
