// lhcinfo's report options on a copy of the sample unit: the work tables,
// the workbooks, and the options out of place.
#include "tools/lhcinfo/tests/beh.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using lhcinfotest::Spust;
using lhcinfotest::Zaklad;

// Gives each test its own copy of the sample in a temporary directory. The reports write into the
// directory of the set, so running them on the shared sample would change it for the other tests.
class ReportOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zdroj_ = dir_.filePath(QStringLiteral("ZDROJ"));
        lhcinfotest::Kopiruj(lhcinfotest::kVzorky + QStringLiteral("/ZDROJ"), zdroj_);
    }
    // The lines after the usual summary that end with `konec`.
    static QStringList Radky(const QString& vystup, const char* konec)
    {
        // The ending is looked for in the text before the first tab, so "EtKtgHS.db\t33" is found
        // by ".db". The printed order is kept, which lets the tests check the first and the last
        // line.
        QStringList radky;
        for (const QString& r : vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (r.section(QLatin1Char('\t'), 0, 0).endsWith(QLatin1String(konec)))
                radky << r;
        return radky;
    }
    // Deleted with everything in it when the fixture goes, which happens after each test.
    QTemporaryDir dir_;
    QString zdroj_;
};

// Asks for the work tables and the workbooks in one run, with the source standing between the
// options. The output has the summary first, then one line per table and one per workbook.
TEST_F(ReportOptionsTest, WorkTablesThenWorkbooks)
{
    const lhcinfotest::TBeh beh = Spust(Zaklad() << QStringLiteral("--excel") << zdroj_ << QStringLiteral("--sablony")
                                                 << QStringLiteral(VARDO_SABLONY_DIR) << QStringLiteral("--vypocty"));
    EXPECT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    const QStringList tabulky = Radky(beh.Vystup, ".db");
    // Stops here on a wrong count, since first() and last() below need a list that is not empty.
    ASSERT_EQ(tabulky.size(), 28);
    // The first and the last name together with the count hold the order in which the tables are
    // made.
    EXPECT_TRUE(tabulky.first().startsWith(QStringLiteral("VicEtSt1.db\t")));
    EXPECT_TRUE(tabulky.last().startsWith(QStringLiteral("SkOchrPrir.db\t")));
    EXPECT_TRUE(tabulky.contains(QStringLiteral("EtKtgHS.db\t33"))) << tabulky.join('\n').toStdString();
    const QStringList sesity = Radky(beh.Vystup, ".xlsx");
    ASSERT_EQ(sesity.size(), 29);
    EXPECT_EQ(sesity.first(), QStringLiteral("porPoKtg.xlsx\tok"));
    EXPECT_EQ(sesity.last(), QStringLiteral("ukPror.xlsx\tok"));
    // The workbooks go into the subdirectory vypocty of the set itself.
    EXPECT_TRUE(QFile::exists(zdroj_ + QStringLiteral("/vypocty/zzz.xlsx")));
    // The usual summary stays first.
    EXPECT_TRUE(beh.Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t2\n")));
}

// Wrong combinations of options end with exit 2 before anything is printed. A correct command line
// whose templates cannot be found ends with exit 1 instead.
TEST_F(ReportOptionsTest, OptionsOutOfPlace)
{
    // In the second list the path appended after --sablony stands where its value is expected.
    for (const QStringList& volby : {QStringList{QStringLiteral("--excel")}, QStringList{QStringLiteral("--vypocty"), QStringLiteral("--sablony")}}) {
        const lhcinfotest::TBeh beh = Spust(Zaklad() << volby << zdroj_);
        EXPECT_EQ(beh.Kod, 2) << volby.join(' ').toStdString();
        EXPECT_TRUE(beh.Chyby.contains(QStringLiteral("--sablony"))) << beh.Chyby.toStdString();
        // Even the summary is absent, so the refusal comes before any output about the set.
        EXPECT_TRUE(beh.Vystup.isEmpty());
    }
    EXPECT_TRUE(Spust({QStringLiteral("--help")}).Vystup.contains(QStringLiteral("--vypocty")));
    // Templates that are missing: each report named, exit 1.
    const lhcinfotest::TBeh bezSablon = Spust(Zaklad() << QStringLiteral("--vypocty") << QStringLiteral("--excel")
                                                       << QStringLiteral("--sablony") << dir_.filePath(QStringLiteral("nic")) << zdroj_);
    EXPECT_EQ(bezSablon.Kod, 1);
    // The name of the template is that of the workbook with the extension xltx: porPoKtg.xlsx is
    // made from porPoKtg.xltx.
    EXPECT_TRUE(bezSablon.Chyby.contains(QStringLiteral("porPoKtg.xltx")));
    EXPECT_FALSE(bezSablon.Chyby.contains(QStringLiteral("DUV_TEZB1ha")));
    EXPECT_TRUE(Radky(bezSablon.Vystup, ".xlsx").isEmpty());
}

// The subsidy workbooks read only a second-generation set: another set is
// refused once for the whole run, before any parcel table is looked at.
TEST_F(ReportOptionsTest, SubsidiesOfAFirstGenerationSetAreRefusedOnce)
{
    // This set lies beside the ZDROJ copied by SetUp, which this test does not use.
    const QString zdroj97 = dir_.filePath(QStringLiteral("ZDROJ97"));
    lhcinfotest::Kopiruj(lhcinfotest::kVzorky + QStringLiteral("/ZDROJ97"), zdroj97);
    const lhcinfotest::TBeh beh = Spust(Zaklad() << QStringLiteral("--dotace") << QStringLiteral("0") << zdroj97
                                                 << QStringLiteral("--sablony") << QStringLiteral(VARDO_SABLONY_DIR));
    EXPECT_EQ(beh.Kod, 1);
    // The whole of stderr is compared, so a message repeated for each workbook would fail the
    // test.
    EXPECT_EQ(beh.Chyby.trimmed(), QStringLiteral("Dotace se sestavují jen z adresáře tabulek Paradox druhé generace."));
    EXPECT_TRUE(Radky(beh.Vystup, ".xlsx").isEmpty());
}

} // namespace
