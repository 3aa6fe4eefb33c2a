/*
 * Builds the workbook in memory from the finished list and writes it to disk in a single save at
 * the end. The first sheet has a row per entry, and each entry then gets its own sheet in the
 * order of the list; both kinds start with the same heading row. Values are stored as numbers with
 * a cell format, not as the padded texts of the list window. Rows and columns count from 1.
 */
#include "programs/sklavo/sesit.h"

#include "platform/office/workbook.h"
#include "programs/sklavo/seznam.h"

#include <QDir>

#include <algorithm>

namespace sklavo {

using platform::office::TWorksheet;

namespace {

// A number with `desetin` decimals: a value other than 0 gets the format.
void Cislo(TWorksheet& list, int radek, int sloupec, double x, int desetin)
{
    list.SetNumber(radek, sloupec, x);
    if (x == 0)
        return;
    // The format is built from the count: 2 gives "#0.00" and 0 gives "#0", with no point.
    desetin = std::clamp(desetin, 0, 10);
    QString format = QStringLiteral("#0");
    if (desetin > 0)
        format += QLatin1Char('.') + QString(desetin, QLatin1Char('0'));
    list.SetNumberFormat({radek, sloupec, radek, sloupec}, format);
}

void Hlavicka(TWorksheet& list, const TIdentitaCelku& c)
{
    list.SetText(1, 1, c.Lho ? QStringLiteral("LHO:") : QStringLiteral("LHC:"));
    list.SetText(1, 2, c.Nazev);
    list.SetText(1, 8, QStringLiteral("Platnost:"));
    list.SetText(1, 9, c.RokOd + QLatin1Char('-') + c.RokDo);
}

void ListSeznamu(TWorksheet& list, const TSeznamHS& seznam, const TIdentitaCelku& c)
{
    Hlavicka(list, c);
    const char* const titulky[] = {"Kat.", "HS", "plocha", "%", "u", "o", "zásoba", "TO umíst.", "TO z %", "odch %",
                                   "TV umíst.", "TV z %", "Plocha mýt.por.", "Zás. mýt.por.", "Norm.paseka"};
    for (int i = 0; i < 15; ++i)
        list.SetText(3, i + 1, QString::fromUtf8(titulky[i]));
    // The last entry is the total, so its area is the base of the % column: 12.5 ha of 16.5 ha
    // gives 75.76. A total of 0 leaves that column blank instead of dividing by it.
    const double celkem = seznam.empty() ? 0 : seznam.back().Zaznam.Plocha();
    int r = 3;
    for (const TPolozka& p : seznam) {
        const TZaznamHS& z = p.Zaznam;
        ++r;
        list.SetText(r, 1, z.Kategorie);
        list.SetText(r, 2, z.Hs);
        Cislo(list, r, 3, z.Plocha(), 2);
        if (celkem > 0)
            Cislo(list, r, 4, z.Plocha() / celkem * 100, 2);
        list.SetNumber(r, 5, z.Obmyti);
        list.SetNumber(r, 6, z.ObnDoba);
        Cislo(list, r, 7, z.Hodnota(0, kZasoba), 0);
        Cislo(list, r, 8, z.Hodnota(0, kToUmistena), 0);
        Cislo(list, r, 9, z.Hodnota(0, kToZProcent), 0);
        // OdchylkaSesitu, not Odchylka: where both values are 0, the workbook has 999.99 and the
        // list window 0.
        Cislo(list, r, 10, OdchylkaSesitu(z.Hodnota(0, kToUmistena), z.Hodnota(0, kToZProcent)), 2);
        Cislo(list, r, 11, z.Hodnota(0, kTvUmistena), 0);
        Cislo(list, r, 12, z.Hodnota(0, kTvZProcent), 0);
        Cislo(list, r, 13, z.PlochaMytni, 2);
        Cislo(list, r, 14, z.ZasobaMytni, 0);
        Cislo(list, r, 15, z.NormalniPaseka, 0);
    }
}

// The category decides the name: "Cel" gives "Celkem", a single character such as "1" gives "Kat
// 1", and anything else, such as "10a", is named by its Hs. Hs is not trimmed, so its leading
// blanks stay in the name. Two entries with the same Hs ask for the same name here; AddSheet has
// to tell them apart.
QString NazevListu(const TZaznamHS& z)
{
    const QString kategorie = z.Kategorie.trimmed();
    if (kategorie == QLatin1String("Cel"))
        return QStringLiteral("Celkem");
    if (kategorie.size() == 1)
        return QStringLiteral("Kat ") + kategorie;
    return QStringLiteral("HS ") + z.Hs;
}

void ListZaznamu(TWorksheet& list, const TZaznamHS& z, const TIdentitaCelku& c)
{
    Hlavicka(list, c);
    const QString kategorie = z.Kategorie.trimmed();
    list.SetText(2, 1, QStringLiteral("Kategorie:"));
    list.SetText(2, 2, z.Kategorie);
    if (kategorie == QLatin1String("Cel")) {
        // A one-character category is a summary over several sets, so it gets no set number and no
        // rotation values.
        list.SetText(2, 3, QStringLiteral("Celkem"));
    } else if (kategorie.size() > 1) {
        list.SetText(2, 4, QStringLiteral("Hosp. soubor:"));
        list.SetText(2, 6, z.Hs);
        list.SetText(2, 7, QStringLiteral("Obmýtí/Obn.doba:"));
        list.SetText(2, 9, QStringLiteral(" %1/%2").arg(z.Obmyti).arg(z.ObnDoba));
    }
    const char* const popisy[] = {"Věkové stupně", "Jehličnaté + listnaté", "Plocha", "Zasoba", "Obnovní těž.", "dle %",
                                  "Výchovná těž.", "dle %", "Jehličnaté", "Plocha", "Zasoba", "Obnovní těž.", "dle %",
                                  "Výchovná těž.", "dle %", "Listnaté", "Plocha", "Zasoba", "Obnovní těž.", "dle %",
                                  "Výchovná těž.", "dle %"};
    for (int i = 0; i < 22; ++i)
        list.SetText(3 + i, 1, QString::fromUtf8(popisy[i]));
    // Column 2 has the total (row 0 of the sums), columns 3 to 18 the degrees 1 to 16, and column
    // 19, titled 17, reads row kRadekStarych. Degree 10 thus stands in column 12.
    for (int j = 0; j <= 17; ++j) {
        const int sloupec = j + 2;
        if (j == 0)
            list.SetText(3, sloupec, QStringLiteral("Celkem"));
        else
            list.SetNumber(3, sloupec, j);
        const int radek = j == 17 ? kRadekStarych : j;
        // The starting rows must agree with the labels above, which begin in row 3: the three
        // "Plocha" labels fall on rows 5, 12 and 19, and rows 4, 11 and 18 are group headings
        // without numbers. Inserting a label means moving these numbers too.
        for (const auto& [prvni, slot] : {std::pair{5, kVsechny}, std::pair{12, kJehlicnate}, std::pair{19, kListnate}})
            for (int b = 0; b < kBloku; ++b) {
                const double x = z.Hodnota(radek, b, slot);
                if (b == kPlocha)
                    Cislo(list, prvni + b, sloupec, x, 2);
                else
                    list.SetNumber(prvni + b, sloupec, x);
            }
    }
    platform::office::TFontSpec pismo;
    pismo.Name = QStringLiteral("Arial CE");
    pismo.Size = 10;
    // The range ends at row 24, the last of the 22 labels, and at column 19, the last degree. It
    // has to grow with them.
    list.SetFont({1, 1, 24, 19}, pismo);
}

} // namespace

bool UlozSesit(const TSeznamHS& seznam, const TIdentitaCelku& celek, const QString& adresar, QString& chyba)
{
    if (!QDir().mkpath(adresar)) {
        chyba = QStringLiteral("Nelze vytvořit adresář %1.").arg(QDir::toNativeSeparators(adresar));
        return false;
    }
    platform::office::TWorkbook sesit;
    sesit.RenameSheet(1, QStringLiteral("Seznam HS"));
    // An empty list still gives a file, with just the one blank sheet; ListSeznamu and ListZaznamu
    // are not called.
    if (!seznam.empty()) {
        ListSeznamu(sesit.Sheet(1), seznam, celek);
        for (const TPolozka& p : seznam)
            ListZaznamu(sesit.AddSheet(NazevListu(p.Zaznam)), p.Zaznam, celek);
    }
    const QString cesta = CestaSesitu(adresar);
    // Save reports a failure by throwing. It is turned into a message here, so callers deal with a
    // bool alone.
    try {
        sesit.Save(cesta);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Sešit %1 nelze uložit: %2").arg(QDir::toNativeSeparators(cesta), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

QString CestaSesitu(const QString& adresar) { return QDir(adresar).filePath(QStringLiteral("Sklavo.xlsx")); }

} // namespace sklavo
