// lhcinfo on the first-generation sample (summary, tree, saving by the
// target's layout) and the area-table searches without a window.
#include "tools/lhcinfo/tests/beh.h"

#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using lhcinfotest::Kopiruj;
using lhcinfotest::kVzorky;
using lhcinfotest::Spust;
using lhcinfotest::TBeh;
using lhcinfotest::Zaklad;

// The summary without its first two lines (kind and how it was loaded).
QString Souhrn(const QString& vystup) { return vystup.section(QLatin1Char('\n'), 2); }

// Runs both samples and compares everything after the first two lines. The only difference allowed
// is the TZvlSt count, 2 in the second generation and 1 in the first.
TEST(LhcInfoKinds, TheFirstGenerationSampleHasTheSecondGenerationsSummary)
{
    const TBeh prvni = Spust(Zaklad() << kVzorky + QStringLiteral("/ZDROJ97"));
    const TBeh druha = Spust(Zaklad() << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(prvni.Kod, 0) << prvni.Chyby.toStdString();
    // Souhrn cuts these two lines off, so the kind and the way of loading are checked here and not
    // in the comparison below.
    EXPECT_TRUE(prvni.Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t1\nJakBylNacten\tZevlo97-Paradox\n")));
    // One special status per stand in the first generation.
    EXPECT_EQ(Souhrn(prvni.Vystup), Souhrn(druha.Vystup).replace(QStringLiteral("TZvlSt\t2"), QStringLiteral("TZvlSt\t1")));
}

// Saves crosswise, the second-generation sample into a first-generation target and the other way
// round, then loads both results again. The layout written has to follow the target, not the
// source.
TEST(LhcInfoKinds, SavesByTheTargetsLayout)
{
    QTemporaryDir tmp;
    const QString cil97 = tmp.filePath(QStringLiteral("a/ZDROJ97"));
    // The empty first-generation set is put in place before the save, so the target already has
    // its layout. The other target, b/ZDROJ, does not exist when its save starts.
    Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ97"), cil97);
    const QString cil98 = tmp.filePath(QStringLiteral("b/ZDROJ"));
    const TBeh ulozeni97 = Spust(Zaklad() << QStringLiteral("--uloz") << cil97 << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(ulozeni97.Kod, 0) << ulozeni97.Chyby.toStdString();
    const TBeh ulozeni98 = Spust(Zaklad() << QStringLiteral("--uloz") << cil98 << kVzorky + QStringLiteral("/ZDROJ97"));
    ASSERT_EQ(ulozeni98.Kod, 0) << ulozeni98.Chyby.toStdString();
    const TBeh znovu97 = Spust(Zaklad() << cil97);
    const TBeh znovu98 = Spust(Zaklad() << cil98);
    EXPECT_TRUE(znovu97.Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t1\n")));
    EXPECT_TRUE(znovu98.Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t2\n")));
    // Both results are held against the summary of the first-generation source. The
    // second-generation sample has TZvlSt 2, but the 1999-style target keeps one special status
    // per stand, so it reads back with 1.
    EXPECT_EQ(Souhrn(znovu97.Vystup), Souhrn(ulozeni98.Vystup));
    // The larger layout adds nothing to a first-generation source: TZvlSt stays 1 here as well.
    EXPECT_EQ(Souhrn(znovu98.Vystup), Souhrn(ulozeni98.Vystup));
}

// Creates a dBase table of three rows in `adresar` under the given file name and returns its path.
// The contents are the same whatever the name, so results from differently named tables can be
// compared.
QString TabulkaVymer(const QString& adresar, const char* soubor)
{
    using platform::db::TFieldType;
    QDir().mkpath(adresar);
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(soubor));
    t.SetTableType(platform::db::TTableType::ttDBase);
    // The first four fields have to stay in this order: the rows below are filled in by field
    // index 0 to 3.
    t.FieldDefs().Add(QStringLiteral("ODDELENI"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("DILEC"), TFieldType::ftString, 1);
    t.FieldDefs().Add(QStringLiteral("POROST"), TFieldType::ftString, 1);
    t.FieldDefs().Add(QStringLiteral("SKUPINA"), TFieldType::ftString, 8);
    t.FieldDefs().Add(QStringLiteral("VYMERA"), TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("CISLO"), TFieldType::ftInteger);
    t.CreateTable();
    t.Open();
    // Division 3 has two rows and division 4 has one; the row counts expected by the searches rest
    // on this.
    const char* radky[][4] = {{"3", "a", "1", "3a1"}, {"3", "a", "2", "3a2"}, {"4", "b", "1", "4b1"}};
    int n = 0;
    for (const auto& r : radky) {
        t.Append();
        for (int i = 0; i < 4; ++i)
            t.Fields(i).SetAsString(QLatin1String(r[i]));
        t.FieldByName(QStringLiteral("VYMERA")).SetAsFloat(1.5);
        // CISLO runs 1, 2, 3 over the whole table, so the single row of division 4 carries 3.
        t.FieldByName(QStringLiteral("CISLO")).SetAsInteger(++n);
        t.Post();
    }
    const QString cesta = t.FilePath();
    t.Close();
    return cesta;
}

// Runs each search as a command line and checks the exit code, the first printed line and the
// number of rows after it. The first line is a result number and a row count with a tab between: 0
// goes with exit 0, the 1 and 3 expected here with exit 2.
TEST(LhcInfoKinds, AreaTablesAreSearchedWithoutAWindow)
{
    QTemporaryDir tmp;
    const QString p0110 = TabulkaVymer(tmp.filePath(QStringLiteral("gis")), "P0110.DBF");
    const QString p0135 = TabulkaVymer(tmp.filePath(QStringLiteral("gis")), "P0135.DBF");
    // Tables of other names in folders without P0110.DBF or P0135.DBF: the
    // table named is the one searched.
    const QString plochy = TabulkaVymer(tmp.filePath(QStringLiteral("a")), "plochy.dbf");
    const QString vymery = TabulkaVymer(tmp.filePath(QStringLiteral("b")), "vymery135.DBF");
    struct TPripad {
        QStringList Argumenty;
        const char* Prvni;
        int Kod;
    };
    // Division 3 alone finds rows 3a1 and 3a2, hence 2. With part a, stand 2 and group "3a 2" only
    // the row stored as 3a2 is left, so the space in the group does not matter. Division 12 has no
    // row and gives 3 and 0.
    const TPripad pripady[] = {
        {{QStringLiteral("--p0110"), p0110, QStringLiteral("3")}, "0\t2", 0},
        {{QStringLiteral("--p0110"), p0110, QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("3a 2")}, "0\t1", 0},
        {{QStringLiteral("--p0110"), p0110, QStringLiteral("12")}, "3\t0", 2},
        {{QStringLiteral("--p0135"), p0135, QStringLiteral("4")}, "0\t1", 0},
        // The options in any order, the unit's settings beside the search.
        {{QStringLiteral("--nastaveni"), tmp.path(), QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"),
          QStringLiteral("--p0110"), p0110, QStringLiteral("3")},
         "0\t2", 0},
        {{p0110, QStringLiteral("3"), QStringLiteral("--p0110")}, "0\t2", 0},
        {{p0135, QStringLiteral("--p0135"), QStringLiteral("4")}, "0\t1", 0},
        {{QStringLiteral("--p0110"), plochy, QStringLiteral("4")}, "0\t1", 0},
        {{QStringLiteral("--p0135"), vymery, QStringLiteral("3")}, "0\t2", 0},
        {{QStringLiteral("--p0110"), tmp.filePath(QStringLiteral("a/chybi.dbf")), QStringLiteral("4")}, "1\t0", 2},
    };
    for (const TPripad& p : pripady) {
        const TBeh b = Spust(p.Argumenty);
        EXPECT_EQ(b.Kod, p.Kod) << p.Argumenty.join(QLatin1Char(' ')).toStdString();
        const QStringList radky = b.Vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Taking front() of an empty list is not allowed, so a run that printed nothing ends the
        // test here.
        ASSERT_FALSE(radky.isEmpty());
        EXPECT_EQ(radky.front(), QLatin1String(p.Prvni)) << b.Vystup.toStdString();
        // The announced count has to agree with the lines that follow: "0\t2" needs exactly two
        // more.
        EXPECT_EQ(radky.size() - 1, radky.front().section(QLatin1Char('\t'), 1).toInt());
    }
    // One result checked to the last character: division, part, stand, group, area and CISLO of
    // the third row.
    const TBeh b = Spust({QStringLiteral("--p0110"), p0110, QStringLiteral("4")});
    EXPECT_EQ(b.Vystup, QStringLiteral("0\t1\n4\tb\t1\t4b1\t1.5\t3\n"));
    EXPECT_EQ(Spust({QStringLiteral("--p0110"), plochy, QStringLiteral("4")}).Vystup, b.Vystup);
    // Searching a table leaves no vzv.ini in the folder of that table.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("a/vzv.ini"))));
}

} // namespace
