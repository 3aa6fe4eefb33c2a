/*
 * Moves area records into work tables and from there into spreadsheets. ZapisPlotab and
 * ZapisPoKatast build a new table through ZalozTabulku and fill it row by row with ZapisZaznam.
 * NaplnSesitZTabulky copies such a table into a plain workbook, while ZapisPlotabDoSablony and
 * ZapisSumarDoSablony read "ploTab.db" back into templates; ZapisPoKatastrDoSablony takes its
 * records straight from memory. Fields are found by name, so one set of code serves every table
 * layout. The functions with a `chyba` parameter turn exceptions from creating or opening a table
 * into a message; the template writers let them pass to the caller.
 */
#include "programs/brandul/areas/worktables.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "unit/reports/excelvystup.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace brandul::areas {

namespace {

using platform::db::TFieldType;

// Decides whether a cell is written as a number or as text. Types not listed here, dates among
// them, fall to the default and go out as their text.
bool Ciselne(TFieldType typ)
{
    switch (typ) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
        return true;
    default:
        return false;
    }
}

// The order counts twice: it is the order of the fields in "ploTab.db" and the order of the sheet
// columns in CislaPlotab. Its 17 codes fill columns 8 to 24 there, so one more code would push
// PUPFL from column 25 into that of Ktg.
const char* const kVyuziti[] = {"RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA",
                                "KA", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJ"};

// A work table made anew in the directory (made first) and opened.
bool ZalozTabulku(platform::db::TTable& t, const QString& adresar, const QString& jmeno,
                  const std::function<void(platform::db::TFieldDefs&)>& pole, QString& chyba)
{
    // An existing directory counts as success. This failure is reported through `chyba`, whereas
    // failures of the table calls below arrive as exceptions that the callers catch.
    if (!QDir().mkpath(adresar)) {
        chyba = QStringLiteral("Není vytvořen adresář ") + adresar;
        return false;
    }
    t.SetDatabaseName(adresar);
    t.SetTableName(jmeno);
    // The caller's function adds the field definitions, which must be complete before the table is
    // created from them.
    pole(t.FieldDefs());
    t.CreateTable();
    t.Open();
    return true;
}

// The fields of a record that the table has, texts cut to their size.
void ZapisZaznam(platform::db::TTable& t, const TZaznamTabulky& z)
{
    t.Append();
    for (const auto& [jmeno, hodnota] : z.pole) {
        platform::db::TField* pole = t.FindField(jmeno);
        // A value without a field is skipped silently, which lets the same records feed all three
        // layouts; DIL, for instance, is stored only by Sestava.
        if (!pole)
            continue;
        // The type of the value chooses the setter, not the type of the field. Text is cut to the
        // field size, so a KU of 30 characters keeps 20 in the basic layout and all 30 in Sestava;
        // a size of 0 means no cut. Whatever is neither text nor int is stored as a double.
        if (hodnota.typeId() == QMetaType::QString)
            pole->SetAsString(pole->Size() > 0 ? hodnota.toString().left(pole->Size()) : hodnota.toString());
        else if (hodnota.typeId() == QMetaType::Int)
            pole->SetAsInteger(hodnota.toInt());
        else
            pole->SetAsFloat(hodnota.toDouble());
    }
    t.Post();
}

// A missing field and a null one both give 0, so callers may ask for a field that the layout
// lacks, such as OST_PUD in a table with MAJIT.
double Cislo(platform::db::TTable& t, const char* jmeno)
{
    const platform::db::TField* pole = t.FindField(QString::fromLatin1(jmeno));
    return pole && !pole->IsNull() ? pole->AsFloat() : 0;
}

// A missing field gives an empty text. Blanks are trimmed at the ends only; callers that compare
// spaced-out words remove the inner ones themselves.
QString Text(platform::db::TTable& t, const char* jmeno)
{
    const platform::db::TField* pole = t.FindField(QString::fromLatin1(jmeno));
    return pole ? pole->AsString().trimmed() : QString();
}

// Splits the file name into directory and table name and opens the table for reading only. Nothing
// is caught here.
void OtevriPlotab(platform::db::TTable& t, const QString& plotab)
{
    t.SetDatabaseName(QFileInfo(plotab).absolutePath());
    t.SetTableName(QFileInfo(plotab).fileName());
    t.SetReadOnly(true);
    t.Open();
}

} // namespace

bool ZapisPlotab(const QString& adresar, TRozvrhPlotab rozvrh, const std::vector<TZaznamTabulky>& zaznamy,
                 QString& chyba)
{
    // The table lives inside the try block, so it is already destroyed when the handler sets the
    // message.
    try {
        platform::db::TTable t;
        const bool sestava = rozvrh == TRozvrhPlotab::Sestava;
        if (!ZalozTabulku(t, adresar, QStringLiteral("ploTab.db"),
                          [&](platform::db::TFieldDefs& f) {
                              f.Add(QStringLiteral("ODD"), TFieldType::ftInteger);
                              if (sestava)
                                  f.Add(QStringLiteral("DIL"), TFieldType::ftString, 6);
                              f.Add(QStringLiteral("por"), TFieldType::ftString, 6);
                              f.Add(QStringLiteral("bzl,jp"), TFieldType::ftString, 4);
                              f.Add(QStringLiteral("ost"), TFieldType::ftString, 4);
                              // The field sizes here are the limits to which ZapisZaznam cuts the
                              // texts.
                              f.Add(QStringLiteral("KU"), TFieldType::ftString, sestava ? 40 : 20);
                              f.Add(QStringLiteral("POR_PUD"), TFieldType::ftFloat);
                              for (const char* kod : kVyuziti)
                                  f.Add(QString::fromLatin1(kod), TFieldType::ftFloat);
                              f.Add(QStringLiteral("PUPFL"), TFieldType::ftFloat);
                              f.Add(QStringLiteral("Ktg"), TFieldType::ftString, 20);
                              if (rozvrh == TRozvrhPlotab::SMajitelem)
                                  f.Add(QStringLiteral("MAJIT"), TFieldType::ftString, 80);
                              else
                                  f.Add(QStringLiteral("OST_PUD"), TFieldType::ftFloat);
                          },
                          chyba))
            return false;
        for (const TZaznamTabulky& z : zaznamy)
            ZapisZaznam(t, z);
        t.Close();
    } catch (const std::exception& e) {
        chyba = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

bool ZapisPoKatast(const QString& adresar, const std::vector<TZaznamPoKatastrech>& zaznamy, QString& chyba)
{
    try {
        platform::db::TTable t;
        if (!ZalozTabulku(t, adresar, QStringLiteral("PoKatast.db"),
                          [](platform::db::TFieldDefs& f) {
                              f.Add(QStringLiteral("Les_URAD"), TFieldType::ftString, 20);
                              f.Add(QStringLiteral("KATASTR"), TFieldType::ftString, 20);
                              for (const char* pole : {"POR_PUD", "Bezlesi", "les_Poz", "Jin_Poz", "PUPFL", "Ostat"})
                                  f.Add(QString::fromLatin1(pole), TFieldType::ftFloat);
                          },
                          chyba))
            return false;
        // Each record is turned into the general name and value form so that ZapisZaznam can store
        // it. The names must match the definitions above, because an unmatched one would be
        // dropped without a message.
        for (const TZaznamPoKatastrech& z : zaznamy)
            ZapisZaznam(t, TZaznamTabulky()
                               .Pole("Les_URAD", z.Les_URAD)
                               .Pole("KATASTR", z.KATASTR)
                               .Pole("POR_PUD", z.POR_PUD)
                               .Pole("Bezlesi", z.Bezlesi)
                               .Pole("les_Poz", z.les_Poz)
                               .Pole("Jin_Poz", z.Jin_Poz)
                               .Pole("PUPFL", z.PUPFL)
                               .Pole("Ostat", z.Ostat));
        t.Close();
    } catch (const std::exception& e) {
        chyba = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

bool NaplnSesitZTabulky(const QString& tabulka, platform::office::TWorkbook& sesit, QString& chyba)
{
    platform::db::TTable t;
    try {
        t.SetDatabaseName(QFileInfo(tabulka).absolutePath());
        t.SetTableName(QFileInfo(tabulka).fileName());
        t.SetReadOnly(true);
        t.Open();
    } catch (const std::exception& e) {
        chyba = QString::fromLocal8Bit(e.what());
        return false;
    }
    // Both limits are checked before the first cell is written, which keeps a refused workbook
    // unchanged. The largest table, 1,048,575 records, ends on row 1,048,576 because the names
    // take row 1.
    if (t.RecordCount() > kRadkuListu) {
        chyba = QStringLiteral("Počet řádků zobrazované tabulky nesmí být vyšší než %1").arg(kRadkuListu);
        return false;
    }
    // The 26 fields of the basic layout just fit; a Sestava table with its 27 is refused.
    if (t.FieldCount() > 26) {
        chyba = QStringLiteral("Počet sloupců zobrazované tabulky nesmí být vyšší než %1").arg(26);
        return false;
    }
    platform::office::TWorksheet& list = sesit.Sheet(1);
    // Fields count from 0 and sheet columns from 1, hence the c + 1 here and below.
    for (int c = 0; c < t.FieldCount(); ++c)
        list.SetText(1, c + 1, t.Fields(c).FieldName());
    int radek = 2;
    for (t.First(); !t.Eof(); t.Next(), ++radek)
        for (int c = 0; c < t.FieldCount(); ++c) {
            const platform::db::TField& pole = t.Fields(c);
            // A null value leaves its cell untouched instead of showing 0 or an empty text.
            if (pole.IsNull())
                continue;
            if (Ciselne(pole.DataType()))
                list.SetNumber(radek, c + 1, pole.AsFloat());
            else
                list.SetText(radek, c + 1, pole.AsString());
        }
    return true;
}

void ZapisPoKatastrDoSablony(forest::TExcelVystup& excel, const std::vector<TZaznamPoKatastrech>& zaznamy)
{
    const QString zacatek = QStringLiteral("Zacatek");
    // Counts from 1 because offset 0 is the row of the name itself.
    int i = 1;
    for (const TZaznamPoKatastrech& z : zaznamy) {
        excel.zapisVExceluTextOdJmena(zacatek, i, 1, z.Les_URAD);
        excel.zapisVExceluTextOdJmena(zacatek, i, 2, z.KATASTR);
        const double hodnoty[] = {z.POR_PUD, z.Bezlesi, z.les_Poz, z.Jin_Poz, z.PUPFL, z.Ostat};
        // The six areas go to column offsets 3 to 8, after the two texts.
        for (int k = 0; k < 6; ++k)
            excel.zapisVExceluCisloOdJmena(zacatek, i, 3 + k, hodnoty[k]);
        // Works on a copy, so a spaced "C e l k e m" is recognised while the cell written above
        // keeps its blanks.
        const QString urad = QString(z.Les_URAD).remove(QLatin1Char(' '));
        if (urad == QLatin1String("Celkem") || urad == QLatin1String("Celkem:")) {
            excel.podtrhniVExceluOdJmena(zacatek, i, -1, 4, 14);
            // Underlining the row above sets the total off from the records before it. If the
            // total is the first record, i - 1 is 0 and the line falls on the row of the name.
            excel.podtrhniVExceluOdJmena(zacatek, i - 1, -1, 4, 14);
        }
        ++i;
    }
}

namespace {

// The numbers of a row of ploTab.db into columns 7 to 25 (ZP before NP),
// Ktg into 26 and OST_PUD into 27; a number below 1e-5 leaves its cell.
void CislaPlotab(forest::TExcelVystup& excel, platform::db::TTable& t, int radek)
{
    // POR_PUD takes 7 and the codes 8 to 24, which leaves `sloupec` at 25 for PUPFL. The last two
    // columns are fixed numbers and do not follow the counter.
    int sloupec = 7;
    excel.zapisVExceluCislo(radek, sloupec++, true, Cislo(t, "POR_PUD"));
    for (const char* kod : kVyuziti)
        excel.zapisVExceluCislo(radek, sloupec++, true, Cislo(t, kod));
    excel.zapisVExceluCislo(radek, sloupec++, true, Cislo(t, "PUPFL"));
    excel.zapisVExceluText(radek, 26, Text(t, "Ktg"));
    excel.zapisVExceluCislo(radek, 27, true, Cislo(t, "OST_PUD"));
}

} // namespace

// The content of a record decides its kind: a filled KU means a stand line, otherwise "celkem" in
// por means a compartment total, and whatever remains is an intermediate total. The test of KU
// comes first, so a row with KU is a stand line whatever its por says.
void ZapisPlotabDoSablony(forest::TExcelVystup& excel, const QString& plotab)
{
    platform::db::TTable t;
    OtevriPlotab(t, plotab);
    int r = 8;
    for (t.First(); !t.Eof(); t.Next(), ++r) {
        const QString ku = Text(t, "KU");
        if (!ku.isEmpty()) {
            // The pattern row is copied before the values are written, as each branch does, so
            // that the values land in the copied row.
            excel.kopirujVExceluRadek(5, r);
            int sloupec = 1;
            for (const char* pole : {"ODD", "DIL", "por", "bzl,jp", "ost", "KU"})
                excel.zapisVExceluText(r, sloupec++, Text(t, pole));
            CislaPlotab(excel, t, r);
            excel.podtrhniVExceluTeckovane(r, 1, 2, 27);
        } else if (QString(Text(t, "por")).remove(QLatin1Char(' ')) == QLatin1String("celkem")) {
            // The comparison ignores blanks but not case. Only ODD is written as text besides Ktg,
            // and the page break goes in at the following row.
            excel.kopirujVExceluRadek(7, r);
            excel.zapisVExceluText(r, 1, Text(t, "ODD"));
            CislaPlotab(excel, t, r);
            excel.vlozVExceluKonecStranky(r + 1, 6);
        } else {
            excel.kopirujVExceluRadek(6, r);
            int sloupec = 1;
            for (const char* pole : {"ODD", "DIL", "por"})
                excel.zapisVExceluText(r, sloupec++, Text(t, pole));
            CislaPlotab(excel, t, r);
        }
    }
    // Deleted after the loop, which addresses the pattern rows 5 to 7 and the target row by
    // number; removing a row earlier would shift those below it.
    for (const char* jmeno : {"konec", "celkem", "radek"})
        excel.smazVExceluRadekUJmena(QString::fromLatin1(jmeno));
}

void ZapisSumarDoSablony(forest::TExcelVystup& excel, const QString& plotab)
{
    platform::db::TTable t;
    OtevriPlotab(t, plotab);
    // The last record is taken as the grand total without a check of its content, so the order of
    // the records in the table matters.
    t.Last();
    // These deletions may come first because the writes below are placed by name and not by row
    // number.
    for (const char* jmeno : {"konec", "radek"})
        excel.smazVExceluRadekUJmena(QString::fromLatin1(jmeno));
    const QString celkem = QStringLiteral("celkem");
    excel.zapisVExceluTextOdJmena(celkem, 0, 1, QStringLiteral("Celkem za celek:"));
    excel.zapisVExceluCisloOdJmena(celkem, 0, 5, Cislo(t, "POR_PUD"));
    // NP before ZP in the sum's columns.
    const char* const poradi[] = {"RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA",
                                  "KA", "DB", "ZC", "VP", "HP", "NP", "ZP", "DJ", "PUPFL"};
    // The 18 entries take offsets 6 to 23, followed by Ktg at 24 and OST_PUD at 25.
    int sloupec = 6;
    for (const char* kod : poradi) {
        if (const double x = Cislo(t, kod); x > 0.0001)
            excel.zapisVExceluCisloOdJmena(celkem, 0, sloupec, x);
        // Advances for a skipped value too, otherwise the later areas would slide into the wrong
        // columns.
        ++sloupec;
    }
    excel.zapisVExceluTextOdJmena(celkem, 0, 24, Text(t, "Ktg"));
    // Cislo gives 0 when the layout has no OST_PUD, and the cell then stays as the template has
    // it.
    if (const double x = Cislo(t, "OST_PUD"); x > 0.0001)
        excel.zapisVExceluCisloOdJmena(celkem, 0, 25, x);
    excel.zapisVExceluTextDoJmena(QStringLiteral("nadpis"), QStringLiteral("Sumář"));
}

} // namespace brandul::areas
