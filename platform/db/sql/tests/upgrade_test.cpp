// The schema upgrades of the second-generation tables and of the stock
// calculation tables, with their statements as the programs write them,
// run as the data modules run them: a column is looked for on the table
// first, and the statements run (on a working copy in the program's
// directory, or on the table in place) only when it is missing.
#include "sqlfixture.h"

#include "platform/db/tests/pxcheck.h"
#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

using namespace platform::db;
using namespace sqltest;

namespace {

using T = TFieldType;

// One statement: its first words up to the table, and its lines.
struct TStatement {
    QString head;
    QStringList lines;
};

// The protection columns: four lines, the first beginning with the quote
// that closes the table's path.
const QStringList kProtection{
    "' ADD PLT CHAR(5), ADD EVL_KOD CHAR(25), ADD PO_KOD INTEGER , ADD CHKO_KOD INTEGER ,ADD CHKO_Z_KOD INTEGER ",
    ",ADD NP_KOD INTEGER ,ADD NP_Z_KOD INTEGER ,ADD NPP_KOD CHAR(25), ADD NPR_KOD CHAR(25), ADD PP_KOD INTEGER ,ADD "
    "PR_KOD INTEGER ,ADD SCHU_KOD INTEGER ",
    ", ADD PLT_BR integer, ADD EVL_KOD_BR integer, ADD PO_KOD_BR INTEGER , ADD CHKO_KOD_BR INTEGER ,ADD "
    "CHKO_Z_KOD_BR INTEGER ,ADD NP_KOD_BR INTEGER ",
    ", ADD NP_Z_KOD_BR INTEGER ,ADD NPP_KOD_BR INTEGER, ADD NPR_KOD_BR INTEGER, ADD PP_KOD_BR INTEGER ,ADD PR_KOD_BR "
    "INTEGER ,ADD SCHU_KOD_BR INTEGER "};

const QString kVyuzitiRow = QString("Využití pozemku: orná půda, zahrada, ostatní plocha a komunikace!!").leftJustified(69, 'x');

class Upgrade : public SqlTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath("data"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("exe"));
        data = Path("data");
        exe = Path("exe");
        MakeTable(data + "/PS.DB", {{"ID", T::ftInteger}, {"VAZBA", T::ftInteger}, {"PSK", T::ftString, 5}}, "ID",
                  {{1, 10, "1a"}, {2, 10, "2č"}, {3, 11, QVariant()}});
        MakeTable(data + "/ETAZ.DB", {{"ID", T::ftInteger}, {"VAZBA", T::ftInteger}, {"EKOL_HOD", T::ftString, 3}},
                  "ID", {{5, 1, "A1"}, {6, 2, QVariant()}});
        MakeTable(data + "/BEZLESI.DB", {{"ID", T::ftInteger}, {"BZL_VYUZ", T::ftString, 69}}, "ID",
                  {{7, kVyuzitiRow}, {8, "les"}});
        MakeTable(data + "/RelZap.DB", {{"KLIC", T::ftInteger}}, "KLIC", {{1}, {2}});
    }

    // Whether the table has the column, asked of the table itself.
    bool HasField(const QString& table, const QString& column) const
    {
        TTable t;
        t.SetDatabaseName(data);
        t.SetTableName(table);
        t.Open();
        return t.FindField(column) != nullptr;
    }

    int FieldSize(const QString& table, const QString& column) const
    {
        TTable t;
        t.SetDatabaseName(data);
        t.SetTableName(table);
        t.Open();
        return t.FieldByName(column).Size();
    }

    static void Run(const QString& database, const QStringList& lines)
    {
        TQuery q;
        q.SetDatabaseName(database);
        q.SQL() = lines;
        q.ExecSQL();
    }

    // The statements run on the table in place when it lacks `column`.
    void InPlace(const QString& table, const QString& column, const std::vector<QStringList>& statements)
    {
        if (HasField(table, column))
            return;
        ++ran;
        for (const QStringList& s : statements)
            Run(data, s);
    }

    // The statements run on a copy of the table (with its .PX) in the
    // program's directory, copied back afterwards.
    void ByWorkingCopy(const QString& file, bool needed, const std::vector<TStatement>& statements)
    {
        if (!needed)
            return;
        ++ran;
        const QString copy = exe + "/" + QFileInfo(file).completeBaseName() + ".db";
        const QString px = QFileInfo(file).completeBaseName() + ".PX";
        ASSERT_TRUE(QFile::copy(data + "/" + file, copy));
        ASSERT_TRUE(QFile::copy(data + "/" + px, exe + "/" + px));
        for (const TStatement& s : statements) {
            QStringList lines = s.lines;
            const QString quoted = QuotedTableName(copy);
            if (lines.first().startsWith('\''))
                lines.first() = s.head + quoted.chopped(1) + lines.first();
            else
                lines.prepend(s.head + quoted);
            Run({}, lines);
        }
        for (const QString& f : {file, px}) {
            QFile::remove(data + "/" + f);
            ASSERT_TRUE(QFile::rename(exe + "/" + (f == file ? QFileInfo(copy).fileName() : px), data + "/" + f));
        }
    }

    void UpgradeAll()
    {
        ran = 0;
        InPlace("PS", "CISLO_TEL", {{"ALTER TABLE PS ADD CISLO_TEL CHAR(80)"}});
        InPlace("PS", "TXTNEPIS", {{"ALTER TABLE PS ADD TXTNEPIS CHAR(255) "}});
        const QString alter = "ALTER TABLE ";
        ByWorkingCopy("PS.DB", !HasField("PS", "LVS"), {{alter, {"' ADD LVS INTEGER , ADD LVS_BR INTEGER"}}});
        ByWorkingCopy("PS.DB", !HasField("PS", "PLT"), {{alter, kProtection}});
        ByWorkingCopy("PS.DB", !HasField("PS", "FACE"),
                      {{alter, {" ADD FACE CHAR(1), ADD BOTANLOK CHAR(10), ADD SEGMVYV CHAR(3)"}}});
        ByWorkingCopy("PS.DB", !HasField("PS", "PrirStan"),
                      {{alter,
                        {" ADD PrirStan CHAR(10), ADD Biotop CHAR(10) , ADD RSO CHAR(6),",
                         " ADD Revize CHAR(10), ADD Prioritni CHAR(4) , ADD Rok_Sum INTEGER , ADD StupPriroz CHAR(3)"}}});
        ByWorkingCopy("ETAZ.DB", !HasField("ETAZ", "ETAZ_br"),
                      {{" " + alter,
                        {" ADD ETAZ_br INTEGER, ADD HS_br INTEGER, ADD ETAZ_PP_br INTEGER, ADD ETAZ_PS_br INTEGER, ADD "
                         "OBMYTI_br INTEGER,",
                         " ADD OBN_DOBA_br INTEGER, ADD POC_OBNOVY_br INTEGER, ADD HOSP_ZP_br INTEGER, ADD VEK_br "
                         "INTEGER,",
                         " ADD ZAKM_br INTEGER, ADD Metoda_zjisteni_zasoby_br INTEGER, ADD Rok_zjisteni_zasoby_br "
                         "INTEGER,",
                         " ADD MZD_br INTEGER, ADD TO_ZPUSOB_br INTEGER, ADD HOSP_TV_br INTEGER, ADD EKOL_HOD_br "
                         "INTEGER,",
                         " ADD PROC_HS_br INTEGER, ADD ZAL_P_Zevlo_br INTEGER"}}});
        ByWorkingCopy("ETAZ.DB", !HasField("ETAZ", "TBH_P"), {{alter, {"' ADD TBH_P FLOAT"}}});
        ByWorkingCopy("ETAZ.DB", !HasField("ETAZ", "STR_VRS"),
                      {{alter, {"ADD STR_VRS char(3)"}}, {"update ", {"set STR_VRS=EKOL_HOD"}}});
        const QString c = "BZL_VYUZ";
        ByWorkingCopy("BEZLESI.DB", FieldSize("BEZLESI", c) < 70,
                      {{alter, {"' add BZL_VYUZ_pom char(70)"}},
                       {"UPDATE ", {"' SET BZL_VYUZ_pom = BZL_VYUZ"}},
                       {alter, {"' drop column BZL_VYUZ"}},
                       {alter, {"' add column BZL_VYUZ char(70)"}},
                       {"UPDATE ", {"' SET BZL_VYUZ = BZL_VYUZ_pom"}},
                       {alter, {"' drop column BZL_VYUZ_pom"}}});
        InPlace("RelZap", "SVAH", {{"alter table RelZap", "add SVAH numeric"}, {"Update RelZap", "set SVAH=0"}});
        InPlace("RelZap", "VYPOCTENO", {{"Alter Table RelZap", "add  VYPOCTENO  BOOLEAN,", "add  SOUHRN  BOOLEAN"}});
    }

    std::map<QString, QByteArray> Files() const
    {
        std::map<QString, QByteArray> files;
        for (const QString& f : QDir(data).entryList(QDir::Files)) {
            QFile file(data + "/" + f);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[f] = file.readAll();
        }
        return files;
    }

    QString data, exe;
    int ran = 0;
};

TEST_F(Upgrade, AddsMissingColumnsKeepingRowsAndASecondRunDoesNothing)
{
    UpgradeAll();
    EXPECT_EQ(ran, 12);

    const QStringList ps = TableColumns(data + "/PS.DB");
    ASSERT_EQ(ps.size(), 3 + 2 + 2 + 24 + 3 + 7);
    EXPECT_EQ(ps.mid(0, 7), QStringList({"ID:Integer:0", "VAZBA:Integer:0", "PSK:String:5", "CISLO_TEL:String:80",
                                         "TXTNEPIS:String:255", "LVS:Integer:0", "LVS_BR:Integer:0"}));
    EXPECT_EQ(ps.mid(7, 3), QStringList({"PLT:String:5", "EVL_KOD:String:25", "PO_KOD:Integer:0"}));
    EXPECT_EQ(ps.mid(31), QStringList({"FACE:String:1", "BOTANLOK:String:10", "SEGMVYV:String:3", "PrirStan:String:10",
                                       "Biotop:String:10", "RSO:String:6", "Revize:String:10", "Prioritni:String:4",
                                       "Rok_Sum:Integer:0", "StupPriroz:String:3"}));
    const QString blanks = QString("|").repeated(ps.size() - 3);
    EXPECT_EQ(TableRows(data + "/PS.DB"), QStringList({"1|10|1a" + blanks, "2|10|2č" + blanks, "3|11|" + blanks}));

    EXPECT_EQ(TableColumns(data + "/ETAZ.DB").mid(20), QStringList({"ZAL_P_Zevlo_br:Integer:0", "TBH_P:Float:0",
                                                                    "STR_VRS:String:3"}));
    EXPECT_EQ(Select(data, {"select ID, STR_VRS from ETAZ"}), QStringList({"5|A1", "6|"}));
    EXPECT_EQ(TableColumns(data + "/BEZLESI.DB"), QStringList({"ID:Integer:0", "BZL_VYUZ:String:70"}));
    EXPECT_EQ(TableRows(data + "/BEZLESI.DB"), QStringList({"7|" + kVyuzitiRow, "8|les"}));
    EXPECT_EQ(TableColumns(data + "/RelZap.DB"),
              QStringList({"KLIC:Integer:0", "SVAH:Float:0", "VYPOCTENO:Boolean:0", "SOUHRN:Boolean:0"}));
    EXPECT_EQ(TableRows(data + "/RelZap.DB"), QStringList({"1|0||", "2|0||"}));
    for (const char* table : {"PS.DB", "ETAZ.DB", "BEZLESI.DB", "RelZap.DB"})
        EXPECT_EQ(dbtest::CheckParadoxFile(data + "/" + table), QStringList()) << table;
    EXPECT_EQ(dbtest::ReadWithPxlib(data + "/PS.DB").size(), 3u);

    const auto before = Files();
    UpgradeAll();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(Files() == before);
}

TEST_F(Upgrade, BadStatementsLeaveTheTableAsItWas)
{
    const auto before = Files();
    for (const QStringList& lines : std::vector<QStringList>{
             {"ALTER TABLE PS ADD PSK CHAR(5)"},            // exists
             {"ALTER TABLE PS ADD X CHAR(2), ADD Y"},       // no type
             {"ALTER TABLE PS ADD X NEZNAMY"},              // unknown type
             {"ALTER TABLE PS DROP NENI"},                  // no such column
             {"ALTER TABLE PS ADD X CHAR(2) ADD Y CHAR(2)"} // no comma
         })
        EXPECT_THROW(Run(data, lines), EDatabaseError) << lines.join(' ').toStdString();
    EXPECT_TRUE(Files() == before);
}

} // namespace
