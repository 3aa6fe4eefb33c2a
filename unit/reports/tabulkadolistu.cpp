/*
 * Copies a database table into a worksheet, choosing number or text for a cell by the type of its
 * field. SouborDoF1Book opens a table file and passes it to TabulkaDoF1Book, which checks the
 * limits, empties the sheet's range and then walks the records from the first to the last.
 */
#include "unit/reports/tabulkadolistu.h"

#include "platform/db/table.h"
#include "platform/office/workbook.h"

namespace forest {

namespace {

constexpr int kSloupcu = 26;

// Types not named here, dates among them, are written as text by the caller.
bool Ciselne(platform::db::TFieldType typ)
{
    using T = platform::db::TFieldType;
    return typ == T::ftSmallint || typ == T::ftInteger || typ == T::ftAutoInc || typ == T::ftFloat ||
           typ == T::ftCurrency || typ == T::ftBCD;
}

} // namespace

void VymazF1Book(TKnihaTabulky& kniha)
{
    kniha.List.Clear(platform::office::TRange{kniha.MinRow, kniha.MinCol, kniha.MaxRow, kniha.MaxCol});
}

bool TabulkaDoF1Book(platform::db::TTable& tabulka, TKnihaTabulky& kniha, const std::function<void(const QString&)>& hlaseni)
{
    if (tabulka.FieldCount() > kSloupcu) {
        hlaseni(QStringLiteral("Počet sloupců zobrazované tabulky nesmí být vyšší než ") + QString::number(kSloupcu));
        return false;
    }
    // Row 1 is taken by the field names, so the default MaxRow of 16384 leaves room for 16383
    // records. Both limits must be tested before the clearing below, or a refused table would wipe
    // the sheet.
    if (tabulka.RecordCount() > kniha.MaxRow - 1) {
        hlaseni(QStringLiteral("Počet řádků zobrazované tabulky nesmí být vyšší než ") + QString::number(kniha.MaxRow - 1));
        return false;
    }
    VymazF1Book(kniha);
    tabulka.First();
    for (int i = 0; i < tabulka.FieldCount(); ++i)
        kniha.List.SetText(1, 1 + i, tabulka.Fields(i).FieldName());
    for (int radek = 2; !tabulka.Eof(); ++radek, tabulka.Next()) {
        for (int i = 0; i < tabulka.FieldCount(); ++i) {
            platform::db::TField& pole = tabulka.Fields(i);
            // The cell was emptied beforehand, so a null stays a blank cell and does not turn into
            // 0.
            if (pole.IsNull())
                continue;
            if (Ciselne(pole.DataType()))
                kniha.List.SetNumber(radek, 1 + i, pole.AsFloat());
            else if (pole.DataType() == platform::db::TFieldType::ftBytes)
                kniha.List.SetText(radek, 1 + i, QString::fromLatin1(pole.AsBytes().toHex()));
            else
                kniha.List.SetText(radek, 1 + i, pole.AsString());
        }
    }
    return true;
}

bool SouborDoF1Book(const QString& cesta, TKnihaTabulky& kniha, const std::function<void(const QString&)>& hlaseni)
{
    try {
        platform::db::TTable tabulka;
        tabulka.SetTableName(cesta);
        tabulka.Open();
        const bool hotovo = TabulkaDoF1Book(tabulka, kniha, hlaseni);
        tabulka.Close();
        return hotovo;
    } catch (const std::exception&) {
        // The error text is not passed to `hlaseni`; the caller learns of it only by the answer.
        return false;
    }
}

} // namespace forest
