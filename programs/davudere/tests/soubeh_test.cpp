// Davudere's stores between two programs and through a stopped store: a
// new stand's key is claimed once, however two programs interleave, and
// the notebook's store (RelZap, RelVys, RelSest and the header) goes into
// the tables whole or not at all when it is killed or its disk is full at
// any write. The tables are read back by pxlib.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/davka.h"
#include "programs/davudere/tests/pracoviste.h"

#include "platform/db/tests/peerrun.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace davudere {
namespace {

using dbtest::TObsah;

// Puts the four tables into one comparable value, so a single == judges the set as a whole.
// Compared table by table, a new RelZap beside an old RelVys could pass.
TObsah Obsah(const QString& adresar)
{
    return dbtest::ObsahTabulek(adresar, {"RelPor.DB", "RelZap.DB", "RelVys.DB", "RelSest.DB"});
}

// Runs the helper program as a process of its own, so it can be killed without taking the test
// down with it. The exit code comes back in Kod and the error text in Chyby.
dbtest::TBehPomocnika Spust(const QStringList& argumenty)
{
    return dbtest::SpustPomocnika(QStringLiteral(DAVUDERE_ZAPIS), argumenty);
}

// The data directory opened as Davudere opens it (a stopped batch is put back then).
void OtevriJakoDavudere(const test::TPracoviste& p, const QString& data)
{
    TDavudere program(p.Program);
    QString chyba;
    ASSERT_TRUE(program.Spust(nullptr, data, chyba)) << chyba.toStdString();
    // Called for their effect alone, with the results dropped: each of the four tables is reached
    // through the program before the caller reads the files.
    program.Tabulky.RelPor();
    program.Tabulky.RelZap();
    program.Tabulky.RelVys();
    program.Tabulky.RelSest();
}

// Keys 1 to 3 are made and 2 is freed. The helper starts a new stand and halts; meanwhile this
// process makes one and gets the free key 2. Let go, the helper must end with 4, since 1, 2 and 3
// are now in use.
TEST(DavudereSoubeh, NovyPorostDostaneKlicJenJednou)
{
    // Each halting point gets a fresh workspace, so the expected keys 2 and 4 hold for both.
    for (const char* kde : {"pohyb", "zapis"}) {
        SCOPED_TRACE(kde);
        test::TPracoviste p;
        const QString signal = QDir(p.Koren.path()).filePath(QStringLiteral("signal"));
        QDir().mkpath(signal);
        {
            TDavudere program(p.Program);
            QString chyba;
            ASSERT_TRUE(program.Spust(nullptr, {}, chyba)) << chyba.toStdString();
            for (int i = 1; i <= 3; ++i)
                ASSERT_EQ(i, NovyPorost(program.Tabulky, {i, QStringLiteral("Les")}));
            ZrusPorost(program.Tabulky, 2);
        }
        QProcess druhy;
        druhy.start(QStringLiteral(DAVUDERE_ZAPIS),
                    {p.Program, p.Data, QStringLiteral("novy"), QStringLiteral("55"), QStringLiteral("--cekej"), QLatin1String(kde), signal});
        // The signal directory works both ways: the helper reports its halt there and is let go
        // through it. Without this wait the two programs might run one after the other and the
        // test would prove nothing.
        ASSERT_TRUE(dbtest::PockejNaZastaveni(signal)) << druhy.readAllStandardError().toStdString();
        {
            TDavudere prvni(p.Program);
            QString chyba;
            ASSERT_TRUE(prvni.Spust(nullptr, {}, chyba)) << chyba.toStdString();
            EXPECT_EQ(2, NovyPorost(prvni.Tabulky, {7, QStringLiteral("První")}));
        }
        // Must come before waitForFinished, or the halted helper would use up the 60 seconds.
        dbtest::PustZastaveneho(signal);
        ASSERT_TRUE(druhy.waitForFinished(60000));
        EXPECT_EQ(druhy.exitCode(), 0) << druhy.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(druhy.readAllStandardOutput()).trimmed(), QStringLiteral("KLIC\t4"));
        // KLIC, USED, LHC_KOD, LHC_NAZ lead every row.
        std::map<int, std::pair<int, QString>> porosty;
        for (const std::vector<QVariant>& r : dbtest::ReadWithPxlib(QDir(p.Data).filePath(QStringLiteral("RelPor.DB"))))
            porosty[r[0].toInt()] = {r[2].toInt(), r[3].toString()};
        // The map is keyed by KLIC, so two rows under key 2 would collapse into one and porosty[4]
        // would be an empty default pair, which fails the next check.
        EXPECT_EQ(porosty[2], std::pair(7, QStringLiteral("První")));
        EXPECT_EQ(porosty[4], std::pair(55, QStringLiteral("Druhý")));
    }
}

TEST(DavudereSoubeh, ZastavenyZapisZapisnikuNechaStaryNeboNovy)
{
    test::TPracoviste p;
    {
        TDavudere program(p.Program);
        QString chyba;
        ASSERT_TRUE(program.Spust(nullptr, {}, chyba)) << chyba.toStdString();
        // Two stands are stored though the save under test is for key 1, so the snapshots also
        // cover the rows of stand 2.
        for (int i = 1; i <= 2; ++i) {
            program.Zapisnik.Otevri(NovyPorost(program.Tabulky, {}));
            NastavHlavicku(program.Zapisnik, {"1", QString::number(i), "a", "1", "", "1", "2", "80", "Les"});
            ASSERT_TRUE(NactiSouborZapisniku(p.Soubor("stary.txt", {"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4",
                                                                    "stanovisko\t2\t5\t10\t6", "vyska\t1\tSM\t30\t24",
                                                                    "vyska\t1\tBK\t28\t26"}),
                                             program.Zapisnik, chyba))
                << chyba.toStdString();
            program.Zapisnik.VypocitejAUloz();
            program.Zapisnik.ZavriBezOhledu();
        }
    }
    // Differs from the old notebook in its species, in having three sites instead of two, and in a
    // blank SM count at site 2, so the save cannot match the old rows.
    const QString novy = p.Soubor("novy.txt", {"dreviny\tJD\tSM\tDB", "stanovisko\t1\t0\t8\t2\t3", "stanovisko\t2\t0\t6\t\t4",
                                               "stanovisko\t3\t10\t4\t4\t4", "vyska\t1\tJD\t32\t27", "vyska\t2\tDB\t40\t25"});
    const TObsah obsahPred = Obsah(p.Data);
    // The undisturbed run works on a copy and yields both the new state and the number of writes.
    // p.Data keeps the old state as the start of every later run.
    const QString cely = QDir(p.Koren.path()).filePath(QStringLiteral("cely"));
    dbtest::KopirujAdresar(p.Data, cely);
    const dbtest::TBehPomocnika uplny = Spust({p.Program, cely, QStringLiteral("uloz"), QStringLiteral("1"), novy});
    ASSERT_EQ(uplny.Kod, 0) << uplny.Chyby.toStdString();
    const TObsah obsahPo = Obsah(cely);
    // If old and new were equal, the check in the loop would pass whatever the save did.
    ASSERT_NE(obsahPo, obsahPred);
    const qint64 zapisu = dbtest::PocetZapisu(uplny);
    ASSERT_GT(zapisu, 5);
    for (const char* porucha : {"--zabij", "--selz"})
        for (qint64 n = 1; n <= zapisu; ++n) {
            SCOPED_TRACE(std::string(porucha) + " " + std::to_string(n));
            // porucha + 2 skips the two dashes: "--zabij" with n = 3 gives the directory zabij3.
            const QString kopie = QDir(p.Koren.path()).filePath(QStringLiteral("%1%2").arg(QLatin1String(porucha + 2)).arg(n));
            dbtest::KopirujAdresar(p.Data, kopie);
            const dbtest::TBehPomocnika b =
                Spust({p.Program, kopie, QStringLiteral("uloz"), QStringLiteral("1"), novy, QLatin1String(porucha), QString::number(n)});
            // A write refused after the batch's commit point leaves the batch
            // done: the run succeeds with the new data.
            const bool poZapisu = QLatin1String(porucha) == QLatin1String("--selz") && b.Kod == 0;
            if (!poZapisu)
                EXPECT_EQ(b.Kod, QLatin1String(porucha) == QLatin1String("--zabij") ? 137 : 1) << b.Chyby.toStdString();
            // Has to precede the snapshot: a killed run may leave a half-written batch, which is
            // put back when the program opens the directory.
            OtevriJakoDavudere(p, kopie);
            const TObsah obsah = Obsah(kopie);
            EXPECT_TRUE(obsah == obsahPred || obsah == obsahPo) << b.Chyby.toStdString();
            // A run that reports success must show the new data; the check above alone would also
            // accept the old.
            if (poZapisu)
                EXPECT_TRUE(obsah == obsahPo) << b.Chyby.toStdString();
        }
}

} // namespace
} // namespace davudere
