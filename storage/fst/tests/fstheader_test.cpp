// The header of a standard exchange data file.
#include "storage/fst/fstheader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The damaged-header test looks for this name in each message, so the two must change together.
QString Zapis(const QTemporaryDir& tmp, const QByteArray& obsah)
{
    const QString soubor = tmp.filePath(QStringLiteral("JP.FST"));
    QFile f(soubor);
    f.open(QIODevice::WriteOnly);
    f.write(obsah);
    return soubor;
}

TEST(FstHeader, ColumnsSeparatorsAndCounts)
{
    QTemporaryDir tmp;
    storage::THlavickaFST h;
    QString chyba;
    ASSERT_TRUE(storage::NactiHlavickuFST(Zapis(tmp, "@\r\n&\r\n3 \r\nODD\r\nDIL\r\npor\r\n12\r\n1@a@1\r\n"), h, chyba));
    EXPECT_EQ(h.Oddelovac, QLatin1Char('@'));
    EXPECT_EQ(h.OddelovacHodnot, QLatin1Char('&'));
    // Names keep the case they have in the file, while the lookups below ignore it. Positions
    // count from 0, and -1 means no such column.
    EXPECT_EQ(h.Sloupce, QStringList({"ODD", "DIL", "por"}));
    EXPECT_TRUE(h.MaSloupec(QStringLiteral("POR")));
    EXPECT_EQ(h.Sloupec(QStringLiteral("dil")), 1);
    EXPECT_EQ(h.Sloupec(QStringLiteral("JP")), -1);
    // This is the number as declared: 12 comes back although a single data line follows.
    EXPECT_EQ(h.PocetRadku, 12);
}

TEST(FstHeader, ADamagedHeaderIsReportedWithItsLine)
{
    QTemporaryDir tmp;
    storage::THlavickaFST h;
    QString chyba;
    struct {
        const char* obsah;
        const char* zprava;
    } const pripady[] = {
        {"", "chybí její 1. řádek"},
        {"@\r\n&\r\n2\r\nODD\r\n", "chybí její 5. řádek"},
        {"@\r\n&\r\n2147483647\r\nODD\r\n", "chybí její 5. řádek"},
        {"@\r\n&\r\n1\r\nODD\r\n", "chybí její 5. řádek"},
        {"@\r\n&\r\nbez cisel\r\n", "na 3. řádku hlavičky má být počet, je tam \"bez cisel\""},
        {"@\r\n&\r\n1\r\nODD\r\n12x\r\n", "na 5. řádku hlavičky má být počet, je tam \"12x\""},
    };
    for (const auto& p : pripady) {
        chyba.clear();
        EXPECT_FALSE(storage::NactiHlavickuFST(Zapis(tmp, p.obsah), h, chyba)) << p.obsah;
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.zprava))) << p.obsah << ": " << chyba.toStdString();
        EXPECT_TRUE(chyba.contains(QStringLiteral("JP.FST"))) << p.obsah;
        // Names read before the failure are not handed out either, such as ODD in the second case.
        EXPECT_TRUE(h.Sloupce.isEmpty()) << p.obsah;
    }
    EXPECT_FALSE(storage::NactiHlavickuFST(tmp.filePath(QStringLiteral("NENI.FST")), h, chyba));
}

} // namespace
