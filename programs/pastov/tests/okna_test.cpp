// Pastov's windows in a scripted run: a new species, its tally, "Tloušťka",
// the height, "Výpočet ", "Záznam", the closing question, the store into
// the database and the summary.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/tests/porosty.h"

#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "platform/db/tests/pxcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program directory of the run: the curve files and templates of the
// build, and Pastov.INI pointing at an empty data directory (taken without
// a dialog, its tables created).
void PripravAdresar(const QDir& d)
{
    const QDir bin = QFileInfo(QStringLiteral(PASTOV_EXE)).dir();
    for (const char* s : {"Pastov.KRI", "Pastov.HMO", "pastovrep.pts", "pastovkom.pts"})
        ASSERT_TRUE(QFile::copy(bin.filePath(QLatin1String(s)), d.filePath(QLatin1String(s))));
    ASSERT_TRUE(d.mkpath(QStringLiteral("data")));
    QFile ini(d.filePath(QStringLiteral("Pastov.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DataBase]\r\nPath=" + d.filePath(QStringLiteral("data")).toUtf8() + "\r\n");
}

TEST(PastovOkna, ATallyComputedRecordedAndStored)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    PripravAdresar(d);
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(PASTOV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show Zapisnik\n"
                       "click Novadrevina1\nchoose SeznVsechDrev SM\nclick BVybrat\nwait 300\n"
                       "set ZapForm#Četnost 3 10\nset ZapForm#Četnost 4 20\nset ZapForm#Četnost 5 5\nwait 300\n"
                       "click StrKm\nshow ETloustka\nset EVyska 22\nwait 300\n"
                       "click VypZas\nshow EPastov\nshow ZapForm#Objem 4\nshow CelkForm# Celkem\n"
                       "click Zaznam\nwait 300\nshow cbZaznamenano\n"
                       "answer Ne\nclose Zapisnik\nwait 100\nshow Zapisnik\n"
                       "click Zznamdodatabze1\nwait 300\n"
                       "click Vypocet1\nwait 300\nshow Telegram#Dřev. 1\nshow Telegram#Zás.skut. 1\nclick Button1\n"
                       "close Zapisnik\n"));
    const QString log = run.Log.join(QLatin1Char('\n'));
    EXPECT_EQ(0, run.Code) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Zapisnik=Pastov - průměrkovací zápisník"))) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("ETloustka=21,58"))) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("EPastov=24,00")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("ZapForm#Objem 4=7,80")));
    // Closing with the tally not stored asks; "Ne" keeps the window.
    EXPECT_TRUE(run.Log.contains(
        QStringLiteral("DIALOG Dotaz | Data nejsou uložena! | Chcete přesto ukončit program? | Ne")));
    EXPECT_EQ(2, run.Log.count(QStringLiteral("Zapisnik=Pastov - průměrkovací zápisník")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Telegram#Dřev. 1=SM")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Telegram#Zás.skut. 1=    13")));
    // One stand, its classes with trees and its summary row.
    const auto por = dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovPor.db")));
    ASSERT_EQ(1u, por.size());
    EXPECT_TRUE(por[0][1].toBool());
    EXPECT_EQ(3u, dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovTlo.db"))).size());
    EXPECT_EQ(1u, dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovSes.db"))).size());
    // The window wrote its settings back.
    QFile ini(d.filePath(QStringLiteral("Pastov.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Sirka=4"));
}

// The summary saved to a workbook of the user's choice: the save is named, and
// the next save starts in that folder (kept in Pastov.INI).
TEST(PastovOkna, TheWorkbooksFolderIsRemembered)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    PripravAdresar(d);
    ASSERT_TRUE(d.mkpath(QStringLiteral("sesity")));
    const QString sesit = d.filePath(QStringLiteral("sesity/souhrn.xlsx"));
    const auto ulozSouhrn = [&](const QString& odpoved) {
        return uiscripttest::RunScript(
            dir.path(), QStringLiteral(PASTOV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
            QStringLiteral("click Novadrevina1\nchoose SeznVsechDrev SM\nclick BVybrat\nwait 300\n"
                           "set ZapForm#Četnost 3 10\nwait 300\nclick StrKm\nset EVyska 22\nwait 300\nclick VypZas\n"
                           "click Zaznam\nwait 300\nclick Zznamdodatabze1\nwait 300\nclick Vypocet1\nwait 300\nanswer %1\nclick VystExcel\nclick Button1\nclose Zapisnik\n")
                .arg(odpoved));
    };
    const uiscripttest::TRun prvni = ulozSouhrn(sesit);
    EXPECT_EQ(0, prvni.Code) << prvni.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(QFileInfo(sesit).size(), 0);
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(prvni, QStringLiteral("souhrn.xlsx"))) << prvni.Log.join(QLatin1Char('\n')).toStdString();
    const uiscripttest::TRun druhy = ulozSouhrn(QStringLiteral("Storno"));
    const QString log = druhy.Log.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("DIALOG Uložení zápisníku a souhrnu do excelu | %1/").arg(d.filePath(QStringLiteral("sesity")))))
        << log.toStdString();
}

// A stand stored, then released from the stand list while the notebook
// holds it: the notebook is left without a key and unsaved, so closing
// asks; a caliper file that is not there is named.
TEST(PastovOkna, ReleasingTheNotebooksStandAndTheCaliperInput)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    PripravAdresar(d);
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(PASTOV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("answer ") + d.filePath(QStringLiteral("nic.txt"))
            + QStringLiteral("\nanswer OK\nclick Haglov1\n"
                             "click Novadrevina1\nchoose SeznVsechDrev BK\nclick BVybrat\nwait 300\n"
                             "set ZapForm#Četnost 2 4\nclick Zaznam\nwait 300\n"
                             "click Zznamdodatabze1\nwait 300\nshow cbUlozeno\n"
                             "click Vbrzdatabze2\nshow DBGrid1#ODD 1\nanswer OK\nclick SBZrus\nwait 100\nclick SBZpet\n"
                             "wait 300\nanswer Ano\nclose Zapisnik\n"));
    const QString log = run.Log.join(QLatin1Char('\n'));
    EXPECT_EQ(0, run.Code) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("DIALOG Dotaz | Opravdu si přejete zrušit záznam ? | OK"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("nebyl nalezen !"))) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(
        QStringLiteral("DIALOG Dotaz | Data nejsou uložena! | Chcete přesto ukončit program? | Ano")));
    // The released row stays, unused.
    const auto por = dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovPor.db")));
    ASSERT_EQ(1u, por.size());
    EXPECT_FALSE(por[0][1].toBool());
    EXPECT_TRUE(dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovTlo.db"))).empty());
}

TEST(PastovOkna, ACaliperFileOfOneStandIntoTheNotebookAndTheDatabase)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    PripravAdresar(d);
    {
        QFile ini(d.filePath(QStringLiteral("Pastov.INI")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[KodyDrevin]\r\nsmrk=SM\r\nbuk=BK\r\n");
        QFile prumerka(d.filePath(QStringLiteral("porost.txt")));
        ASSERT_TRUE(prumerka.open(QIODevice::WriteOnly));
        prumerka.write("$A Lhc\r\n$B 412 a 1\r\n$P 250\r\n$1 smrk 25,4\r\n$1 smrk 31\r\n$1 buk 40\r\n$9\r\n");
    }
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(PASTOV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("show Zapisnik\n"
                       "answer ") + d.filePath(QStringLiteral("porost.txt")) + QStringLiteral("\n"
                       "click Haglov1\nwait 300\nshow Prumerka\nclick OKBtn\nwait 300\n"
                       "show VyberDrevin\nanswer Ano\nclose Zapisnik\n"));
    const QString log = run.Log.join(QLatin1Char('\n'));
    EXPECT_EQ(0, run.Code) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Prumerka=Data z registrační průměrky HAGLOV "))) << log.toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("VyberDrevin=SM"))) << log.toStdString();
    // the stand is stored under a new key as well
    EXPECT_EQ(1u, dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovPor.db"))).size());
    EXPECT_EQ(2u, dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovDre.db"))).size());
}

// "Sestava" of the tuning window shows the report window: the layout of
// the template (the one with the comment, as the notebook starts) and the
// report's rows, the pages numbered on showing (a stand of 60 species does
// not fit on the first page).
TEST(PastovOkna, TheReportWindowsTestViewNumbersThePages)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    PripravAdresar(d);
    pastov::NastavAdresarProgramu(dir.path());
    {
        pastov::TDatabaze db;
        ASSERT_EQ(pastov::TDatabaze::EPrevzeti::Prevzata, db.PrevezmiSlozku(d.filePath(QStringLiteral("data"))));
        for (const auto& [odd, druhu] : {std::pair{1, 2}, std::pair{2, 60}}) {
            std::vector<pastov::TManual225> dreviny;
            for (int i = 0; i < druhu; ++i)
                dreviny.push_back(pastovtest::Drevina(QString::number(i).toLatin1().constData(), 2));
            pastov::TManualy225 p = pastovtest::Porost(odd, "a", std::move(dreviny));
            p.Souhrn = true;
            ASSERT_TRUE(db.UlozPorost(p, db.NovyKlic()));
        }
    }
    pastov::NastavAdresarProgramu({});
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(PASTOV_EXE), {QStringLiteral("--nastaveni"), dir.path()},
        QStringLiteral("click LadButt\nclick BSestava\nwait 300\nshow FPastovSest\nshow LRozvrh\n"
                       "show DBGrid1#STRANKA 2\nshow DBGrid1#ODD 3\nshow DBGrid1#STRANKA 3\nshow DBGrid1#STRANKA 62\n"
                       "click BZavrit\nwait 100\nclick BKonec\nwait 100\nclose Zapisnik\n"));
    const QString log = run.Log.join(QLatin1Char('\n'));
    EXPECT_EQ(0, run.Code) << log.toStdString();
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("FPastovSest=FPastovSest"),
                                    QStringLiteral("LRozvrh=pastovkom.pts: výška stránky 2970, horní rezerva 100, dolní "
                                                   "rezerva 100, sekce 130 110 45 0 60; skupina 0: hlavička 0, patička 1; "
                                                   "skupina 1: hlavička 60, patička 110"),
                                    QStringLiteral("DBGrid1#STRANKA 2=1"), QStringLiteral("DBGrid1#ODD 3=2"),
                                    QStringLiteral("DBGrid1#STRANKA 3=2"), QStringLiteral("DBGrid1#STRANKA 62=2")}))
        << log.toStdString();
    // The pages are in the summary rows as pxlib reads them.
    QStringList stranky;
    for (const auto& r : dbtest::ReadWithPxlib(d.filePath(QStringLiteral("data/PastovSes.db"))))
        stranky << r.back().toString();
    EXPECT_EQ(2, stranky.count(QStringLiteral("1")));
    EXPECT_EQ(60, stranky.count(QStringLiteral("2")));
}

} // namespace
