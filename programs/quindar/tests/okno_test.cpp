// The main window driven by scripted runs: the unit chosen at the first
// show, the folder of the blocks, the numeric export, the question of the
// bark, the import, the export with the map.
#include "programs/quindar/tests/beh.h"
#include "programs/quindar/tests/blokcelku.h"
#include "programs/quindar/tests/obrazyskupin.h"

#include "dialogs/uiscript/tests/scriptedprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace quindartest;

// The program linked into a directory of its own with its templates and
// the sample code lists beside it.
struct TProgram {
    // The constructor body and Spust both take their paths from Koren of this member, so the
    // program's directory lies under the unit's root.
    TCelek Celek;
    QString Exe;
    // Failures here are reported with EXPECT, because gtest's ASSERT macros return from the
    // function and cannot stand in a constructor. A test therefore goes on after a failed copy and
    // shows it again through its run.
    TProgram()
    {
        const QString adresar = Celek.Koren.filePath(QStringLiteral("program"));
        QDir().mkpath(adresar);
        Exe = QDir(adresar).filePath(QStringLiteral("quindar"));
        // A hard link costs no copying but works only within one file system; when link() returns
        // nonzero, the binary is copied instead.
        if (::link(QUINDAR_EXE, Exe.toLocal8Bit().constData()) != 0)
            EXPECT_TRUE(QFile::copy(QStringLiteral(QUINDAR_EXE), Exe));
        // Copies, not links: a run writes into this directory (vzv.ini is read back from it
        // below), and such writes must not reach kData. Only plain files are taken, subdirectories
        // are not entered.
        for (const QFileInfo& f : QDir(kData).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(adresar).filePath(f.fileName()));
        // QFile::link makes a symbolic link, so the code lists are shared with the samples and not
        // duplicated for each test.
        QFile::link(kVzorky + QStringLiteral("/CISELNIK"), QDir(adresar).filePath(QStringLiteral("CISELNIK")));
    }
    // Each call starts the program anew on the same directories, so a second run in one test finds
    // the files and settings the first one left.
    uiscripttest::TRun Spust(const QString& kroky) const
    {
        return uiscripttest::RunScript(Celek.Koren.path(), Exe, {}, kroky, 60000);
    }
};

// The sample unit's export: written, with the values the data lack listed.
const QString kProvedenSHlasenimi = QStringLiteral("Edit1=Export proveden, v error.txt jsou hlášení: 11");

TEST(OknoQuindar, ExportOtazkaNaKuruAImport)
{
    TProgram p;
    const QString cil = p.Celek.Cil();
    // An "answer" line stands before the step that opens its dialog. The first two are used up by
    // the folder questions of the first show: the unit's folder, then "Storno" for the blocks. The
    // message about the missing map has no line of its own here, yet is logged with OK.
    const uiscripttest::TRun beh = p.Spust(QStringLiteral("answer %1\n"
                                                          "answer Storno\n"
                                                          "show MainForm\n"
                                                          "answer %2\n"
                                                          "click ButExpNumer\n"
                                                          "show Edit1\n"
                                                          // With bark: asked first; "Ne" writes nothing.
                                                          "click Ch_Odkor\n"
                                                          "answer Ne\n"
                                                          "click Button4\n"
                                                          "answer %2/PLAVAXML/612403.xml\n"
                                                          "answer Ne\n"
                                                          "click Button1\n"
                                                          "show Edit1\n"
                                                          "answer /nikde/nic.xml\n"
                                                          "click Button1\n"
                                                          "close MainForm\n")
                                               .arg(p.Celek.Adresar, cil));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    // Stops the test before Log[0] is read from an empty or short log.
    ASSERT_GE(beh.Log.size(), 7);
    EXPECT_EQ(beh.Log[0], QStringLiteral("DIALOG Obecné hledání | %1 | OK").arg(p.Celek.Adresar));
    // Index of the first log line with the given beginning, or -1 when there is none. Both returns
    // are of type qsizetype, as the lambda's deduced return type requires.
    const auto radek = [&](const QString& zacatek) {
        for (qsizetype i = 0; i < beh.Log.size(); ++i)
            if (beh.Log[i].startsWith(zacatek))
                return i;
        return qsizetype(-1);
    };
    // The rest of the title is left open here, its end is checked below. An index of at least 1
    // means both that the line was found and that a dialog came before it.
    const qsizetype titulek = radek(QStringLiteral("MainForm=Quindar 20"));
    ASSERT_GE(titulek, 1);
    EXPECT_TRUE(beh.Log[titulek].endsWith(p.Celek.Adresar));
    // No folder of blocks: no map.
    const qsizetype bloky = radek(QStringLiteral("DIALOG Vyhledej data brenku. | "));
    ASSERT_GE(bloky, 1);
    EXPECT_TRUE(beh.Log[bloky].endsWith(QStringLiteral(" | Storno"))) << beh.Log[bloky].toStdString();
    // value() gives an empty string past the end of the log, so a log that breaks off after the
    // folder question fails the comparison instead of reading out of range.
    EXPECT_EQ(beh.Log.value(bloky + 1), QStringLiteral("DIALOG Informace | Mapa nebude exportována. | OK"));
    EXPECT_TRUE(beh.Log.contains(kProvedenSHlasenimi));
    // Only the beginning of the question is known here, so it is sought in the joined log;
    // contains() on the list would need the whole line.
    EXPECT_TRUE(beh.Log.join('\n').contains(QStringLiteral("DIALOG Dotaz zda exportovat. | Není zaškrtnuto")));
    // The imported file was exported from this same unit a few steps earlier, so its compartment 1
    // is already in the source and has to be skipped with a warning.
    EXPECT_TRUE(beh.Log.contains(QStringLiteral("DIALOG Upozornění | Oddělení 1 ve zdroji již je, nebylo načteno. | OK")));
    // Compared by its beginning only; the status line may go on after "provedeno. ".
    EXPECT_GE(radek(QStringLiteral("Edit1=Načtení ze souboru \"612403.xml\" provedeno. ")), 0);
    EXPECT_TRUE(beh.Log.contains(QStringLiteral("DIALOG Chyba | Soubor \"/nikde/nic.xml\" neexistuje! | OK")));
    EXPECT_TRUE(QFileInfo::exists(cil + QStringLiteral("/PLAVAXML/612403.xml")));
    // The one confirmed export accounts for all three files; the export refused with "Ne" must add
    // none.
    EXPECT_EQ(QDir(cil + QStringLiteral("/PLAVAXML")).entryList(QDir::Files).size(), 3);
}

// Every file of a directory with its bytes.
QMap<QString, QByteArray> SouboryAdresare(const QString& adresar)
{
    QMap<QString, QByteArray> soubory;
    // QDir::Hidden adds the dot files, which QDir::Files alone would leave out, so a leftover
    // hidden file shows up as a difference too. Subdirectories are not compared.
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files | QDir::Hidden))
        soubory.insert(f.fileName(), Obsah(f.filePath()));
    return soubory;
}

// The window opens a copy of the empty template set and imports into it;
// a file of another unit into the sample's set is asked about first, and
// a "Ne" writes nothing.
TEST(OknoQuindar, ImportDoPrazdneSadyAJenSeSouhlasemJinyCelek)
{
    TProgram p;
    // This Spust is the free function running a command, not the member of TProgram that plays a
    // script. It supplies the file for both imports below.
    const TBeh vyvoz = Spust(QStringList{QStringLiteral("--export-xml"), p.Celek.Adresar, p.Celek.Cil()} + Ciselnik());
    ASSERT_EQ(vyvoz.Kod, 0) << vyvoz.Chyby.toStdString();
    // The command prints the path of the written file; trimming takes off the line end.
    const QString xml = vyvoz.Vystup.trimmed();
    const QString prazdna = p.Celek.Koren.filePath(QStringLiteral("PRAZDNA/ZDROJ"));
    // The import writes into the set it opens, so the sample is copied first. PHS goes beside
    // ZDROJ, in the same relation as in the sample.
    Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ"), prazdna);
    Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/PHS"), p.Celek.Koren.filePath(QStringLiteral("PRAZDNA/PHS")));
    const uiscripttest::TRun doPrazdne = p.Spust(QStringLiteral("answer %1\n"
                                                                "answer Storno\n"
                                                                "show MainForm\n"
                                                                "answer %2\n"
                                                                "click Button1\n"
                                                                "show Edit1\n"
                                                                "close MainForm\n")
                                                     .arg(prazdna, xml));
    EXPECT_EQ(doPrazdne.Code, 0) << doPrazdne.Log.join('\n').toStdString();
    const QString zaznam = doPrazdne.Log.join('\n');
    // A set without data must open without the complaint that it holds none.
    EXPECT_FALSE(zaznam.contains(QStringLiteral("nejsou data LHP"))) << zaznam.toStdString();
    // The leading line break ties the text to the start of a log line; it can be required because
    // the folder dialogs are logged before it.
    EXPECT_TRUE(zaznam.contains(QStringLiteral("\nEdit1=Načtení ze souboru \"612403.xml\" provedeno. "))) << zaznam.toStdString();
    // Counted after the program has ended, from the set on disk, so the 25 stands prove that the
    // import was stored and not merely shown in the window.
    int porostu = 0;
    ProjdiCelek(prazdna, [&](forest::TObecnyLesniPrvek& e) { porostu += e.Is<forest::TPorost>(); });
    EXPECT_EQ(porostu, 25);

    const QString jiny = p.Celek.Koren.filePath(QStringLiteral("jiny.xml"));
    // The code is changed in the raw bytes, which leaves the file's encoding as it is. Were the
    // start tag written differently, nothing would be replaced and the checks for 612499 below
    // would fail.
    ZapisSoubor(jiny, Obsah(xml).replace("<LHC LHC_KOD=\"612403\"", "<LHC LHC_KOD=\"612499\""));
    // Taken before the run, since it is the state the refused import is measured against.
    const QMap<QString, QByteArray> puvodni = SouboryAdresare(p.Celek.Adresar);
    // The third answer, "Ne", belongs to the question whether to erase the source, which Button1
    // raises once it sees that 612499 is not the set's 612403.
    const uiscripttest::TRun odmitnuto = p.Spust(QStringLiteral("answer %1\n"
                                                                "answer Storno\n"
                                                                "show MainForm\n"
                                                                "answer %2\n"
                                                                "answer Ne\n"
                                                                "click Button1\n"
                                                                "close MainForm\n")
                                                     .arg(p.Celek.Adresar, jiny));
    // Refusing is an ordinary outcome: the program still ends with code 0, and only the log tells
    // that nothing was loaded.
    EXPECT_EQ(odmitnuto.Code, 0) << odmitnuto.Log.join('\n').toStdString();
    const QString kroky = odmitnuto.Log.join('\n');
    EXPECT_TRUE(kroky.contains(QStringLiteral("DIALOG Dotaz na úplné vymazání zdroje | %1 | Sada obsahuje jiný lesní celek (612403), "
                                              "soubor celek 612499. | Vymazat všechna data ze zdroje a načíst do něj celek 612499 ? | Ne")
                                   .arg(p.Celek.Adresar)))
        << kroky.toStdString();
    EXPECT_TRUE(kroky.contains(QStringLiteral("obsahuje jiný lesní celek (612403); celek 612499 do něj nelze uložit."))) << kroky.toStdString();
    // Equal maps mean the same names with the same bytes, so an added, removed or altered file
    // fails here. Merely opening the set must not change it either.
    EXPECT_EQ(SouboryAdresare(p.Celek.Adresar), puvodni);
}

TEST(OknoQuindar, OknoNeboPrikaz)
{
    // The window takes only its options file and its start script.
    const struct {
        QStringList argumenty;
        bool prikaz;
    } pripady[] = {
        {{}, false},
        {{QStringLiteral("moje.ini")}, false},
        {{QStringLiteral("start.KEM"), QStringLiteral("/cesta/Q.INI")}, false},
        {{QStringLiteral("--export-xml")}, true},
        {{QStringLiteral("start.kem"), QStringLiteral("--help")}, true},
        {{QStringLiteral("data")}, true},
    };
    // The endings .ini and .kem count in either case of letters ("start.KEM", "Q.INI"), and no
    // arguments at all mean the window. One other argument is enough for a command: "--help" after
    // "start.kem" gives true, and so does the bare word "data".
    for (const auto& p : pripady)
        EXPECT_EQ(quindar::JePrikaz(p.argumenty), p.prikaz) << p.argumenty.join(' ').toStdString();
}

TEST(OknoQuindar, ExportSMapouBloku)
{
    // The unit and the folder of its blocks chosen at the first show; the
    // export with the map writes the stand groups' polygons, and the folder
    // is remembered in vzv.ini.
    TProgram p;
    const QString bloky = p.Celek.Koren.filePath(QStringLiteral("BLOKY"));
    // The blocks have to be on disk before the run, because the second answer of the script points
    // to their folder.
    quindarsample::ZapisBlokCelku(bloky);
    const QString cil = p.Celek.Cil();
    // The map is read on the message loop after the first show; the steps
    // wait for it.
    const uiscripttest::TRun beh = p.Spust(QStringLiteral("answer %1\n"
                                                          "answer %2\n"
                                                          "wait 1000\n"
                                                          "show MainForm\n"
                                                          "answer %3\n"
                                                          "click btXMLExport\n"
                                                          "show Edit1\n"
                                                          "close MainForm\n")
                                               .arg(p.Celek.Adresar, bloky, cil));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    // Log[1] and Log[2] are read below by their fixed places: the two folder questions come first,
    // then the title.
    ASSERT_GE(beh.Log.size(), 4);
    EXPECT_EQ(beh.Log[1], QStringLiteral("DIALOG Vyhledej data brenku. | %1 | OK").arg(bloky));
    // No other message: the start scripts run clean, the map is read.
    EXPECT_TRUE(beh.Log[2].startsWith(QStringLiteral("MainForm=Quindar 20"))) << beh.Log.join('\n').toStdString();
    EXPECT_TRUE(beh.Log.contains(kProvedenSHlasenimi)) << beh.Log.join('\n').toStdString();
    const QMap<QString, TPolygony> skupiny = SkupinySGeometrii(cil + QStringLiteral("/PLAVAXML/612403.xml"));
    // Compared as text, so the starting vertex, the direction and the six decimals all matter.
    // Ctverec(1200, 1000, 100) starts at 1000.000000$1200.000000, goes on to
    // 1000.000000$1300.000000 and returns to its start as a fifth vertex.
    EXPECT_EQ(Text(skupiny.value(QStringLiteral("1a2"))), Text({{Ctverec(1200, 1000, 100)}}));
    // Two polygons of one ring each, in this order: sides 100 and 50. A single polygon with two
    // rings would print as one "P(" and fail.
    EXPECT_EQ(Text(skupiny.value(QStringLiteral("1b1"))), Text({{Ctverec(1400, 1000, 100)}, {Ctverec(1600, 1000, 50)}}));
    // value() returns an empty list for an unknown key, so this holds whether the group has no
    // polygons or is not in the file.
    EXPECT_TRUE(skupiny.value(QStringLiteral("1a3")).isEmpty());
    EXPECT_TRUE(QString::fromUtf8(Obsah(p.Celek.Koren.filePath(QStringLiteral("program/vzv.ini")))).contains(bloky));
}

TEST(OknoQuindar, ExportJmenujeSouborASlozkuSiPamatuje)
{
    // A written export names its file; the next export's folder question
    // starts in the folder chosen first (kept in Quindar.ini).
    TProgram p;
    const QString cil = p.Celek.Cil();
    // The second question is cancelled on purpose: its log line then shows the folder the dialog
    // offered, not one the script supplied.
    const QString kroky = QStringLiteral("answer %1\nanswer Storno\nshow MainForm\nanswer %2\nclick ButExpNumer\n"
                                         "answer Storno\nclick ButExpNumer\nclose MainForm\n")
                              .arg(p.Celek.Adresar, cil);
    const uiscripttest::TRun beh = p.Spust(kroky);
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(beh, QStringLiteral("612403.xml"))) << beh.Log.join('\n').toStdString();
    // filter() keeps just the folder questions, so value(1) is the second of them; if it never
    // came up, the result is an empty string and the comparison fails.
    EXPECT_EQ(beh.Log.filter(QStringLiteral("DIALOG Vyhledej adresar kam bude vyexportován PLAVAXML.")).value(1),
              QStringLiteral("DIALOG Vyhledej adresar kam bude vyexportován PLAVAXML. | %1 | Storno").arg(cil))
        << beh.Log.join('\n').toStdString();
}

TEST(OknoQuindar, SvetOtevreProhlizecModelu)
{
    // "Svět" asks the map's main tool to explore the world: the model
    // explorer opens (modally) on it.
    TProgram p;
    // The explorer is modal, so the script closes it before it turns to the main window again.
    const uiscripttest::TRun beh = p.Spust(QStringLiteral("answer %1\n"
                                                          "answer Storno\n"
                                                          "show MainForm\n"
                                                          "click ButSvet\n"
                                                          "show ExplorerForm\n"
                                                          "close ExplorerForm\n"
                                                          "close MainForm\n")
                                               .arg(p.Celek.Adresar));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    EXPECT_TRUE(beh.Log.contains(QStringLiteral("ExplorerForm=Prohlížeč modelu"))) << beh.Log.join('\n').toStdString();
}

TEST(OknoQuindar, StavovaRadkaPoZruseneASelhaneExportu)
{
    // After a written export, one cancelled at the folder, one refused at
    // the question of the bark and one that cannot make its folder: none
    // leaves the earlier result on the status line.
    TProgram p;
    // One successful export with its status line, put before each failing one. Without a fresh
    // success in between, a stale text could not be told from a newly written one.
    const QString zapsany = QStringLiteral("answer %1\nclick ButExpNumer\nshow Edit1\n").arg(p.Celek.Cil());
    // Ch_Odkor is clicked a second time after the refusal to switch the bark off again; otherwise
    // the next successful export would meet the question too. The last answer lies under /proc,
    // where a directory cannot be created.
    const uiscripttest::TRun beh = p.Spust(QStringLiteral("answer %1\n"
                                                          "answer Storno\n"
                                                          "show MainForm\n")
                                               .arg(p.Celek.Adresar) +
                                           zapsany +
                                           QStringLiteral("answer Storno\n"
                                                          "click ButExpNumer\n"
                                                          "show Edit1\n") +
                                           zapsany +
                                           QStringLiteral("click Ch_Odkor\n"
                                                          "answer Ne\n"
                                                          "click Button4\n"
                                                          "show Edit1\n"
                                                          "click Ch_Odkor\n") +
                                           zapsany +
                                           QStringLiteral("answer /proc/nelze\n"
                                                          "click Button3\n"
                                                          "show Edit1\n"
                                                          "close MainForm\n"));
    EXPECT_EQ(beh.Code, 0) << beh.Log.join('\n').toStdString();
    const QString neproveden = QStringLiteral("Edit1=Export nebyl proveden.");
    // Success and failure alternate three times. The whole filtered list is compared, so a
    // missing, extra or swapped status line fails as well.
    const QStringList ocekavane{kProvedenSHlasenimi, neproveden, kProvedenSHlasenimi, neproveden,
                                kProvedenSHlasenimi, neproveden};
    EXPECT_EQ(beh.Log.filter(QRegularExpression(QStringLiteral("^Edit1="))), ocekavane) << beh.Log.join('\n').toStdString();
    // The message names the folder that could not be made, which is the chosen one with PLAVAXML
    // appended.
    EXPECT_TRUE(beh.Log.contains(QStringLiteral("DIALOG Chyba | Nelze vytořit adresář \"/proc/nelze/PLAVAXML\". | OK")))
        << beh.Log.join('\n').toStdString();
}

} // namespace
