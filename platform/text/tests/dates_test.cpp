#include "platform/text/dates.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A machine without a Czech locale: the process's default is English.
class EnglishMachine : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

TEST_F(EnglishMachine, DatesAreDayMonthYear)
{
    struct TCase {
        QDate Date;
        const char* Text;
    };
    for (const TCase& c : {TCase{QDate(2026, 12, 29), "29.12.2026"}, TCase{QDate(2024, 1, 1), "1.1.2024"},
                           TCase{QDate(), ""}})
        EXPECT_EQ(platform::DateText(c.Date), QLatin1String(c.Text)) << c.Text;
    EXPECT_EQ(platform::DateTimeText(QDateTime(QDate(2026, 12, 29), QTime(8, 5, 9))), QStringLiteral("29.12.2026 8:05:09"));
    EXPECT_EQ(platform::DateTimeText(QDateTime(QDate(2024, 1, 1), QTime(23, 59, 0))), QStringLiteral("1.1.2024 23:59:00"));
    EXPECT_EQ(platform::DateTimeText(QDateTime()), QString());
}

TEST_F(EnglishMachine, TheCzechLocaleBecomesTheDefault)
{
    platform::UseCzechLocale();
    EXPECT_EQ(QLocale().language(), QLocale::Czech);
    EXPECT_EQ(QLocale().territory(), QLocale::CzechRepublic);
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_FALSE(QLocale().toString(QDate(2026, 12, 29), QLocale::ShortFormat).contains(QStringLiteral("Dec")));
}

} // namespace
