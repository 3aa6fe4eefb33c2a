// Davudere's speed: compute-and-store of one stand (8 sample points, 4
// species) in a directory of 2,000 stands and of 20, the export of 2,000
// stands against the workbook layer alone writing the same cells, and a
// client's NajdiPorost with four NastavDrevinu over the session bus.
#include "bench/common/benchmain.h"
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/core/vystupy.h"

#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/office/workbook.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <map>
#include <memory>

namespace {

using namespace davudere;

// The same index fills DR_ZKR in all three species tables, so their rows agree; POR_V_ZAP is the
// index plus one.
const char* const kDruhy[] = {"SM", "BK", "JD", "DB"};

// A program directory with the reference tables and a data directory of n
// stands, each with 8 sample points × 4 species counted, measured and computed.
struct TAdresar {
    QTemporaryDir Koren;
    QString Program, Data;
    explicit TAdresar(int n)
    {
        Program = Koren.filePath("program");
        Data = Koren.filePath("data");
        QDir().mkpath(Program);
        QDir().mkpath(Data);
        for (const char* t : {"Rel_drev.DB", "Rel_Koef.DB"})
            QFile::copy(QStringLiteral(VARDO_SAMPLES_DIR "/DAVUDERE/") + t, QDir(Program).filePath(t));
        for (const char* t : {"Davudere.pts", "Relaskom.pts"})
            QFile::copy(QStringLiteral(DAVUDERE_PTS_DIR "/") + t, QDir(Program).filePath(t));
        QFile ini(QDir(Program).filePath("Davudere.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[DataBase]\r\nPath=" + Data.toUtf8() + "\r\n");
        // Closed so that the buffered lines are in the file before TDavudere is made on the
        // directory.
        ini.close();
        TDavudere program(Program);
        QString chyba;
        program.Spust(nullptr, {}, chyba);
        // One batch spans all the posts up to the single Commit after the loops: for 2,000 stands
        // 2,000 + 64,000 + 64,000 + 8,000 = 138,000 rows.
        platform::db::TWriteBatch davka(Data);
        platform::db::TTable& por = program.Tabulky.RelPor();
        platform::db::TTable& zap = program.Tabulky.RelZap();
        platform::db::TTable& vys = program.Tabulky.RelVys();
        platform::db::TTable& sest = program.Tabulky.RelSest();
        for (int k = 1; k <= n; ++k) {
            por.Append();
            por.FieldByName("KLIC").SetAsInteger(k);
            por.FieldByName("USED").SetAsBoolean(true);
            por.FieldByName("LHC_KOD").SetAsInteger(1234);
            // ODD and DIL together tell the stands apart, as the quotient and remainder of k by
            // 10: k = 9 gives 1 and j, k = 10 gives 2 and a.
            por.FieldByName("ODD").SetAsInteger(k / 10 + 1);
            por.FieldByName("DIL").SetAsString(QString(QChar('a' + k % 10)));
            por.FieldByName("POR").SetAsString("1");
            por.FieldByName("ETAZ").SetAsString("1");
            por.FieldByName("PLOCHA").SetAsFloat(2.5);
            por.FieldByName("VEK").SetAsInteger(80);
            // The space keeps arg() from reading %2 and the 1 after it as the marker %21, and is
            // removed afterwards. The closing 11 is POR and ETAZ: k = 45 gives 12345f11, the code
            // that BM_NajdiPorostPresSbernici looks up.
            por.FieldByName("KODPOROSTU").SetAsString(QStringLiteral("1234%1%2 11").arg(k / 10 + 1).arg(QChar('a' + k % 10)).remove(' '));
            por.Post();
            for (int i = 1; i <= 4; ++i) {
                for (int s = 1; s <= 8; ++s) {
                    zap.Append();
                    zap.FieldByName("KLIC").SetAsInteger(k);
                    zap.FieldByName("STANOVISKO").SetAsInteger(s);
                    zap.FieldByName("SVAH").SetAsFloat(5);
                    zap.FieldByName("OPRAVNY_KOEF").SetAsFloat(1);
                    zap.FieldByName("DR_ZKR").SetAsString(kDruhy[i - 1]);
                    zap.FieldByName("POR_V_ZAP").SetAsInteger(i);
                    // Stays within 2 to 6, so no count is zero: for i = 1, s = 3 gives 6 and s = 4
                    // gives 2.
                    zap.FieldByName("ZAUJATO").SetAsFloat(2 + (s + i) % 5);
                    zap.Post();
                    vys.Append();
                    vys.FieldByName("KLIC").SetAsInteger(k);
                    vys.FieldByName("STANOVISKO").SetAsInteger(s);
                    vys.FieldByName("DR_ZKR").SetAsString(kDruhy[i - 1]);
                    vys.FieldByName("VYSKA").SetAsFloat(20 + s);
                    vys.FieldByName("TLOUSTKA").SetAsFloat(24 + i);
                    vys.Post();
                }
                sest.Append();
                sest.FieldByName("KLIC").SetAsInteger(k);
                sest.FieldByName("PLOCHA").SetAsFloat(2.5);
                sest.FieldByName("DR_ZKR").SetAsString(kDruhy[i - 1]);
                sest.FieldByName("POR_V_ZAP").SetAsInteger(i);
                // The results are written directly, 11 for the first species to 14 for the fourth,
                // so the export has figures without every stand being computed first.
                for (const char* pole : {"ZAKM", "GHA", "ZHA", "VYSKA", "TLOUSTKA", "JVT", "DR_PLO_RED", "DR_ZAST", "ZT"})
                    sest.FieldByName(pole).SetAsFloat(10 + i);
                sest.Post();
            }
        }
        davka.Commit();
    }
};

std::map<int, std::unique_ptr<TAdresar>>& Adresare()
{
    static std::map<int, std::unique_ptr<TAdresar>> a;
    return a;
}

// Builds the directory on the first call for n and hands out the same one afterwards, so repeated
// runs do not build it again. What one benchmark stores there is seen by the next with the same n.
TAdresar& Adresar(int n)
{
    auto& a = Adresare()[n];
    if (!a)
        a = std::make_unique<TAdresar>(n);
    return *a;
}

void BM_VypocitejAUloz(benchmark::State& state)
{
    TAdresar& a = Adresar(int(state.range(0)));
    TDavudere program(a.Program);
    QString chyba;
    program.Spust(nullptr, {}, chyba);
    const int klic = int(state.range(0)) / 2;
    // Opened before the loop and closed after it, so neither is in the time.
    program.Zapisnik.Otevri(klic);
    for (auto _ : state) {
        // One typed change, then "Vypočítej a ulož data".
        program.Zapisnik.ZaujKm.NastavBunku(2, 1, QString::number(3 + state.iterations() % 3));
        program.Zapisnik.VypocitejAUloz();
    }
    program.Zapisnik.ZavriBezOhledu();
}
// One stand is computed with either argument, so the gap between the two times is what the size of
// the tables costs.
BENCHMARK(BM_VypocitejAUloz)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Export(benchmark::State& state)
{
    TAdresar& a = Adresar(int(state.range(0)));
    TDavudere program(a.Program);
    QString chyba;
    program.Spust(nullptr, {}, chyba);
    for (auto _ : state) {
        const TVysledekExportu v = ExportToSpreadsheet(program.Tabulky, program.AdresarDat());
        benchmark::DoNotOptimize(v.Porostu);
    }
}
BENCHMARK(BM_Export)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The workbook layer alone: the cells the export wrote, read back from its
// files, written again into fresh workbooks and saved.
void BM_SesitStejneBunky(benchmark::State& state)
{
    // BM_Export must have run before in the same process with the same argument; otherwise the
    // directory holds no Relas*.xlsx and the loop has nothing to write.
    TAdresar& a = Adresar(int(state.range(0)));
    struct TBunka {
        int Radek, Sloupec;
        bool Cislo;
        double Hodnota;
        QString Text, Format;
    };
    // Files, then sheets with their names, then cells. Filled before the loop, so the reading is
    // not timed.
    std::vector<std::vector<std::pair<QString, std::vector<TBunka>>>> soubory;
    for (const QString& s : QDir(a.Data).entryList({"Relas*.xlsx"}, QDir::Files, QDir::Name)) {
        platform::office::TWorkbook b = platform::office::TWorkbook::Load(QDir(a.Data).filePath(s));
        auto& listy = soubory.emplace_back();
        for (int i = 1; i <= b.SheetCount(); ++i) {
            auto& [jmeno, bunky] = listy.emplace_back(b.Sheet(i).Name(), std::vector<TBunka>{});
            for (const platform::office::TCellRef& c : b.Sheet(i).UsedCells()) {
                const std::optional<double> n = b.Sheet(i).Number(c.Row, c.Column);
                bunky.push_back({c.Row, c.Column, n.has_value(), n.value_or(0), b.Sheet(i).Text(c.Row, c.Column),
                                 b.Sheet(i).NumberFormat(c.Row, c.Column)});
            }
        }
    }
    const QString cil = a.Koren.filePath("sesity");
    QDir().mkpath(cil);
    for (auto _ : state) {
        int cislo = 0;
        for (const auto& listy : soubory) {
            platform::office::TWorkbook b;
            for (size_t i = 0; i < listy.size(); ++i) {
                // A fresh workbook already has sheet 1, so the first sheet takes it over by
                // renaming and only the later ones are added.
                platform::office::TWorksheet& l = i == 0 ? b.Sheet(1) : b.AddSheet(listy[i].first);
                if (i == 0)
                    b.RenameSheet(1, listy[i].first);
                for (const TBunka& c : listy[i].second) {
                    if (c.Cislo)
                        l.SetNumber(c.Radek, c.Sloupec, c.Hodnota);
                    else
                        l.SetText(c.Radek, c.Sloupec, c.Text);
                    // Text, zero and negative numbers are left without the format: 2.5 gets the
                    // one it was read with, 0 does not.
                    if (c.Cislo && c.Hodnota > 0 && !c.Format.isEmpty())
                        l.SetNumberFormat({c.Radek, c.Sloupec, c.Radek, c.Sloupec}, c.Format);
                }
                // Starts from the first cell's font and changes only the name; the whole used
                // range then gets that one font, so the cells must be written before.
                platform::office::TFontSpec pismo = l.Font(1, 1);
                pismo.Name = QStringLiteral("Arial CE");
                const platform::office::TCellRef posledni = l.LastUsedCell();
                l.SetFont({1, 1, posledni.Row, posledni.Column}, pismo);
            }
            b.Save(QDir(cil).filePath(QStringLiteral("S%1.xlsx").arg(++cislo)));
        }
    }
}
BENCHMARK(BM_SesitStejneBunky)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A client of the running program under dbus-run-session.
void BM_NajdiPorostPresSbernici(benchmark::State& state)
{
    TAdresar& a = Adresar(int(state.range(0)));
    QProcess proces;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    proces.setProcessEnvironment(env);
    // The shell prints the address of the new bus as the first line and then becomes the program
    // through exec; $0 is the executable and $1 the program directory.
    proces.start("dbus-run-session", {"--", "sh", "-c", "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec \"$0\" --automation --nastaveni \"$1\"",
                                      QStringLiteral(DAVUDERE_EXE), a.Program});
    proces.waitForStarted();
    QElapsedTimer t;
    t.start();
    while (!proces.canReadLine() && t.elapsed() < 20000)
        proces.waitForReadyRead(200);
    const QString adresa = QString::fromUtf8(proces.readLine()).trimmed();
    QDBusConnection c = QDBusConnection::connectToBus(adresa, "bench");
    // The address is printed before the program starts, so the service may not be registered yet.
    // The timer still runs from the wait for the address, so the 60 seconds cover both waits.
    while (c.isConnected() && !c.interface()->isServiceRegistered("cz.vardo.Davudere") && t.elapsed() < 60000)
        QThread::msleep(50);
    QDBusInterface o("cz.vardo.Davudere", "/RelasOle", "cz.vardo.Davudere.IRelasOle", c);
    // The code of stand 45 (ODD 5, DIL f), so the argument must be at least 45.
    const QString kod = QStringLiteral("12345f11");
    for (auto _ : state) {
        QDBusReply<int> klic = o.call("NajdiPorost", kod);
        // Each call waits for its reply, so an iteration is five round trips over the bus.
        for (int i = 1; i <= 4; ++i)
            benchmark::DoNotOptimize(QDBusReply<int>(o.call("NastavDrevinu", i)).value());
        if (klic.value() == 0)
            state.SkipWithError("stand not found");
    }
    o.call("Konec");
    proces.waitForFinished(20000);
    // Google Benchmark may call this function several times, each with a bus of its own;
    // connectToBus under a name still in use would return the old connection.
    QDBusConnection::disconnectFromBus("bench");
}
BENCHMARK(BM_NajdiPorostPresSbernici)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    // Clearing the map removes the temporary directories while the application still exists, not
    // with the statics after main.
    return bench::SpustBenchmarky<QCoreApplication>(argc, argv, {}, [] { Adresare().clear(); });
}
