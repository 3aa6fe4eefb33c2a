// The window in a scripted run: the unit's header, the calculation from the
// menu with its messages, a table shown and printed, the previews of the
// lists and area reports.
#include "programs/sorvek/tests/changedunit.h"

#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "platform/print/tests/pdfcheck.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The test unit with the code lists in a program directory of its own,
// the window run on it with `kroky`; the printed pages go to `tisky`.
struct TOkno {
    // Declared first because the three paths below are built from tmp.path() in their
    // initialisers, and members are initialised in order of declaration. Its destructor removes
    // the directory, so the unit, the tables and the printed pages last as long as the TOkno
    // object, and a test must check them while that object is alive.
    QTemporaryDir tmp;
    QString program = QDir(tmp.path()).filePath(QStringLiteral("program"));
    // GenerateUnit gets the parent directory, not this path, and writes the unit into ZDROJ below
    // it. The name here has to match, since this is the path handed to the program.
    QString data = QDir(tmp.path()).filePath(QStringLiteral("ZDROJ"));
    // Nothing in this struct creates the directory. If it does not exist, entryList gives an empty
    // list, so a run that printed nothing shows up as a failed comparison in the tests.
    QString tisky = QDir(tmp.path()).filePath(QStringLiteral("tisky"));

    // Prepares the files without starting the program, which leaves a test room to change the unit
    // before it calls Spust.
    TOkno()
    {
        gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), tmp.path());
        storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
    }
    // Runs the program once on this unit and returns its exit code and log. What the run wrote
    // stays in `data` and `tisky` for the test to look at afterwards.
    uiscripttest::TRun Spust(const QString& kroky) const
    {
        // Set in the test's own process so that the started program inherits it; it therefore has
        // to come before RunScript.
        qputenv("VARDO_PRINT_DIR", tisky.toUtf8());
        const uiscripttest::TRun beh =
            uiscripttest::RunScript(tmp.path(), QStringLiteral(SORVEK_EXE), {QStringLiteral("--program"), program, data}, kroky);
        // The environment belongs to the whole test process, so the variable is cleared before
        // returning; otherwise later runs that do not go through Spust would still print into this
        // directory.
        qunsetenv("VARDO_PRINT_DIR");
        return beh;
    }
};

TEST(SorvekOkno, ShowsTheUnitAndCalculates)
{
    const TOkno okno;
    const QString &data = okno.data, &tisky = okno.tisky;
    // A "show" step adds a "name=text" line to the log, while a click leaves a line when it brings
    // up a message. Tabulka11 starts the calculation, so the steps that open previews have to
    // follow it.
    const uiscripttest::TRun beh = okno.Spust(QStringLiteral("show MainForm\n"
                                                             "show ELHCNaz\n"
                                                             "show ELHCKod\n"
                                                             "show ELHPOD\n"
                                                             "click Tabulka11\n"
                                                             "click Tabulka13\n"
                                                             "show FSorvek1\n"
                                                             "click Tisk\n"
                                                             "click Tabulka12\n"
                                                             "show FSorvek1D\n"
                                                             "click T1\n"
                                                             "show FSorvekEt\n"
                                                             "click Nastaven91\n"
                                                             "show LabWVersion\n"
                                                             "click BitBtn3\n"
                                                             "click Meldreviny1\n"
                                                             "show FMelDrevD\n"
                                                             "click Plochovtabulka1\n"
                                                             "click Obsah1\n"));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    // Compared as a whole list, so the order counts too: the message about the zero obmýtí has to
    // come after ELHPOD and before the first preview. The closing "click Obsah1" gives the last
    // line.
    const QStringList ocekavane = {
        QStringLiteral("MainForm=LHP - Sorvek"),
        QStringLiteral("ELHCNaz=Zkušební celek"),
        QStringLiteral("ELHCKod=700100"),
        QStringLiteral("ELHPOD=2021"),
        QStringLiteral("DIALOG Sorvek | V etáži 1a21a2 1  je chybný údaj obmýtí = 0!!!  Prozatím se použije 100. | OK"),
        QStringLiteral("FSorvek1=Zkušební celek"),
        QStringLiteral("FSorvek1D=Zkušební celek"),
        QStringLiteral("FSorvekEt=Zkušební celek"),
        QStringLiteral("LabWVersion=Dokumenty .docx (Vardo)"),
        QStringLiteral("FMelDrevD=Zastoupení melioračních dřevin - Zkušební celek"),
        QStringLiteral("DIALOG Sorvek | Nápověda není k dispozici. | OK"),
    };
    // The calculation ends with one message naming the files it wrote in Tabulky.
    QStringList bezZapsanych = beh.Log;
    // Works on a copy because the full log is needed again below. The message is taken out by its
    // fixed beginning, since the rest holds the path of the temporary directory, which differs
    // from run to run.
    bezZapsanych.removeIf([](const QString& r) { return r.contains(QStringLiteral("Zapsáno do složky „")); });
    EXPECT_EQ(bezZapsanych, ocekavane) << beh.Log.join('\n').toStdString();
    // The filter above would hide a missing or repeated message. With 11 expected lines the full
    // log must have 12, which leaves exactly one for the written files.
    EXPECT_EQ(beh.Log.size(), ocekavane.size() + 1) << beh.Log.join('\n').toStdString();
    for (const char* soubor : {"TABULKA1.DB", "Tabulky.xlsx", "Sorvek.ini"})
        EXPECT_TRUE(uiscripttest::NamesWrittenFile(beh, QLatin1String(soubor))) << soubor;
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("Tabulky/TABULKA1.DB"))));
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("Tabulky/Tabulky.xlsx"))));
    // The print button of the preview: one job.
    EXPECT_EQ(QDir(tisky).entryList(QDir::Files), QStringList({QStringLiteral("001.pdf")}));
}

// The "Sestava" entries of the lists and the area table: refused before a
// calculation, then each preview under its form's name; the submenus'
// variant decides the printed figures' caption, version A carries its own.
TEST(SorvekOkno, ListAndAreaReportsFromTheMenu)
{
    const TOkno okno;
    const QString& tisky = okno.tisky;
    // The first two clicks come before Tabulka11 and are the ones to be refused. FPloRep1 is
    // closed before the other variant is chosen, and the three PrintButton clicks come in the
    // order levstrana2, levstrana1, version A, which the checks of the printed pages rely on.
    const uiscripttest::TRun beh = okno.Spust(QStringLiteral("click Sum1\n"
                                                             "click Meliorandeviny1\n"
                                                             "click Tabulka11\n"
                                                             "click levstrana2\n"
                                                             "show FPloRep1\n"
                                                             "click PrintButton\n"
                                                             "close FPloRep1\n"
                                                             "click levstrana1\n"
                                                             "click PrintButton\n"
                                                             "close FPloRep1\n"
                                                             "click PlochovtabulkaverzeAplochy1\n"
                                                             "show FPloRep2\n"
                                                             "click PrintButton\n"
                                                             "close FPloRep2\n"
                                                             "click Sum2\n"
                                                             "close FPloRep1\n"
                                                             "click Meliorandeviny1\n"
                                                             "show FMelDrev\n"
                                                             "close FMelDrev\n"
                                                             "click Holiny1\n"
                                                             "close FMelDrev\n"
                                                             "click Minimlnrozsahvchovydo40letvpis2\n"
                                                             "show FTVychov\n"
                                                             "close FTVychov\n"
                                                             "click Plochovtabulka1\n"));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    const QStringList nespocteno = beh.Log.filter(QStringLiteral("Dosud nebyl proveden výpočet !!!"));
    // Exactly two also shows that the second click on Meliorandeviny1, made after the calculation,
    // is no longer refused.
    EXPECT_EQ(nespocteno.size(), 2) << beh.Log.join('\n').toStdString();
    // Looks for single lines instead of comparing the whole log, so the calculation's own messages
    // and the order of lines play no part here.
    for (const char* radek : {"FPloRep1=PLochová tabulka", "FPloRep2=PLochová tabulka", "FMelDrev=Zastoupení melioračních dřevin",
                              "FTVychov=FTVychov"})
        EXPECT_TRUE(beh.Log.contains(QString::fromUtf8(radek))) << radek << "\n" << beh.Log.join('\n').toStdString();
    // Sorted by name, so that numbered files such as 001.pdf stand in the order they were printed
    // and the index matches the PrintButton click.
    const QStringList pdf = QDir(tisky).entryList(QDir::Files, QDir::Name);
    // Has to stop the test, because the checks below index pdf[0] to pdf[2].
    ASSERT_EQ(pdf.size(), 3) << pdf.join(' ').toStdString();
    const auto text = [&](int i) { return platform::print::testing::PdfText(QDir(tisky).filePath(pdf[i])); };
    EXPECT_TRUE(text(0).contains(QStringLiteral("Porostní půda - plocha"))) << text(0).toStdString();
    EXPECT_TRUE(text(1).contains(QStringLiteral("Porostní půda - výměra"))) << text(1).toStdString();
    EXPECT_TRUE(text(2).contains(QStringLiteral("Tabulka: 8 a"))) << text(2).toStdString();
    EXPECT_TRUE(text(2).contains(QStringLiteral("plocha"))) << text(2).toStdString();
}

// "Zrušit pracovní soubory" ticked: the work tables and Sorvek.ini go when
// the program ends, the other files of the directory stay; unticked
// (or ticked twice) they all stay.
TEST(SorvekOkno, TickedWorkFilesGoWhenTheProgramEnds)
{
    // One run of the window: the steps to play and whether the work files should be gone
    // afterwards.
    struct TPripad {
        const char* kroky;
        bool smazano;
    };
    // The first two cases differ just in the ZPS click. The third clicks it twice, which unticks
    // it again, and lets the script run out without Konec1.
    const TPripad pripady[] = {
        {"click Tabulka11\nclick ZPS\nclick Konec1\n", true},
        {"click Tabulka11\nclick Konec1\n", false},
        {"click Tabulka11\nclick ZPS\nclick ZPS\n", false},
    };
    for (const TPripad& p : pripady) {
        // A fresh unit for each case, so tables left by one run cannot pass for the result of the
        // next.
        const TOkno okno;
        const uiscripttest::TRun beh = okno.Spust(QString::fromLatin1(p.kroky));
        EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
        const QDir tabulky(QDir(okno.data).filePath(QStringLiteral("Tabulky")));
        // With smazano true, exists() must give false for each name; with false it must give true,
        // which also proves that the calculation writes these files at all.
        for (const char* soubor : {"Sorvek.ini", "TABULKA1.DB", "TABULKA2.DB", "TABULKA3.DB", "TABDETA3.DB", "TABULKA4.DB",
                                   "TABULKA5.DB", "TABULKA6.DB", "TABULKAE.DB"})
            EXPECT_EQ(tabulky.exists(QLatin1String(soubor)), !p.smazano) << p.kroky << soubor;
        // A .DB file as well, so the removal must not go by the extension.
        EXPECT_TRUE(tabulky.exists(QStringLiteral("TabOkresy.DB"))) << p.kroky;
        EXPECT_TRUE(tabulky.exists(QStringLiteral("Tabulky.xlsx"))) << p.kroky;
    }
}

// A validity end that is no date: the window says what it corrected and
// shows the start year.
TEST(SorvekOkno, ACorrectedValidityIsSaid)
{
    const TOkno okno;
    // The constructor has already written the unit, so this replaces ZDROJ in the same directory
    // and leaves the code lists in `program` alone. The text to replace must occur in LHC.csv
    // exactly as given, or the helper's assertion fails. The start date stays valid and the end
    // becomes "xx".
    sorvektest::ZapisZmenenouJednotku(QStringLiteral(SORVEK_TEST_UNIT), okno.tmp.path(),
                                      {{"LHC.csv", "1.1.2021,31.12.2030", "1.1.2021,xx"}});
    const uiscripttest::TRun beh = okno.Spust(QStringLiteral("show ELHPOD\n"));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    // The message stands before the ELHPOD line, so the correction is made before the first step
    // of the script. The end "xx" becomes 2030, nine years after the start 2021.
    EXPECT_EQ(beh.Log, QStringList({QStringLiteral("DIALOG Sorvek | Chybná platnost !1.1.2021-xx | Program ji opravil na 2021-2030 | OK"),
                                    QStringLiteral("ELHPOD=2021")}))
        << beh.Log.join('\n').toStdString();
}

TEST(SorvekOkno, NoUnitEndsTheStart)
{
    // TOkno is not used because its constructor would generate a unit. The code lists are still
    // supplied, so the unit is what the program lacks: the directory it is given holds just
    // `program`.
    QTemporaryDir tmp;
    const QString program = QDir(tmp.path()).filePath(QStringLiteral("program"));
    storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
    const uiscripttest::TRun beh = uiscripttest::RunScript(tmp.path(), QStringLiteral(SORVEK_EXE),
                                                           {QStringLiteral("--program"), program, tmp.path()},
                                                           QStringLiteral("show MainForm\n"), 60000);
    EXPECT_EQ(beh.Code, 1);
    // Counts the messages without fixing their wording: the start must end with one dialog, not a
    // series of them.
    EXPECT_EQ(beh.Log.filter(QStringLiteral("DIALOG Sorvek | ")).size(), 1) << beh.Log.join('\n').toStdString();
}

} // namespace

namespace {

// "Dokumenty Word" ends with one message naming the documents it wrote.
TEST(SorvekOkno, WordDocumentsAreNamedWhenWritten)
{
    const TOkno okno;
    // The calculation goes first, as the documents are made from a calculated unit.
    const uiscripttest::TRun beh = okno.Spust(QStringLiteral("click Tabulka11\n"
                                                             "click Dokumentword1\n"));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    const QStringList zapsano = beh.Log.filter(QStringLiteral("Tabulka1.docx"));
    // Stops the test on an empty list, because first() below needs an element. One match also
    // means that the calculation's own message does not name this document.
    ASSERT_EQ(zapsano.size(), 1) << beh.Log.join('\n').toStdString();
    // The message shows the folder with the platform's separators, while QDir paths use forward
    // slashes, so the expected path is converted before the comparison.
    EXPECT_TRUE(zapsano.first().contains(
        QStringLiteral("Zapsáno do složky „%1“:").arg(QDir::toNativeSeparators(QDir(okno.data).filePath(QStringLiteral("Tabulky"))))))
        << zapsano.first().toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(beh, QStringLiteral("Tabulka0.docx")));
}

} // namespace
