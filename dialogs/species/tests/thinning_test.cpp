#include "dialogs/species/thinning.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(Thinning, TableAndInterpolation)
{
    EXPECT_EQ(TabulkaProcentaTV(2, 9, 1), 38);
    EXPECT_EQ(TabulkaProcentaTV(5, 10, 9), 6);
    EXPECT_EQ(TabulkaProcentaTV(5, 12, 12), 6); // stocking above 10, decade above 9
    EXPECT_EQ(TabulkaProcentaTV(2, 6, 1), 0);

    struct Case {
        const char* what;
        QString code;
        int stocking, age;
        char letter;
        int siteClass;
        double share;
        int expected;
    };
    const std::vector<Case> cases = {
        // SM, class 28 > 23: category 2; age 25 halfway between T(2,9,1)=38 and T(2,9,2)=16.
        {"halfway", "SM", 9, 25, 'K', 28, 100, 27},
        {"decade start", "SM", 9, 20, 'K', 28, 100, 38},
        // Age 150: decade index 9 alone; T(2,9,9) = 3.
        {"old stand", "SM", 9, 150, 'K', 28, 100, 3},
        {"young stand", "SM", 9, 12, 'K', 28, 100, 38},
        // Class 0: the letter decides; "K" gives category 1, "S" category 2.
        {"letter K", "SM", 10, 30, 'K', 0, 100, 14},
        {"letter S", "SM", 10, 30, 'S', 0, 100, 24},
        // BO category 3: T(3,8,3)=6, T(3,8,4)=6; age 43 -> 6. With a small share: 6 div 3.
        {"pine", "BO", 8, 43, 'K', 0, 100, 6},
        {"pine small share", "BO", 8, 43, 'K', 0, 20, 2},
        // DB category 5: (T(5,10,2)=26 * 7 + T(5,10,3)=17 * 3) / 10 = 23.3 -> 23; half: 11.
        {"oak small share", "DB", 10, 33, 'K', 0, 10, 11},
        // BR category 4: T(4,10,1)=0 and T(4,10,2)=21 at age 25: 10.5 -> 10 (even); doubled: 20.
        {"birch half to even", "BR", 10, 25, 'K', 0, 100, 10},
        {"birch doubled", "BR", 10, 25, 'K', 0, 10, 20},
        {"stocking 6", "SM", 6, 40, 'K', 28, 10, 0},
        {"group 13", "KR", 9, 40, 'K', 0, 100, 99},
        {"JX small share", "JX", 9, 40, 'K', 0, 20, 33},
        {"group 13 not adjusted", "KOS", 9, 40, 'K', 0, 10, 99},
        {"unknown species", "ZZZ", 9, 40, 'K', 0, 10, 99},
    };
    platform::ScriptedInteraction ui;
    for (const Case& c : cases)
        EXPECT_EQ(SpoctiProcentoTV(c.code, c.stocking, c.age, QLatin1Char(c.letter), c.siteClass, 100 - c.share,
                                   c.share),
                  c.expected)
            << c.what;
    EXPECT_TRUE(ui.Events().isEmpty());
}
