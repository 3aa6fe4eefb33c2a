// The canvas printouts of one calculated small unit: each table printed
// into a PDF at 600 dpi and drawn into an image at 96 dpi. The unit stores
// spruce 400, oak 200 and pine 100 m3 over bark; the calculation gives them
// under bark, 364, 174 and 91 (see handworked_test.cpp).
#include "programs/sorvek/documents/word.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/dataforms.h"
#include "programs/sorvek/printouts/entries.h"
#include "programs/sorvek/printouts/printjob.h"
#include "programs/sorvek/printouts/tables.h"

#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace sorvek;
namespace pdf = platform::print::testing;

// The unit calculated once for every test; each test works on its own
// copy of the work tables.
class Tisky : public ::testing::Test {
protected:
    // Runs once before the first test. It builds the unit, puts the code tables under the program
    // directory and the PHS samples beside it, then has the real executable calculate the unit in
    // batch mode without the xls and rtf outputs. The resulting work tables lie in ZDROJ/Tabulky
    // under the temporary root, where SetUp fetches them.
    static void SetUpTestSuite()
    {
        zdroj_ = new QTemporaryDir;
        const QString koren = zdroj_->path();
        gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), koren);
        const QString program = QDir(koren).filePath(QStringLiteral("program"));
        storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), QDir(koren).filePath(QStringLiteral("PHS")));
        QProcess p;
        p.start(QStringLiteral(SORVEK_EXE), {QStringLiteral("--batch"), QDir(koren).filePath(QStringLiteral("ZDROJ")),
                                             QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                                             QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")});
        // The exit code means something only after the process has ended, so the wait of at most
        // 60 seconds is checked first. A failed calculation shows the program's own error output.
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Deleting the object also removes the directory from the disk, since QTemporaryDir cleans up
    // in its destructor.
    static void TearDownTestSuite()
    {
        delete zdroj_;
        zdroj_ = nullptr;
    }

    void SetUp() override
    {
        // The separator is a setting of the whole process and is set before each test, because the
        // expected texts are written with a comma, such as "4,50".
        platform::SetDecimalSeparator(QLatin1Char(','));
        tabulky = QDir(tmp.path()).filePath(QStringLiteral("Tabulky"));
        storagetest::Kopiruj(QDir(zdroj_->path()).filePath(QStringLiteral("ZDROJ/Tabulky")), tabulky);
        // The drawing routines read from the test's own copy, so tests may delete, edit or replace
        // tables without touching the calculated originals.
        s.AdresarTabulek = tabulky;
        s.AdresarProgramu = QStringLiteral(SORVEK_TEMPLATES);
        s.LhcKod = QStringLiteral("700100");
        s.LhcNazev = QStringLiteral("Zkušební celek");
        s.LhcOd = QStringLiteral("2021");
        s.LhcDo = QStringLiteral("2030");
        // Messages are collected instead of shown; tests compare them or print them when an
        // expectation fails.
        s.Zprava = [this](const QString& z) { zpravy << z; };
    }

    // Prints an entry into a PDF; the file's path, empty when none was made.
    QString Tiskni(const QString& sestava)
    {
        const QString soubor = QDir(tmp.path()).filePath(sestava + QStringLiteral(".pdf"));
        auto sber = std::make_unique<TSberPdf>(soubor);
        // The context takes over ownership on the next line, so this reference is what remains for
        // finishing the file. It must not be used after the target is reset below.
        TSberPdf& cil = *sber;
        s.NastavCil(std::move(sber));
        const bool hotovo = NajdiTiskovouSestavu(sestava)->Tiskni(s);
        // The file is finished only when the entry reports success. An entry that refuses
        // therefore yields an empty path, and one that throws never gets here.
        const bool zapsano = hotovo && cil.Dokonci();
        s.NastavCil(nullptr);
        return zapsano ? soubor : QString();
    }

    static QTemporaryDir* zdroj_;
    QTemporaryDir tmp;
    QString tabulky;
    TSestavy s;
    QStringList zpravy;
};

QTemporaryDir* Tisky::zdroj_ = nullptr;

// A word of a PDF page with its box in points.
struct TSlovo {
    QString Text;
    double X1, Y1, X2, Y2;
};

// Has pdftotext list the words of a single page with their boxes, the page number counting from 1,
// and picks them out by pattern. Characters that the tool escapes in its HTML output are not
// decoded, so a searched text should be free of them.
std::vector<TSlovo> Slova(const QString& soubor, int strana)
{
    const QString html = pdf::RunTool(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(strana),
                                       QStringLiteral("-l"), QString::number(strana), soubor, QStringLiteral("-")});
    static const QRegularExpression slovo(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<TSlovo> slova;
    for (auto it = slovo.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        slova.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return slova;
}

// Grid positions in points of a page printed at 600 dpi.
struct TMrizka600 {
    TTiskovaMrizka m;
    // PoziceX gives pixels at 600 dpi, and a point is 1/72 inch: 540 pixels become 540 x 72 / 600
    // = 64.8 points.
    double X(double sloupec) const { return m.PoziceX(sloupec) * 72.0 / 600; }
};

// Deletes the records for which `smazat` returns true; the predicate gets the table standing on
// the record in question and may look at its number or its fields.
void SmazZaznamy(const QString& soubor, const std::function<bool(platform::db::TTable&)>& smazat)
{
    platform::db::TTable t;
    t.SetTableName(soubor);
    t.Open();
    // Going from the last record to the first keeps the numbers of those still to be visited.
    // Going forward, deleting record 4 would move record 5 into its place and the loop would step
    // over it.
    for (int r = t.RecordCount(); r >= 1; --r) {
        t.SetRecNo(r);
        if (smazat(t))
            t.Delete();
    }
}

TEST_F(Tisky, Table1PrintsEveryRowFormattedAndPlaced)
{
    const QString f = Tiskni(QStringLiteral("1"));
    ASSERT_FALSE(f.isEmpty()) << zpravy.join('\n').toStdString();
    EXPECT_EQ(pdf::PdfPageCount(f), 1);
    const QSizeF strana = pdf::PdfPageSize(f);
    // Wider than high means a landscape page.
    EXPECT_GT(strana.width(), strana.height());
    const QString text = pdf::PdfText(f);
    for (const char* t : {"Tabulka: 1", "Základní údaje podle kategorií lesa", "Zkušební celek", "2021-2030",
                          "Celková výše těžeb", "Maximální výše těžeb", "Celkem (těžba umíst.)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    const auto slova = Slova(f, 1);
    // Row 1 (category 10), row 2 (21a) and its subtotal row 5, row 9 (32a)
    // and the grand total row 18: labels, row numbers and the values > 0.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Les hospodářský +1 +2,00 +364\\n"))));
    // In these patterns " +" accepts any run of blanks between columns, and a closing \n requires
    // that nothing more follows on the line. Here it proves that the row has an area but no stock
    // printed.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("§7 odst.1 písm.a\\) +2 +1,50\\n"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Celkem +5 +1,50\\n"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("písm.a\\) +9 +1,00 +265"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Celkem +17 +1,00 +265"))));
    // The grand total agrees with the rows: 2.00 + 1.50 + 1.00 = 4.50 ha, and 364 + 265 = 629 m3.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("18 +4,50 +629"))));
    // Right-aligned at column 10c + 19.5 of the grid: 0.9 inch left margin.
    TMrizka600 m;
    // The grid is set by hand to 50 pixels a column and a margin of 540 pixels, without a canvas
    // to take the units from.
    m.m.JednotkaX = 50, m.m.OkrajX = 540;
    const auto hodnota = std::find_if(slova.begin(), slova.end(), [](const TSlovo& w) { return w.Text == "4,50"; });
    ASSERT_NE(hodnota, slova.end());
    // The right edge X2 is compared because the numbers are right-aligned. One point is about 8
    // pixels at 600 dpi.
    EXPECT_NEAR(hodnota->X2, m.X(29.5), 1.0);
}

// Fewer than 17 records: the rows after the last one stay empty and add
// nothing to the subtotal.
TEST_F(Tisky, Table1RowsAfterTheLastRecordStayEmpty)
{
    // Records 1 to 10 remain, so row 9 keeps its values while the record of the grand total is
    // gone.
    SmazZaznamy(QDir(tabulky).filePath(QStringLiteral("TABULKA1.DB")), [](platform::db::TTable& t) { return t.RecNo() > 10; });
    const QString f = Tiskni(QStringLiteral("1"));
    ASSERT_FALSE(f.isEmpty());
    const QString text = pdf::PdfText(f);
    EXPECT_EQ(text.count(QStringLiteral("1,00")), 2) << text.toStdString() << zpravy.join('\n').toStdString(); // row 9 and its subtotal
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Celkem +17 +1,00 +265"))));
    // The grand total comes from its own record and is not summed from the rows above, so it
    // disappears with that record, whereas the subtotal in row 17 is still there.
    EXPECT_FALSE(text.contains(QStringLiteral("4,50")));
}

TEST_F(Tisky, Table7PrintsTheIndicatorsAndTheirLimits)
{
    const QString f = Tiskni(QStringLiteral("7"));
    ASSERT_FALSE(f.isEmpty());
    EXPECT_GT(pdf::PdfPageSize(f).width(), pdf::PdfPageSize(f).height());
    const QString text = pdf::PdfText(f);
    // 6 % of 364 (21.84); 88 % of 265 (233.2); by the normal felling area
    // 0.2, 0.1 and 0.3 ha x 265 (53, 26.5, 79.5); the limits 100 % and
    // 120 %, 90 % and 110 %, 80 % and 120 % of those; each printed rounded.
    for (const char* r : {"Les hospodářský +2,00 +0 +22 +0 +0 +53 +0,00 +0\\n", "Celkem +3,00 +0 +22 +0 +233 +80 +1,00 +265",
                          "Dolní mez +0 +22 +210 +64", "Horní mez +0 +26 +257 +95", "Průměrné obmýtí +100,00",
                          "Průměrná zásoba mýtních porostů +265", "NP a CHKO \\(§8 odst.12\\) *\\n"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(r)))) << r << "\n" << text.toStdString();
}

// The slots are cleared before each reading: a shorter table leaves no
// values of an earlier drawing.
TEST_F(Tisky, Table7AndTable5ForgetAnEarlierDrawing)
{
    // Only the records for slots 0 to 2 are left; the slots from 3 on can then hold nothing but
    // leftovers or zeros.
    SmazZaznamy(QDir(tabulky).filePath(QStringLiteral("TABULKAE.DB")), [](platform::db::TTable& t) { return t.RecNo() > 3; });
    SmazZaznamy(QDir(tabulky).filePath(QStringLiteral("TABULKA5.DB")), [](platform::db::TTable& t) {
        return t.FieldByName(QStringLiteral("Kategorie")).AsString() != QLatin1String("1");
    });
    platform::print::TImageCanvas obraz(400, 300);
    TTiskovaMrizka m;
    TSlotyEtatu sloty;
    // Values that no record contains stand in for an earlier drawing. If the reading did not clear
    // the slots, 777 would survive in slots 3 to 6.
    for (TSlotEtatu& z : sloty)
        z.PLocha = z.NPasHaV = 777;
    KresliTabulku7(obraz.Canvas(), s, m, sloty);
    EXPECT_EQ(sloty[2].PLocha, 3);
    for (int i = 3; i < 7; ++i)
        EXPECT_EQ(sloty[size_t(i)].PLocha, 0) << i;
    TData5 data;
    // Category 2 has no record left after the deletion above, so only the clearing can remove
    // these values.
    data.Tvary[2][1].Por_Plo = data.Vyberne[2].Por_Plo = 777;
    KresliTabulku5(obraz.Canvas(), s, m, data);
    EXPECT_EQ(data.Tvary[1][1].Por_Plo, 2);
    EXPECT_EQ(data.Tvary[2][1].Por_Plo, 0);
    EXPECT_EQ(data.Vyberne[2].Por_Plo, 0);
}

TEST_F(Tisky, Table2PrintsFourPortraitPages)
{
    const QString f = Tiskni(QStringLiteral("2"));
    ASSERT_FALSE(f.isEmpty());
    ASSERT_EQ(pdf::PdfPageCount(f), 4);
    // The names stand in page order, which is category 1, 2, 3 and then 0 for the total. Pages
    // count from 1 and the array from 0, hence the i - 1 below.
    const char* nazvy[] = {"Les hospodářský", "Les ochranný", "Les zvláštního určení", "Celkem"};
    for (int i = 1; i <= 4; ++i) {
        const QSizeF strana = pdf::PdfPageSize(f, i);
        EXPECT_LT(strana.width(), strana.height());
        const QString text = pdf::PdfText(f, i);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("stupňů +") + QString::fromUtf8(nazvy[i - 1]))))
            << text.toStdString();
    }
    // Commercial forest: 2 ha of conifers in degree 5 with 364 m3, stocking 9.
    const QString prvni = pdf::PdfText(f, 1);
    // Six values follow the row number, and only the fifth, for degree 5, may differ from zero.
    // The stocking row below follows the same order.
    EXPECT_TRUE(prvni.contains(QRegularExpression(QStringLiteral("Zásoba +1 +0 +0 +0 +0 +364 +0\\n"))));
    EXPECT_TRUE(prvni.contains(QRegularExpression(QStringLiteral("Zakmenění +10 +0,00 +0,00 +0,00 +0,00 +9,00 +0,00"))));
    EXPECT_TRUE(prvni.contains(QRegularExpression(QStringLiteral("Holina +ha +31"))));
}

TEST_F(Tisky, Table3PrintsThreePagesAndBreaksAfterTheRowsPerPage)
{
    const QString f = Tiskni(QStringLiteral("3"));
    ASSERT_FALSE(f.isEmpty());
    ASSERT_EQ(pdf::PdfPageCount(f), 3);
    // The normal area 0,30 has to appear nine times in succession after the row code 99.
    EXPECT_TRUE(pdf::PdfText(f, 1).contains(QRegularExpression(QStringLiteral("Norm.pl. +99( +0,30){9}"))));
    EXPECT_TRUE(pdf::PdfText(f, 2).contains(QRegularExpression(QStringLiteral("Celkem +25 +1,00 +3,00"))));
    const QString c = pdf::PdfText(f, 3);
    EXPECT_TRUE(c.contains(QRegularExpression(QStringLiteral("smrk +1 +28,00 +364 +57,87 +2,00 +66,67"))))
        << c.toStdString();
    EXPECT_TRUE(c.contains(QRegularExpression(QStringLiteral("Holina\\[ha\\] +99 +1,50"))));
    // The sheet number "List" belongs to tables that run over several pages; a part that fits on
    // one page has none.
    EXPECT_FALSE(c.contains(QStringLiteral("List")));

    // A limit of three rows a page makes the five rows of the detailed table break once in each
    // part.
    platform::IniFile(s.SorvekIni()).WriteString(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"),
                                                 QStringLiteral("3"));
    const QString p = Tiskni(QStringLiteral("3p"));
    ASSERT_EQ(pdf::PdfPageCount(p), 6); // five rows: 3 + 2 on each of 3a, 3b, 3c
    EXPECT_TRUE(pdf::PdfText(p, 2).contains(QStringLiteral("List 2")));
    EXPECT_TRUE(pdf::PdfText(p, 2).contains(QStringLiteral("Tabulka: 3a")));
    // Page 5 is the first page of part 3c, so the sheet numbers start again at 1 there.
    EXPECT_TRUE(pdf::PdfText(p, 5).contains(QStringLiteral("List 1")));
    EXPECT_TRUE(pdf::PdfText(p, 6).contains(QStringLiteral("List 2")));
    EXPECT_FALSE(pdf::PdfText(p, 1).contains(QStringLiteral(" 99 "))); // the detailed table has no codes

    // A value that is not a number must not stop the print or break the pages: the table comes out
    // on three pages as it did before the setting was written.
    platform::IniFile(s.SorvekIni()).WriteString(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"),
                                                 QStringLiteral("x"));
    EXPECT_EQ(pdf::PdfPageCount(Tiskni(QStringLiteral("3"))), 3);
}

// Table 4 longer than a page breaks and repeats its header.
TEST_F(Tisky, Table4BreaksLongTables)
{
    const QString f = Tiskni(QStringLiteral("4"));
    ASSERT_FALSE(f.isEmpty());
    const QString text = pdf::PdfText(f);
    // The sums can be followed across and down: 91 + 174 = 265 in row 3, and 364 + 91 = 455
    // conifers with 174 broadleaves give 629 in the total.
    for (const char* r : {"1 +Les hospodářský +100 +2,00 +364 +0 +364", "3 +Les zvl. určení +100 +1,00 +91 +174 +265",
                          "4 +Celkem +4,50 +455 +174 +629"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(r)))) << r << "\n" << text.toStdString();
    {
        // The inner block closes the table before the next print opens the same file.
        platform::db::TTable t;
        t.SetTableName(QDir(tabulky).filePath(QStringLiteral("TABULKA4.DB")));
        t.Open();
        // Forty rows are more than one page holds. Their rotations run from 110 to 149, which
        // makes every added row recognisable in the text.
        for (int i = 0; i < 40; ++i) {
            t.Append();
            t.FieldByName(QStringLiteral("Kategorie")).SetAsString(QStringLiteral("2"));
            t.FieldByName(QStringLiteral("Obmyti")).SetAsString(QString::number(110 + i));
            t.FieldByName(QStringLiteral("Por_Plo")).SetAsFloat(1);
            t.Post();
        }
    }
    const QString dlouha = Tiskni(QStringLiteral("4"));
    ASSERT_EQ(pdf::PdfPageCount(dlouha), 2);
    const QString druha = pdf::PdfText(dlouha, 2);
    // The column heading must be present on the second page too, and 149, the last rotation added,
    // proves that the table was drawn to its end.
    EXPECT_TRUE(druha.contains(QStringLiteral("Obmýtí")));
    EXPECT_TRUE(druha.contains(QRegularExpression(QStringLiteral("1 +Les ochranný +1\\d\\d +1,00"))));
    EXPECT_TRUE(druha.contains(QStringLiteral("149")));
}

// An unknown category is skipped with a message naming it; the rest is drawn.
TEST_F(Tisky, Table5SkipsAnUnknownCategory)
{
    {
        platform::db::TTable t;
        t.SetTableName(QDir(tabulky).filePath(QStringLiteral("TABULKA5.DB")));
        t.Open();
        t.First();
        // The record must be put into edit mode before a field is set, and Post writes it. The
        // category 5 lies outside the range 1 to 4 that table 5 knows.
        t.Edit();
        t.FieldByName(QStringLiteral("Kategorie")).SetAsString(QStringLiteral("5"));
        t.Post();
    }
    const QString f = Tiskni(QStringLiteral("5"));
    ASSERT_FALSE(f.isEmpty());
    // The whole list is compared, so exactly one message may appear, with the record's number and
    // the category found.
    EXPECT_EQ(zpravy, QStringList({QStringLiteral("Tabulka 5: záznam 1 má neznámou kategorii „5“ a vynechává se.")}));
    const QString text = pdf::PdfText(f);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("nízký +8 +1,00 +91 +174 +265"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Lesy ochranné +11 +1,50"))));
    // The high-forest row had its 2,00 ha from the changed record; the area must not turn up there
    // any more.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("vysoký +1 +2,00"))));
}

// A work table edited into odd values: a text where a number stands, a
// missing field; the print fails with the data layer's message naming the
// field, and nothing is made.
TEST_F(Tisky, OddWorkTablesFailNamingTheField)
{
    // Replaces a work table by one with the given fields and a single record. The flag chooses the
    // type: true makes a text field holding "abc", false a float field holding 1.
    const auto nahrad = [&](const QString& soubor, const std::vector<std::pair<QString, bool>>& pole) {
        const QString cesta = QDir(tabulky).filePath(soubor);
        // The calculated file is removed first, so the new table starts without its fields and
        // records. The definitions must be complete before CreateTable, and the table is opened
        // only after that.
        QFile::remove(cesta);
        platform::db::TTable t;
        t.SetTableName(cesta);
        for (const auto& [jmeno, text] : pole)
            text ? t.FieldDefs().Add(jmeno, platform::db::TFieldType::ftString, 10)
                 : t.FieldDefs().Add(jmeno, platform::db::TFieldType::ftFloat);
        t.CreateTable();
        t.Open();
        t.Append();
        for (const auto& [jmeno, text] : pole)
            t.FieldByName(jmeno).SetAsString(text ? QStringLiteral("abc") : QStringLiteral("1"));
        t.Post();
    };
    // Por_Plo is a text here, so reading "abc" as a number has to fail on that field. In table 5
    // below the stock fields are absent, and Zas_Jehl is the one the message must name.
    nahrad(QStringLiteral("TABULKA4.DB"), {{QStringLiteral("Kategorie"), true}, {QStringLiteral("Obmyti"), true},
                                           {QStringLiteral("Por_Plo"), true}, {QStringLiteral("Zas_Jehl"), false},
                                           {QStringLiteral("Zas_List"), false}, {QStringLiteral("Zas_Cel"), false}});
    nahrad(QStringLiteral("TABULKA5.DB"), {{QStringLiteral("Kategorie"), true}, {QStringLiteral("Tvar_Zp"), true},
                                           {QStringLiteral("Por_Plo"), false}});
    for (const auto& [sestava, pole] : {std::pair{"4", "Por_Plo"}, std::pair{"5", "Zas_Jehl"}}) {
        // The exception leaves Tiskni before the PDF is finished, which is why no file may exist
        // afterwards. ADD_FAILURE records a missing exception but lets the loop go on to the other
        // table.
        try {
            Tiskni(QLatin1String(sestava));
            ADD_FAILURE() << sestava;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(pole))) << e.what();
        }
        EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath(QLatin1String(sestava) + QStringLiteral(".pdf"))));
    }
}

// Not computed for the open unit: every entry refuses, prints nothing.
TEST_F(Tisky, EveryEntryRefusesATableNotComputed)
{
    // Each entry is paired with the prefix of the key it depends on: 1 and 7 share A1, 3 and 3p
    // share A3. The batch entry must refuse although only the name for table 5 is wrong.
    const std::pair<const char*, const char*> pripady[] = {{"1", "A1"}, {"7", "A1"}, {"2", "A2"}, {"3", "A3"},
                                                          {"3p", "A3"}, {"4", "A4"}, {"5", "A5"}, {"hromadne", "A5"}};
    for (const auto& [sestava, prefix] : pripady) {
        platform::IniFile ini(s.SorvekIni());
        const QString klic = QLatin1String(prefix) + QStringLiteral("_LHC_NAZ");
        // Two blanks inside the name make it a different unit; blanks within the name count,
        // unlike those around it, which are tried after the loop.
        ini.WriteString(QStringLiteral("Vypoctene LHC"), klic, QStringLiteral("Zkušební  celek"));
        // Without this the message of the preceding case would satisfy the check for the present
        // one.
        zpravy.clear();
        EXPECT_TRUE(Tiskni(QLatin1String(sestava)).isEmpty()) << sestava;
        EXPECT_TRUE(zpravy.contains(kNespocteno)) << sestava;
        // Restoring the name leaves just one wrong key in each case, so a refusal can be traced to
        // that key.
        ini.WriteString(QStringLiteral("Vypoctene LHC"), klic, QStringLiteral("Zkušební celek"));
    }
    // The open unit's own blanks around do not matter.
    s.LhcNazev = QStringLiteral("  Zkušební celek ");
    EXPECT_FALSE(Tiskni(QStringLiteral("4")).isEmpty());
    // A missing work table leads to a refusal with an empty path, not to an exception.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("TABDETA3.DB")));
    EXPECT_TRUE(Tiskni(QStringLiteral("3")).isEmpty());
}

// The ink of two pages compared in cells of 24 x 24 pixels, relative to
// the ink of the first: the font heights round differently at 96 and
// 600 dpi, so lines drift by a few pixels down the page, and the dotted
// rules of the print dissolve when rendered.
double RozdilInkoustu(const QImage& a, const QImage& b)
{
    // The result is the sum of the cell differences divided by the ink of `a`. Equal pages give 0,
    // a blank `b` gives 1, and the same amount of ink in quite different cells gives 2.
    constexpr int kBunka = 24;
    // The integer division drops incomplete cells at the right and lower edges; 1152 x 792 pixels
    // divide evenly into 48 x 33 cells.
    const int w = std::min(a.width(), b.width()) / kBunka, h = std::min(a.height(), b.height()) / kBunka;
    // Ink is the distance from white summed over the cell, so white paper counts 0 and a black
    // pixel 255.
    const auto inkoust = [](const QImage& im, int cx, int cy) {
        double s = 0;
        for (int y = cy * kBunka; y < (cy + 1) * kBunka; ++y)
            for (int x = cx * kBunka; x < (cx + 1) * kBunka; ++x)
                s += 255 - qGray(im.pixel(x, y));
        return s;
    };
    double rozdil = 0, celkem = 0;
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const double x = inkoust(a, cx, cy);
            rozdil += std::abs(x - inkoust(b, cx, cy));
            celkem += x;
        }
    // A blank first page has no ink to divide by and counts as fully different, so an empty print
    // cannot pass for a match.
    return celkem > 0 ? rozdil / celkem : 1.0;
}

// The screen image at 96 dpi and the page printed at 600 dpi have one
// layout: the PDF rendered at 96 dpi matches the image.
TEST_F(Tisky, TheImageAt96DpiMatchesThePrintedPage)
{
    const QString f = Tiskni(QStringLiteral("1"));
    ASSERT_FALSE(f.isEmpty());
    // At 96 dpi the image covers 12 x 8.25 inches. The PDF is rendered at the same resolution, so
    // a pixel stands for the same distance in both.
    platform::print::TImageCanvas obraz(1152, 792, 96);
    TTiskovaMrizka m;
    KresliTabulku1(obraz.Canvas(), s, m);
    const QImage tisk = pdf::PdfPageImage(f, 1, 96).convertToFormat(QImage::Format_Grayscale8);
    const QImage nahled = obraz.Image().convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(tisk.isNull());
    EXPECT_LT(RozdilInkoustu(tisk, nahled), 0.5);
    // The tolerance tells pages apart: table 7 on the same image differs.
    obraz.SetSize(1152, 792);
    TSlotyEtatu sloty;
    KresliTabulku7(obraz.Canvas(), s, m, sloty);
    // The gap between 0.5 for the same page and 0.9 for another one shows that the measure reacts
    // to the layout and not merely to the amount of ink.
    EXPECT_GT(RozdilInkoustu(tisk, obraz.Image().convertToFormat(QImage::Format_Grayscale8)), 0.9);
}

// The title sheet: the twelve parameters and the total row of table 1.
TEST_F(Tisky, TitleSheetPrintsEveryParameterAndValue)
{
    platform::IniFile ini(s.SorvekIni());
    // The values differ from one another and are written before printing, so a parameter left out
    // shows in the text.
    ini.WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LES_URAD"), QStringLiteral("Úřad Jedna"));
    ini.WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LES_OBL1"), QStringLiteral("Oblast Pět"));
    ini.WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LES_URAD2"), QStringLiteral("Úřad Devět"));
    const QString f = Tiskni(QStringLiteral("0"));
    ASSERT_FALSE(f.isEmpty()) << zpravy.join('\n').toStdString();
    const QString text = pdf::PdfText(f);
    for (const char* t : {"LESNÍ HOSPODÁŘSKÝ PLÁN", "Zkušební celek", "Platnost LHP:", "2021-2030", "Úřad Jedna",
                          "Oblast Pět", "Úřad Devět", "Cel"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // No maximum fellings yet: "0" three times; the values of the total row.
    for (const char* r : {"těžby mýtní \\(m3\\): +0\\n", "těžby celkem \\(m3\\): +0\\n", "Porostní plocha \\(ha\\) +4,50",
                          "Zásoba \\(m3 b.k.\\) +629\\n", "Lesní pozemky \\(ha\\) +4,80", "Lesy státní \\(ha\\) +2,00"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(r)))) << r << "\n" << text.toStdString();

    s.JeOsnova = true;
    const QString osnova = pdf::PdfText(Tiskni(QStringLiteral("0")));
    EXPECT_TRUE(osnova.contains(QStringLiteral("LESNÍ HOSPODÁŘSKÁ OSNOVA")));
    EXPECT_TRUE(osnova.contains(QStringLiteral("Platnost LHO:")));
    // The outline flag stays set here, and the German sheet is still expected to carry the plan's
    // title.
    s.JazykSestav = 1;
    const QString nemecky = pdf::PdfText(Tiskni(QStringLiteral("0")));
    EXPECT_TRUE(nemecky.contains(QStringLiteral("FORSTEINRICHTUNGSPLAN")));
    EXPECT_TRUE(nemecky.contains(QStringLiteral("FEP-Gültigkeit:")));
}

// Table 6: a row per cadastral area with every area in two decimals.
TEST_F(Tisky, Table6PrintsEveryCadastralArea)
{
    const QString f = Tiskni(QStringLiteral("6"));
    ASSERT_FALSE(f.isEmpty()) << zpravy.join('\n').toStdString();
    const QString text = pdf::PdfText(f);
    EXPECT_TRUE(text.contains(QStringLiteral("Výčet zaujatých katastrálních území")));
    EXPECT_TRUE(text.contains(QStringLiteral("2021-2030")));
    // The expected rows are built from the work table itself, so the test needs no fixed figures:
    // each record yields a pattern of name, code and six areas in the printed order.
    platform::db::TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA6.DB"));
    int radku = 0;
    for (; !t.Eof(); t.Next(), ++radku) {
        // The name is escaped because characters such as brackets or dots would otherwise act as
        // pattern syntax.
        QString vzor = QRegularExpression::escape(t.FieldByName(QStringLiteral("Nazev")).AsString()) + QStringLiteral(" +") +
                       t.FieldByName(QStringLiteral("Kod")).AsString();
        for (const char* pole : {"Porostni", "Bezlesi", "Jine_poz", "Porostni_v", "Bezlesi_v", "Jine_poz_v"})
            vzor += QStringLiteral(" +") + platform::FormatFixed(t.FieldByName(QLatin1String(pole)).AsFloat(), 2);
        EXPECT_TRUE(text.contains(QRegularExpression(vzor))) << vzor.toStdString() << "\n" << text.toStdString();
    }
    // With an empty table the loop would check nothing and the test would pass; the count rules
    // that out.
    EXPECT_GT(radku, 0);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Celkem +4,50"))));
    // A template neither in the program's directory nor beside the
    // executable is named.
    s.AdresarProgramu = tmp.path();
    // The directory set above holds no template, so the print must throw, and the message has to
    // contain the template's name.
    try {
        Tiskni(QStringLiteral("6"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("ssorvek6"))) << e.what();
    }
}

// The data form of table 1 writes into the work table: an edited record
// appears in the next printout, a deleted one prints empty. Rows without
// stand area are not shown.
TEST_F(Tisky, DataFormEditsReachThePrintout)
{
    QWidget okno;
    ZobrazDataTabulky1(s, &okno);
    // The form is found by object name among the children of the window passed as its parent.
    auto* f = okno.findChild<TFDataTabulky*>(QStringLiteral("FSorvek1D"));
    ASSERT_NE(f, nullptr) << zpravy.join('\n').toStdString();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zkušební celek"));
    dialogs::TTableGrid* g = f->Mrizka(0);
    dialogs::TTableGridModel* model = g->Model();
    QStringList viditelne;
    // The row numbers are looked up by category, hidden rows included, and stay -1 if the category
    // is absent.
    int radek10 = -1, radek32a = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString kat = model->data(model->index(r, 0)).toString().trimmed();
        if (!g->isRowHidden(r))
            viditelne << kat;
        radek10 = kat == QLatin1String("10") ? r : radek10;
        radek32a = kat == QLatin1String("32a") ? r : radek32a;
    }
    EXPECT_EQ(viditelne, QStringList({"10", "21a", "32a", "Cel"}));
    ASSERT_TRUE(model->setData(model->index(radek10, 1), QStringLiteral("3,25")));
    // Nothing may be left unsaved after setData: the print that follows reads the table from the
    // disk and not the form's model.
    EXPECT_FALSE(model->MaNeulozene());
    // Only the area changes to 3,25; the stock of 364 in the same row has to stay.
    EXPECT_TRUE(pdf::PdfText(Tiskni(QStringLiteral("1"))).contains(QRegularExpression(QStringLiteral("hospodářský +1 +3,25 +364"))));
    // The row number found earlier still holds, since the edit neither added nor removed rows.
    ASSERT_TRUE(model->SmazRadek(radek32a));
    const QString text = pdf::PdfText(Tiskni(QStringLiteral("1")));
    // The label and row number 9 remain, and the line ends right after them. The stock 265 must
    // also vanish from the subtotal.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("písm.a\\) +9\\n")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("265")));
    f->close();
}

// "Přeruš" while output 3 is written: output 3 is finished, the later
// ones and Tabulky.docx are not written.
TEST_F(Tisky, WordStopsAfterTheOutputInProgress)
{
    s.AdresarProgramu = QStringLiteral(SORVEK_TEMPLATES);
    TNastaveniWordu n;
    // The settings are cleared first, so that exactly the outputs 1, 3, 4 and 7 are requested.
    n.Zaskrtnute.fill(false);
    for (const int i : {1, 3, 4, 7})
        n.Zaskrtnute[size_t(i)] = true;
    n.JedenDokument = true;
    bool prerus = false;
    TUdalostiWordu u;
    // The flag rises when the progress text for table 3 arrives and then stays up, whatever texts
    // follow. Prerusit only reports it, so the writer itself decides at which point to stop.
    u.Postup = [&](const QString& text) { prerus = prerus || text == QLatin1String("Zapisuji tabulku 3."); };
    u.Prerusit = [&] { return prerus; };
    // An interrupted run still returns true; only the files show how far it got.
    ASSERT_TRUE(ZapisDoWordu(s, n, u));
    for (const auto& [soubor, je] : {std::pair{"Tabulka1.docx", true}, std::pair{"Tabulka3.docx", true},
                                     std::pair{"Tabulka4.docx", false}, std::pair{"Tabulka7.docx", false},
                                     std::pair{"Tabulky.docx", false}})
        EXPECT_EQ(QFile::exists(QDir(tabulky).filePath(QLatin1String(soubor))), je) << soubor;
}

// The settings in Sorvek.ini: the checked items under their captions.
TEST_F(Tisky, WordSettingsRoundTrip)
{
    TNastaveniWordu n;
    // A new settings object cannot be taken as empty, so the items are cleared before two of them
    // are checked.
    n.Zaskrtnute.fill(false);
    n.Zaskrtnute[0] = n.Zaskrtnute[9] = true;
    n.JedenDokument = true;
    n.Uloz(s.SorvekIni());
    const platform::IniFile ini(s.SorvekIni());
    // The section uses the caption as the key and the item's number as the value, and lists
    // checked items only.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Word seznam")),
              QStringList({QStringLiteral("Tabulka 0    Titulní list"),
                           QStringLiteral("Sestava 9    Odchylky těžby obnovní - jen umístěná těžba")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Word seznam"), QStringLiteral("Sestava 9    Odchylky těžby obnovní - jen umístěná těžba")),
              QStringLiteral("9"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Word nastaveni"), QStringLiteral("Ukladani dokumentu")), QStringLiteral("VseVJednom"));
    TNastaveniWordu zpet;
    zpet.Nacti(s.SorvekIni());
    EXPECT_EQ(zpet.Zaskrtnute, n.Zaskrtnute);
    EXPECT_TRUE(zpet.JedenDokument);
    EXPECT_FALSE(zpet.Viditelne);
    // Item 2 matches without its trailing blank; nothing checked stores no
    // list, and the next load keeps every item checked.
    platform::IniFile(s.SorvekIni()).EraseSection(QStringLiteral("Word seznam"));
    platform::IniFile(s.SorvekIni()).WriteString(QStringLiteral("Word seznam"),
                                                 QStringLiteral("Tabulka 2    Základní údaje podle dřevin"), QStringLiteral("2"));
    zpet.Nacti(s.SorvekIni());
    EXPECT_TRUE(zpet.Zaskrtnute[2]);
    // A stored list decides alone: item 0, checked before, is missing from it and becomes
    // unchecked.
    EXPECT_FALSE(zpet.Zaskrtnute[0]);
    // The section still holds item 2 at this point. Saving with nothing checked must remove it, or
    // the fresh object below would load item 2 alone instead of all items.
    n.Zaskrtnute.fill(false);
    n.Uloz(s.SorvekIni());
    TNastaveniWordu vse;
    vse.Nacti(s.SorvekIni());
    EXPECT_TRUE(std::all_of(vse.Zaskrtnute.begin(), vse.Zaskrtnute.end(), [](bool b) { return b; }));
}

TEST_F(Tisky, GermanTexts)
{
    // Language 1 chooses the second text of each Czech and German pair and stays in force for the
    // prints of tables 4 and 5 below.
    s.JazykSestav = 1;
    const QString text = pdf::PdfText(Tiskni(QStringLiteral("1")));
    for (const char* t : {"Tabelle: 1", "Grundangaben nach den Waldkategorien", "Wirtschaftswald", "§7 Abs.1 bst.a)",
                          "Maxim. Nutzungshöhe", "Kategorie"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(pdf::PdfText(Tiskni(QStringLiteral("4"))).contains(QStringLiteral("Gesamt")));
    EXPECT_TRUE(pdf::PdfText(Tiskni(QStringLiteral("5"))).contains(QStringLiteral("Plenterbetriebsform")));
}

} // namespace
