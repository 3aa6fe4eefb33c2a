// Lubrev's windows in a scripted run on a copy of the sample unit: the
// unit loaded, the selection of compartments, the notebook run and the
// Word document.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/ctenidat/tests/vzorek.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs the whole path a user takes: load the unit, fill Lubrev.DB, write the Word document from
// it. The commands build on each other, because processing is enabled by the selection command and
// the document by a run that wrote rows, so the order of the script matters.
TEST(LubrevOkna, VyberZpracovaniADokument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(LUBREV_EXE)).dir().filePath(QStringLiteral("LBform.docx")),
                            d.filePath(QStringLiteral("LBform.docx"))));
    // Vybr1 selects every compartment, and the two BZamen clicks invert that twice, so the full
    // selection is back when Zpracovn1 starts.
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(LUBREV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show FMenu\nshow Zpracovn1\nclick Vybr1\nshow STLHC\nclick BZamen\nclick BZamen\n"
                       "click Zpracovn1\nclick Dokumentword1\nclick Konec1\n"));
    // The script's log is attached to the failure message, because the exit code alone does not
    // tell at which step the run stopped.
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QStringLiteral("Lubrev.DB"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QStringLiteral("Lubrev.docx"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FMenu=Venkovní zápisník")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("STLHC=Obecní lesy Nové Město na Moravě"))) << run.Log.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/Lubrev.DB"))));
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/Lubrev.docx"))));
}

// Every compartment deselected: "Zpracování" says there is nothing to write
// and writes no table.
TEST(LubrevOkna, NothingChosenWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    // A single BZamen after Vybr1 turns "all selected" into "none selected". The answer stands in
    // the script before the click on Zpracovn1 that raises the message.
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(LUBREV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show FMenu\nclick Vybr1\nclick BZamen\nanswer OK\nclick Zpracovn1\nclick Konec1\n"));
    const std::string log = run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.Code, 0) << log;
    EXPECT_TRUE(run.Log.contains(QStringLiteral("DIALOG Venkovní zápisník | Nebylo vybráno žádné oddělení; nic nebylo zapsáno. | OK")))
        << log;
    // The window returns before it creates the result table, so neither the log nor the directory
    // may show Lubrev.DB.
    EXPECT_FALSE(uiscripttest::NamesWrittenFile(run, QStringLiteral("Lubrev.DB"))) << log;
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/Lubrev.DB"))));
}

// A settings directory without the templates: the document and the print
// come from the templates beside the program, as the page says.
TEST(LubrevDavka, TheTemplatesBesideTheProgramServeASettingsDirectoryWithoutThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    const QString pdf = d.filePath(QStringLiteral("zapisnik.pdf"));
    QProcess p;
    p.start(QStringLiteral(LUBREV_EXE), {QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path(),
                                         QStringLiteral("--oddeleni"), QStringLiteral("1"), QStringLiteral("--word"),
                                         QStringLiteral("--tisk"), pdf});
    // Also false when the process could not be started, so the checks below look only at a run
    // that ended.
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).startsWith(QStringLiteral("LUBREV\t")));
    // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing and an
    // empty PDF.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/Lubrev.docx"))));
}
