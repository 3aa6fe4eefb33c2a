#include "platform/text/delphidate.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DateSerial, KnownSerialsBothWays)
{
    EXPECT_EQ(DateFromSerial(0), QDate(1899, 12, 30));
    EXPECT_EQ(DateFromSerial(2), QDate(1900, 1, 1));
    EXPECT_EQ(DateFromSerial(36526), QDate(2000, 1, 1));
    EXPECT_DOUBLE_EQ(SerialFromDate(QDate(2026, 12, 21)), 46377);
    EXPECT_EQ(DateTimeFromSerial(36526.5), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    EXPECT_EQ(DateTimeFromSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(SerialFromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_DOUBLE_EQ(SerialFromDateTime(QDateTime(QDate(2000, 1, 1), QTime(18, 0))), 36526.75);
}
