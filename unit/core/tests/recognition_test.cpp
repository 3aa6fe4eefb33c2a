// Recognition of the data a directory holds, and what it records.
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void Soubor(const QString& adresar, const char* jmeno, const QByteArray& obsah = {})
{
    // Succeeds when the directory already exists, so repeated calls add files to one directory.
    QDir().mkpath(adresar);
    QFile f(QDir(adresar).filePath(QLatin1String(jmeno)));
    f.open(QIODevice::WriteOnly);
    f.write(obsah);
}

// A header table with or without the column of the second generation.
void Lhc(const QString& adresar, bool druhaGenerace, int kod)
{
    QDir().mkpath(adresar);
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("LHC.DB"));
    t.SetTableType(platform::db::TTableType::ttParadox);
    t.FieldDefs().Add(QStringLiteral("LHC_KOD"), platform::db::TFieldType::ftInteger);
    // This column alone separates the two Paradox cases below: without it the set is expected as
    // kZdrojParadox97, with it as kZdrojParadox98.
    if (druhaGenerace)
        t.FieldDefs().Add(QStringLiteral("LHC_PN_PRO"), platform::db::TFieldType::ftInteger);
    t.CreateTable();
    t.Open();
    // One posted row carries the code that recognition must read back as LHC_KOD.
    t.Append();
    t.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(kod);
    t.Post();
    // Left at zero bytes: the Paradox cases are recognised with it, so its content cannot matter
    // to them.
    Soubor(adresar, "OST_POZ.DB");
}

// The third line equals the number of names after it: 2 for ODD and JP here, 3 once POR is added
// in kJp98.
const QByteArray kJp97 = "@\r\n&\r\n2\r\nODD\r\nJP\r\n0\r\n";
const QByteArray kJp98 = "@\r\n&\r\n3\r\nODD\r\nPOR\r\nJP\r\n0\r\n";

TEST(Recognition, KindsOfEverySource)
{
    QTemporaryDir tmp;
    // Gives the path without creating anything; "neni" below therefore names a directory that does
    // not exist.
    auto adr = [&](const char* jmeno) { return tmp.filePath(QLatin1String(jmeno)); };
    Soubor(adr("lhp"), "123.1V");
    Soubor(adr("lhp"), "123.2V");
    Soubor(adr("spatne"), "ABC.1V");
    Soubor(adr("spatne"), "123.V");
    Lhc(adr("p97"), false, 501);
    Lhc(adr("p98"), true, 502);
    Lhc(adr("p98 it's \"x\""), true, 504); // quotes and blanks in the name change nothing
    Soubor(adr("f97"), "PP.FST");
    Soubor(adr("f97"), "JP.FST", kJp97);
    Soubor(adr("f98"), "PP.FST");
    Soubor(adr("f98"), "JP.FST", kJp98);
    // f98 and f2000 hold the same JP.FST, so the first catalogue line decides: 1999 gives
    // kZdrojFST98, and 2000, even with blanks around it, gives kZdrojFST2000.
    Soubor(adr("f98"), "KATALOG.FST", "1999\r\n,\r\n");
    Soubor(adr("f2000"), "PP.FST");
    Soubor(adr("f2000"), "JP.FST", kJp98);
    Soubor(adr("f2000"), "KATALOG.FST", " 2000 \r\n,\r\n");
    // With both kinds of data present the Paradox kind and its code 503 win, while
    // AdresarStandardu is still filled for the FST files.
    Lhc(adr("oboji"), true, 503);
    Soubor(adr("oboji"), "PP.FST");
    // The content says nothing here; the kind has to come from the directory's name.
    Soubor(adr("GMB-Oracle-1"), "readme.txt");
    struct {
        QString adresar;
        int druh;
        qint32 lhc;
        bool standard;
    } const pripady[] = {
        {adr("lhp"), forest::kZdrojLHP160, 123, false},
        {adr("spatne"), forest::kZdrojNerozpoznan, 0, false},
        {adr("p97") + QStringLiteral("\\"), forest::kZdrojParadox97, 501, false},
        {adr("p98"), forest::kZdrojParadox98, 502, false},
        {adr("p98 it's \"x\""), forest::kZdrojParadox98, 504, false},
        {adr("f97"), forest::kZdrojFST97, 0, true},
        {adr("f98"), forest::kZdrojFST98, 0, true},
        {adr("f2000"), forest::kZdrojFST2000, 0, true},
        {adr("oboji"), forest::kZdrojParadox98, 503, true},
        {QStringLiteral(" ALIAS "), forest::kZdrojOracleLHP, 0, false},
        {adr("GMB-Oracle-1"), forest::kZdrojOracleGMB, 0, false},
        {adr("neni"), forest::kZdrojNerozpoznan, 0, false},
    };
    // The inputs also cover a trailing backslash (p97) and blanks around ALIAS.
    for (const auto& p : pripady) {
        const forest::TRozpoznani r = forest::RozpoznejZdrojDat(p.adresar);
        EXPECT_EQ(r.Druh, p.druh) << p.adresar.toStdString();
        EXPECT_EQ(r.LHC_KOD, p.lhc) << p.adresar.toStdString();
        EXPECT_EQ(!r.AdresarStandardu.isEmpty(), p.standard) << p.adresar.toStdString();
        // An unrecognised directory is no error by itself: "spatne" and "neni" give
        // kZdrojNerozpoznan with Chyba empty.
        EXPECT_TRUE(r.Chyba.isEmpty()) << r.Chyba.toStdString();
    }
}

TEST(Recognition, TwoUnitsOfOldRecordsKeepTheFirst)
{
    QTemporaryDir tmp;
    Soubor(tmp.path(), "123.1V");
    Soubor(tmp.path(), "124.1V");
    const forest::TRozpoznani r = forest::RozpoznejZdrojDat(tmp.path());
    EXPECT_EQ(r.Druh, forest::kZdrojLHP160);
    EXPECT_EQ(r.LHC_KOD, 123);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(r.Zpravy.size(), 1);
    EXPECT_EQ(r.Zpravy.front(), QStringLiteral("V adresáři %1 jsou data lhc č.123 i lhc č.124. Načítám pouze lhc č.123 .").arg(tmp.path()));
}

TEST(Recognition, AMissingCatalogueOrAnUnreadableHeaderTableStops)
{
    QTemporaryDir tmp;
    const QString fst = tmp.filePath(QStringLiteral("fst"));
    Soubor(fst, "PP.FST");
    // POR rules out the 97 kind, and without KATALOG.FST nothing tells 98 from 2000, hence an
    // error instead of a guess.
    Soubor(fst, "JP.FST", kJp98);
    const QString db = tmp.filePath(QStringLiteral("db"));
    Soubor(db, "OST_POZ.DB");
    Soubor(db, "LHC.DB", "to není tabulka");
    for (const QString& adresar : {fst, db}) {
        const forest::TRozpoznani r = forest::RozpoznejZdrojDat(adresar);
        EXPECT_EQ(r.Druh, forest::kZdrojNerozpoznan);
        EXPECT_FALSE(r.Chyba.isEmpty()) << adresar.toStdString();
    }
}

// What the unit records in vzv.ini: the directory for every recognised
// kind, the data path for a Paradox set, MANAGER only when asked.
TEST(Recognition, TheUnitStoresTheDirectoryInItsSettings)
{
    QTemporaryDir tmp;
    const QString nastaveni = tmp.filePath(QStringLiteral("NAST"));
    QDir().mkpath(nastaveni);
    const QString ini = nastaveni + QStringLiteral("/vzv.ini");
    const QString p98 = tmp.filePath(QStringLiteral("p98"));
    Lhc(p98, true, 77);
    platform::ScriptedInteraction ui;
    // The order matters: both passes share one vzv.ini, and MANAGER can be expected empty only
    // before the second pass has written NE.
    for (const bool manager : {false, true}) {
        forest::TLesniCelek celek(forest::TNastaveniCelku{nastaveni, {}, true});
        EXPECT_EQ(celek.ZjistiZdrojDat(false, p98, manager), forest::kZdrojParadox98);
        EXPECT_EQ(celek.LhcKod(), 77);
        platform::IniFile vzv(ini);
        EXPECT_EQ(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE")), p98);
        EXPECT_EQ(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA")), QStringLiteral("PATH=") + p98);
        EXPECT_EQ(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER")), manager ? QStringLiteral("NE") : QString());
    }
    // "ALIAS" is stored as the general directory; nothing chosen stores nothing.
    forest::TLesniCelek celek(forest::TNastaveniCelku{nastaveni, {}, true});
    EXPECT_EQ(celek.ZjistiZdrojDat(false, QStringLiteral("ALIAS"), false), forest::kZdrojOracleLHP);
    EXPECT_EQ(platform::IniFile(ini).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE")), QStringLiteral("ALIAS"));
    // The empty path comes after ALIAS on purpose: the value still being there shows that the call
    // neither overwrote nor cleared it.
    EXPECT_EQ(celek.ZjistiZdrojDat(false, QString(), false), forest::kZdrojNerozpoznan);
    EXPECT_EQ(platform::IniFile(ini).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE")), QStringLiteral("ALIAS"));
}

} // namespace
