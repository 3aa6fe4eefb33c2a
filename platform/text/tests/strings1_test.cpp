#include "platform/text/strings1.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Strings1, CopyPosDeleteInsertAt)
{
    EXPECT_EQ(str1::Copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(str1::Copy("abc", 3, 10), "c");
    EXPECT_EQ(str1::Copy("abc", 4, 1), "");
    EXPECT_EQ(str1::Copy("abc", 0, 2), "ab");
    EXPECT_EQ(str1::Pos("cd", "abcdcd"), 3);
    EXPECT_EQ(str1::Pos("x", "abc"), 0);
    QString s = "abcdef";
    str1::Delete(s, 2, 2);
    EXPECT_EQ(s, "adef");
    str1::Delete(s, 9, 1);
    EXPECT_EQ(s, "adef");
    str1::Insert("XY", s, 2);
    EXPECT_EQ(s, "aXYdef");
    str1::Insert("!", s, 99);
    EXPECT_EQ(s, "aXYdef!");
    EXPECT_EQ(str1::At("abc", 1), 'a');
    EXPECT_TRUE(str1::At("abc", 4).isNull());
}
