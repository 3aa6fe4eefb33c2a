// Table 4 "Základní údaje dle kategorií lesa a obmýtí": a row per record;
// a printed table longer than the page goes on on the next one under the
// header again.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/db/table.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TFontStyle;

namespace {

// Prints Table 4 as a growing list, one row per record of TABULKA4.DB, with its frame drawn along
// with the rows. KresliTabulku4 sets the margins, derives the pens and the page capacity from the
// grid, and draws title and header before reading. In the loop the row position p restarts after a
// page break, while the previous category is remembered to avoid repeating its label. The title
// and header functions are called again on each new page and set the fonts and pens they need
// themselves.
struct TPera4 {
    int tenke, siroke;
};

void Nazev4(TKreslic& k, const TSestavy& s, const TPera4& pera)
{
    k.Pismo(12, TFontStyle::fsBold);
    k.Text(5, 1, s.T("Tabulka: 4", "Tabelle: 4"));
    k.Text(5, 3, s.T("Základní údaje dle kategorií lesa a obmýtí", "Grundangaben nach den Waldkategorien und Umtriebszeit"));
    k.Text(25, 1, s.VypLHC_NAZ);
    k.Sirka(pera.tenke);
    k.Pismo(10);
    k.Text(70, 1, s.Platnost());
}

void KresliHlavickuTabulky4(TKreslic& k, const TSestavy& s, const TPera4& pera)
{
    k.Pismo(10, TFontStyle::fsBold);
    k.Sirka(pera.siroke);
    // The heavy frame stays open at the bottom; the rows continue its left edge and the edge at
    // 66.5 downwards.
    k.Lomena({{4.5, 13.5}, {4.5, 5.5}, {66.5, 5.5}});
    k.Cara(66.5, 7.5, 66.5, 9.5);
    k.Cara(66.5, 11.5, 66.5, 13.5);
    k.Sirka(pera.tenke);
    k.Lomena({{66.5, 5.5}, {79.5, 5.5}, {79.5, 13.5}});
    k.Cara(4.5, 11.5, 79.5, 11.5);
    k.Cara(4.5, 13.5, 79.5, 13.5);
    k.Cara(40.5, 7.5, 79.5, 7.5);
    k.Cara(27.5, 9.5, 79.5, 9.5);
    for (const double x : {22.5, 27.5, 40.5})
        k.Cara(x, 5.5, x, 13.5);
    for (const double x : {53.5, 66.5}) {
        k.Cara(x, 7.5, x, 9.5);
        k.Cara(x, 11.5, x, 13.5);
    }
    k.Cara(7.5, 11.5, 7.5, 13.5);
    if (s.Nemecky()) {
        k.Text(9, 7, QStringLiteral("Waldkategorie"));
        k.Otoceny(24, 10, QStringLiteral("Umtrieb"));
        k.Text(29, 6.5, QStringLiteral("Bestandes-"));
        k.Text(31, 7.5, QStringLiteral("fläche"));
        k.Text(51, 6, QStringLiteral("Vorrat"));
        k.Text(42, 8, QStringLiteral("Nadelb.arten"));
        k.Text(55, 8, QStringLiteral("Laubb.arten"));
        k.Text(72, 8, QStringLiteral("Gesamt"));
        k.Text(57, 10, QStringLiteral("m3 rindenlos"));
    } else {
        k.Text(9, 7, QStringLiteral("Kategorie"));
        k.Text(11, 9, QStringLiteral("lesa"));
        k.Otoceny(24, 10, QStringLiteral("Obmýtí"));
        k.Text(30, 6.5, QStringLiteral("Porostní"));
        k.Text(31, 7.5, QStringLiteral("plocha"));
        k.Text(51, 6, QStringLiteral("Zásoba"));
        k.Text(44, 8, QStringLiteral("jehličnaté"));
        k.Text(58, 8, QStringLiteral("listnaté"));
        k.Text(72, 8, QStringLiteral("celkem"));
        k.Text(60, 10, QStringLiteral("m3 b.k."));
    }
    k.Pismo(8);
    const std::pair<double, const char*> cisla[] = {{15, "1"}, {25, "2"}, {34, "3"}, {47, "4"}, {60, "5"}, {73, "6"}};
    for (const auto& [x, c] : cisla)
        k.Text(x, 12, QLatin1String(c));
    // The rows do not depend on this font, but callers of the header get it back in bold 10 point
    // after the small column numbers.
    k.Pismo(10, TFontStyle::fsBold);
}

// The label of a category class; the total row's category reads back
// blank or empty.
void Kategorie(TKreslic& k, const TSestavy& s, const QString& kategorie, double y)
{
    const QString kat = kategorie.trimmed();
    // The German name takes two smaller lines, half a line above and below y, so that both fit in
    // one row. The size is set back to 10 before returning for the numbers that follow.
    if (kat == QLatin1String("3") && s.Nemecky()) {
        k.Velikost(8);
        k.Text(8, y - 0.5, QStringLiteral("Wald mit der"));
        k.Text(8, y + 0.5, QStringLiteral("Wohlfahrtswirkungen"));
        k.Velikost(10);
        return;
    }
    // A category that matches none of the cases is printed as it was read.
    QString text = kategorie;
    if (kat.isEmpty())
        text = s.T("  Celkem", "  Gesamt");
    else if (kat == QLatin1String("1"))
        text = s.T("Les hospodářský", "Wirtschaftswald");
    else if (kat == QLatin1String("2"))
        text = s.T("Les ochranný", "Schutzwald");
    else if (kat == QLatin1String("3"))
        text = QStringLiteral("Les zvl. určení");
    k.Text(8, y, text);
}

} // namespace

int RadkuTabulky4NaStranku(const TTiskovaMrizka& m, int vyskaStranky)
{
    // Row p ends at line 2p + 13.5; half an inch stays free at the bottom.
    int p = 1;
    while (m.PoziceY(2.0 * (p + 1) + 13.5) <= vyskaStranky - m.Dpi / 2)
        ++p;
    return p;
}

void KresliTabulku4(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, const std::function<void()>& novaStranka)
{
    TKreslic k(platno, m);
    k.ZakladniPismo();
    // Margins come first, since pen widths and page capacity below are measured on this grid.
    m.NastavOkraje(0.75, 1.0);
    const TPera4 pera{Zaokrouhli(m.Dpi / 125.0), m.PoziceX(0.4) - m.PoziceX(0)};
    // The 0 is not used as a limit: the loop checks novaStranka before comparing p with it.
    const int naStranku = novaStranka ? RadkuTabulky4NaStranku(m, platno.Height()) : 0;
    Nazev4(k, s, pera);
    KresliHlavickuTabulky4(k, s, pera);
    platform::db::TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA4.DB"));
    QString predchozi;
    int p = 0;
    while (!t.Eof()) {
        // Checked with a record in hand, so a page filled exactly by the last record brings no
        // further page.
        if (novaStranka && p == naStranku) {
            novaStranka();
            Nazev4(k, s, pera);
            KresliHlavickuTabulky4(k, s, pera);
            p = 0;
            // Forgetting the category makes its label appear again at the top: if category 1 runs
            // on over the break, its first row on the new page names it once more.
            predchozi.clear();
        }
        ++p;
        const double y = 2.0 * p + 12, nahore = 2.0 * p + 11.5, dole = 2.0 * p + 13.5;
        k.Sirka(pera.tenke);
        for (const double x : {7.5, 22.5, 27.5, 40.5, 53.5, 66.5})
            k.Cara(x, nahore, x, dole);
        k.Pismo(8);
        // p is the position on the page, so these numbers begin again at 1 after a break.
        k.Text(5, y, QStringLiteral("%1").arg(p, 2));
        k.Pismo(10, TFontStyle::fsBold);
        const QString kategorie = t.FieldByName(QStringLiteral("Kategorie")).AsString();
        if (kategorie != predchozi)
            Kategorie(k, s, kategorie, y);
        predchozi = kategorie;
        const QString obmyti = t.FieldByName(QStringLiteral("Obmyti")).AsString();
        // The mark for a total over the Obmyti values is not printed; the cell stays blank.
        if (obmyti.trimmed() != QLatin1String("Cel"))
            k.TextVpravo(26, y, obmyti);
        k.Cislo(38, y, t.FieldByName(QStringLiteral("Por_Plo")).AsFloat(), 10, 2);
        k.Cislo(51, y, t.FieldByName(QStringLiteral("Zas_Jehl")).AsFloat(), 10, 0);
        k.Cislo(64, y, t.FieldByName(QStringLiteral("Zas_List")).AsFloat(), 10, 0);
        k.Cislo(77, y, t.FieldByName(QStringLiteral("Zas_Cel")).AsFloat(), 10, 0);
        // Moving on before the edges are drawn is the way to learn whether this row is the last.
        // The fields of the current record must therefore be read above this line.
        t.Next();
        const bool posledni = t.Eof();
        // The wide frame goes down the left edge and the column at 66.5
        // and closes above the last row.
        k.Sirka(posledni ? pera.tenke : pera.siroke);
        k.Cara(4.5, nahore, 4.5, dole);
        k.Cara(66.5, nahore, 66.5, dole);
        k.Sirka(pera.tenke);
        k.Cara(4.5, dole, 79.5, dole);
        k.Cara(79.5, nahore, 79.5, dole);
        if (posledni) {
            k.Sirka(pera.siroke);
            k.Cara(4.5, nahore, 66.5, nahore);
            k.Sirka(pera.tenke);
        }
    }
}

} // namespace sorvek
