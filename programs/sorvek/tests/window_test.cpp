// The window in a scripted run: the unit's header, the calculation from the
// menu with its messages, a table shown and printed, a command not built yet.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SorvekOkno, ShowsTheUnitAndCalculates)
{
    QTemporaryDir tmp;
    gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), tmp.path());
    const QString program = QDir(tmp.path()).filePath(QStringLiteral("program"));
    storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
    const QString data = QDir(tmp.path()).filePath(QStringLiteral("ZDROJ"));
    const QString tisky = QDir(tmp.path()).filePath(QStringLiteral("tisky"));
    qputenv("VARDO_PRINT_DIR", tisky.toUtf8());
    const uiscripttest::TRun beh = uiscripttest::RunScript(tmp.path(), QStringLiteral(SORVEK_EXE),
                                                           {QStringLiteral("--program"), program, data},
                                                           QStringLiteral("show MainForm\n"
                                                                          "show ELHCNaz\n"
                                                                          "show ELHCKod\n"
                                                                          "show ELHPOD\n"
                                                                          "click Tabulka11\n"
                                                                          "click Tabulka13\n"
                                                                          "show FSorvek1\n"
                                                                          "click Tisk\n"
                                                                          "click Tabulka12\n"
                                                                          "show FSorvek1D\n"
                                                                          "click T1\n"
                                                                          "show FSorvekEt\n"
                                                                          "click Nastaven91\n"
                                                                          "show LabWVersion\n"
                                                                          "click BitBtn3\n"
                                                                          "click Meldreviny1\n"
                                                                          "show FMelDrevD\n"
                                                                          "click Plochovtabulka1\n"
                                                                          "click Obsah1\n"));
    qunsetenv("VARDO_PRINT_DIR");
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    const QStringList ocekavane = {
        QStringLiteral("MainForm=LHP - Sorvek"),
        QStringLiteral("ELHCNaz=Zkušební celek"),
        QStringLiteral("ELHCKod=700100"),
        QStringLiteral("ELHPOD=2021"),
        QStringLiteral("DIALOG Sorvek | V etáži 1a21a2 1  je chybný údaj obmýtí = 0!!!  Prozatím se použije 100. | OK"),
        QStringLiteral("FSorvek1=Zkušební celek"),
        QStringLiteral("FSorvek1D=Zkušební celek"),
        QStringLiteral("FSorvekEt=Zkušební celek"),
        QStringLiteral("LabWVersion=Dokumenty .docx (Vardo)"),
        QStringLiteral("FMelDrevD=Zastoupení melioračních dřevin - Zkušební celek"),
        QStringLiteral("DIALOG Sorvek | Tato funkce zatím není k dispozici. | OK"),
        QStringLiteral("DIALOG Sorvek | Nápověda není k dispozici. | OK"),
    };
    EXPECT_EQ(beh.Log, ocekavane) << beh.Log.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("Tabulky/TABULKA1.DB"))));
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("Tabulky/Tabulky.xlsx"))));
    // The print button of the preview: one job.
    EXPECT_EQ(QDir(tisky).entryList(QDir::Files), QStringList({QStringLiteral("001.pdf")}));
}

TEST(SorvekOkno, NoUnitEndsTheStart)
{
    QTemporaryDir tmp;
    const QString program = QDir(tmp.path()).filePath(QStringLiteral("program"));
    storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
    const uiscripttest::TRun beh = uiscripttest::RunScript(tmp.path(), QStringLiteral(SORVEK_EXE),
                                                           {QStringLiteral("--program"), program, tmp.path()},
                                                           QStringLiteral("show MainForm\n"), 60000);
    EXPECT_EQ(beh.Code, 1);
    EXPECT_EQ(beh.Log.filter(QStringLiteral("DIALOG Sorvek | ")).size(), 1) << beh.Log.join('\n').toStdString();
}

} // namespace
