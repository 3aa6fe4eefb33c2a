// The stand description written back from its texts.
#include "programs/pastov/core/popis.h"
#include "programs/pastov/tests/porosty.h"

#include "platform/text/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(PopisPorostu, WritesBackOrNothingOnABadArea)
{
    // The separator is shared by the whole process, so it is put back at the end for the tests
    // that follow.
    const QChar puvodni = platform::DecimalSeparator();
    struct TPripad {
        QChar Oddelovac;
        const char* Plocha;
        bool Zapsano;
        double Vysledek;
    };
    // The same text "2.5" is valid or not depending on the separator set. 0.75 is the area Porost
    // gives, that is, unchanged.
    for (const TPripad& c : {TPripad{',', "2,5", true, 2.5}, TPripad{'.', "2.5", true, 2.5},
                             TPripad{',', "2.5", false, 0.75}, TPripad{',', "", false, 0.75},
                             TPripad{',', "x", false, 0.75}}) {
        SCOPED_TRACE(c.Plocha);
        platform::SetDecimalSeparator(c.Oddelovac);
        pastov::TManualy225 p = pastovtest::Porost(412, "c", {});
        pastov::TPopisPorostu t = pastov::PopisPorostu(p);
        EXPECT_EQ(QStringLiteral("412"), t.Odd);
        t.Odd = QStringLiteral("500");
        t.Lhc = QStringLiteral("abc");
        t.Vek = QStringLiteral("95");
        t.Komentar = QStringLiteral("nový");
        t.Plocha = QLatin1String(c.Plocha);
        // All or nothing: a bad area also holds back the valid section, age and comment, which
        // stay 412, 80 and "poznámka".
        EXPECT_EQ(c.Zapsano, pastov::ZapisPopisPorostu(t, p));
        EXPECT_DOUBLE_EQ(c.Vysledek, p.Plocha);
        EXPECT_EQ(c.Zapsano ? 500 : 412, p.Odd);
        EXPECT_EQ(c.Zapsano ? 95 : 80, p.Vek);
        EXPECT_EQ(c.Zapsano ? QStringLiteral("nový") : QStringLiteral("poznámka"), p.Komentar);
        // Holds in both outcomes: "abc" is not a number and is written as 0, and a refused
        // description leaves the 0 of the new stand.
        EXPECT_EQ(0, p.Lhc);
    }
    platform::SetDecimalSeparator(puvodni);
}

} // namespace
