// Fendrik's command without a window on a copy of the sample unit: the
// chart's points, the workbooks read back, the debug table made anew on a
// second run, and the refusals of bad settings and options.
#include "programs/fendrik/davka.h"

#include "platform/db/table.h"
#include "platform/office/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The exit code and the two output streams of one run, kept apart so that a test can require one
// of them to be empty.
struct TBeh {
    int Kod;
    QString Vystup;
    QString Chyby;
};

TBeh Spust(const QStringList& argumenty)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = fendrik::SpustDavku(argumenty, out, err);
    // QTextStream buffers what it is given; without the flushes the strings returned below could
    // still lack the end of the output.
    out.flush();
    err.flush();
    return {kod, vystup, chyby};
}

void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    // Copies plain files only and does not descend. A folder found later inside the copied unit
    // was therefore made by the run.
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// A program directory with vzv.ini and the code lists, and a copy of the
// sample unit beside them.
class FendrikDavka : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Under this name AdresarCiselnikuV finds the code lists in the program directory, so the
        // ini file needs no TCiselnik.
        Kopiruj(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), Cesta(QStringLiteral("CISELNIK")));
        Kopiruj(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ"), Zdroj());
        ZapisIni(QStringLiteral("PATH=") + Zdroj());
    }
    QString Cesta(const QString& jmeno) const { return QDir(dir_.path()).filePath(jmeno); }
    QString Zdroj() const { return Cesta(QStringLiteral("ZDROJ")); }
    // Replaces the whole ini file, so each call leaves exactly one setting.
    void ZapisIni(const QString& data) const
    {
        QFile ini(Cesta(QStringLiteral("vzv.ini")));
        // A fatal assertion in a helper leaves only the helper; the test is marked failed but goes
        // on.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Database]\nData=" + data + "\n").toUtf8());
    }
    // The call without a source: the data directory then comes from vzv.ini.
    QStringList Zaklad() const { return {QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir_.path()}; }

    // Deleted with everything in it when the fixture is destroyed, so each test starts from its
    // own copy.
    QTemporaryDir dir_;
};

// Meant for use after a run has ended, since the run itself holds the table for exclusive use.
int PocetRadku(const QString& adresar)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("pracdatT.db"));
    t.Open();
    return t.RecordCount();
}

} // namespace

// The chart's volume axis starts at nought: the first decade's zeros do not
// push it below (a fitted axis with a margin started at -856 m3 bk).
TEST_F(FendrikDavka, TheVolumeAxisStartsAtNought)
{
    const QString graf = Cesta(QStringLiteral("Fendrik.pdf"));
    const TBeh beh = Spust({Zdroj(), QStringLiteral("--graf"), graf, QStringLiteral("--dekad"), QStringLiteral("3"),
                            QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir_.path()});
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    QProcess text;
    // Needs pdftotext on the search path; the final "-" sends the text to standard output. If the
    // program cannot be started, waitForFinished returns false and the test fails there.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), graf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    // Shows that the axis title came through as text; without this the search for negative numbers
    // would also pass on an empty page.
    ASSERT_TRUE(shown.contains(QStringLiteral("m3 bk"))) << shown.toStdString();
    // Looks for a hyphen or a true minus sign that starts a word and is followed by a digit, as a
    // negative axis label would.
    EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("(^|\\s)[-−]\\d")))) << shown.toStdString();
    // Accepts the label as "0" or with zero decimals such as "0.0", but not as part of a longer
    // number like "500".
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("(^|\\s)0(\\.0+)?(\\s|$)")))) << shown.toStdString();
}

TEST_F(FendrikDavka, BodyGrafuSesityALadeni)
{
    const QString ladeni = Cesta(QStringLiteral("LadVyst"));
    const QString graf = Cesta(QStringLiteral("Fendrik.png"));
    // options in any order, after the source
    const TBeh beh = Spust({Zdroj(), QStringLiteral("--graf"), graf, QStringLiteral("--dekad"), QStringLiteral("2"),
                            QStringLiteral("--ladeni"), ladeni, QStringLiteral("--batch"), QStringLiteral("--nastaveni"),
                            dir_.path()});
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    const QStringList radky = beh.Vystup.trimmed().split(QLatin1Char('\n'));
    // Two decades give three lines, since point 0 comes before them.
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[0], QStringLiteral("dekada\t0\t0.00\t0.00\t0.00"));
    const QStringList bod1 = radky[1].split(QLatin1Char('\t'));
    // The word, the index, then regeneration felling, thinning and their sum.
    ASSERT_EQ(bod1.size(), 5);
    EXPECT_GT(bod1[2].toDouble(), 0);
    // Each figure is rounded to two decimals by itself, so the sum may be off by one last digit:
    // 0.004 and 0.004 print as 0.00 each, but their sum as 0.01.
    EXPECT_NEAR(bod1[2].toDouble() + bod1[3].toDouble(), bod1[4].toDouble(), 0.011);
    EXPECT_TRUE(QFileInfo(graf).size() > 0);

    const QString tabulky = QDir(Zdroj()).filePath(QStringLiteral("Tabulky"));
    // The messages end with the files written, folder by folder.
    EXPECT_TRUE(beh.Chyby.endsWith(QStringLiteral("Zapsáno do složky „%1“:\n  VyhlJehl.xlsx\n  VyhlList.xlsx\n  VyhlCelk.xlsx\n"
                                                  "Zapsáno do složky „%2“:\n  Fendrik.png\n"
                                                  "Zapsáno do složky „%3“:\n  pracdatT.db\n")
                                       .arg(tabulky, dir_.path(), ladeni)))
        << beh.Chyby.toStdString();
    auto celk = platform::office::TWorkbook::Load(QDir(tabulky).filePath(QStringLiteral("VyhlCelk.xlsx")));
    auto jehl = platform::office::TWorkbook::Load(QDir(tabulky).filePath(QStringLiteral("VyhlJehl.xlsx")));
    auto list = platform::office::TWorkbook::Load(QDir(tabulky).filePath(QStringLiteral("VyhlList.xlsx")));
    ASSERT_GT(celk.SheetCount(), 1);
    // The sheets come from the same list of totals, whatever the species group.
    EXPECT_EQ(jehl.SheetCount(), celk.SheetCount());
    auto& celkem = celk.Sheet(1);
    EXPECT_EQ(celkem.Name(), QStringLiteral("Celkem"));
    EXPECT_TRUE(celk.Sheet(2).Name().startsWith(QStringLiteral("HS")));
    EXPECT_TRUE(celkem.Number(1, 1).has_value());
    EXPECT_EQ(celkem.Text(2, 1), QStringLiteral("Obmýtí"));
    // The total over all management sets has no rotation of its own and shows 0.
    EXPECT_EQ(celkem.Text(2, 2), QStringLiteral("0"));
    EXPECT_EQ(celkem.Text(2, 3), QStringLiteral("Obnovní doba"));
    EXPECT_EQ(celkem.Text(3, 1), QStringLiteral("1. decennium"));
    EXPECT_EQ(celkem.Text(4, 2), QStringLiteral("Celkem"));
    EXPECT_EQ(celkem.Text(4, 3), QStringLiteral("   1"));
    // Step 30 stands in column 2 + 30, padded to four characters.
    EXPECT_EQ(celkem.Text(4, 32), QStringLiteral("  30"));
    const char* popisky[] = {"Plocha", "Zásoba", "Těž. obn.", "Těž. vých.", "Přírůst"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(celkem.Text(5 + i, 1), QString::fromUtf8(popisky[i]));
    EXPECT_EQ(celkem.Text(10, 1), QStringLiteral("2. decennium"));
    // A third block would begin in row 3 + 7 * 2 = 17.
    EXPECT_TRUE(celkem.Text(17, 1).isEmpty()); // two decade blocks
    // the total regeneration felling of decade 1 is the chart's first point,
    // the conifers' and broadleaves' totals add up to it
    EXPECT_NEAR(*celkem.Number(7, 2), bod1[2].toDouble(), 0.005);
    // Row 7 is the regeneration felling of the first decade: the block starts at 3, its values at
    // 5, and this is the third of them.
    EXPECT_NEAR(*jehl.Sheet(1).Number(7, 2) + *list.Sheet(1).Number(7, 2), *celkem.Number(7, 2), 1e-6);
    // The formats are set only on cells above zero, so these two checks also rest on the sample
    // having area and stock in the first decade.
    EXPECT_EQ(celkem.NumberFormat(5, 2), QStringLiteral("#0.00"));
    EXPECT_EQ(celkem.NumberFormat(6, 2), QStringLiteral("#0"));
    EXPECT_EQ(celkem.Font(5, 2).Name, QStringLiteral("Arial CE"));
    EXPECT_EQ(celkem.Font(5, 2).Size, 10);

    // the debug table holds this run's rows only, also on a second run
    const int radku = PocetRadku(ladeni);
    // An empty table would make the comparison after the second run pass without showing anything.
    EXPECT_GT(radku, 0);
    // This run leaves out the decade count and the chart. The number of records must still agree,
    // because a record stands for a species row and not for a decade.
    const TBeh znovu = Spust(Zaklad() << QStringLiteral("--ladeni") << ladeni);
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby.toStdString();
    EXPECT_EQ(PocetRadku(ladeni), radku);
}

TEST_F(FendrikDavka, EtatAVolbyMeniTezby)
{
    const TBeh model = Spust(Zaklad());
    const TBeh etat = Spust(Zaklad() << QStringLiteral("--obnovni") << QStringLiteral("etat") << QStringLiteral("--vychovna")
                                     << QStringLiteral("etat"));
    // Leaving out protective forests and zones only has to succeed; the figures of this run are
    // not compared.
    const TBeh bez = Spust(Zaklad() << QStringLiteral("--bez-ochrannych") << QStringLiteral("--bez-zon"));
    for (const TBeh* b : {&model, &etat, &bez})
        ASSERT_EQ(b->Kod, 0) << b->Chyby.toStdString();
    EXPECT_EQ(model.Vystup.count(QLatin1Char('\n')), 5); // 4 decades and point 0
    EXPECT_NE(model.Vystup, etat.Vystup);
    // the etat of the sample unit, all of it felled in the first decade
    const QStringList bod1 = etat.Vystup.split(QLatin1Char('\n'))[1].split(QLatin1Char('\t'));
    // Fields 2 and 3 of the line for point 1, the regeneration felling and the thinning, fixed to
    // the sample's figures.
    EXPECT_EQ(bod1[2], QStringLiteral("4380.00"));
    EXPECT_EQ(bod1[3], QStringLiteral("1240.00"));
}

TEST_F(FendrikDavka, ChybneNastaveniAVolby)
{
    // A case without options tests the settings, one with options tests the command line; the
    // expected exit code below is derived from that.
    struct Pripad {
        QStringList argumenty;
        QString ini; // empty: keep
        const char* zprava;
    };
    // A single blank is not empty, so the ini file is rewritten, and trimming then leaves the key
    // Data without a value. A truly empty string would have kept the good file.
    const QString bezDat = QStringLiteral(" ");
    const Pripad pripady[] = {
        {{}, bezDat, "V souboru vzv.ini chybí [Database] Data."},
        {{}, QStringLiteral("PATH=/nonexistent-fendrik"), "Nenalezena cesta k datům !"},
        {{QStringLiteral("--dekad"), QStringLiteral("1")}, {}, "Počet decennií musí být celé číslo od 2 do 10."},
        {{QStringLiteral("--dekad"), QStringLiteral("11")}, {}, "Počet decennií musí být celé číslo od 2 do 10."},
        {{QStringLiteral("--dekad"), QStringLiteral("x")}, {}, "Počet decennií musí být celé číslo od 2 do 10."},
        {{QStringLiteral("--obnovni"), QStringLiteral("plan")}, {}, "Těžba se počítá jen podle model, skut nebo etat."},
        {{QStringLiteral("--neznama")}, {}, "--neznama"},
    };
    for (const Pripad& p : pripady) {
        if (!p.ini.isEmpty())
            ZapisIni(p.ini.trimmed());
        const TBeh beh = Spust(Zaklad() + p.argumenty);
        // A wrong option is a wrong call (2); wrong settings fail the run (1).
        EXPECT_EQ(beh.Kod, p.argumenty.isEmpty() ? 1 : 2) << p.zprava;
        EXPECT_TRUE(beh.Chyby.contains(QString::fromUtf8(p.zprava))) << beh.Chyby.toStdString();
        // A refused run must print no points; its message goes to the error stream alone.
        EXPECT_TRUE(beh.Vystup.isEmpty());
        // Puts the good data directory back, so that a case cannot fail because of the one before
        // it.
        ZapisIni(QStringLiteral("PATH=") + Zdroj());
    }
    // no results at the root or anywhere else
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Tabulky/VyhlCelk.xlsx")));
    // UlozSesity would have created this folder, so its absence shows that none of the refused
    // runs got as far as writing.
    EXPECT_FALSE(QFileInfo::exists(QDir(Zdroj()).filePath(QStringLiteral("Tabulky"))));

    // The code-list directory itself stays, so the settings are still accepted and the run fails
    // over the missing table. This comes after the other cases because they share the directory.
    QFile::remove(Cesta(QStringLiteral("CISELNIK/RustTab.DB")));
    const TBeh bezTabulek = Spust(Zaklad());
    EXPECT_EQ(bezTabulek.Kod, 1);
    EXPECT_TRUE(bezTabulek.Chyby.contains(QStringLiteral("RustTab.DB")));

    // Help needs neither a program directory nor data and goes to the normal output with code 0.
    const TBeh napoveda = Spust({QStringLiteral("--help")});
    EXPECT_EQ(napoveda.Kod, 0);
    EXPECT_TRUE(napoveda.Vystup.contains(QStringLiteral("fendrik --batch")));
}
