#include "programs/quindar/xml/pocetatributu.h"

#include <gtest/gtest.h>

namespace {

// Whether the bytes pass a bound of 3 attributes a tag, fed in pieces of
// `kousek` bytes.
bool Projde(const QByteArray& vstup, int kousek, quindar::TMezAtributu& mez)
{
    bool projde = true;
    for (qsizetype i = 0; i < vstup.size(); i += kousek)
        projde = mez.Projdi(vstup.mid(i, kousek));
    return projde;
}

TEST(MezAtributu, PocitaJenAtributyZnacek)
{
    const struct {
        QByteArray vstup;
        bool projde;
    } pripady[] = {
        {"<A a=\"1\" b='2' c=\"3\"/>", true},
        {"<A a=\"1\" b='2' c=\"3\" d=\"4\"/>", false},
        {"<A\r\n  a = \"1\"\r\n  b=\"2\"\r\n  c=\"3\"\r\n  d=\"4\">", false},
        // "=" inside values, text, comments, instructions, CDATA, end tags
        // and the document type are no attributes.
        {"<A a=\"x=y=z=w\" b='==='/>", true},
        {"<A a=\"1\"/>x=y=z=w=v<B b=\"1\"/>", true},
        {"<!-- <A a=1 b=2 c=3 d=4> --><A/>", true},
        {"<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\" x=\"1\"?><A/>", true},
        {"<A><![CDATA[<B a=1 b=2 c=3 d=4>]]></A>", true},
        {"<!DOCTYPE A [\n<!ENTITY e \"<B a=1 b=2 c=3 d=4>\">\n<!-- don't -->\n<?p a=1 b=2 c=3 d=4?>\n]>\n<A a=\"1\"/>", true},
        // The tag after a document type is counted again.
        {"<!DOCTYPE A [ <!ENTITY e 'x>'> ]><A a=\"1\" b=\"2\" c=\"3\" d=\"4\"/>", false},
        // UTF-16: the NUL bytes are passed over.
        {QByteArray("<\0A\0 \0a\0=\0\"\0\x31\0\"\0 \0b\0=\0\"\0\x31\0\"\0 \0c\0=\0\"\0\x31\0\"\0 \0d\0=\0\"\0\x31\0\"\0/\0>\0", 50),
         false},
    };
    for (const auto& p : pripady)
        for (const int kousek : {1, 2, 7, 4096}) {
            quindar::TMezAtributu mez(3);
            EXPECT_EQ(Projde(p.vstup, kousek, mez), p.projde) << p.vstup.constData() << " po " << kousek;
        }
}

TEST(MezAtributu, ZnacekPrekraceniARadek)
{
    quindar::TMezAtributu mez(3);
    EXPECT_TRUE(mez.Projdi("<DATAISLH>\n<LHC a=\"1\"/>\n"));
    EXPECT_FALSE(mez.Projdi("<ODD a=\"1\" b=\"2\"\n c=\"3\" d=\"4\" e=\"5\"/>"));
    EXPECT_EQ(mez.Prvek(), QByteArray("ODD"));
    EXPECT_EQ(mez.Radek(), 4);
    // It stays broken.
    EXPECT_FALSE(mez.Projdi("<A/>"));
}

} // namespace
