// The line scanner, the 6-byte reals, record counts, INFO.TXT and code pages.
#include "programs/quindar/gisimport/blockformat.h"
#include "programs/quindar/gisimport/ctiradek.h"
#include "programs/quindar/gisimport/tests/gistesting.h"

#include <cmath>

using namespace quindar::gis;

namespace {

TEST(LineScanner, IntegersFromALine)
{
    // Everything that cannot begin a number is passed over, so letters, commas and semicolons all
    // act as separators.
    TCtiRadekClass scan(QStringLiteral("X=12, -7;+3"));
    EXPECT_EQ(scan.ReadInteger(), 12);
    EXPECT_EQ(scan.ReadInteger(), -7);
    EXPECT_EQ(scan.ReadInteger(), 3);
    EXPECT_FALSE(scan.Error());
    // Past the end the result is 0, the same as a zero that was read, so only Error() tells them
    // apart. Later reads of any type then give their empty value.
    EXPECT_EQ(scan.ReadInteger(), 0);
    EXPECT_TRUE(scan.Error());
    EXPECT_EQ(scan.ReadReal(), 0);
    EXPECT_EQ(scan.ReadChars(3), QString());
    EXPECT_EQ(scan.NextChar(), QChar(0));

    struct TCase {
        const char* line;
        std::vector<qint32> values;
        bool failsAfter;
    };
    // A minus ends one number and begins the next, so "12-3" holds 12 and -3. In "--5" the first
    // sign has no digit after it, and the very first read fails.
    const TCase cases[] = {{"12-3", {12, -3}, true}, {"--5", {}, true}, {"  +0 ", {0}, true}};
    for (const TCase& c : cases) {
        TCtiRadekClass s(QString::fromLatin1(c.line));
        for (qint32 v : c.values)
            EXPECT_EQ(s.ReadInteger(), v) << c.line;
        // One read more than the values listed, to show that the error comes at this point.
        s.ReadInteger();
        EXPECT_EQ(s.Error(), c.failsAfter) << c.line;
    }
}

TEST(LineScanner, RealsBooleansAndPieces)
{
    // A second decimal point spoils the whole number: the result is 0 with an error, not 1.5.
    TCtiRadekClass bad(QStringLiteral("1.5.2"));
    EXPECT_EQ(bad.ReadReal(), 0);
    EXPECT_TRUE(bad.Error());
    TCtiRadekClass good(QStringLiteral("  -1234.5  "));
    EXPECT_DOUBLE_EQ(good.ReadReal(), -1234.5);
    TCtiRadekClass six(QStringLiteral("0.1"));
    // ReadReal6 gives the value as a 6-byte real would hold it. 0.1 has no exact binary form, so
    // the shorter fraction differs from that of a double.
    EXPECT_EQ(six.ReadReal6(), RoundToR48(0.1));
    EXPECT_NE(RoundToR48(0.1), 0.1);

    // An unknown word gives false as well, so "xyz" and "ne" differ only in Error(). Upper and
    // lower case and leading blanks do not matter.
    const struct {
        const char* line;
        bool value;
        bool error;
    } flags[] = {{"a", true, false}, {"Ano", true, false}, {"ne", false, false}, {"xyz", false, true},
                 {"  1", true, false}, {"0", false, false}};
    for (const auto& f : flags) {
        TCtiRadekClass s(QString::fromLatin1(f.line));
        EXPECT_EQ(s.ReadBoolean(), f.value) << f.line;
        EXPECT_EQ(s.Error(), f.error) << f.line;
    }

    TCtiRadekClass kv(QStringLiteral("key=value"));
    EXPECT_EQ(kv.ReadUntil(QLatin1Char('=')), QStringLiteral("key"));
    // ReadUntil stops in front of the delimiter and does not consume it, so the "=" has to be read
    // separately. With no delimiter left, ReadUntilAny returns the rest of the line.
    EXPECT_EQ(kv.ReadChars(1), QStringLiteral("="));
    EXPECT_EQ(kv.ReadUntilAny(QStringLiteral(";,")), QStringLiteral("value"));

    TCtiRadekClass longLine(QString(300, QLatin1Char('x')));
    // The loop reads 253 characters without an error. The 254th is still returned but sets the
    // error, although the line has 300.
    for (int i = 1; i < 254; ++i)
        longLine.NextChar();
    EXPECT_FALSE(longLine.Error());
    EXPECT_EQ(longLine.NextChar(), QLatin1Char('x'));
    EXPECT_TRUE(longLine.Error());
}

TEST(BlockFormat, SixByteReals)
{
    const double values[] = {1, -1, 0.5, 1234567.125, -700000.25, 1e-9, 3.0e12};
    // The decoded value is compared with the rounded one, since a number such as 1e-9 loses digits
    // in six bytes.
    for (double v : values)
        EXPECT_DOUBLE_EQ(R48ToDouble(blockwriter::R48(v).constData()), RoundToR48(v)) << v;
    QByteArray zero = blockwriter::R48(42);
    // The first byte is the exponent. Zero there means the number 0, whatever the other five bytes
    // hold, and they still hold those of 42.
    zero[0] = 0;
    EXPECT_EQ(R48ToDouble(zero.constData()), 0.0);
    // 2 x 2^(130 - 129) with the fraction 0.5: 3.
    const char three[6] = {char(130), 0, 0, 0, 0, 0x40};
    EXPECT_DOUBLE_EQ(R48ToDouble(three), 3.0);
    // The ends of the exponent and the fraction, exactly.
    const struct {
        // The exponent byte is reduced by 129, so 1 to 255 cover the powers -128 to 126. The
        // fraction has 39 bits with its lowest in the second byte, hence the steps of 2^-39.
        unsigned char bytes[6];
        double value;
    } ends[] = {
        {{1, 0, 0, 0, 0, 0}, std::ldexp(1.0, -128)},
        {{255, 0, 0, 0, 0, 0}, std::ldexp(1.0, 126)},
        {{255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -std::ldexp(2.0 - std::ldexp(1.0, -39), 126)},
        {{129, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 2.0 - std::ldexp(1.0, -39)},
        {{129, 1, 0, 0, 0, 0x80}, -(1.0 + std::ldexp(1.0, -39))},
    };
    // An exact comparison is possible because a double has more bits for both the fraction and the
    // exponent than the six bytes can use.
    for (const auto& e : ends)
        EXPECT_EQ(R48ToDouble(reinterpret_cast<const char*>(e.bytes)), e.value) << int(e.bytes[0]);
}

class BlockFiles : public gistesting::GisTest {};

TEST_F(BlockFiles, RecordCountsIgnoreTrailingBytes)
{
    const QString path = dir.path() + QStringLiteral("/TN.LIN");
    // A line record has 103 bytes. 308 bytes hold two records and 102 bytes left over, which are
    // not counted; one byte more completes the third.
    const struct {
        int bytes;
        qint32 records;
    } cases[] = {{0, 0}, {103, 1}, {308, 2}, {309, 3}};
    for (const auto& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(c.bytes, '\0'));
        f.close();
        TRecordFile file(path, kLineRecordSize);
        EXPECT_EQ(file.RecordCount(), c.records) << c.bytes;
        char buffer[kLineRecordSize];
        // Records are numbered from 0, so the count itself is the first index past the end, and
        // reading there must fail.
        EXPECT_FALSE(file.ReadAt(c.records, buffer));
    }
    TRecordFile missing(dir.path() + QStringLiteral("/neni"), 12);
    EXPECT_EQ(missing.RecordCount(), 0);
}

TEST_F(BlockFiles, InfoRectangleAndCodePage)
{
    // The values are negated and the corners swapped, not sorted: -1000 -1100 -900 -1000 gives
    // 900, 1000, 1000, 1100. A value that cannot be read counts as 0. Keys ignore case, the first
    // CODEPAGE line wins, and an unknown page falls back to cpIBM.
    const struct {
        QByteArray info;
        double rect[4];
        TCodePage page;
        bool extent;
    } cases[] = {
        {"OPSANYOBDELNIKBLOKU=-1000 -1100 -900 -1000\r\nCODEPAGE=852\r\n", {900, 1000, 1000, 1100}, TCodePage::cpLatin2, true},
        {"codepage= 1250 \r\nOpsanyObdelnikBloku=700000;1000000;710000;1010000\r\n",
         {-710000, -1010000, -700000, -1000000}, TCodePage::cpWindows, true},
        {"OPSANYOBDELNIKBLOKU=700000,x,1.2.3\r\nCODEPAGE=2\r\nCODEPAGE=1250\r\n", {0, 0, -700000, 0}, TCodePage::cpLatin2, true},
        {"CODEPAGE=1251\r\n", {0, 0, 0, 0}, TCodePage::cpIBM, false},
        {"CODEPAGE=867\r\n", {0, 0, 0, 0}, TCodePage::cpKamenickych, false},
        {"CODEPAGE=1\r\n", {0, 0, 0, 0}, TCodePage::cpKamenickych, false},
        {"\xff\xfe garbage ===\r\nCODEPAGE=abc", {0, 0, 0, 0}, TCodePage::cpIBM, false},
    };
    for (const auto& c : cases) {
        blockwriter::TBlock block;
        block.info = c.info;
        const QString name = Block(block);
        const TBlockInfo info = ReadBlockInfo(name);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(info.rect[i], c.rect[i]) << c.info.constData() << i;
        EXPECT_EQ(info.codePage, c.page) << c.info.constData();
        EXPECT_EQ(info.HasExtent(), c.extent) << c.info.constData();
    }
    blockwriter::TBlock none;
    const QString bare = Block(none, QStringLiteral("BARE.BLK"));
    EXPECT_EQ(ReadBlockInfo(bare).codePage, TCodePage::cpIBM);
    EXPECT_FALSE(ReadBlockInfo(bare).HasExtent());
    framework::TRectEntity far;
    far.GetRectangle()->IncludePoint(1, 1);
    // A block that does not state its extent counts as overlapping, so it is read and not left out
    // unseen.
    EXPECT_TRUE(BlockOverlaps(bare, &far));
}

TEST_F(BlockFiles, AttributeTableNames)
{
    // The kind in at least four characters, zeros after its sign.
    const struct {
        const char* letter;
        qint32 kind;
        // The minus is one of the four characters, so -5 becomes -005. Longer kinds are never cut:
        // 12345 and -1234 stay whole.
        const char* name;
    } cases[] = {{"P", 5, "X.BLK\\P0005.DBF"},    {"B", 12345, "X.BLK\\B12345.DBF"}, {"L", 0, "X.BLK\\L0000.DBF"},
                 {"T", 110, "X.BLK\\T0110.DBF"},  {"P", -5, "X.BLK\\P-005.DBF"},    {"P", -1234, "X.BLK\\P-1234.DBF"}};
    for (const auto& c : cases)
        EXPECT_EQ(script::gis::AttributeTableName(QStringLiteral("X.BLK"), QString::fromLatin1(c.letter), c.kind),
                  QString::fromLatin1(c.name))
            << c.kind;
}

} // namespace
