// The sample unit's generator: the same sources give the same bytes, and a
// row naming a parent that does not exist is refused with its place.
#include "tools/gensamples/unitgenerator.h"

#include "platform/db/table.h"
#include "tools/gensamples/samplegenerator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<QString, QByteArray> Otisky(const QString& dir)
{
    std::map<QString, QByteArray> otisky;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        otisky[QDir(dir).relativeFilePath(path)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    return otisky;
}

TEST(SampleUnitGenerator, SameSourcesGiveTheSameBytes)
{
    QTemporaryDir a;
    QTemporaryDir b;
    const QString zdroje = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit");
    const int tabulek = gensamples::GenerateUnit(zdroje, a.path());
    EXPECT_EQ(gensamples::GenerateUnit(zdroje, b.path()), tabulek);
    const auto otisky = Otisky(a.path());
    EXPECT_EQ(otisky, Otisky(b.path()));
    EXPECT_TRUE(otisky.count(QStringLiteral("ZDROJ/ID.DB")));
    EXPECT_TRUE(otisky.count(QStringLiteral("PRAZDDATA/ZDROJ/POROST.DB")));
    EXPECT_TRUE(otisky.count(QStringLiteral("PRAZDDATA/PHS/PorKtg.DB")));
}

TEST(SampleUnitGenerator, RowWithoutItsParentIsRefused)
{
    QTemporaryDir zdroje;
    QTemporaryDir vystup;
    auto zapis = [&](const char* jmeno, const char* text) {
        QFile f(zdroje.filePath(QLatin1String(jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    zapis("LHC.csv", "LHC_KOD,LHC_NAZ\n1,Test\n");
    zapis("ODDELENI.csv", "ODD\n1\n");
    zapis("DILEC.csv", "ODD,DIL\n2,a\n");
    try {
        gensamples::GenerateUnit(zdroje.path(), vystup.path());
        FAIL() << "no error";
    } catch (const gensamples::SourceError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DILEC.csv, row 2"))) << e.what();
    }
}

} // namespace

namespace {

// The large unit repeats the sample with compartments numbered on: two
// copies hold twice the rows, and the second copy's compartments follow.
TEST(SampleUnitGenerator, LargeUnitRepeatsTheSample)
{
    QTemporaryDir jedna;
    QTemporaryDir dve;
    const QString zdroje = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit");
    gensamples::GenerateUnit(zdroje, jedna.path(), 1);
    gensamples::GenerateUnit(zdroje, dve.path(), 2);
    auto radky = [](const QString& dir, const char* tabulka) {
        platform::db::TTable t;
        t.SetDatabaseName(dir + QStringLiteral("/ZDROJ"));
        t.SetTableName(QLatin1String(tabulka));
        t.Open();
        return t.RecordCount();
    };
    for (const char* tabulka : {"ODDELENI.DB", "POROST.DB", "DREVINA.DB", "POSKOZ.DB"})
        EXPECT_EQ(radky(dve.path(), tabulka), 2 * radky(jedna.path(), tabulka)) << tabulka;
    EXPECT_EQ(radky(dve.path(), "LHC.DB"), 1);
    platform::db::TTable odd;
    odd.SetDatabaseName(dve.path() + QStringLiteral("/ZDROJ"));
    odd.SetTableName(QStringLiteral("ODDELENI.DB"));
    odd.Open();
    int nejvyssi = 0;
    for (odd.First(); !odd.Eof(); odd.Next())
        nejvyssi = qMax(nejvyssi, int(odd.FieldByName(QStringLiteral("ODD")).AsInteger()));
    EXPECT_EQ(nejvyssi, 8);
}

} // namespace
