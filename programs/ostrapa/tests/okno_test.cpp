// A scripted run of the main window: the window's caption and buttons, a
// re-save by its button with the directories chosen, the refusal of one
// directory twice, a server button without its database, an export and the
// comparison; the corrections run; the area table and condition buttons;
// the values table.
#include "programs/ostrapa/tests/okno.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

namespace {

using namespace ostrapaokno;

// The script queues each dialog's answers ahead of the click that opens it, so the number and
// order of the answer lines must match the questions a button asks. Three directories take part:
// ZDROJ is the source, CIL the target and ZDROJ97 the set given to the server button. All are
// copies in the temporary directory, so the samples stay unchanged.
TEST_F(OknoOstrapy, ButtonsRunTheirTransfers)
{
    // The two tests that click ButExp98 both put zevlo.ini beside the program before the run.
    QFile::copy(kVzorky + QStringLiteral("/zevlo.ini"), d.filePath(QStringLiteral("program/zevlo.ini")));
    const QString zdroj = d.filePath(QStringLiteral("data/ZDROJ"));
    const QString cil = d.filePath(QStringLiteral("data/CIL"));
    const QString zdroj97 = d.filePath(QStringLiteral("data/ZDROJ97"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj97);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), d.filePath(QStringLiteral("data/PHS")));
    // The first pair of answers names one directory in two spellings: with %1 as data/ZDROJ, the
    // second is data/ZDROJ/../ZDROJ, the same folder. The refusal therefore has to compare the
    // directories and not the typed text. The OK after them closes the refusal message, and the
    // second ButDalsiLT then runs with a real target. A single arg call fills %1 to %3 together,
    // so a path is not searched for placeholders again.
    const QString kroky = QStringLiteral(
                              "show FPrev_hl\n"
                              "show ButDalsiLT\n"
                              "show ButZ98do97\n"
                              "answer %1\n"
                              "answer %1/../ZDROJ\n"
                              "answer OK\n"
                              "click ButDalsiLT\n"
                              "show Edit1\n"
                              "answer %1\n"
                              "answer %2\n"
                              "click ButDalsiLT\n"
                              "show Edit1\n"
                              "answer %3\n"
                              "answer OK\n"
                              "click Button1\n"
                              "show Edit1\n"
                              "answer %1\n"
                              "click ButExp98\n"
                              "show Edit1\n"
                              "click ButSrovDat\n"
                              "answer %1\n"
                              "answer %2\n"
                              "click ButPorovn\n"
                              "wait 3000\n"
                              "show LabelTab\n"
                              "close FZobrTable\n"
                              "wait\n"
                              "show Edit1\n")
                              .arg(zdroj, cil, zdroj97);
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {}, kroky, 60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // Texts that occur twice need two separate lines, because the search goes on after the line
    // last matched. The first "Převod nebyl proveden." belongs to the directory given twice, the
    // second to the server button without its alias. Dropping one of the show Edit1 steps would
    // shift every later match.
    const QStringList ocekavane{
        QStringLiteral("FPrev_hl=Ostrapa 20"),
        QStringLiteral("ButDalsiLT=Načti další LT"),
        QStringLiteral("ButZ98do97=Z ZEVLU 98 do ZEVLU 97"),
        QStringLiteral("Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat. | OK"),
        QStringLiteral("Edit1=Převod nebyl proveden."),
        QStringLiteral("Edit1=Z zevlu do zevlu načti další LT ukončeno."),
        QStringLiteral("V databázi LHC nebudou tabulky otevřeny."), // no alias LHP beside the program
        QStringLiteral("Edit1=Převod nebyl proveden."),
        QStringLiteral("Edit1=Standard 98 exportován"),
        QStringLiteral("LabelTab=Tabulka uložena v :\""),
        QStringLiteral("Edit1=Kontrola rozdílů provedena"),
    };
    OcekavejVPoradi(run.Log, ocekavane);
    // The status texts alone would not show that data was written, so the set re-saved into CIL is
    // read back and compared with its source.
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(zdroj));
    // The export is given no target: it writes into a PLAVA folder below the source, next to the
    // tables it read.
    EXPECT_TRUE(QFileInfo::exists(zdroj + QStringLiteral("/PLAVA/PP.FST")));
}

// The corrections run by its button: the choices with the ORP pair, the
// run into its own source and the backup question answered by its button.
TEST_F(OknoOstrapy, CorrectionsRunIntoItsOwnSourceAsksTheBackupQuestion)
{
    const QString zdroj = d.filePath(QStringLiteral("data/ZDROJ"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), d.filePath(QStringLiteral("data/PHS")));
    // The first pass opens the choices and leaves by ButStorno, so it needs no directories; its OK
    // is for the message that the log must show about the ORP pair. The second pass answers both
    // directory questions with the same %1, which this button accepts, unlike ButDalsiLT: it
    // offers a choice about the original instead of refusing. ButZal1 is then clicked as a button
    // of that question, not given as a queued answer.
    const QString kroky = QStringLiteral(
                              "click Button15\n"
                              "focus Ch_KUaORP\n"
                              "key Space\n"
                              "answer OK\n"
                              "focus Ch_ORP\n"
                              "key Space\n"
                              "click ButStorno\n"
                              "wait\n"
                              "show Edit1\n"
                              "click Button15\n"
                              "focus Ch_SrDrDleZast\n"
                              "key Space\n"
                              "answer %1\n"
                              "answer %1\n"
                              "click ButOK\n"
                              "wait 3000\n" // the run's progress lets the steps go on meanwhile
                              "show ButZal1\n"
                              "click ButZal1\n"
                              "wait\n"
                              "show Edit1\n")
                              .arg(zdroj);
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {}, kroky, 60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The cancelled pass and the finished one leave different status texts, so their order proves
    // that both took place. The caption of ButZal1 carries the full path: for a source data/ZDROJ
    // it names data/ZDROJ(1) as the place where the original is kept.
    const QStringList ocekavane{
        QStringLiteral("Předpokládám, že požadujete pouze doplňování ORP."),
        QStringLiteral("Edit1=Z zevlu 2000 do zevlu 2000 nebylo provedeno."),
        QStringLiteral("ButZal1=Původní zdroj ponechat v \"") + zdroj + QStringLiteral("(1)\""),
        QStringLiteral("Edit1=Z zevlu 2000 do zevlu 2000 ukončeno."),
    };
    OcekavejVPoradi(run.Log, ocekavane);
    // The folder with (1) exists only if the choice was carried out; equal numbers in both folders
    // show that the original was kept whole and that the corrected set took its place.
    EXPECT_EQ(forest::CislaOddeleniParadox(zdroj + QStringLiteral("(1)")), forest::CislaOddeleniParadox(zdroj));
}

// The areas of P0110 by their button (the table's directory chosen after
// the two sets), then the change by condition: its dialog refused when
// both frames are filled, run with the replacement frame alone.
TEST_F(OknoOstrapy, AreaTableAndConditionButtonsRunTheirPasses)
{
    const QString zdroj = d.filePath(QStringLiteral("data/ZDROJ"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), d.filePath(QStringLiteral("data/PHS")));
    // The two inputs of the area pass lie apart: the INI beside the program, the DBF in a gis
    // folder of its own, which the script hands over as the third answer.
    QFile::copy(kVzorky + QStringLiteral("/P0110NAC.INI"), d.filePath(QStringLiteral("program/P0110NAC.INI")));
    QDir().mkpath(d.filePath(QStringLiteral("gis")));
    QFile::copy(kVzorky + QStringLiteral("/P0110.DBF"), d.filePath(QStringLiteral("gis/P0110.DBF")));
    const QString plochy = d.filePath(QStringLiteral("data/PLOCHY"));
    const QString podminky = d.filePath(QStringLiteral("data/PODM"));
    // Button7 takes three answers, Button18 two. The first opening of Button18 fills EdPodm beside
    // EdNahrazovany and queues no directories, since the dialog is to be refused before it asks
    // for them. The second opening fills EdNahrazovany again and EdCimNahradit with it, leaves
    // EdPodm alone, and then needs %1 and %4.
    const QString kroky = QStringLiteral(
                              "answer %1\n"
                              "answer %2\n"
                              "answer %3\n"
                              "click Button7\n"
                              "wait 3000\n"
                              "show Edit1\n"
                              "click Button18\n"
                              "set EdNahrazovany Svratky\n"
                              "set EdPodm VEK > 1\n"
                              "click ButOK\n"
                              "wait\n"
                              "show Edit1\n"
                              "click Button18\n"
                              "set EdNahrazovany Svratky\n"
                              "set EdCimNahradit Jihlavy\n"
                              "answer %1\n"
                              "answer %4\n"
                              "click ButOK\n"
                              "wait 3000\n"
                              "show Edit1\n")
                              .arg(zdroj, plochy, d.filePath(QStringLiteral("gis")), podminky);
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {}, kroky, 60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The message about compartment 3 does not stop the area pass: the status text that it has
    // ended must still follow.
    OcekavejVPoradi(run.Log, {QStringLiteral("Oddělení \"3\" neni v P0110."),
                              QStringLiteral("Edit1=Z zevlu98 do zevlu98 nacteni P0110 ukončeno."),
                              QStringLiteral("Edit1=Doplnění podmínek neproběhlo. Pokud vyplníte políčko \"Nahrazovnaný text\""),
                              QStringLiteral("Edit1=Z zevlu98 do zevlu98 podle podminek ukončeno.")});
    // Both passes read ZDROJ and write into directories of their own, so the second result does
    // not build on the first and either can be compared with the source by itself.
    EXPECT_EQ(forest::CislaOddeleniParadox(plochy), forest::CislaOddeleniParadox(zdroj));
    EXPECT_EQ(forest::CislaOddeleniParadox(podminky), forest::CislaOddeleniParadox(zdroj));
}

// A stand table of values by its button: keyed by the designations it
// loads its column; keyed by nothing the source holds it is refused.
TEST_F(OknoOstrapy, TheValuesTableButtonKeysByTheDesignations)
{
    const QString zdroj = d.filePath(QStringLiteral("data/ZDROJ"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), d.filePath(QStringLiteral("data/PHS")));
    // Makes a table with a single row, where the designation comes from the arguments and the
    // value in LES_OBL is 17. The table object ends with the lambda, and the calls are evaluated
    // while the script text is built, so both files are finished before the program starts. The
    // full path is set as the table name and returned for use as an answer.
    const auto tabulka = [&](const QString& jmeno, const QString& dil, const QString& por) {
        platform::db::TTable t;
        t.SetTableName(d.filePath(jmeno));
        t.FieldDefs().Add(QStringLiteral("ODDELENI"), platform::db::TFieldType::ftInteger, 0);
        for (const char* sloupec : {"DILEC", "POROST", "LES_OBL"})
            t.FieldDefs().Add(QLatin1String(sloupec), platform::db::TFieldType::ftString, 10);
        // The columns have to be defined before the table is created, and the row can be appended
        // only once it is open.
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("ODDELENI")).SetAsInteger(1);
        t.FieldByName(QStringLiteral("DILEC")).SetAsString(dil);
        t.FieldByName(QStringLiteral("POROST")).SetAsString(por);
        t.FieldByName(QStringLiteral("LES_OBL")).SetAsString(QStringLiteral("17"));
        t.Post();
        return t.TableName();
    };
    // The placeholders do not follow the order of the answers: %1 and %2 are the two tables, %3
    // the source, %4 and %5 the targets. A click asks for table, source and target in that order.
    // The second table writes "DIL a" and "POR 1" where the first has "a" and "1", so its row
    // finds no stand, and a further OK closes the message about it.
    const QString kroky = QStringLiteral(
                              "answer %1\n"
                              "answer %3\n"
                              "answer %4\n"
                              "click ButNactTab\n"
                              "wait 3000\n"
                              "show Edit1\n"
                              "answer %2\n"
                              "answer %3\n"
                              "answer %5\n"
                              "answer OK\n"
                              "click ButNactTab\n"
                              "wait 3000\n"
                              "show Edit1\n")
                              .arg(tabulka(QStringLiteral("H.DB"), QStringLiteral("a"), QStringLiteral("1")),
                                   tabulka(QStringLiteral("N.DB"), QStringLiteral("DIL a"), QStringLiteral("POR 1")), zdroj,
                                   d.filePath(QStringLiteral("data/CIL")), d.filePath(QStringLiteral("data/NIC")));
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {}, kroky, 60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    OcekavejVPoradi(run.Log, {QStringLiteral("Edit1=Z zevlu do zevlu načtení hodnot ukončeno."),
                              QStringLiteral("neodpovídají označení ve zdroji"), QStringLiteral("Edit1=Převod nebyl proveden.")});
    EXPECT_EQ(forest::CislaOddeleniParadox(d.filePath(QStringLiteral("data/CIL"))), forest::CislaOddeleniParadox(zdroj));
    // A refused run must leave nothing behind, not even an empty target directory.
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("data/NIC"))));
}

// A source folder chosen for an export: the next folder question of the
// same kind, in a later run, starts there (kept in Ostrapa.ini).
TEST_F(OknoOstrapy, TheSourceFolderIsRemembered)
{
    QFile::copy(kVzorky + QStringLiteral("/zevlo.ini"), d.filePath(QStringLiteral("program/zevlo.ini")));
    const QString zdroj = d.filePath(QStringLiteral("data/ZDROJ"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    // This run and the next are separate starts of the same copied program, so the folder can pass
    // between them only through something stored on disk.
    const uiscripttest::TRun prvni =
        uiscripttest::RunScript(t.path(), exe, {}, QStringLiteral("answer %1\nclick ButExp98\nshow Edit1\n").arg(zdroj), 60000);
    EXPECT_EQ(prvni.Code, 0) << prvni.Log.join('\n').toStdString();
    // The status line keeps the conversion's text; a message names the folder.
    OcekavejVPoradi(prvni.Log, {QStringLiteral("Zapsáno do složky „%1/PLAVA“: KATALOG.FST a soubory v něm uvedené. | OK").arg(zdroj),
                                QStringLiteral("Edit1=Standard 98 exportován")});
    // Cancelling is enough here, because the starting folder is already in the logged dialog line
    // when the answer is given.
    const uiscripttest::TRun druhy =
        uiscripttest::RunScript(t.path(), exe, {}, QStringLiteral("answer Storno\nclick ButExp98\nshow Edit1\n"), 60000);
    // The list's contains compares whole lines, so the title, the starting folder and the answer
    // must all match exactly; a dialog that starts in another folder fails the test.
    EXPECT_TRUE(druhy.Log.contains(QStringLiteral("DIALOG Vyhledej adresář dat zevlu ze kterého budeš načítat. | %1 | Storno").arg(zdroj)))
        << druhy.Log.join('\n').toStdString();
}

// The hidden "Svět" opens the object explorer over the window's unit, which
// the window made when it was shown and put into the world's object model.
TEST_F(OknoOstrapy, SvetExploresTheWindowsUnit)
{
    // No data directories are prepared: the unit made when the window is shown has to be enough
    // for the explorer to open.
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {},
                                                           QStringLiteral("click Button2\n"
                                                                          "show ExplorerForm\n"
                                                                          "show StatusBar\n"
                                                                          "close ExplorerForm\n"),
                                                           60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    // The whole log is compared, not a sequence of texts within it, so an unexpected dialog or
    // message would fail the test too.
    EXPECT_EQ(run.Log.join('\n').toStdString(), "ExplorerForm=Prohlížeč modelu\nStatusBar=TLesniCelek (TLesniCelek) R+");
}

} // namespace

// 98 → 97 of a unit whose texts are cut in several compartments: the
// window shows one warning at the end of the job that names them all, not
// one box per compartment.
TEST_F(OknoOstrapy, TheCutTextsOfAConversionAreOneWarningAtItsEnd)
{
    const QString zdroj = d.filePath(QStringLiteral("data/ZDROJ"));
    const QString cil = d.filePath(QStringLiteral("data/CIL97"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), d.filePath(QStringLiteral("data/PHS")));
    // Lengthens texts in the copied set, so it must come after the copying and before the program
    // runs.
    ostrapatest::DlouheVyuziti(zdroj);
    const QString kroky = QStringLiteral(
                              "answer %1\n"
                              "answer %2\n"
                              "click ButZ98do97\n"
                              "wait\n"
                              "show Edit1\n")
                              .arg(zdroj, cil);
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {}, kroky, 60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    const QString zkracene = QStringLiteral("sada první generace má užší sloupce");
    // Gathers the dialog lines that carry the warning. The number of lines is the number of boxes,
    // while the number of times the phrase occurs within a line tells how many places one box
    // names.
    QStringList okna;
    for (const QString& radek : run.Log)
        if (radek.startsWith(QLatin1String("DIALOG")) && radek.contains(zkracene))
            okna << radek;
    // This has to be an ASSERT: the next check takes the first element, which an empty list does
    // not have.
    ASSERT_EQ(okna.size(), 1) << run.Log.join('\n').toStdString();
    EXPECT_GE(okna.front().count(zkracene), 2) << okna.front().toStdString(); // several compartments in the one box
    OcekavejVPoradi(run.Log, {QStringLiteral("DIALOG"), QStringLiteral("Edit1=Operace provedena")});
}
