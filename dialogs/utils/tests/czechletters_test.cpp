#include "dialogs/utils/czechletters.h"

#include "platform/text/codepage.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

const QString kAccented = QStringLiteral("ÁÉÍĹÓŔÚÝáéíĺóŕúýČĎĚĽŇÖŘŠŤŮŽčďěľňöřšťůž");

QByteArray Bytes(std::initializer_list<unsigned char> list)
{
    QByteArray b;
    for (unsigned char c : list)
        b.append(static_cast<char>(c));
    return b;
}

QByteArray Row(const CzechLetterBytes& row)
{
    return QByteArray(reinterpret_cast<const char*>(row.data()), kCzechLetterCount);
}

} // namespace

TEST(CzechLetters, TablesLineUpLetterByLetter)
{
    EXPECT_EQ(platform::FromCp1250(Row(CzechLettersWin1250())), kAccented);
    EXPECT_EQ(StripDiacritics(kAccented), "AEILORUYaeiloruyCDELNORSTUZcdelnorstuz");
    EXPECT_EQ(StripDiacritics("Žluťoučký kůň, ä 1.B"), "Zlutoucky kun, ä 1.B"); // ä is not among the 38
    // DOS 852: every letter back to Windows-1250, the bytes of Ô and ô giving Ö and ö.
    EXPECT_EQ(DosToWin(Row(CzechLettersDos852())), kAccented);
    EXPECT_EQ(DosToWin(Bytes({0xE2})), "Ö");
    EXPECT_EQ(DosToWin(Bytes({0x93})), "ö");
    // Bytes outside the table stay as Windows-1250 bytes (B3 is a box line in 852, "ł" in 1250).
    EXPECT_EQ(DosToWin(Bytes({'A', 0xB3, 0xA0})), "Ałá");
    // The same through text that was read as Windows-1250.
    EXPECT_EQ(DosToWin(platform::FromCp1250(Bytes({0xA0, 0xE6}))), "áŠ");
}

TEST(CzechLetters, DbfBytesHeldTwiceConvertByTheirFirstLetter)
{
    const QString converted = DbfTextToWin(Row(CzechLettersDbf()));
    ASSERT_EQ(converted.size(), kCzechLetterCount);
    for (int i = 0; i < kCzechLetterCount; ++i) {
        const int first = Row(CzechLettersDbf()).indexOf(static_cast<char>(CzechLettersDbf()[i]));
        EXPECT_EQ(converted[i], kAccented[first]) << i;
    }
    EXPECT_EQ(DbfTextToWin(Bytes({0xC5, 0xE0, 0xE5})), "Áŕĺ");
    EXPECT_EQ(DbfTextToWin(Bytes({'3', 'K', '1'})), "3K1");
}
