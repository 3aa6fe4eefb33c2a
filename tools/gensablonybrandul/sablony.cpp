/*
 * Builds the workbook templates in memory and saves them as .xltx files in two subdirectories. A
 * single table ties a subdirectory and a file name to the function that builds the workbook, and
 * both the path list and the writer walk that table, so an entry added there reaches both. A
 * builder runs when the writer comes to its entry, and the writer stops at the first entry that
 * fails.
 */
#include "tools/gensablonybrandul/sablony.h"

#include "tools/gensablony/bunky.h"
#include "tools/gensablonybrandul/knihyparku.h"

#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace gensablonybrandul {

namespace {

using platform::office::TEdge;
using platform::office::TLineStyle;
using platform::office::TWorkbook;
using platform::office::TWorksheet;

using gensablony::Jmeno;
using gensablony::Tucne;

// The place in the list decides the column: entry i goes to column i + 1. A blank entry therefore
// holds its column open, as in ProcMZD, where the seventh and ninth texts stay in columns 7 and 9.
void Hlavicky(TWorksheet& list, int radek, const QStringList& texty)
{
    for (int i = 0; i < texty.size(); ++i)
        list.SetText(radek, i + 1, texty[i]);
    Tucne(list, radek, 1, int(texty.size()));
}

TWorkbook Prazdny() { return TWorkbook(); }

// Rows from "Zacatek" (A6) down, one a management set; "konec" below the
// first, the averages "Suma1" and "Suma2" on the row after it.
TWorkbook ProcMZD()
{
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    gensablony::Hlavicka(kniha, QStringLiteral("Přehledová tabulka průměrného % MZD po hospodářských souborech"));
    // The two labels of row 4 each head a pair of columns in row 5: columns 2 and 3 (% and ha),
    // then 4 and 5.
    list.SetText(4, 2, QStringLiteral("Podíl MZD stanovený vyhláškou"));
    list.SetText(4, 4, QStringLiteral("Podíl MZD v LHP"));
    Hlavicky(list, 5, {QStringLiteral("HS"), QStringLiteral("%"), QStringLiteral("ha"), QStringLiteral("%"), QStringLiteral("ha"),
                       QString(), QStringLiteral("Plocha těžby dle těžebních %"), QString(),
                       QStringLiteral("Celková plocha hosp.souboru")});
    Jmeno(kniha, QStringLiteral("Zacatek"), 6, 1);
    Jmeno(kniha, QStringLiteral("konec"), 7, 1);
    list.SetText(8, 1, QStringLiteral("Celkem:"));
    Tucne(list, 8, 1, 9);
    Jmeno(kniha, QStringLiteral("Suma1"), 8, 2);
    Jmeno(kniha, QStringLiteral("Suma2"), 8, 4);
    // Ranges are given as first row, first column, last row, last column: this one runs from the
    // model row 6 to the averages in row 8, so it must move together with the names above.
    list.SetNumberFormat({6, 2, 8, 9}, QStringLiteral("0.00"));
    list.SetBorder({5, 1, 5, 9}, TEdge::Bottom, TLineStyle::Continuous, 2);
    return kniha;
}

// The heading on rows 1 to 7 (row 3: the unit in column 1, the validity in
// column 12); row 9 the line of the table, rows 16 and 17 a subtotal; rows
// 8 to 30 are the model area that the command deletes at its end.
TWorkbook PlochTab()
{
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(1, 1, QStringLiteral("Plochová tabulka včetně parcel"));
    Tucne(list, 1, 1, 1);
    // These labels head column groups starting at 1, 6, 11 and 15. Číslo, Plocha and Využití occur
    // twice in row 6 (columns 11 to 13 and 15 to 17), so the group label is what tells them apart.
    list.SetText(5, 1, QStringLiteral("Parcely"));
    list.SetText(5, 6, QStringLiteral("Porost"));
    list.SetText(5, 11, QStringLiteral("Bezlesí"));
    list.SetText(5, 15, QStringLiteral("Jiné pozemky"));
    Hlavicky(list, 6,
             {QStringLiteral("KÚ"), QStringLiteral("Parcela KN"), QStringLiteral("Parcela PK"), QStringLiteral("Výměra"),
              QStringLiteral("Druh pozemku"), QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"),
              QStringLiteral("Kategorie"), QStringLiteral("Porostní půda"), QStringLiteral("Číslo"), QStringLiteral("Plocha"),
              QStringLiteral("Využití"), QStringLiteral("Por. půda + bezlesí"), QStringLiteral("Číslo"), QStringLiteral("Plocha"),
              QStringLiteral("Využití"), QStringLiteral("PUPFL"), QStringLiteral("Ostatní")});
    list.SetBorder({7, 1, 7, 19}, TEdge::Bottom, TLineStyle::Continuous, 2);
    for (int radek : {9, 16, 17})
        for (int sloupec : {4, 10, 12, 14, 16, 18})
            list.SetNumberFormat({radek, sloupec, radek, sloupec}, QStringLiteral("0.00"));
    Tucne(list, 16, 1, 19);
    Tucne(list, 17, 1, 19);
    list.SetBorder({16, 1, 16, 19}, TEdge::Top, TLineStyle::Continuous, 2);
    // The note stands on row 15, inside the model area, and so disappears with it.
    list.SetText(15, 1, QStringLiteral("Vzor řádku součtu oddělení (řádky 16 a 17); řádky 8 až 30 se na konci mažou."));
    return kniha;
}

// The texts are borrowed pointers to literals and are read as Latin-1, so directory and file names
// must stay within that set. Each call of `vytvor` yields a fresh workbook.
struct TSablona {
    const char* adresar;
    const char* jmeno;
    std::function<TWorkbook()> vytvor;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order of writing.
const std::vector<TSablona>& Sablony()
{
    static const std::vector<TSablona> sablony{
        {"sablony", "Prazdny", Prazdny},
        {"sablony", "ProcMZD", ProcMZD},
        {"sablonyKnih", "PlochTab", PlochTab},
        {"sablonyKnih", "HK_NPD", KnihaParkuSeZaznamy},
        {"sablonyKnih", "HK_NPDo", KnihaParku},
        {"sablonyKnih", "HK_NPD2008B", KnihaParku2},
        {"sablonyKnih", "HK_NPD2008E", KnihaParku2SeZaznamy},
    };
    return sablony;
}

} // namespace

// The pattern must stay the same as in ZapisSablony; the first entry gives "sablony/Prazdny.xltx".
QStringList CestySablon()
{
    QStringList cesty;
    for (const TSablona& s : Sablony())
        cesty << QStringLiteral("%1/%2.xltx").arg(QLatin1String(s.adresar), QLatin1String(s.jmeno));
    return cesty;
}

// Files written before a failure stay on disk, and `chyba` is set only on failure. Exceptions
// other than TOfficeError pass through to the caller.
bool ZapisSablony(const QString& adresar, QString& chyba)
{
    for (const TSablona& s : Sablony()) {
        const QString cesta = QDir(adresar).filePath(QStringLiteral("%1/%2.xltx").arg(QLatin1String(s.adresar), QLatin1String(s.jmeno)));
        // mkpath also succeeds for a directory that already exists, so repeating it for each entry
        // does no harm.
        if (!QDir().mkpath(QFileInfo(cesta).absolutePath())) {
            chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(QFileInfo(cesta).absolutePath());
            return false;
        }
        try {
            s.vytvor().Save(cesta);
        } catch (const platform::office::TOfficeError& e) {
            chyba = QString::fromUtf8(e.what());
            return false;
        }
    }
    return true;
}

} // namespace gensablonybrandul
