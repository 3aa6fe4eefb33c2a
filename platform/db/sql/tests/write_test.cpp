// INSERT, UPDATE and DELETE land in the table files: read back through a
// new cursor and with pxlib and shapelib alone.
#include "sqlfixture.h"

#include "platform/db/tests/pxcheck.h"
#include "platform/db/table.h"

#include <QDir>

using namespace platform::db;
using namespace sqltest;

namespace {

using T = TFieldType;

QStringList PxlibRows(const QString& path)
{
    QStringList out;
    for (const auto& row : dbtest::ReadWithPxlib(path)) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << v.toString();
        out << cells.join('|');
    }
    return out;
}

class Write : public SqlTest {
protected:
    void SetUp() override
    {
        etaz = Path("ETAZ.DB");
        MakeTable(etaz, {{"ID", T::ftInteger}, {"EKOL_HOD", T::ftString, 3}, {"STR_VRS", T::ftString, 3}}, "ID",
                  {{1, "A", QVariant()}, {2, "Ž1", "x"}, {3, QVariant(), "y"}});
    }

    int Exec(const QStringList& lines, const QString& database = {})
    {
        TQuery q;
        q.SetDatabaseName(database.isEmpty() ? dir.path() : database);
        q.SQL() = lines;
        q.ExecSQL();
        return q.RowsAffected();
    }

    QString etaz;
};

TEST_F(Write, UpdateSetsOneColumnFromAnother)
{
    EXPECT_EQ(Exec({"update " + QuotedTableName(etaz), "set STR_VRS=EKOL_HOD"}), 3);
    EXPECT_EQ(TableRows(etaz), QStringList({"1|A|A", "2|Ž1|Ž1", "3||"}));
    EXPECT_EQ(PxlibRows(etaz), QStringList({"1|A|A", "2|Ž1|Ž1", "3||"}));
    EXPECT_TRUE(dbtest::CheckParadoxFile(etaz).isEmpty());
}

TEST_F(Write, InsertAndDeleteKeepAKeyedTableValid)
{
    TQuery q;
    q.SetDatabaseName(dir.path());
    q.SQL() << "INSERT INTO etaz (ID, EKOL_HOD) VALUES (:id, :hod)";
    for (int id : {10, 0, 5}) {
        q.ParamByName("id").SetAsInteger(id);
        q.ParamByName("hod").SetAsString(QString("h%1").arg(id));
        q.ExecSQL();
        EXPECT_EQ(q.RowsAffected(), 1);
    }
    EXPECT_EQ(Exec({"delete from", "ETAZ", "Where ID = 2 or EKOL_HOD = 'h5'"}), 2);
    const QStringList expected{"0|h0|", "1|A|", "3||y", "10|h10|"};
    EXPECT_EQ(TableRows(etaz), expected);
    EXPECT_EQ(PxlibRows(etaz), expected);
    EXPECT_TRUE(dbtest::CheckParadoxFile(etaz).isEmpty());
}

TEST_F(Write, KeyViolationIsReportedAndChangesNothing)
{
    try {
        Exec({"insert into ETAZ (ID, EKOL_HOD) values (1, 'B')"});
        FAIL() << "no key violation";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::KeyViolation);
    }
    EXPECT_EQ(TableRows(etaz), QStringList({"1|A|", "2|Ž1|x", "3||y"}));
}

TEST_F(Write, DBaseRowsAreWrittenThroughShapelib)
{
    const QString file = Path("P0444.DBF");
    MakeTable(file, {{"LHC", T::ftInteger, 9}, {"NODDELENI", T::ftInteger, 9}, {"POPIS", T::ftString, 10}}, "",
              {{1, 7, "a"}, {2, 8, "b"}});
    EXPECT_EQ(Exec({"insert into " + QuotedTableName(file) + " values (3, 9, 'čá')"}), 1);
    EXPECT_EQ(Exec({"update P0444 set NODDELENI = NODDELENI + 100 where (LHC=1)or(LHC=3)"}), 2);
    EXPECT_EQ(Exec({"delete from \"P0444.DBF\" where LHC = 2"}), 1);
    const auto rows = dbtest::ReadWithShapelib(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::vector<QString>({"1", "107", "a"}));
    EXPECT_EQ(rows[1], std::vector<QString>({"3", "109", "čá"}));
}

TEST_F(Write, TablesNamedByQuotedPathsWithAnApostropheOrAWindowsDrive)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("O'Neil/Data"));
    const QString file = Path("O'Neil/Data/PS.db");
    MakeTable(file, {{"ID", T::ftInteger}, {"PSK", T::ftString, 5}}, "ID", {{1, "1a"}, {2, "2b"}});

    EXPECT_EQ(Exec({"UPDATE " + QuotedTableName(file) + " SET PSK = 'x' where ID = 2"}, "/nonexistent"), 1);
    EXPECT_EQ(sqltest::Select({}, {"select PS.ID, \"PS.db\".PSK from " + QuotedTableName(file) + " order by PS.ID"}),
              QStringList({"1|1a", "2|x"}));

    // a Windows path in any letter case, on the drive that VARDO_DRIVE_C maps
    qputenv("VARDO_DRIVE_C", dir.path().toUtf8());
    EXPECT_EQ(sqltest::Select({}, {"SELECT * from 'C:\\O''NEIL\\DATA\\ps.DB'"}), QStringList({"1|1a", "2|x"}));
    qunsetenv("VARDO_DRIVE_C");
}


} // namespace
