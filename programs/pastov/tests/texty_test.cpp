// Numbers typed in the edits, the stand designation, the stand key and the
// count of diameter classes.
#include "programs/pastov/core/porost.h"
#include "programs/pastov/core/texty.h"

#include <gtest/gtest.h>

namespace {

TEST(TextNaCislo, DotOrCommaAndTheDefault)
{
    // Each row holds the text, the default and the expected number. Blanks around a number are
    // ignored; a text that does not parse as a whole, such as "1,2,3" with two separators, gives
    // the default and not its leading part.
    const std::tuple<const char*, double, double> pripady[] = {
        {"13.8", 0, 13.8}, {"13,8", 0, 13.8}, {" 7 ", 0, 7}, {"", 5, 5}, {"x", 2.5, 2.5}, {"1,2,3", -1, -1}, {"-0.5", 0, -0.5}};
    for (const auto& [text, vychozi, cislo] : pripady)
        EXPECT_DOUBLE_EQ(cislo, pastov::TextNaCislo(QString::fromLatin1(text), vychozi)) << text;
}

TEST(Kody, PaddedAndTrimmed)
{
    // A code is brought to exactly three characters, padded or cut, with its case kept.
    EXPECT_EQ(QStringLiteral("sm "), pastov::TextNaKod(QStringLiteral("sm")));
    EXPECT_EQ(QStringLiteral("DBZ"), pastov::TextNaKod(QStringLiteral("DBZX")));
    // The explicit length 4 keeps the NUL inside the string, so the test shows that it is stripped
    // along with the blank.
    EXPECT_EQ(QStringLiteral("SM"), pastov::KodNaText(QString::fromLatin1(" SM\0", 4)));
    // The item name is the trimmed part before the equals sign, or the whole text when there is
    // none.
    EXPECT_EQ(QStringLiteral("SM"), pastov::JmenoPolozky(QStringLiteral(" SM =Smrk")));
    EXPECT_EQ(QStringLiteral("XY"), pastov::JmenoPolozky(QStringLiteral("XY")));
}

// The typed text followed by the parts expected from it; 0 and "" mean that the part is absent.
struct TOznaceniCase {
    const char* Text;
    int Lhc, Odd;
    const char *Dil, *Por, *Psk, *Etaz;
};

// Leading digits are split by their count: "1234567" gives 123456 and 7, "123025" gives 123 and
// 25, while up to three digits are Odd alone. In "25aB" the letters' case is set by position,
// giving "A" and "b".
const TOznaceniCase kOznaceni[] = {
    {"412c10", 0, 412, "", "c", "10", ""},
    {"1234567Kb", 123456, 7, "K", "b", "", ""},
    {"25Aa12/5a12", 0, 25, "A", "a", "12/5a", "12"},
    {"123025 b 3", 123, 25, "", "b", "3", ""},
    {"25B1010", 0, 25, "B", "", "10", "10"},
    {"25B22", 0, 25, "B", "", "22", ""},       // short number of at most 50: a group
    {"25B7,8", 0, 25, "B", "", "7/8", ""},     // no storey among the earlier items
    {"25aB", 0, 25, "A", "b", "", ""},
    {"", 0, 0, "", "", "", ""},
    {"123", 0, 0, "", "", "", ""},             // no letter: no number either
};

TEST(RozlozOznaceni, Designations)
{
    for (const TOznaceniCase& c : kOznaceni) {
        const pastov::TOznaceni o = pastov::RozlozOznaceni(QString::fromLatin1(c.Text));
        EXPECT_EQ(c.Lhc, o.Lhc) << c.Text;
        EXPECT_EQ(c.Odd, o.Odd) << c.Text;
        EXPECT_EQ(QString::fromLatin1(c.Dil), o.Dil) << c.Text;
        EXPECT_EQ(QString::fromLatin1(c.Por), o.Por) << c.Text;
        EXPECT_EQ(QString::fromLatin1(c.Psk), o.Psk) << c.Text;
        EXPECT_EQ(QString::fromLatin1(c.Etaz), o.Etaz) << c.Text;
    }
}

// Joining reverses the split above for "25Aa12/5a12". A number that is 0 is left out, and blanks
// around a part are dropped.
TEST(KlicPorostu, PartsRunTogether)
{
    EXPECT_EQ(QStringLiteral("25Aa12/5a12"), pastov::KlicPorostu(0, 25, "A", "a", "12/5a", "12"));
    EXPECT_EQ(QStringLiteral("12345612c"), pastov::KlicPorostu(123456, 12, "", "c", "", ""));
    EXPECT_EQ(QStringLiteral("A1"), pastov::KlicPorostu(0, 0, "A", "", " 1 ", ""));
}

TEST(PocetTlStupnu, WidthsAndFirstDiameters)
{
    // The counts agree with (90 - first) / width rounded with halves to even, plus one: from 8 by
    // 4 it is 20.5, so 20 + 1 = 21; from 12 by 4 it is 19.5, so 20 + 1 = 21. A width of zero or
    // less gives no classes.
    const std::tuple<int, double, int> pripady[] = {{4, 10, 21}, {1, 10, 81}, {2, 8, 42}, {2, 10, 41}, {4, 8, 21},
                                                    {4, 9, 21},  {3, 9, 28},  {4, 12, 21}, {4, 14, 20}, {0, 10, 0}, {-2, 10, 0}};
    for (const auto& [sirka, prvni, pocet] : pripady)
        EXPECT_EQ(pocet, pastov::PocetTlStupnu(sirka, prvni)) << sirka << " " << prvni;
}

} // namespace
