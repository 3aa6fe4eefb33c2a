// Writing exchange files: encodings, data files with their true record
// count, code lists and the catalogue; each read back by the readers.
#include "storage/fst/fstcodelist.h"
#include "storage/fst/fstreader.h"
#include "storage/fst/fstwriter.h"
#include "storage/fst/tests/fsttestfiles.h"

#include "platform/fs/atomicfile.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened gives empty bytes, so a missing file shows up as a failed
// comparison.
QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FstWriter, RealValues)
{
    // The number is first rounded to the given count of significant digits and then written with
    // two decimals: with 6 digits 12345.678 becomes 12345.7 and so "12345.70", with 8 digits
    // 1234567.891 becomes "1234567.90". When the whole part needs more digits than allowed, the
    // exponent form is used, as in "1.23457E6". A small negative that rounds to zero loses its
    // sign.
    struct {
        double hodnota;
        int cislic;
        const char* text;
    } const pripady[] = {
        {12345.678, 6, "12345.70"}, {0, 6, "0.00"},          {-0.001, 6, "0.00"},     {3.14159, 6, "3.14"},
        {-2.5, 6, "-2.50"},         {0.125, 6, "0.13"},      {999999.4, 6, "999999.00"}, {1234567.0, 6, "1.23457E6"},
        {1234567.891, 8, "1234567.90"}, {12.005, 6, "12.01"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(storage::RealFST(p.hodnota, p.cislic), QLatin1String(p.text)) << p.hodnota;
}

TEST(FstWriter, TextAndMultipleValues)
{
    // Each separator inside a text becomes one blank, since it would otherwise split the value
    // when read back.
    EXPECT_EQ(storage::TextFST(QStringLiteral("a@b&c")), QStringLiteral("a b c"));
    // Blank and empty items are dropped, the rest are cleaned like single texts and then joined:
    // "10" and "2@1" give "10&2 1".
    EXPECT_EQ(storage::NasobnaHodnotaFST({"10", " ", "2@1", ""}), QStringLiteral("10&2 1"));
    EXPECT_EQ(storage::NasobnaHodnotaFST({}), QString());
}

// The header counts the records written, whatever was expected beforehand;
// the reader gets back every value and column.
TEST(FstWriter, DataFileCountsWhatItWrote)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("PP.FST"));
    storage::TZapisovacDatFST z(cesta, {"ODD", "DIL", "POR", "LHC_NAZ"});
    z.PridejRadek({"1", "a", "1", storage::TextFST(QStringLiteral("Lesy @ Žďár"))});
    z.PridejRadek({"2", "b", "", ""});
    // The count stands in the header, ahead of the records, and is known only when the last one
    // has been added. The file itself therefore appears with Dokonci.
    EXPECT_FALSE(QFile::exists(cesta)); // only the records beside it so far
    QString chyba;
    ASSERT_TRUE(z.Dokonci(chyba)) << chyba.toStdString();
    EXPECT_TRUE(Obsah(cesta).startsWith("@\r\n&\r\n4\r\nODD\r\nDIL\r\nPOR\r\nLHC_NAZ\r\n2\r\n1@a@1@"));
    // Four columns need three separators, and none follows the last value, so two empty values at
    // the end leave "@@".
    EXPECT_TRUE(Obsah(cesta).endsWith("2@b@@\r\n"));
    // The records kept beside the file while writing are gone once it is finished.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList({"PP.FST"}));

    storage::TPrenasecZeStandarduData r(cesta);
    EXPECT_EQ(r.PocetDatovychRadku(), 2);
    // The "@" was replaced by a blank between two others, hence three blanks in the name.
    EXPECT_EQ(fsttest::Radky(r), QStringList({QStringLiteral("1|a|1|Lesy   Žďár"), QStringLiteral("2|b||")}));
}

// More records than one piece written to the file at a time: every record
// comes back whole and in order, letters converted in each.
TEST(FstWriter, ManyRecordsComeBackWholeAndInOrder)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("PP.FST"));
    storage::TZapisovacDatFST z(cesta, {"POR", "TEXT"});
    const QString text = QStringLiteral("Žďár – les,").repeated(20);
    const int pocet = 6000; // about 1.5 MB
    for (int i = 0; i < pocet; ++i)
        z.PridejRadek({QString::number(i), text});
    QString chyba;
    ASSERT_TRUE(z.Dokonci(chyba)) << chyba.toStdString();

    storage::TPrenasecZeStandarduData r(cesta);
    EXPECT_EQ(r.PocetDatovychRadku(), pocet);
    const QStringList radky = fsttest::Radky(r);
    // Must hold before single lines are picked by index below.
    ASSERT_EQ(radky.size(), pocet);
    // The dash is written as a plain hyphen, so the text read back differs from the original in
    // that one character.
    const QString zpet = QString(text).replace(QStringLiteral("–"), QStringLiteral("-"));
    for (int i : {0, 1, pocet / 2, pocet - 1})
        EXPECT_EQ(radky[i], QString::number(i) + QLatin1Char('|') + zpet) << i;
}

TEST(FstWriter, AFailedOrAbandonedWriteLeavesNoFile)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("JP.FST"));
    {
        storage::TZapisovacDatFST z(cesta, {"ODD"});
        z.PridejRadek({"1"});
    } // abandoned without Dokonci
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());

    // The hook refuses the final rename, so Dokonci fails after the records have been written.
    platform::SetBeforeRenameHookForTests([](const QString&) { return false; });
    storage::TZapisovacDatFST z(cesta, {"ODD"});
    z.PridejRadek({"1"});
    QString chyba;
    EXPECT_FALSE(z.Dokonci(chyba));
    // The hook outlives the writer, so it is removed at once; left in place it would go on
    // refusing later renames.
    platform::SetBeforeRenameHookForTests({});
    EXPECT_TRUE(chyba.contains(QStringLiteral("JP.FST"))) << chyba.toStdString();
    // The writer still exists here, so it is the failed Dokonci that has cleared up, not the
    // destructor as in the block above.
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());

    // The directory does not exist, but neither the constructor nor PridejRadek gives an answer
    // about it; the failure is learnt from Dokonci.
    storage::TZapisovacDatFST bezAdresare(tmp.filePath(QStringLiteral("NENI/BZL.FST")), {"ODD"});
    bezAdresare.PridejRadek({"1"});
    EXPECT_FALSE(bezAdresare.Dokonci(chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("BZL.FST")));
}

TEST(FstWriter, CodeListReadsBack)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("cis_018.FST"));
    QString chyba;
    ASSERT_TRUE(storage::ZapisCiselnikFST(cesta, QStringLiteral("LHC"), {"KOD", "POPIS"},
                                          {{"123", storage::TextFST(QStringLiteral("Řečice & okolí"))}}, chyba));
    EXPECT_TRUE(Obsah(cesta).startsWith("LHC\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n123@"));
    storage::TPrenasecZeStandarduCiselnik c(cesta);
    c.NactiDalsiRadek();
    ASSERT_FALSE(c.Konec());
    EXPECT_EQ(c.NosicHlavicka().Hodnoty, QStringList({"123", QStringLiteral("Řečice   okolí")}));
    // No event means that the column and line counts written in the header agree with the lines
    // the reader met.
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(FstWriter, CatalogueListsEveryOtherFileWithItsSize)
{
    QTemporaryDir tmp;
    QString chyba;
    // A list without lines is still a file with a header, and the catalogue has to name it.
    ASSERT_TRUE(storage::ZapisCiselnikFST(tmp.filePath(QStringLiteral("cis_003.FST")), QStringLiteral("DREVINY"), {"KOD"}, {}, chyba));
    storage::TZapisovacDatFST z(tmp.filePath(QStringLiteral("PP.FST")), {"ODD"});
    z.PridejRadek({"1"});
    ASSERT_TRUE(z.Dokonci(chyba));
    // This file is in the directory but must not appear in the expected catalogue or its count.
    QFile jiny(tmp.filePath(QStringLiteral("poznamka.txt")));
    ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));
    jiny.close();
    const QString dnes = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    // The second round runs with the KATALOG.FST of the first already there, so it also shows that
    // the catalogue leaves itself out. Without a year the first line is omitted and the file
    // begins with its separator.
    for (const QString& rok : {QStringLiteral("2000"), QString()}) {
        ASSERT_TRUE(storage::ZapisKatalogFST(tmp.path(), rok, chyba));
        // After the separator comes the number of files, here 2, then a line for each with name,
        // size in bytes and date, the day and month without leading zeros.
        const QByteArray cekany = (rok.isEmpty() ? QByteArray() : rok.toLatin1() + "\r\n") + ",\r\n2\r\ncis_003.FST,"
                                  + QByteArray::number(QFileInfo(tmp.filePath(QStringLiteral("cis_003.FST"))).size()) + ","
                                  + dnes.toLatin1() + "\r\nPP.FST,"
                                  + QByteArray::number(QFileInfo(tmp.filePath(QStringLiteral("PP.FST"))).size()) + ","
                                  + dnes.toLatin1() + "\r\n";
        EXPECT_EQ(Obsah(tmp.filePath(QStringLiteral("KATALOG.FST"))), cekany) << rok.toStdString();
    }
}

// The layout a catalogue names: what the export of each layout writes, read
// back; a catalogue that is no plain file, or an empty one, names none.
TEST(FstWriter, TheCatalogueNamesItsLayout)
{
    QString chyba;
    for (const QString& rok : {QStringLiteral("1999"), QStringLiteral("2000"), QString()}) {
        QTemporaryDir tmp;
        ASSERT_TRUE(storage::ZapisKatalogFST(tmp.path(), rok, chyba));
        // A catalogue without a year gives an empty string, which is a layout of its own; no value
        // at all means that no catalogue could be used. Callers must keep the two apart.
        EXPECT_EQ(storage::RokKatalogu(tmp.path()), std::optional<QString>(rok)) << rok.toStdString();
    }
    struct TPripad {
        const char* Nazev;
        QByteArray Obsah; // of katalog.fst
        bool Odkaz;       // the catalogue a link to that file
        std::optional<QString> Rok;
    };
    // The linked file holds a valid 1999 catalogue, so the missing answer comes from the link and
    // not from the content.
    const TPripad pripady[] = {
        {"lower-case name", "2000\r\n,\r\n0\r\n", false, QStringLiteral("2000")},
        {"empty", "", false, std::nullopt},
        {"a link", "1999\r\n,\r\n0\r\n", true, std::nullopt},
    };
    for (const TPripad& p : pripady) {
        QTemporaryDir tmp;
        const QString soubor = tmp.filePath(p.Odkaz ? QStringLiteral("jinde.txt") : QStringLiteral("katalog.fst"));
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.Obsah);
        f.close();
        if (p.Odkaz)
            ASSERT_TRUE(QFile::link(soubor, tmp.filePath(QStringLiteral("KATALOG.FST"))));
        EXPECT_EQ(storage::RokKatalogu(tmp.path()), p.Rok) << p.Nazev;
    }
    // A directory without a catalogue gives no value, the same answer as for an empty one.
    QTemporaryDir prazdny;
    EXPECT_EQ(storage::RokKatalogu(prazdny.path()), std::nullopt);
}

} // namespace
