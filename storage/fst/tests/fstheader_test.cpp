// The header of a standard exchange data file.
#include "storage/fst/fstheader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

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
    ASSERT_TRUE(storage::NactiHlavickuFST(Zapis(tmp, "@\r\n&\r\n3 \r\nODD\r\nDIL\r\npor\r\n12x\r\n1@a@1\r\n"), h, chyba));
    EXPECT_EQ(h.Oddelovac, QLatin1Char('@'));
    EXPECT_EQ(h.OddelovacHodnot, QLatin1Char('&'));
    EXPECT_EQ(h.Sloupce, QStringList({"ODD", "DIL", "por"}));
    EXPECT_TRUE(h.MaSloupec(QStringLiteral("POR")));
    EXPECT_EQ(h.Sloupec(QStringLiteral("dil")), 1);
    EXPECT_EQ(h.Sloupec(QStringLiteral("JP")), -1);
    EXPECT_EQ(h.PocetRadku, 12);
}

TEST(FstHeader, AFileEndingInsideItsHeaderIsReported)
{
    QTemporaryDir tmp;
    storage::THlavickaFST h;
    QString chyba;
    struct {
        const char* obsah;
        bool precteno;
    } const pripady[] = {{"", false}, {"@\r\n&\r\n2\r\nODD\r\n", false}, {"@\r\n&\r\nbez cisel\r\n", true}};
    for (const auto& p : pripady) {
        EXPECT_EQ(storage::NactiHlavickuFST(Zapis(tmp, p.obsah), h, chyba), p.precteno) << p.obsah;
        if (!p.precteno)
            EXPECT_TRUE(chyba.contains(QStringLiteral("hlavičky")));
    }
    EXPECT_TRUE(h.Sloupce.isEmpty());
    EXPECT_FALSE(storage::NactiHlavickuFST(tmp.filePath(QStringLiteral("NENI.FST")), h, chyba));
}

} // namespace
