// The windowed program under scripted runs: the main window's title names
// the program, its year and the data from the first step on; the menu opens
// the book and area-table forms, their captions show; closing the book form
// writes its settings into PHS.ini, the area form's RTF run shows its
// preview form and writes <data>/RTF/Odd<n>.rtf.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"

#include <QRegularExpression>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Each test builds its own installation, so settings and output written by one run cannot satisfy
// the checks of another.
struct TInstalace : brandul::testing::TSampleUnit {
    QString exe = bin + QStringLiteral("/brandul");
    TInstalace()
    {
        // A hard link avoids copying the program but fails across file systems, hence the copy as
        // fallback. The check is an EXPECT because the ASSERT macros return from the function,
        // which a constructor does not allow.
        if (::link(BRANDUL_EXE, exe.toLocal8Bit().constData()) != 0)
            EXPECT_TRUE(QFile::copy(QStringLiteral(BRANDUL_EXE), exe));
        platform::IniFile(VzvIni()).WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), data);
        // With the old settings gone, whatever a test later reads from PHS.ini was written by the
        // run itself.
        QFile::remove(phs + QStringLiteral("/PHS.ini"));
    }
};

TEST(MainWindowScripted, TheTitleNamesTheProgramItsYearAndTheData)
{
    TInstalace inst;
    const uiscripttest::TRun run = uiscripttest::RunScript(inst.dir.path(), inst.exe, {}, "show FVybHkPt\nclose FVybHkPt\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // This has to stop the test on failure, since Log[0] is read next.
    ASSERT_EQ(run.Log.size(), 1) << run.Log.join('\n').toStdString();
    // The year may be any 20xx. The data path is escaped, because a dot or another special
    // character in it would otherwise act as part of the pattern.
    EXPECT_TRUE(run.Log[0].contains(
        QRegularExpression(QStringLiteral("^FVybHkPt=Brandul 20\\d\\d ") + QRegularExpression::escape(inst.data) + QLatin1Char('$'))))
        << run.Log[0].toStdString();
}

TEST(BookScripted, TheMenuOpensTheBookFormAndClosingItWritesItsSettings)
{
    TInstalace inst;
    // Edit1 is set before FVybTisk closes, as closing that form is what stores the value. The main
    // window goes last.
    const uiscripttest::TRun run = uiscripttest::RunScript(inst.dir.path(), inst.exe, {},
                                                           "click BranduldleGMB1\n"
                                                           "show ButVse\n"
                                                           "show ButXLSDOR2\n"
                                                           "set Edit1 7\n"
                                                           "close FVybTisk\n"
                                                           "close FVybHkPt\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The whole log is compared: only the two show steps add lines; click, set and close add none.
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("ButVse=Všechna data"), QStringLiteral("ButXLSDOR2=XLS pro Dorlanyu 2")}))
        << run.Log.join('\n').toStdString();
    const platform::IniFile phs(inst.phs + QStringLiteral("/PHS.ini"));
    EXPECT_EQ(phs.ReadString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Cislovat_od_strany")), QStringLiteral("7"));
    // The script never touches this setting, so TRUE is the form's own default written out along
    // with the changed page number.
    EXPECT_EQ(phs.ReadString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Tisk_Obmyti_Obnovni_Dobu")), QStringLiteral("TRUE"));
}

TEST(AreaScripted, TheMenuOpensTheAreaFormAndItsRtfRunWritesTheFile)
{
    TInstalace inst;
    // The forms are closed from the innermost outwards: the preview opened by the RTF run, the
    // area form, then the main window.
    const uiscripttest::TRun run = uiscripttest::RunScript(inst.dir.path(), inst.exe, {},
                                                           "click PlochovtabulkadleGMB1\n"
                                                           "show ButTiskVse\n"
                                                           "click ButRTFOddel\n"
                                                           "wait 100\n"
                                                           "close FPTCanvas\n"
                                                           "close FVybPT\n"
                                                           "close FVybHkPt\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // value(0) gives an empty string for an empty log, so a run that logged nothing fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(run.Log.value(0), QStringLiteral("ButTiskVse=Tiskni vše")) << run.Log.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(inst.data + QStringLiteral("/RTF/Odd1.rtf"))) << run.Log.join('\n').toStdString();
}

} // namespace
