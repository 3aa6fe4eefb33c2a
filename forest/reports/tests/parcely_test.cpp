// The parcels of stand groups from a picked table: the columns it has, the
// three-digit group number, and the merge per stand and parcel.
#include "forest/reports/parcely.h"
#include "forest/reports/registrace.h"
#include "platform/db/table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace forest {
namespace {

// One record of the input table. The group is text because it may carry a part after a slash, as
// in "105/2".
struct TParcela {
    int odd;
    const char* dil;
    const char* skupina;
    const char* parcis;
    double plocha;
};

// Writes a small table, loads it and then merges it, checking the loaded rows first because
// merging is a separate step that returns a new set.
TEST(Parcely, ReadMergedAndNumbered)
{
    RegisterForestReportClasses();
    // Declared before the table, so it is destroyed after it: the table object is gone by the time
    // the directory is deleted.
    QTemporaryDir dir;
    platform::db::TTable t;
    t.SetTableName(dir.filePath(QStringLiteral("parcely.db")));
    t.SetTableType(platform::db::TTableType::ttParadox);
    // No POROST and no KU_KOD: those stay empty.
    t.FieldDefs().Add(QStringLiteral("ODDELENI"), platform::db::TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("DILEC"), platform::db::TFieldType::ftString, 1);
    t.FieldDefs().Add(QStringLiteral("Skupina"), platform::db::TFieldType::ftString, 10);
    t.FieldDefs().Add(QStringLiteral("PARCIS"), platform::db::TFieldType::ftString, 10);
    t.FieldDefs().Add(QStringLiteral("Plocha"), platform::db::TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("KULTURA"), platform::db::TFieldType::ftString, 4);
    t.CreateTable();
    t.Open();
    // Two pairs share stand and parcel, one large enough to keep and one too small. The last
    // record repeats parcel "12" in another compartment, which must not join the first pair.
    for (const TParcela& p : {TParcela{1, "a", "105/2", "12", 0.5}, TParcela{1, "a", "105/2", "12", 0.25},
                              TParcela{1, "a", "12", "13", 0.001}, TParcela{1, "a", "12", "13", 0.0005},
                              TParcela{2, "b", "1", "12", 1}}) {
        t.Append();
        t.FieldByName(QStringLiteral("ODDELENI")).SetAsInteger(p.odd);
        t.FieldByName(QStringLiteral("DILEC")).SetAsString(QLatin1String(p.dil));
        t.FieldByName(QStringLiteral("Skupina")).SetAsString(QLatin1String(p.skupina));
        t.FieldByName(QStringLiteral("PARCIS")).SetAsString(QLatin1String(p.parcis));
        t.FieldByName(QStringLiteral("Plocha")).SetAsFloat(p.plocha);
        t.FieldByName(QStringLiteral("KULTURA")).SetAsString(QStringLiteral("10"));
        t.Post();
    }
    framework::TOwned<TParcelyDlePorSkupinMN> s(new TParcelyDlePorSkupinMN);
    s->NactiZTabulky(t);
    // Loading keeps one row per record, duplicates included. The assertion is fatal because the
    // checks below index into the set.
    ASSERT_EQ(s->GetCount(), 5);
    auto* prvni = dynamic_cast<TParcelyDlePorSkupin*>(s->GetElement(0));
    EXPECT_EQ(prvni->TrojmCisloZNPorSkup(), QStringLiteral("105"));
    // Group "12" has only two digits, so the result is three blanks rather than a padded or
    // shortened number; "105/2" above gives its three leading digits.
    EXPECT_EQ(dynamic_cast<TParcelyDlePorSkupin*>(s->GetElement(2))->TrojmCisloZNPorSkup(), QStringLiteral("   "));
    // The value comes from the KULTURA column.
    EXPECT_EQ(prvni->NDRUH_POZ, QStringLiteral("10"));
    EXPECT_TRUE(prvni->NPor.isEmpty());
    EXPECT_EQ(prvni->OddDilPorPsKuParcMinus(), QStringLiteral("---1a0120"));
    // 0.5 + 0.25 merge; 0.001 + 0.0005 stays below 0.002 and goes.
    framework::TOwned<TParcelyDlePorSkupinMN> sloucene(s->SloucitParcely());
    QStringList radky;
    for (int i = 0; i < sloucene->GetCount(); ++i) {
        auto* r = dynamic_cast<TParcelyDlePorSkupin*>(sloucene->GetElement(i));
        radky << QStringLiteral("%1%2 %3=%4").arg(r->NOdd).arg(r->NDil, r->NPARCIS).arg(r->NPlocha);
    }
    // Parcel 13 sums to 0.0015 and drops out, and parcel 12 keeps separate rows for 1a and 2b. The
    // areas 0.75 and 1 are exact in binary, so comparing them as text is stable.
    EXPECT_EQ(radky, (QStringList{"1a 12=0.75", "2b 12=1"}));
    // Merging an empty set must still return a set, with no rows in it.
    framework::TOwned<TParcelyDlePorSkupinMN> prazdna(new TParcelyDlePorSkupinMN);
    framework::TOwned<TParcelyDlePorSkupinMN> nic(prazdna->SloucitParcely());
    EXPECT_EQ(nic->GetCount(), 0);
}

} // namespace
} // namespace forest
