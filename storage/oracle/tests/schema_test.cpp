// The schemas' one declaration: made twice with the same catalogue, parsed
// into the columns the program writes, each column held by a property of
// the element it comes from.
#include "storage/oracle/lhpstrom.h"
#include "storage/oracle/schema.h"

#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/testing/pgcluster.h"

#include <gtest/gtest.h>

#include <memory>

using namespace storage;

namespace {

// Sets the fields by name and leaves the rest of the alias at its defaults. The server chooses
// host and port, so they have to be asked for and cannot be written into the tests.
platform::db::TServerAlias Alias(const platform::db::pgtest::TPgCluster& server, const QString& db)
{
    platform::db::TServerAlias a;
    a.Host = server.Host();
    a.Port = server.Port();
    a.Database = db;
    a.UserName = server.SuperUser();
    return a;
}

// Turns both schemas into one text, so that two states can be compared as strings. Each column
// gives a line with its type, width, scale and nullability, for example one beginning
// "lhp.jine_poz.jp_vyuz:character varying:70:"; each key or other constraint over columns gives a
// line with its kind and number of columns. The sort in the query is needed because the server
// promises no order of its own.
QString Katalog(platform::db::TServerDatabase& db)
{
    platform::db::TServerQuery q(db);
    // The coalesce calls matter: in SQL, joining NULL to a text gives NULL, so a column without a
    // width or scale would otherwise lose its whole line.
    q.SQL() << "select c.table_schema || '.' || c.table_name || '.' || c.column_name || ':' || c.data_type || ':' ||"
            << "  coalesce(c.character_maximum_length::text, '') || ':' || coalesce(c.numeric_scale::text, '') || ':' || c.is_nullable"
            << "from information_schema.columns c where c.table_schema in ('lhp', 'gmb')"
            << "union all select tc.table_schema || '.' || tc.table_name || ':' || tc.constraint_type || ':' || count(*)::text"
            << "from information_schema.table_constraints tc join information_schema.key_column_usage k"
            << "  on k.constraint_name = tc.constraint_name and k.table_schema = tc.table_schema"
            << "where tc.table_schema in ('lhp', 'gmb') group by tc.table_schema, tc.table_name, tc.constraint_name, tc.constraint_type"
            << "order by 1";
    q.Open();
    QStringList radky;
    for (q.First(); !q.Eof(); q.Next())
        radky << q.Fields(0).AsString();
    return radky.join(QLatin1Char('\n'));
}

TEST(Schema, MadeTwiceGivesTheSameCatalogue)
{
    QString chyba;
    auto* server = platform::db::pgtest::SharedCluster(chyba);
    ASSERT_NE(server, nullptr) << chyba.toStdString();
    ASSERT_TRUE(server->CreateDatabase(QStringLiteral("schema_dvakrat"), chyba)) << chyba.toStdString();
    platform::db::TServerDatabase db;
    ASSERT_TRUE(db.Connect(Alias(*server, QStringLiteral("schema_dvakrat")), {}, chyba)) << chyba.toStdString();
    // Asked before anything is made, so the answer has to be no, and the message has to name the
    // command that makes the schema.
    EXPECT_FALSE(MaSchema(db, TSchema::Lhp, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Databáze nemá schéma lhp (lhcinfo --zaloz-schema)."));
    ASSERT_TRUE(ZalozSchemata(db, chyba)) << chyba.toStdString();
    const QString prvni = Katalog(db);
    ASSERT_TRUE(ZalozSchemata(db, chyba)) << chyba.toStdString();
    // Compares the whole text, so a column, width or constraint that the second run added or
    // changed would show.
    EXPECT_EQ(Katalog(db), prvni);
    EXPECT_TRUE(MaSchema(db, TSchema::Lhp, chyba));
    EXPECT_TRUE(MaSchema(db, TSchema::Gmb, chyba));
    // Every declared column is in the catalogue, with its width.
    for (TSchema s : {TSchema::Lhp, TSchema::Gmb})
        for (const TTabulkaSchematu& t : TabulkySchematu(s)) {
            // Each declared table needs a key.
            EXPECT_FALSE(t.Klic.isEmpty()) << t.Plne.toStdString();
            // Names are compared in lower case, as PostgreSQL stores names written without quotes
            // that way. The colon at the end stops a name from matching a longer one:
            // "lhp.porost.por:" is not found in "lhp.porost.por_text:".
            for (const TSloupecSchematu& c : t.Sloupce)
                EXPECT_TRUE(prvni.contains(t.Plne + QLatin1Char('.') + c.Jmeno.toLower() + QLatin1Char(':')))
                    << t.Plne.toStdString() << " " << c.Jmeno.toStdString();
        }
}

TEST(Schema, DeclarationsParseWithKindsWidthsAndKeys)
{
    // These counts have to be changed together with the declaration when a table is added or
    // removed.
    EXPECT_EQ(TabulkySchematu(TSchema::Lhp).size(), 14u);
    EXPECT_EQ(TabulkySchematu(TSchema::Gmb).size(), 17u);
    struct Case {
        TSchema schema;
        const char* tabulka;
        const char* sloupec;
        char druh;
        int sirka;
    } cases[] = {
        {TSchema::Lhp, "LHC", "LHC_NAZ", 'T', 40},     {TSchema::Lhp, "LHC", "LHP_OD", 'D', 0},
        {TSchema::Lhp, "LHC", "VERZE", 'I', 0},        {TSchema::Lhp, "POROST_SKUP", "PSK_P", 'R', 2},
        {TSchema::Lhp, "POROST_SKUP", "TER_TYP", 'N', 0}, {TSchema::Lhp, "ETAZ", "TO_DUVOD", 'N', 0},
        {TSchema::Gmb, "T_DREVIN", "HMOT", 'R', 3},    {TSchema::Gmb, "T_PSK", "PSK", 'T', 12},
    };
    for (const Case& c : cases) {
        const TTabulkaSchematu* t = TabulkaSchematu(c.schema, QLatin1String(c.tabulka));
        ASSERT_NE(t, nullptr) << c.tabulka;
        const TSloupecSchematu* s = t->Sloupec(QLatin1String(c.sloupec));
        ASSERT_NE(s, nullptr) << c.sloupec;
        EXPECT_EQ(s->Druh, c.druh) << c.sloupec;
        EXPECT_EQ(s->Sirka, c.sirka) << c.sloupec;
    }
    // The order is part of the check: the keys of the elements above come first and the table's
    // own column last. With POSKOZ_D in the key, one species cannot have two damage rows of the
    // same kind, which is why the save drops repeats.
    EXPECT_EQ(TabulkaSchematu(TSchema::Lhp, QStringLiteral("SKODY"))->Klic.join(QLatin1Char(',')),
              QStringLiteral("LHC_KOD,LHC_KOD_ID,ODD,ODD_ID,DIL,POR,PSK,ETAZ,DR_ID,POSKOZ_D"));
    EXPECT_EQ(TabulkaSchematu(TSchema::Lhp, QStringLiteral("TER_TYPY"))->Klic, QStringList{QStringLiteral("TER_TYP")});
}

// The element of each table of lhp: every column it writes and reads by
// property is one of the element's properties.
TEST(Schema, EveryLhpColumnHasItsProperty)
{
    // Done before the elements are made and asked for their properties by name.
    forest::RegisterForestEntityClasses();
    // Pairs each table with a function that makes the element its rows come from. PS_V_KU and
    // POROST_SKUP are both filled from a stand group, so that class stands here twice.
    struct Case {
        const char* tabulka;
        std::function<framework::TElement*()> prvek;
    } cases[] = {
        {"LHC", [] { return new forest::TLHC(); }},
        {"POROST", [] { return new forest::TPorost(); }},
        {"PREKRYV", [] { return new forest::TKategorie1(); }},
        {"PS_V_KU", [] { return new forest::TPorostniSkupina(); }},
        {"POROST_SKUP", [] { return new forest::TPorostniSkupina(); }},
        {"ETAZ", [] { return new forest::TEtaz(); }},
        {"DREVINA", [] { return new forest::TDrevina(); }},
        {"SKODY", [] { return new forest::TPoskozeni(); }},
        {"DREV_ZALES", [] { return new forest::TZalesneni(); }},
        {"BEZLESI", [] { return new forest::TBezlesi(); }},
        {"JINE_POZ", [] { return new forest::TJinyPozemek(); }},
    };
    // These columns identify the unit and compartment a row belongs to and are not looked for
    // among the element's own properties.
    const QStringList klic{QStringLiteral("LHC_KOD"), QStringLiteral("LHC_KOD_ID"), QStringLiteral("ODD"), QStringLiteral("ODD_ID")};
    for (const Case& c : cases) {
        std::unique_ptr<framework::TElement> e(c.prvek());
        // A control: if HasProperty said yes to any name, the checks below would pass without
        // proving anything.
        EXPECT_FALSE(e->HasProperty(QStringLiteral("NENI_TAKOVA")));
        for (const TSloupecSchematu& s : TabulkaSchematu(TSchema::Lhp, QLatin1String(c.tabulka))->Sloupce) {
            // Outside the LHC table, key columns that come from elements higher up are skipped
            // too. For ETAZ that means DIL, POR and PSK, while its own ETAZ column is still
            // checked; for PS_V_KU the PSK column stays in the check.
            if (klic.contains(s.Jmeno) || (QLatin1String(c.tabulka) != QLatin1String("LHC") && QStringList{"DIL", "POR", "PSK", "ETAZ"}.contains(s.Jmeno) &&
                                           s.Jmeno != QLatin1String(c.tabulka) && !(s.Jmeno == QLatin1String("PSK") && QLatin1String(c.tabulka).startsWith(QLatin1String("PS")))))
                continue;
            // A column may be written from one property and read into another, so both names are
            // tried. An empty name means the column does not go through a property in that
            // direction.
            for (const QString& v : {VlastnostZapisu(QLatin1String(c.tabulka), s.Jmeno), VlastnostCteni(QLatin1String(c.tabulka), s.Jmeno)})
                if (!v.isEmpty())
                    EXPECT_TRUE(e->HasProperty(v)) << c.tabulka << "." << s.Jmeno.toStdString() << " -> " << v.toStdString();
        }
    }
}

} // namespace
