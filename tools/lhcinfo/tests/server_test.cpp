// lhcinfo over the test's own PostgreSQL cluster: the schemas, a unit
// saved into the LHP database and loaded back, refused pairs and keys,
// operations that fail midway, two programs saving one unit.
#include "tools/lhcinfo/tests/beh.h"
#include "platform/ini/inifile.h"
#include "storage/oracle/schema.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/table.h"
#include "platform/db/testing/pgcluster.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using lhcinfotest::Spust;

// Runs each test against a database of its own in a cluster shared by the tests. SetUp makes the
// database, writes the alias LHP for it and lets lhcinfo create the schemas; the helpers then run
// lhcinfo or read the tables directly.
struct LhcinfoServer : ::testing::Test {
    // The settings directory of the test: aliases.ini is read from here and ChybyORA.TXT is
    // written here.
    QTemporaryDir nastaveni;
    // Handed out by SharedCluster and not deleted by the fixture, because later tests use the same
    // cluster.
    platform::db::pgtest::TPgCluster* server = nullptr;
    QString databaze;

    void SetUp() override
    {
        QString chyba;
        server = platform::db::pgtest::SharedCluster(chyba);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(server, nullptr) << chyba.toStdString();
        // Counts over all tests of the process and gives lhcinfo_0, lhcinfo_1 and so on. The
        // cluster outlives a test, so a fixed name would already be taken in the second one.
        static std::atomic<int> pocet{0};
        databaze = QStringLiteral("lhcinfo_%1").arg(pocet++);
        ASSERT_TRUE(server->CreateDatabase(databaze, chyba)) << chyba.toStdString();
        // The alias has to be written before the next command, which finds the database through
        // it.
        server->WriteAlias(Aliasy(), QStringLiteral("LHP"), databaze);
        const lhcinfotest::TBeh schema = Beh({"--zaloz-schema", "LHP"});
        ASSERT_EQ(schema.Kod, 0) << schema.Chyby.toStdString();
    }

    QString Aliasy() const { return nastaveni.filePath(QStringLiteral("aliases.ini")); }

    // Puts the settings directory of the test and the usual base arguments before the given ones,
    // so each run sees the aliases written here.
    lhcinfotest::TBeh Beh(const QStringList& argumenty)
    {
        return Spust(QStringList{QStringLiteral("--nastaveni"), nastaveni.path()} + lhcinfotest::Zaklad() + argumenty);
    }

    QString Zdroj() const { return lhcinfotest::kVzorky + QStringLiteral("/ZDROJ"); }

    // The first column of the first row of a query, as text.
    QString Hodnota(const QString& sql)
    {
        // Opens a connection of its own instead of going through lhcinfo, so it sees only what a
        // finished run has committed.
        platform::db::TServerDatabase db;
        platform::db::TServerAlias a{QString(), server->Host(), server->Port(), databaze, server->SuperUser(), {}};
        QString chyba;
        EXPECT_TRUE(db.Connect(a, {}, chyba)) << chyba.toStdString();
        platform::db::TServerQuery q(db);
        q.SQL() << sql;
        q.Open();
        // No row gives an empty text, not an error.
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }

    // Every row of the unit's tables in lhp, key order, without the
    // columns a save sets itself.
    QString Radky(const QString& kod, const QString& id)
    {
        // Returns the unit as text, one line per row with the table name first, so two units can
        // be compared as strings. A unit that is not there gives an empty text.
        platform::db::TServerDatabase db;
        platform::db::TServerAlias a{QString(), server->Host(), server->Port(), databaze, server->SuperUser(), {}};
        QString chyba;
        EXPECT_TRUE(db.Connect(a, {}, chyba)) << chyba.toStdString();
        QStringList vse;
        for (const char* t : {"lhc", "majetek", "porost", "prekryv", "ps_v_ku", "porost_skup", "etaz", "drevina", "skody", "drev_zales",
                              "bezlesi", "jine_poz"}) {
            platform::db::TServerQuery q(db);
            // PostgreSQL promises no order of rows without an order by. Sorting by the key columns
            // from the schema description makes the texts of two units comparable line by line.
            q.SQL() << QStringLiteral("select * from lhp.%1 where lhc_kod = %2 and lhc_kod_id = %3 order by %4")
                           .arg(QLatin1String(t), kod, id,
                                storage::TabulkaSchematu(storage::TSchema::Lhp, QLatin1String(t))->Klic.join(QLatin1Char(',')).toLower());
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) {
                QStringList r{QLatin1String(t)};
                // The first two columns are left out, as they hold the pair. A unit under 612403/0
                // can therefore equal its copy under 612404/1.
                for (int i = 2; i < q.FieldCount(); ++i)
                    if (q.Fields(i).FieldName() != QLatin1String("nahrano") && q.Fields(i).FieldName() != QLatin1String("verze"))
                        r << q.Fields(i).AsString();
                vse << r.join(QLatin1Char('|'));
            }
        }
        return vse.join(QLatin1Char('\n'));
    }
};

// The summary lines that do not depend on the kind of source.
QString Souhrn(const QString& vystup)
{
    // Picks the lines by their beginning, not by position, so the kind of source does not have to
    // be at the top. TOstatni and TZvlSt are dropped too, so their counts are not compared by the
    // tests that use this.
    QStringList radky;
    for (const QString& r : vystup.split(QLatin1Char('\n')))
        if (!r.startsWith(QLatin1String("DruhZdrojeDat")) && !r.startsWith(QLatin1String("JakBylNacten")) && !r.startsWith(QLatin1String("TOstatni")) &&
            !r.startsWith(QLatin1String("TZvlSt")))
            radky << r;
    return radky.join(QLatin1Char('\n'));
}

// Takes the sample from Paradox to lhp, back to Paradox and to lhp again under another pair, and
// expects the same rows at both ends. On the way it checks when an existing pair may be
// overwritten and how the version counts up.
TEST_F(LhcinfoServer, ParadoxIntoLhpAndBackIsAFixedPoint)
{
    const lhcinfotest::TBeh paradox = Beh({Zdroj()});
    ASSERT_EQ(paradox.Kod, 0) << paradox.Chyby.toStdString();
    ASSERT_EQ(Beh({"--zaloz-schema", "LHP"}).Kod, 0); // again: nothing changes
    const lhcinfotest::TBeh ulozeni = Beh({"--uloz-lhp", "LHP", Zdroj()});
    ASSERT_EQ(ulozeni.Kod, 0) << ulozeni.Chyby.toStdString();
    // An existing pair is refused, unless replaced.
    const lhcinfotest::TBeh znovu = Beh({Zdroj(), "--uloz-lhp", "LHP"});
    EXPECT_EQ(znovu.Kod, 1);
    EXPECT_TRUE(znovu.Chyby.contains(QLatin1String("--prepis"))) << znovu.Chyby.toStdString();
    // The same save with --prepis goes through and raises the version of the pair to 2.
    ASSERT_EQ(Beh({"--prepis", "--uloz-lhp", "LHP", Zdroj()}).Kod, 0);

    // A save without --lhc-kod-id used the number 0, so the unit is read back as 612403/0.
    const lhcinfotest::TBeh zLhp = Beh({"--z-lhp", "LHP", "612403/0"});
    ASSERT_EQ(zLhp.Kod, 0) << zLhp.Chyby.toStdString();
    EXPECT_TRUE(zLhp.Vystup.contains(QLatin1String("DruhZdrojeDat\t5\nJakBylNacten\tOracle-LHP\n")));
    EXPECT_EQ(Souhrn(zLhp.Vystup), Souhrn(paradox.Vystup));

    // lhp -> Paradox -> lhp under another pair: the same rows.
    QTemporaryDir cil;
    // The target is filled with the empty set of the second generation before the save.
    lhcinfotest::Kopiruj(lhcinfotest::kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ"), cil.path());
    // The whole save's lock file lies beside the target: gone with the test.
    const std::unique_ptr<void, std::function<void(void*)>> zamek(&cil, [&](void*) { QFile::remove(cil.path() + QStringLiteral(".~zamek")); });
    const lhcinfotest::TBeh doParadoxu = Beh({"--z-lhp", "LHP", "612403/0", "--uloz", cil.path()});
    ASSERT_EQ(doParadoxu.Kod, 0) << doParadoxu.Chyby.toStdString();
    // The number 7 puts the unit beside the first one, so both can be read and compared
    // afterwards.
    const lhcinfotest::TBeh zpet = Beh({"--uloz-lhp", "LHP", "--lhc-kod-id", "7", cil.path()});
    ASSERT_EQ(zpet.Kod, 0) << zpet.Chyby.toStdString();
    const QString prvni = Radky(QStringLiteral("612403"), QStringLiteral("0"));
    // Two empty texts would be equal as well; this makes sure that there is something to compare.
    EXPECT_FALSE(prvni.isEmpty());
    const QStringList a = prvni.split(QLatin1Char('\n')), b = Radky(QStringLiteral("612403"), QStringLiteral("7")).split(QLatin1Char('\n'));
    // The loop below uses one index for both lists, so they have to be equally long. Comparing row
    // by row shows the differing row alone when it fails.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i)
        EXPECT_EQ(b[i].toStdString(), a[i].toStdString());

    // Read and saved back over the version it was read with; into another
    // database the pair there decides.
    ASSERT_EQ(Beh({"--z-lhp", "LHP", "612403/0", "--uloz-lhp", "LHP"}).Kod, 0);
    // Three saves went to this pair: the first made version 1, --prepis version 2 and the save
    // after reading version 3. The save under 7 is a separate pair and does not count here.
    EXPECT_EQ(Hodnota(QStringLiteral("select verze from lhp.lhc where lhc_kod_id = 0")), QStringLiteral("3"));
    QString chyba;
    ASSERT_TRUE(server->CreateDatabase(databaze + QStringLiteral("_druha"), chyba));
    server->WriteAlias(Aliasy(), QStringLiteral("DRUHA"), databaze + QStringLiteral("_druha"));
    ASSERT_EQ(Beh({"--zaloz-schema", "DRUHA"}).Kod, 0);
    // Puts the pair 612403/0 into the second database, so that the next save finds it taken.
    ASSERT_EQ(Beh({"--uloz-lhp", "DRUHA", Zdroj()}).Kod, 0);
    // Having read the unit from LHP gives no right to overwrite the same pair in DRUHA. Without
    // --prepis it is refused, although the same command back into LHP succeeded.
    EXPECT_EQ(Beh({"--z-lhp", "LHP", "612403/0", "--uloz-lhp", "DRUHA"}).Kod, 1);
    // Only the pairs 0 and 7 are listed: the refused save and the one into DRUHA left nothing in
    // this database.
    const lhcinfotest::TBeh seznam = Beh({"--lhp", "LHP", "seznam"});
    EXPECT_EQ(seznam.Vystup, QStringLiteral("612403\t0\tObecní lesy Nové Město na Moravě\n612403\t7\tObecní lesy Nové Město na Moravě\n"));
}

// The same way through the other schema, saved by --uloz-gmb and read by --z-gmb, with the same
// rule that an existing pair needs --prepis.
TEST_F(LhcinfoServer, ParadoxIntoTheEnterpriseSchemaAndBackAsATree)
{
    const lhcinfotest::TBeh paradox = Beh({Zdroj()});
    ASSERT_EQ(paradox.Kod, 0) << paradox.Chyby.toStdString();
    const lhcinfotest::TBeh ulozeni = Beh({"--uloz-gmb", "LHP", Zdroj()});
    ASSERT_EQ(ulozeni.Kod, 0) << ulozeni.Chyby.toStdString();
    const lhcinfotest::TBeh znovu = Beh({"--uloz-gmb", "LHP", Zdroj()});
    EXPECT_EQ(znovu.Kod, 1);
    EXPECT_TRUE(znovu.Chyby.contains(QLatin1String("--prepis"))) << znovu.Chyby.toStdString();
    ASSERT_EQ(Beh({"--uloz-gmb", "LHP", "--prepis", Zdroj()}).Kod, 0);
    const lhcinfotest::TBeh zGmb = Beh({"--z-gmb", "LHP", "612403/0", "--strom"});
    ASSERT_EQ(zGmb.Kod, 0) << zGmb.Chyby.toStdString();
    EXPECT_TRUE(zGmb.Vystup.contains(QLatin1String("DruhZdrojeDat\t9\nJakBylNacten\tGMB-Oracle\n")));
    // Cuts the tree off again, which follows the summary in this run. The text up to PSK_P is
    // kept, then its value to the end of that line, so "PSK_P\t100.80\nTLHC..." becomes
    // "PSK_P\t100.80\n".
    const QString bezStromu = zGmb.Vystup.section(QStringLiteral("PSK_P\t"), 0, 0) + QStringLiteral("PSK_P\t") +
                              zGmb.Vystup.section(QStringLiteral("PSK_P\t"), 1).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    EXPECT_EQ(Souhrn(bezStromu).toStdString(), Souhrn(paradox.Vystup).toStdString());
    // A pair that was not saved ends with exit 1.
    EXPECT_EQ(Beh({"--z-gmb", "LHP", "612403/9"}).Kod, 1);
}

// Lets triggers break each operation in the middle and expects the unit to have the same rows as
// before. With the triggers gone the same operations have to work to the end.
TEST_F(LhcinfoServer, UnitOperationsAreWholeOrNothing)
{
    ASSERT_EQ(Beh({"--uloz-lhp", "LHP", Zdroj()}).Kod, 0);
    // Read before the triggers exist; every later state of the unit is held against this text.
    const QString puvodni = Radky(QStringLiteral("612403"), QStringLiteral("0"));
    // A save that fails half-way through its inserts (the 21st species row),
    // then changes that fail at the storeys' rows.
    QString chyba;
    // The sequence lets 20 species rows through and the trigger raises its error at the 21st. A
    // sequence is not set back by a rollback, so once past 20 every later insert into lhp.drevina
    // fails too.
    ASSERT_TRUE(server->Psql(QStringLiteral(
                                 "create sequence lhp.pocet;"
                                 "create function lhp.selzi() returns trigger language plpgsql as $$ begin raise exception 'porucha'; end $$;"
                                 "create function lhp.selzi_pozde() returns trigger language plpgsql as $$"
                                 "  begin if nextval('lhp.pocet') > 20 then raise exception 'porucha'; end if; return new; end $$;"
                                 "create trigger porucha before insert on lhp.drevina for each row execute function lhp.selzi_pozde();"),
                             chyba, databaze))
        << chyba.toStdString();
    // A command line and the text that its error message has to contain.
    struct Case {
        QStringList argumenty;
        const char* zprava;
    } cases[] = {
        {{"--prepis", "--uloz-lhp", "LHP", Zdroj()}, "porucha"},
        {{"--lhp", "LHP", "smaz", "612403/0"}, "porucha"},
        {{"--lhp", "LHP", "precisluj", "612403/0", "612403/5"}, "porucha"},
        {{"--lhp", "LHP", "kopiruj", "612403/0", "LHP", "612403/6"}, "porucha"},
    };
    // The trigger on the storeys is added only after the first case. Were it there from the start,
    // the first save could fail at the storeys and never get half-way through the species rows.
    bool prvni = true;
    for (const Case& c : cases) {
        const lhcinfotest::TBeh b = Beh(c.argumenty);
        EXPECT_EQ(b.Kod, 1) << c.argumenty.join(' ').toStdString();
        EXPECT_TRUE(b.Chyby.contains(QLatin1String(c.zprava))) << b.Chyby.toStdString();
        // Checked after each case and not only at the end, so a change left behind is put down to
        // the operation that made it.
        EXPECT_EQ(Radky(QStringLiteral("612403"), QStringLiteral("0")), puvodni) << c.argumenty.join(' ').toStdString();
        if (prvni)
            ASSERT_TRUE(server->Psql(QStringLiteral("create trigger porucha_etaz before insert or update or delete on lhp.etaz "
                                                    "for each row execute function lhp.selzi();"),
                                     chyba, databaze))
                << chyba.toStdString();
        prvni = false;
    }
    // Neither 612403/5 nor 612403/6 is listed, so the failed renumbering and the failed copy left
    // no new pair behind.
    EXPECT_EQ(Beh({"--lhp", "LHP", "seznam"}).Vystup, QStringLiteral("612403\t0\tObecní lesy Nové Město na Moravě\n"));
    // The failed statements are in ChybyORA.TXT of the settings directory.
    QFile chyby(nastaveni.filePath(QStringLiteral("ChybyORA.TXT")));
    ASSERT_TRUE(chyby.open(QIODevice::ReadOnly));
    const QString log = QString::fromLatin1(chyby.readAll());
    // The log has to begin with the COPY of the species rows, the statement that failed in the
    // first case.
    EXPECT_TRUE(log.startsWith(QLatin1String("\r\n****\r\nCOPY lhp.drevina"))) << log.left(200).toStdString();
    // The rejected row itself follows the COPY.
    EXPECT_TRUE(log.contains(QLatin1String("\r\n-- 612403\t0\t2\t1001000\ta\t2\t"))) << log.left(400).toStdString();
    // A delete on lhp.lhc fails as well once the trigger on lhp.etaz is there, so the statement
    // stands in the log.
    EXPECT_TRUE(log.contains(QLatin1String("delete from lhp.lhc")));
    // Both triggers have to go, or the copy, the renumbering and the deletion below would fail
    // again.
    ASSERT_TRUE(server->Psql(QStringLiteral("drop trigger porucha on lhp.drevina; drop trigger porucha_etaz on lhp.etaz"), chyba, databaze))
        << chyba.toStdString();
    // Without the fault each works whole.
    ASSERT_EQ(Beh({"--lhp", "LHP", "kopiruj", "612403/0", "LHP", "612403/6"}).Kod, 0);
    // Renumbers the copy and not the original. The comparison after it therefore covers both
    // steps: the rows were copied whole and kept under the new pair.
    ASSERT_EQ(Beh({"--lhp", "LHP", "precisluj", "612403/6", "612404/1"}).Kod, 0);
    EXPECT_EQ(Radky(QStringLiteral("612404"), QStringLiteral("1")), puvodni);
    ASSERT_EQ(Beh({"--lhp", "LHP", "smaz", "612404/1"}).Kod, 0);
    EXPECT_EQ(Radky(QStringLiteral("612404"), QStringLiteral("1")), QString());
}

// Parts of a unit copied, moved and deleted; refused parts change nothing;
// --vrat rolls the change back.
TEST_F(LhcinfoServer, PartsOfAUnitMoveWholeOrNotAtAll)
{
    ASSERT_EQ(Beh({"--uloz-lhp", "LHP", Zdroj()}).Kod, 0);
    // The second unit starts as a full copy, so a copied part meets one that exists until a step
    // deletes it.
    ASSERT_EQ(Beh({"--lhp", "LHP", "kopiruj", "612403/0", "LHP", "612403/1"}).Kod, 0);
    const QString zdroj = Radky(QStringLiteral("612403"), QStringLiteral("0"));
    // Counts the rows of a table in lhp that meet a condition, read straight from the database.
    auto pocet = [&](const char* tabulka, const char* podminka) {
        return Hodnota(QStringLiteral("select count(*) from lhp.%1 where %2").arg(QLatin1String(tabulka), QLatin1String(podminka))).toInt();
    };
    // A step with its exit code, a text from its message and a count to check afterwards. The
    // steps build on each other and cannot be reordered: the first deletes division 2 from unit 1,
    // so group 2a1 can be copied there once, and the same copy is refused the second time.
    struct Case {
        QStringList argumenty;
        int kod;
        const char* zprava;
        const char* tabulka;
        const char* podminka;
        int pocet;
    } cases[] = {
        {{"smaz", "612403/1", "2"}, 0, "", "porost", "lhc_kod_id = 1 and odd = 2", 0},
        {{"kopiruj", "612403/0", "612403/1", "1/a/1"}, 1, "Nelze kopírovat, porost už existuje.", "porost", "lhc_kod_id = 1 and odd = 1", 5},
        {{"kopiruj", "612403/0", "612403/1", "2/a/1/2a1"}, 0, "", "porost_skup", "lhc_kod_id = 1 and odd = 2", 1},
        {{"kopiruj", "612403/0", "612403/1", "2/a/1/2a1"}, 1, "Nelze kopírovat, PSK už existuje.", "porost_skup", "lhc_kod_id = 1 and odd = 2", 1},
        {{"presun", "612403/0", "612403/1", "1/b/2/BZL:1"}, 1, "Nelze kopírovat, BZL už existuje.", "bezlesi", "lhc_kod_id = 0", 2},
        {{"smaz", "612403/1", "3/a/1/JP:1"}, 0, "", "jine_poz", "lhc_kod_id = 1", 0},
        {{"presun", "612403/0", "612403/1", "3/a/1/JP:1"}, 0, "", "jine_poz", "lhc_kod_id = 1", 1},
        {{"smaz", "612403/0", "4", "--vrat"}, 0, "", "porost", "lhc_kod_id = 0 and odd = 4", 10},
        {{"kopiruj", "612403/0", "612403/1", "1"}, 0, "", "porost", "lhc_kod_id = 1 and odd = 1 and odd_id = -1", 5},
        {{"smaz", "612403/0", "9"}, 1, "není část 9", "porost", "lhc_kod_id = 0", 25},
        {{"kopiruj", "612403/0", "612403/1", "1/a"}, 1, "Chybná část", "porost", "lhc_kod_id = 0", 25},
        {{"kopiruj", "612403/0", "612403/8", "1"}, 1, "neexistuje", "porost", "lhc_kod_id = 8", 0},
    };
    // The number of the step goes into each message, since a failure in one step often makes the
    // following ones fail too.
    int krok = 0;
    for (const Case& c : cases) {
        // Every step works on the alias LHP; a key names the unit, and the part follows as
        // division/part/stand and so on.
        const lhcinfotest::TBeh b = Beh(QStringList{QStringLiteral("--lhp-cast"), QStringLiteral("LHP")} + c.argumenty);
        EXPECT_EQ(b.Kod, c.kod) << krok << ": " << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QString::fromUtf8(c.zprava))) << krok << ": " << b.Chyby.toStdString();
        EXPECT_EQ(pocet(c.tabulka, c.podminka), c.pocet) << krok;
        ++krok;
    }
    // The move took the other land from the source, and nothing else; the
    // compartment copied twice has its non-forest rows twice.
    EXPECT_EQ(pocet("jine_poz", "lhc_kod_id = 0"), 0);
    // The refused move of the non-forest land 1/b/2/BZL:1 has left both rows in the source.
    EXPECT_EQ(pocet("bezlesi", "lhc_kod_id = 0"), 2);
    EXPECT_EQ(pocet("bezlesi", "lhc_kod_id = 1"), 4);
}

// Errors found in keys, aliases and databases end with exit 1 and a message that names the
// trouble. Each alias written here is broken in one way only, so its message can be told from the
// others.
TEST_F(LhcinfoServer, BadKeysPairsAliasesAndLoginsEndWithAMessage)
{
    QString chyba;
    server->CreateRole(QStringLiteral("lhp_uzivatel"), QStringLiteral("heslo"), chyba);
    // The role exists but the alias carries another password, so the server answers and refuses
    // the login.
    server->WriteAlias(Aliasy(), QStringLiteral("SPATNE"), databaze, QStringLiteral("lhp_uzivatel"), QStringLiteral("jine"));
    server->WriteAlias(Aliasy(), QStringLiteral("MRTVY"), databaze);
    // Changes only the port of the block just written, so WriteAlias has to come first. Nothing is
    // expected to answer on port 1.
    platform::IniFile(Aliasy()).WriteString(QStringLiteral("MRTVY"), QStringLiteral("PORT"), QStringLiteral("1"));
    // This database stays without --zaloz-schema, so the connection succeeds and only the schema
    // is absent. Both reading and saving have to report that.
    ASSERT_TRUE(server->CreateDatabase(databaze + QStringLiteral("_prazdna"), chyba));
    server->WriteAlias(Aliasy(), QStringLiteral("PRAZDNA"), databaze + QStringLiteral("_prazdna"));
    struct Case {
        QStringList argumenty;
        const char* zprava;
    } cases[] = {
        {{"--z-lhp", "LHP", "612403/x"}, "celá čísla"},
        {{"--z-lhp", "LHP", "612403"}, "celá čísla"},
        {{"--lhp", "LHP", "smaz", "a/0"}, "celá čísla"},
        {{"--z-lhp", "LHP", "1/0"}, "není LHC 1/0"},
        {{"--lhp", "LHP", "smaz", "1/0"}, "není LHC 1/0"},
        {{"--z-lhp", "NENI", "1/0"}, "Alias NENI"},
        {{"--z-lhp", "SPATNE", "1/0"}, "nelze připojit"},
        {{"--z-lhp", "MRTVY", "1/0"}, "nelze připojit"},
        {{"--z-lhp", "PRAZDNA", "1/0"}, "nemá schéma lhp"},
        {{"--uloz-lhp", "PRAZDNA", Zdroj()}, "nemá schéma lhp"},
        {{"--uloz-lhp", "LHP", "--lhc-kod-id", "x", Zdroj()}, "celé číslo"},
    };
    // The same exit code is expected for all of them, and the message alone tells the causes
    // apart.
    for (const Case& c : cases) {
        const lhcinfotest::TBeh b = Beh(c.argumenty);
        EXPECT_EQ(b.Kod, 1) << c.argumenty.join(' ').toStdString();
        EXPECT_TRUE(b.Chyby.contains(QString::fromUtf8(c.zprava))) << c.argumenty.join(' ').toStdString() << ": " << b.Chyby.toStdString();
        // The password from the alias SPATNE must not appear in any message.
        EXPECT_FALSE(b.Chyby.contains(QLatin1String("jine")));
    }
}

// A unit whose land use is 32 characters long (the set holds 70) goes into
// the LHP database whole; into a schema made before its columns were
// widened it is refused in Czech, naming the table, until --zaloz-schema
// widens the column.
TEST_F(LhcinfoServer, ALongLandUseIsSavedWhole)
{
    // BEZLESI.DB is edited below, so the test works on a copy and the shared sample stays as it
    // is.
    QTemporaryDir kopie;
    const QString zdroj = kopie.filePath(QStringLiteral("ZDROJ"));
    lhcinfotest::Kopiruj(Zdroj(), zdroj);
    const QString vyuziti = QStringLiteral("lesní cesta se sjezdem k vodní nádrži").left(32);
    // The query at the end looks for a length of 32, so the shortened text has to have exactly
    // that many characters.
    ASSERT_EQ(vyuziti.size(), 32);
    {
        // The block ends the life of the table object before lhcinfo opens the same file.
        platform::db::TTable t;
        t.SetDatabaseName(zdroj);
        t.SetTableName(QStringLiteral("BEZLESI.DB"));
        t.Open();
        t.First();
        // A row has to be in edit state before a field is set, and Post then writes it to the
        // table.
        t.Edit();
        t.FieldByName(QStringLiteral("BZL_VYUZ")).SetAsString(vyuziti);
        t.Post();
    }
    {
        platform::db::TServerDatabase db;
        QString chyba;
        ASSERT_TRUE(db.Connect({QString(), server->Host(), server->Port(), databaze, server->SuperUser(), {}}, {}, chyba))
            << chyba.toStdString();
        // Narrows the column to 20 characters, as an older schema has it. No unit has been saved
        // yet, so there is no row that would not fit.
        db.Exec(QStringLiteral("alter table lhp.bezlesi alter column bzl_vyuz type varchar(20)"));
    }
    // The text has 32 characters and the column takes 20, so the save has to be refused and not
    // shorten the text.
    const lhcinfotest::TBeh stare = Beh({"--uloz-lhp", "LHP", zdroj});
    EXPECT_EQ(stare.Kod, 1);
    EXPECT_TRUE(stare.Chyby.contains(QStringLiteral("Do tabulky lhp.bezlesi nelze vložit řádek: text je delší"))) << stare.Chyby.toStdString();
    // The unit's row in lhp.lhc is gone too: a refusal in one table takes back the whole save.
    EXPECT_EQ(Hodnota(QStringLiteral("select count(*) from lhp.lhc")), QStringLiteral("0"));

    // Run on a schema that already exists, the command widens the column, and the same save then
    // passes.
    ASSERT_EQ(Beh({"--zaloz-schema", "LHP"}).Kod, 0);
    const lhcinfotest::TBeh ulozeni = Beh({"--uloz-lhp", "LHP", zdroj});
    ASSERT_EQ(ulozeni.Kod, 0) << ulozeni.Chyby.toStdString();
    EXPECT_EQ(Hodnota(QStringLiteral("select bzl_vyuz from lhp.bezlesi where length(bzl_vyuz) = 32")), vyuziti);
}

// Starts two lhcinfo processes that overwrite the same unit at the same time. Both have to
// succeed, the unit has to stay whole after each round, and the version shows at the end that no
// save was lost.
TEST_F(LhcinfoServer, TwoProgramsSavingOneUnitTakeTurns)
{
    ASSERT_EQ(Beh({"--uloz-lhp", "LHP", Zdroj()}).Kod, 0);
    const QString puvodni = Radky(QStringLiteral("612403"), QStringLiteral("0"));
    // The arguments are written out in full because the processes are started directly and not
    // through Beh. With --prepis neither of them is refused for finding the pair there.
    const QStringList argumenty{QStringLiteral("--nastaveni"), nastaveni.path(), QStringLiteral("--ciselnik"), lhcinfotest::kVzorky + QStringLiteral("/CISELNIK"),
                                QStringLiteral("--prepis"), QStringLiteral("--uloz-lhp"), QStringLiteral("LHP"), Zdroj()};
    // Whether two saves really overlap depends on timing; ten rounds give them more chances to do
    // so.
    for (int kolo = 0; kolo < 10; ++kolo) {
        QProcess a, b;
        // start() does not wait for the program, so the second process begins while the first is
        // still running.
        a.start(QStringLiteral(LHCINFO_EXE), argumenty);
        b.start(QStringLiteral(LHCINFO_EXE), argumenty);
        ASSERT_TRUE(a.waitForFinished(30000) && b.waitForFinished(30000));
        EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
        EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
        // Rows mixed from two saves, doubled or left out, would differ from the text taken before
        // the rounds.
        EXPECT_EQ(Radky(QStringLiteral("612403"), QStringLiteral("0")), puvodni) << "kolo " << kolo;
    }
    platform::db::TServerDatabase db;
    platform::db::TServerAlias a{QString(), server->Host(), server->Port(), databaze, server->SuperUser(), {}};
    QString chyba;
    ASSERT_TRUE(db.Connect(a, {}, chyba));
    platform::db::TServerQuery q(db);
    // No condition is needed, since this test has saved one pair into its database.
    q.SQL() << "select verze from lhp.lhc";
    q.Open();
    // The first save gives version 1 and ten rounds of two saves add 20. Two saves starting from
    // the same version would end lower.
    EXPECT_EQ(q.Fields(0).AsInteger(), 21); // every save counted
}

// The first steps of the server page, taken in the page's order on the
// test's server: the alias block goes into aliases.ini of the settings
// directory (its server, port, database and user those of the test's
// cluster), each lhcinfo command runs as written (--nastaveni the settings
// directory). The role and database the page makes with sudo the test
// makes itself. Every command finds its alias and succeeds.
TEST(LhcinfoServerPage, TheFirstStepsRunInTheOrderThePageGives)
{
    QString chyba;
    // The test stands outside the fixture, which would write the alias and create the schema in
    // advance. Here the commands of the page have to do that.
    platform::db::pgtest::TPgCluster* server = platform::db::pgtest::SharedCluster(chyba);
    ASSERT_NE(server, nullptr) << chyba.toStdString();
    const QString databaze = QStringLiteral("lhcinfo_stranka");
    ASSERT_TRUE(server->CreateDatabase(databaze, chyba)) << chyba.toStdString();
    QTemporaryDir nastaveni;

    QFile page(qEnvironmentVariable("VARDO_SOURCE_DIR") + QStringLiteral("/docs/server-databases.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(page.readAll());
    // Only the part above this heading is run. If the heading is not found, the text becomes empty
    // and the count of commands at the end fails the test.
    text.truncate(text.indexOf(QStringLiteral("**Commands**")));
    // Catches the language of a fenced block and its body. The short match stops at the nearest
    // closing fence, so two blocks are not taken as one.
    const QRegularExpression blok(QStringLiteral("```(\\w*)\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    int prikazu = 0;
    // The blocks are taken in the order of the page, because the commands need the alias written
    // by the ini block before them.
    for (QRegularExpressionMatchIterator it = blok.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == QLatin1String("ini")) {
            QString alias = m.captured(2);
            // Replaces the whole line of each key and leaves the rest of the block as the page has
            // it. A key that the page does not give is not added.
            for (const auto& [klic, hodnota] : {std::pair{QStringLiteral("HOST"), server->Host()},
                                                std::pair{QStringLiteral("PORT"), QString::number(server->Port())},
                                                std::pair{QStringLiteral("DATABASE"), databaze},
                                                std::pair{QStringLiteral("USER NAME"), server->SuperUser()}})
                alias.replace(QRegularExpression(QStringLiteral("(?m)^%1=.*$").arg(klic)), klic + QLatin1Char('=') + hodnota);
            // Opening for writing empties the file, so the block becomes its whole content.
            QFile ini(nastaveni.filePath(QStringLiteral("aliases.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(alias.toUtf8());
            continue;
        }
        // Lines that do not start lhcinfo are passed over, among them those run with sudo.
        for (const QString& radek : m.captured(2).split(QLatin1Char('\n'))) {
            if (!radek.startsWith(QLatin1String("build/dev/bin/lhcinfo ")))
                continue;
            // A remark after # is cut off first; the rest is split as a command line, with quoted
            // words kept together. The program name is then removed, since Spust takes the
            // arguments alone.
            QStringList argumenty = QProcess::splitCommand(radek.section(QLatin1Char('#'), 0, 0));
            argumenty.removeFirst();
            const qsizetype i = argumenty.indexOf(QStringLiteral("--nastaveni"));
            // Each command has to name its settings directory. Without this check a missing option
            // would give -1, and the line below would overwrite the first argument.
            ASSERT_GE(i, 0) << radek.toStdString();
            argumenty[i + 1] = nastaveni.path();
            const lhcinfotest::TBeh b = Spust(argumenty);
            EXPECT_EQ(b.Kod, 0) << radek.toStdString() << "\n" << b.Chyby.toStdString();
            ++prikazu;
        }
    }
    // If no line of the page matched, the loop would pass without running anything; this makes
    // such a page fail.
    EXPECT_GT(prikazu, 0);
    // Asks for the list of units once more after the steps, to show that the alias and the schema
    // they made can be used.
    EXPECT_EQ(Spust({QStringLiteral("--nastaveni"), nastaveni.path(), QStringLiteral("--lhp"), QStringLiteral("LHP"),
                     QStringLiteral("seznam")})
                  .Kod,
              0);
}

} // namespace
