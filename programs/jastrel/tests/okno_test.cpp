// Jastrel's window under a scripted run over a copy of the sample unit.
#include "dialogs/uiscript/tests/scriptedprocess.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(JastrelOkno, EditaceKontrolaAUlozeni)
{
    // Both runs work on this copy, so the second one sees what the first saved and the samples
    // stay as they are.
    QTemporaryDir tmp;
    for (const char* adresar : {"ZDROJ", "PHS"}) {
        const QString cil = tmp.filePath(QLatin1String(adresar));
        // QFile::copy does not create directories, so the target has to exist first.
        QDir().mkpath(cil);
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/") + QLatin1String(adresar)).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
    }
    // The script edits a cell, runs the check by button and then closes the window. The answer
    // stands before the close because the question appears while the window is closing.
    const uiscripttest::TRun run = uiscripttest::RunScript(tmp.path(), JASTREL_EXE, {tmp.filePath("ZDROJ")},
                                                           "show StGrmHSZasahPhs#CISLO_HS 2\n"
                                                           "show StGrmLesTypPhs#SlLesTyp0 1\n"
                                                           "set StGrmLesTypPhs#SlLesTyp1 1 1a2x\n"
                                                           "click Button1\n"
                                                           "show StGrmLesTypPhs#SlLesTyp1 1\n"
                                                           "click RadioOchrPrir\n"
                                                           "show StGrmDrKtgPhs#KtgPhs 1\n"
                                                           "answer Ano\n"
                                                           "close FSp_PHSW\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The cell was typed as 1a2x, yet both the message and the cell shown later read 1A2X.
    const QString lt = QStringLiteral("DIALOG Informace | V tabulce Lesni typy na řádku 1 ve sloupečku 1 hodnota 1A2X není lesní typ. | OK");
    const QString provedena = QStringLiteral("DIALOG Informace | kontrola provedena | OK");
    // The whole log is compared, so the order counts too. The finding and "kontrola provedena"
    // come twice: once from the button and once from the check inside the save. The finding does
    // not stop the save, which still ends with the tab_HS message.
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("StGrmHSZasahPhs#CISLO_HS 2=13"), QStringLiteral("StGrmLesTypPhs#SlLesTyp0 1=5B"),
                                    lt, provedena, QStringLiteral("StGrmLesTypPhs#SlLesTyp1 1=1A2X"),
                                    QStringLiteral("StGrmDrKtgPhs#KtgPhs 1=10"),
                                    QStringLiteral("DIALOG Dotaz na uložení. | Má se uložit nastavení Jastrel ? | Ano"), lt,
                                    provedena, QStringLiteral("DIALOG Informace | Ulozeno do číselníku tab_HS. | OK")}))
        << run.Log.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(tmp.filePath("PHS/PHS.TXT")));
    // The separate columns were saved with the set; "Ne" then writes nothing.
    const QDateTime ulozeno = QFileInfo(tmp.filePath("PHS/PHS.POM")).lastModified();
    // The second run reads the values from disk before it answers "Ne": 1A2X and 10 must have
    // survived the first run.
    uiscripttest::TRun znovu = uiscripttest::RunScript(tmp.path(), JASTREL_EXE, {tmp.filePath("ZDROJ")},
                                                             "show FSp_PHSW\n"
                                                             "show StGrmLesTypPhs#SlLesTyp1 1\n"
                                                             "show StGrmDrKtgPhs#KtgPhs 1\n"
                                                             "answer Ne\n"
                                                             "close FSp_PHSW\n");
    EXPECT_EQ(znovu.Code, 0) << znovu.Log.join('\n').toStdString();
    // ASSERT ends the test here, because takeFirst must not be called on an empty list.
    ASSERT_FALSE(znovu.Log.isEmpty());
    // No edition flag: "Jastrel 20", the two-digit major version, a blank and the PHS directory.
    const QString titulek = znovu.Log.takeFirst();
    EXPECT_TRUE(titulek.startsWith(QLatin1String("FSp_PHSW=Jastrel 20"))) << titulek.toStdString();
    EXPECT_TRUE(titulek.endsWith(QLatin1Char(' ') + tmp.filePath("PHS"))) << titulek.toStdString();
    // NN only holds the place of the two version digits. With the start and the end fixed above,
    // the length leaves room for exactly two characters between "20" and the blank.
    EXPECT_EQ(titulek.size(), QStringLiteral("FSp_PHSW=Jastrel 20NN ").size() + tmp.filePath("PHS").size());
    EXPECT_EQ(znovu.Log, QStringList({QStringLiteral("StGrmLesTypPhs#SlLesTyp1 1=1A2X"), QStringLiteral("StGrmDrKtgPhs#KtgPhs 1=10"),
                                      QStringLiteral("DIALOG Dotaz na uložení. | Má se uložit nastavení Jastrel ? | Ne")}));
    // The time was taken before the second run, so an equal one shows that PHS.POM was not written
    // again after "Ne".
    EXPECT_EQ(QFileInfo(tmp.filePath("PHS/PHS.POM")).lastModified(), ulozeno);
}

} // namespace
