// Nivelka's window under a scripted run: the lists, a whole copy, a
// conflict answered with a new designation, a deletion.
#include "programs/nivelka/kopie/tests/sady.h"

#include "dialogs/uiscript/tests/scriptedprocess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(NivelkaOkno, SeznamyKopieStretASmazani)
{
    QTemporaryDir tmp;
    const QString odkud = nivelkatest::NaplnenaSada(tmp.path(), QStringLiteral("odkud"));
    const QString kam = nivelkatest::PrazdnaSada(tmp.path(), QStringLiteral("kam"));
    const uiscripttest::TRun run = uiscripttest::RunScript(tmp.path(), NIVELKA_EXE, {odkud, kam},
                                                           "click ButOdd\n"
                                                           "show DBGrid1#ODD 2\n"
                                                           "click ButVse\n"
                                                           "click ButObnov\n"
                                                           "show DBGrid2#ODD 2\n"
                                                           "click ButDl\n"
                                                           "focus DBGrid1#DIL 2\n"
                                                           "click ButRadek\n"
                                                           "show Label1\n"
                                                           "click Button1\n"
                                                           "type cc\n"
                                                           "answer OK\n"
                                                           "key Return\n"
                                                           "wait 300\n"
                                                           "show EditOzn\n"
                                                           "focus EditOzn\n"
                                                           "key End\n"
                                                           "key Backspace\n"
                                                           "show EditOzn\n"
                                                           "key Return\n"
                                                           "wait 300\n"
                                                           "click ButObnov\n"
                                                           "show DBGrid2#DIL 1\n"
                                                           "show DBGrid2#DIL 2\n"
                                                           "show DBGrid2#DIL 3\n"
                                                           "show DBGrid2#ODD 3\n"
                                                           "focus DBGrid2#DIL 4\n"
                                                           "answer Ano\n"
                                                           "click ButSmaz\n"
                                                           "show DBGrid2#ODD 3\n"
                                                           "close FVyber\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("DBGrid1#ODD 2=2"), QStringLiteral("DBGrid2#ODD 2=2"),
                                    QStringLiteral("Label1= Dílec \"1b\" již existuje."),
                                    QStringLiteral("DIALOG Informace | Dílec se označuje jedním znakem. | OK"),
                                    QStringLiteral("EditOzn=cc"), QStringLiteral("EditOzn=c"), QStringLiteral("DBGrid2#DIL 1=a"),
                                    QStringLiteral("DBGrid2#DIL 2=b"), QStringLiteral("DBGrid2#DIL 3=c"),
                                    QStringLiteral("DBGrid2#ODD 3=1"),
                                    QStringLiteral("DIALOG Dotaz | Mám opravdu smazat dílec 2a | Ano"),
                                    QStringLiteral("DBGrid2#ODD 3=1")}))
        << run.Log.join('\n').toStdString();
    // Subcompartment 1b copied again as 1c; compartment 2 gone with its only subcompartment.
    const QStringList obsah = nivelkatest::Obsah(kam);
    EXPECT_EQ(obsah.filter(QStringLiteral("DILEC.DB")),
              (QStringList{QStringLiteral("  DILEC.DB DIL=a"), QStringLiteral("  DILEC.DB DIL=b"), QStringLiteral("  DILEC.DB DIL=c")}));
    EXPECT_EQ(obsah.filter(QStringLiteral("ODDELENI.DB")), QStringList{QStringLiteral("ODDELENI.DB ODD=1")});
}

} // namespace
