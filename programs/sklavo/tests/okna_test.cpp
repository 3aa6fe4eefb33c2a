// Sklavo's windows in a scripted run on a small written set of two units:
// the choice of the second unit shown in the main window, the computation,
// the list and an entry's details.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/sklavo/tests/sada.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// One run of the real program covers the whole path, since each window opens from the one before
// it: the unit is chosen first, the computation gives the list, and Return on a row opens the
// details.
TEST(SklavoOkna, VolbaCelkuVypocetSeznamADetail)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const sklavotest::TSadaSklava sada(dir.path());
    // The program runs as its own process. The steps are carried out in order, and each "show"
    // leaves a line "name=text" in the log, which is compared below.
    const uiscripttest::TRun run = uiscripttest::RunScript(
        dir.path(), QStringLiteral(SKLAVO_EXE), {QStringLiteral("--nastaveni"), sada.Program()},
        QStringLiteral("show FVybLHC\nfocus GridLHC#ID 2\nclick BVybrat\n"
                       "click Vpoet1\nshow ELHCNaz\nshow ELHPOD\nshow FEtSezHS\nshow Grid#Kat 1\nshow Grid#Zásoba 1\nshow Grid#Kat 5\n"
                       "focus Grid#Kat 5\nkey Return\nshow FEtDetHS\nshow GridDetail#Celkem 3\n"
                       "focus Grid#Kat 5\nkey Return\nclose FEtDetHS\nclick Vstupy1\nclick Konec1\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QStringLiteral("Sklavo.xlsx"))) << run.Log.join(QLatin1Char('\n')).toStdString();
    // Unlike the command's lines, the texts keep their padding: "    1050" is eight characters
    // wide. Row 5 is the total, whose stock of 1150 is 1050 + 100 from the two sets.
    const QStringList cekane{
        QStringLiteral("FVybLHC=Výběr LHC"),          QStringLiteral("ELHCNaz=Druhý celek"),
        QStringLiteral("ELHPOD=2020"),                QStringLiteral("FEtSezHS=Druhý celek   2020-2029"),
        QStringLiteral("Grid#Kat 1=10a"),             QStringLiteral("Grid#Zásoba 1=    1050"),
        QStringLiteral("Grid#Kat 5=Cel"),             QStringLiteral("FEtDetHS=      Celkem"),
        QStringLiteral("GridDetail#Celkem 3=     1150"),
    };
    // contains() on a string list compares whole lines, so blanks count, but the order of the
    // lines is not checked.
    for (const QString& radek : cekane)
        EXPECT_TRUE(run.Log.contains(radek)) << radek.toStdString() << "\n" << run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(sada.Sesit()));
}
