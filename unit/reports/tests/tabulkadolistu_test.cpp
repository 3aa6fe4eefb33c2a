// A table into a workbook sheet: the two limits, the header row, numbers
// and texts, raw bytes as hex.
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "unit/reports/tabulkadolistu.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace forest {
namespace {

// A Paradox table of `sloupcu` integer fields F1… and `radku` records.
QString Tabulka(const QTemporaryDir& dir, int sloupcu, int radku)
{
    // Both counts go into the name, so each case gets a table of its own in the shared directory.
    const QString cesta = dir.filePath(QStringLiteral("T%1_%2.db").arg(sloupcu).arg(radku));
    platform::db::TTable t;
    t.SetTableName(cesta);
    t.SetTableType(platform::db::TTableType::ttParadox);
    // This text field counts as one of the sloupcu: 3 gives NAZEV, F1 and F2.
    t.FieldDefs().Add(QStringLiteral("NAZEV"), platform::db::TFieldType::ftString, 10);
    for (int i = 1; i < sloupcu; ++i)
        t.FieldDefs().Add(QStringLiteral("F%1").arg(i), platform::db::TFieldType::ftInteger);
    t.CreateTable();
    t.Open();
    for (int r = 0; r < radku; ++r) {
        t.Append();
        t.Fields(0).SetAsString(QStringLiteral("ř%1").arg(r));
        // The value tells record and field apart: F1 of the third record holds 2 * 100 + 1 = 201.
        for (int i = 1; i < sloupcu; ++i)
            t.Fields(i).SetAsInteger(r * 100 + i);
        t.Post();
    }
    t.Close();
    return cesta;
}

TEST(TabulkaDoListu, LimitsHeaderAndValues)
{
    QTemporaryDir dir;
    struct Case {
        int sloupcu, radku, maxRow;
        QString hlaseni;
    };
    // The cases sit on both sides of each limit. The header takes one of the maxRow rows, so with
    // 100 rows 99 records still fit and 100 are refused, and the message names 99.
    for (const Case& c : {Case{26, 3, 100, {}}, Case{27, 1, 100, "Počet sloupců zobrazované tabulky nesmí být vyšší než 26"},
                          Case{2, 99, 100, {}}, Case{2, 100, 100, "Počet řádků zobrazované tabulky nesmí být vyšší než 99"},
                          Case{3, 0, 100, {}}}) {
        SCOPED_TRACE(c.sloupcu * 1000 + c.radku);
        platform::office::TWorkbook kniha;
        // Row 50 lies below the small tables: an accepted one has to clear it, or the last used
        // row would stay 50, while a refused one has to leave it.
        kniha.Sheet(1).SetText(50, 1, QStringLiteral("staré"));
        TKnihaTabulky cil{kniha.Sheet(1), 1, 1, c.maxRow, 40};
        QStringList hlaseni;
        const bool hotovo = SouborDoF1Book(Tabulka(dir, c.sloupcu, c.radku), cil, [&](const QString& z) { hlaseni << z; });
        EXPECT_EQ(hotovo, c.hlaseni.isEmpty());
        EXPECT_EQ(hlaseni, c.hlaseni.isEmpty() ? QStringList() : QStringList{c.hlaseni});
        platform::office::TWorksheet& list = kniha.Sheet(1);
        if (!hotovo) {
            // Nothing changed in the book.
            EXPECT_EQ(list.Text(50, 1), QStringLiteral("staré"));
            EXPECT_TRUE(list.Text(1, 1).isEmpty());
            continue;
        }
        EXPECT_EQ(list.Text(1, 1), QStringLiteral("NAZEV"));
        EXPECT_EQ(list.Text(1, c.sloupcu), c.sloupcu > 1 ? QStringLiteral("F%1").arg(c.sloupcu - 1) : QStringLiteral("NAZEV"));
        EXPECT_EQ(list.LastUsedCell().Row, c.radku + 1);
        if (c.radku > 0) {
            EXPECT_EQ(list.Text(2, 1), QStringLiteral("ř0"));
            // The header shifts the records by one row, so the last of 3 records is on row 4 with
            // 201 in its second column.
            EXPECT_EQ(list.Number(c.radku + 1, 2), (c.radku - 1) * 100 + 1);
        }
    }
}

} // namespace
} // namespace forest
