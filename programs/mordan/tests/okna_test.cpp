// Mordan's windows in a scripted run on a copy of the sample unit: the
// recapitulation run, the workbook's window, closing.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/ctenidat/tests/vzorek.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The script walks the main window's whole path. BVypocet runs the recapitulation and then opens
// FRVystup modally, so BKonecVystupu has to be clicked before the main window's own BKonec can be
// reached.
TEST(MordanOkna, VypocetASesit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    const QString sesit = d.filePath(QStringLiteral("ZDROJ/Tabulky/TMordan.xlsx"));
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(MORDAN_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show FMMordan\nclick BVypocet\nshow FRVystup\nclick BKonecVystupu\nshow BVypocet\n"
                       "click BKonec\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QStringLiteral("TMORDAN.DB"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QStringLiteral("TMordan.xlsx"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FMMordan=Mordanitulace hospodářské knihy")));
    // FRVystup's caption is the workbook's path with native separators, so the expected text is
    // converted in the same way; with plain slashes it would not match on Windows.
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FRVystup=") + QDir::toNativeSeparators(sesit)))
        << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("BVypocet=&Výpočet")));
    // The log only names the files as written; these two checks look for them on the disk, side by
    // side in ZDROJ/Tabulky.
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/TMORDAN.DB"))));
    EXPECT_TRUE(QFileInfo::exists(sesit));

}
