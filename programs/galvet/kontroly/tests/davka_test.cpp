// galvet --batch as a process over a copy of the sample unit.
#include "platform/ini/inifile.h"
#include "platform/print/tests/pdfcheck.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TVystup {
    int Kod;
    QStringList Out, Err;
};

class Davka : public ::testing::Test {
protected:
    void SetUp() override
    {
        zdroj = tmp.filePath("ZDROJ");
        QDir().mkpath(zdroj);
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(zdroj).filePath(f.fileName()));
        QDir().mkpath(tmp.filePath("brenk"));
    }

    TVystup Spust(QStringList argumenty)
    {
        QProcess p;
        p.start(QStringLiteral(GALVET_EXE), argumenty);
        EXPECT_TRUE(p.waitForFinished(20000));
        const auto radky = [](const QByteArray& b) {
            return QString::fromUtf8(b).split('\n', Qt::SkipEmptyParts);
        };
        return {p.exitCode(), radky(p.readAllStandardOutput()), radky(p.readAllStandardError())};
    }
    QStringList Zaklad()
    {
        return {"--nastaveni", tmp.path(), "--ciselnik", VARDO_SAMPLES_DIR "/CISELNIK", "--brenk", tmp.filePath("brenk")};
    }

    QTemporaryDir tmp;
    QString zdroj;
};

TEST_F(Davka, UsageAndBadInput)
{
    const TVystup pomoc = Spust({"--help"});
    EXPECT_EQ(pomoc.Kod, 0);
    EXPECT_TRUE(pomoc.Out.join('\n').contains("--kontroly"));
    // Each wrong call is named in Czech before the usage, does nothing and ends with 2.
    const struct {
        QStringList Argumenty;
        QString Chyba; // a line of stderr; empty: not looked at
    } spatne[] = {
        {{"--batch", "--kontroly", "1,x"}, {}},
        {{"--batch", "--nesmysl"}, {}},
        {{"--batch", "a", "b"}, {}},
        {{"--batch"}, QString::fromUtf8("Chybí ZDROJ, adresář dat celku.")},
        {{"--batch", "--kontroly", "5"}, QString::fromUtf8("Chybí ZDROJ, adresář dat celku.")},
        {{"--batch", "--uloz-vbk", tmp.filePath("k.vbk"), "--tisk", tmp.filePath("c.pdf")},
         QString::fromUtf8("Parametr --tisk tiskne seznam chyb kontroly a potřebuje ZDROJ, adresář dat celku.")},
        {{"--nastaveni", tmp.path()},
         QString::fromUtf8("Parametr --nastaveni platí jen s --batch; okno bere jen adresář dat celku.")},
        {{"--kontroly", "5", zdroj}, QString::fromUtf8("Parametr --kontroly platí jen s --batch; okno bere jen adresář dat celku.")},
        {{"--batch", "--nastaveni", tmp.path(), "--uloz-vbk", "moje.set"},
         QString::fromUtf8("Soubor nastavení „moje.set“ nemá příponu .VBK a není adresářem.")},
    };
    for (const auto& s : spatne) {
        const TVystup v = Spust(s.Argumenty);
        EXPECT_EQ(v.Kod, 2) << s.Argumenty.join(' ').toStdString();
        if (!s.Chyba.isEmpty()) {
            EXPECT_TRUE(v.Err.contains(s.Chyba)) << v.Err.join('\n').toStdString();
            EXPECT_TRUE(v.Err.join('\n').contains(QString::fromUtf8("Použití: galvet --batch")));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("k.vbk")));
    EXPECT_FALSE(QFileInfo::exists(QDir(zdroj).filePath("TB_CHyby.DBF")));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("moje.set")));
    EXPECT_EQ(Spust({"--batch", tmp.filePath("nic")}).Kod, 3);
    // A settings file in a directory that is not there: said in Czech, nothing written.
    const TVystup nikde = Spust({"--batch", "--nastaveni", tmp.path(), "--uloz-vbk", tmp.filePath("nikde/k.vbk")});
    EXPECT_EQ(nikde.Kod, 1);
    EXPECT_EQ(nikde.Err.filter("ZPRAVA ").join('\n').toStdString(),
              QString::fromUtf8("ZPRAVA Adresář „%1“ neexistuje; nastavení kontrol nebylo uloženo.").arg(tmp.filePath("nikde")).toStdString());
}

TEST_F(Davka, SavedSetCollectsCode72)
{
    const QString vbk = tmp.filePath("k.vbk");
    const TVystup v = Spust(Zaklad() << "--uloz-vbk" << vbk << "--kontroly" << "116" << "--batch");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    QFile f(vbk);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray ocekavany(18, '\0');
    ocekavany[9] = 0x01;
    ocekavany[14] = 0x10;
    EXPECT_EQ(f.readAll(), ocekavany);
    EXPECT_EQ(v.Err.filter(QRegularExpression("^(ZPRAVA|DOTAZ) ")), QStringList({QString::fromUtf8("ZPRAVA Uloženo do souboru \"%1\"").arg(vbk)}));
}

// A directory chosen for the settings gets Galvet.VBK inside it, and the
// message and vzv.ini name that file as this file system writes it.
TEST_F(Davka, SettingsSavedIntoADirectory)
{
    const QString adresar = tmp.filePath("nastaveni");
    QDir().mkpath(adresar);
    const QString soubor = adresar + "/Galvet.VBK";
    const TVystup v = Spust(Zaklad() << "--uloz-vbk" << adresar << "--kontroly" << "1" << "--batch");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(soubor));
    EXPECT_EQ(v.Err.filter(QRegularExpression("^ZPRAVA ")).join('\n').toStdString(),
              QString::fromUtf8("ZPRAVA Uloženo do souboru \"%1\"").arg(soubor).toStdString());
    EXPECT_EQ(platform::IniFile(tmp.filePath("vzv.ini")).ReadString("DATABASE", "Soubor_Nastaveni_Kontrol", "").toStdString(),
              soubor.toStdString());
}

TEST_F(Davka, RunWritesTheTableAndMissingP0110SkipsCode116)
{
    const TVystup v = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "116");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    ASSERT_FALSE(v.Err.isEmpty());
    EXPECT_TRUE(v.Err.contains(QString::fromUtf8("ZPRAVA Nemohu otevřít tabulku P0110ODD"))) << v.Err.join('\n').toStdString();
    EXPECT_EQ(v.Err.last(), QString("Kontroly provedeny"));
    EXPECT_TRUE(QFileInfo::exists(QDir(zdroj).filePath("TB_CHyby.DBF")));
    // 116 brings 72: with no P0110 every compartment and its elements are reported missing from it.
    EXPECT_TRUE(v.Out.filter("\t116\t").isEmpty()) << v.Out.join('\n').toStdString();
    EXPECT_EQ(v.Out.filter("\t72\t").size(), v.Out.size());
    EXPECT_EQ(v.Out.first(), QString::fromUtf8("1\t\t\t\t\t72\tOddělení \"1\" neni v P0110."));
}

} // namespace

namespace {

TEST_F(Davka, DesignationFindingsInWalkOrder)
{
    const TVystup v = Spust(Zaklad() << "--kontroly" << "1-6" << "--batch" << zdroj);
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    ASSERT_GE(v.Out.size(), 6);
    EXPECT_EQ(v.Out.mid(0, 6),
              QStringList({QString::fromUtf8("1\ta\t\t\t\t1\tChybné označení dílce - Dílec musí být označen velkým písmenem."),
                           QString::fromUtf8("1\ta\t\t\t\t2\tChybí předcházející dílec \"`\""),
                           QString::fromUtf8("1\ta\t\t\t\t5\tV dilci není jen jeden porost"),
                           QString::fromUtf8("1\ta\t1\t\t\t3\tChybné označení porostu - Porost musí být označen malým písmenem."),
                           QString::fromUtf8("1\ta\t1\t\t\t6\tPorost je jiný než dílec"),
                           QString::fromUtf8("1\ta\t2\t\t\t3\tChybné označení porostu - Porost musí být označen malým písmenem.")}));
    EXPECT_EQ(v.Err.last(), QString("Kontroly provedeny"));
    // Only the enabled codes write.
    const TVystup jen5 = Spust(Zaklad() << "--kontroly" << "5" << "--batch" << zdroj);
    ASSERT_FALSE(jen5.Out.isEmpty());
    for (const QString& radek : jen5.Out)
        EXPECT_EQ(radek.section('\t', 5, 5), QString("5")) << radek.toStdString();
}

} // namespace

namespace {

TEST_F(Davka, PrintedListReadBack)
{
    const QString pdf = tmp.filePath("chyby.pdf");
    const TVystup v = Spust(Zaklad() << "--tisk" << pdf << "--kontroly" << "5" << "--batch" << zdroj);
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* ocekavany : {"Seznam chyb", "Odd.", "Por.skupina", "Číslo chyby", "Poznámka :", "V dilci není jen jeden porost"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(ocekavany))) << ocekavany << "\n" << text.toStdString();
}

// A remark that wraps grows its row and keeps the rows' spacing below it:
// the next row starts a whole row below the remark's last line, as single
// rows follow one another (words and places read back by pdftotext).
TEST_F(Davka, AWrappedRemarkKeepsItsRowApartFromTheNext)
{
    const QString pdf = tmp.filePath("chyby.pdf");
    const TVystup v = Spust(Zaklad() << "--tisk" << pdf << "--batch" << zdroj);
    ASSERT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    const std::vector<platform::print::testing::TPdfWord> slova = platform::print::testing::PdfWords(pdf);
    double poznamkaX = -1;
    for (const auto& s : slova)
        if (s.Text == QStringLiteral("Poznámka"))
            poznamkaX = s.Left;
    ASSERT_GT(poznamkaX, 0);
    // The rows' tops: the check numbers, right-aligned just before the remarks.
    std::vector<double> radky, poznamky;
    for (const auto& s : slova) {
        if (s.Right < poznamkaX && s.Right > poznamkaX - 25 && QRegularExpression(QStringLiteral("^\\d+$")).match(s.Text).hasMatch())
            radky.push_back(s.Top);
        if (s.Left >= poznamkaX - 0.5)
            poznamky.push_back(s.Top);
    }
    std::sort(radky.begin(), radky.end());
    std::sort(poznamky.begin(), poznamky.end());
    ASSERT_GT(radky.size(), 10u);
    double rozestup = 1e9; // of rows that follow one another
    for (size_t i = 1; i < radky.size(); ++i)
        rozestup = std::min(rozestup, radky[i] - radky[i - 1]);
    int zalomenych = 0;
    for (size_t i = 1; i < radky.size(); ++i) {
        double posledni = radky[i - 1]; // the remark's last line in row i-1
        for (double y : poznamky)
            if (y > radky[i - 1] + 0.5 && y < radky[i] - 0.5)
                posledni = std::max(posledni, y);
        if (posledni > radky[i - 1]) {
            ++zalomenych;
            EXPECT_GE(radky[i] - posledni, rozestup - 0.5) << "row at " << radky[i];
        }
    }
    EXPECT_GT(zalomenych, 0);
}

} // namespace

#include "platform/db/table.h"

namespace {

// P0110 with the compartment numbers as texts.
void TabulkaP0110(const QString& adresar, const QStringList& oddeleni)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName("P0110.DBF");
    t.SetTableType(platform::db::TTableType::ttDBase);
    t.FieldDefs().Add("ODDELENI", platform::db::TFieldType::ftString, 4);
    t.FieldDefs().Add("PLOCHA", platform::db::TFieldType::ftFloat);
    t.CreateTable();
    t.Open();
    for (const QString& odd : oddeleni) {
        t.Append();
        t.FieldByName("ODDELENI").SetAsString(odd);
        t.FieldByName("PLOCHA").SetAsFloat(1.5);
        t.Post();
    }
    t.Close();
}

TEST_F(Davka, Code116ListsEachMissingCompartmentOnce)
{
    // " 9" and "9 " are one compartment written two ways.
    TabulkaP0110(tmp.filePath("brenk"), {" 1", "77", "1", "77", " 88", " 9", "9 "});
    const TVystup v = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "116");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    EXPECT_EQ(v.Out.filter("\t116\t"), QStringList({QString::fromUtf8("77\t\t\t\t\t116\tOddeleni je v P0110 ale chybí v zevlu"),
                                  QString::fromUtf8("88\t\t\t\t\t116\tOddeleni je v P0110 ale chybí v zevlu"),
                                  QString::fromUtf8("9\t\t\t\t\t116\tOddeleni je v P0110 ale chybí v zevlu")}))
        << v.Out.filter("\t116\t").join('\n').toStdString();
    EXPECT_EQ(v.Err.last(), QString("Kontroly provedeny"));
    // Without code 116 the table is not looked at.
    const TVystup bez = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "5");
    EXPECT_TRUE(bez.Out.filter("\t116\t").isEmpty());
}

} // namespace

namespace {

// The rules read the unit's code lists and computed values: valid species
// codes of the sample are found, a storey's age is read.
TEST_F(Davka, CatalogueOverTheSampleUnit)
{
    const TVystup druhy = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "36");
    EXPECT_EQ(druhy.Kod, 0) << druhy.Err.join('\n').toStdString();
    EXPECT_TRUE(druhy.Out.isEmpty()) << druhy.Out.join('\n').toStdString();
    const TVystup vek = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "56");
    ASSERT_FALSE(vek.Out.isEmpty());
    EXPECT_EQ(vek.Out.first(), QString::fromUtf8("1\ta\t1\t1a1\t 1\t56\tVěk etáže 38 neodpovídá označení skupiny."));
    EXPECT_EQ(vek.Err.last(), QString("Kontroly provedeny"));
}

} // namespace

namespace {

// Code 10 recomputes each storey's management set by the rules of the PHS
// directory beside the unit: storey 1a1 (category 10, forest type 5K, SM
// and BO) falls into row 1, set 23; 2a1 (special statuses 3 and 12) into
// row 3, set 01. A rule set that is missing is one message, not one a storey.
TEST_F(Davka, Code10ByTheManagementSetRules)
{
    const QString phs = tmp.filePath("PHS");
    QDir().mkpath(phs);
    for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/PHS")).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(phs).filePath(f.fileName()));
    const TVystup v = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "10");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    const QStringList kod10 = v.Out.filter("\t10\t");
    EXPECT_TRUE(kod10.contains(QString::fromUtf8(
        "1\ta\t1\t1a1\t 1\t10\tHospodářský soubor zadaný \"25\" je různý od souboru vypočteného \"23\" dle PHS.")))
        << kod10.join('\n').toStdString();
    EXPECT_TRUE(kod10.contains(QString::fromUtf8(
        "2\ta\t1\t2a1\t 1\t10\tHospodářský soubor zadaný \"23\" je různý od souboru vypočteného \"1\" dle PHS.")))
        << kod10.join('\n').toStdString();
    EXPECT_TRUE(v.Err.filter("JASTREL").isEmpty()) << v.Err.join('\n').toStdString();

    // Without the forest types: the loading says so once and the storeys
    // add nothing; without the PHS directory the first storey says so once.
    const struct {
        const char* Odstranit;
        QString Zprava;
    } chybejici[] = {{"LTPhs.Vrd", QString::fromUtf8("ZPRAVA Soubor \"%1\" neexistuje.").arg(QDir(phs).filePath("LTPhs.Vrd"))},
                     {nullptr, QString::fromUtf8("ZPRAVA Chybí údaje v JASTREL(LesTypPhsMN).")}};
    for (const auto& c : chybejici) {
        if (c.Odstranit)
            QFile::remove(QDir(phs).filePath(c.Odstranit));
        else
            QDir(phs).removeRecursively();
        const TVystup bez = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "10");
        EXPECT_EQ(bez.Kod, 0) << bez.Err.join('\n').toStdString();
        const QRegularExpression pravidla(QStringLiteral("JASTREL|Vrd"));
        EXPECT_EQ(bez.Err.filter(pravidla), QStringList{c.Zprava}) << bez.Err.join('\n').toStdString();
        EXPECT_EQ(bez.Err.last(), QString("Kontroly provedeny"));
    }
}

} // namespace

#include "programs/galvet/kontroly/tests/tabulkagis.h"

namespace {

TEST_F(Davka, GisTablesOfTheGivenDirectory)
{
    galvet::TabulkaGIS(tmp.filePath("brenk"), "P0110.DBF", {"ODDELENI", "DILEC", "POROST", "SKUPINA", "CISLO", "PLOCHA"},
                       {{"1", "a", "1", "1a1", "5", "1"}});
    const TVystup v = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "72");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    EXPECT_TRUE(v.Out.filter(QString::fromUtf8("Oddělení \"1\" neni")).isEmpty()) << v.Out.join('\n').toStdString();
    EXPECT_TRUE(v.Out.filter("1\ta\t1\t1a1\t").isEmpty());
    EXPECT_FALSE(v.Out.filter("1\ta\t2\t1a2\t\t72\t").isEmpty());
    EXPECT_FALSE(v.Out.filter(QString::fromUtf8("Oddělení \"2\" neni v P0110.")).isEmpty());
    // The reader keeps where it found the table, as it does in the window.
    EXPECT_EQ(platform::IniFile(tmp.filePath("vzv.ini")).ReadString("DATABASE", "BRENK", "").toStdString(),
              QDir(tmp.filePath("brenk")).filePath("P0110.DBF").toStdString());
    EXPECT_EQ(v.Err.last(), QString("Kontroly provedeny"));
}

} // namespace

namespace {

// A table that lacks compartments is asked about once: the "Ne" stands for
// the rest of the run, and every compartment it lacks has its row.
TEST_F(Davka, ATableLackingCompartmentsIsAskedAboutOnce)
{
    galvet::TabulkaGIS(tmp.filePath("brenk"), "P0110.DBF", {"ODDELENI", "DILEC", "POROST", "SKUPINA", "CISLO", "PLOCHA"},
                       {{"1", "a", "1", "1a1", "5", "1"}});
    const TVystup v = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "72");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    const QStringList dotazy = v.Err.filter(QRegularExpression("^DOTAZ "));
    ASSERT_EQ(dotazy.size(), 1) << dotazy.join('\n').toStdString();
    EXPECT_TRUE(dotazy.first().contains(QString::fromUtf8("není oddělení 2 .")));
    const QStringList chybi = v.Out.filter(QRegularExpression(QString::fromUtf8("\t72\tOddělení \"\\d+\" neni v P0110\\.$")));
    ASSERT_GE(chybi.size(), 2) << v.Out.join('\n').toStdString();
    for (int i = 0; i < chybi.size(); ++i)
        EXPECT_EQ(chybi[i], QString::fromUtf8("%1\t\t\t\t\t72\tOddělení \"%1\" neni v P0110.").arg(i + 2));
}

// Without --brenk and with no directory kept in vzv.ini the run says how to
// give one, asks about no table at the root, and code 116 looks at none.
TEST_F(Davka, NoDirectoryOfTheGisTablesIsSaidOnce)
{
    for (const char* ini : {"[DATABASE]\r\nBRENK=\r\n", "[DATABASE]\r\n"}) {
        QFile f(tmp.filePath("vzv.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        const TVystup v = Spust({"--nastaveni", tmp.path(), "--ciselnik", VARDO_SAMPLES_DIR "/CISELNIK", "--batch", zdroj,
                                 "--kontroly", "72,103,116"});
        EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
        EXPECT_EQ(v.Err.filter(QRegularExpression("^(ZPRAVA|DOTAZ) ")),
                  QStringList{QString::fromUtf8("ZPRAVA Adresář tabulek výměr P0110 a P0135 není znám (vzv.ini [DATABASE] "
                                                "BRENK je prázdný): zadejte --brenk ADRESÁŘ. Oddělení se v nich nehledají.")})
            << ini;
        EXPECT_FALSE(v.Out.filter(QString::fromUtf8("Oddělení \"1\" neni v P0110.")).isEmpty());
        EXPECT_EQ(v.Err.last(), QString("Kontroly provedeny"));
    }
}

} // namespace
