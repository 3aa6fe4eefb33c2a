// Fendrik's windows in a scripted run on a copy of the sample unit: the
// unit's identity, the options, the computation and the chart's memo.
#include "dialogs/uiscript/tests/scriptedprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// The program directory: the code lists, the sample unit and vzv.ini.
void PripravAdresar(const QDir& d)
{
    Kopiruj(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), d.filePath(QStringLiteral("CISELNIK")));
    Kopiruj(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ"), d.filePath(QStringLiteral("ZDROJ")));
    QFile ini(d.filePath(QStringLiteral("vzv.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Database]\nData=PATH=" + d.filePath(QStringLiteral("ZDROJ")) + "\n").toUtf8());
}

} // namespace

TEST(FendrikOkna, VypocetAGraf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    PripravAdresar(d);
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(FENDRIK_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show FVyhMenu\nshow ELHCKod\nshow ELHPOD\nclick Button1\nclick RBEtat\nchoose CBPocDec 3\nclick BitBtn1\n"
                       "click Vypocet\nshow Memo1\nclick BKonecGrafu\nwait 300\n"
                       // the options window shows the decades last confirmed; "Zpět" keeps them
                       "click Button1\nshow CBPocDec\nclick BitBtn2\nclick BKonec\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FVyhMenu=Výhledy těžeb")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("ELHCKod=612403")));
    // The plan valid from 1.1.2024: the year in which its validity begins.
    EXPECT_TRUE(run.Log.contains(QStringLiteral("ELHPOD=2024"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Memo1=Výpočet ukončen !")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("CBPocDec=3")));
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/VyhlCelk.xlsx"))));
    for (const char* sesit : {"VyhlCelk.xlsx", "VyhlJehl.xlsx", "VyhlList.xlsx"})
        EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QLatin1String(sesit))) << run.Log.join(QLatin1Char('\n')).toStdString();
}

// The graph saved into a folder of the user's choice: the save is named, and
// the next save starts in that folder (kept in Fendrik.ini beside vzv.ini).
TEST(FendrikOkna, TheGraphsFolderIsRemembered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    PripravAdresar(d);
    ASSERT_TRUE(d.mkpath(QStringLiteral("obrazky")));
    const QString obrazek = d.filePath(QStringLiteral("obrazky/vyhled.png"));
    const QString kroky = QStringLiteral("click Vypocet\nanswer %1\nclick BDoSouboru\nclick BKonecGrafu\nclick BKonec\n").arg(obrazek);
    const uiscripttest::TRun prvni =
        uiscripttest::RunScript(dir.path(), QStringLiteral(FENDRIK_EXE), {QStringLiteral("--nastaveni"), dir.path()}, kroky);
    EXPECT_EQ(prvni.Code, 0) << prvni.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo(obrazek).size() > 0);
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(prvni, QStringLiteral("vyhled.png"))) << prvni.Log.join(QLatin1Char('\n')).toStdString();
    const uiscripttest::TRun druhy = uiscripttest::RunScript(
        dir.path(), QStringLiteral(FENDRIK_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("click Vypocet\nanswer Storno\nclick BDoSouboru\nclick BKonecGrafu\nclick BKonec\n"));
    EXPECT_EQ(druhy.Code, 0) << druhy.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(druhy.Log.contains(QStringLiteral("DIALOG Do souboru | %1 | Storno").arg(d.filePath(QStringLiteral("obrazky/Fendrik.bmp")))))
        << druhy.Log.join(QLatin1Char('\n')).toStdString();
}

// The hidden "L" (from the keyboard): the debug window for every species
// row until "Konec ladeni"; the debug table where LadVyst stands.
TEST(FendrikOkna, Ladeni)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    PripravAdresar(d);
    ASSERT_TRUE(d.mkpath(QStringLiteral("LadVyst")));
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(FENDRIK_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show FVyhMenu\nkey Ctrl+Alt+L\nclick Vypocet\nshow FLadeni\nshow Edit1\nclick BPokracuj\n"
                       "show FLadeni\nclick BKonecLadeni\n"
                       // the step after a modal dialog's closing click may run before the run goes on
                       "show FVyhMenu\nshow Memo1\nclick BKonecGrafu\nclick BKonec\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.Log.count(QStringLiteral("FLadeni=Ladici vystup")), 2) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Edit1=1")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Memo1=Výpočet ukončen !"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("LadVyst/pracdatT.db"))));
}
