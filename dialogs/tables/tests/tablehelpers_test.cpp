#include "dialogs/tables/tablehelpers.h"

#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace dialogs;
using platform::db::TDatabase;
using platform::db::TDataSetState;
using platform::db::TFieldType;
using platform::db::TTable;
using platform::db::ixPrimary;

namespace {

// A data directory with the counter table ID.DB (one counter, DILEC at 41)
// and an empty proposal table NAVRH.DB keyed by VAZBA;ID.
class IdCounterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TTable ids;
        ids.SetDatabaseName(dir.path());
        ids.SetTableName("ID.DB");
        ids.FieldDefs().Add("Tabulka", TFieldType::ftString, 8);
        ids.FieldDefs().Add("ID", TFieldType::ftFloat);
        ids.IndexDefs().Add("", "Tabulka", ixPrimary);
        ids.CreateTable();
        ids.Open();
        ids.Append();
        ids.FieldByName("Tabulka").SetAsString("DILEC");
        ids.FieldByName("ID").SetAsFloat(41);
        ids.Post();
        ids.Close();

        TTable navrh;
        navrh.SetDatabaseName(dir.path());
        navrh.SetTableName("NAVRH.DB");
        navrh.FieldDefs().Add("VAZBA", TFieldType::ftFloat);
        navrh.FieldDefs().Add("ID", TFieldType::ftFloat);
        navrh.FieldDefs().Add("N_POZN", TFieldType::ftString, 20);
        navrh.IndexDefs().Add("", "VAZBA;ID", ixPrimary);
        navrh.CreateTable();

        idTable.SetDatabaseName(dir.path());
        idTable.SetTableName("ID.DB");
        table.SetName("Tb_navrh1");
        table.SetDatabaseName(dir.path());
        table.SetTableName("NAVRH.DB");
        table.Open();
    }

    // Inserts a proposal row of the storey and gives it its ID, as the data
    // modules do after an insert.
    qint64 NewRow(qint64 vazba)
    {
        table.Insert();
        table.FieldByName("VAZBA").SetAsInteger(vazba);
        PridelNoveID(idTable, table, "NAVRH");
        return table.FieldByName("ID").AsInteger();
    }

    // The counters as a copy of ID.DB in another directory reads them: what
    // is on disk, not what this process holds in memory.
    std::map<QString, qint64> CountersOnDisk()
    {
        QTemporaryDir copy;
        for (const char* file : {"ID.DB", "ID.PX"})
            QFile::copy(dir.filePath(file), copy.filePath(file));
        TTable t;
        t.SetDatabaseName(copy.path());
        t.SetTableName("ID.DB");
        t.Open();
        std::map<QString, qint64> counters;
        for (t.First(); !t.Eof(); t.Next())
            counters[t.FieldByName("Tabulka").AsString()] = t.FieldByName("ID").AsInteger();
        return counters;
    }

    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    TTable idTable;
    TTable table;
};

} // namespace

TEST_F(IdCounterTest, ConsecutiveIdsUnderOneCounterReachTheDisk)
{
    EXPECT_EQ(NewRow(7), 1) << "a counter without a row starts at 1";
    EXPECT_EQ(table.State(), TDataSetState::dsEdit) << "the caller goes on editing the new row";
    table.FieldByName("N_POZN").SetAsString("druhy");
    EXPECT_EQ(NewRow(7), 2);
    UlozPokudEdituje(table);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);

    EXPECT_EQ(CountersOnDisk(), (std::map<QString, qint64>{{"DILEC", 41}, {"NAVRH", 2}}));

    // both proposal rows are on disk with their IDs, the first one with the
    // text typed after it got its ID
    idTable.Close();
    table.Close();
    TTable reread;
    reread.SetDatabaseName(dir.path());
    reread.SetTableName("NAVRH.DB");
    reread.Open();
    ASSERT_EQ(reread.RecordCount(), 2);
    EXPECT_EQ(reread.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(reread.FieldByName("N_POZN").AsString(), "druhy");
    reread.Next();
    EXPECT_EQ(reread.FieldByName("ID").AsInteger(), 2);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(IdCounterTest, ContinuesAnExistingCounterAndSeesOtherProgramsCounts)
{
    table.Insert();
    PridelNoveID(idTable, table, "DILEC");
    EXPECT_EQ(table.FieldByName("ID").AsInteger(), 42);
    UlozPokudEdituje(table);

    // another program of the suite counts on the same file meanwhile
    {
        QTemporaryDir elsewhere;
        QFile::copy(dir.filePath("ID.DB"), elsewhere.filePath("ID.DB"));
        QFile::copy(dir.filePath("ID.PX"), elsewhere.filePath("ID.PX"));
        TTable other;
        other.SetDatabaseName(elsewhere.path());
        other.SetTableName("ID.DB");
        other.Open();
        other.FindKey({"DILEC"});
        other.Edit();
        other.FieldByName("ID").SetAsInteger(60);
        other.Post();
        other.Close();
        QFile::remove(dir.filePath("ID.DB"));
        QFile::remove(dir.filePath("ID.PX"));
        QFile::copy(elsewhere.filePath("ID.DB"), dir.filePath("ID.DB"));
        QFile::copy(elsewhere.filePath("ID.PX"), dir.filePath("ID.PX"));
    }
    table.Insert();
    PridelNoveID(idTable, table, "DILEC");
    EXPECT_EQ(table.FieldByName("ID").AsInteger(), 61);
}

TEST_F(IdCounterTest, ARowOutsideTheTablesRangeIsReported)
{
    // the proposal views admit IDs up to 900000 only
    table.SetIndexFieldNames("ID");
    table.SetRange({0}, {900000});
    idTable.Open();
    idTable.Append();
    idTable.FieldByName("Tabulka").SetAsString("NAVRH");
    idTable.FieldByName("ID").SetAsFloat(900000);
    idTable.Post();

    NewRow(3);
    EXPECT_EQ(ui.Texts("inform"), QStringList{"Po přidání ID nejsou v tabulce \"Tb_navrh1\" žádné řádky."});
    EXPECT_EQ(CountersOnDisk()["NAVRH"], 900001);
}

TEST(OpenReadOnlyDatabase, TablesOfTheDatabaseCannotBeChanged)
{
    QTemporaryDir dir;
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("LHC.DB");
        t.FieldDefs().Add("LHC_KOD", TFieldType::ftInteger);
        t.CreateTable();
    }
    TDatabase database("DB_TEST");
    database.Params() << "PATH=" + dir.path();
    database.SetLoginPrompt(true);
    database.Open();
    OpenReadOnlyDatabase(database);
    EXPECT_TRUE(database.Connected());
    EXPECT_TRUE(database.ReadOnly());
    EXPECT_FALSE(database.LoginPrompt());

    TTable t;
    t.SetDatabaseName("DB_TEST");
    t.SetTableName("LHC.DB");
    t.Open();
    EXPECT_FALSE(t.CanModify());
    EXPECT_ANY_THROW(t.Insert());
    t.Close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"LHC.DB"}) << "nothing written beside the table";

    TDatabase missing("DB_MISSING");
    missing.Params() << "PATH=" + dir.filePath("neni");
    EXPECT_ANY_THROW(OpenReadOnlyDatabase(missing));
}
