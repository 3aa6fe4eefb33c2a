// The caliper text layouts: recognition, stands and their identification,
// and the conversions into "$" records.
#include "programs/pastov/prumerky/formaty.h"

#include "platform/text/numbers.h"

#include <gtest/gtest.h>

using namespace pastov::prumerky;

namespace {

QStringList Seznam(const QString& hlavicka, const QStringList& dalsi)
{
    return QStringList{QStringLiteral("LIST 1"), QStringLiteral("MANTAX"), hlavicka, QStringLiteral("DATUM 1.5.2026"),
                       QStringLiteral("METODA 1")}
           + dalsi;
}

// A report line: six columns, then label, value and a second value.
QString Sestava(const QString& popis, const QString& hodnota, const QString& hodnota2 = {})
{
    QString r = QStringLiteral("1\t1\t0\t0\t1\t0\t") + popis + QLatin1Char('\t') + hodnota;
    if (!hodnota2.isNull())
        r += QLatin1Char('\t') + hodnota2;
    return r;
}

QStringList Vornask(int radku)
{
    const QStringList vse{QStringLiteral("Vornask v1.7"), QStringLiteral("-----"), QStringLiteral("ID:\t412"),
                          QStringLiteral("Datum:\t1.5.2026"), QStringLiteral("Plocha:\t2,5"), QStringLiteral("Drevina\tD\tH"),
                          QStringLiteral("1\t254\t22"), QStringLiteral("SM\t301\t")};
    return vse.mid(0, radku);
}

} // namespace

TEST(CaliperFormats, Recognition)
{
    struct Case {
        const char* what;
        QStringList lines;
        int format;
    };
    const Case cases[] = {
        {"only short lines", {"a", "", " $ "}, kPrazdny},
        {"dollar records", {"$A ", "$B 12 B 3", "$1 SM 25", "$9"}, kZakladni},
        {"an unknown record kind is tried as the other layouts", {"$A ", "$X", "$9"}, kJina},
        {"list export with KRUH", Seznam("ID 5", {"X", "KRUH"}), kJednotlive},
        {"list export without KRUH", Seznam("ID 5", {"SM,-ABCD", "8-12,3"}), kSouhrn},
        {"KRUH in place of METODA fails", {"LIST", "MANTAX", "ID", "DATUM", "KRUH", "KRUH"}, kJina},
        {"report", {"\tsestava\tx\tx\tx\tx", Sestava("identifikace porostu", "12")}, kSestava},
        {"report with six cells on its second line", {"\tsestava\tx\tx\tx\tx", "1\t1\t0\t0\t1\t0"}, kJina},
        {"Vornask", Vornask(7), kVornask},
        {"Vornask of six lines", Vornask(6), kPrazdny},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrciFormat(c.lines), c.format) << c.what;
}

TEST(CaliperFormats, DollarStandsTheirIdentificationAndDuplicates)
{
    TPrevodnik p;
    const QStringList porost{"$A ", "$B 12 B 3 ", "$d ", "$1 1 25,3", "$9 "};
    p.Soubor = porost + porost + QStringList{"$A", "$1 SM 30", "poznámka", "$9", "$A", "$1 SM 20"};
    p.NajdiPorosty(p.Soubor);
    ASSERT_EQ(p.Porosty.size(), 4u);
    EXPECT_TRUE(p.Porosty[0].Duplicitni);
    EXPECT_FALSE(p.Porosty[1].Duplicitni);
    EXPECT_EQ(p.Porosty[0].Id2, "$B 12 B 3");
    EXPECT_TRUE(p.Porosty[2].Smiseny);
    EXPECT_EQ(p.Porosty[3].Posledni, 0); // no "$9": no last line
    p.PrevedPorosty();
    // the unfinished stand gives nothing; each other points at its records
    EXPECT_EQ(p.Soubor.size(), 14);
    EXPECT_EQ(p.Porosty[1].Prvni, 5);
    EXPECT_EQ(p.Porosty[1].Posledni, 9);
    EXPECT_EQ(p.Porosty[3].Posledni, p.Porosty[3].Prvni - 1);
}

TEST(CaliperFormats, ListExportConversions)
{
    platform::SetDecimalSeparator(QLatin1Char(','));
    TPrevodnik p;
    p.Vstup = Seznam("ID 412", {"KRUH", "1,2,3,SM,254", "1,2,3,BK,x"});
    p.PrevedJednotlive();
    EXPECT_EQ(p.Zaznamy, (QStringList{"$ALIST 1", "$B412", "$d1.5.2026", "$1 SM  25,4", "$1 BK   0,0", "$9"}));

    p.Vstup = Seznam("ID 412", {"SM,-ABCD", "8-12,3", "12-16,1", "V,23.5", "VSE,-ABCD", "8-12,9"});
    p.PrevedSouhrn();
    EXPECT_EQ(p.Zaznamy, (QStringList{"$ALIST 1", "$B412", "$d1.5.2026", "$1 SM    10", "$1 SM    10", "$1 SM    10",
                                      "$1 SM    14", "$2 SM 0 235", "$9"}));
    EXPECT_EQ(p.SirkaTridy, 4);
    EXPECT_EQ(p.NejmensiStred, 10);
}

TEST(CaliperFormats, ReportStandsAndTheirRecords)
{
    platform::SetDecimalSeparator(QLatin1Char(','));
    TPrevodnik p;
    const QStringList soubor{"\tsestava\tx\tx\tx\tx",
                             Sestava("identifikace porostu", "412"),
                             Sestava("identifikace porostu", "20"),
                             Sestava("identifikace porostu", "x"),
                             Sestava("identifikace porostu", "250"),
                             Sestava("SM", "254", "22"),
                             Sestava("ostatní dřeviny", "1"),
                             Sestava("ostatní dřeviny", "301"),
                             Sestava("identifikace porostu", "413"),
                             Sestava("identifikace porostu", "300"),
                             Sestava("BK", "200")};
    p.NajdiPorosty(soubor);
    ASSERT_EQ(p.Porosty.size(), 2u);
    EXPECT_EQ(p.Porosty[0].Id1, "412");
    EXPECT_EQ(p.Porosty[0].Id2, "B");
    EXPECT_EQ(p.Porosty[0].Id3, "1"); // not a number: counts as 10
    EXPECT_EQ(p.Porosty[0].Plocha, "250");
    EXPECT_EQ(p.Porosty[0].Posledni, 6);
    EXPECT_EQ(p.Porosty[1].Id2, "A"); // 300 is beyond "Z"
    EXPECT_EQ(p.Porosty[1].Id3, "1"); // the row is no identification row
    p.PrevedSestavu(p.Porosty[0]);
    EXPECT_EQ(p.Zaznamy, (QStringList{"$A ", "$B412 B 1", "$d ", "$p 250", "$1  SM  25,4", "$2  SM  25,4  22",
                                      "$1  SM  30,1", "$9"}));
}

TEST(CaliperFormats, VornaskStands)
{
    platform::SetDecimalSeparator(QLatin1Char(','));
    TPrevodnik p;
    p.NajdiPorosty(Vornask(8));
    ASSERT_EQ(p.Porosty.size(), 1u);
    EXPECT_EQ(p.Porosty[0].Id1, "412");
    EXPECT_EQ(p.Porosty[0].Datum, "1.5.2026");
    EXPECT_EQ(p.Porosty[0].Plocha, "2,5");
    p.PrevedVornask(p.Porosty[0]);
    EXPECT_EQ(p.Zaznamy, (QStringList{"$A ", "$B412", "$d ", "$p 2,5", "$1  SM  25,4", "$2  SM  25,4  22", "$1  SM  30,1",
                                      "$9"}));
}
