/*
 * Pins down the text forms of the XML export: escaped texts, numbers, coordinates, angles and the
 * header lines. Most cases are tables of input and expected output, so a change of format shows up
 * as a differing string.
 */
#include "programs/quindar/xml/kodovani.h"

#include <gtest/gtest.h>

namespace {

using quindar::TDruhTextu;

struct TPripadTextu {
    const char* hodnota;
    TDruhTextu druh;
    const char* zapsano;
};

TEST(KodovaniXml, TextyZapsaneTakAbyJeCtenarVratil)
{
    // Without a flag "&" turns into " a ", so a "&" that already has blanks around it ends up with
    // two on each side. The first flag of druh keeps "&" as a reference, the second spares the one
    // in "@$&".
    const TPripadTextu pripady[] = {
        {"A&B <1>", {}, "A a B &lt;1&gt;"},
        {"O'Neil \"x\"", {}, "O&apos;Neil &quot;x&quot;"},
        // Telephone-like numbers keep their "&", written as a reference.
        {"123&456", {true, false}, "123&amp;456"},
        // Line breaks and tabs inside a value would be normalised away.
        {"a\r\nb\tc", {}, "a&#13;&#10;b&#9;c"},
        // The line separator of multi-line stand texts stays, other "&" not.
        {"prvni@$&druhy & treti", {false, true}, "prvni@$&amp;druhy  a  treti"},
        {"@$&", {false, false}, "@$ a "},
        {"", {}, ""},
    };
    for (const TPripadTextu& p : pripady)
        EXPECT_EQ(quindar::TextXml(QString::fromUtf8(p.hodnota), p.druh), QString::fromUtf8(p.zapsano)) << p.hodnota;
}

TEST(KodovaniXml, HodnotyGisAcislaUnikaji)
{
    // Unlike TextXml with default flags, EscapeXml keeps "&" as a reference.
    EXPECT_EQ(quindar::EscapeXml(QStringLiteral("a&b<\"")), QStringLiteral("a&amp;b&lt;&quot;"));
    EXPECT_EQ(quindar::CisloXmlZTextu(QStringLiteral("12,5")), QStringLiteral("12.5"));
}

TEST(KodovaniXml, CisloSExponentemSePiseCislicemi)
{
    // Exponents are written out, and the small values round to four decimals: 6E-5 gives 0.0001,
    // while -4,9E-5 gives "0" without a minus sign.
    const struct {
        const char* text;
        const char* zapsano;
    } pripady[] = {
        {"1E-17", "0"},     {"-4,9E-5", "0"},    {"6E-5", "0.0001"},
        {"1,5E-3", "0.0015"}, {"1E15", "1000000000000000"}, {"2,5", "2.5"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(quindar::CisloXmlZTextu(QString::fromUtf8(p.text)), QString::fromUtf8(p.zapsano)) << p.text;
}

TEST(KodovaniXml, SouradniceAUhly)
{
    // BodXml swaps the two coordinates, turns both negative inputs positive and writes six
    // decimals; BodObjektuXml keeps their order and writes three.
    EXPECT_EQ(quindar::BodXml(-745.5, -321.25), QStringLiteral("321.250000$745.500000"));
    EXPECT_EQ(quindar::BodObjektuXml(-745.5, 321.25), QStringLiteral("745.500$321.250"));
    const struct {
        double uhel;
        // Angles are brought into one turn in radians: -1 + 6.283 gives 5.28 and 7 - 6.283 gives
        // 0.72.
        const char* zapsano;
    } uhly[] = {{-1.0, "5.28"}, {7.0, "0.72"}, {0.0, "0.00"}, {3.0, "3.00"}};
    for (const auto& u : uhly)
        EXPECT_EQ(quindar::UhelXml(u.uhel), QLatin1String(u.zapsano)) << u.uhel;
    // A negative sum stays negative.
    EXPECT_EQ(quindar::UhelZnackyZLinie(-2.0), QStringLiteral("-0.43"));
    EXPECT_EQ(quindar::UhelZnackyZLinie(0.0), QStringLiteral("1.57"));
}

TEST(KodovaniXml, Hlavicka)
{
    EXPECT_EQ(quindar::DeklaraceXml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>"));
    // The flag chooses between LHO and LHP in the instruction.
    EXPECT_EQ(quindar::InstrukceIslh(QStringLiteral("2010"), true), QStringLiteral("<?ISLH 2010 LHO $ ?>"));
    EXPECT_EQ(quindar::InstrukceIslh(QStringLiteral("2004"), false), QStringLiteral("<?ISLH 2004 LHP $ ?>"));
    EXPECT_EQ(quindar::DoctypeXml(604000), QStringLiteral("<!DOCTYPE DATAISLH SYSTEM \"604000.dtd\">"));
}

} // namespace
