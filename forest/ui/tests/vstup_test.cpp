// The input limits of a data-entry cell.
#include "forest/ui/vstup.h"

#include <gtest/gtest.h>

using forest::ui::TextPovolen;
using forest::ui::TOmezeniVstupu;
using forest::ui::ZnakPovolen;

TEST(Vstup, TextsByKindLengthAndDecimals)
{
    struct Pripad {
        TOmezeniVstupu omezeni;
        const char* text;
        bool povolen;
    };
    // The initialisers give length, decimals and kind. So `cele` takes up to 3 digits, while
    // `realne` has no length limit but takes 2 decimals: "12,34" passes and "12,345" fails with 3.
    const TOmezeniVstupu cele{3, 0, 'I'}, realne{0, 2, 'F'}, pismena{0, 0, 'A'}, volny{4, 0, ' '};
    const Pripad pripady[] = {
        {cele, "123", true},    {cele, "1234", false},  {cele, "12a", false},   {cele, "", true},
        {realne, "12,34", true}, {realne, "12.34", true}, {realne, "12,345", false}, {realne, "12.", true},
        {realne, "12,", true},  {realne, "-", false},   {realne, "1x", false},  {TOmezeniVstupu{0, 0, 'F'}, "1.2345", true},
        {pismena, "ab-c d", true}, {pismena, "a1", false}, {volny, "abcd", true}, {volny, "abcde", false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TextPovolen(p.omezeni, QString::fromUtf8(p.text)), p.povolen) << p.text;
    // The single field compares the trimmed length.
    EXPECT_TRUE(TextPovolen(volny, "abcd ", true));
    // "abcd " has 5 characters against a limit of 4. Trimmed it has 4 and fits, untrimmed it does
    // not.
    EXPECT_FALSE(TextPovolen(volny, "abcd ", false));
}

TEST(Vstup, KeysAtTheLengthLimitAndInNumbers)
{
    const TOmezeniVstupu cele{3, 0, 'I'};
    EXPECT_FALSE(ZnakPovolen(cele, '4', 3, 0));  // full, nothing selected
    // Replacing one of three characters leaves 3 - 1 = 2, which is below the limit of 3.
    EXPECT_TRUE(ZnakPovolen(cele, '4', 3, 1));   // the selection is replaced
    EXPECT_TRUE(ZnakPovolen(cele, '-', 3, 0));   // below "0"
    EXPECT_TRUE(ZnakPovolen(cele, '4', 2, 0));
    EXPECT_FALSE(ZnakPovolen(cele, 'a', 0, 0));  // above "9" in a number
    // A limit of 0 switches the length test off, so even a text of 10 characters takes another
    // letter.
    EXPECT_TRUE(ZnakPovolen(TOmezeniVstupu{0, 0, 'A'}, 'a', 10, 0));
}
