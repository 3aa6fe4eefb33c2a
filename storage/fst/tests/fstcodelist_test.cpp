// The reader of exchange code-list files.
#include "storage/fst/fstcodelist.h"
#include "storage/fst/tests/fsttestfiles.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using storage::TPrenasecZeStandarduCiselnik;

// The file name is fixed because the expected warnings and error messages quote it. A second call
// with the same directory replaces the content written before.
QString Zapis(const QTemporaryDir& tmp, const QByteArray& obsah)
{
    return fsttest::Zapis(tmp, obsah, QStringLiteral("cis_003.FST"));
}

using fsttest::Radky;

TEST(FstCodeList, HeaderAndLines)
{
    // Declared before the reader, so that it is there to take warnings raised while the file is
    // read; the last check needs it to have received none.
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    TPrenasecZeStandarduCiselnik c(Zapis(tmp, "DREVINY\r\n3\r\nLHC_KOD\r\ndr_zkr\r\nNAZEV\r\n@\r\n2\r\n1@SM@smrk\r\n1@BO@\r\n"));
    EXPECT_EQ(c.JmenoCiselniku(), QStringLiteral("DREVINY"));
    EXPECT_EQ(c.PocetHodnotHlavicky(), 3);
    EXPECT_EQ(c.NosicHlavicka().Jmena, QStringList({"LHC_KOD", "DR_ZKR", "NAZEV"}));
    EXPECT_EQ(c.OddelovacPropert(), QLatin1Char('@'));
    EXPECT_EQ(c.PocetDatovychRadku(), 2);
    // "1@BO@" fills all three columns, the last with an empty value, so it counts as complete and
    // raises no warning.
    EXPECT_EQ(Radky(c), QStringList({"1|SM|smrk", "1|BO|"}));
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(FstCodeList, WrongLinesAndEnds)
{
    // The first line, the list name, is left empty, and the header stops before the line count,
    // which each case supplies together with its data.
    const QByteArray hlavicka = "\r\n2\r\nKOD\r\nNAZEV\r\n@\r\n";
    // A line of the wrong length is reported but still delivered, and the next one starts afresh.
    // "1@a@navic" has three values for two columns: "navic" is dropped and the warning quotes "a".
    // A lone "1" gets an empty second value and the warning quotes "1".
    struct {
        const char* popis;
        QByteArray obsah;
        QStringList radky;
        QStringList zpravy;
    } const pripady[] = {
        {"one value too many", hlavicka + "2\r\n1@a@navic\r\n2@b\r\n", {"1|a", "2|b"}, {"Chybná délka řádku \"a\""}},
        {"one value too few", hlavicka + "2\r\n1\r\n2@b\r\n", {"1|", "2|b"}, {"Chybná délka řádku \"1\""}},
        {"more lines declared than held", hlavicka + "4\r\n1@a\r\n", {"1|a"},
         {"Číselník cis_003.FST končí po 1. řádku, hlavička jich uvádí 4."}},
        {"the last line without CR LF", hlavicka + "1\r\n1@a", {"1|a"}, {}},
    };
    QTemporaryDir tmp;
    for (const auto& p : pripady) {
        // A new one for each case, so that the warnings compared below come from this file alone.
        platform::ScriptedInteraction ui;
        TPrenasecZeStandarduCiselnik c(Zapis(tmp, p.obsah));
        EXPECT_EQ(Radky(c), p.radky) << p.popis;
        EXPECT_EQ(ui.Texts(QStringLiteral("warn")), p.zpravy) << p.popis;
    }
}

TEST(FstCodeList, MissingOrUnreadable)
{
    QTemporaryDir tmp;
    struct {
        const char* popis;
        QString soubor;
        bool chyba;
    } const pripady[] = {
        {"missing", tmp.filePath(QStringLiteral("cis_999.FST")), false},
        {"empty separator line", Zapis(tmp, "X\r\n1\r\nKOD\r\n\r\n1\r\n1\r\n"), true},
        {"count not a number", Zapis(tmp, "X\r\njedna\r\nKOD\r\n@\r\n1\r\n1\r\n"), true},
    };
    for (const auto& p : pripady) {
        TPrenasecZeStandarduCiselnik c(p.soubor);
        // -1 marks a reader without a usable header, which keeps it apart from a list that
        // declares 0 lines.
        EXPECT_EQ(c.PocetDatovychRadku(), -1) << p.popis;
        EXPECT_EQ(c.PocetHodnotHlavicky(), 0) << p.popis;
        EXPECT_TRUE(c.Konec()) << p.popis;
        // A missing file leaves the message empty; only a file that is there but has a bad header
        // sets one.
        EXPECT_EQ(c.Chyba().isEmpty(), !p.chyba) << p.popis;
    }
}

} // namespace

namespace {

// Damaged headers of a code list: the counts bounded by the file, a count
// line that is not a number answered naming file and line.
TEST(FstCodeList, DamagedHeaderCounts)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    struct {
        const char* popis;
        QByteArray obsah;
        const char* zprava; // a part of the message; empty when the header reads
        int radku;          // of a header that reads
    } const pripady[] = {
        {"a column count with a letter", "X\r\n2a\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n1@a\r\n", "na 2. řádku hlavičky má být počet, je tam \"2a\"", 0},
        {"a line count of letters", "X\r\n1\r\nKOD\r\n@\r\ndva\r\n1\r\n", "na 5. řádku hlavičky má být počet, je tam \"dva\"", 0},
        {"more columns than lines", "X\r\n2147483647\r\nKOD\r\nPOPIS\r\n", "chybí její 5. řádek", 0},
        {"no line count", "X\r\n1\r\nKOD\r\n@\r\n", "chybí její 5. řádek", 0},
        {"more data lines than bytes", "X\r\n1\r\nKOD\r\n@\r\n99999999\r\n1\r\n2\r\n", "", 6},
    };
    for (const auto& p : pripady) {
        TPrenasecZeStandarduCiselnik c(Zapis(tmp, p.obsah));
        if (*p.zprava) {
            fsttest::OverPoskozenouHlavicku(c, p.zprava, QStringLiteral("cis_003.FST"), p.popis);
            continue;
        }
        EXPECT_EQ(c.Chyba(), QString()) << p.popis;
        // The declared count is cut to the bytes left after the header: 99999999 becomes 6, the
        // length of "1\r\n2\r\n".
        EXPECT_EQ(c.PocetDatovychRadku(), p.radku) << p.popis;
    }
}

} // namespace
