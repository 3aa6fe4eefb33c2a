// The reader of exchange code-list files.
#include "storage/fst/fstcodelist.h"
#include "storage/fst/tests/fsttestfiles.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using storage::TPrenasecZeStandarduCiselnik;

QString Zapis(const QTemporaryDir& tmp, const QByteArray& obsah)
{
    return fsttest::Zapis(tmp, obsah, QStringLiteral("cis_003.FST"));
}

using fsttest::Radky;

TEST(FstCodeList, HeaderAndLines)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    TPrenasecZeStandarduCiselnik c(Zapis(tmp, "DREVINY\r\n3\r\nLHC_KOD\r\ndr_zkr\r\nNAZEV\r\n@\r\n2\r\n1@SM@smrk\r\n1@BO@\r\n"));
    EXPECT_EQ(c.JmenoCiselniku(), QStringLiteral("DREVINY"));
    EXPECT_EQ(c.PocetHodnotHlavicky(), 3);
    EXPECT_EQ(c.NosicHlavicka().Jmena, QStringList({"LHC_KOD", "DR_ZKR", "NAZEV"}));
    EXPECT_EQ(c.OddelovacPropert(), QLatin1Char('@'));
    EXPECT_EQ(c.PocetDatovychRadku(), 2);
    EXPECT_EQ(Radky(c), QStringList({"1|SM|smrk", "1|BO|"}));
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(FstCodeList, WrongLinesAndEnds)
{
    const QByteArray hlavicka = "\r\n2\r\nKOD\r\nNAZEV\r\n@\r\n";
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
        EXPECT_EQ(c.PocetDatovychRadku(), -1) << p.popis;
        EXPECT_EQ(c.PocetHodnotHlavicky(), 0) << p.popis;
        EXPECT_TRUE(c.Konec()) << p.popis;
        EXPECT_EQ(c.Chyba().isEmpty(), !p.chyba) << p.popis;
    }
}

} // namespace
