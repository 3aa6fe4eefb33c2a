#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/transferhelpers.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

TEST(TransferHelpers, TextRoutines)
{
    struct Case {
        QString got, expected;
    };
    const Case cases[] = {
        {DalsiOznaceniPSK(QStringLiteral(" 1a")), QStringLiteral(" 1b")},
        {DalsiOznaceniPSK(QStringLiteral(" 1z")), QStringLiteral(" 1za")},
        {DalsiOznaceniPSK(QStringLiteral(" 2 ")), QStringLiteral(" 2a")},
        {JenPismenaACislice(QStringLiteral("a-B 3č!")), QStringLiteral("aB3")},
        {CisloSCarkou(QStringLiteral(" 12.5 m")), QStringLiteral("12,5")},
        {CisloSCarkou(QStringLiteral("-3,2")), QStringLiteral("-3,2")},
        {CisloSCarkou(QStringLiteral("   ")), QString()},
        {SmazZnak(QStringLiteral("A=B==C"), QLatin1Char('=')), QStringLiteral("ABC")},
        {ZamenText(QStringLiteral("aXbXc"), QStringLiteral("X"), QStringLiteral("XX")), QStringLiteral("aXXbXXc")},
        {ZamenText(QStringLiteral("abc"), QString(), QStringLiteral("X")), QStringLiteral("abc")},
        {FloatToStrFSTeckou(12.345, TFloatFormat::ffFixed, 15, 2), QStringLiteral("12.35")},
        {FloatToStrFSTeckou(1.5, TFloatFormat::ffGeneral, 15, 0), QStringLiteral("1.5")},
        {FloatToStrFSTeckou(-2, TFloatFormat::ffFixed, 15, 0), QStringLiteral("-2")},
        {PopisVerze(QStringLiteral("9.0.13.0")), QStringLiteral("2010 - konečná verze")},
        {PopisVerze(QStringLiteral("9.0.3.0")), QStringLiteral("Úplná betaverze září")},
        {PopisVerze(QStringLiteral("1.0.0.0")), QStringLiteral("pracovni nepojmenovaná")},
        {HlavniCisloVerze(QStringLiteral("9.0.13.0")), QStringLiteral("09")},
        {HlavniCisloVerze(QStringLiteral("123.1")), QStringLiteral("123")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(TransferHelpers, Predicates)
{
    EXPECT_FALSE(JePolozkouSeznamu(QLatin1Char('/'), QStringLiteral("1/12/3"), QStringLiteral("2")));
    EXPECT_TRUE(JePolozkouSeznamu(QLatin1Char('/'), QStringLiteral("1/12/3"), QStringLiteral("12")));
    EXPECT_TRUE(JePolozkouSeznamu(QLatin1Char('/'), QStringLiteral("1//3"), QString()));
    EXPECT_FALSE(JeAnoNeboTrue(QStringLiteral("ano")));
    EXPECT_TRUE(JeAnoNeboTrue(QStringLiteral("ANO")));
    EXPECT_TRUE(JeAnoNeboTrue(QStringLiteral("True")));
    EXPECT_FALSE(JeAnoNeboTrue(QString()));
}

TEST(TransferHelpers, Cp852LettersRoundTripWithDosToWin)
{
    const QString all = QStringLiteral("ÁÉÍĹÓŔÚÝáéíĺóŕúýČĎĚĽŇÖŘŠŤŮŽčďěľňöřšťůž");
    const QByteArray dos = PrevedDoCP852(all);
    ASSERT_EQ(dos.size(), 38);
    EXPECT_EQ(static_cast<unsigned char>(dos[all.indexOf(QStringLiteral("Ö"))]), 0xE2);
    EXPECT_EQ(static_cast<unsigned char>(dos[all.indexOf(QStringLiteral("ö"))]), 0x93);
    EXPECT_EQ(DosToWin(dos), all);

    const QByteArray zlutoucky = PrevedDoCP852(QStringLiteral("Žluťoučký kůň"));
    EXPECT_EQ(zlutoucky, QByteArray("\xA6lu\x9Cou\x9Fk\xEC k\x85\xE5", 13));
    EXPECT_EQ(DosToWin(zlutoucky), QStringLiteral("Žluťoučký kůň"));
}

} // namespace
} // namespace dialogs
