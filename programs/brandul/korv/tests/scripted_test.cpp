// The KORV form in the windowed program under a scripted run: the main
// window's menu opens it, its captions show, and closing it writes its
// species columns into PHS.ini.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Runs the real executable in a process of its own, so everything it needs must be in the sample
// unit's files before the start and the results are read from its log and PHS.ini.
TEST(KorvScripted, TheMenuOpensTheFormAndClosingItWritesItsSettings)
{
    brandul::testing::TSampleUnit unit;
    const QString exe = unit.bin + QStringLiteral("/brandul");
    // A hard link is cheap but works only within one file system; when it fails, the program is
    // copied instead.
    if (::link(BRANDUL_EXE, exe.toLocal8Bit().constData()) != 0)
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRANDUL_EXE), exe));
    platform::IniFile(unit.VzvIni()).WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), unit.data);
    // With the file gone, the species read at the end must have been written by this run.
    QFile::remove(unit.phs + QStringLiteral("/PHS.ini"));
    const uiscripttest::TRun run = uiscripttest::RunScript(unit.dir.path(), exe, {},
                                                           "click BranduldleKORV1\n"
                                                           "show ButRadTisk\n"
                                                           "show Button4\n"
                                                           "show Edit4\n"
                                                           "set Edit4 8\n"
                                                           "close FVybKORV\n"
                                                           "close FVybHkPt\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // Edit4 is shown before the script sets it to 8, so the log holds its default 6. The set and
    // close commands leave no line here.
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("ButRadTisk=Tisk dle řádku KORV"),
                                    QStringLiteral("Button4=Výpis dle P0444"), QStringLiteral("Edit4=6")}))
        << run.Log.join('\n').toStdString();
    const platform::IniFile phs(unit.phs + QStringLiteral("/PHS.ini"));
    EXPECT_EQ(phs.ReadString(QStringLiteral("Hosp_Kniha_KORV"), QStringLiteral("DrevEvid1")), QStringLiteral("SM"));
    EXPECT_EQ(phs.ReadString(QStringLiteral("Hosp_Kniha_KORV"), QStringLiteral("DrevEvid4")), QStringLiteral("DB"));
}

} // namespace
