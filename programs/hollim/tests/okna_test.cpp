// Hollim's windows in a scripted run on a copy of the sample unit: the
// run, the list window with an edit stored on closing, the RTF list, and
// the overwrite question answered No.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/ctenidat/tests/vzorek.h"
#include "programs/hollim/tests/genklas.h"

#include "platform/db/table.h"

#include <QDir>
#include <QFileInfo>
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
    // the edit stored, and kept: the second run was refused
    platform::db::TTable t;
    t.SetDatabaseName(d.filePath(QStringLiteral("ZDROJ/Tabulky")));
    t.SetTableName(QStringLiteral("TGENKL.DB"));
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAJEMCE")).AsString(), QStringLiteral("Lesy Vysočina"));
}
