/*
 * Builds the result workbook and saves it beside the result table. The first sheet is read back
 * from TMORDAN.DB, with a sum for each compartment and for the unit, and the second is laid out
 * from the tending sums held in memory. ZapisSestavy drives the whole: it completes the tending
 * total, has both sheets filled and saves the file. The table must therefore hold its rows before
 * that call.
 */
#include "programs/mordan/sesit.h"

#include "programs/mordan/rekapitulace.h"

#include "platform/db/table.h"
#include "platform/office/officeerror.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace mordan {

using platform::office::TWorkbook;
using platform::office::TWorksheet;

namespace {

// Decimals of the twelve value columns: areas two, volumes none.
constexpr std::array<int, kPocetHodnot> kDesetin = {2, 0, 0, 2, 0, 2, 2, 2, 2, 2, 2, 2};

using THodnoty = std::array<double, kPocetHodnot>;

struct TRadekPorostu {
    QString DIL;
    QString POR;
    THodnoty Hodnoty{};
};

// The stand rows of TMORDAN.DB by compartment, ascending; within one
// compartment in the table's order.
std::map<qint64, std::vector<TRadekPorostu>> NactiRekapitulaci(const QString& adresarTabulek)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresarTabulek);
    t.SetTableName(QStringLiteral("TMORDAN.DB"));
    t.SetReadOnly(true);
    t.Open();
    // The fields are looked up once, before the loop, and then give the values of whichever row
    // the table stands on.
    std::array<platform::db::TField*, kPocetHodnot> pole{};
    for (int i = 0; i < kPocetHodnot; ++i)
        pole[size_t(i)] = &t.FieldByName(QLatin1String(kHodnoty[i]));
    platform::db::TField& odd = t.FieldByName(QStringLiteral("ODD"));
    platform::db::TField& dil = t.FieldByName(QStringLiteral("DIL"));
    platform::db::TField& por = t.FieldByName(QStringLiteral("POR"));
    std::map<qint64, std::vector<TRadekPorostu>> oddeleni;
    for (t.First(); !t.Eof(); t.Next()) {
        TRadekPorostu r{dil.AsString(), por.AsString(), {}};
        for (int i = 0; i < kPocetHodnot; ++i)
            r.Hodnoty[size_t(i)] = pole[size_t(i)]->AsFloat();
        oddeleni[odd.AsInteger()].push_back(std::move(r));
    }
    t.Close();
    return oddeleni;
}

void Pricti(THodnoty& suma, const THodnoty& h)
{
    for (size_t i = 0; i < suma.size(); ++i)
        suma[i] += h[i];
}

void ZapisHodnoty(TWorksheet& list, int radek, const THodnoty& h)
{
    // The values start in column 4, after compartment, DIL and POR, so the twelve fill columns 4
    // to 15.
    for (int i = 0; i < kPocetHodnot; ++i)
        ZapisCislo(list, radek, 4 + i, kDesetin[size_t(i)], h[size_t(i)]);
}

// Arial CE 10 over the used cells, as the sheets of the suite are set.
void PismoListu(TWorksheet& list)
{
    // The range is taken from the cells already filled, so this comes last on each sheet. The
    // lower bound of 1 keeps the range valid on an empty sheet.
    const platform::office::TCellRef posledni = list.LastUsedCell();
    platform::office::TFontSpec pismo;
    pismo.Name = QStringLiteral("Arial CE");
    pismo.Size = 10;
    list.SetFont({1, 1, std::max(1, posledni.Row), std::max(1, posledni.Column)}, pismo);
}

// A column heading: the column at least as wide as its text (in the sheet's
// characters, one to spare), so that neither the workbook nor its view cuts it.
void Nadpis(TWorksheet& list, int radek, int sloupec, const QString& text)
{
    list.SetText(radek, sloupec, text);
    // The width only grows, because headings in rows 3 and 4 share columns. "Zásoba" asks for 7
    // characters, and the shorter "m3" below it leaves that as it is.
    list.SetColumnWidth(sloupec, std::max(list.ColumnWidth(sloupec), double(text.trimmed().size() + 1)));
}

void Hlavicka(TWorksheet& list, qint32 lhcKod, const QString& lhcNazev)
{
    list.SetNumber(1, 1, lhcKod);
    list.SetText(1, 2, lhcNazev);
}

void ListRekapitulace(TWorksheet& list, const QString& adresarTabulek, qint32 lhcKod, const QString& lhcNazev)
{
    Hlavicka(list, lhcKod, lhcNazev);
    list.SetText(2, 1, QStringLiteral("MORDANITULACE HOSPODÁŘSKÉ KNIHY"));
    const char* const nadpisy[] = {"Odd",       "Díl",      "Por",       "Plocha",     "Zásoba",  "Objem PU",
                                   "Plocha PU", "Objem MU", "Plocha MU", "Prořezávky", "         Zalesnění ha"};
    for (int i = 0; i < int(std::size(nadpisy)) - 1; ++i) // the last one spans the afforestation columns
        Nadpis(list, 3, 1 + i, QString::fromUtf8(nadpisy[i]));
    // Written without Nadpis so that the long title does not widen column 11, the first of the
    // five afforestation columns.
    list.SetText(3, int(std::size(nadpisy)), QString::fromUtf8(nadpisy[std::size(nadpisy) - 1]));
    // One entry for each value column from 4 on; the afforestation kinds start with the eighth, in
    // column 11.
    const char* const jednotky[] = {"ha",        "m3", "m3 b.k.", "ha",     "m3 b.k.",      "ha",
                                    "ha",        "holina", "vylepšení", "z těžby", "z delimitace", "podsadby"};
    for (int i = 0; i < int(std::size(jednotky)); ++i)
        Nadpis(list, 4, 4 + i, QString::fromUtf8(jednotky[i]));

    // The counter holds the last row used and is raised before each write. If the only compartment
    // has two stands, they take rows 5 and 6, the sum takes row 7, and the total comes in row 10.
    // An empty table puts the total in row 6.
    int radek = 4;
    THodnoty celkem{};
    for (const auto& [odd, porosty] : NactiRekapitulaci(adresarTabulek)) {
        THodnoty soucet{};
        for (size_t i = 0; i < porosty.size(); ++i) {
            ++radek;
            // The compartment number stands only beside its first stand.
            if (i == 0)
                list.SetText(radek, 1, QString::number(odd));
            list.SetText(radek, 2, porosty[i].DIL);
            list.SetText(radek, 3, porosty[i].POR);
            ZapisHodnoty(list, radek, porosty[i].Hodnoty);
            Pricti(soucet, porosty[i].Hodnoty);
        }
        ++radek;
        list.SetText(radek, 1, QStringLiteral("Oddělení %1:").arg(odd));
        ZapisHodnoty(list, radek, soucet);
        // The unit's total is built from the compartment sums, so each stand enters it once.
        Pricti(celkem, soucet);
        ++radek; // left empty
    }
    radek += 2;
    list.SetText(radek, 1, QStringLiteral("Celkem"));
    ZapisHodnoty(list, radek, celkem);
    PismoListu(list);
}

void ListVychovy(TWorksheet& list, const TVychova& vychova, qint32 lhcKod, const QString& lhcNazev)
{
    Hlavicka(list, lhcKod, lhcNazev);
    const char* const bloky[] = {"Prořezávky", "Probírky", "Probírky do 40 let"};
    // Categories 1, 2, 3, then the total (row 0 of the tending table).
    const std::pair<int, const char*> kategorie[] = {
        {1, "les hospodářský"}, {2, "les ochranný"}, {3, "les zvl. určení"}, {0, "celkem"}};
    for (int b = 0; b < kBlokuVychovy; ++b) {
        // The blocks start at rows 2, 10 and 18. Each takes seven rows: a title, two heading rows
        // and four categories, and the eighth stays empty.
        const int r = 2 + 8 * b;
        list.SetText(r, 1, QString::fromUtf8(bloky[b]));
        list.SetText(r + 1, 2, QStringLiteral("   Plocha v ha"));
        Nadpis(list, r + 1, 4, QStringLiteral("násobnost"));
        Nadpis(list, r + 1, 5, QStringLiteral("nal.1 manipulační"));
        Nadpis(list, r + 2, 1, QStringLiteral("Kategorie"));
        Nadpis(list, r + 2, 2, QStringLiteral("násobná"));
        Nadpis(list, r + 2, 3, QStringLiteral("manipulační"));
        for (int k = 0; k < 4; ++k) {
            const int radek = r + 3 + k;
            const TSumaVychovy& s = vychova.Suma(kategorie[k].first, b);
            list.SetText(radek, 1, QString::fromUtf8(kategorie[k].second));
            ZapisCislo(list, radek, 2, 2, s.NasobnaPlocha);
            ZapisCislo(list, radek, 3, 2, s.Plocha);
            // The average number of interventions: 5.0 over 2.5 ha gives 2.00. A row without area
            // shows its zero and is not divided.
            ZapisCislo(list, radek, 4, 2, s.Plocha > 0 ? s.NasobnaPlocha / s.Plocha : s.Plocha);
            ZapisCislo(list, radek, 5, 2, s.NalehavaPlocha);
        }
    }
    PismoListu(list);
}

} // namespace

void ZapisCislo(TWorksheet& list, int radek, int sloupec, int desetin, double hodnota)
{
    // The value is written in any case, but zero and negative values return before a number format
    // is set.
    list.SetNumber(radek, sloupec, hodnota);
    if (hodnota <= 0)
        return;
    desetin = std::clamp(desetin, 0, 10);
    // The workbook's format codes take "." whatever the system's separator;
    // the spreadsheet shows the local one.
    QString format = QStringLiteral("#0");
    if (desetin > 0)
        format += QLatin1Char('.') + QString(desetin, QLatin1Char('0'));
    list.SetNumberFormat({radek, sloupec, radek, sloupec}, format);
}

TWorkbook SestavSesit(const QString& adresarTabulek, const TVychova& vychova, qint32 lhcKod, const QString& lhcNazev)
{
    TWorkbook sesit;
    // The first sheet of the new workbook is renamed and used, so only the second has to be added.
    sesit.RenameSheet(1, QStringLiteral("Mordanitulace"));
    ListRekapitulace(sesit.Sheet(1), adresarTabulek, lhcKod, lhcNazev);
    ListVychovy(sesit.AddSheet(QStringLiteral("Výchova")), vychova, lhcKod, lhcNazev);
    return sesit;
}

TSestavy ZapisSestavy(THakyMordan& haky)
{
    // Must come before the workbook is built, or the "celkem" rows of the tending sheet would lack
    // categories 1 to 3. Since Secti adds to what is there, call this function once for each walk.
    haky.Vychova().Secti();
    TSestavy s{SestavSesit(haky.AdresarTabulek(), haky.Vychova(), haky.LhcKod(), haky.LhcNazev()),
               QDir(haky.AdresarTabulek()).filePath(QLatin1String(kSouborSesitu))};
    // Saved before it is returned, so the caller gets the workbook together with the path it was
    // written to.
    s.Sesit.Save(s.Cesta);
    return s;
}

} // namespace mordan
