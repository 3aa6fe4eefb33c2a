// The spreadsheet export (files of 256 sheets, the layout of a sheet, sheet
// names, number formats) and the page numbering of the printed list.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/core/vystupy.h"
#include "programs/davudere/tisk.h"
#include "programs/davudere/tests/spusteny.h"

#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/office/workbook.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace davudere {
namespace {

using platform::office::TWorkbook;

// Fills the tables directly instead of going through the notebook, so a test gets a stand with
// known rows but no results until it computes them.
struct TProgram : test::TSpusteny {
    // A stand with its header and stored rows: species codes by position.
    int Porost(const QString& odd, const QString& psk, const QStringList& dreviny)
    {
        // NovyPorost creates the row and returns its key; the header fields are then filled in by
        // editing that same row, found again by the key.
        const int klic = NovyPorost(Program.Tabulky, {1, "L"});
        platform::db::TTable& por = Program.Tabulky.RelPor();
        por.FindKey({klic});
        por.Edit();
        por.FieldByName("ODD").SetAsString(odd);
        por.FieldByName("DIL").SetAsString("a");
        por.FieldByName("POR").SetAsString("1");
        por.FieldByName("PSK").SetAsString(psk);
        por.FieldByName("ETAZ").SetAsString("1");
        por.Post();
        platform::db::TTable& zap = Program.Tabulky.RelZap();
        // Each species gets a count at both sample points. The count depends on the species only:
        // 10 trees for the first, 11 for the second. POR_V_ZAP is the position counted from 1.
        for (int i = 0; i < dreviny.size(); ++i)
            for (int s = 1; s <= 2; ++s) {
                zap.Append();
                zap.FieldByName("KLIC").SetAsInteger(klic);
                zap.FieldByName("STANOVISKO").SetAsInteger(s);
                zap.FieldByName("SVAH").SetAsFloat(12.5);
                zap.FieldByName("OPRAVNY_KOEF").SetAsFloat(1);
                zap.FieldByName("DR_ZKR").SetAsString(dreviny[i]);
                zap.FieldByName("POR_V_ZAP").SetAsInteger(i + 1);
                zap.FieldByName("ZAUJATO").SetAsFloat(10 + i);
                zap.Post();
            }
        return klic;
    }
};

TEST(Export, FormatCisla)
{
    TWorkbook sesit;
    platform::office::TWorksheet& list = sesit.Sheet(1);
    struct TPripad {
        double Hodnota;
        int Desetin;
        const char* Format;
    };
    // A positive value gets as many decimals as asked, held between 0 and 10: 14 ends as ten zeros
    // and -1 as none. Zero and negative values get no format. The number in the cell is not
    // rounded in any case.
    const TPripad pripady[] = {{12.5, 2, "#0.00"}, {0, 2, ""}, {-3, 2, ""}, {1.23456, 5, "#0.00000"},
                               {7, 0, "#0"},       {7, 14, "#0.0000000000"}, {7, -1, "#0"}};
    int radek = 0;
    for (const TPripad& p : pripady) {
        ZapisCislo(list, ++radek, 1, p.Hodnota, p.Desetin);
        EXPECT_EQ(list.Number(radek, 1), p.Hodnota);
        const QString format = list.NumberFormat(radek, 1);
        // An empty expected format means that the cell was left at its default, which may read
        // back as empty text or as "General".
        if (*p.Format)
            EXPECT_EQ(format, QLatin1String(p.Format)) << p.Hodnota;
        else
            EXPECT_TRUE(format.isEmpty() || format == "General") << p.Hodnota << " " << format.toStdString();
    }
}

TEST(Export, RozlozeniListu)
{
    TProgram t;
    const int klic = t.Porost("12", "", {"SM", "BK"});
    // The stand's results through compute-and-store.
    t.Program.Zapisnik.Otevri(klic);
    // The export is handed the tables and not the notebook, so the results have to be stored
    // before it runs.
    t.Program.Zapisnik.VypocitejAUloz();
    t.Program.Zapisnik.ZavriBezOhledu();
    const TVysledekExportu v = ExportToSpreadsheet(t.Program.Tabulky, t.Program.AdresarDat());
    ASSERT_EQ(v.Soubory.size(), 1);
    EXPECT_EQ(QFileInfo(v.Soubory[0]).fileName(), "Relas001.xlsx");
    TWorkbook sesit = TWorkbook::Load(v.Soubory[0]);
    ASSERT_EQ(sesit.SheetCount(), 1);
    const platform::office::TWorksheet& l = sesit.Sheet(1);
    // The running number and a dot, then 12, a, 1, the empty stand group and storey 1. An empty
    // part leaves no gap.
    EXPECT_EQ(l.Name(), "1.12a11");
    EXPECT_EQ(l.Text(1, 1), "Kód LHC");
    EXPECT_EQ(l.Number(1, 2), 1);
    EXPECT_EQ(l.Number(2, 2), 12);
    EXPECT_EQ(l.Text(3, 1), "Opravný koeficient davudereu");
    EXPECT_EQ(l.NumberFormat(3, 3), "#0.00000");
    EXPECT_EQ(l.Text(4, 6), "Tloušťky a výšky");
    // Counts in columns 3 and 4, (d) and (h) of species 1 in 7 and 8, of 2 in 9 and 10.
    EXPECT_EQ(l.Text(5, 3), "SM");
    EXPECT_EQ(l.Text(5, 4), "BK");
    EXPECT_EQ(l.Text(5, 7), "SM (d)");
    EXPECT_EQ(l.Text(5, 8), "SM (h)");
    EXPECT_EQ(l.Text(5, 9), "BK (d)");
    EXPECT_EQ(l.Text(5, 10), "BK (h)");
    EXPECT_EQ(l.Text(6, 1), "1");
    // Row 5 holds the headers, so sample point 1 is row 6 and point 2 is row 7, with the slope in
    // column 2.
    EXPECT_EQ(l.Number(6, 2), 12.5);
    EXPECT_EQ(l.Number(7, 4), 11);
    // Totals two rows below the last sample point.
    EXPECT_EQ(l.Text(9, 1), "G/ha");
    EXPECT_EQ(l.Text(10, 1), "Z/ha");
    EXPECT_EQ(l.Text(9, 6), "Stř.km.");
    EXPECT_EQ(l.Text(10, 6), "JVT");
    // Both points have 10 trees on a slope of 12.5 degrees, so the mean is 10 times the slope
    // weight 1/cos(12.5°) = 1.0243, about 10.243. The correction factor is 1 and changes nothing.
    EXPECT_NEAR(*l.Number(9, 3), 10 * (1 / std::cos(12.5 * M_PI / 180)), 1e-9);
    EXPECT_EQ(l.NumberFormat(9, 3), "#0.00");
    EXPECT_EQ(l.Font(1, 1).Name, "Arial CE");
    EXPECT_EQ(l.Font(10, 6).Name, "Arial CE");
}

TEST(Export, Soubory256ListuANazvyListu)
{
    TProgram t;
    {
        // The rows of all the stands are written in one batch, committed before the export reads
        // the tables.
        platform::db::TWriteBatch davka(t.Program.AdresarDat());
        for (int i = 1; i <= 300; ++i) {
            // Every 50th a stand without notebook rows.
            if (i % 50 == 0)
                NovyPorost(t.Program.Tabulky, {1, "L"});
            t.Porost(QString::number(i), i == 7 ? "x/y" : "", {"SM"});
        }
        t.Porost("7", "x/y", {"SM"});
        davka.Commit();
    }
    const TVysledekExportu v = ExportToSpreadsheet(t.Program.Tabulky, t.Program.AdresarDat());
    // 300 stands from the loop and one added after it. The six extra stands without rows (at 50,
    // 100 and so on to 300) are not counted and get no sheet.
    EXPECT_EQ(v.Porostu, 301);
    ASSERT_EQ(v.Soubory.size(), 2);
    EXPECT_EQ(QFileInfo(v.Soubory[1]).fileName(), "Relas002.xlsx");
    EXPECT_EQ(TWorkbook::Load(v.Soubory[0]).SheetCount(), 256);
    TWorkbook druhy = TWorkbook::Load(v.Soubory[1]);
    // 301 stands less the 256 sheets of the first file.
    EXPECT_EQ(druhy.SheetCount(), 45);
    // "/" of a stand group becomes "_"; two stands of the same name stay apart.
    TWorkbook prvni = TWorkbook::Load(v.Soubory[0]);
    QStringList jmena;
    for (int i = 1; i <= prvni.SheetCount(); ++i)
        jmena << prvni.Sheet(i).Name();
    EXPECT_TRUE(jmena.contains("7.7a1x_y1")) << jmena.mid(0, 10).join(',').toStdString();
    // This stand was added last, yet its number is 8: the number follows the order of the export,
    // where it comes right after its namesake, and keeps the two names different.
    EXPECT_TRUE(jmena.contains("8.7a1x_y1")) << jmena.mid(0, 10).join(',').toStdString();
    // Excel allows at most 31 characters in a sheet name.
    for (const QString& j : jmena)
        EXPECT_LE(j.size(), 31);
}

TEST(Export, ZadnyPouzityPorostZadnySoubor)
{
    TProgram t;
    EXPECT_TRUE(ExportToSpreadsheet(t.Program.Tabulky, t.Program.AdresarDat()).Soubory.isEmpty());
}

TEST(Strankovani, PrikladRozvrhu)
{
    TRozvrhStranky r = CtiRozvrh(QStringLiteral("I,2,9,0,1200,2100,0,0,0,0\n"
                                                "I,3,0,1,0\nI,3,1,1,100\nI,3,2,1,50\nI,3,4,0,80\n"
                                                "I,4,1,\"KLIC+1\",1,20,1,10\n; comment\nT,0,0,0,1,1,L,,,,x\n"));
    EXPECT_EQ(r.VyskaStranky, 1200);
    EXPECT_EQ(r.Pasy[1], 100);
    EXPECT_EQ(r.Pasy[4], 0);  // a band marked absent
    EXPECT_TRUE(r.MaSkupinu1);
    EXPECT_EQ(r.Skupina1Hlavicka, 20);
    EXPECT_EQ(r.Skupina1Paticka, 10);
    // A stand of four rows takes 20 + 4 * 50 + 10 = 230. The page has 1200 - 100 = 1100 left under
    // band 1, so four stands (920) fit and the fifth (1150) opens page 2.
    EXPECT_EQ(Stranky(r, {4, 4, 4, 4, 4, 4}), (std::vector<int>{1, 1, 1, 1, 2, 2}));
    // Defaults for what is not a number; a group 1 without heights.
    const TRozvrhStranky d = CtiRozvrh(QStringLiteral("I,2,9,0,x,2100,0,y,z,0\nI,4,1,KLIC,0,20,0,10\n"));
    EXPECT_EQ(d.VyskaStranky, 1200);
    EXPECT_EQ(d.HorniOkraj, 0);
    // The header's own flag, the field before its height, is 0, so the height 20 is not taken
    // over.
    EXPECT_EQ(d.Skupina1Hlavicka, 0);
    EXPECT_FALSE(CtiRozvrh(QStringLiteral("I,4,2,KLIC,1,20,1,10\n")).MaSkupinu1);
}

TEST(Strankovani, StrankyDoRelSest)
{
    TProgram t;
    for (int i = 0; i < 3; ++i) {
        const int klic = t.Porost(QString::number(i + 1), "", {"SM", "BK", "JD", "DB"});
        t.Program.Zapisnik.Otevri(klic);
        t.Program.Zapisnik.VypocitejAUloz();
        t.Program.Zapisnik.ZavriBezOhledu();
    }
    const QString sablona = QDir(t.P.Koren.path()).filePath("s.pts");
    QFile f(sablona);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("I,2,9,0,700,2100,0,0,0,0\nI,3,1,1,100\nI,3,2,1,50\nI,4,1,KLIC,1,20,1,10\n");
    f.close();
    NumberPages(t.Program.Tabulky, sablona);
    platform::db::TTable& sest = t.Program.Tabulky.RelSest();
    // A set of pages for each stand: a single page in it shows that the stand's four species rows
    // were not split between pages.
    std::map<int, std::set<int>> stranky;
    for (sest.First(); !sest.Eof(); sest.Next())
        stranky[int(sest.FieldByName("KLIC").AsInteger())].insert(int(sest.FieldByName("STRANKA").AsInteger()));
    // With a page of 700 there is 600 left under band 1. Two stands of 230 take 460, a third would
    // need 690 and goes to page 2.
    EXPECT_EQ(stranky[1], std::set<int>{1});
    EXPECT_EQ(stranky[2], std::set<int>{1});
    EXPECT_EQ(stranky[3], std::set<int>{2});
    // Without group 1 the pages cannot be numbered.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("I,2,9,0,700,2100,0,0,0,0\n");
    f.close();
    EXPECT_THROW(NumberPages(t.Program.Tabulky, sablona), std::runtime_error);
}

} // namespace
} // namespace davudere
