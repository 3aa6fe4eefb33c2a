// Mordan: the tending table's rows and sums, and the command on a copy of
// the sample unit with TMORDAN.DB read back.
#include "programs/mordan/davka.h"
#include "programs/mordan/rekapitulace.h"

#include "platform/db/table.h"
#include "programs/ctenidat/tests/vzorek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mordan;

// The cases fix how the text of a category becomes a row: the blank before 21a does not matter,
// "32" goes by its first digit to row 3, "01" gives the total row 0, and a text without a digit,
// even an empty one, counts as row 1.
TEST(Mordan, RadekKategorie)
{
    const std::pair<const char*, int> pripady[] = {
        {"10", 1}, {" 21a", 2}, {"32", 3}, {"01", 0}, {"a", 1}, {"", 1},
        {"4", -1}, {"9x", -1}, // no row: the total only
    };
    for (const auto& [kat, radek] : pripady)
        EXPECT_EQ(TVychova::RadekKategorie(QString::fromLatin1(kat)), radek) << kat;
}

TEST(Mordan, SumyVychovy)
{
    TVychova v;
    v.Pridej(2, 1, 2.0, 0, 3); // count at least 1, urgent
    v.Pridej(2, 1, 1.0, 3, 2); // multiple area grows by 3
    v.Pridej(1, 0, 0.5, 2, 1);
    v.Pridej(TVychova::RadekKategorie(QStringLiteral("5")), 1, 4.0, 1, 0); // category 5: the total only
    // Row 2 got 2.0 + 1.0 = 3.0 ha once and 2.0 * 1 + 1.0 * 3 = 5.0 ha by count. Only the first
    // area is urgent, because urgency 2 does not count.
    EXPECT_DOUBLE_EQ(v.Suma(2, 1).Plocha, 3.0);
    EXPECT_DOUBLE_EQ(v.Suma(2, 1).NasobnaPlocha, 5.0);
    EXPECT_DOUBLE_EQ(v.Suma(2, 1).NalehavaPlocha, 2.0);
    EXPECT_DOUBLE_EQ(v.Suma(0, 1).Plocha, 4.0);
    v.Secti();
    // Secti adds rows 1 to 3 to what row 0 already holds from category 5: 4.0 + 3.0 = 7.0 ha, and
    // by count 4.0 + 5.0 = 9.0.
    EXPECT_DOUBLE_EQ(v.Suma(0, 1).Plocha, 7.0);
    EXPECT_DOUBLE_EQ(v.Suma(0, 1).NasobnaPlocha, 9.0);
    EXPECT_DOUBLE_EQ(v.Suma(0, 0).NasobnaPlocha, 1.0);
    EXPECT_DOUBLE_EQ(v.Suma(0, 0).NalehavaPlocha, 0.5);
    EXPECT_DOUBLE_EQ(v.Suma(3, 1).Plocha, 0);
}

TEST(Mordan, DavkaNaVzorku)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(SpustDavku({QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--batch")}, out, err), 0)
        << chyby.toStdString();
    // The stream buffers its text, so without the flush the string could still be short when its
    // lines are counted.
    out.flush();
    EXPECT_EQ(vystup.count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(vystup.startsWith(QStringLiteral("0\tcelkem\t")));

    platform::db::TTable t;
    t.SetDatabaseName(d.filePath(QStringLiteral("ZDROJ/Tabulky")));
    t.SetTableName(QStringLiteral("TMORDAN.DB"));
    t.Open();
    ASSERT_GT(t.RecordCount(), 0);
    EXPECT_EQ(t.FieldCount(), 17);
    EXPECT_EQ(t.Fields(0).FieldName(), QStringLiteral("LHC"));
    EXPECT_EQ(t.Fields(16).FieldName(), QStringLiteral("Zal5"));
    // Summing the areas catches a table that has rows but holds 0 in all of them, which the record
    // count alone would let through.
    double plocha = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        EXPECT_EQ(t.FieldByName(QStringLiteral("LHC")).AsInteger(), 612403);
        plocha += t.FieldByName(QStringLiteral("Plocha")).AsFloat();
    }
    EXPECT_GT(plocha, 0);
    t.Close();
    // After a finished run no table under the ~ name may stay beside the result.
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/~TMORDAN.DB"))));

    // an empty data key: refused, nothing written at the root
    QFile ini(d.filePath(QStringLiteral("vzv.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Database]\nData=\n");
    ini.close();
    QString v2, c2;
    QTextStream out2(&v2), err2(&c2);
    EXPECT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path()}, out2, err2), 1);
    err2.flush();
    EXPECT_TRUE(c2.contains(QStringLiteral("V souboru vzv.ini chybí [Database] Data.")));
}
