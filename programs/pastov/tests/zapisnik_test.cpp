// Notebook files of the three versions written here, damaged ones among them,
// and the 6-byte reals.
#include "programs/pastov/core/real48.h"
#include "programs/pastov/core/zapisnik.h"
#include "programs/pastov/tests/zapisniksoubor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace pastovtest;

// The format keeps 39 mantissa bits behind an implied leading one, a relative step near 1.8e-12,
// hence the tolerance of 4e-12 times the value. For 0.0 the tolerance is zero, so zero must come
// back exactly.
TEST(Real48, RoundTripAndKnownBytes)
{
    for (double v : {0.0, 1.0, -1.0, 3.0, 0.75, 13.8, 24.5, -410.25, 1e-30, 1.7e38, 123456.789}) {
        const pastov::TReal48 r = pastov::DoubleNaReal48(v);
        EXPECT_NEAR(v, pastov::Real48NaDouble(r.data()), std::fabs(v) * 4e-12) << v;
    }
    const pastov::TReal48 jedna = pastov::DoubleNaReal48(1.0);
    // Byte 0 is the exponent, 129 standing for 1.0, and the top bit of the last byte is the sign,
    // so -2.0 gives 130 and 0x80. Exponent 0 means zero, where 1e-300, far below the range, must
    // land.
    EXPECT_EQ((pastov::TReal48{129, 0, 0, 0, 0, 0}), jedna);
    EXPECT_EQ((pastov::TReal48{130, 0, 0, 0, 0, 0x80}), pastov::DoubleNaReal48(-2.0));
    EXPECT_EQ((pastov::TReal48{0, 0, 0, 0, 0, 0}), pastov::DoubleNaReal48(1e-300));
}

struct TSoubor {
    const char* Popis;
    QByteArray Obsah;
    std::vector<const char*> Dreviny; // read, in order
    std::vector<const char*> Zpravy;  // second lines of the messages
};

// The file exists only until the return, so the result must not need it afterwards. Its name
// matters: each expected message carries it as the first line.
pastov::TCteniZapisniku Cti(const QByteArray& obsah)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("porost.Pastov"));
    Zapis(cesta, obsah);
    return pastov::NactiSouborPastov(cesta);
}

TEST(NactiSouborPastov, VersionsAndDamagedFiles)
{
    const QByteArray h3 = HlavickaZapisniku(2, 3.0, "412c10");
    // The header of an old file fills a whole record slot. A record holds 28 bytes of fields and 3
    // * 22 reals of 6 bytes, 424 in all, which is the length for 1.0; version 2.0 pads header and
    // records to 427.
    const QByteArray stara2 = HlavickaZapisniku(2, 2.0, "5a").leftJustified(427, '\0') + DrevinaStara("SM ", 427) +
                              DrevinaStara("BK ", 427);
    // The class count is the two bytes after the first 33 of a 3.0 record, so left(33) plus two
    // bytes replaces it: ff ff is -1, ff 7f is 32767. Counts include entry 0, so 21 classes are
    // written as 22 entries. Cutting one byte from the 2.0 file removes only padding, yet the
    // whole last species must be refused.
    const TSoubor soubory[] = {
        {"3.0: width 4 in 21 classes", h3 + Drevina3("SM ", 4, 22) + Drevina3("BK ", 4, 22), {"SM", "BK"}, {}},
        {"3.0: width 2 from 8 in 42 classes", h3 + Drevina3("SM ", 2, 43) + Drevina3("BK ", 1, 84), {"SM", "BK"}, {}},
        // Written from 10 cm (41 classes): the reader expects 42; its classes
        // are skipped and the next record is read.
        {"3.0: class count does not match", h3 + Drevina3("SM ", 2, 42) + Drevina3("BK ", 4, 22), {"BK"},
         {"není datový soubor Pastov "}},
        {"3.0: zero width", h3 + Drevina3("SM ", 0, 3) + Drevina3("BK ", 4, 22), {"BK"}, {"není datový soubor Pastov "}},
        {"3.0: negative class count", h3 + Drevina3("SM ", 4, 22) + Drevina3("BK ", 4, 0).left(33) + QByteArray("\xff\xff", 2),
         {"SM"}, {"není datový soubor Pastov "}},
        {"3.0: huge class count", h3 + Drevina3("SM ", 4, 22) + Drevina3("BK ", 4, 0).left(33) + QByteArray("\xff\x7f", 2),
         {"SM"}, {"není datový soubor Pastov "}},
        {"3.0: truncated in the classes", (h3 + Drevina3("SM ", 4, 22) + Drevina3("BK ", 4, 22)).chopped(10), {"SM"},
         {" Konec datového souboru "}},
        {"3.0: more records counted than written", HlavickaZapisniku(3, 3.0, "1a") + Drevina3("SM ", 4, 22), {"SM"},
         {" Konec datového souboru "}},
        {"2.0", stara2, {"SM", "BK"}, {}},
        {"1.0", HlavickaZapisniku(1, 1.0, "5a").leftJustified(424, '\0') + DrevinaStara("JD ", 424), {"JD"}, {}},
        {"2.0 truncated", stara2.chopped(1), {"SM"}, {" Konec datového souboru "}},
        {"no species", HlavickaZapisniku(0, 3.0, "1a"), {}, {"neobsahuje data Pastov "}},
        {"bad signature", HlavickaZapisniku(1, 3.0, "1a", "PSX") + Drevina3("SM ", 4, 22), {}, {"není datový soubor Pastov "}},
        {"unknown version", HlavickaZapisniku(1, 2.5, "1a") + Drevina3("SM ", 4, 22), {}, {"není datový soubor Pastov "}},
        {"truncated header", h3.left(60), {}, {"není datový soubor Pastov "}},
        {"empty file", QByteArray(), {}, {"není datový soubor Pastov "}},
    };
    for (const TSoubor& s : soubory) {
        const pastov::TCteniZapisniku c = Cti(s.Obsah);
        // Sizes are asserted because the loops index by the expected lists; a mismatch ends the
        // whole test and leaves the later rows unchecked.
        ASSERT_EQ(s.Dreviny.size(), c.Porost.Dreviny.size()) << s.Popis;
        for (std::size_t i = 0; i < s.Dreviny.size(); ++i)
            EXPECT_EQ(QString::fromLatin1(s.Dreviny[i]), c.Porost.Dreviny[i].KodDreviny) << s.Popis;
        ASSERT_EQ(s.Zpravy.size(), c.Zpravy.size()) << s.Popis;
        for (std::size_t i = 0; i < s.Zpravy.size(); ++i) {
            EXPECT_EQ(QStringLiteral("porost.Pastov"), c.Zpravy[i].value(0)) << s.Popis;
            EXPECT_EQ(QString::fromUtf8(s.Zpravy[i]), c.Zpravy[i].value(1)) << s.Popis;
        }
    }
}

TEST(NactiSouborPastov, FieldsOfVersion3)
{
    const pastov::TCteniZapisniku c = Cti(HlavickaZapisniku(1, 3.0, "412c10") + Drevina3("SM ", 2, 43));
    ASSERT_EQ(1u, c.Porost.Dreviny.size());
    const pastov::TManualy225& p = c.Porost;
    EXPECT_EQ(QStringLiteral("Lesy"), p.NazevLhc);
    EXPECT_EQ(QStringLiteral("412c10"), p.Oznaceni);
    EXPECT_EQ(QStringLiteral("1.5.1998"), p.Datum);
    EXPECT_DOUBLE_EQ(0.75, p.Plocha);
    // The designation 412c10 is split into number, letter and trailing digits, and Klic() must
    // join them to the same text.
    EXPECT_EQ(412, p.Odd);
    EXPECT_EQ(QStringLiteral("c"), p.Por);
    EXPECT_EQ(QStringLiteral("10"), p.Psk);
    EXPECT_EQ(QStringLiteral("412c10"), p.Klic());
    const pastov::TManual225& d = p.Dreviny[0];
    EXPECT_EQ(QStringLiteral("sm"), d.KodPocDle);
    EXPECT_EQ(QStringLiteral("sm"), d.KodTabZasDle);
    EXPECT_DOUBLE_EQ(24.5, d.StredniTloustka);
    EXPECT_TRUE(d.TloustkaOdvozena);
    EXPECT_DOUBLE_EQ(21, d.StredniVyska);
    EXPECT_TRUE(d.Vypocteno);
    EXPECT_DOUBLE_EQ(410.5, d.TabZasoba);
    EXPECT_EQ(2534, d.CisloKrivky);
    EXPECT_EQ(2, d.SirkaTlSt);
    // No stored entry has the diameter 8 (they run 0, 10, 12 and on), so this value cannot be
    // copied from an entry.
    EXPECT_DOUBLE_EQ(8, d.PrvniTlSt);
    ASSERT_EQ(43u, d.Stupne.size());
    EXPECT_DOUBLE_EQ(5, d.Stupne[5].Cetnost);
    // Entry 5 was written with the volume 0.01 * 5 * 5 = 0.25.
    EXPECT_DOUBLE_EQ(0.25, d.Stupne[5].Objem);
}

TEST(NactiSouborPastov, FieldsOfVersion2)
{
    const pastov::TCteniZapisniku c =
        Cti(HlavickaZapisniku(1, 2.0, "5a").leftJustified(427, '\0') + DrevinaStara("SM ", 427));
    ASSERT_EQ(1u, c.Porost.Dreviny.size());
    EXPECT_EQ(0, c.Porost.Odd); // the designation of an old file is not parsed
    const pastov::TManual225& d = c.Porost.Dreviny[0];
    // The record does hold "xx " after the species code, and it must be ignored.
    EXPECT_TRUE(d.KodPocDle.isEmpty());
    EXPECT_TRUE(d.KodTabZasDle.isEmpty());
    EXPECT_EQ(3010, d.CisloKrivky);
    // An old record stores neither width nor first diameter, so the reader has to supply both;
    // entry 21 then lies at 10 + 20 * 4 = 90.
    EXPECT_EQ(4, d.SirkaTlSt);
    EXPECT_DOUBLE_EQ(10, d.PrvniTlSt);
    ASSERT_EQ(22u, d.Stupne.size());
    EXPECT_DOUBLE_EQ(90, d.Stupne[21].Tloustka);
    // Old records keep three separate runs of 22 reals, so these values come from different
    // places: 21 trees, 0.5 each, 0.5 * 21 = 10.5.
    EXPECT_DOUBLE_EQ(21, d.Stupne[21].Cetnost);
    EXPECT_DOUBLE_EQ(0.5, d.Stupne[21].ObjemJedn);
    EXPECT_DOUBLE_EQ(10.5, d.Stupne[21].Objem);
}

} // namespace
