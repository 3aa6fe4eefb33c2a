// SELECT over Paradox and dBase tables: grouping, joins, ordering of Czech
// texts, parameters and the types of result columns.
#include "sqlfixture.h"

#include "platform/db/session.h"
#include "platform/db/table.h"

using namespace platform::db;
using namespace sqltest;

namespace {

using T = TFieldType;

class Select : public SqlTest {
protected:
    void SetUp() override
    {
        MakeTable(Path("DREVINA.DB"),
                  {{"ID", T::ftInteger}, {"VAZBA", T::ftInteger}, {"DR_ZKR", T::ftString, 3}, {"ZAST", T::ftSmallint},
                   {"POPIS", T::ftString, 20}},
                  "ID",
                  {{1, 10, "SM", 60, "smrk"},
                   {2, 10, "BK", 40, "buk"},
                   {3, 11, "SM", 70, "O'Neil"},
                   {4, 11, "JD", 30, QVariant()}});
    }
};

TEST_F(Select, GroupsParadoxRows)
{
    EXPECT_EQ(sqltest::Select(dir.path(), {"select VAZBA, count(*) pocet, sum(ZAST) ZAST", "from drevina",
                                           "group by VAZBA", "order by VAZBA desc"}),
              QStringList({"11|2|100", "10|2|100"}));
    EXPECT_EQ(sqltest::Select(dir.path(), {"select distinct DR_ZKR from DREVINA.DB order by DR_ZKR"}),
              QStringList({"BK", "JD", "SM"}));
}

TEST_F(Select, GroupsDBaseRowsOfATableNamedByPath)
{
    const QString file = Path("P0110.DBF");
    MakeTable(file,
              {{"ODDELENI", T::ftInteger, 9}, {"DILEC", T::ftString, 2}, {"POROST", T::ftString, 2},
               {"PLOCHA", T::ftFloat, 10, 2}},
              "",
              {{1, "a", "1", 1.5}, {1, "a", "1", 2.25}, {1, "b", "2", 4.0}, {2, "a", "1", 9.0}});
    TQuery q;
    q.SQL() << "select ODDELENI,DILEC,POROST, sum(plocha) as Pl"
            << "from " + QuotedTableName(file) << "where (ODDELENI=1)"
            << "group by  ODDELENI,DILEC,POROST"
            << "order by  ODDELENI,DILEC,POROST, PL desc";
    q.Open();
    EXPECT_EQ(QueryRows(q), QStringList({"1|a|1|3,75", "1|b|2|4"}));
    EXPECT_EQ(q.FieldByName("PL").DataType(), T::ftFloat);
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(Select, JoinsTablesByAliasesAndTableNames)
{
    MakeTable(Path("ODDELENI.DB"), {{"ID", T::ftInteger}, {"ODD", T::ftSmallint}}, "ID", {{1, 7}, {2, 3}});
    MakeTable(Path("DILEC.DB"), {{"ID", T::ftInteger}, {"VAZBA", T::ftInteger}, {"DIL", T::ftString, 2}}, "ID",
              {{10, 1, "b"}, {11, 1, "a"}, {12, 2, "a"}});
    MakeTable(Path("POROST.DB"), {{"ID", T::ftInteger}, {"VAZBA", T::ftInteger}, {"POR", T::ftString, 2}}, "ID",
              {{100, 10, "1"}, {101, 11, "2"}, {102, 11, "1"}, {103, 12, "1"}, {104, 99, "9"}});
    EXPECT_EQ(sqltest::Select(dir.path(), {"select O.odd,D.dil,P.por from oddeleni O,dilec D,porost P ",
                                           "where (O.ID=D.vazba)and(D.ID=P.vazba)", "order by O.odd,D.dil,P.por "}),
              QStringList({"3|a|1", "7|a|1", "7|a|2", "7|b|1"}));
    EXPECT_EQ(sqltest::Select(dir.path(), {"select dilec.DIL, \"DILEC.DB\".ID from \"DILEC.DB\" where dilec.VAZBA = 1",
                                           "order by 1"}),
              QStringList({"a|11", "b|10"}));
    EXPECT_EQ(sqltest::Select(dir.path(), {"select D.DIL, count(P.ID) from DILEC D left join POROST P on P.VAZBA = D.ID",
                                           "group by D.DIL order by D.DIL"}),
              QStringList({"a|3", "b|1"}));
}

TEST_F(Select, TextsCompareExactlyAndSortInCzechOrder)
{
    MakeTable(Path("KODY.DB"), {{"KOD", T::ftString, 5}}, "",
              {{"D"}, {"č"}, {"C"}, {"ch"}, {"Č"}, {"c"}});
    EXPECT_EQ(sqltest::Select(dir.path(), {"select KOD from KODY order by KOD"}),
              QStringList({"C", "c", "ch", "Č", "č", "D"}));
    EXPECT_EQ(sqltest::Select(dir.path(), {"select KOD from KODY where KOD = 'c'"}), QStringList({"c"}));
    EXPECT_EQ(sqltest::Select(dir.path(), {"select upper(KOD) from KODY where KOD like 'č%'"}), QStringList({"Č"}));
}

TEST_F(Select, ParametersAreValuesNeverText)
{
    TQuery q;
    q.SetDatabaseName(dir.path());
    q.SQL() << "select DR_ZKR, vazba from drevina" << "where (vazba = :ridId) and (dr_zkr = :drev)";
    ASSERT_EQ(q.Params().Count(), 2);
    EXPECT_THROW(q.Open(), EDatabaseError); // no values yet
    q.ParamByName("RIDID").SetAsInteger(10);
    q.ParamByName("drev").SetAsString("SM");
    q.Open();
    EXPECT_EQ(QueryRows(q), QStringList({"SM|10"}));

    q.Close();
    q.ParamByName("drev").SetAsString("SM' or '1'='1");
    q.Open();
    EXPECT_TRUE(q.IsEmpty());

    q.Close();
    q.SQL().clear();
    q.SQL() << "select ID from drevina where POPIS = :p or ID = :P";
    ASSERT_EQ(q.Params().Count(), 1);
    q.ParamByName("p").SetValue("O'Neil");
    q.Open();
    EXPECT_EQ(QueryRows(q), QStringList({"3"}));

    q.Close();
    q.ParamByName("p").SetValue("2");
    q.Params()[0].SetDataType(T::ftInteger);
    q.Open();
    EXPECT_EQ(QueryRows(q), QStringList({"2"}));
}

TEST_F(Select, ResultColumnsKeepTheFieldTypes)
{
    MakeTable(Path("PastovPOR.DB"),
              {{"KLIC", T::ftInteger}, {"KODPOROSTU", T::ftString, 30}, {"PLOCHA", T::ftFloat},
               {"CENA", T::ftCurrency}, {"USED", T::ftBoolean}, {"DATUM", T::ftDate}, {"CAS", T::ftTime},
               {"ZAPSANO", T::ftDateTime}, {"POZN", T::ftMemo, 10}},
              "KLIC",
              {{1, "1a", 2.5, 10.0, true, QDate(2024, 3, 31), QTime(14, 5), QDateTime(QDate(2024, 1, 2), QTime(8, 30)),
                "dlouhá poznámka"},
               {2, "2b", 1.0, 0.5, false, QDate(2023, 12, 1), QTime(9, 0), QVariant(), QVariant()}});
    TQuery q;
    q.SetDatabaseName(dir.path());
    q.SQL() << "select * from PastovPOR" << "where USED = true and DATUM >= :od";
    q.ParamByName("od").SetAsDate(QDate(2024, 1, 1));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    const std::vector<T> types{T::ftInteger, T::ftString, T::ftFloat, T::ftCurrency, T::ftBoolean,
                               T::ftDate, T::ftTime, T::ftDateTime, T::ftMemo};
    ASSERT_EQ(q.FieldCount(), static_cast<int>(types.size()));
    for (int i = 0; i < q.FieldCount(); ++i)
        EXPECT_EQ(q.Fields(i).DataType(), types[static_cast<size_t>(i)]) << q.Fields(i).FieldName().toStdString();
    EXPECT_EQ(QueryRows(q), QStringList({"1|1a|2,5|10|True|31.3.2024|14:05:00|2.1.2024 8:30:00|dlouhá poznámka"}));
    EXPECT_EQ(q.FieldByName("KODPOROSTU").Size(), 30);
    EXPECT_EQ(q.FieldByName("DATUM").AsDateTime(), QDateTime(QDate(2024, 3, 31), QTime(0, 0)));

    q.Close();
    q.SQL().clear();
    q.SQL() << "select max(KLIC) maxklic " << " from PastovPOR";
    q.Open();
    EXPECT_EQ(q.FieldByName("maxklic").DataType(), T::ftInteger);
    EXPECT_EQ(q.FieldByName("MAXKLIC").AsInteger(), 2);
    EXPECT_THROW(q.FieldByName("KLIC"), EDatabaseError);
}

TEST_F(Select, SubqueriesCommentsAndTextsThatLookLikeSql)
{
    const QString db = dir.path();
    EXPECT_EQ(sqltest::Select(db, {"select count(*) from drevina where VAZBA in", "(select VAZBA from drevina D",
                                   " where D.DR_ZKR = 'JD') -- the second stand", ";"}),
              QStringList({"2"}));
    EXPECT_EQ(sqltest::Select(db, {"select POPIS || ' :x from y' /* not a table */ from drevina where ID = 1"}),
              QStringList({"smrk :x from y"}));
    TQuery q;
    q.SetDatabaseName(db);
    q.SQL() << "insert into DREVINA (ID, VAZBA, DR_ZKR)"
            << "select ID + 100, VAZBA, DR_ZKR from drevina where VAZBA = :v";
    q.ParamByName("v").SetAsInteger(10);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 2);
    EXPECT_EQ(sqltest::Select(db, {"select ID from drevina where ID > 100 order by ID"}), QStringList({"101", "102"}));
    EXPECT_THROW(sqltest::Select(db, {"update drevina set ZAST = 1"}), EDatabaseError); // Open: no rows to show
    EXPECT_EQ(sqltest::Select(db, {"select count(*) from drevina where ZAST = 1"}), QStringList({"6"}));
}

TEST_F(Select, ReportsMissingTablesAndColumns)
{
    EXPECT_THROW(sqltest::Select(dir.path(), {"select * from NENI"}), EDatabaseError);
    EXPECT_THROW(sqltest::Select(dir.path(), {"select NENI from DREVINA"}), EDatabaseError);
    try {
        sqltest::Select(dir.path(), {"select * from NENI"});
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::TableNotFound);
    }
}

// A result column reads its value as a table's field of the same type does,
// errors included.
TEST_F(Select, ResultFieldsReadLikeTableFields)
{
    MakeTable(Path("HODNOTY.DB"),
              {{"KLIC", T::ftInteger}, {"CISLO", T::ftString, 10}, {"SLOVO", T::ftString, 10}, {"PLOCHA", T::ftFloat},
               {"USED", T::ftBoolean}, {"DATUM", T::ftDate}, {"CAS", T::ftTime}, {"ZAPSANO", T::ftDateTime}},
              "KLIC",
              {{7, "12,5", "ano", 2.5, true, QDate(2024, 3, 31), QTime(14, 5),
                QDateTime(QDate(2024, 1, 2), QTime(8, 30))},
               {8, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    auto readings = [](auto& field) {
        auto read = [](auto get) {
            try {
                return get();
            } catch (const EDatabaseError&) {
                return QStringLiteral("error");
            }
        };
        return QStringList{
            field.AsString(),
            read([&] { return QString::number(field.AsInteger()); }),
            read([&] { return QString::number(field.AsFloat(), 'g', 15); }),
            read([&] { return QString(field.AsBoolean() ? "T" : "F"); }),
            read([&] { return field.AsDateTime().toString(Qt::ISODateWithMs); }),
            QString::fromLatin1(field.AsBytes().toHex()),
        }.join(QLatin1Char('|'));
    };
    TTable table;
    table.SetDatabaseName(dir.path());
    table.SetTableName("HODNOTY.DB");
    table.Open();
    TQuery q;
    q.SetDatabaseName(dir.path());
    q.SQL() << "select * from HODNOTY order by KLIC";
    q.Open();
    ASSERT_EQ(q.FieldCount(), table.FieldCount());
    for (int row = 0; row < 2; ++row, table.Next(), q.Next())
        for (int i = 0; i < table.FieldCount(); ++i)
            EXPECT_EQ(readings(q.Fields(i)), readings(table.Fields(i)))
                << "row " << row << " " << table.Fields(i).FieldName().toStdString();
}

} // namespace
