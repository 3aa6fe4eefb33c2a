// A unit exported into exchange files: a small tree is imported from lines,
// exported, and the written files are read back as text.
#include "forest/unit/fstexport.h"
#include "forest/unit/fstimport.h"

#include "forest/model/tests/modeltree.h"
#include "forest/unit/tests/fstfiles.h"
#include "platform/text/codepage.h"
#include "storage/fst/fstreader.h"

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
    // A missing row or column gives an empty string instead of a failure: indexOf returns -1 and
    // value() answers an index out of range with a default. An expected empty value therefore says
    // something only together with a check of Sloupce.
    QString Hodnota(int radek, const char* sloupec) const { return Radky.value(radek).value(Sloupce.indexOf(QLatin1String(sloupec))); }
};

// Tests import small record files from vstup_ into lhc_, export that tree below vystup_ and read
// the result back. Input and output have separate directories, so a listing of the target shows
// only what the export left there.
class FstExport : public ModelTest {
protected:
    // Repeated calls add to the same lhc_, so stands from PP.FST can be followed by the records of
    // BZL.FST that belong to them.
    void Importuj(const char* jmeno, const QStringList& sloupce, const QStringList& radky)
    {
        const QString soubor = ZapisSouborFST(vstup_.path(), jmeno, sloupce, radky);
        storage::TPrenasecZeStandarduData ctenar(soubor);
        TImportStandardPP_FST import;
        import.JmenoTextFile = QLatin1String(jmeno);
        import.LesniCelek = lhc_.get();
        // One record is read before Konec is first asked and another after each import, so the end
        // is noticed before anything is imported from it.
        for (ctenar.NactiDalsiRadek(); !ctenar.Konec(); ctenar.NactiDalsiRadek())
            import.Importuj(ctenar);
    }

    // Exports the current compartment of the unit.
    bool Exportuj(QString& chyba)
    {
        TExportCelkuFST exportFST(cil(), QStringLiteral("1999"));
        if (!exportFST.Zacni(*lhc_, QStringLiteral("/data/ZDROJ"), chyba))
            return false;
        // The tests here import compartment 7 only, so one call covers the whole unit; further
        // compartments would each need their own call.
        exportFST.PridejOddeleni(*lhc_->GetOddeleniMN()->Aktualni<TOddeleni>());
        return exportFST.Dokonci(chyba);
    }

    // Reads a written data file; every count of its header is checked
    // against what follows it.
    TSoubor Precti(const char* jmeno)
    {
        QFile f(QDir(cil()).filePath(QLatin1String(jmeno)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno;
        QStringList radky = platform::FromCp852(f.readAll()).split(QStringLiteral("\r\n"));
        // Splitting after the final CR LF leaves one empty piece. takeLast checks it and also
        // removes it, which the record count below depends on.
        EXPECT_EQ(radky.takeLast(), QString()) << "every line ends with CR LF";
        EXPECT_GE(radky.size(), 4);
        EXPECT_EQ(radky.value(0), QStringLiteral("@"));
        EXPECT_EQ(radky.value(1), QStringLiteral("&"));
        const int n = radky.value(2).toInt();
        TSoubor s;
        s.Sloupce = radky.mid(3, n);
        const int m = radky.value(3 + n).toInt();
        // Two marker lines and two counts make the 4. For MAJ.FST with 12 columns and 3 records
        // there are 19 lines: names at indexes 3 to 14, the record count at 15, records from 16,
        // and 19 - 4 - 12 = 3.
        EXPECT_EQ(radky.size() - 4 - n, m) << jmeno;
        for (const QString& r : radky.mid(4 + n)) {
            s.Radky << r.split(QLatin1Char('@'));
            // A separator left inside a value would add a piece here, so shifted columns show up
            // in every test that reads the file.
            EXPECT_EQ(s.Radky.last().size(), n) << jmeno << ": " << r.toStdString();
        }
        return s;
    }

    // The fixture does not create this directory: the export has to, and a test can check that it
    // did not.
    QString cil() const { return vystup_.filePath(QStringLiteral("PLAVA")); }

    QTemporaryDir vstup_, vystup_;
    framework::TOwned<TLHC> lhc_{new TLHCMoje()};
};

TEST_F(FstExport, RecordsCarryTheTreeAndTheHeaderCountsThem)
{
    // The first three records share storey 1 of one stand group; the last opens storey 2 with no
    // species and no share.
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "KATEGORIE", "POR_TEXT", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
             {"601@7@a@1@10&21@první@1@1@SM@100", "601@7@a@1@10&21@první@1@1@BK@0", "601@7@a@1@10&21@první@1@1@JD@0",
              "601@7@a@1@10&21@první@1@2@@"});
    Importuj("BZL.FST", {"ODD", "DIL", "POR", "BZL"}, {"7@a@1@3"});
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();

    const TSoubor pp = Precti("PP.FST");
    EXPECT_EQ(pp.Sloupce, SloupcePP_FST());
    ASSERT_EQ(pp.Radky.size(), 4); // three species rows and the storey without one
    EXPECT_EQ(pp.Hodnota(0, "LHC_KOD"), QStringLiteral("601"));
    EXPECT_EQ(pp.Hodnota(0, "ODD"), QStringLiteral("7"));
    // The & is kept in this column, while in POR_TEXT it is expected to become a blank.
    EXPECT_EQ(pp.Hodnota(0, "KATEGORIE"), QStringLiteral("10&21"));
    EXPECT_EQ(pp.Hodnota(0, "POR_TEXT"), QStringLiteral("první"));
    // The shares are made whole: 100, 0, 0 is written as 98, 1, 1.
    QStringList zastoupeni;
    for (int i = 0; i < 3; ++i)
        zastoupeni << pp.Hodnota(i, "DR_ZKR") + QLatin1Char('=') + pp.Hodnota(i, "ZAST");
    // Sorted so that the test does not depend on the order of species within the storey.
    zastoupeni.sort();
    // Each zero share is raised to 1 and SM gives up those 2, so the sum stays 100.
    EXPECT_EQ(zastoupeni, QStringList({"BK=1", "JD=1", "SM=98"}));
    EXPECT_EQ(pp.Hodnota(3, "ETAZ").trimmed(), QStringLiteral("2")); // the designation as stored
    EXPECT_EQ(pp.Hodnota(3, "DR_ZKR"), QString());
    EXPECT_EQ(pp.Hodnota(3, "ZAST"), QString());

    const TSoubor bzl = Precti("BZL.FST");
    ASSERT_EQ(bzl.Radky.size(), 1);
    EXPECT_EQ(bzl.Hodnota(0, "BZL"), QStringLiteral("3"));
    // A file without records is still written with its columns and a count of 0, otherwise Precti
    // would fail.
    EXPECT_EQ(Precti("JP.FST").Radky.size(), 0);
    EXPECT_EQ(Precti("OST.FST").Radky.size(), 0);
    const TSoubor lhc = Precti("LHC.FST");
    ASSERT_EQ(lhc.Radky.size(), 1);
    EXPECT_EQ(lhc.Hodnota(0, "LHC_KOD"), QStringLiteral("601"));

    // The catalogue lists every other file of the set, and nothing else is left.
    QFile katalog(QDir(cil()).filePath(QStringLiteral("KATALOG.FST")));
    ASSERT_TRUE(katalog.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromLatin1(katalog.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(radky.mid(0, 3), QStringList({"1999", ",", "7"}));
    // The seven files counted in the catalogue and KATALOG.FST itself make eight; a leftover
    // temporary file would make nine.
    EXPECT_EQ(QDir(cil()).entryList(QDir::Files).size(), 8);

    QFile ciselnik(QDir(cil()).filePath(QStringLiteral("cis_018.FST")));
    ASSERT_TRUE(ciselnik.open(QIODevice::ReadOnly));
    // Two columns, KOD and POPIS, then one record: code 601 followed by an empty text, hence the @
    // at its end.
    EXPECT_EQ(ciselnik.readAll(), QByteArray("LHC\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n601@\r\n"));
}

TEST_F(FstExport, TextsWithSeparatorsAreBlanked)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "POR_TEXT", "PSK", "ETAZ", "DR_ZKR"}, {"601@7@a@1@x@1@1@SM"});
    // The @ is set on the tree directly, because in an imported line it would be read as the end
    // of a value.
    lhc_->GetOddeleniMN()->Aktualni<TOddeleni>()->DilecMN()->Element(0)->SetPropertyAsString(QStringLiteral("DIL"),
                                                                                              QStringLiteral("a@b"));
    auto* porost = dynamic_cast<TDilec*>(lhc_->GetOddeleniMN()->Aktualni<TOddeleni>()->DilecMN()->Element(0))->GetPorostMN()->Element(0);
    dynamic_cast<TPorost*>(porost)->PorText()->Lines = QStringList({"  jedna & dvě ", "tři@"});
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();
    const TSoubor pp = Precti("PP.FST"); // also checks that no column shifted
    ASSERT_EQ(pp.Radky.size(), 1);
    EXPECT_EQ(pp.Hodnota(0, "DIL"), QStringLiteral("a b"));
    // Three blanks follow "jedna": the two around the & and the one replacing it. Two precede
    // "tři": the stored trailing blank and one for the line break. The leading blanks are dropped
    // but the blank replacing the last @ stays, so trimming after the replacement would break
    // this.
    EXPECT_EQ(pp.Hodnota(0, "POR_TEXT"), QStringLiteral("jedna   dvě  tři "));
    EXPECT_EQ(pp.Hodnota(0, "DR_ZKR"), QStringLiteral("SM"));
}

TEST_F(FstExport, OwnerListHasOneRecordPerOwnerKindAndCadastre)
{
    // Owner 3 of kinds 1 and 2 in one cadastre, owner 3 of kind 1 again.
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "MAJ_KOD", "MAJ_DRUH", "PSK", "KU_KOD", "ETAZ"},
             {"601@7@a@1@3@1@1@5000@1", "601@7@a@2@3@2@1@5000@1", "601@7@a@3@3@1@1@5000@1", "601@7@a@3@3@1@2@6000@1"});
    QString chyba;
    ASSERT_TRUE(Exportuj(chyba)) << chyba.toStdString();
    const TSoubor maj = Precti("MAJ.FST");
    EXPECT_EQ(maj.Sloupce, QStringList({"LHC_KOD", "MAJ_KOD", "KU_KOD", "MAJ_NAZ", "MAJ_DRUH", "LV", "PARCIS", "PARPOD",
                                        "PARDIL", "PARVYM", "DRUH_POZ", "PUPFL"}));
    QStringList trojice;
    for (int i = 0; i < maj.Radky.size(); ++i)
        trojice << maj.Hodnota(i, "MAJ_KOD") + QLatin1Char('/') + maj.Hodnota(i, "MAJ_DRUH") + QLatin1Char('/') +
                       maj.Hodnota(i, "KU_KOD") + QLatin1Char('/') + maj.Hodnota(i, "LV");
    // Four records give three owners. Stand 1 and the first group of stand 3 both give 3/1/5000,
    // which is listed once; stand 2 differs by kind and the second group of stand 3 by cadastre.
    // The order is that of first appearance.
    EXPECT_EQ(trojice, QStringList({"3/1/5000/0", "3/2/5000/0", "3/1/6000/0"}));
}

TEST_F(FstExport, NoFellingMaximumOrNoDirectoryWritesNothing)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ"}, {"601@7@a@1@1@1"});
    lhc_->ETAT_TO = -1;
    QString chyba;
    EXPECT_FALSE(Exportuj(chyba));
    EXPECT_EQ(chyba, QStringLiteral("Na datech \"%1\" není zadana maximální těžba. Použij program SORVEK.")
                         .arg(QDir::toNativeSeparators(QStringLiteral("/data/ZDROJ"))));
    // Not even the directory may appear, so the felling maximum has to be checked before the
    // directory is made.
    EXPECT_FALSE(QDir(cil()).exists());

    // A file where the directory should be: a message naming it, no file.
    lhc_->ETAT_TO = 0;
    // A plain file on the target's path makes creating the directory fail. ETAT_TO is 0 by now,
    // which counts as a given maximum and lets the export get this far.
    QFile zabrano(cil());
    ASSERT_TRUE(zabrano.open(QIODevice::WriteOnly));
    zabrano.close();
    chyba.clear();
    EXPECT_FALSE(Exportuj(chyba));
    EXPECT_TRUE(chyba.contains(QDir::toNativeSeparators(cil()))) << chyba.toStdString();
    EXPECT_EQ(QDir(vystup_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"PLAVA"}));
}

TEST_F(FstExport, AnAbandonedExportLeavesNoFile)
{
    Importuj("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ"}, {"601@7@a@1@1@1"});
    {
        // Leaving the inner block destroys the exporter without Dokonci, after a compartment has
        // already been added; that is the abandoned export.
        TExportCelkuFST exportFST(cil(), QStringLiteral("1999"));
        QString chyba;
        ASSERT_TRUE(exportFST.Zacni(*lhc_, QString(), chyba));
        exportFST.PridejOddeleni(*lhc_->GetOddeleniMN()->Aktualni<TOddeleni>());
    }
    // Only files are checked; the directory made by Zacni may remain.
    EXPECT_EQ(QDir(cil()).entryList(QDir::Files), QStringList());
}

} // namespace
} // namespace forest
