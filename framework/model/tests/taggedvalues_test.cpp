#include "framework/model/taggedvalues.h"

#include <gtest/gtest.h>

#include <limits>

using namespace framework;

namespace {
QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

QByteArray IntegerBytes(std::int32_t v)
{
    TTaggedWriter w;
    w.WriteInteger(v);
    return w.Bytes();
}
} // namespace

TEST(TaggedValues, IntegersTakeTheSmallestForm)
{
    const struct {
        std::int32_t value;
        const char* hex;
    } cases[] = {
        {0, "0200"},           {-1, "02ff"},         {127, "027f"},
        {-128, "0280"},        {128, "038000"},      {200, "03c800"},
        {-129, "037fff"},      {32767, "03ff7f"},    {-32768, "030080"},
        {32768, "0400800000"}, {40000, "04409c0000"}, {-32769, "04ff7fffff"},
        {std::numeric_limits<std::int32_t>::min(), "0400000080"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerBytes(c.value), Hex(c.hex)) << c.value;
        TTaggedReader r(Hex(c.hex));
        EXPECT_EQ(r.ReadInteger(), c.value);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(TaggedValues, ReaderAcceptsEveryIntegerWidthAndFloatsFromIntegers)
{
    TTaggedReader r(Hex("04ffffffff" "03feff" "0405000000" "02fd" "0500000000000000a00140"));
    EXPECT_EQ(r.ReadInteger(), -1);
    EXPECT_EQ(r.ReadInteger(), -2);
    EXPECT_EQ(r.ReadFloat(), 5.0);
    EXPECT_EQ(r.ReadFloat(), -3.0);
    EXPECT_EQ(r.ReadFloat(), 5.0);
    EXPECT_TRUE(r.AtEnd());
}

TEST(TaggedValues, StringsUpTo255BytesAreShort)
{
    const QString s255(255, QChar('x'));
    const QString s256(256, QChar('y'));
    TTaggedWriter w;
    w.WriteString(QString());
    w.WriteString(QStringLiteral("Žluť"));
    w.WriteString(s255);
    w.WriteString(s256);
    const QByteArray b = w.Bytes();
    EXPECT_EQ(b.left(2), Hex("0600"));
    EXPECT_EQ(b.mid(2, 6), Hex("06048e6c759d")); // Windows-1250 bytes
    EXPECT_EQ(b.mid(8, 2), Hex("06ff"));
    EXPECT_EQ(b.mid(8 + 2 + 255, 5), Hex("0c00010000"));
    EXPECT_EQ(b.size(), 8 + 2 + 255 + 5 + 256);

    TTaggedReader r(b);
    EXPECT_EQ(r.ReadString(), QString());
    EXPECT_EQ(r.ReadString(), QStringLiteral("Žluť"));
    EXPECT_EQ(r.ReadString(), s255);
    EXPECT_EQ(r.ReadString(), s256);
    EXPECT_TRUE(r.AtEnd());
}

TEST(TaggedValues, ListsFloatsAndRawDoubles)
{
    TTaggedWriter w;
    w.WriteListBegin();
    w.WriteFloat(1.0);
    w.WriteRawDouble(1.0);
    w.WriteListEnd();
    EXPECT_EQ(w.Bytes(), Hex("01" "050000000000000080ff3f" "000000000000f03f" "00"));

    TTaggedReader r(w.Bytes());
    r.ReadListBegin();
    EXPECT_FALSE(r.EndOfList());
    EXPECT_EQ(r.ReadFloat(), 1.0);
    EXPECT_EQ(r.ReadRawDouble(), 1.0);
    EXPECT_TRUE(r.EndOfList());
    r.ReadListEnd();
    EXPECT_TRUE(r.AtEnd());
}

TEST(TaggedValues, SkipValueConsumesNestedLists)
{
    TTaggedReader r(Hex("01" "0201" "01" "0603616263" "00" "0c0100000041" "050000000000000080ff3f" "0809" "00" "027f"));
    r.SkipValue();
    EXPECT_EQ(r.ReadInteger(), 127);
}

TEST(TaggedValues, BooleansAreTheirValueTypeAlone)
{
    TTaggedWriter w;
    w.WriteBoolean(false);
    w.WriteBoolean(true);
    EXPECT_EQ(w.Bytes(), Hex("0809"));
    TTaggedReader r(w.Bytes());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    TTaggedReader jinak(Hex("0201"));
    EXPECT_THROW(jinak.ReadBoolean(), EModelReadError);
}

TEST(TaggedValues, WrongTypesAndShortInputAreReadErrors)
{
    const struct {
        const char* hex;
        void (*read)(TTaggedReader&);
    } cases[] = {
        {"0603616263", [](TTaggedReader& r) { r.ReadInteger(); }},  // string for an integer
        {"0201", [](TTaggedReader& r) { r.ReadStringBytes(); }},    // integer for a string
        {"0603616263", [](TTaggedReader& r) { r.ReadFloat(); }},
        {"07", [](TTaggedReader& r) { r.SkipValue(); }},            // unknown value type
        {"00", [](TTaggedReader& r) { r.SkipValue(); }},            // list end outside a list
        {"02", [](TTaggedReader& r) { r.ReadInteger(); }},          // truncated
        {"060561", [](TTaggedReader& r) { r.ReadString(); }},       // string shorter than its length
        {"0cffffffff", [](TTaggedReader& r) { r.ReadString(); }},  // absurd long-string length
        {"0101", [](TTaggedReader& r) { r.SkipValue(); }},          // unterminated lists
        {"", [](TTaggedReader& r) { r.ReadListBegin(); }},
        {"0500", [](TTaggedReader& r) { r.ReadFloat(); }},
    };
    for (const auto& c : cases) {
        TTaggedReader r(Hex(c.hex));
        EXPECT_THROW(c.read(r), EModelReadError) << c.hex;
    }
    TTaggedReader r(Hex("0603616263"));
    try {
        r.ReadInteger();
        FAIL();
    } catch (const EModelReadError& e) {
        EXPECT_STREQ(e.what(), "Model file read error at byte 0: value type 0x06 where an integer is expected");
    }
}
