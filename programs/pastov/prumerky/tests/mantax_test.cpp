// The Mantax dump: decoding into "$" records, the tree list, the byte-count
// texts and the reception of a dump in chunks.
#include "programs/pastov/prumerky/mantax.h"

#include "platform/text/numbers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pastov::prumerky;

namespace {

// The four header bytes are 2, 68 and the payload length, high byte first. The length comes from
// the list itself, so a payload cut inside a record still announces the size it has: three bytes
// give 0, 3.
QByteArray Dump(std::initializer_list<int> zaznamy)
{
    QByteArray d;
    const int delka = static_cast<int>(zaznamy.size());
    d.append(char(2)).append(char(68)).append(char(delka / 256)).append(char(delka % 256));
    for (int b : zaznamy)
        d.append(char(b));
    return d;
}


struct TDecimalComma {
    TDecimalComma() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    ~TDecimalComma() { platform::SetDecimalSeparator(QLatin1Char(',')); }
};

} // namespace

// A record is two bytes: 0x12 0x34 splits into species 1 and 0x234 = 564 tenths, written "56,4",
// and 0x80 0x96 gives the height 0x096 = 150. The decoder writes the "$2" of a tree before its
// "$1", and the "$A " and "$9 " frame is there even when nothing else could be read.
TEST(MantaxDump, DecodesTreesHeightsHeadersAndSpeciesMarkers)
{
    // The expected diameters carry a comma, and the decoder takes the separator from the platform
    // setting and not from an argument, so it has to be set before the first decoding.
    TDecimalComma carka;
    struct Case {
        const char* what;
        QByteArray dump;
        bool vysky;
        QStringList expected;
    };
    const Case cases[] = {
        {"a tree with its height", Dump({0x12, 0x34, 0x80, 0x96}), true,
         {"$A ", "$2 1 56,4 150", "$1 1 56,4", "$9 "}},
        {"without the heights' own trees", Dump({0x12, 0x34, 0x80, 0x96}), false, {"$A ", "$2 1 56,4 150", "$9 "}},
        {"a header of four fields", Dump({0x70, 12, 0x70, 20, 0x70, 30, 0x70, 250, 0x11, 0x00}), true,
         {"$A ", "$B 12 B 3 ", "$d ", "$p 250", "$1 1 25,6", "$9 "}},
        {"a second header group", Dump({0x70, 1, 0x70, 10, 0x70, 10, 0x11, 0x00, 0x70, 2, 0x70, 20, 0x70, 20, 0x12, 0x00}), true,
         {"$A ", "$B 1 A 1 ", "$d ", "$1 1 25,6", "$9 ", "$A ", "$B 2 B 2 ", "$d ", "$1 1 51,2", "$9 "}},
        {"an all-zero header is dropped", Dump({0x70, 0, 0x70, 0, 0x70, 0, 0x11, 0x00}), true, {"$A ", "$1 1 25,6", "$9 "}},
        {"species marker and number", Dump({0x60, 0, 0x60, 15, 0x60, 230}), true, {"$A ", "$1 615 23", "$9 "}},
        {"records past the bytes received are not read", Dump({0x12, 0x34, 0x80}), true, {"$A ", "$1 1 56,4", "$9 "}},
        {"a dump shorter than its header", QByteArray("\x02\x44", 2), true, {"$A ", "$9 "}},
    };
    // The label of the case is printed on failure, as the compared lists alone would not tell
    // which dump went wrong.
    for (const Case& c : cases)
        EXPECT_EQ(DecodeMantaxDump(c.dump, c.vysky), c.expected) << c.what;
}

TEST(MantaxDump, TreeListBothWays)
{
    // Four characters make one record: "1234" is species 1 and 234 = 0xEA, packed as 0x10 0xEA,
    // and the header announces 2 bytes.
    EXPECT_EQ(DumpZTreelistu(QStringLiteral("1234")), QByteArray("\x02\x44\x00\x02\x10\xEA", 6));
    // a group that is no number gives 0; a trailing part group is no record
    EXPECT_EQ(DumpZTreelistu(QStringLiteral("x1b212")), QByteArray("\x02\x44\x00\x02\x00\x00", 6));
    // Ten characters hold two whole groups, "1234" and "8150"; the remaining "07" is dropped, so
    // the way back gives eight characters.
    const QByteArray d = DumpZTreelistu(QStringLiteral("1234815007"));
    EXPECT_EQ(TreelistRecords(ZaznamyDumpu(d)), QStringLiteral("12348150"));
    // a value over 999 cannot be written back in its three characters
    EXPECT_EQ(TreelistRecords({{1, 4000}}), QString());
}

// Czech has three forms here, and verb and noun change together: one for 1, one for a few such as
// 3, one for 5 and also for 0. The flag picks the ending that names the caliper or the file.
TEST(MantaxDump, ByteCountTexts)
{
    EXPECT_EQ(TextPoctuBytu(1, false), QStringLiteral("Načten 1 byte z průměrky"));
    EXPECT_EQ(TextPoctuBytu(3, false), QStringLiteral("Načteny 3 byty z průměrky"));
    EXPECT_EQ(TextPoctuBytu(5, false), QStringLiteral("Načteno 5 bytů z průměrky"));
    EXPECT_EQ(TextPoctuBytu(0, true), QStringLiteral("Načteno 0 bytů ze souboru"));
}

TEST(MantaxDump, AReceptionEndsAtFourBytesPastItsLengthWhateverTheChunks)
{
    // Six payload bytes and four of header make ten. Chunks of 1, 2 and 3 split the header itself,
    // so the length must be put together across calls; a chunk of 7 carries header and data at
    // once.
    const QByteArray d = Dump({0x12, 0x34, 0x80, 0x96, 0x13, 0x00});
    for (int kus : {1, 2, 3, 7}) {
        TPrijemDumpu p;
        bool hotovo = false;
        for (qsizetype i = 0; i < d.size(); i += kus) {
            // Checked before each further chunk: an end reported too early would fail here, even
            // if the last call also returned true.
            EXPECT_FALSE(hotovo) << kus;
            hotovo = p.Pridej(d.mid(i, kus));
        }
        EXPECT_TRUE(hotovo) << kus;
        EXPECT_EQ(p.Data(), d) << kus;
    }
    // Two bytes end before the length field, so the end cannot be known yet; with five more there
    // are 7 of the 10 announced, and the message names both numbers.
    TPrijemDumpu cut;
    EXPECT_FALSE(cut.Pridej(d.left(2)));
    EXPECT_FALSE(cut.Pridej(d.mid(2, 5)));
    EXPECT_EQ(cut.ZpravaNedokonceno(), QStringLiteral("Přenos z průměrky nebyl dokončen: načteno 7 z 10 bytů."));
    // bytes after the end are not part of it
    TPrijemDumpu extra;
    // Pridej still reports the end when the chunk runs past it, and Data keeps the ten announced
    // bytes without the three that follow.
    EXPECT_TRUE(extra.Pridej(d + "xyz"));
    EXPECT_EQ(extra.Data(), d);
}

// Reading also writes: a value that is no number or is absent gets its default, and the whole set
// then stands in the file. A number out of range is not replaced by a default but throws.
TEST(MantaxSettings, ReadWrittenBackWithDefaultsAndRangeChecked)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Pastov.INI");
    {
        // The inner block closes the file, which flushes it, before the settings are read from the
        // same path.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Mantax_SerialPort]\r\nCommPort=COM3\r\nBaudRate=abc\r\nStopBits=2\r\n");
    }
    const TNastaveniPortu n = NactiNastaveniPortu(ini);
    EXPECT_EQ(n.CommPort, "COM3");
    EXPECT_EQ(n.BaudRate, 9600);
    EXPECT_EQ(n.StopBits, 2);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    for (const char* klic : {"CommPort=COM3", "BaudRate=9600", "DataBits=8", "StopBits=2", "ParityType=0"})
        EXPECT_TRUE(text.contains(QLatin1String(klic))) << klic;
    // COM ports count from 1 and the ttyS devices from 0, so COM1 is ttyS0 and com12, in small
    // letters too, is ttyS11. A name that is already a device path passes unchanged.
    EXPECT_EQ(ZarizeniPortu("COM1"), "/dev/ttyS0");
    EXPECT_EQ(ZarizeniPortu("com12"), "/dev/ttyS11");
    EXPECT_EQ(ZarizeniPortu("/dev/ttyUSB0"), "/dev/ttyUSB0");

    const QString spatny = dir.filePath("spatny.ini");
    {
        QFile g(spatny);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("[Mantax_SerialPort]\r\nParityType=300\r\n");
    }
    EXPECT_THROW(NactiNastaveniPortu(spatny), std::runtime_error);
}
