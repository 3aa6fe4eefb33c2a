// The area tables as workbooks: a workbook filled from a Paradox work
// table, without a message per cell, and the cadastral-area runs of the
// program read back from their workbooks; the categories column in every
// output of the area table.
#include "programs/brandul/areas/worktables.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/db/field.h"
#include "platform/office/tests/officereaders.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "platform/ui/scriptedinteraction.h"

#include <QJsonArray>
#include <QProcess>

#include <gtest/gtest.h>

namespace brandul::areas {
namespace {

using platform::db::TFieldType;

// Fills workbooks with the area tables and reads them back. Two tests fill a workbook directly
// from a small Paradox table that Tabulka creates. The others start the program as its own process
// on a sample unit, name one button through Spust and then open the files left in the unit's XLS
// directory. Plain workbooks hold the field names in row 1 and a record per row below, while the
// template workbooks hold the data at places set by the template. Runs within a test share the
// unit, so a file is read after the run that writes it.
void Tabulka(const QString& adresar, int poli)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("prac.db"));
    t.FieldDefs().Add(QStringLiteral("ODD"), TFieldType::ftInteger);
    // Odd numbers are text fields and even ones number fields. ODD takes the first column, so T1
    // is in column 2 and T25 in column 26.
    for (int i = 1; i < poli; ++i)
        t.FieldDefs().Add(QStringLiteral("T%1").arg(i), i % 2 ? TFieldType::ftString : TFieldType::ftFloat, 10);
    // The field definitions must be complete by now, as the table is created from them.
    t.CreateTable();
    t.Open();
    for (int r = 1; r <= 3; ++r) {
        t.Append();
        t.FieldByName(QStringLiteral("ODD")).SetAsInteger(r);
        for (int i = 1; i < poli; ++i) {
            auto& pole = t.FieldByName(QStringLiteral("T%1").arg(i));
            // Each value tells its own place: record 1 holds 1 + 6 / 100 = 1.06 in T6, and record
            // 2 holds r2c25 in T25. The number after the c is the field's, one less than its
            // column.
            if (i % 2)
                pole.SetAsString(QStringLiteral("r%1c%2").arg(r).arg(i));
            else
                pole.SetAsFloat(r + i / 100.0);
        }
        t.Post();
    }
    t.Close();
}

TEST(SesitZTabulky, FieldNamesThenOneRowARecordAndNoMessagePerCell)
{
    QTemporaryDir dir;
    // ODD and T1 to T25 make 26 fields, the most that is accepted.
    Tabulka(dir.path(), 26);
    // This has to exist before the fill, so that a message box raised by any cell would be among
    // its events.
    platform::ScriptedInteraction ui;
    platform::office::TWorkbook sesit;
    QString chyba;
    ASSERT_TRUE(NaplnSesitZTabulky(dir.filePath(QStringLiteral("prac.db")), sesit, chyba))
        << chyba.toStdString();
    const auto& list = sesit.Sheet(1);
    EXPECT_EQ(list.Text(1, 1), QStringLiteral("ODD"));
    EXPECT_EQ(list.Text(1, 26), QStringLiteral("T25"));
    // Row 1 holds the names, so record r stands in row r + 1 and row 4 is the third record.
    EXPECT_EQ(list.Number(4, 1), 3.0);
    EXPECT_EQ(list.Number(2, 7), 1.06); // a number field as a number
    EXPECT_EQ(list.Text(3, 26), QStringLiteral("r2c25"));
    EXPECT_FALSE(list.Number(3, 26).has_value()); // a text field as text
    // Texts from the sixth column on are written without a message box.
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(SesitZTabulky, MoreThan26FieldsAreRefusedAndNothingIsWritten)
{
    QTemporaryDir dir;
    Tabulka(dir.path(), 27);
    platform::office::TWorkbook sesit;
    QString chyba;
    EXPECT_FALSE(NaplnSesitZTabulky(dir.filePath(QStringLiteral("prac.db")), sesit, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Počet sloupců zobrazované tabulky nesmí být vyšší než 26"));
    // Even the first heading cell is empty, so the refusal has to come before any writing.
    EXPECT_TRUE(sesit.Sheet(1).Text(1, 1).isEmpty());
}

// The program itself, so that its templates beside it are found.
QString Spust(const testing::TSampleUnit& unit, const QString& tlacitko, const QStringList& polozky = {})
{
    QProcess brandul;
    // The items go before the button, so that a choice such as ChTiskMajVRad=TRUE is in place when
    // the button acts.
    brandul.start(QStringLiteral(BRANDUL_EXE), QStringList{QStringLiteral("--batch"), QStringLiteral("--data"),
                                                           unit.data, QStringLiteral("FVybPT")} +
                                                   polozky + QStringList{tlacitko});
    brandul.waitForFinished(20000);
    EXPECT_EQ(brandul.exitCode(), 0);
    // The caller gets the standard output because the program names there, after "OPEN: ", the
    // workbook it would open.
    return QString::fromUtf8(brandul.readAllStandardOutput());
}

TEST(PoKatastrechDoXls, TheWorkTableAndBothWorkbooks)
{
    testing::TSampleUnit unit;
    const QString xls = unit.data + QStringLiteral("/XLS/");
    Spust(unit, QStringLiteral("ButKUdoXLS"));
    const auto tabulka = platform::office::TWorkbook::Load(xls + QStringLiteral("PoKatast.xlsx"));
    const auto& t = const_cast<platform::office::TWorkbook&>(tabulka).Sheet(1);
    const QStringList pole{QStringLiteral("Les_URAD"), QStringLiteral("KATASTR"), QStringLiteral("POR_PUD"),
                           QStringLiteral("Bezlesi"),  QStringLiteral("les_Poz"), QStringLiteral("Jin_Poz"),
                           QStringLiteral("PUPFL"),    QStringLiteral("Ostat")};
    for (int c = 0; c < pole.size(); ++c)
        EXPECT_EQ(t.Text(1, c + 1), pole[c]);
    // Starts at the heading row and ends as the number of the last filled row, which must be the
    // grand total.
    int radku = 1;
    while (!t.Text(radku + 1, 1).isEmpty())
        ++radku;
    EXPECT_EQ(t.Text(radku, 1), QStringLiteral("Celkem :"));
    // Forest land is stand land and non-forest land; PUPFL adds other land.
    for (int r = 2; r <= radku; ++r) {
        // The range includes the office totals and the grand total, so the sums must hold for them
        // as well as for single cadastres.
        EXPECT_NEAR(*t.Number(r, 5), *t.Number(r, 3) + *t.Number(r, 4), 1e-9) << r;
        EXPECT_NEAR(*t.Number(r, 7), *t.Number(r, 5) + *t.Number(r, 6), 1e-9) << r;
    }

    const QString out = Spust(unit, QStringLiteral("ButKUDoXlsSest"));
    EXPECT_TRUE(out.contains(QStringLiteral("OPEN: ") + xls + QStringLiteral("PoKatastS.xlsx"))) << out.toStdString();
    auto sestava = platform::office::TWorkbook::Load(xls + QStringLiteral("PoKatastS.xlsx"));
    const auto& s = sestava.Sheet(1);
    // "Zacatek" is B6: record i in row 6 + i from column C.
    for (int r = 2; r <= radku; ++r) {
        // Row r of the plain workbook holds record r - 1, which the template puts in row 6 + (r -
        // 1) = 5 + r. Columns move right by two: 1 to 3 and 3 to 5.
        EXPECT_EQ(s.Text(5 + r, 3), t.Text(r, 1)) << r;
        EXPECT_EQ(s.Number(5 + r, 5), t.Number(r, 3)) << r;
    }
    EXPECT_TRUE(QFileInfo::exists(xls + QStringLiteral("zzz.xlsx")));
    // An independent read of the workbook's shared strings.
    QProcess unzip;
    unzip.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                            QStringLiteral("import sys,zipfile;print(zipfile.ZipFile(sys.argv[1])"
                                                           ".read('xl/sharedStrings.xml').decode())"),
                                            xls + QStringLiteral("PoKatastS.xlsx")});
    unzip.waitForFinished(20000);
    EXPECT_TRUE(QString::fromUtf8(unzip.readAllStandardOutput()).contains(QStringLiteral("Celkem :")));
}

TEST(PlochovaTabulkaDoXls, EveryCompartmentAndTheSum)
{
    testing::TSampleUnit unit;
    const QString xls = unit.data + QStringLiteral("/XLS/");
    struct TCase {
        const char* tlacitko;
        QStringList polozky;
        const char* soubor;
        const char* posledniPole;
    };
    // With the owner in each row, MAJIT takes the place of OST_PUD as the last field. The summary
    // keeps OST_PUD under the same choice, which is why that case is listed too.
    const TCase cases[] = {
        {"ButXLS", {}, "plotab.xlsx", "OST_PUD"},
        {"ButXLS", {QStringLiteral("ChTiskMajVRad=TRUE")}, "plotab.xlsx", "MAJIT"},
        {"ButXLSsouc", {QStringLiteral("ChTiskMajVRad=TRUE")}, "sumpltab.xlsx", "OST_PUD"},
    };
    for (const TCase& c : cases) {
        Spust(unit, QString::fromLatin1(c.tlacitko), c.polozky);
        auto sesit = platform::office::TWorkbook::Load(xls + QString::fromLatin1(c.soubor));
        const auto& t = sesit.Sheet(1);
        EXPECT_EQ(t.Text(1, 1), QStringLiteral("ODD")) << c.tlacitko;
        EXPECT_EQ(t.Text(1, 26), QString::fromLatin1(c.posledniPole)) << c.tlacitko;
        // The number of columns stays at 26 whichever field comes last, which is also the limit
        // that NaplnSesitZTabulky accepts.
        EXPECT_TRUE(t.Text(1, 27).isEmpty()) << c.tlacitko;
    }
    // The sum is one row.
    auto soucet = platform::office::TWorkbook::Load(xls + QStringLiteral("sumpltab.xlsx"));
    EXPECT_EQ(soucet.Sheet(1).Text(2, 2), QStringLiteral("LHC:"));
    EXPECT_TRUE(soucet.Sheet(1).Text(3, 2).isEmpty());
    // Every compartment: stand lines, stand totals and a total per compartment.
    auto oddeleni = platform::office::TWorkbook::Load(xls + QStringLiteral("plotab.xlsx"));
    int celkem = 0;
    // A row counts as present when column 1 or column 5 has text, so a row with only one of them
    // filled does not end the count.
    for (int r = 2; !oddeleni.Sheet(1).Text(r, 1).isEmpty() || !oddeleni.Sheet(1).Text(r, 5).isEmpty(); ++r)
        celkem += oddeleni.Sheet(1).Text(r, 2) == QLatin1String("celkem");
    EXPECT_GT(celkem, 0);
}

TEST(PlochovaTabulkaDoXls, TheTemplatesAreFilledAndTheirPatternRowsRemoved)
{
    testing::TSampleUnit unit;
    const QString xls = unit.data + QStringLiteral("/XLS/");
    const QString out = Spust(unit, QStringLiteral("ButXLSSoucSest"));
    EXPECT_TRUE(out.contains(QStringLiteral("OPEN: ") + xls + QStringLiteral("sumpltabS.xlsx"))) << out.toStdString();
    auto soucet = platform::office::TWorkbook::Load(xls + QStringLiteral("sumpltabS.xlsx"));
    EXPECT_EQ(soucet.Sheet(1).Text(1, 1), QStringLiteral("Sumář"));
    // "celkem" moves up by the two rows deleted above it.
    EXPECT_EQ(soucet.Sheet(1).Text(5, 2), QStringLiteral("Celkem za celek:"));
    EXPECT_TRUE(soucet.Sheet(1).Number(5, 6).has_value()); // POR_PUD always written

    Spust(unit, QStringLiteral("ButXlsSest"));
    auto oddeleni = platform::office::TWorkbook::Load(xls + QStringLiteral("plotabS.xlsx"));
    const auto& list = oddeleni.Sheet(1);
    // The data begin where the three pattern rows were.
    EXPECT_FALSE(list.Text(5, 6).isEmpty());
    bool celkem = false;
    // A total is taken to be a row of compartment 1 with column 6 empty and a number in column 7.
    // The search stops at the first one, and the bound of 400 ends it when there is none.
    for (int r = 5; r < 400 && !celkem; ++r)
        celkem = list.Text(r, 1) == QStringLiteral("1") && list.Text(r, 6).isEmpty() && list.Number(r, 7).has_value();
    EXPECT_TRUE(celkem);
}

// The sample's stands 2b1 and 2b2 lie in category 32a, 3b2 in 21c, all
// others in 10: every output of the area table carries them.
TEST(CategoriesColumn, EveryOutputOfTheAreaTableCarriesTheStandsCategories)
{
    testing::TSampleUnit unit;
    const QString xls = unit.data + QStringLiteral("/XLS/");
    // The list must be in sorted order, because kategorie sorts what it is compared with.
    const QStringList ocekavane{QStringLiteral("10"), QStringLiteral("21c"), QStringLiteral("32a")};
    // Takes its list by value, so the caller's stays as it was. Empty texts are dropped, as rows
    // without a category would otherwise add an entry of their own.
    auto kategorie = [](QStringList texty) {
        texty.removeAll(QString());
        texty.removeDuplicates();
        texty.sort();
        return texty;
    };

    const QString pdf = unit.dir.filePath(QStringLiteral("pt.pdf"));
    Spust(unit, QStringLiteral("ButTiskVse"), {QStringLiteral("--pdf"), pdf});
    const QString text = platform::print::testing::PdfText(pdf);
    // Category 10 is not looked for, since those two digits can turn up in other numbers on the
    // pages.
    for (const QString& k : {QStringLiteral("21c"), QStringLiteral("32a")})
        EXPECT_TRUE(text.contains(k)) << "PDF " << k.toStdString();

    // Compartment 2 is chosen because its stands 2b1 and 2b2 carry 32a. The RTF is read by an
    // outside tool, not by the program's own reader.
    Spust(unit, QStringLiteral("ButRTFOddel"), {QStringLiteral("radek=2")});
    const QString rtf = platform::print::testing::RunTool(QStringLiteral("unrtf"),
                                                          {QStringLiteral("--text"), unit.data + QStringLiteral("/RTF/Odd2.rtf")});
    EXPECT_TRUE(rtf.contains(QStringLiteral("32a"))) << rtf.toStdString();

    Spust(unit, QStringLiteral("ButXLS"));
    platform::db::TTable plotab;
    // The work table stays beside the workbook after the run, so its KTG field can be checked
    // directly.
    plotab.SetDatabaseName(xls);
    plotab.SetTableName(QStringLiteral("ploTab.db"));
    plotab.SetReadOnly(true);
    plotab.Open();
    QStringList zTabulky;
    for (plotab.First(); !plotab.Eof(); plotab.Next())
        zTabulky << plotab.FieldByName(QStringLiteral("KTG")).AsString().trimmed();
    plotab.Close();
    EXPECT_EQ(kategorie(zTabulky), ocekavane) << "ploTab.db";

    // The workbooks read by openpyxl: the column headed "Ktg" of the plain
    // one, column 26 of the one filled from its template.
    const QString sloupec = QStringLiteral(
        "import json,sys,openpyxl\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "c=int(sys.argv[2]) if sys.argv[2].isdigit() else [x.value for x in ws[1]].index(sys.argv[2])+1\n"
        "print(json.dumps([str(ws.cell(r,c).value or '') for r in range(2,ws.max_row+1)]))\n");
    // A name is looked up among the headings in row 1, while digits are taken as the column
    // number. Empty cells come back as empty texts, which kategorie removes.
    auto zeSesitu = [&](const QString& sesit, const QString& ktery) {
        QStringList texty;
        for (const auto& v : platform::office::testing::RunPython(sloupec, {xls + sesit, ktery}).array())
            texty << v.toString().trimmed();
        return kategorie(texty);
    };
    EXPECT_EQ(zeSesitu(QStringLiteral("plotab.xlsx"), QStringLiteral("Ktg")), ocekavane) << "plotab.xlsx";
    Spust(unit, QStringLiteral("ButXlsSest"));
    QStringList zeSestavy = zeSesitu(QStringLiteral("plotabS.xlsx"), QStringLiteral("26"));
    // In the template this heading lies below row 1, among the rows that the script reads, so it
    // has to go before the comparison.
    zeSestavy.removeAll(QStringLiteral("Ktg")); // the heading
    EXPECT_EQ(zeSestavy, ocekavane) << "plotabS.xlsx";
}

} // namespace
} // namespace brandul::areas
