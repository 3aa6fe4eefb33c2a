// sorvek --batch as a process: the lines of the files written, the
// messages, the exit codes.
#include "programs/sorvek/tests/changedunit.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/office/docx.h"
#include "platform/print/tests/pdfcheck.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDate>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A cell of a written Word document and its expected text.
struct TBunka {
    // File name relative to the directory given to PorovnejBunky, for example "Tabulka1.docx". It
    // is also the key by which the cells of one document are gathered.
    const char* dokument;
    // Table, row and cell, in the order in which CellText and the reading script both take them.
    int t, r, c;
    // Compared exactly, so padding belongs to the value: "      2,00" in Tabulka0.docx keeps its
    // six leading spaces. The source text is UTF-8 and has to be converted with fromUtf8, not with
    // QLatin1String.
    const char* text;
};

// The cells read back through python-docx, an independent reader, one
// reading a document.
void PorovnejBunky(const QString& adresar, const std::vector<TBunka>& bunky)
{
    // Both maps are filled in the same step, so the n-th address of a document belongs to its n-th
    // expected line. The comparison below relies on that order.
    QMap<QString, QStringList> adresy, ocekavane;
    for (const TBunka& b : bunky) {
        // The cell {"Tabulka1.docx", 3, 6, 4, "364"} gives the address "3,6,4" and the expected
        // line "3,6,4", a tab, "364".
        const QString adresa = QStringLiteral("%1,%2,%3").arg(b.t).arg(b.r).arg(b.c);
        adresy[QLatin1String(b.dokument)] << adresa;
        ocekavane[QLatin1String(b.dokument)] << adresa + QLatin1Char('\t') + QString::fromUtf8(b.text);
    }
    // One Python process per document: the path comes first, then all addresses wanted from it,
    // and the script answers with one line per address.
    for (auto d = adresy.cbegin(); d != adresy.cend(); ++d) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(SORVEK_READDOCX), QDir(adresar).filePath(d.key())} + d.value());
        // A fatal assertion in a helper leaves just the helper. The remaining documents are then
        // not compared, but the calling test goes on with its next statement.
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << d.key().toStdString() << p.readAllStandardError().toStdString();
        // Whole lists are compared, so a line too many, too few or out of order fails as well as a
        // wrong text. SkipEmptyParts drops the empty piece after the last line break.
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), ocekavane[d.key()])
            << d.key().toStdString();
    }
}

// GoogleTest builds a new fixture for each test, so every test starts from its own freshly
// generated unit and may damage its files freely. Within one test the directory persists from one
// Spust to the next, which the tests of later runs depend on.
class SorvekDavka : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lays the unit out under the temporary directory. The paths set below follow from that
        // layout: "program" for --program and "ZDROJ" for --batch.
        gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), tmp.path());
        program = QDir(tmp.path()).filePath(QStringLiteral("program"));
        // Written in capitals while TRelace::NajdiCiselnik asks for "Ciselnik", so the runs also
        // depend on the lookup that ignores case. Without this directory, opening a unit ends with
        // the message about missing code lists.
        storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
        // Has to lie beside ZDROJ and not inside it: the session looks for phs.ini in "PHS" of the
        // data directory's parent.
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), QDir(tmp.path()).filePath(QStringLiteral("PHS")));
        data = QDir(tmp.path()).filePath(QStringLiteral("ZDROJ"));
    }

    // Rewrites the unit in place with texts of its source files replaced; a change names the file,
    // the old text and the new one. Each call starts again from SORVEK_TEST_UNIT, so a loop can
    // name the original text on every pass. Call it before Spust, which reads what is on the disk.
    void Zmen(std::initializer_list<sorvektest::TZmena> zmeny)
    {
        sorvektest::ZapisZmenenouJednotku(QStringLiteral(SORVEK_TEST_UNIT), tmp.path(), zmeny);
    }

    // Runs the program to its end and returns the exit code. The output of the run replaces that
    // of the run before in `out` and `err`, so check the messages before the next call. The
    // arguments go to the process without a shell: a text such as " 7 " arrives as one argument
    // with its spaces.
    int Spust(QStringList argumenty)
    {
        QProcess p;
        p.start(QStringLiteral(SORVEK_EXE), argumenty);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. It also fails when the program could not be started; the exit code
        // returned then says nothing.
        EXPECT_TRUE(p.waitForFinished(60000));
        // QProcess collects both channels while it waits, so the whole output can be read after
        // the end. It must be read here, as `p` does not outlive the call.
        out = QString::fromUtf8(p.readAllStandardOutput());
        err = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }

    // Holds everything a test writes, PDFs included, and is deleted with the fixture.
    QTemporaryDir tmp;
    // `out` and `err` belong to the last Spust: the list of written files goes to the standard
    // output, the "MSG:" lines to the error output.
    QString program, data, out, err;
};

TEST_F(SorvekDavka, CalculationPrintsEveryFileWritten)
{
    // The options stand before --batch here and after it in other tests; their order does not
    // matter as long as the data directory directly follows --batch.
    ASSERT_EQ(Spust({QStringLiteral("--vypocet"), QStringLiteral("--batch"), data, QStringLiteral("--program"), program}), 0)
        << err.toStdString();
    // Without SkipEmptyParts the last entry would be the empty piece after the final line break,
    // and the check of the last line below would fail.
    const QStringList radky = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A line is the file name, a tab and, for a table, its number of records. The list is searched
    // for whole lines, so "TABULKA3.DB\t6" would not be satisfied by a count of 60.
    for (const char* r : {"TABULKA1.DB\t17", "TABULKAE.DB\t7", "TABULKA2.DB\t76", "TABULKA3.DB\t6", "TABULKA4.DB\t4",
                          "TABULKA5.DB\t20", "TABULKA6.DB\t3", "TabOkresy.DB\t1", "TabOblasti.DB\t1", "Sorvek.ini\t"})
        EXPECT_TRUE(radky.contains(QLatin1String(r))) << r << "\n" << out.toStdString();
    // The settings file is reported after all the others. It is no table, so nothing follows its
    // tab.
    EXPECT_EQ(radky.last(), QStringLiteral("Sorvek.ini\t"));
    // The storey with rotation 0, once.
    EXPECT_EQ(err.count(QStringLiteral("MSG: V etáži ")), 1) << err.toStdString();
    // The tables of the unit's own directory.
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("Tabulky/TABULKA1.DB"))));
}

TEST_F(SorvekDavka, TheOptionsReachTheCalculation)
{
    // The options are mixed on purpose: the data directory and the value of --32e must stay with
    // their own option, whatever stands around them.
    ASSERT_EQ(Spust({QStringLiteral("--s-kurou"), QStringLiteral("--batch"), data, QStringLiteral("--bez-xls"),
                     QStringLiteral("--32e"), QStringLiteral("ano"), QStringLiteral("--program"), program,
                     QStringLiteral("--vypocet"), QStringLiteral("--bez-rtf")}),
              0)
        << err.toStdString();
    // Checked twice, in the printed list and on the disk, since a file could be written without
    // being reported.
    EXPECT_FALSE(out.contains(QStringLiteral("Tabulky.xlsx"))) << out.toStdString();
    const QString tabulky = QDir(data).filePath(QStringLiteral("Tabulky"));
    EXPECT_FALSE(QFile::exists(QDir(tabulky).filePath(QStringLiteral("Tabulky.xlsx"))));
    QFile ini(QDir(tabulky).filePath(QStringLiteral("Sorvek.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The key that TRelace::Nastaveni reads from the tables' Sorvek.ini when --32e is not given,
    // where Induktivni32e is -1.
    EXPECT_TRUE(ini.readAll().contains("Etat_32e=induktivni"));
    // Over bark: the volumes as the set stores them, 400 + 200 + 100.
    platform::db::TTable t;
    // The unit's table is read directly from the disk, with the same table class the program's
    // platform code offers, and not through the printed output.
    t.SetTableName(QDir(tabulky).filePath(QStringLiteral("TABULKA1.DB")));
    t.Open();
    // The last record is the total row. Under bark the same unit gives 364 + 174 + 91 = 629, so
    // 700 can come only from --s-kurou having reached the calculation.
    t.Last();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Zasoba")).AsFloat(), 700);
}

TEST_F(SorvekDavka, OpeningOnlyWritesNothing)
{
    // Without --vypocet, --tisk, --word or --etat the run just opens the unit, which must succeed
    // without a trace: no printed line and not even an empty Tabulky directory.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program}), 0) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(QDir(QDir(data).filePath(QStringLiteral("Tabulky"))).exists());
}

TEST_F(SorvekDavka, ACompartmentListRestrictsTheSums)
{
    // The result is not looked at here; if the directory could not be made, opening the file in it
    // fails the test.
    QDir(program).mkpath(QStringLiteral("prumzakm"));
    QFile seznam(QDir(program).filePath(QStringLiteral("prumzakm/Sorvek-ladeni-seznam-odd.txt")));
    ASSERT_TRUE(seznam.open(QIODevice::WriteOnly));
    // Read line by line this gives "", "  7 ", "" and "". Trimming turns the second into "7" and
    // the empty ones are skipped, so the list holds the single compartment 7.
    seznam.write("\n  7 \n\n");
    // Closed before the run, so that the text is on the disk when the other process reads it.
    seznam.close();
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet")}), 0)
        << err.toStdString();
    // Compartment 1 is not listed: no storey is summed, so no rotation message,
    // and table 4 holds its total row only.
    EXPECT_FALSE(err.contains(QStringLiteral("V etáži"))) << err.toStdString();
    // The total row is written even when nothing is summed, hence a count of 1 and not 0.
    EXPECT_TRUE(out.split(QLatin1Char('\n')).contains(QStringLiteral("TABULKA4.DB\t1"))) << out.toStdString();
}

struct TChyba {
    const char* popis;
    int kod;
    const char* text;
};

TEST_F(SorvekDavka, FaultsEndWithTheirCodeAndMessage)
{
    // The directory must exist: the case is about a place where no kind of unit is recognised, not
    // about a wrong path.
    const QString prazdny = QDir(tmp.path()).filePath(QStringLiteral("prazdny"));
    QDir().mkpath(prazdny);
    // A program directory with neither "Ciselnik" nor vzv.ini, so both places where NajdiCiselnik
    // looks give nothing.
    const QString bezCiselniku = QDir(tmp.path()).filePath(QStringLiteral("bezciselniku"));
    QDir().mkpath(bezCiselniku);
    struct TPripad {
        QStringList argumenty;
        // The codes used in this file: 1 for a run that failed, 2 for a wrong command line, 3 for
        // output asked for before the calculation.
        int kod;
        // A part of the error output, not all of it. The message about the code lists, for
        // instance, goes on with the path that was tried.
        QString text;
    };
    // The calls with code 2 must be refused for their arguments alone. Therefore they may leave
    // out --program, and the data directory they name is a valid one, so that nothing else can be
    // the cause.
    const std::vector<TPripad> pripady = {
        // A directory without a unit: no database chosen.
        {{QStringLiteral("--batch"), prazdny, QStringLiteral("--program"), program, QStringLiteral("--vypocet")}, 1,
         QStringLiteral("MSG: Nebyla vybrána žádná databáze.\n")},
        {{QStringLiteral("--batch"), data, QStringLiteral("--program"), bezCiselniku}, 1, QStringLiteral("MSG: Chybí adresář číselníků !")},
        {{QStringLiteral("--batch"), data, QStringLiteral("--32e"), QStringLiteral("mozna")}, 2, QStringLiteral("--32e")},
        {{QStringLiteral("--batch"), data, QStringLiteral("--neznamy")}, 2, QStringLiteral("Neznámý parametr")},
        {{QStringLiteral("--batch")}, 2, QStringLiteral("--batch")},
        // The data directory's place taken by another option, an option of
        // the run without --batch: wrong calls, named, nothing opened.
        {{QStringLiteral("--batch"), QStringLiteral("--x")}, 2, QStringLiteral("Parametr --batch potřebuje adresář, ne „--x“.")},
        {{QStringLiteral("--batch"), QStringLiteral("--vypocet"), data}, 2,
         QStringLiteral("Parametr --batch potřebuje adresář, ne „--vypocet“.")},
        {{QStringLiteral("--vypocet"), data}, 2,
         QStringLiteral("Parametr --vypocet platí jen s --batch DATA; okno bere jen --program a DATA.")},
        {{QStringLiteral("--program"), program, QStringLiteral("--word"), data}, 2,
         QStringLiteral("Parametr --word platí jen s --batch DATA; okno bere jen --program a DATA.")},
    };
    for (const TPripad& p : pripady) {
        // Spust is evaluated before the failure text is put together, so `err` there already
        // belongs to this case.
        EXPECT_EQ(Spust(p.argumenty), p.kod) << p.argumenty.join(' ').toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE(err.contains(p.text)) << p.argumenty.join(' ').toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
    // Looked at after all the cases: none of the refused calls that name the valid unit may have
    // begun a calculation in it.
    EXPECT_FALSE(QFile::exists(QDir(data).filePath(QStringLiteral("Tabulky"))));
}

// A work table that cannot be replaced (a directory stands in its place):
// the run ends with the table named; the keys of the tables it replaced
// before are cleared, the others stay.
TEST_F(SorvekDavka, ATableThatCannotBeWrittenIsNamed)
{
    const QStringList vypocet = {QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet")};
    // A complete calculation first, so that all tables and their keys in Sorvek.ini exist and the
    // next runs have something to replace.
    ASSERT_EQ(Spust(vypocet), 0);
    const QString tabulky = QDir(data).filePath(QStringLiteral("Tabulky"));
    const QString ini = QDir(tabulky).filePath(QStringLiteral("Sorvek.ini"));
    // Reads the file anew on each call, since every run may rewrite it; empty when it cannot be
    // opened.
    const auto obsah = [&ini] {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray predtim = obsah();

    // The first file of the writers: nothing replaced, Sorvek.ini untouched.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("TabOkresy.DB")));
    // The file has to go first, as a directory cannot be made under its name. The inner "x" keeps
    // the directory from being empty, so it cannot be removed like an empty one either.
    ASSERT_TRUE(QDir(tabulky).mkpath(QStringLiteral("TabOkresy.DB/x")));
    EXPECT_EQ(Spust(vypocet), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Tabulku TabOkresy.DB nelze zapsat"))) << err.toStdString();
    // Compared byte for byte: TabOkresy.DB comes first in the writing order, so no key may have
    // been cleared when the run gives up.
    EXPECT_EQ(obsah(), predtim);
    // Without this the next run would stop at the same table and never get as far as table 3.
    QDir(QDir(tabulky).filePath(QStringLiteral("TabOkresy.DB"))).removeRecursively();

    // Table 3 after table 2: table 2 no longer counts as computed, table 1 does.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("TABULKA3.DB")));
    // The same obstacle further down the writing order, so that this time the run fails with some
    // tables already replaced.
    ASSERT_TRUE(QDir(tabulky).mkpath(QStringLiteral("TABULKA3.DB/x")));
    EXPECT_EQ(Spust(vypocet), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("TABULKA3.DB"))) << err.toStdString();
    // Key A2 is gone because table 2 was replaced before the failure. A3 stays because table 3
    // could not be replaced, and A1 stays, so table 1 had not been replaced by then. The value
    // 700100 is the code of the unit.
    const QString text = QString::fromUtf8(obsah());
    EXPECT_FALSE(text.contains(QStringLiteral("A2_LHC_KOD"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A1_LHC_KOD=700100"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A3_LHC_KOD=700100"))) << text.toStdString();
}

// Tabulky.xlsx read back by another reader (openpyxl).
// Table 6 of the sample: a cadastral area the code lists know by its name
// (cut to 20 characters), the non-forest rows without a code (0) as "xx".
TEST_F(SorvekDavka, CadastralAreasWithoutANameAreXx)
{
    // A second unit beside the generated one. As it lies in the same parent directory, it finds
    // the same PHS.
    const QString vzorek = QDir(tmp.path()).filePath(QStringLiteral("VZOREK"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), vzorek);
    ASSERT_EQ(Spust({QStringLiteral("--batch"), vzorek, QStringLiteral("--program"), program, QStringLiteral("--vypocet")}), 0)
        << err.toStdString();
    platform::db::TTable t;
    t.SetTableName(QDir(vzorek).filePath(QStringLiteral("Tabulky/TABULKA6.DB")));
    t.Open();
    // Code to name. Should a code occur in several rows, the name of the last one is kept.
    QMap<int, QString> nazvy;
    for (t.First(); !t.Eof(); t.Next())
        nazvy[int(t.FieldByName(QStringLiteral("Kod")).AsInteger())] = t.FieldByName(QStringLiteral("Nazev")).AsString();
    // value() gives an empty text for a code that is not there, so a table without the row 0 fails
    // here too.
    EXPECT_EQ(nazvy.value(0), QStringLiteral("xx"));
    EXPECT_EQ(nazvy.value(699080), QStringLiteral("Petrovice u Nového M"));
    // No name may contain an asterisk. The names are joined first because contains() on a list
    // compares whole entries, while on the joined text it finds the character inside any name.
    EXPECT_FALSE(QStringList(nazvy.values()).join(QLatin1Char('|')).contains(QLatin1Char('*'))) << QStringList(nazvy.values()).join('|').toStdString();
}

TEST_F(SorvekDavka, TheSpreadsheetReadsBack)
{
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet")}), 0)
        << err.toStdString();
    // The workbook is written unless --bez-xls is given. Like Sorvek.ini it is no table, so its
    // line ends right after the tab.
    EXPECT_TRUE(out.contains(QStringLiteral("Tabulky.xlsx\t\n")));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(SORVEK_READXLSX), QDir(data).filePath(QStringLiteral("Tabulky/Tabulky.xlsx")),
             QStringLiteral("Tabulka_1!A1"), QStringLiteral("Tabulka_1!B4"), QStringLiteral("Tabulka_1!C4"),
             QStringLiteral("Tabulka_1!B9"), QStringLiteral("Tabulka_1!K9"), QStringLiteral("Tabulka_1!A22"),
             QStringLiteral("Tabulka_1!B25"), QStringLiteral("Tabulka_1!H3"), QStringLiteral("Tabulka_1!A27"),
             QStringLiteral("Tabulka_1!B7"), QStringLiteral("Tezebni ukazatele!B5"), QStringLiteral("Tezebni ukazatele!D12"),
             QStringLiteral("Tabulka_2!T8"), QStringLiteral("Tabulka_4!B4"), QStringLiteral("Tabulka_5!F20"),
             QStringLiteral("Tabulka_6!B6"), QStringLiteral("Tabulka_6!A6"), QStringLiteral("Tabulka_3!A5")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Taken before the exit code is checked; the error output is read just for the failure text.
    const QString vypis = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QMap<QString, QString> bunky;
    for (const QString& radek : vypis.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Split at the first tab only, because the rest contains tabs of its own.
        // "Tabulka_1!B4\t2\t0.00\t10.0" becomes the key "Tabulka_1!B4" and the value
        // "2\t0.00\t10.0", where the content of the cell is followed by its number format.
        const qsizetype tab = radek.indexOf(QLatin1Char('\t'));
        bunky[radek.left(tab)] = radek.mid(tab + 1);
    }
    // A line the script prints without being asked for it: the names of the sheets in workbook
    // order, joined with "|".
    EXPECT_EQ(bunky[QStringLiteral("SHEETS")],
              QStringLiteral("Tezebni ukazatele|Tabulka_1|Tabulka_2|Tabulka_3|Tabulka_4|Tabulka_5|Tabulka_6"));
    // The content is what is stored, not what is displayed: B9 comes back as the formula
    // "=SUM(B6:B8)". An empty cell has nothing before its first tab, but still has a format.
    const std::pair<const char*, const char*> ocekavane[] = {
        {"Tabulka_1!A1", "700100\tGeneral\t10.0"},
        // Category 10: 2 ha with two decimals in the file's own notation.
        {"Tabulka_1!B4", "2\t0.00\t10.0"},
        // Volumes under bark: spruce 400 -> 364, oak 200 -> 174, pine 100 -> 91.
        {"Tabulka_1!C4", "364\tGeneral\t10.0"},
        {"Tabulka_1!B9", "=SUM(B6:B8)\tGeneral\t10.0"},
        {"Tabulka_1!K9", "\tGeneral\t10.0"}, // no subtotal in column 11
        {"Tabulka_1!A22", "Celkem\tGeneral\t10.0"},
        {"Tabulka_1!B25", "4.5\t0.00\t10.0"},
        {"Tabulka_1!H3", "naléh. do 40 let\tGeneral\t8.0"},
        {"Tabulka_1!A27", "Maximální výše těžeb                     \tGeneral\t10.0"},
        {"Tabulka_1!B7", "0\tGeneral\t10.0"}, // 0 keeps the default format
        {"Tezebni ukazatele!B5", "1\t0.00\t10.0"},
        {"Tezebni ukazatele!D12", "100\t0.00\t10.0"},
        {"Tabulka_2!T8", "\tGeneral\t11.0"},
        {"Tabulka_4!B4", "100\tGeneral\t10.0"},
        {"Tabulka_5!F20", "629\tGeneral\t10.0"},
        {"Tabulka_6!B6", "100\tGeneral\t10.0"},
        {"Tabulka_6!A6", "xx\tGeneral\t10.0"}, // a code the code lists do not know
        {"Tabulka_3!A5", "SM\tGeneral\t10.0"},
    };
    // A cell the script did not print is created empty by operator[] and differs from every
    // expected value, as none of them is empty. A lost line is therefore reported as a wrong cell.
    for (const auto& [bunka, hodnota] : ocekavane)
        EXPECT_EQ(bunky[QLatin1String(bunka)], QString::fromUtf8(hodnota)) << bunka;
}

// --tisk after the calculation: every page of every document of the entry
// in one PDF; a table not computed refuses with exit 3 and leaves no file.
TEST_F(SorvekDavka, PrintsEntriesIntoOnePdfEach)
{
    const QString hromadne = QDir(tmp.path()).filePath(QStringLiteral("hromadne.pdf"));
    const QString dva = QDir(tmp.path()).filePath(QStringLiteral("dva.pdf"));
    // --tisk takes an entry and a file and may be repeated. The first one stands even before
    // --batch and --vypocet, yet the printing has to wait for the calculation, as no tables exist
    // before this run.
    ASSERT_EQ(Spust({QStringLiteral("--tisk"), QStringLiteral("hromadne"), hromadne, QStringLiteral("--batch"), data,
                     QStringLiteral("--program"), program, QStringLiteral("--vypocet"), QStringLiteral("--bez-xls"),
                     QStringLiteral("--tisk"), QStringLiteral("2"), dva}),
              0)
        << err.toStdString();
    // Tables 1 (1 page), 2 (4), 3 (3), 4 (1), 5 (1), 7 (1).
    EXPECT_EQ(platform::print::testing::PdfPageCount(hromadne), 11);
    // Table 2 has one page for each category with area, and the sample has four of them. It is the
    // same 4 as in the sum of the combined file.
    EXPECT_EQ(platform::print::testing::PdfPageCount(dva), 4);
    const QString text = platform::print::testing::PdfText(hromadne);
    // The page count alone would not show which tables were printed. Table 3 fills three pages,
    // headed 3a, 3b and 3c.
    for (const char* t : {"Tabulka: 1", "Tabulka: 2", "Tabulka: 3a", "Tabulka: 3b", "Tabulka: 3c", "Tabulka: 4",
                          "Tabulka: 5", "Tabulka: 7"})
        EXPECT_TRUE(text.contains(QLatin1String(t))) << t;

    // Takes away one table and leaves the others and Sorvek.ini as they were, so the refusals
    // below are due to this table alone.
    QFile::remove(QDir(data).filePath(QStringLiteral("Tabulky/TABULKA4.DB")));
    // Shared by the refused runs below. None of them may create it, which is why its absence can
    // be checked after each.
    const QString ctyri = QDir(tmp.path()).filePath(QStringLiteral("ctyri.pdf"));
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                     QStringLiteral("4"), ctyri}),
              3);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Dosud nebyl proveden výpočet !!!"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(ctyri));
    // A combined entry that needs the removed table is refused as a whole; no PDF with the
    // remaining tables is left behind.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                     QStringLiteral("hromadne-p"), ctyri}),
              3);
    EXPECT_FALSE(QFile::exists(ctyri));

    // Neither directory on the way to the file exists. Table 1 itself is still computed, so the
    // code is 1 for a file that cannot be written and not 3 for a calculation not done.
    const QString nelze = QDir(tmp.path()).filePath(QStringLiteral("neni/adresar/x.pdf"));
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                     QStringLiteral("1"), nelze}),
              1);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Sestavu 1 nelze vytisknout"))) << err.toStdString();
    // An entry that does not exist and, below, an entry without its file: both are wrong calls and
    // give 2, although table 4 is still missing on the disk.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--tisk"), QStringLiteral("9"), ctyri}), 2);
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--tisk"), QStringLiteral("1")}), 2);
}

// A work table whose last calculation did not finish (a kill or a failure
// left its calculation's folder beside it) prints nothing and says so, a
// table printout and a list alike; the next whole calculation completes it.
TEST_F(SorvekDavka, ATableWhoseCalculationDidNotFinishIsNotPrinted)
{
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")}),
              0)
        << err.toStdString();
    const QString tabulky = QDir(data).filePath(QStringLiteral("Tabulky"));
    // The folder is named after the table, with ".~vypocet" in place of ".DB". mkdir fails on a
    // folder that exists, so this also proves that the finished calculation above left none
    // behind.
    for (const char* slozka : {"TABULKA2.~vypocet", "TBGenKl.~vypocet"})
        ASSERT_TRUE(QDir(tabulky).mkdir(QLatin1String(slozka)));
    // The entry to print and the table whose name the message must give: one table printout and
    // one list.
    const struct {
        const char* sestava;
        const char* tabulka;
    } pripady[] = {{"2", "TABULKA2.DB"}, {"genkl", "TBGenKl.DB"}};
    for (const auto& p : pripady) {
        const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("vystup.pdf"));
        // Code 1 and not 3: the tables are there and complete in themselves, and the folder beside
        // them alone stops the printing.
        EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                         QLatin1String(p.sestava), pdf}),
                  1)
            << p.sestava;
        EXPECT_TRUE(err.contains(QStringLiteral("nebyl dokončen")) && err.contains(QLatin1String(p.tabulka)))
            << err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << p.sestava;
    }
    // The folders are still in place when this run starts, so it has to cope with them and clear
    // the unfinished state by itself.
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")}),
              0)
        << err.toStdString();
    // The same entries that were refused before must print now.
    for (const auto& p : pripady) {
        const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("vystup.pdf"));
        EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                         QLatin1String(p.sestava), pdf}),
                  0)
            << p.sestava << err.toStdString();
        EXPECT_TRUE(QFile::exists(pdf)) << p.sestava;
        // Both passes use the same file name. Left in place, the first PDF would satisfy the
        // existence check of the second entry.
        QFile::remove(pdf);
    }
}

// "--etat TO TV" is the OK of the maximum-felling dialog: texts that are
// no integer count 0; the header of the second-generation set is written.
TEST_F(SorvekDavka, EtatStoresTheMaximumFelling)
{
    struct TPripad {
        const char *to, *tv;
        // The numbers expected in ETAT_TO and ETAT_TV of LHC.DB.
        int etatTo, etatTv;
    };
    // "12,5" is a number but no integer, so it counts 0 and is not cut to 12. Spaces around an
    // integer do no harm: " 7 " gives 7. One bad text does not spoil the other value, and the run
    // still ends with 0.
    const TPripad pripady[] = {{"1200", "800", 1200, 800}, {"12,5", "800", 0, 800}, {"abc", " 7 ", 0, 7}};
    for (const TPripad& p : pripady) {
        // No calculation is needed for --etat. Every pass writes into the same LHC.DB, so its
        // values replace those of the pass before.
        ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--etat"),
                         QLatin1String(p.to), QLatin1String(p.tv)}),
                  0)
            << err.toStdString();
        // Local to the pass, so the table is no longer held here when the next run writes to it.
        platform::db::TTable t;
        t.SetTableName(QDir(data).filePath(QStringLiteral("LHC.DB")));
        t.Open();
        t.First();
        // Not set by --etat, so it is read from the record. The first case gives LHC_MAX = 1200 +
        // 800 = 2000 and ETAT = 2000 plus this value; the last gives LHC_MAX = 0 + 7 = 7.
        const qint64 tvyb = t.FieldByName(QStringLiteral("ETAT_TVYB")).AsInteger();
        EXPECT_EQ(t.FieldByName(QStringLiteral("ETAT_TO")).AsInteger(), p.etatTo) << p.to;
        EXPECT_EQ(t.FieldByName(QStringLiteral("ETAT_TV")).AsInteger(), p.etatTv) << p.tv;
        EXPECT_EQ(t.FieldByName(QStringLiteral("LHC_MAX")).AsInteger(), p.etatTo + p.etatTv);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ETAT")).AsInteger(), p.etatTo + p.etatTv + tvyb);
    }
    // After the calculation the entered values reach table 1's printout:
    // the unit held is read, not bound again.
    const QString jedna = QDir(tmp.path()).filePath(QStringLiteral("jedna.pdf"));
    // One process does all three steps, so the printout has to see the values entered after the
    // calculation.
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--etat"), QStringLiteral("1200"), QStringLiteral("800"),
                     QStringLiteral("--tisk"), QStringLiteral("1"), jedna}),
              0)
        << err.toStdString();
    // The printed maximum is the sum 2000, followed by its two parts. " +" allows for any number
    // of spaces, since the text taken from a PDF depends on the layout of the columns.
    EXPECT_TRUE(platform::print::testing::PdfText(jedna).contains(
        QRegularExpression(QStringLiteral("Maximální výše těžeb +2000 +1200 +800"))))
        << platform::print::testing::PdfText(jedna).toStdString();
    // --etat needs both values; with one it is a wrong call.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--etat"), QStringLiteral("1")}), 2);
}

// --word: each output filled from its template, read back cell by cell
// (volumes under bark as in the workbook); Tabulky.docx joins them; the
// totals of table 3 are found by their codes.
TEST_F(SorvekDavka, WordOutputsReadBack)
{
    // --word takes a list of output numbers, and --jeden-dokument adds the joined Tabulky.docx.
    // Calculation and Word output run in one process here; the list test below separates them.
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--word"), QStringLiteral("0,1,2,3,4,5,6,7"),
                     QStringLiteral("--jeden-dokument")}),
              0)
        << err.toStdString();
    const QString tabulky = QDir(data).filePath(QStringLiteral("Tabulky"));
    // Loads the document from the disk on every call, so it shows the state after the last run.
    const auto dokument = [&](const char* jmeno) {
        return platform::office::TDocxDocument::Load(QDir(tabulky).filePath(QLatin1String(jmeno)));
    };
    const std::vector<TBunka> bunky = {
        {"Tabulka0.docx", 1, 1, 2, "Zkušební celek"}, {"Tabulka0.docx", 2, 1, 1, "LESNÍ HOSPODÁŘSKÝ PLÁN"},
        {"Tabulka0.docx", 3, 1, 2, "2021-2030"},      {"Tabulka0.docx", 4, 2, 3, "      2,00"},
        {"Tabulka0.docx", 5, 5, 2, "4,50"},           {"Tabulka0.docx", 5, 5, 3, "629"},
        {"Tabulka1.docx", 3, 6, 3, "2,00"},           {"Tabulka1.docx", 3, 6, 4, "364"},
        {"Tabulka1.docx", 3, 7, 4, "1,50"},           {"Tabulka1.docx", 3, 10, 4, "1,50"},
        {"Tabulka1.docx", 3, 23, 3, "4,50"},          {"Tabulka1.docx", 3, 24, 2, "0"},
        {"Tabulka2.docx", 3, 5, 9, "2,00"},           {"Tabulka2.docx", 3, 2, 9, "364"},
        {"Tabulka3.docx", 3, 3, 1, "smrk"},           {"Tabulka3.docx", 3, 6, 1, "Celkem"},
        {"Tabulka3.docx", 3, 7, 1, "Norm.pl."},       {"Tabulka3.docx", 9, 4, 6, "2,00"},
        {"Tabulka3.docx", 9, 8, 3, "1,50"},           {"Tabulka4.docx", 3, 5, 2, "Les hospodářský"},
        {"Tabulka4.docx", 3, 8, 4, "4,50"},           {"Tabulka4.docx", 3, 8, 7, "629"},
        {"Tabulka5.docx", 3, 6, 4, "2,00"},           {"Tabulka6.docx", 1, 3, 1, "Zkušební celek"},
        {"Tabulka7.docx", 3, 6, 2, "3,00"},           {"Tabulka7.docx", 3, 14, 4, "100,00"},
    };
    // The closing message names the folder and every document written there.
    {
        // The message names the folder with the separators of the platform, so the expected text
        // must convert them as well.
        QStringList zaver{QStringLiteral("MSG: Zapsáno do složky „%1“:").arg(QDir::toNativeSeparators(tabulky))};
        for (int i = 0; i <= 7; ++i)
            zaver << QStringLiteral("  Tabulka%1.docx").arg(i);
        zaver << QStringLiteral("  Tabulky.docx");
        // Other messages, such as the one about the rotation, may come earlier; the closing
        // message must be the last thing written.
        EXPECT_TRUE(err.endsWith(zaver.join(QLatin1Char('\n')) + QLatin1Char('\n'))) << err.toStdString();
    }
    // First with the project's own reader, then with the independent one. A mistake shared by the
    // project's writer and reader would pass the first check alone.
    for (const TBunka& b : bunky)
        EXPECT_EQ(dokument(b.dokument).CellText(b.t, b.r, b.c), QString::fromUtf8(b.text))
            << b.dokument << " " << b.t << "," << b.r << "," << b.c;
    // The same cells through python-docx, an independent reader.
    PorovnejBunky(tabulky, bunky);
    // Table 2: one page per category with area; Tabulky.docx every table.
    EXPECT_EQ(dokument("Tabulka2.docx").TableCount(), 3 * 4);
    // Counts the tables of the eight single documents; the joined document must hold exactly as
    // many, none lost and none doubled.
    int tabulek = 0;
    for (const char* d : {"Tabulka0.docx", "Tabulka1.docx", "Tabulka2.docx", "Tabulka3.docx", "Tabulka4.docx",
                          "Tabulka5.docx", "Tabulka6.docx", "Tabulka7.docx"})
        tabulek += dokument(d).TableCount();
    EXPECT_EQ(dokument("Tabulky.docx").TableCount(), tabulek);

    // An output that cannot be written is named; the one before is kept.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("Tabulka1.docx")));
    ASSERT_TRUE(QDir(tabulky).mkpath(QStringLiteral("Tabulka1.docx/x")));
    // Removed so that its presence after the run proves it was written by that run and not by the
    // first one.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("Tabulka0.docx")));
    // The outputs go in the order given: 0 is written, 1 meets the directory and ends the run, 7
    // is not reached. That is why the closing message below lists Tabulka0.docx alone, although a
    // Tabulka7.docx of the first run still lies there.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--word"),
                     QStringLiteral("0,1,7")}),
              1);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Výstup 1 (Tabulka1.docx) nelze zapsat"))) << err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(tabulky).filePath(QStringLiteral("Tabulka0.docx"))));
    EXPECT_TRUE(err.endsWith(QStringLiteral("MSG: Zapsáno do složky „%1“:\n  Tabulka0.docx\n").arg(QDir::toNativeSeparators(tabulky))))
        << err.toStdString();
    // The outputs are numbered 0 to 17, so 18 is a wrong call.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--word"), QStringLiteral("18")}), 2);
    // Damaged Word sections: keys that name no output.
    {
        QFile ini(QDir(tabulky).filePath(QStringLiteral("Sorvek.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        // A key that is no number and a line with an empty key. Neither may be taken for an
        // output, least of all for output 0.
        ini.write("\n[Word seznam]\nnesmysl=5\n=\n");
    }
    // --word without a list falls back on the selection stored in Sorvek.ini. With no valid output
    // in it the run ends with 1 and says so, instead of writing nothing and reporting success.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--word")}), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Není vybrán žádný výstup"))) << err.toStdString();
    // Output 0 needs table 1. Without it the refusal is the same as for printing: code 3 and the
    // message that no calculation was done.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("TABULKA1.DB")));
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--word"),
                     QStringLiteral("0")}),
              3);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Dosud nebyl proveden výpočet !!!"))) << err.toStdString();
}

// --word 8 to 17 on the list unit: each list written from the templates
// beside the program, read back by python-docx; an older phenotype table
// is reported and skipped while the run goes on.
TEST_F(SorvekDavka, WordListsReadBack)
{
    // A second unit with its own directory level. Its data have a different parent from the
    // fixture's unit, so the PHS set must be copied once more beside them.
    const QString seznamy = QDir(tmp.path()).filePath(QStringLiteral("seznamy"));
    gensamples::GenerateUnit(QStringLiteral(SORVEK_LISTS_UNIT), seznamy);
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), QDir(seznamy).filePath(QStringLiteral("PHS")));
    const QString zdroj = QDir(seznamy).filePath(QStringLiteral("ZDROJ"));
    // Kept without --jeden-dokument, which is added for the first run only; the later runs test
    // the single documents.
    const QStringList word = {QStringLiteral("--batch"), zdroj, QStringLiteral("--program"), program, QStringLiteral("--word"),
                              QStringLiteral("8,9,10,11,12,13,14,15,16,17")};
    // The calculation is a process of its own, so the lists written next can rely on nothing but
    // the tables left on the disk.
    ASSERT_EQ(Spust({QStringLiteral("--batch"), zdroj, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")}),
              0)
        << err.toStdString();
    ASSERT_EQ(Spust(word + QStringList{QStringLiteral("--jeden-dokument")}), 0) << err.toStdString();
    const QString tabulky = QDir(zdroj).filePath(QStringLiteral("Tabulky"));
    PorovnejBunky(tabulky, {
        {"SMelDr.docx", 1, 1, 1, "Seznamový celek"},   {"SMelDr.docx", 1, 1, 3, "2021-2030"},
        {"SMelDr.docx", 1, 6, 4, "7a1"},               {"SDuvTO.docx", 2, 7, 4, "8b1"},
        {"SDuvTO.docx", 2, 8, 1, "Důvod:"},            {"SDuvTO_N.docx", 1, 1, 1, "Seznamový celek"},
        {"SZales.docx", 1, 2, 1, "Plánované zalesnění"}, {"SHolina.docx", 1, 2, 1, "Zalesnění holin"},
        {"SHolina.docx", 1, 5, 4, "7a2"},              {"SHolina.docx", 1, 6, 8, "SM"},
        {"SVyleps.docx", 1, 2, 1, "Plánované vylepšení"}, {"SZTezby.docx", 1, 2, 1, "Zalesnění z umístěné těžby"},
        {"SZalDr.docx", 1, 5, 1, "SM"},                {"SZalDr.docx", 1, 11, 6, "100,0"},
        {"SGenKl.docx", 1, 7, 9, "SM"},                {"SGenKl.docx", 1, 7, 10, "A"},
        {"SVychova.docx", 1, 1, 1, "Seznamový celek"}, {"SVychova.docx", 1, 9, 1, "Celkem za oddělení:"},
        {"SVychova.docx", 1, 14, 1, "Celkem:"},
    });
    const auto tabulek = [&](const char* jmeno) {
        return platform::office::TDocxDocument::Load(QDir(tabulky).filePath(QLatin1String(jmeno))).TableCount();
    };
    // As for the tables: the joined document must hold all the tables of the ten lists.
    int vsech = 0;
    for (const char* d : {"SMelDr.docx", "SDuvTO.docx", "SDuvTO_N.docx", "SZales.docx", "SHolina.docx", "SVyleps.docx",
                          "SZTezby.docx", "SZalDr.docx", "SGenKl.docx", "SVychova.docx"})
        vsech += tabulek(d);
    EXPECT_EQ(tabulek("Tabulky.docx"), vsech);

    // A phenotype table of an older layout: its message, no document, the thinning list still written.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("SGenKl.docx")));
    // Both documents are removed before the run: the absence of the first and the presence of the
    // second then say what this run did.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("SVychova.docx")));
    {
        platform::db::TTable t;
        t.SetTableName(QDir(tabulky).filePath(QStringLiteral("TBGenKl.DB")));
        // The table is made anew with the single field "Drev", which stands for a layout lacking
        // the fields the list needs. The file exists and can be opened, so the program has to
        // notice the layout and not a missing table.
        t.DeleteTable();
        t.FieldDefs().Add(QStringLiteral("Drev"), platform::db::TFieldType::ftString, 3);
        t.CreateTable();
    }
    // The code stays 0: a skipped list is reported but is no failure of the run. The thinning list
    // comes after it in the order and must still be written.
    EXPECT_EQ(Spust(word), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Sestava Fenotypově hodnotné porosty"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(tabulky).filePath(QStringLiteral("SGenKl.docx"))));
    EXPECT_TRUE(QFile::exists(QDir(tabulky).filePath(QStringLiteral("SVychova.docx"))));
    // A document that cannot be written ends the run, named.
    QFile::remove(QDir(tabulky).filePath(QStringLiteral("SMelDr.docx")));
    ASSERT_TRUE(QDir(tabulky).mkpath(QStringLiteral("SMelDr.docx/x")));
    // Unlike the old layout above, a document that cannot be written gives code 1.
    EXPECT_EQ(Spust(word), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Výstup 8 (SMelDr.docx) nelze zapsat"))) << err.toStdString();
}

// In German the normal-area row is "Norm.Fläche": recognised by its code,
// it takes the template's row and gets no species row of its own.
TEST_F(SorvekDavka, WordTable3RecognisesTheTotalsByCode)
{
    // Nastaveni reads the language of the printouts from here. The file needs no code-list entry,
    // because "CISELNIK" lies beside the program and is found first.
    QFile vzv(QDir(program).filePath(QStringLiteral("vzv.ini")));
    ASSERT_TRUE(vzv.open(QIODevice::WriteOnly));
    vzv.write("[Sestavy]\nJazyk=nemecky\n");
    vzv.close();
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--word"), QStringLiteral("3")}),
              0)
        << err.toStdString();
    const auto d = platform::office::TDocxDocument::Load(QDir(data).filePath(QStringLiteral("Tabulky/Tabulka3.docx")));
    // Seven rows: two above the species, three species in rows 3 to 5, the total in row 6 and the
    // normal area in row 7. Taken for a species by its German name, the normal area would add an
    // eighth row.
    EXPECT_EQ(d.RowCount(3), 4 + 3); // the template's rows and the three species
    EXPECT_EQ(d.CellText(3, 7, 1), QStringLiteral("Norm.Fläche"));
    EXPECT_EQ(d.CellText(3, 7, 2), QStringLiteral("99"));
}

// A validity date that is no date: the start becomes the current year, the
// end the start + 9; the message names both and the calculation and its
// printouts go on with the corrected years.
TEST_F(SorvekDavka, AValidityThatIsNoDateIsCorrectedAndSaid)
{
    // The expected texts are built from the current date, because the program falls back on the
    // current year and fixed texts would hold for one year only.
    const QString letos = QString::number(QDate::currentDate().year());
    const QString letosPlus9 = QString::number(QDate::currentDate().year() + 9);
    struct TPripad {
        // Replaces both dates of LHC.csv at once and therefore holds the start, a comma and the
        // end; "," means that both are empty.
        const char* platnost;
        // An empty `hlaseni` means that no message is expected. `od` and `do_` are the years after
        // the correction.
        QString hlaseni, od, do_;
    };
    // With "xx" as the end, 2021 + 9 gives 2030. With 32.1.2021 just the start is replaced and the
    // valid end 2030 stays. With both empty the end follows from the corrected start. Plain years
    // without day and month are accepted as they are, without a message.
    const TPripad pripady[] = {
        {"1.1.2021,xx", QStringLiteral("MSG: Chybná platnost !1.1.2021-xx\nProgram ji opravil na 2021-2030\n"), QStringLiteral("2021"),
         QStringLiteral("2030")},
        {"32.1.2021,31.12.2030", QStringLiteral("MSG: Chybná platnost !32.1.2021-31.12.2030\nProgram ji opravil na %1-2030\n").arg(letos),
         letos, QStringLiteral("2030")},
        {",", QStringLiteral("MSG: Chybná platnost !-\nProgram ji opravil na %1-%2\n").arg(letos, letosPlus9), letos, letosPlus9},
        {"2021,2030", QString(), QStringLiteral("2021"), QStringLiteral("2030")},
    };
    for (const TPripad& p : pripady) {
        Zmen({{"LHC.csv", "1.1.2021,31.12.2030", p.platnost}});
        const QString titul = QDir(tmp.path()).filePath(QStringLiteral("titul.pdf"));
        ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                         QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf"), QStringLiteral("--tisk"), QStringLiteral("0"), titul}),
                  0)
            << p.platnost << "\n" << err.toStdString();
        // Counted, since contains() is true for an empty text and would let an unwanted message
        // pass. The message must also come once, although calculation and printout both use the
        // years.
        EXPECT_EQ(err.count(QStringLiteral("Chybná platnost")), p.hlaseni.isEmpty() ? 0 : 1) << err.toStdString();
        EXPECT_TRUE(err.contains(p.hlaseni)) << p.platnost << "\n" << err.toStdString();
        // Opened anew in each pass, as the run has just rewritten the file.
        const platform::IniFile ini(QDir(data).filePath(QStringLiteral("Tabulky/Sorvek.ini")));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_OD")), p.od) << p.platnost;
        EXPECT_EQ(ini.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_DO")), p.do_) << p.platnost;
        // The title page shows the same corrected years as Sorvek.ini, so the printout does not go
        // back to the dates stored in the unit.
        EXPECT_TRUE(platform::print::testing::PdfText(titul).contains(QStringLiteral("Platnost LHP:           ") + p.od + QLatin1Char('-') + p.do_))
            << p.platnost << "\n" << platform::print::testing::PdfText(titul).toStdString();
    }
}

// phs.ini of the set beside the data says the edition: with
// VerzeProKravnik=ANO a stand of "31a" and "31c" counts under "31c", else
// under "31a"; only the exact "ANO" switches.
TEST_F(SorvekDavka, TheKravnikEditionOfPhsIniCountsTheStandUnder31c)
{
    // The stand moves from category 10 to 31a, and its one row in PREKRYV becomes two, 31a and
    // 31c. The stand thus belongs to both, and the edition alone decides under which its area is
    // counted.
    Zmen({{"POROST.csv", "1,a,1,10,", "1,a,1,31a,"}, {"PREKRYV.csv", "1,a,1,10,0", "1,a,1,31a,0\n1,a,1,31c,0"}});
    struct TPripad {
        const char* phsIni; // empty: no phs.ini
        const char* kategorie;
    };
    const TPripad pripady[] = {
        {"", "31a"},
        {"[ObecneParametry]\nVerzeProKravnik=ANO\n", "31c"},
        {"[ObecneParametry]\nVerzeProKravnik=ano\n", "31a"},
        {"[ObecneParametry]\nVerzeProKravnik=NE\n", "31a"},
    };
    // The place where VerzeProKravnik looks: "PHS" beside the data directory.
    const QString phsIni = QDir(tmp.path()).filePath(QStringLiteral("PHS/phs.ini"));
    for (const TPripad& p : pripady) {
        // Removed in every pass, so that the first case really has no file and the others do not
        // depend on what the copied set contains.
        QFile::remove(phsIni);
        if (*p.phsIni) {
            // Limited to this block: the file is closed, and so written out, before the program is
            // started.
            QFile f(phsIni);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.phsIni);
        }
        ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                         QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")}),
                  0)
            << err.toStdString();
        // Stand 1 is the only one of 2 ha.
        std::map<QString, double> plochy;
        // Area by category. The codes are trimmed, as the keys used below have no padding.
        platform::db::TTable t;
        t.SetTableName(QDir(data).filePath(QStringLiteral("Tabulky/TABULKA1.DB")));
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            plochy[t.FieldByName(QStringLiteral("Kateg")).AsString().trimmed()] = t.FieldByName(QStringLiteral("Plocha")).AsFloat();
        t.Close();
        // A category without a row is created with 0 by operator[], so a wrong edition shows as 0
        // instead of 2.
        EXPECT_DOUBLE_EQ(plochy[QString::fromLatin1(p.kategorie)], 2) << p.phsIni;
        // Together still 2 ha: the area must move from one category to the other and may not be
        // counted in both.
        EXPECT_DOUBLE_EQ(plochy[QStringLiteral("31a")] + plochy[QStringLiteral("31c")], 2) << p.phsIni;
    }
}

TEST_F(SorvekDavka, HelpPrintsTheUsage)
{
    // Needs neither --batch nor a program directory and is no error: the usage goes to the
    // standard output and the code is 0.
    EXPECT_EQ(Spust({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("--batch DATA")));
}

} // namespace

// The area reports and the lists of the plan print through --tisk after the
// calculation, in the variant that --plochy or --vymery chose last; before
// it they refuse like the tables.
TEST_F(SorvekDavka, AreaReportsPrintInTheChosenVariant)
{
    const QString bezVypoctu = QDir(tmp.path()).filePath(QStringLiteral("nic.pdf"));
    // Opening the unit succeeds, but no tables exist yet, so the report is refused with 3 like a
    // table printout.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                     QStringLiteral("plochy-l"), bezVypoctu}),
              3);
    EXPECT_FALSE(QFileInfo::exists(bezVypoctu));
    EXPECT_TRUE(err.contains(QStringLiteral("Dosud nebyl proveden výpočet !!!"))) << err.toStdString();

    const QString plochy = QDir(tmp.path()).filePath(QStringLiteral("plochy.pdf"));
    const QString vymery = QDir(tmp.path()).filePath(QStringLiteral("vymery.pdf"));
    // The choice --plochy stands before --tisk and decides the heading, "plocha" here.
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                     QStringLiteral("--bez-xls"), QStringLiteral("--plochy"), QStringLiteral("--tisk"),
                     QStringLiteral("plochy-l"), plochy}),
              0)
        << err.toStdString();
    EXPECT_TRUE(platform::print::testing::PdfText(plochy).contains(QStringLiteral("Porostní půda - plocha")));
    // A new process without --plochy prints the other variant, "výměra", from the same tables. The
    // choice made in the run before is not carried over.
    ASSERT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--program"), program, QStringLiteral("--tisk"),
                     QStringLiteral("plochy-l"), vymery}),
              0)
        << err.toStdString();
    EXPECT_TRUE(platform::print::testing::PdfText(vymery).contains(QStringLiteral("Porostní půda - výměra")));
    // An unknown entry name is a wrong call and gives 2, even though the unit is calculated by
    // now.
    EXPECT_EQ(Spust({QStringLiteral("--batch"), data, QStringLiteral("--tisk"), QStringLiteral("neznama"), vymery}), 2);
}
