// Table 2 "Základní údaje podle kategorií a věkových stupňů": one portrait
// page per category, the age degrees across in three blocks of six.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/db/table.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TFontStyle;

namespace {

// Draws one page of Table 2 for a given category and fills it from TABULKA2.DB. kRadky ties a
// row's two labels to its database field and decimals, so captions and values stay in step by row
// number. KresliTabulku2 first draws the form block by block, moving the grid's vertical offset
// down between blocks, then puts the offset back and places the values with the block distance
// worked into their coordinates. Form and values therefore share one layout: 22 lines a block, two
// lines a row, nine columns an age degree.
struct TRadek2 {
    const char *cz, *de, *pole;
    int desetin;
};
// Row r of the form is entry r - 1. Box lines, unit texts and rotated captions below are placed by
// row number, so reordering entries means moving those too.
const TRadek2 kRadky[10] = {
    {"Zásoba", "Vorrat", "Zas_Jehl", 0},
    {"Těžba obnovní", "Verjüng.nutzung", "TO_Jehl", 0},
    {"Těžba výchovná", "Erziehungnutzung", "TV_Jehl", 0},
    {"Plocha porostní", "Bestandesfläche", "Plo_Por_Jehl", 2},
    {"Zásoba", "Vorrat", "Zas_List", 0},
    {"Těžba obnovní", "Verjüng.nutzung", "TO_List", 0},
    {"Těžba výchovná", "Erziehungsnutzung", "TV_List", 0},
    {"Plocha porostní", "Bestandesfläche", "Plo_Por_List", 2},
    {"Plocha těžební", "Nutzungsfläche", "Plo_Tez", 2},
    {"Zakmenění", "Bestockung", "Zakm", 2},
};

// An integer read as the programs read one: 0 when it is no number.
int Cele(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

QString NazevStrankyTabulky2(const TSestavy& s, int kategorie)
{
    switch (kategorie) {
    case 1: return s.T("Les hospodářský", "Wirtschaftswald");
    case 2: return s.T("Les ochranný", "Schutzwald");
    case 3: return s.T("Les zvláštního určení", "Wald mit der Wohlfahrtswirkungen");
    default: return s.T("Celkem", "gesamt");
    }
}

void KresliTabulku2(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, int kategorie, const QString& nazev)
{
    TKreslic k(platno, m);
    k.ZakladniPismo();
    const double posunY = m.PosunY;
    m.NastavOkraje(1.0, 0.75);
    const int normalni = Zaokrouhli(m.Dpi / 125.0);
    // Taking off the position of 0 removes the offset and leaves a width of 0.2 columns in device
    // units.
    const int ramova = m.PoziceX(0.2) - m.PoziceX(0);
    const int boxova = m.PoziceX(0.4) - m.PoziceX(0);
    k.Sirka(normalni);
    const bool de = s.Nemecky();

    k.Pismo(12, TFontStyle::fsBold);
    k.Text(0.5, 0, s.T("Tabulka: 2", "Tabelle: 2"));
    k.Text(0.5, 2, s.T("Základní údaje podle kategorií a věkových stupňů", "Grundangaben nach den Kategorien und Altesstufen"));
    k.Text(20.5, 0, s.VypLHC_NAZ);
    k.Velikost(de ? 10 : 12);
    k.TextVpravo(80, 2, nazev);
    k.Pismo(10);
    k.Text(65.5, 0, s.Platnost());

    k.Sirka(ramova);
    k.Lomena({{35, 69.5}, {35, 71.5}, {0, 71.5}, {0, 3.5}, {80, 3.5}, {80, 69.5}});
    k.Sirka(normalni);
    k.Cara(23, 3.5, 23, 71.5);
    k.Cara(26, 3.5, 26, 71.5);
    k.Cara(20, 69.5, 20, 71.5);

    for (int j = 0; j <= 2; ++j) {
        k.Sirka(normalni);
        k.Cara(20, 5.5, 20, 25.5);
        k.Cara(4, 5.5, 4, 21.5);
        if (j >= 1) {
            k.Cara(0, 3.5, 80, 3.5);
            k.Sirka(ramova);
            k.Cara(j == 1 ? 0 : 36, 3.5, 80, 3.5);
            k.Sirka(normalni);
        }
        for (int n = 0; n <= 10; ++n) {
            const double y = 2.0 * n + 5.5;
            if (n == 0 || n == 4 || n == 8)
                k.Cara(0, y, 80, y);
            if (n == 4 || n == 8 || n == 10)
                k.Cara(20, 2.0 * n + 3.5, 23, 2.0 * n + 3.5);
            k.Sirka(boxova);
            double zacatek = 26;
            if (j == 2 && n == 10) {
                zacatek = 35;
                k.Cara(26, 27.5, 35, 27.5);
                k.Cara(26, 25.5, 26, 27.5);
                k.Cara(35, 25.5, 35, 27.5);
            }
            if (n == 0 || n == 1 || n == 3 || n == 5 || n == 7 || n == 8 || n == 9 || n == 10)
                k.Cara(zacatek, y, 80, y);
            // Row n + 1 lies between y and y + 2, so these sides close heavy boxes around row 1,
            // rows 4 and 5 together, row 8 and row 10.
            if (n == 0 || n == 3 || n == 4 || n == 7 || n == 9) {
                k.Cara(zacatek, y, zacatek, y + 2);
                k.Cara(80, y, 80, y + 2);
            }
            k.Sirka(normalni);
        }
        k.Pismo(10, TFontStyle::fsBold);
        k.Text(1.5, 4, s.T("   Věkový stupeň", "   Altesstufe"));
        k.Otoceny(1, 13, s.T("  jehličnaté", "  Nadelb.arten"));
        k.Otoceny(1, 21, s.T("  listnaté", "  Laubb.arten"));
        for (int r = 1; r <= 8; ++r)
            k.Text(4.5, 2.0 * r + 4, s.T(kRadky[r - 1].cz, kRadky[r - 1].de));
        k.Text(0.5, 22, s.T(kRadky[8].cz, kRadky[8].de));
        k.Text(0.5, 24, s.T(kRadky[9].cz, kRadky[9].de));
        k.Velikost(8);
        for (const double y : {12.0, 20.0, 22.0})
            k.Text(20.5, y, QStringLiteral("ha"));
        k.Otoceny(20.5, 11, s.T("m3 b.k.", "m3 rindenlos"));
        k.Otoceny(20.5, 19, s.T("m3 b.k.", "m3 rindenlos"));
        k.Velikost(10);
        for (int r = 1; r <= 10; ++r) {
            k.Pismo(8);
            // Row numbers run on through the blocks: j = 2, r = 3 gives 23. The Holina cell below
            // continues them with 31.
            k.Text(23.5, 2.0 * r + 4, QStringLiteral("%1").arg(10 * j + r, 2));
        }
        k.Pismo(10, TFontStyle::fsBold);
        for (int i = 1; i <= 6; ++i) {
            if (j == 2 && i == 6)
                de ? k.Text(71, 4, QStringLiteral("gesamt")) : k.Text(73.5, 4, QStringLiteral("Celkem"));
            else
                k.Text(9.0 * i + 23.5, 4, QStringLiteral("%1").arg(6 * j + i, 2));
        }
        // A block is a two-line head and ten two-line rows, so the next one can be drawn with the
        // same coordinates.
        m.PosunY += 22 * m.JednotkaY;
    }
    // Must come before the Holina line and the values, whose coordinates count from the top of the
    // page.
    m.PosunY = posunY;
    k.Pismo(10, TFontStyle::fsBold);
    k.Text(0.5, 70, s.T("Holina", "Blösse"));
    k.Text(20.5, 70, QStringLiteral("ha"));
    k.Pismo(8);
    k.Text(23.5, 70, QStringLiteral("31"));

    k.Pismo(10, TFontStyle::fsBold);
    platform::db::TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA2.DB"));
    for (; !t.Eof(); t.Next()) {
        if (Cele(t.FieldByName(QStringLiteral("Kateg")).AsString()) != kategorie)
            continue;
        const QString vek = t.FieldByName(QStringLiteral("Vek_st")).AsString().trimmed();
        // The total takes place 18, the last cell of the third block, where the form prints its
        // heading in place of a number.
        const int st = vek == QLatin1String("Cel") ? 18 : Cele(vek);
        if (st >= 1) {
            const int blok = (st - 1) / 6, i = (st - 1) % 6 + 1;
            for (int r = 1; r <= 10; ++r)
                k.Cislo(9.0 * i + 25.5, 22.0 * blok + 2 * r + 4,
                        t.FieldByName(QLatin1String(kRadky[r - 1].pole)).AsFloat(), 9, kRadky[r - 1].desetin);
        } else {
            // A degree that is 0 or no number marks the record whose area belongs in the Holina
            // cell.
            k.Cislo(34.5, 70, t.FieldByName(QStringLiteral("Plo_Por_Jehl")).AsFloat(), 9, 2);
        }
    }
}

} // namespace sorvek
