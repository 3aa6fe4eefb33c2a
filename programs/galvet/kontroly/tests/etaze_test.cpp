/*
 * Tests the storey helpers directly, without a walk: the number read from a designation, its
 * padding to three upper-case characters, and the questions a stand's list of storeys answers
 * about one designation. A ScriptedInteraction records what the helpers tell the user, so most
 * tests compare both the returned value and the messages, including that there are none.
 */
#include "programs/galvet/kontroly/etaze.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

namespace galvet {
namespace {

TEST(Etaze, NumberAndAlignedDesignation)
{
    const struct {
        const char* Oznaceni;
        // 0 stands for a real storey 0 as well as for "" and for a letter with only blanks before
        // it; a letter in front of the digit gives -2.
        int Cislo;
    } cisla[] = {{" 2a", 2}, {"12 ", 12}, {"  a", 0}, {"a1 ", -2}, {"", 0}, {" 0 ", 0}};
    for (const auto& c : cisla)
        EXPECT_EQ(CisloEtaze(c.Oznaceni), c.Cislo) << c.Oznaceni;
    const struct {
        const char* Text;
        // Inner blanks are dropped before padding, so " 2 b" becomes "2B ". Padding does not cut:
        // four characters stay four.
        const char* Vysledek;
    } zarovnane[] = {{"1a", "1A "}, {"", "   "}, {" 2 b", "2B "}, {"abcd", "ABCD"}};
    for (const auto& z : zarovnane)
        EXPECT_EQ(AlignedUpper3(z.Text), QString(z.Vysledek)) << z.Text;
}

TEtazePorostu Porost(std::vector<TEtazPorostu> etaze)
{
    return {std::move(etaze), "Porost: 1a1"};
}

TEST(Etaze, IndexedAndPlainStoreysOfOneStand)
{
    platform::ScriptedInteraction ui;
    const TEtazePorostu p = Porost({{" 1 ", 10, "E1"}, {" 1a", 10, "E1a"}});
    // The question goes by the number: asked with " 1a", it finds the plain " 1 " beside it.
    EXPECT_TRUE(p.JeEtazBezIndexu(" 1a"));
    EXPECT_TRUE(p.JeEtazSIndexem(" 1 "));
    EXPECT_FALSE(p.JeEtazDuplicitni(" 1a"));
    EXPECT_EQ(p.PocetEtaziOznacenych("1a"), 1);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(Etaze, DuplicatesAndStrangeFault)
{
    platform::ScriptedInteraction ui;
    EXPECT_TRUE(Porost({{" 1a", 1, "A"}, {" 1a", 1, "B"}}).JeEtazDuplicitni(" 1a"));
    EXPECT_TRUE(Porost({{" 1a", 1, "A"}, {" 1a", 1, "B"}, {" 1a", 1, "C"}}).JeEtazDuplicitni(" 1a"));
    EXPECT_TRUE(ui.Events().isEmpty());
    // A designation that is not in the list at all also returns true, and this is the one case
    // here that shows a message.
    EXPECT_TRUE(Porost({{" 2a", 1, "A"}}).JeEtazDuplicitni(" 1a"));
    EXPECT_EQ(ui.Texts("inform"), QStringList({QString::fromUtf8("V Porost: 1a1 podivná chyba při kontrole jedinečnosti etáže.")}));
}

TEST(Etaze, ShortDesignationReportedAndNotCounted)
{
    platform::ScriptedInteraction ui;
    // E1 has two characters, so it is reported and left out, and the 1 counted is E2. The indexed
    // count below skips E1 silently.
    EXPECT_EQ(Porost({{" 1", 1, "E1"}, {" 1 ", 1, "E2"}}).PocetEtaziBezIndexu(" 1 "), 1);
    EXPECT_EQ(ui.Texts("inform"), QStringList({QString::fromUtf8("V etáži E1 krátké označení etáže.* 1*")}));
    ui.Clear();
    EXPECT_EQ(Porost({{" 1", 1, "E1"}, {" 1b", 1, "E2"}}).PocetEtaziSIndexem(" 1 "), 1);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(Etaze, HigherIndexBelowAgeLimit)
{
    // The age limit is exclusive: 20 is below 30 and gives B, exactly 30 gives nothing. A plain
    // designation or another storey number gives nothing either.
    EXPECT_EQ(Porost({{" 1a", 40, "A"}, {" 1b", 20, "B"}}).NajdiEtazSVyssimIndexem(" 1a", 30), std::optional<QString>("B"));
    EXPECT_EQ(Porost({{" 1a", 40, "A"}, {" 1b", 30, "B"}}).NajdiEtazSVyssimIndexem(" 1a", 30), std::nullopt);
    EXPECT_EQ(Porost({{" 1b", 20, "B"}}).NajdiEtazSVyssimIndexem(" 1 ", 30), std::nullopt);
    EXPECT_EQ(Porost({{" 2b", 20, "B"}}).NajdiEtazSVyssimIndexem(" 1a", 30), std::nullopt);
}

} // namespace
} // namespace galvet
