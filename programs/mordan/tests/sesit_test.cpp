// Mordan's workbook: the number cells, the recapitulation sheet's rows from
// a TMORDAN.DB written here, the tending sheet, and the command's
// TMordan.xlsx read back by an independent reader.
#include "programs/mordan/davka.h"
#include "programs/mordan/rekapitulace.h"
#include "programs/mordan/sesit.h"

#include "platform/db/table.h"
#include "platform/office/tests/officereaders.h"
#include "programs/ctenidat/tests/vzorek.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mordan;
using platform::office::TWorkbook;
using platform::office::TWorksheet;

namespace {

// One stand row for NapisTabulku. Dil and Por point to string literals in the cases, so nothing
// here owns memory.
struct TStand {
    int Odd;
    const char* Dil;
    const char* Por;
    double Plocha;
    double Zasoba;
};

// TMORDAN.DB with the stands in the given order (the other values 0 but
// Zal3 = Plocha / 10).
void NapisTabulku(const QString& adresar, const std::vector<TStand>& porosty)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("TMORDAN.DB"));
    // The columns come from the program's own PoleTabulky, so the test table has the layout that
    // SestavSesit expects. They have to be defined before CreateTable, and the table has to exist
    // before Open.
    PoleTabulky(t.FieldDefs());
    t.CreateTable();
    t.Open();
    for (const TStand& p : porosty) {
        t.Append();
        t.FieldByName(QStringLiteral("LHC")).SetAsInteger(612403);
        t.FieldByName(QStringLiteral("ODD")).SetAsInteger(p.Odd);
        t.FieldByName(QStringLiteral("DIL")).SetAsString(QLatin1String(p.Dil));
        t.FieldByName(QStringLiteral("POR")).SetAsString(QLatin1String(p.Por));
        // The zeros go in before the three real values below; run after them, this loop would wipe
        // any of those columns that kHodnoty lists.
        for (const char* jmeno : kHodnoty)
            t.FieldByName(QLatin1String(jmeno)).SetAsFloat(0);
        t.FieldByName(QStringLiteral("Plocha")).SetAsFloat(p.Plocha);
        t.FieldByName(QStringLiteral("Zasoba")).SetAsFloat(p.Zasoba);
        t.FieldByName(QStringLiteral("Zal3")).SetAsFloat(p.Plocha / 10);
        t.Post();
    }
    t.Close();
}

} // namespace

TEST(MordanSesit, ZapisCislo)
{
    struct TPripad {
        double Hodnota;
        int Desetin;
        const char* Format;
    };
    // Decimals outside 0..10 are clamped: 12 becomes 10, so the format has ten zeros after the
    // point, and -1 becomes 0, which gives "#0" with no point at all.
    const TPripad pripady[] = {
        {0.5, 2, "#0.00"}, {1234, 0, "#0"}, {2, 12, "#0.0000000000"}, {3, -1, "#0"},
        {0, 2, ""}, {-4.5, 2, ""}, // zero and below: the default format
    };
    TWorkbook sesit;
    TWorksheet& list = sesit.Sheet(1);
    // The default format is read from a cell that nothing has touched yet. The first case writes
    // to this very cell, so reading it later would give "#0.00" instead.
    const QString vychozi = list.NumberFormat(1, 1);
    int radek = 0;
    for (const TPripad& p : pripady) {
        ZapisCislo(list, ++radek, 1, p.Desetin, p.Hodnota);
        // Number gives an optional, so a cell left without a number fails this comparison too,
        // also in the case whose value is 0.
        EXPECT_EQ(list.Number(radek, 1), p.Hodnota);
        EXPECT_EQ(list.NumberFormat(radek, 1), *p.Format ? QLatin1String(p.Format) : vychozi) << p.Hodnota;
    }
}

// Headings take rows 1 to 4 and stands begin in row 5. Each compartment is followed by its total
// and one empty row, and "Celkem" stands one row below the place where the next compartment would
// begin: 5 + 1 = 6 for an empty table, 9 + 1 = 10 for one compartment of two stands, 11 + 1 = 12
// for two compartments of one stand each.
TEST(MordanSesit, RadkyRekapitulace)
{
    struct TPripad {
        std::vector<TStand> Porosty;
        std::vector<std::pair<int, QString>> Sloupec1; // row, text of column 1
        int Celkem;
        double Plocha;
    };
    const TPripad pripady[] = {
        {{}, {}, 6, 0},
        // one compartment of two stands: rows 5 and 6, its total 7, 8 and 9 empty
        {{{3, "a", "1", 1.5, 100}, {3, "b", "2", 0.5, 40}}, {{5, "3"}, {6, ""}, {7, "Oddělení 3:"}, {8, ""}, {9, ""}}, 10, 2},
        // compartments in ascending order whatever the table's order
        {{{7, "a", "1", 1, 10}, {2, "a", "1", 2, 20}},
         {{5, "2"}, {6, "Oddělení 2:"}, {7, ""}, {8, "7"}, {9, "Oddělení 7:"}},
         12, 3},
    };
    for (const TPripad& p : pripady) {
        // Each case needs a directory of its own, because every case creates a table of the same
        // name.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        NapisTabulku(dir.path(), p.Porosty);
        // An empty tending table is enough for this test; its sheet is still built, as the count
        // of two shows.
        TWorkbook sesit = SestavSesit(dir.path(), TVychova(), 612403, QStringLiteral("Celek"));
        ASSERT_EQ(sesit.SheetCount(), 2);
        TWorksheet& list = sesit.Sheet(1);
        EXPECT_EQ(list.Name(), QStringLiteral("Mordanitulace"));
        EXPECT_EQ(list.Number(1, 1), 612403);
        EXPECT_EQ(list.Text(1, 2), QStringLiteral("Celek"));
        EXPECT_EQ(list.Text(2, 1), QStringLiteral("MORDANITULACE HOSPODÁŘSKÉ KNIHY"));
        EXPECT_EQ(list.Text(3, 11), QStringLiteral("         Zalesnění ha"));
        EXPECT_EQ(list.Text(4, 15), QStringLiteral("podsadby"));
        // Column 1 carries the compartment's number only at its first stand, so the second stand's
        // cell is expected to be empty.
        for (const auto& [radek, text] : p.Sloupec1)
            EXPECT_EQ(list.Text(radek, 1), text) << radek;
        EXPECT_EQ(list.Text(p.Celkem, 1), QStringLiteral("Celkem"));
        // The fallback -1 is a value that no case expects. For the empty table the total therefore
        // has to be a written 0 and not a blank cell.
        EXPECT_EQ(list.Number(p.Celkem, 4).value_or(-1), p.Plocha);
        // Column 13 shows Zal3, which NapisTabulku fills with a tenth of the area. Tenths are not
        // exact in binary, hence the tolerance: 0.15 + 0.05 is compared with 2 / 10.
        EXPECT_NEAR(list.Number(p.Celkem, 13).value_or(-1), p.Plocha / 10, 1e-9);
        // Nothing may follow the total row. The font is then checked at both ends of the sheet, in
        // the last column of this row and in the first cell.
        EXPECT_EQ(list.LastUsedCell().Row, p.Celkem);
        EXPECT_EQ(list.Font(p.Celkem, 15).Name, QStringLiteral("Arial CE"));
        EXPECT_EQ(list.Font(1, 1).Size, 10);
    }
}

TEST(MordanSesit, BunkyRekapitulace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both stands lie in compartment 3, so they take rows 5 and 6 and their total row 7: volumes
    // 100 + 40 = 140.
    NapisTabulku(dir.path(), {{3, "a", "1", 1.5, 100}, {3, "b", "2", 0.5, 40}});
    TWorkbook sesit = SestavSesit(dir.path(), TVychova(), 1, QString());
    TWorksheet& list = sesit.Sheet(1);
    EXPECT_EQ(list.Text(6, 2), QStringLiteral("b"));
    EXPECT_EQ(list.Text(6, 3), QStringLiteral("2"));
    EXPECT_EQ(list.Number(6, 4), 0.5);
    EXPECT_EQ(list.NumberFormat(6, 4), QStringLiteral("#0.00")); // 0.50
    EXPECT_EQ(list.NumberFormat(6, 5), QStringLiteral("#0"));     // volumes without decimals
    EXPECT_EQ(list.Number(7, 5), 140);                            // the compartment's total
    // A sum of 0 is still written as a number, but ZapisCislo leaves its format alone; cell (1, 3)
    // supplies the default to compare with.
    EXPECT_EQ(list.Number(7, 6), 0);
    EXPECT_EQ(list.NumberFormat(7, 6), list.NumberFormat(1, 3)); // 0: the default format
}

// The sheet has three blocks, cleaning, thinning and thinning up to 40 years, whose titles stand 8
// rows apart in rows 2, 10 and 18. Within a block, category k is k + 2 rows below the title and
// the total 6 rows below. Thinning in category 1 is thus in row 10 + 3 = 13 and its total in row
// 16; cleaning in category 2 is in row 2 + 4 = 6.
TEST(MordanSesit, ListVychovy)
{
    TVychova v;
    v.Pridej(1, 1, 2.0, 3, 1); // thinning, commercial forest: 2 ha three times, urgent
    v.Pridej(2, 0, 1.0, 0, 2); // cleaning, protective forest
    // SestavSesit expects the totals to be there already; without this call row 16 would not hold
    // the sums checked below.
    v.Secti();
    // The directory is static because SestavSesit reads the table after the lambda has returned; a
    // plain local QTemporaryDir would have removed it by then. The table has no rows, as only the
    // tending sheet matters here.
    TWorkbook sesit = SestavSesit([] {
        static QTemporaryDir dir;
        NapisTabulku(dir.path(), {});
        return dir.path();
    }(), v, 5, QStringLiteral("LHC"));
    TWorksheet& list = *sesit.SheetByName(QStringLiteral("Výchova"));
    struct TBunka {
        int Radek, Sloupec;
        const char* Text;
    };
    const TBunka texty[] = {
        {2, 1, "Prořezávky"}, {10, 1, "Probírky"}, {18, 1, "Probírky do 40 let"}, {11, 2, "   Plocha v ha"},
        {11, 4, "násobnost"}, {11, 5, "nal.1 manipulační"}, {12, 1, "Kategorie"}, {12, 2, "násobná"},
        {12, 3, "manipulační"}, {13, 1, "les hospodářský"}, {14, 1, "les ochranný"}, {15, 1, "les zvl. určení"},
        {16, 1, "celkem"}, {24, 1, "celkem"},
    };
    for (const TBunka& b : texty)
        EXPECT_EQ(list.Text(b.Radek, b.Sloupec), QString::fromUtf8(b.Text)) << b.Radek << ',' << b.Sloupec;
    struct TCislo {
        int Radek, Sloupec;
        double Hodnota;
    };
    // Thinning of 2.0 ha done three times gives 2.0 * 3 = 6.0 in column 2, the plain 2.0 in column
    // 3 and their quotient 6.0 / 2.0 = 3.0 in column 4. Where there is no area the quotient is
    // shown as 0 instead of dividing by zero. The cleaning entry has count 0, which is taken as 1,
    // and urgency 2, which leaves column 5 at 0.
    const TCislo cisla[] = {
        {13, 2, 6.0}, {13, 3, 2.0}, {13, 4, 3.0}, {13, 5, 2.0}, // thinning, category 1
        {16, 2, 6.0}, {16, 3, 2.0},                             // the total row
        {14, 4, 0},                                             // no thinning: 0
        {6, 2, 1.0},  {6, 3, 1.0},  {6, 4, 1.0},  {6, 5, 0},    // cleaning, category 2
        {21, 3, 0},                                             // nothing up to 40 years
    };
    for (const TCislo& c : cisla)
        EXPECT_EQ(list.Number(c.Radek, c.Sloupec).value_or(-1), c.Hodnota) << c.Radek << ',' << c.Sloupec;
    EXPECT_EQ(list.NumberFormat(13, 4), QStringLiteral("#0.00"));
    EXPECT_EQ(list.Number(1, 1), 5);
    EXPECT_EQ(list.Font(24, 5).Name, QStringLiteral("Arial CE"));
}

TEST(MordanSesit, DavkaZapiseSesitDvakrat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QString cesta = QDir(dir.path()).filePath(QStringLiteral("ZDROJ/Tabulky/TMordan.xlsx"));
    for (int beh = 0; beh < 2; ++beh) { // a second run replaces the workbook
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        ASSERT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path()}, out, err), 0)
            << chyby.toStdString();
    }
    // The script reports every row whose first column says "Celkem" as a list. Its size has to be
    // 1 after two runs, which shows that the second run did not add its rows to those of the
    // first. Cell A16 is the total row of the thinning block.
    const QJsonDocument json = platform::office::testing::RunPython(
        QStringLiteral("import sys,json,openpyxl\n"
                       "b=openpyxl.load_workbook(sys.argv[1])\n"
                       "m=b['Mordanitulace']; v=b['Výchova']\n"
                       "last=[r for r in range(1,m.max_row+1) if m.cell(r,1).value=='Celkem']\n"
                       "print(json.dumps({'listy':b.sheetnames,'lhc':m['A1'].value,'nadpis':m['A2'].value,"
                       "'celkem':last,'plocha':m.cell(last[0],4).value,'format':m.cell(last[0],4).number_format,"
                       "'pismo':m.cell(last[0],4).font.name,'velikost':m.cell(last[0],4).font.sz,"
                       "'vychova':v['A16'].value,'prvni':m['A5'].value}))\n"),
        {cesta});
    const QJsonObject o = json.object();
    EXPECT_EQ(o[QStringLiteral("listy")].toArray(), QJsonArray({QStringLiteral("Mordanitulace"), QStringLiteral("Výchova")}));
    EXPECT_EQ(o[QStringLiteral("lhc")].toInt(), 612403);
    EXPECT_EQ(o[QStringLiteral("nadpis")].toString(), QStringLiteral("MORDANITULACE HOSPODÁŘSKÉ KNIHY"));
    EXPECT_EQ(o[QStringLiteral("celkem")].toArray().size(), 1);
    EXPECT_GT(o[QStringLiteral("plocha")].toDouble(), 0);
    EXPECT_EQ(o[QStringLiteral("format")].toString(), QStringLiteral("#0.00"));
    EXPECT_EQ(o[QStringLiteral("pismo")].toString(), QStringLiteral("Arial CE"));
    EXPECT_EQ(o[QStringLiteral("velikost")].toDouble(), 10);
    EXPECT_EQ(o[QStringLiteral("vychova")].toString(), QStringLiteral("celkem"));
    // toString gives an empty text for a JSON number, so this also requires the compartment's
    // number in A5 to be stored as text.
    EXPECT_FALSE(o[QStringLiteral("prvni")].toString().isEmpty());

    // the area total of the workbook is that of the table
    platform::db::TTable t;
    t.SetDatabaseName(QDir(dir.path()).filePath(QStringLiteral("ZDROJ/Tabulky")));
    t.SetTableName(QStringLiteral("TMORDAN.DB"));
    t.Open();
    // The table holds stand rows only. If the workbook's total also took in the compartment
    // totals, it would come out larger than this sum.
    double plocha = 0;
    for (t.First(); !t.Eof(); t.Next())
        plocha += t.FieldByName(QStringLiteral("Plocha")).AsFloat();
    EXPECT_NEAR(o[QStringLiteral("plocha")].toDouble(), plocha, 1e-6);
}

// The headings of both sheets fit their columns where the next cell is
// filled (read back by openpyxl: the column's width in characters against
// the heading's length), so that the workbook and its view show "Objem PU"
// or "Prořezávky" whole; a heading before an empty cell runs on over it.
TEST(MordanSesit, HeadingsFitTheirColumns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path()}, out, err), 0) << chyby.toStdString();
    // A heading is listed only when it is a text and the cell to its right is filled, since
    // otherwise it can run on over its neighbour. A column without a width of its own counts as
    // 8.43 characters, the default in Excel.
    const QJsonDocument json = platform::office::testing::RunPython(
        QStringLiteral("import sys,json,openpyxl\n"
                       "from openpyxl.utils import get_column_letter as L\n"
                       "b=openpyxl.load_workbook(sys.argv[1])\n"
                       "out=[]\n"
                       "for name,rows,cols in (('Mordanitulace',(3,4),range(1,11)),('Výchova',(3,4),range(1,6))):\n"
                       "  s=b[name]\n"
                       "  for r in rows:\n"
                       "    for c in cols:\n"
                       "      t=s.cell(r,c).value\n"
                       "      n=s.cell(r,c+1).value\n"
                       "      if isinstance(t,str) and t.strip() and n not in (None,''):\n"
                       "        d=s.column_dimensions[L(c)]\n"
                       "        w=d.width if d.customWidth else 8.43\n"
                       "        out.append([name+' '+t.strip(),len(t.strip()),w])\n"
                       "print(json.dumps(out))\n"),
        {QDir(dir.path()).filePath(QStringLiteral("ZDROJ/Tabulky/TMordan.xlsx"))});
    // The loop below would pass on an empty list, so the script must have found enough headings
    // first.
    ASSERT_GT(json.array().size(), 10);
    for (const QJsonValue& v : json.array()) {
        const QJsonArray a = v.toArray();
        // One character is kept as a margin: "Objem PU" has 8 characters and needs a width of at
        // least 9, so the default 8.43 would not do.
        EXPECT_GE(a[2].toDouble(), a[1].toDouble() + 1) << a[0].toString().toStdString();
    }
}
