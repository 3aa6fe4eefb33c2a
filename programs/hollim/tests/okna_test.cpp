// Hollim's windows in a scripted run on a copy of the sample unit: the
// run, the list window with an edit stored on closing, the RTF list, and
// the overwrite question answered No.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/ctenidat/tests/vzorek.h"
#include "programs/hollim/tests/genklas.h"

#include "platform/db/table.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HollimOkna, VypocetSeznamARtf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    hollimtest::NastavGenKlas(d.filePath(QStringLiteral("ZDROJ")), {"A"});
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(HOLLIM_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show FGenKl\nclick BVypocet\nshow FGKDB\nshow EFenotyp\nshow DLHC_KOD\nset ENAJEMCE Lesy Vysočina\n"
                       "click BRtf\nclick BKonecSeznamu\n"
                       "answer Ne\nclick BVypocet\nclick BKonec\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FGenKl=Uznamé porosty")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FGKDB=Seznam uznaných porostů")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("EFenotyp=A")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("DLHC_KOD=612403")));
    EXPECT_TRUE(run.Log.join(QLatin1Char('\n')).contains(QStringLiteral("Pro tato data již byl proveden výpočet.")))
        << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/SHollim.rtf"))));
    // Each job names what it wrote where.
    const QString tabulky = QDir::toNativeSeparators(d.filePath(QStringLiteral("ZDROJ/Tabulky")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("DIALOG Uznamé porosty | Uznaných dřevin: 4. | Zapsáno do složky „%1“: | TGENKL.DB | OK")
                                     .arg(tabulky)))
        << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(
        QStringLiteral("DIALOG Seznam uznaných porostů | Zapsáno do složky „%1“: | SHollim.rtf | OK").arg(tabulky)))
        << run.Log.join(QLatin1Char('\n')).toStdString();
    // the edit stored, and kept: the second run was refused (the test's
    // species and the sample's own three of classes A and B)
    platform::db::TTable t;
    t.SetDatabaseName(d.filePath(QStringLiteral("ZDROJ/Tabulky")));
    t.SetTableName(QStringLiteral("TGENKL.DB"));
    t.Open();
    ASSERT_EQ(t.RecordCount(), 4);
    int upravenych = 0;
    for (t.First(); !t.Eof(); t.Next())
        upravenych += t.FieldByName(QStringLiteral("NAJEMCE")).AsString() == QStringLiteral("Lesy Vysočina") ? 1 : 0;
    EXPECT_EQ(upravenych, 1);
}

// A unit without species of classes A and B: the run says that the list is
// empty instead of showing an empty list without a word.
TEST(HollimOkna, AnEmptyListIsSaidSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    {
        platform::db::TTable dr;
        dr.SetDatabaseName(d.filePath(QStringLiteral("ZDROJ")));
        dr.SetTableName(QStringLiteral("DREVINA.DB"));
        dr.Open();
        for (dr.First(); !dr.Eof(); dr.Next()) {
            dr.Edit();
            dr.FieldByName(QStringLiteral("GEN_KLAS")).SetAsString(QString());
            dr.Post();
        }
    }
    const uiscripttest::TRun run = uiscripttest::RunScript(dir.path(), QStringLiteral(HOLLIM_EXE),
                                                           {QStringLiteral("--nastaveni"), dir.path()},
                                                           QStringLiteral("click BVypocet\nclick BKonecSeznamu\nclick BKonec\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("DIALOG Uznamé porosty | Žádná dřevina celku nemá genetickou klasifikaci A ani B: "
                                                "seznam uznaných porostů je prázdný. | OK")))
        << run.Log.join(QLatin1Char('\n')).toStdString();
}

// A settings directory without the report: the report beside the program
// prints, as the page says.
TEST(HollimDavka, TheReportBesideTheProgramServesASettingsDirectoryWithoutOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    ASSERT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("hollim.pts"))));
    const QString pdf = d.filePath(QStringLiteral("hollim.pdf"));
    QProcess p;
    p.start(QStringLiteral(HOLLIM_EXE),
            {QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--tisk"), pdf});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("TGENKL\t3\n"));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
