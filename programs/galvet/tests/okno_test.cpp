// The check board under a scripted run over a copy of the sample unit.
#include "dialogs/uiscript/tests/scriptedprocess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A copy of the sample unit in `tmp`; its directory.
QString KopieVzorku(const QTemporaryDir& tmp)
{
    // The directory has to exist before the loop, as QFile::copy creates none. QDir::Files takes
    // only the files lying directly in the sample, so subdirectories stay out of the copy.
    const QString zdroj = tmp.filePath("ZDROJ");
    QDir().mkpath(zdroj);
    for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(zdroj).filePath(f.fileName()));
    return zdroj;
}

// Each show line of the script leaves one "name=text" entry in the log, in script order, while the
// click, close and wait lines leave none: eight shows, eight expected entries. A show added to the
// script needs its entry at the same place in the list.
TEST(Okno, BoardRunAndErrorList)
{
    QTemporaryDir tmp;
    const QString zdroj = KopieVzorku(tmp);
    const uiscripttest::TRun run = uiscripttest::RunScript(tmp.path(), GALVET_EXE, {zdroj},
                                                           "show ChKontOznDil\n"
                                                           "click ButGMB\n"
                                                           "show ChKontPorostyI_CH_Q\n"
                                                           "close SPXKoGMB\n"
                                                           "click ButOdpojVse\n"
                                                           "click ButVse\n"
                                                           "show Edit1\n"
                                                           "click ButPrer\n"
                                                           "show ButPrer\n"
                                                           "click ButVse\n"
                                                           "show Edit1\n"
                                                           "show ButPrer\n"
                                                           "click ButChyb\n"
                                                           "show Spx_Chyby\n"
                                                           "close Spx_Chyby\n"
                                                           "click ButSest\n"
                                                           "wait 100\n"
                                                           "show ReportPreview\n"
                                                           "close ReportPreview\n"
                                                           "close SPX_Kont\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // ButPrer is clicked when the first run already reads as done, and the request is kept: the
    // button shows "Čekejte." until the next ButVse, whose run ends as interrupted and gives the
    // button its other text back.
    EXPECT_EQ(run.Log, QStringList({QString::fromUtf8("ChKontOznDil=1.Označení dílce"),
                                    QString::fromUtf8("ChKontPorostyI_CH_Q=84.Porosty i,ch,q"),
                                    "Edit1=Kontroly provedeny", QString::fromUtf8("ButPrer=Čekejte."),
                                    QString::fromUtf8("Edit1=Kontroly přerušeny"),
                                    QString::fromUtf8("ButPrer=Přerušení kontrol"), "Spx_Chyby=Seznam chyb",
                                    QString::fromUtf8("ReportPreview=Prohlížení sestavy před tiskem")}));
}

// Started without arguments, Galvet checks the unit that vzv.ini names, also in
// the "PATH=" form that the other programs of the suite write, and its
// caption shows the directory alone.
TEST(Okno, TheCaptionShowsTheDataDirectoryOfVzvIni)
{
    QTemporaryDir tmp;
    const QString zdroj = KopieVzorku(tmp);
    const QString bin = QFileInfo(QStringLiteral(GALVET_EXE)).path();
    const QString exe = tmp.filePath("galvet");
    // A hard link gives the program a path of its own in the temporary directory, beside the
    // vzv.ini written below; a symbolic link would resolve to the build directory. Hard links do
    // not cross file systems, hence the copy when linking fails.
    if (::link(GALVET_EXE, exe.toLocal8Bit().constData()) != 0)
        ASSERT_TRUE(QFile::copy(QStringLiteral(GALVET_EXE), exe));
    QFile::link(QDir(bin).filePath("CISELNIK"), tmp.filePath("CISELNIK"));
    // The first pass writes DATA=PATH= and the directory, the second DATA= and the directory; both
    // must give the same caption.
    for (const char* data : {"PATH=", ""}) {
        QFile ini(tmp.filePath("vzv.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[DATABASE]\r\nDATA=" + QByteArray(data) + zdroj.toUtf8() + "\r\n");
        // Closing flushes the text to disk before the other process reads it.
        ini.close();
        const uiscripttest::TRun run = uiscripttest::RunScript(tmp.path(), exe, {}, "show SPX_Kont\nclose SPX_Kont\n");
        EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
        // front() below needs an entry, so a wrong count ends the test here.
        ASSERT_EQ(run.Log.size(), 1) << run.Log.join('\n').toStdString();
        EXPECT_TRUE(run.Log.front().startsWith("SPX_Kont=Galvet 20")) << run.Log.front().toStdString();
        // The blank matters: with the prefix left in the caption, "=" would stand before the
        // directory and the check would fail.
        EXPECT_TRUE(run.Log.front().endsWith(QLatin1Char(' ') + zdroj)) << run.Log.front().toStdString();
    }
}

} // namespace
