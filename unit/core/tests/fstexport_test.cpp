// A unit exported into exchange files: a small tree is imported from lines,
// exported, and the written files are read back as text.
#include "unit/core/fstexport.h"
#include "unit/core/fstimport.h"
#include "unit/core/seznamystandardu.h"
#include "forest/model/poctycelku.h"
#include "unit/core/unittools.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/tests/modeltree.h"
#include "unit/core/tests/fstfiles.h"
#include "storage/fst/fsttext.h"
#include "framework/kernel/stringlist.h"
#include "storage/fst/fstreader.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace forest {
namespace {

// A data file as read back: its columns and its records split into values.
struct TSoubor {
    QStringList Sloupce;
    QList<QStringList> Radky;
    // An unknown column gives index -1, and value() then returns an empty string, as it does for a
    // row past the end. A misspelt column therefore looks like an empty value, so tests that
    // expect an empty string lean on a separate check of Sloupce or of the row count.
    QString Hodnota(int radek, const char* sloupec) const { return Radky.value(radek).value(Sloupce.indexOf(QLatin1String(sloupec))); }
};

// Each test imports lines onto lhc_, may change the tree by hand, exports into cil() and reads the
// result back. Precti takes the file apart as plain text and so checks the layout itself, while
// PrectiCtenarem goes through the program's own reader and checks that the two sides agree.
class FstExport : public ModelTest {
protected:
    void Importuj(const char* jmeno, const QStringList& sloupce, const QStringList& radky)
    {
        const QString soubor = ZapisSouborFST(vstup_.path(), jmeno, sloupce, radky);
        storage::TPrenasecZeStandarduData ctenar(soubor);
        // The import object is new on every call, so what one call leaves for the next is only the
        // tree in lhc_. That is why tests import PP.FST first and let BZL.FST or JP.FST find the
        // same compartment and stand by their designations.
        TImportStandardPP_FST import;
        import.JmenoTextFile = QLatin1String(jmeno);
        import.LesniCelek = lhc_.get();
        // The reader must be advanced once before Konec() is asked, and again after each line. The
        // loop has the same shape wherever these tests use the reader.
        for (ctenar.NactiDalsiRadek(); !ctenar.Konec(); ctenar.NactiDalsiRadek())
            import.Importuj(ctenar);
    }

    // Exports the current compartment of the unit.
    bool Exportuj(QString& chyba, TVerzeFST verze = TVerzeFST::Rok1999, TSeznamyStandarduFST* seznamy = nullptr)
    {
        TExportCelkuFST exportFST(cil(), verze, seznamy);
        // The second argument is the source directory, which the exporter uses only in messages as
        // far as these tests see; the refusal for a missing felling maximum quotes it.
        if (!exportFST.Zacni(*lhc_, QStringLiteral("/data/ZDROJ"), chyba))
            return false;
        // Only the current compartment is handed over. A test that imports several compartments
        // would find just the last selected one in the files.
        exportFST.PridejOddeleni(*lhc_->GetOddeleniMN()->Aktualni<TOddeleni>());
        // The files count as written only after Dokonci. Leaving without it discards the export,
        // which AnAbandonedExportLeavesNoFile relies on.
        return exportFST.Dokonci(chyba);
    }

    // Reads a written data file; every count of its header is checked
    // against what follows it.
    TSoubor Precti(const char* jmeno)
    {
        QFile f(QDir(cil()).filePath(QLatin1String(jmeno)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno;
        // Text ending in CR LF splits into its lines plus one empty part, which takeLast removes
        // in the next check. split() never returns an empty list, so there is a part to take even
        // when the file is empty.
        QStringList radky = storage::TextZFST(f.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(radky.takeLast(), QString()) << "every line ends with CR LF";
        // The smallest valid file has four lines: the two separators, the column count and the
        // record count.
        EXPECT_GE(radky.size(), 4);
        EXPECT_EQ(radky.value(0), QStringLiteral("@"));
        EXPECT_EQ(radky.value(1), QStringLiteral("&"));
        // The column count n stands on the third line, the n names follow it, and the record count
        // comes right after them. With two columns and one record the lines are "@", "&", "2", two
        // names, "1" and the record: 7 lines, and 7 - 4 - 2 gives the 1 announced.
        const int n = radky.value(2).toInt();
        TSoubor s;
        s.Sloupce = radky.mid(3, n);
        const int m = radky.value(3 + n).toInt();
        EXPECT_EQ(radky.size() - 4 - n, m) << jmeno;
        for (const QString& r : radky.mid(4 + n)) {
            s.Radky << r.split(QLatin1Char('@'));
            // Splitting an empty string gives one empty part, not none, so the size comparison
            // below would fail for n = 0. Such a record is compared as a whole line instead.
            if (n == 0)
                EXPECT_EQ(r, QString()) << jmeno << ": a header of no columns has empty records";
            else
                EXPECT_EQ(s.Radky.last().size(), n) << jmeno << ": " << r.toStdString();
        }
        return s;
    }

    // The fixture only names this directory and never creates it. The exporter has to do that, so
    // tests can check that a refused export leaves no directory behind, or put a plain file in its
    // place.
    QString cil() const { return vystup_.filePath(QStringLiteral("PLAVA")); }

    // The unit's export list with these columns.
    void ExportniSeznam(const QStringList& sloupce)
    {
        // The list hangs on the unit, so it has to be attached after any reset of lhc_ and before
        // Exportuj.
        auto* seznam = new TLesniStringListElement;
        seznam->SetStringListElement(new framework::TStringListElement);
        seznam->SetName(QStringLiteral("SeznamExportStandard"));
        for (const QString& s : sloupce)
            seznam->StringListElement()->AddItem(s, QStringLiteral("NE"));
        lhc_->SetNextElement(seznam);
    }

    // A written data file read back with the exchange-file reader: its
    // columns, and per record the values by column name.
    QList<QHash<QString, QString>> PrectiCtenarem(const char* jmeno, QStringList* sloupce = nullptr)
    {
        storage::TPrenasecZeStandarduData ctenar(QDir(cil()).filePath(QLatin1String(jmeno)));
        EXPECT_TRUE(ctenar.Chyba().isEmpty()) << jmeno;
        if (sloupce)
            *sloupce = ctenar.NosicHlavicka().Jmena;
        QList<QHash<QString, QString>> radky;
        for (ctenar.NactiDalsiRadek(); !ctenar.Konec(); ctenar.NactiDalsiRadek()) {
            QHash<QString, QString> r;
            // Values are matched to names by position. Hodnoty.value(i) yields an empty string
            // when a record is shorter than the header, so a short record shows up as empty values
            // here and not as a failure; Precti is the one that checks the number of values.
            for (int i = 0; i < ctenar.PocetHodnotHlavicky(); ++i)
                r.insert(ctenar.NosicHlavicka().Jmena[i], ctenar.NosicHlavicka().Hodnoty.value(i));
            radky << r;
        }
        // The number of records actually read must equal the number the reader reports for the
        // file.
        EXPECT_EQ(radky.size(), ctenar.PocetDatovychRadku()) << jmeno;
        return radky;
    }

    // Needs a compartment in the unit, so call it only after an import has made one.
    TOddeleni& Oddeleni() { return *lhc_->GetOddeleniMN()->Aktualni<TOddeleni>(); }
    // Picks by position from 0 in the current compartment, not by designation. The subdivision and
    // the stand must exist already, because the casts are dereferenced directly.
    TPorost& Porost(int dilec = 0, int porost = 0)
    {
        auto* d = dynamic_cast<TDilec*>(Oddeleni().DilecMN()->Element(dilec));
        return *dynamic_cast<TPorost*>(d->GetPorostMN()->Element(porost));
    }

    // Input and output are kept in separate directories, so the lists and counts of files in the
    // output see nothing the test itself wrote as input.
    QTemporaryDir vstup_, vystup_;
    // Declared before lhc_ on purpose: members are destroyed in reverse order, so the unit and its
    // code lists go first, while the tables they were given as plain pointers still exist.
    std::vector<framework::TOwned<TTabulka>> tabulky_; // attached to the unit's code lists
    framework::TOwned<TLHC> lhc_{new TLHCMoje()};
};

TEST_F(FstExport, RecordsCarryTheTreeAndTheHeaderCountsThem)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "KATEGORIE", "POR_TEXT", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
             {"601@7@a@1@10&21@první@1@1@SM@100", "601@7@a@1@10&21@první@1@1@BK@0", "601@7@a@1@10&21@první@1@1@JD@0",
              "601@7@a@1@10&21@první@1@2@@"});
    // The line names the stand 7/a/1 made by the PP.FST import, so the row joins that stand.
    Importuj("BZL.FST", {"ODD", "DIL", "POR", "BZL"}, {"7@a@1@3"});
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();

    const TSoubor pp = Precti("PP.FST");
    EXPECT_EQ(pp.Sloupce, SloupcePP_FST());
    ASSERT_EQ(pp.Radky.size(), 4); // three species rows and the storey without one
    EXPECT_EQ(pp.Hodnota(0, "LHC_KOD"), QStringLiteral("601"));
    EXPECT_EQ(pp.Hodnota(0, "ODD"), QStringLiteral("7"));
    EXPECT_EQ(pp.Hodnota(0, "KATEGORIE"), QStringLiteral("10&21"));
    EXPECT_EQ(pp.Hodnota(0, "POR_TEXT"), QStringLiteral("první"));
    // The shares are made whole: 100, 0, 0 is written as 98, 1, 1.
    QStringList zastoupeni;
    for (int i = 0; i < 3; ++i)
        zastoupeni << pp.Hodnota(i, "DR_ZKR") + QLatin1Char('=') + pp.Hodnota(i, "ZAST");
    // Sorting makes the check independent of the order of the species. The loop still expects the
    // three species rows to come before the storey without species, which is read as row 3 below.
    zastoupeni.sort();
    EXPECT_EQ(zastoupeni, QStringList({"BK=1", "JD=1", "SM=98"}));
    EXPECT_EQ(pp.Hodnota(3, "ETAZ").trimmed(), QStringLiteral("2")); // the designation as stored
    EXPECT_EQ(pp.Hodnota(3, "DR_ZKR"), QString());
    EXPECT_EQ(pp.Hodnota(3, "ZAST"), QString());

    const TSoubor bzl = Precti("BZL.FST");
    ASSERT_EQ(bzl.Radky.size(), 1);
    EXPECT_EQ(bzl.Hodnota(0, "BZL"), QStringLiteral("3"));
    // Files without records are still written. Reading them with Precti also checks that their
    // header is complete and announces zero records.
    EXPECT_EQ(Precti("JP.FST").Radky.size(), 0);
    EXPECT_EQ(Precti("OST.FST").Radky.size(), 0);
    const TSoubor lhc = Precti("LHC.FST");
    ASSERT_EQ(lhc.Radky.size(), 1);
    EXPECT_EQ(lhc.Hodnota(0, "LHC_KOD"), QStringLiteral("601"));

    // The catalogue lists every other file of the set, and nothing else is left.
    QFile katalog(QDir(cil()).filePath(QStringLiteral("KATALOG.FST")));
    ASSERT_TRUE(katalog.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromLatin1(katalog.readAll()).split(QStringLiteral("\r\n"));
    // The third line of the catalogue is the number of files it lists. It leaves itself out, so 7
    // here agrees with the 8 files found in the directory below.
    EXPECT_EQ(radky.mid(0, 3), QStringList({"1999", ",", "7"}));
    EXPECT_EQ(QDir(cil()).entryList(QDir::Files).size(), 8);

    QFile ciselnik(QDir(cil()).filePath(QStringLiteral("cis_018.FST")));
    ASSERT_TRUE(ciselnik.open(QIODevice::ReadOnly));
    // A code list has its own layout: the list's name, the column count and names, then the
    // separator, the record count and the records. The one record is "601@", the unit's code with
    // an empty second value.
    EXPECT_EQ(ciselnik.readAll(), QByteArray("LHC\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n601@\r\n"));
}

TEST_F(FstExport, TextsWithSeparatorsAreBlanked)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "POR_TEXT", "PSK", "ETAZ", "DR_ZKR"}, {"601@7@a@1@x@1@1@SM"});
    // The designation is set on the tree because it cannot come through the import: an "@" inside
    // an input line would end the value and shift the columns after it.
    lhc_->GetOddeleniMN()->Aktualni<TOddeleni>()->DilecMN()->Element(0)->SetPropertyAsString(QStringLiteral("DIL"),
                                                                                              QStringLiteral("a@b"));
    auto* porost = dynamic_cast<TDilec*>(lhc_->GetOddeleniMN()->Aktualni<TOddeleni>()->DilecMN()->Element(0))->GetPorostMN()->Element(0);
    dynamic_cast<TPorost*>(porost)->PorText()->Lines = QStringList({"  jedna & dvě ", "tři@"});
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();
    const TSoubor pp = Precti("PP.FST"); // also checks that no column shifted
    ASSERT_EQ(pp.Radky.size(), 1);
    EXPECT_EQ(pp.Hodnota(0, "DIL"), QStringLiteral("a b"));
    // The two lines are joined by one blank and both separators become blanks. "jedna & dvě "
    // gives three blanks in the middle, its trailing blank and the joining one make two before
    // "tři", and the "@" leaves the blank at the end. The blanks at the very start are dropped.
    EXPECT_EQ(pp.Hodnota(0, "POR_TEXT"), QStringLiteral("jedna   dvě  tři "));
    EXPECT_EQ(pp.Hodnota(0, "DR_ZKR"), QStringLiteral("SM"));
}

TEST_F(FstExport, OwnerListHasOneRecordPerOwnerKindAndCadastreInGroupingOrder)
{
    // Owner 3 of kinds 1 and 2 in cadastre 5000 and of kind 1 in 6000, owner
    // 8 met between them; only owner 3 is in the owner table.
    RegisterForestCodelistClasses();
    auto* ciselnik = new tciselnik();
    lhc_->SetNextElement(ciselnik);
    vzorky::VytvorTabulku(vstup_.filePath(QStringLiteral("MAJETKY.DB")), {"MAJ_KOD:I", "MAJ_NAZ:A40"}, 1,
                          {{"3", "Obec Lhota"}});
    // The code list receives only a pointer in the call below, so the table is stored in the
    // fixture to outlive it.
    tabulky_.push_back(vzorky::Tabulka(vstup_.path(), QStringLiteral("MAJETKY.DB")));
    ciselnik->PripojTabulku(TCis::tb_Majetky, tabulky_.back().get());
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "MAJ_KOD", "MAJ_DRUH", "PSK", "KU_KOD", "ETAZ"},
             {"601@7@a@1@3@1@1@5000@1", "601@7@a@2@8@1@1@5000@1", "601@7@a@3@3@2@1@5000@1",
              "601@7@a@4@3@1@1@5000@1", "601@7@a@4@3@1@2@6000@1"});
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();
    const TSoubor maj = Precti("MAJ.FST");
    EXPECT_EQ(maj.Sloupce, QStringList({"LHC_KOD", "MAJ_KOD", "KU_KOD", "MAJ_NAZ", "MAJ_DRUH", "LV", "PARCIS", "PARPOD",
                                        "PARDIL", "PARVYM", "DRUH_POZ", "PUPFL"}));
    QStringList zaznamy;
    for (int i = 0; i < maj.Radky.size(); ++i)
        zaznamy << QStringList{maj.Hodnota(i, "MAJ_KOD"), maj.Hodnota(i, "MAJ_DRUH"), maj.Hodnota(i, "KU_KOD"),
                               maj.Hodnota(i, "LV"), maj.Hodnota(i, "MAJ_NAZ")}
                       .join(QLatin1Char('/'));
    // Five lines give four records, because stand 1 and the first group of stand 4 share owner 3,
    // kind 1 and cadastre 5000. The order is by owner, then kind, then cadastre: 3/1/6000 precedes
    // 3/2/5000 although it was met later. Owner 8 has no row in the table, so a text ending in its
    // code takes the place of the name.
    EXPECT_EQ(zaznamy, QStringList({"3/1/5000/0/Obec Lhota", "3/1/6000/0/Obec Lhota", "3/2/5000/0/Obec Lhota",
                                    "8/1/5000/0/*zz2*8"}));

    // The grouping by owner, kind and cadastre counts the same lines, and
    // is kept by the unit header.
    framework::TOwnerEntity* kat = GetKatDleMaj(*lhc_);
    // A second call must return the same object and not build a new grouping, otherwise what is
    // added through one pointer would be lost to later callers.
    EXPECT_EQ(GetKatDleMaj(*lhc_), kat);
    PridejDoKatDleMaj(*kat, Oddeleni());
    EXPECT_EQ(kat->Name(), QStringLiteral("KatDleMaj"));
    EXPECT_EQ(PocetMajitelu(*kat), maj.Radky.size());
}

TEST_F(FstExport, NoFellingMaximumOrNoDirectoryWritesNothing)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ"}, {"601@7@a@1@1@1"});
    // A value of -1 stands for a maximum that was not entered and stops the export. Zero is a
    // valid maximum: the second half of the test gets past this check with it and fails only on
    // the directory.
    lhc_->ETAT_TO = -1;
    QString chyba;
    EXPECT_FALSE(Exportuj(chyba));
    EXPECT_EQ(chyba, QStringLiteral("Na datech \"%1\" není zadana maximální těžba. Použij program SORVEK.")
                         .arg(QDir::toNativeSeparators(QStringLiteral("/data/ZDROJ"))));
    // The refusal has to come before anything touches the disk, so even the target directory must
    // be absent.
    EXPECT_FALSE(QDir(cil()).exists());

    // A file where the directory should be: a message naming it, no file.
    lhc_->ETAT_TO = 0;
    QFile zabrano(cil());
    ASSERT_TRUE(zabrano.open(QIODevice::WriteOnly));
    zabrano.close();
    // Cleared so that the text checked below can only come from the second attempt.
    chyba.clear();
    EXPECT_FALSE(Exportuj(chyba));
    EXPECT_TRUE(chyba.contains(QDir::toNativeSeparators(cil()))) << chyba.toStdString();
    EXPECT_EQ(QDir(vystup_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"PLAVA"}));
}

TEST_F(FstExport, AnAbandonedExportLeavesNoFile)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ"}, {"601@7@a@1@1@1"});
    {
        // The inner block ends the exporter's life without Dokonci, after a compartment has been
        // added. Its destruction has to remove whatever was written up to then.
        TExportCelkuFST exportFST(cil(), QStringLiteral("1999"));
        QString chyba;
        ASSERT_TRUE(exportFST.Zacni(*lhc_, QString(), chyba));
        exportFST.PridejOddeleni(*lhc_->GetOddeleniMN()->Aktualni<TOddeleni>());
    }
    // entryList also returns an empty list for a directory that does not exist, so this checks the
    // files only and leaves open whether the directory remains.
    EXPECT_EQ(QDir(cil()).entryList(QDir::Files), QStringList());
}

TEST_F(FstExport, TheExportListDecidesWhichColumnsEveryFileCarries)
{
    // One case: the columns in the unit's export list, the header expected in each of three files,
    // and the values of the first PP.FST record.
    struct TPripad {
        QStringList Export;
        QStringList SloupcePP, SloupceBZL, SloupceLHC;
        QStringList PrvniPP;
    };
    const TPripad pripady[] = {
        // Names in any case; the header in record order, not the list's.
        {{"zast", "BZL", "DR_ZKR", "ODD", "LHC_NAZ"}, {"ODD", "DR_ZKR", "ZAST"}, {"ODD", "BZL"}, {"LHC_NAZ"}, {"7", "SM", "60"}},
        // No column of PP.FST: a header of none and one empty line a record.
        {{"LHC_NAZ"}, {}, {}, {"LHC_NAZ"}, {""}},
    };
    for (const TPripad& p : pripady) {
        // A new unit for each case drops the previous tree and the export list attached to it. The
        // output directory is not emptied, so the second export also has to replace the files of
        // the first.
        lhc_.reset(new TLHCMoje());
        Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
                 {"601@7@a@1@1@1@SM@60", "601@7@a@1@1@1@BK@40", "601@7@a@1@1@2@@"});
        Importuj("BZL.FST", {"ODD", "DIL", "POR", "BZL"}, {"7@a@1@3"});
        ExportniSeznam(p.Export);
        QString chyba;
        ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();
        const TSoubor pp = Precti("PP.FST"); // every line has as many values as the header columns
        EXPECT_EQ(pp.Sloupce, p.SloupcePP);
        ASSERT_EQ(pp.Radky.size(), 3);
        EXPECT_EQ(pp.Radky[0], p.PrvniPP);
        EXPECT_EQ(Precti("BZL.FST").Sloupce, p.SloupceBZL);
        EXPECT_EQ(Precti("LHC.FST").Sloupce, p.SloupceLHC);
        // The list stays marked for the last file written, PP.FST.
        auto* drevina = dynamic_cast<TEtaz*>(dynamic_cast<TPorostniSkupina*>(Porost().GetPorostniSkupinaMN()->Element(0))
                                                 ->GetEtazMN()->Element(0))->GetDrevinaMN()->Element(0);
        EXPECT_EQ(dynamic_cast<TObecnyLesniPrvek*>(drevina)->ExportovatSloupec(QStringLiteral("DR_ZKR")),
                  p.Export.contains("DR_ZKR"));
        // False even in the first case, where the list does contain BZL: the marks are set anew
        // for each file, and PP.FST has no such column.
        EXPECT_FALSE(dynamic_cast<TObecnyLesniPrvek*>(drevina)->ExportovatSloupec(QStringLiteral("BZL")));
    }
}

TEST_F(FstExport, AStandardListOutOfOrderStillGivesAMatchingHeader)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"}, {"601@7@a@1@1@1@SM@100"});
    QTemporaryDir program;
    QFile ini(program.filePath(QStringLiteral("zevlo.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // This order differs from the order in which a record is written, and NEZNAMY is a name no
    // record knows. If the header simply copied the list, the values would stand under the wrong
    // columns; reading them back by name below would show it.
    ini.write("[PolozkyStandarduPP_FST]\r\nZAST=\r\nNEZNAMY=\r\nDR_ZKR=\r\nODD=\r\n");
    // Closing writes the buffered text to disk before the lists are read from the file.
    ini.close();
    QFile exportni(program.filePath(QStringLiteral("UnivExp.ini")));
    ASSERT_TRUE(exportni.open(QIODevice::WriteOnly));
    exportni.write("[PolozkyStandardu_ExportDoStandardu]\r\nODD=\r\nZAST=\r\nDR_ZKR=\r\nNEZNAMY=\r\n");
    exportni.close();
    TSeznamyStandarduFST seznamy(*lhc_, {QStringLiteral("Zevlo98-Paradox"), ini.fileName(), program.path(), QString()});
    // Must exist before the export starts, so that the warnings raised on the way are collected
    // here for the check at the end of the test.
    platform::ScriptedInteraction ui; // the other files' sections are missing
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba, TVerzeFST::Rok1999, &seznamy)) << chyba.toStdString();
    QStringList sloupce;
    const auto pp = PrectiCtenarem("PP.FST", &sloupce);
    // A column no record carries is not listed; the rest in record order.
    EXPECT_EQ(sloupce, QStringList({"ODD", "DR_ZKR", "ZAST"}));
    ASSERT_EQ(pp.size(), 1);
    EXPECT_EQ(pp[0].value("DR_ZKR"), QStringLiteral("SM"));
    EXPECT_EQ(pp[0].value("ZAST"), QStringLiteral("100"));
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).join('\n').contains(QStringLiteral("PolozkyStandarduLHC_FST")));
}

TEST_F(FstExport, ParcelPartFilesCarryEveryOwnerOnce)
{
    // Group 1 with two parcel parts, group 2 with none, a non-forest and an
    // other-land row without parcel parts.
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "KU_KOD", "ETAZ"},
             {"601@7@a@1@1@5000@1", "601@7@a@1@2@5000@1"});
    Importuj("BZL.FST", {"ODD", "DIL", "POR", "BZL"}, {"7@a@1@3"});
    Importuj("JP.FST", {"ODD", "DIL", "POR", "JP", "DRUH_POZ"}, {"7@a@1@4@10"});
    auto* skupina = dynamic_cast<TPorostniSkupina*>(Porost().GetPorostniSkupinaMN()->Element(0));
    for (const char* parcela : {"12/1", "13"}) {
        auto* cp = New<TCastParcely>(skupina->GetCastParcelyMN(), QLatin1String(parcela));
        cp->PAR_CIS = QLatin1String(parcela);
        // Areas go out multiplied by 10000: 0.25 is expected as 2500 in PAR_P0.
        cp->Plocha0 = 0.25;
    }
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba, TVerzeFST::Rok2000)) << chyba.toStdString();

    QStringList sloupce;
    const auto cpp = PrectiCtenarem("CPP.FST", &sloupce);
    EXPECT_EQ(sloupce, SloupceCPP_FST());
    ASSERT_EQ(cpp.size(), 3);
    QStringList parcely;
    for (const auto& r : cpp)
        parcely << r.value("PSK") + QLatin1Char(':') + r.value("PAR_CIS") + QLatin1Char(':') + r.value("PAR_P0");
    // A group without parcel parts still gets one record, with an empty parcel number and a zero
    // area, so that it is not missing from the file. Two parts and one such record make the three
    // rows. The non-forest and other-land rows below follow the same rule.
    EXPECT_EQ(parcely, QStringList({"1:12/1:2500", "1:13:2500", "2::0"}));
    EXPECT_EQ(cpp[0].value("KU_KOD"), QStringLiteral("5000"));

    const auto cpb = PrectiCtenarem("CPB.FST", &sloupce);
    EXPECT_EQ(sloupce, SloupceCPB_FST());
    ASSERT_EQ(cpb.size(), 1);
    EXPECT_EQ(cpb[0].value("BZL"), QStringLiteral("3"));
    const auto cpj = PrectiCtenarem("CPJ.FST", &sloupce);
    EXPECT_EQ(sloupce, SloupceCPJ_FST());
    EXPECT_FALSE(sloupce.contains(QStringLiteral("JP_VYUZ"))); // the short form of the other-land row
    ASSERT_EQ(cpj.size(), 1);
    EXPECT_EQ(cpj[0].value("JP"), QStringLiteral("4"));
    EXPECT_EQ(cpj[0].value("DRUH_POZ"), QString()); // the parcel part's own, empty

    QFile katalog(QDir(cil()).filePath(QStringLiteral("KATALOG.FST")));
    ASSERT_TRUE(katalog.open(QIODevice::ReadOnly));
    // Ten files are listed, three more than the seven of the 1999 layout.
    EXPECT_TRUE(katalog.readAll().startsWith("2000\r\n,\r\n10\r\n"));

    // The unit-wide counts give the records each file holds: two storeys
    // without species rows are two PP lines.
    TPoctyCelku pocty;
    // The counts are taken from the tree alone and then compared with the files, so a change to
    // which records the export writes has to be made in the counting as well.
    pocty.Pridej(Oddeleni());
    EXPECT_EQ(pocty.DrevinyAHoliny, 2);
    EXPECT_EQ(pocty.DrevinyAHoliny, PrectiCtenarem("PP.FST").size());
    EXPECT_EQ(pocty.Bezlesi, 1);
    EXPECT_EQ(pocty.JinePozemky, 1);
    EXPECT_EQ(pocty.Ostatni, 0);
    EXPECT_EQ(pocty.CastiParcelSkupin, cpp.size());
    EXPECT_EQ(pocty.CastiParcelBezlesi, cpb.size());
    EXPECT_EQ(pocty.CastiParcelJinychPozemku, cpj.size());
}

TEST_F(FstExport, LayoutsDifferInTheirFiles)
{
    // One case: the layout, the INI name that selects the set, the files expected and the start of
    // the catalogue. The catalogue's number is always one less than the files expected, as it
    // omits itself; the Plava97 form also has no year line.
    struct TPripad {
        TVerzeFST Verze;
        const char* Ini; // the standard INI file beside the program
        QStringList Soubory;
        QByteArray Katalog;
    };
    const QStringList jadro = {"BZL.FST", "JP.FST", "KATALOG.FST", "PP.FST"};
    const TPripad pripady[] = {
        {TVerzeFST::Plava97, "zevlo.ini", jadro + QStringList{"MAJ.FST"}, ",\r\n4\r\n"},
        {TVerzeFST::Rok1999, "zevlo.ini", jadro + QStringList{"LHC.FST", "MAJ.FST", "OST.FST", "cis_018.FST"}, "1999\r\n,\r\n7\r\n"},
        {TVerzeFST::Rok1999, "GMB.INI", jadro + QStringList{"LHC.FST", "OST.FST", "cis_018.FST"}, "1999\r\n,\r\n6\r\n"},
        // The unit's directory rule: only "GMB.INI" in capitals is the GMB set.
        {TVerzeFST::Rok1999, "gmb.ini", jadro + QStringList{"LHC.FST", "MAJ.FST", "OST.FST", "cis_018.FST"}, "1999\r\n,\r\n7\r\n"},
        {TVerzeFST::Rok1999Z97, "zevlo.ini", jadro + QStringList{"LHC.FST", "MAJ.FST", "cis_018.FST"}, "1999\r\n,\r\n6\r\n"},
    };
    for (const TPripad& p : pripady) {
        QTemporaryDir program;
        // Layouts write different sets of files, so one left from the previous case, such as
        // LHC.FST, would appear as an extra file in the next.
        QDir(cil()).removeRecursively();
        lhc_.reset(new TLHCMoje());
        Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ"}, {"601@7@a@1@1@1"});
        // Only the path is passed and no file is created there; the name alone decides which set
        // is written.
        const QString ini = program.filePath(QLatin1String(p.Ini));
        TSeznamyStandarduFST seznamy(*lhc_, {QStringLiteral("Zevlo98-Paradox"), ini, program.path(), QString()});
        platform::ScriptedInteraction ui; // no INI file: empty lists
        QString chyba;
        ASSERT_TRUE(Exportuj(chyba, p.Verze, &seznamy)) << chyba.toStdString();
        QStringList soubory = QDir(cil()).entryList(QDir::Files);
        // Both lists are sorted the same way, because the directory listing may order
        // "cis_018.FST" among the names in capitals differently from a plain string sort.
        soubory.sort();
        QStringList ocekavane = p.Soubory;
        ocekavane.sort();
        EXPECT_EQ(soubory, ocekavane);
        QFile katalog(QDir(cil()).filePath(QStringLiteral("KATALOG.FST")));
        ASSERT_TRUE(katalog.open(QIODevice::ReadOnly));
        EXPECT_TRUE(katalog.readAll().startsWith(p.Katalog)) << p.Katalog.toStdString();
    }
}

} // namespace
} // namespace forest
