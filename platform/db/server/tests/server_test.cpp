// Server connections on the test's own cluster: aliases, logins, bound
// values, transactions and the lock timeout.
#include "platform/db/server/servercopy.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/session.h"
#include "platform/db/testing/pgcluster.h"
#include "platform/db/types.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// Gives each test a temporary alias file with the alias LHP, which leads to the database
// "postgres" of the test cluster. The fixture only borrows the cluster and never frees it.
struct ServerTest : ::testing::Test {
    QTemporaryDir dir;
    TSession session;
    pgtest::TPgCluster* server = nullptr;

    void SetUp() override
    {
        QString error;
        server = pgtest::SharedCluster(error);
        // A fatal failure here makes gtest skip the test body, which would otherwise use a null
        // `server`.
        ASSERT_NE(server, nullptr) << error.toStdString();
        session.SetConfigFile(dir.filePath(QStringLiteral("aliases.ini")));
        server->WriteAlias(session.ConfigFile(), QStringLiteral("LHP"), QStringLiteral("postgres"));
    }

    TServerAlias Alias(const QString& name = QStringLiteral("LHP"))
    {
        TServerAlias a;
        QString error;
        // ASSERT_TRUE cannot be used here because it returns without a value; after a failure the
        // test goes on with the alias as it was left.
        EXPECT_TRUE(ReadServerAlias(session, name, a, error)) << error.toStdString();
        return a;
    }
};

// Each text would break or alter the statement if it were pasted into the SQL: quotes, a second
// command, a comment, dollar quoting, a backslash, something like a placeholder. Bound, they must
// come back unchanged.
TEST_F(ServerTest, HostileTextsTravelAsBoundValues)
{
    TServerDatabase db;
    QString error;
    ASSERT_TRUE(db.Connect(Alias(), {}, error)) << error.toStdString();
    // A temporary table disappears with its connection, so the test leaves nothing behind in the
    // cluster.
    db.Exec(QStringLiteral("CREATE TEMP TABLE t (i integer, s varchar(40), d date, n numeric(12,2))"));
    const QString texts[] = {QStringLiteral("O'Neil"), QStringLiteral("a; drop table t"), QStringLiteral("-- x"),
                             QStringLiteral("$$ y $$"), QStringLiteral("back\\slash"), QStringLiteral(":kod"),
                             QStringLiteral("Žluťoučký kůň"), QString()};
    // One query object inserts all eight rows, so the test also covers running a prepared
    // statement again with new values.
    TServerQuery ins(db);
    ins.SQL() << "insert into t (i, s, d, n) values (:i, :s, :d, :n)";
    int i = 0;
    for (const QString& s : texts) {
        // The row number equals the index in `texts`, which together with "order by i" lets the
        // reading loop compare row by row.
        ins.ParamByName(QStringLiteral("i")).SetAsInteger(i++);
        // The null QString at the end of the array stands for SQL NULL, which is bound by Clear.
        if (s.isNull())
            ins.ParamByName(QStringLiteral("s")).Clear();
        else
            ins.ParamByName(QStringLiteral("s")).SetAsString(s);
        ins.ParamByName(QStringLiteral("d")).SetAsDate(QDate(1998, 7, 3));
        // The column keeps two decimals, so the server rounds 12.345 to the 12.35 expected below.
        ins.ParamByName(QStringLiteral("n")).SetAsFloat(12.345);
        ins.ExecSQL();
        EXPECT_EQ(ins.RowsAffected(), 1);
    }
    TServerQuery sel(db);
    // The cast checks that "::" is left alone: were it read as a placeholder, "text" would be a
    // parameter without a value and Open would throw.
    sel.SQL() << "select i, s, d, n, s::text as cast_kept from t where i >= :od order by i";
    sel.ParamByName(QStringLiteral("od")).SetAsInteger(0);
    sel.Open();
    ASSERT_EQ(sel.RecordCount(), int(std::size(texts)));
    i = 0;
    for (sel.First(); !sel.Eof(); sel.Next(), ++i) {
        // Upper case here and lower case on the next line check that column names match in any
        // case. A null QString equals an empty one, so only IsNull tells NULL from an empty text.
        EXPECT_EQ(sel.FieldByName(QStringLiteral("S")).AsString(), texts[i].isNull() ? QString() : texts[i]);
        EXPECT_EQ(sel.FieldByName(QStringLiteral("s")).IsNull(), texts[i].isNull());
        EXPECT_EQ(sel.FieldByName(QStringLiteral("d")).AsDate(), QDate(1998, 7, 3));
        EXPECT_DOUBLE_EQ(sel.FieldByName(QStringLiteral("n")).AsFloat(), 12.35);
    }
}

TEST_F(ServerTest, BadAliasesAndLoginsAreRefusedWithoutThePassword)
{
    QString error;
    // The apostrophe checks that a password with a quote in it gets through both creating the role
    // and logging in.
    ASSERT_TRUE(server->CreateRole(QStringLiteral("lhp"), QStringLiteral("tajne'heslo"), error)) << error.toStdString();
    server->WriteAlias(session.ConfigFile(), QStringLiteral("SPATNE"), QStringLiteral("postgres"), QStringLiteral("lhp"),
                       QStringLiteral("spatne-heslo"));
    server->WriteAlias(session.ConfigFile(), QStringLiteral("DOBRE"), QStringLiteral("postgres"), QStringLiteral("lhp"));
    // An alias of a directory, not of a server, so ReadServerAlias must refuse it below, just as
    // it refuses the unknown name NENI.
    session.AddStandardAlias(QStringLiteral("ADRESAR"), dir.path());
    struct Case {
        const char* alias;
        const char* password;
        bool connects;
        bool rejected;
    } cases[] = {
        {"SPATNE", "", false, true},              // the alias's password is wrong
        {"DOBRE", "", false, true},               // no password anywhere
        {"DOBRE", "jine", false, true},           // typed, wrong
        {"DOBRE", "tajne'heslo", true, false},    // typed, right
    };
    for (const Case& c : cases) {
        // A new object for each case, so neither a connection nor the rejected flag carries over
        // from the case before.
        TServerDatabase db;
        const bool ok = db.Connect(Alias(QLatin1String(c.alias)), QString::fromUtf8(c.password), error);
        EXPECT_EQ(ok, c.connects) << c.alias << " " << error.toStdString();
        EXPECT_EQ(db.PasswordRejected(), c.rejected) << c.alias;
        if (!ok) {
            // Neither the password from the alias file nor the typed one may show up in the
            // message given to the user.
            EXPECT_FALSE(error.contains(QLatin1String("spatne-heslo")));
            EXPECT_FALSE(error.contains(QLatin1String("jine")));
        }
    }
    TServerAlias a;
    EXPECT_FALSE(ReadServerAlias(session, QStringLiteral("ADRESAR"), a, error));
    EXPECT_FALSE(ReadServerAlias(session, QStringLiteral("NENI"), a, error));
    // A server that does not answer ends the attempt.
    TServerAlias dead = Alias();
    // Everything but the port is taken from the working alias, so only the unreachable server can
    // make Connect fail.
    dead.Port = 1;
    TServerDatabase db;
    EXPECT_FALSE(db.Connect(dead, {}, error));
}

TEST_F(ServerTest, RollbackLeavesNothingAndALockNotGrantedFailsInTime)
{
    TServerDatabase a, b;
    QString error;
    ASSERT_TRUE(a.Connect(Alias(), {}, error));
    // Set before Connect, which sends it to the server; 300 ms keeps the wait for the refused lock
    // short.
    b.LockTimeoutMs = 300;
    ASSERT_TRUE(b.Connect(Alias(), {}, error));
    // An ordinary table outlives the connection, so IF NOT EXISTS lets the test run again on the
    // same cluster.
    a.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zamky (k integer primary key)"));
    a.StartTransaction();
    a.Exec(QStringLiteral("INSERT INTO zamky VALUES (1)"));
    a.Rollback();
    TServerQuery count(a);
    count.SQL() << "select count(*) as n from zamky";
    count.Open();
    // The row inserted before the rollback must not be counted.
    EXPECT_EQ(count.FieldByName(QStringLiteral("n")).AsInteger(), 0);

    a.StartTransaction();
    // An advisory lock of this kind is held until its transaction ends, so `b` cannot get the same
    // number before the Commit of `a` and runs into its timeout.
    a.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(4711)"));
    b.StartTransaction();
    try {
        b.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(4711)"));
        ADD_FAILURE() << "the lock was granted";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data LHC právě mění jiný program."));
    }
    // The failed statement has spoilt the transaction of `b`, which has to be rolled back before
    // the connection can be used again.
    b.Rollback();
    a.Commit();
}

// A prepared statement that fails on the lock timeout inside a transaction
// and ends before the rollback: freeing it waits for the rollback, so the
// driver reports no "Unable to free statement" of the spoilt transaction.
TEST_F(ServerTest, AStatementFailedInATransactionIsFreedAfterTheRollbackWithoutAWarning)
{
    // A Qt message handler is a plain function pointer, so the lambda can capture nothing and
    // reaches the list only because it is static. Being static, the list must be emptied in case
    // the test is repeated.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warnings << text;
    });
    TServerDatabase a, b;
    QString error;
    ASSERT_TRUE(a.Connect(Alias(), {}, error));
    b.LockTimeoutMs = 300;
    ASSERT_TRUE(b.Connect(Alias(), {}, error));
    a.StartTransaction();
    a.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(4712)"));
    b.StartTransaction();
    {
        // The inner block ends before the rollback, so `q` is destroyed while the transaction is
        // still spoilt and its statement goes to the retired ones.
        TServerQuery q(b);
        q.SQL() << "select pg_advisory_xact_lock(:k) as z";
        q.ParamByName(QStringLiteral("k")).SetAsInteger(4712);
        try {
            q.Open();
            ADD_FAILURE() << "the lock was granted";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Data LHC právě mění jiný program."));
        }
        TServerQuery later(b); // another statement of the spoilt transaction
        later.SQL() << "select :k as z";
        later.ParamByName(QStringLiteral("k")).SetAsInteger(1);
        // After the first failure the server refuses further statements of the transaction, even
        // this one that needs no lock.
        EXPECT_THROW(later.Open(), EDatabaseError);
    }
    // This is where the retired statement is freed, with the handler still collecting messages.
    b.Rollback();
    a.Commit();
    TServerQuery after(b);
    after.SQL() << "select :k as z";
    after.ParamByName(QStringLiteral("k")).SetAsInteger(7);
    // Shows that the connection prepares and runs statements normally again after the rollback.
    after.Open();
    EXPECT_EQ(after.FieldByName(QStringLiteral("z")).AsInteger(), 7);
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.filter(QStringLiteral("Unable to free statement")), QStringList()) << warnings.join('|').toStdString();
}

TEST_F(ServerTest, RowsSentWhileTheCallerGoesOnAreInBeforeTheNextStatementAndARejectedTableStopsTheRest)
{
    TServerDatabase db;
    QString error;
    ASSERT_TRUE(db.Connect(Alias(), {}, error)) << error.toStdString();
    QStringList logged;
    db.FailedStatementLog = [&](const QStringList& lines) { logged << lines; };
    db.Exec(QStringLiteral("CREATE TEMP TABLE a (i integer)"));
    db.Exec(QStringLiteral("CREATE TEMP TABLE b (i integer primary key)"));
    auto table = [](const char* name, std::initializer_list<int> values) {
        TServerCopyTable t{QLatin1String(name), {QStringLiteral("i")}, {}};
        for (int v : values)
            t.Rows.Add({v});
        return t;
    };
    // Binds a parameter so that the count runs as a prepared TServerQuery; every value in the
    // tables is above -1, so all rows are counted.
    auto count = [&](const char* name) {
        TServerQuery q(db);
        q.SQL() << QStringLiteral("select count(*) from %1 where i > :od").arg(QLatin1String(name));
        q.ParamByName(QStringLiteral("od")).SetAsInteger(-1);
        q.Open();
        return q.Fields(0).AsInteger();
    };
    // The tables were created before the transaction, so the rollback at the end empties them but
    // does not drop them.
    db.StartTransaction();
    TServerCopySender sender(db);
    std::vector<TServerCopyTable> first;
    first.push_back(table("a", {1, 2, 3}));
    first.push_back(table("b", {1, 2}));
    sender.Send(std::move(first));
    // The query waits for the rows on their way.
    EXPECT_EQ(count("a"), 3);
    EXPECT_EQ(count("b"), 2);
    std::vector<TServerCopyTable> second;
    second.push_back(table("a", {4}));
    second.push_back(table("b", {3, 1, 4}));
    second.push_back(table("a", {5}));
    sender.Send(std::move(second));
    try {
        // The rejection happens on the sender's thread and reaches the caller only here.
        sender.Wait();
        ADD_FAILURE() << "the duplicate key was taken";
    } catch (const ECopyFailed& f) {
        EXPECT_EQ(f.Table, 1);
        EXPECT_EQ(f.Line, 2);
        // 23505 is PostgreSQL's unique_violation.
        EXPECT_EQ(f.SqlState, QStringLiteral("23505"));
    }
    EXPECT_EQ(logged.value(0), QStringLiteral("COPY b (i) FROM STDIN"));
    // In the spoilt transaction a COPY of the third table would fail as well and be logged, so a
    // single COPY line shows that it was not attempted.
    EXPECT_EQ(logged.filter(QStringLiteral("COPY")).size(), 1) << "the table after the rejected one was sent";
    db.Rollback();
    // The rollback also takes back the three rows of the first batch, which had been accepted and
    // counted.
    EXPECT_EQ(count("a"), 0);
}

} // namespace
