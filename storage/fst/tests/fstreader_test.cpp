// The reader of exchange data files: header, values, ends and positions.
#include "storage/fst/fstreader.h"
#include "storage/fst/tests/fsttestfiles.h"

#include "platform/text/codepage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using storage::TPrenasecZeStandarduData;

// Tests that write several files before reading them pass a different name for each, since the
// same name would overwrite the earlier file.
QString Zapis(const QTemporaryDir& tmp, const QByteArray& obsah, const char* jmeno = "PP.FST")
{
    return fsttest::Zapis(tmp, obsah, QLatin1String(jmeno));
}

const QByteArray kHlavicka3 = "@\r\n&\r\n3\r\nODD\r\nDIL\r\nPOR\r\n";

using fsttest::Radky;

TEST(FstReader, LinesOfTheFile)
{
    // Values are cut by separators and the column count, not by line ends. With three columns
    // "1@2\r\n3@4" gives "1", "23" and "4", the line end inside the second value being skipped.
    // Reading stops at the declared count or at the end of the file, whichever comes first: 5
    // declared and one held gives one line, 1 declared and two held also gives one. The separator
    // of multiple values splits nothing here, so "a+b" stays a single value.
    struct {
        const char* popis;
        QByteArray obsah;
        QStringList radky;
    } const pripady[] = {
        {"an empty last value", kHlavicka3 + "2\r\n1@1@1\r\n1@2@\r\n", {"1|1|1", "1|2|"}},
        {"a trailing separator", kHlavicka3 + "2\r\n1@1@1@\r\n2@2@2\r\n", {"1|1|1", "2|2|2"}},
        {"a short line goes on in the next one, line ends skipped", kHlavicka3 + "1\r\n1@2\r\n3@4\r\n", {"1|23|4"}},
        {"the last line without CR LF", kHlavicka3 + "2\r\n1@1@1\r\n4@5@6", {"1|1|1", "4|5|6"}},
        {"fewer lines than declared", kHlavicka3 + "5\r\n1@1@1\r\n", {"1|1|1"}},
        {"more lines than declared", kHlavicka3 + "1\r\n1@1@1\r\n2@2@2\r\n", {"1|1|1"}},
        {"a count line with blanks", "@\r\n&\r\n 2 \r\nODD\r\nDIL\r\n2 \r\n1@a\r\n2@b\r\n", {"1|a", "2|b"}},
        {"no data lines", kHlavicka3 + "0\r\n", {}},
        {"other separators", "#\r\n+\r\n2\r\nODD\r\nKATEGORIE\r\n1\r\n7#a+b\r\n", {"7|a+b"}},
    };
    QTemporaryDir tmp;
    for (const auto& p : pripady) {
        TPrenasecZeStandarduData r(Zapis(tmp, p.obsah));
        EXPECT_EQ(Radky(r), p.radky) << p.popis;
    }
}

TEST(FstReader, HeaderAndStandardColumns)
{
    QTemporaryDir tmp;
    TPrenasecZeStandarduData r(Zapis(tmp, "@\r\n&\r\n4\r\nodd\r\nDil\r\nZVLASTNI\r\ndr_zkr\r\n1\r\n12@3@x@SM\r\n"));
    EXPECT_EQ(r.OddelovacPropert(), QLatin1Char('@'));
    EXPECT_EQ(r.OddelovacMeziNasobnymiHodnotami(), QLatin1Char('&'));
    EXPECT_EQ(r.PocetHodnotHlavicky(), 4);
    EXPECT_EQ(r.PocetDatovychRadku(), 1);
    // Column names are turned to upper case, whatever case the file uses, and columns outside the
    // standard set, such as ZVLASTNI, are kept in their place.
    EXPECT_EQ(r.NosicHlavicka().Jmena, QStringList({"ODD", "DIL", "ZVLASTNI", "DR_ZKR"}));
    r.NactiDalsiRadek();
    ASSERT_FALSE(r.Konec());
    // The constants name a standard column, not its place in the file: DR_ZKR is found although it
    // is the fourth one here. A column the file lacks, or a number such as 500, gives an empty
    // string.
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecODD), QStringLiteral("12"));
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecDIL), QStringLiteral("3"));
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecDR_ZKR), QStringLiteral("SM"));
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecPOR), QString()); // not in the file
    EXPECT_EQ(r.GetHodnotaSloupce(500), QString());
    EXPECT_EQ(r.CisloOddeleni(), 12);
    EXPECT_EQ(r.CtenyStr(), QStringLiteral("SM"));
    // Unlike the constants above, this lookup goes by name, ignores case and returns the place in
    // the file counted from 0.
    EXPECT_EQ(r.PoziceSloupce(QStringLiteral("zvlastni")), 2);
}

TEST(FstReader, AfterTheLastLineTheValuesStayAndTheCompartmentIs32000)
{
    QTemporaryDir tmp;
    TPrenasecZeStandarduData r(Zapis(tmp, kHlavicka3 + "1\r\n7@1@a\r\n"));
    r.NactiDalsiRadek();
    EXPECT_EQ(r.CisloOddeleni(), 7);
    // This read finds no line, yet it still raises the line number to 2. The old values stay in
    // place, so a loop has to test Konec before it uses them; only the compartment number changes,
    // to 32000.
    r.NactiDalsiRadek();
    EXPECT_TRUE(r.Konec());
    EXPECT_EQ(r.NosicHlavicka().Hodnoty, QStringList({"7", "1", "a"}));
    EXPECT_EQ(r.CisloOddeleni(), 32000);
    EXPECT_EQ(r.CisloNactenehoRadku(), 2);
}

TEST(FstReader, TheLastLineWithoutLineEndIsReadWhole)
{
    QTemporaryDir tmp;
    TPrenasecZeStandarduData r(Zapis(tmp, kHlavicka3 + "1\r\n7@1@abc"));
    r.NactiDalsiRadek();
    ASSERT_FALSE(r.Konec());
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecPOR), QStringLiteral("abc")); // not padded with blanks
}

TEST(FstReader, ALongValueStaysInItsColumn)
{
    QTemporaryDir tmp;
    // Long enough to show that a value is neither cut short nor spills into the next column, where
    // "2" must still be found.
    const QByteArray dlouha(2500, 'x');
    TPrenasecZeStandarduData r(Zapis(tmp, kHlavicka3 + "1\r\n1@" + dlouha + "@2\r\n"));
    r.NactiDalsiRadek();
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecDIL).size(), 2500);
    EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecPOR), QStringLiteral("2"));
}

TEST(FstReader, MissingOrUnreadableFiles)
{
    QTemporaryDir tmp;
    struct {
        const char* popis;
        QString soubor;
        bool chyba;
    } const pripady[] = {
        {"missing", tmp.filePath(QStringLiteral("NENI.FST")), false},
        {"empty separator line", Zapis(tmp, "\r\n&\r\n1\r\nODD\r\n1\r\n1\r\n", "A.FST"), true},
        {"empty file", Zapis(tmp, "", "B.FST"), true},
    };
    for (const auto& p : pripady) {
        TPrenasecZeStandarduData r(p.soubor);
        EXPECT_EQ(r.PocetDatovychRadku(), -1) << p.popis;
        EXPECT_EQ(r.PocetHodnotHlavicky(), 0) << p.popis;
        EXPECT_TRUE(r.Konec()) << p.popis;
        EXPECT_EQ(r.Chyba().isEmpty(), !p.chyba) << p.popis;
        // Reading on after a failed opening is allowed: the reader stays at its end and returns
        // empty values.
        r.NactiDalsiRadek();
        EXPECT_TRUE(r.Konec()) << p.popis;
        EXPECT_EQ(r.GetHodnotaSloupce(storage::kSloupecODD), QString()) << p.popis;
        EXPECT_EQ(r.CisloOddeleni(), 32000) << p.popis;
    }
}

TEST(FstReader, CodePage852Values)
{
    QTemporaryDir tmp;
    // The bytes are made here from the readable text, so the file holds DOS 852 letters whatever
    // the encoding of this source.
    const QByteArray text = platform::ToCp852(QStringLiteral("Žluťoučký kůň"));
    TPrenasecZeStandarduData r(Zapis(tmp, "@\r\n&\r\n2\r\nODD\r\nLHC_NAZ\r\n1\r\n1@" + text + "\r\n"));
    r.NactiDalsiRadek();
    EXPECT_EQ(r.GetHodnotaSloupce(1), QStringLiteral("Žluťoučký kůň"));
}

// Lines across the 40,000-byte block boundary: nothing is lost or doubled,
// and SeekRadku is the byte offset of each line.
TEST(FstReader, AcrossTheBlockBoundaryOffsetsAreExact)
{
    // The declared count has to equal the number of lines the loop below makes.
    const QByteArray hlavicka = kHlavicka3 + "1212\r\n";
    QByteArray obsah;
    QList<qint64> zacatky;
    QStringList ocekavane;
    for (int i = 0; i < 1212; ++i) {
        zacatky << hlavicka.size() + obsah.size();
        // The running number and the changing letter make neighbouring lines differ, so a lost,
        // doubled or shifted one shows up in the comparison.
        const QByteArray radek = QByteArray::number(i + 1) + "@" + QByteArray::number(i % 7) + "@" + QByteArray(30, char('a' + i % 26));
        ocekavane << QString::fromLatin1(radek).replace(QLatin1Char('@'), QLatin1Char('|'));
        obsah += radek + "\r\n";
    }
    QTemporaryDir tmp;
    obsah.prepend(hlavicka);
    ASSERT_GT(obsah.size(), 45000);
    TPrenasecZeStandarduData r(Zapis(tmp, obsah));
    QStringList radky;
    QList<qint64> seek;
    for (r.NactiDalsiRadek(); !r.Konec(); r.NactiDalsiRadek()) {
        radky << r.NosicHlavicka().Hodnoty.join(QLatin1Char('|'));
        // SeekRadku belongs to the line just read, so it is noted before the loop moves on.
        seek << r.SeekRadku();
    }
    EXPECT_EQ(radky, ocekavane);
    EXPECT_EQ(seek, zacatky);
    // Shows that the last line starts beyond the first block. If the block size grows, this fails
    // until the test data grows with it.
    EXPECT_GT(zacatky.back(), TPrenasecZeStandarduData::kVelikostBloku);
}

// The compartment index: read only up to ODD, note the first line of each
// compartment, then jump back to it.
TEST(FstReader, IndexByCompartmentAndJumpBack)
{
    QByteArray obsah = "@\r\n&\r\n3\r\nLHC_KOD\r\nODD\r\nPOR\r\n5\r\n";
    const char* radky[] = {"1@1@a", "1@1@b", "1@2@c@", "1@3@d", "1@3@e"};
    for (const char* radek : radky)
        obsah += QByteArray(radek) + "\r\n";
    QTemporaryDir tmp;
    TPrenasecZeStandarduData r(Zapis(tmp, obsah));
    // Both switches are set before the first read: the first stops each line at ODD, leaving POR
    // unread, and the second lets the line count alone decide the end.
    r.cistJenPoODD = true;
    r.konecJenDleRadku = true;
    QList<QPair<int, qint64>> index;
    // Only the last entry is compared, so the index relies on the lines of one compartment
    // standing together. Compartments 1, 1, 2, 3, 3 give three entries, with offsets 31, 45 and
    // 53.
    for (r.NactiDalsiRadek(); !r.Konec(); r.NactiDalsiRadek())
        if (index.isEmpty() || index.back().first != r.CisloOddeleni())
            index.append({r.CisloOddeleni(), r.SeekRadku()});
    ASSERT_EQ(index.size(), 3);
    // Five lines were read, and the attempt that met the end counts as the sixth.
    EXPECT_EQ(r.CisloNactenehoRadku(), 6);
    // The switches are turned back before the jump, because the lines are now wanted whole, with
    // the value after ODD.
    r.cistJenPoODD = false;
    r.konecJenDleRadku = false;
    // The reader was at its end; setting a position makes it readable again and restarts the line
    // number, so the next line read is number 1.
    r.NastavPozici(index[2].second);
    r.NactiDalsiRadek();
    EXPECT_EQ(r.NosicHlavicka().Hodnoty, QStringList({"1", "3", "d"}));
    EXPECT_EQ(r.CisloNactenehoRadku(), 1);
    // A jump may also go back before the line just read.
    r.NastavPozici(index[1].second);
    r.NactiDalsiRadek();
    EXPECT_EQ(r.NosicHlavicka().Hodnoty, QStringList({"1", "2", "c"}));
    r.NactiDalsiRadek(); // the trailing separator of the line before is skipped
    EXPECT_EQ(r.NosicHlavicka().Hodnoty, QStringList({"1", "3", "d"}));
}

} // namespace

namespace {

// Damaged headers: every count bounded by the file, a count line that is
// not a number answered naming file and line, the reader at its end.
TEST(FstReader, DamagedHeaderCounts)
{
    QTemporaryDir tmp;
    struct {
        const char* popis;
        QByteArray obsah;
        const char* zprava; // a part of the message; empty when the header reads
        int sloupcu, radku; // of a header that reads
    } const pripady[] = {
        {"a column count of letters", "@\r\n&\r\nabc\r\nODD\r\n0\r\n", "na 3. řádku hlavičky má být počet, je tam \"abc\"", 0, 0},
        {"a line count with a letter", kHlavicka3 + "12x\r\n1@1@1\r\n", "na 7. řádku hlavičky má být počet, je tam \"12x\"", 0, 0},
        {"an empty count line", "@\r\n&\r\n\r\nODD\r\n", "na 3. řádku hlavičky", 0, 0},
        {"a missing column name: a data line taken for the count", "@\r\n&\r\n3\r\nODD\r\nDIL\r\n2\r\n1@1@1\r\n1@2@3\r\n",
         "na 7. řádku hlavičky má být počet, je tam \"1@1@1\"", 0, 0},
        {"more columns than lines", "@\r\n&\r\n2147483647\r\nODD\r\nDIL\r\n1\r\n", "chybí její 7. řádek", 0, 0},
        {"no line count", kHlavicka3, "chybí její 7. řádek", 0, 0},
        {"more data lines than bytes", kHlavicka3 + "99999999\r\n1@1@1\r\n2@2@2\r\n", "", 3, 14},
        {"a count beyond the int range", kHlavicka3 + "99999999999999999999\r\n1@1@1\r\n", "", 3, 7},
        {"blanks around the counts", "@\r\n&\r\n 1 \r\nODD\r\n\t2 \r\n1\r\n2\r\n", "", 1, 2},
    };
    for (const auto& p : pripady) {
        const QString soubor = Zapis(tmp, p.obsah);
        TPrenasecZeStandarduData r(soubor);
        if (*p.zprava) {
            fsttest::OverPoskozenouHlavicku(r, p.zprava, QStringLiteral("PP.FST"), p.popis);
            continue;
        }
        EXPECT_EQ(r.Chyba(), QString()) << p.popis;
        EXPECT_EQ(r.PocetHodnotHlavicky(), p.sloupcu) << p.popis;
        // The limit is the number of bytes after the header: two lines of "1@1@1\r\n" size give
        // 14, one gives 7. A run of digits too long for an int is cut the same way and is not an
        // error.
        EXPECT_EQ(r.PocetDatovychRadku(), p.radku) << p.popis;
    }
}

// The compartment index reads by the line count alone: a count far beyond
// the lines of the file still ends, after no more reads than bytes.
TEST(FstReader, ReadingByTheLineCountEndsWithTheFile)
{
    QTemporaryDir tmp;
    const QByteArray obsah = kHlavicka3 + "99999999\r\n1@1@1\r\n2@2@2\r\n";
    // The variable holds a whole file, not just a header. The second one declares no columns, so
    // its lines have no values to read, and still the loop has to finish.
    for (const QByteArray& hlavicka : {obsah, QByteArray("@\r\n&\r\n0\r\n99999999\r\n\r\n\r\n")}) {
        TPrenasecZeStandarduData r(Zapis(tmp, hlavicka));
        r.cistJenPoODD = true;
        r.konecJenDleRadku = true;
        int cteni = 0;
        // The bound on cteni stops the loop if the reader never reaches its end, so the test fails
        // instead of hanging.
        for (r.NactiDalsiRadek(); !r.Konec() && cteni <= hlavicka.size(); r.NactiDalsiRadek())
            ++cteni;
        EXPECT_TRUE(r.Konec());
        EXPECT_LE(cteni, hlavicka.size());
    }
}

} // namespace
