// Copying table rows with the completion of missing columns, and the text
// split at the last separator.
#include "forest/ui/kopietabulky.h"

#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forest::ui;
using platform::db::TFieldType;
using platform::db::TTable;

TEST(RozdelUPoslednihoOddelovace, SplitsBeforeThePosition)
{
    struct Pripad {
        const char* text;
        int pozice;
        const char* pred;
        const char* za;
    };
    const Pripad pripady[] = {
        {"a,b,c", 4, "a,b", "c"}, {"a,b,c", 2, "a", "b,c"}, {"abcdef", 3, "ab", "cdef"},
        {"a,b,c", 99, "a,b", "c"}, {"", 1, "", ""},
    };
    for (const Pripad& p : pripady) {
        const TRozdelenyText r = RozdelUPoslednihoOddelovace(p.text, ",", p.pozice);
        EXPECT_EQ(r.Pred, p.pred) << p.text << " " << p.pozice;
        EXPECT_EQ(r.Za, p.za) << p.text << " " << p.pozice;
    }
}

TEST(NazevTypuPole, NamesOfTheAddedColumns)
{
    EXPECT_EQ(NazevTypuPole(TFieldType::ftString, 25), "CHAR(25)");
    EXPECT_EQ(NazevTypuPole(TFieldType::ftSmallint), "INTEGER");
    EXPECT_EQ(NazevTypuPole(TFieldType::ftFloat), "Float");
    EXPECT_EQ(NazevTypuPole(TFieldType::ftAutoInc), "Neznámý");
}

namespace {

struct Tabulky {
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    TTable zdroj, cil;
    platform::db::TQuery dotaz;

    // The target has the key and the name; the source two further columns
    // (and, when asked, a third of a type that cannot be added).
    explicit Tabulky(bool sNepridatelnym = false)
    {
        cil.SetDatabaseName(dir.path());
        cil.SetTableName("KATPOR.DB");
        cil.FieldDefs().Add("ID", TFieldType::ftInteger);
        cil.FieldDefs().Add("NAZEV", TFieldType::ftString, 20);
        cil.CreateTable();
        zdroj.SetDatabaseName(dir.path());
        zdroj.SetTableName("DALSI.DB");
        zdroj.FieldDefs().Add("ID", TFieldType::ftInteger);
        zdroj.FieldDefs().Add("NAZEV", TFieldType::ftString, 20);
        zdroj.FieldDefs().Add("POZN", TFieldType::ftString, 25);
        zdroj.FieldDefs().Add("PLOCHA", TFieldType::ftFloat);
        if (sNepridatelnym)
            zdroj.FieldDefs().Add("PORADI", TFieldType::ftAutoInc);
        zdroj.CreateTable();
        zdroj.Open();
        for (int i = 1; i <= 2; ++i) {
            zdroj.Append();
            zdroj.FieldByName("ID").SetAsString(QString::number(i));
            zdroj.FieldByName("NAZEV").SetAsString(i == 1 ? "21a" : "32b");
            zdroj.FieldByName("POZN").SetAsString("poznámka " + QString::number(i));
            zdroj.FieldByName("PLOCHA").SetAsFloat(i * 1.5);
            zdroj.Post();
        }
    }
    QStringList Sloupce()
    {
        QStringList jmena;
        for (int i = 0; i < cil.FieldCount(); ++i)
            jmena << cil.Fields(i).FieldName();
        return jmena;
    }
};

} // namespace

TEST(KopirujTabulku, CompletesTwoColumnsAndCopiesEveryRow)
{
    Tabulky t;
    t.ui.QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(KopirujTabulku(t.zdroj, t.cil, t.dotaz));
    EXPECT_EQ(t.ui.Texts("warn"),
              QStringList({" = KATPOR.DB chybí sloupec POZN", " = KATPOR.DB chybí sloupec PLOCHA"}).replaceInStrings(
                  QRegularExpression("^"), "V tabulce "));
    EXPECT_EQ(t.ui.Texts("ask"), QStringList({"Mám doplnit chybějící sloupečky do tabulky KATPOR.DB?"}));
    // The higher field index is added first.
    EXPECT_EQ(t.Sloupce(), QStringList({"ID", "NAZEV", "PLOCHA", "POZN"}));
    EXPECT_EQ(t.cil.State(), platform::db::TDataSetState::dsInsert); // the last row waits for the caller
    t.cil.Post();
    QStringList radky;
    for (t.cil.First(); !t.cil.Eof(); t.cil.Next())
        radky << t.cil.FieldByName("NAZEV").AsString() + "|" + t.cil.FieldByName("POZN").AsString() + "|" +
                     QString::number(t.cil.FieldByName("PLOCHA").AsFloat());
    EXPECT_EQ(radky, QStringList({"21a|poznámka 1|1.5", "32b|poznámka 2|3"}));
}

TEST(KopirujTabulku, NoCancelsTheCopyWithAMessage)
{
    Tabulky t;
    t.ui.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(KopirujTabulku(t.zdroj, t.cil, t.dotaz));
    EXPECT_EQ(t.ui.Texts("inform"), QStringList({"Kopírování tabulky DALSI.DB bylo zrušeno."}));
    EXPECT_EQ(t.Sloupce(), QStringList({"ID", "NAZEV"}));
    EXPECT_EQ(t.cil.State(), platform::db::TDataSetState::dsBrowse);
    EXPECT_EQ(t.cil.RecordCount(), 0);
}

TEST(KopirujTabulku, AColumnThatCannotBeAddedIsReportedOnce)
{
    Tabulky t(true);
    t.ui.QueueAnswer(platform::Answer::Yes);
    EXPECT_FALSE(KopirujTabulku(t.zdroj, t.cil, t.dotaz));
    const QStringList chyby = t.ui.Texts("error");
    ASSERT_EQ(chyby.size(), 1);
    EXPECT_TRUE(chyby[0].startsWith("Do tabulky KATPOR.DB se nepodařilo doplnit sloupec PORADI")) << chyby[0].toStdString();
    EXPECT_EQ(t.ui.Texts("ask").size(), 1);
    EXPECT_EQ(t.cil.RecordCount(), 0);
}
