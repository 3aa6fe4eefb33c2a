// The automation object: its members and properties over a session bus
// that dbus-run-session starts for a running Davudere, and the guard of the
// notebook's unsaved changes.
#include "programs/davudere/automation/sluzba.h"
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/davka.h"
#include "programs/davudere/tests/pracoviste.h"

#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace davudere {
namespace {

// A stand "11a11" with SM and BK stored, and a second one without results.
void PripravData(const test::TPracoviste& p)
{
    // A local program, gone when the function returns, so its tables are closed before the tested
    // process opens the same files.
    TDavudere program(p.Program);
    QString chyba;
    ASSERT_TRUE(program.Spust(nullptr, {}, chyba));
    const int klic = NovyPorost(program.Tabulky, {});
    program.Zapisnik.Otevri(klic);
    // Unit 1, section 1, part a, stand 1 and storey 1 make the code "11a11" that the tests look
    // up.
    NastavHlavicku(program.Zapisnik, {"1", "1", "a", "1", "", "1", "2", "80", "Les"});
    const QString soubor = p.Soubor("z.txt", {"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4", "vyska\t1\tSM\t30\t24",
                                              "vyska\t1\tBK\t28\t26"});
    // Reading the file just fills the grids; the results come into being with the computing and
    // storing below.
    ASSERT_TRUE(NactiSouborZapisniku(soubor, program.Zapisnik, chyba));
    program.Zapisnik.VypocitejAUloz();
    program.Zapisnik.ZavriBezOhledu();
    // Gets key 2 and the code "12b11". It has a header but no species, enough for tests that
    // merely open it.
    const int druhy = NovyPorost(program.Tabulky, {});
    program.Zapisnik.Otevri(druhy);
    NastavHlavicku(program.Zapisnik, {"1", "2", "b", "1", "", "1", "1", "50", "Les"});
    program.Zapisnik.ZavriBezOhledu();
}

// Davudere under dbus-run-session; the bus address it prints first.
struct TBeh {
    QProcess Proces;
    QString Adresa;
    // Returns once the bus address has been read or the wait has run out, which is usually before
    // Davudere offers its service; Pripoj waits for that.
    explicit TBeh(const test::TPracoviste& p)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the windows exist without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A script inherited from the surrounding run would otherwise drive the windows of this
        // process.
        env.remove("VARDO_UI_SCRIPT");
        Proces.setProcessEnvironment(env);
        // The address is read from standard output, so error messages must not mix with it; they
        // stay readable for the failure texts.
        Proces.setProcessChannelMode(QProcess::SeparateChannels);
        // The shell prints the address and is then replaced by Davudere, with "$0" the program and
        // "$1" its directory, so the session ends when Davudere itself does. Passed as arguments,
        // the paths need no quoting inside the script.
        Proces.start("dbus-run-session",
                     {"--", "sh", "-c", "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec \"$0\" --automation --nastaveni \"$1\"",
                      QStringLiteral(DAVUDERE_EXE), p.Program});
        EXPECT_TRUE(Proces.waitForStarted(10000));
        QElapsedTimer t;
        t.start();
        // Waits up to 20 seconds for a whole line. If none comes, the address stays empty and the
        // test's check for "unix:" fails with the error output.
        while (!Proces.canReadLine() && t.elapsed() < 20000)
            Proces.waitForReadyRead(200);
        Adresa = QString::fromUtf8(Proces.readLine()).trimmed();
    }
    ~TBeh()
    {
        // After Konec the process leaves by itself and gets 15 seconds for it; after a failed test
        // it is killed, so that none stays behind. The state is asked first because
        // waitForFinished() also returns false for a process that has already ended.
        if (Proces.state() != QProcess::NotRunning && !Proces.waitForFinished(15000)) {
            Proces.kill();
            Proces.waitForFinished(5000);
        }
    }
};

// Connects to the private bus and polls for up to 30 seconds until the service has its name there.
// The connection is returned in either case, so the caller has to check it. Qt keeps connections
// by name for the whole process, hence a different name for each client.
QDBusConnection Pripoj(const QString& adresa, const QString& jmeno)
{
    QDBusConnection c = QDBusConnection::connectToBus(adresa, jmeno);
    QElapsedTimer t;
    t.start();
    while (c.isConnected() && !c.interface()->isServiceRegistered(kJmenoSluzby) && t.elapsed() < 30000)
        QThread::msleep(100);
    return c;
}

TEST(Automatizace, ClenyAVlastnostiPresSbernici)
{
    test::TPracoviste p;
    PripravData(p);
    TBeh beh(p);
    ASSERT_TRUE(beh.Adresa.startsWith("unix:")) << beh.Adresa.toStdString()
                                                << beh.Proces.readAllStandardError().toStdString();
    QDBusConnection c = Pripoj(beh.Adresa, "klient1");
    ASSERT_TRUE(c.isConnected());
    ASSERT_TRUE(c.interface()->isServiceRegistered(kJmenoSluzby)) << beh.Proces.readAllStandardError().toStdString();
    QDBusInterface o(kJmenoSluzby, kCestaObjektu, kRozhrani, c);
    ASSERT_TRUE(o.isValid()) << o.lastError().message().toStdString();
    // Each call reads the property over the bus again, so it shows the state after the last member
    // called.
    auto vlastnost = [&](const char* jmeno) { return o.property(jmeno); };

    // Before any stand: key 0, nothing found.
    QDBusMessage r = o.call("VratDrevinu", "SM");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments().value(0).toInt(), 0);
    // The returned number comes first and the output parameters follow it, ten values in all, even
    // when nothing is found.
    EXPECT_EQ(r.arguments().size(), 10);

    EXPECT_EQ(QDBusReply<int>(o.call("NajdiPorost", "nic")).value(), 0);
    EXPECT_EQ(vlastnost("PocetDrevin").toInt(), 0);
    EXPECT_EQ(vlastnost("Dreviny").toString(), "");
    EXPECT_EQ(vlastnost("Zakm").toDouble(), 0);

    // Besides returning the key, this makes the stand the current one, and the properties below
    // describe it.
    EXPECT_EQ(QDBusReply<int>(o.call("NajdiPorost", "11a11")).value(), 1);
    EXPECT_EQ(vlastnost("KodPorostu").toString(), "11a11");
    EXPECT_EQ(vlastnost("PocetDrevin").toInt(), 2);
    // Every code has a space in front of it, the first one too; DR_ZKR below keeps the same form.
    EXPECT_EQ(vlastnost("Dreviny").toString(), " SM BK");
    EXPECT_GT(vlastnost("Zakm").toDouble(), 0);
    EXPECT_GT(vlastnost("PlochaReduk").toDouble(), 0);
    EXPECT_EQ(QDBusReply<int>(o.call("NastavDrevinu", 2)).value(), 2);
    EXPECT_EQ(vlastnost("DR_ZKR").toString(), " BK");
    // From the line "vyska 1 BK 28 26" of the prepared file, where the diameter stands before the
    // height.
    EXPECT_EQ(vlastnost("Vyska").toDouble(), 26);
    EXPECT_EQ(vlastnost("Tloustka").toDouble(), 28);
    // BK was counted 4 times at the single station, which has slope 0, so the value per hectare is
    // 4.
    EXPECT_EQ(vlastnost("Dr_g_ha").toDouble(), 4);
    for (const char* v : {"Zast", "Dr_Zas_Cel", "Dr_zas_ha", "Dr_zas_tab", "Dr_plo_red", "Dr_plocha"})
        EXPECT_GT(vlastnost(v).toDouble(), 0) << v;
    // Outside 1..PocetDrevin nothing changes.
    EXPECT_EQ(QDBusReply<int>(o.call("NastavDrevinu", 0)).value(), 0);
    EXPECT_EQ(QDBusReply<int>(o.call("NastavDrevinu", 3)).value(), 0);
    EXPECT_EQ(vlastnost("DR_ZKR").toString(), " BK");
    // A code the stand lacks: the number of its species, values 0.
    EXPECT_EQ(QDBusReply<int>(o.call("NajdiDrevinu", "JD")).value(), 2);
    EXPECT_EQ(vlastnost("Vyska").toDouble(), 0);

    r = o.call("VratPorost", "11a11");
    ASSERT_EQ(r.arguments().size(), 5);
    // The key comes first, then the number of species and their codes.
    EXPECT_EQ(r.arguments()[0].toInt(), 1);
    EXPECT_EQ(r.arguments()[1].toInt(), 2);
    EXPECT_EQ(r.arguments()[2].toString(), " SM BK");
    r = o.call("VratDrevinu", "SM");
    EXPECT_EQ(r.arguments()[0].toInt(), 1);
    // Index 3 holds the height, 24 for SM.
    EXPECT_EQ(r.arguments()[3].toDouble(), 24);
    // Case matters.
    r = o.call("VratDrevinu", "sm");
    EXPECT_EQ(r.arguments()[0].toInt(), 2);
    EXPECT_EQ(r.arguments()[3].toDouble(), 0);

    // Each client connection is one live object until it leaves.
    EXPECT_EQ(vlastnost("ObjectCount").toInt(), 1);
    {
        QDBusConnection c2 = QDBusConnection::connectToBus(beh.Adresa, "klient2");
        QDBusInterface o2(kJmenoSluzby, kCestaObjektu, kRozhrani, c2);
        // The second client is counted once it has called a member.
        o2.call("Start");
        EXPECT_EQ(vlastnost("ObjectCount").toInt(), 2);
    }
    // Qt closes a connection only when no object refers to it any more, so c2 and o2 had to go out
    // of scope in the block above.
    QDBusConnection::disconnectFromBus("klient2");
    QElapsedTimer t;
    t.start();
    // The service learns of the client's leaving with a delay, so the count is polled for up to 5
    // seconds.
    while (vlastnost("ObjectCount").toInt() != 1 && t.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_EQ(vlastnost("ObjectCount").toInt(), 1);

    // A failing member answers the bus error with its message.
    r = o.call("ZalozPorost", "5", "x", "a", "1", "", "1", "1", "50", "Les");
    EXPECT_EQ(r.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(r.errorName(), kChyba);
    EXPECT_FALSE(r.errorMessage().isEmpty());

    // A stand opened, then a new stand with its header (the first notebook
    // closed on the way); Konec ends the program and posts the header.
    r = o.call("VyberPorost", "12b11");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    r = o.call("ZalozPorost", "7", "9", "c", "2", "", "1", "3.5", "60", "Nový les");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    r = o.call("Konec");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    // The tables are read after the process has ended, because the last header is written while it
    // closes.
    ASSERT_TRUE(beh.Proces.waitForFinished(20000));
    QDBusConnection::disconnectFromBus("klient1");

    platform::db::TTable por;
    por.SetDatabaseName(p.Data);
    por.SetTableName("RelPor");
    por.Open();
    // Counted over the whole table, so a stand made twice would fail as well as one not made.
    int nalezeno = 0;
    for (por.First(); !por.Eof(); por.Next())
        if (por.FieldByName("KODPOROSTU").AsString() == "79c21") {
            ++nalezeno;
            EXPECT_EQ(por.FieldByName("LHC_NAZ").AsString(), "Nový les");
            EXPECT_EQ(por.FieldByName("PLOCHA").AsFloat(), 3.5);
            EXPECT_EQ(por.FieldByName("VEK").AsInteger(), 60);
        }
    EXPECT_EQ(nalezeno, 1);
}

// Opening stands through automation leaves them as they are: neither the
// stand open before nor the one ZalozPorost just made passes its unit code
// (or anything else) to the stand opened next, and the new stand keeps the
// header it was given. The rows are read back with pxlib.
TEST(Automatizace, OtevreniPorostuNicNezmeni)
{
    test::TPracoviste p;
    {
        TDavudere program(p.Program);
        QString chyba;
        ASSERT_TRUE(program.Spust(nullptr, {}, chyba)) << chyba.toStdString();
        // The two headers differ in every field that could leak, so a value carried from one stand
        // to the other would show in the comparison.
        for (const THlavickaPorostu& h : {THlavickaPorostu{"1234", "1", "a", "1", "", "1", "2", "80", "Les"},
                                          THlavickaPorostu{"4321", "2", "b", "1", "", "1", "1", "50", "Bor"}}) {
            program.Zapisnik.Otevri(NovyPorost(program.Tabulky, {}));
            NastavHlavicku(program.Zapisnik, h);
            program.Zapisnik.ZavriBezOhledu();
        }
    }
    const QString relPor = QDir(p.Data).filePath("RelPor.DB");
    // Taken before Davudere starts, as the picture the rows must still match at the end.
    const std::vector<std::vector<QVariant>> pred = dbtest::ReadWithPxlib(relPor);
    ASSERT_EQ(pred.size(), 2u);

    TBeh beh(p);
    ASSERT_TRUE(beh.Adresa.startsWith("unix:")) << beh.Proces.readAllStandardError().toStdString();
    QDBusConnection c = Pripoj(beh.Adresa, "klient3");
    QDBusInterface o(kJmenoSluzby, kCestaObjektu, kRozhrani, c);
    ASSERT_TRUE(o.isValid()) << o.lastError().message().toStdString();
    // The first item is the member and the rest its arguments. The old stands are opened both
    // before and after the new one is made, and the new one is opened again last, so each change
    // from one stand to another is tried.
    const std::vector<QList<QVariant>> volani = {
        {"VyberPorost", "43212b11"},
        {"VyberPorost", "12341a11"},
        {"ZalozPorost", "77", "3", "c", "1", "", "1", "1", "40", "Nový"},
        {"VyberPorost", "43212b11"},
        {"VyberPorost", "12341a11"},
        {"VyberPorost", "773c11"},
        {"Konec"},
    };
    for (const QList<QVariant>& v : volani) {
        // For Konec mid(1) is an empty list, that is, a call without arguments.
        const QDBusMessage r = o.callWithArgumentList(QDBus::Block, v.first().toString(), v.mid(1));
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << v.first().toString().toStdString() << ": "
                                                        << r.errorMessage().toStdString();
    }
    ASSERT_TRUE(beh.Proces.waitForFinished(20000));
    QDBusConnection::disconnectFromBus("klient3");

    const std::vector<std::vector<QVariant>> po = dbtest::ReadWithPxlib(relPor);
    ASSERT_EQ(po.size(), 3u);
    // The new stand takes key 3 and leaves the first two rows in place, so the rows can be
    // compared by position, column by column.
    for (size_t r = 0; r < pred.size(); ++r)
        for (size_t s = 0; s < pred[r].size(); ++s)
            EXPECT_EQ(po[r][s].toString(), pred[r][s].toString()) << "řádek " << r << ", sloupec " << s;
    platform::db::TTable por;
    por.SetDatabaseName(p.Data);
    por.SetTableName("RelPor");
    por.Open();
    ASSERT_TRUE(por.FindKey({3}));
    EXPECT_EQ(por.FieldByName("KODPOROSTU").AsString(), "773c11");
    EXPECT_EQ(por.FieldByName("LHC_NAZ").AsString(), "Nový");
}

// The windows the guard must not reach.
class TOknaPocitana : public TOknaAutomatu {
public:
    // One counter for all four members: 0 proves that none of them was reached.
    int Volani = 0;
    void VyberPorost(const QString&) override { ++Volani; }
    void Konec() override { ++Volani; }
    void Start() override { ++Volani; }
    void ZalozPorost(const THlavickaPorostu&) override { ++Volani; }
};

TEST(Automatizace, NeulozeneZmenyZapisnikuOdmitnou)
{
    test::TPracoviste p;
    PripravData(p);
    TDavudere program(p.Program);
    QString chyba;
    ASSERT_TRUE(program.Spust(nullptr, {}, chyba));
    TOknaPocitana okna;
    TRelasOleSluzba sluzba(program, okna);
    program.Zapisnik.Otevri(1);
    // The stored count of SM at station 1 was 12. Another value and the recomputing mark the
    // notebook as changed, which the assertion below makes sure of before the guard is tried.
    program.Zapisnik.ZaujKm.NastavBunku(2, 1, "20");
    program.Zapisnik.Prepocti();
    ASSERT_TRUE(program.Zapisnik.Zmeneno());
    // Remembered because a refused ZalozPorost must not leave a new row behind.
    const int porostu = program.Tabulky.RelPor().RecordCount();
    // The members are called directly, without a bus, so the refusal arrives as an exception.
    // Getting past the call is itself the failure.
    for (const auto& clen : std::vector<std::function<void()>>{
             [&] { sluzba.VyberPorost("12b11"); }, [&] { sluzba.Konec(); },
             [&] { sluzba.ZalozPorost("1", "1", "a", "1", "", "1", "1", "1", "x"); }}) {
        try {
            clen();
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Zápisník obsahuje neuložené změny.");
        }
    }
    EXPECT_EQ(okna.Volani, 0);
    EXPECT_EQ(program.Tabulky.RelPor().RecordCount(), porostu);
    // The notebook stays open on the same stand, so the refusal costs the user nothing.
    EXPECT_EQ(program.Zapisnik.Klic(), 1);
    // Once stored, the members go through.
    program.Zapisnik.VypocitejAUloz();
    // Storing clears the changed state, so the same call now gets through to the counting windows.
    sluzba.VyberPorost("12b11");
    EXPECT_EQ(okna.Volani, 1);
}

TEST(Automatizace, SouborAktivace)
{
    QTemporaryDir d;
    // Points the data directory at a temporary one, so that the user's own activation file is
    // neither overwritten nor removed.
    qputenv("XDG_DATA_HOME", d.path().toUtf8());
    // Both the program path and an option's value contain a space, which must come out quoted in
    // the Exec line; --nastaveni has none and stays bare.
    ZapisAktivaci("/opt/a b/davudere", {"--nastaveni", "/x y"});
    QFile f(SouborAktivace());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "[D-BUS Service]\nName=cz.vardo.Davudere\nExec='/opt/a b/davudere' --automation --nastaveni '/x y'\n");
    f.close();
    EXPECT_EQ(SouborAktivace(), d.path() + "/dbus-1/services/cz.vardo.Davudere.service");
    OdstranAktivaci();
    EXPECT_FALSE(QFile::exists(SouborAktivace()));
    // The environment belongs to the whole process, and the directory named there goes away with
    // this test.
    qunsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace davudere
