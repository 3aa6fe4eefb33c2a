// Nivelka's window under a scripted run: the lists, a whole copy, a
// conflict answered with a new designation, a deletion; a conflict
// cancelled; a table chosen in the file-search form.
#include "programs/nivelka/kopie/tests/sady.h"

#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/nivelka/okna/uvyber.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One run goes through listing, copying the whole source, copying one row into a conflict, and
// deleting. The steps build on each other: the conflict exists because the whole copy already put
// 1b into the target, and the row deleted at the end is the fourth one because the renamed copy 1c
// was inserted before it.
TEST(NivelkaOkno, SeznamyKopieStretASmazani)
{
    QTemporaryDir tmp;
    const QString odkud = nivelkatest::NaplnenaSada(tmp.path(), QStringLiteral("odkud"));
    const QString kam = nivelkatest::PrazdnaSada(tmp.path(), QStringLiteral("kam"));
    // Grid rows are counted from 1, and "DBGrid1#ODD 2" means column ODD of row 2. An "answer"
    // line stands before the step that opens its message, since that message blocks the step.
    // Source row 2 is subcompartment 1b. In the conflict dialog "cc" is refused for being longer
    // than one character, Backspace leaves "c", and the second Return accepts it. The target then
    // lists 1a, 1b, 1c and 2a, so row 4 is 2a.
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
    // The log is printed on failure, because the exit code alone does not tell at which step the
    // script stopped.
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The whole log is compared in order, so an unexpected message fails the test as much as a
    // missing one. "EditOzn=cc" after the refusal shows that the rejected text stays in the field
    // for correction. ODD of row 3 is 1 both before and after the deletion: that row is 1c, and
    // removing row 4 must not touch it.
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("DBGrid1#ODD 2=2"), QStringLiteral("DIALOG Informace | Kopírování dat proběhlo. | OK"),
                                    QStringLiteral("DBGrid2#ODD 2=2"),
                                    QStringLiteral("Label1= Dílec \"1b\" již existuje."),
                                    QStringLiteral("DIALOG Informace | Dílec se označuje jedním znakem. | OK"),
                                    QStringLiteral("EditOzn=cc"), QStringLiteral("EditOzn=c"),
                                    QStringLiteral("DIALOG Informace | Kopírování dat proběhlo. | OK"), QStringLiteral("DBGrid2#DIL 1=a"),
                                    QStringLiteral("DBGrid2#DIL 2=b"), QStringLiteral("DBGrid2#DIL 3=c"),
                                    QStringLiteral("DBGrid2#ODD 3=1"),
                                    QStringLiteral("DIALOG Dotaz | Mám opravdu smazat dílec 2a | Ano"),
                                    QStringLiteral("DBGrid2#ODD 3=1")}))
        << run.Log.join('\n').toStdString();
    // Subcompartment 1b copied again as 1c; compartment 2 gone with its only subcompartment.
    const QStringList obsah = nivelkatest::Obsah(kam);
    // filter() keeps the lines containing the table's name, so an equal list also proves that no
    // fourth subcompartment is left on disk. The source's 2a was copied by the first command and
    // is gone again.
    EXPECT_EQ(obsah.filter(QStringLiteral("DILEC.DB")),
              (QStringList{QStringLiteral("  DILEC.DB DIL=a"), QStringLiteral("  DILEC.DB DIL=b"), QStringLiteral("  DILEC.DB DIL=c")}));
    // Compartment 2 was copied as well, so a single line here means that deleting 2a took its
    // compartment with it.
    EXPECT_EQ(obsah.filter(QStringLiteral("ODDELENI.DB")), QStringList{QStringLiteral("ODDELENI.DB ODD=1")});
}

// Escape on the conflict dialog ends the command at once with the target as
// it was, and says so; a finished copy shows in the target list without
// "Obnov" and is announced.
TEST(NivelkaOkno, KonfliktSeZrusiEscapemAKopieSeUkazeVCili)
{
    QTemporaryDir tmp;
    const QString odkud = nivelkatest::NaplnenaSada(tmp.path(), QStringLiteral("odkud"));
    const QString kam = nivelkatest::PrazdnaSada(tmp.path(), QStringLiteral("kam"));
    // The first copy fills the target, so copying row 1 again meets an existing compartment 1.
    // Escape is sent to the conflict dialog, and the later "show FVyber" proves that it closed
    // that dialog and not the main window.
    const uiscripttest::TRun run = uiscripttest::RunScript(tmp.path(), NIVELKA_EXE, {odkud, kam},
                                                           "click ButOdd\n"
                                                           "click ButVse\n"
                                                           "show DBGrid2#ODD 2\n"
                                                           "focus DBGrid1#ODD 1\n"
                                                           "click ButRadek\n"
                                                           "show Label1\n"
                                                           "key Escape\n"
                                                           "wait 300\n"
                                                           "show FVyber\n"
                                                           "close FVyber\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The second list entry is read straight after the copy message. The interruption message must
    // follow the conflict text with nothing between them, so no further question was asked after
    // Escape. The last entry is the main window's caption.
    EXPECT_EQ(run.Log,
              QStringList({QStringLiteral("DIALOG Informace | Kopírování dat proběhlo. | OK"), QStringLiteral("DBGrid2#ODD 2=2"),
                           QStringLiteral("Label1= Oddělení \"1\" již existuje."),
                           QStringLiteral("DIALOG Informace | Kopírování bylo přerušeno, cílová databáze zůstala beze změny. | OK"),
                           QStringLiteral("FVyber=Zevlo - Manager 2020")}))
        << run.Log.join('\n').toStdString();
    // The same two compartments as after the first copy: the interrupted command neither added a
    // row nor removed one.
    EXPECT_EQ(nivelkatest::Obsah(kam).filter(QStringLiteral("ODDELENI.DB")),
              (QStringList{QStringLiteral("ODDELENI.DB ODD=1"), QStringLiteral("ODDELENI.DB ODD=2")}));
}

// "Výběr tabulky" offers the tables in the suite's file-search form, and the
// source list shows the chosen one.
TEST(NivelkaOkno, VyberTabulkyVeFormulariVyhledavaniSouboru)
{
    QTemporaryDir tmp;
    const QString odkud = nivelkatest::NaplnenaSada(tmp.path(), QStringLiteral("odkud"));
    const QString kam = nivelkatest::PrazdnaSada(tmp.path(), QStringLiteral("kam"));
    // This file comes from the filled source set, so its rows are known: 1a, 1b and 2a.
    const QString tabulka = QDir(odkud).filePath(QStringLiteral("DILEC.DB"));
    // Button1 is clicked before a level has been listed, so the source grid is filled from the
    // chosen file alone. The full path typed into Edit1 takes the place of picking a row in the
    // form.
    const uiscripttest::TRun run = uiscripttest::RunScript(tmp.path(), NIVELKA_EXE, {odkud, kam},
                                                           "click Button1\n"
                                                           "show S_VyhlSoub1\n"
                                                           "show Edit1\n"
                                                           "set Edit1 " + tabulka + "\n"
                                                           "click Vybrat\n"
                                                           "wait 300\n"
                                                           "show DBGrid1#DIL 3\n"
                                                           "close FVyber\n");
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // Edit1 starts with the source directory, which shows where the search begins. Row 3 is the
    // "a" of compartment 2, so the table was read to its third record. No DIALOG entry means the
    // table opened without an error.
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("S_VyhlSoub1=Vyhledávání souboru"), QStringLiteral("Edit1=") + odkud,
                                    QStringLiteral("DBGrid1#DIL 3=a")}))
        << run.Log.join('\n').toStdString();
}

// The program titles the application before it makes its main window.
TEST(NivelkaOkno, TitulekAplikace)
{
    // This runs in the test process itself, not in the scripted program. The expected text is
    // written out instead of using kTitulekAplikace, so a change to the constant is noticed.
    nivelka::NastavTitulekAplikace();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Zevlo - Manager 2003"));
}

} // namespace
