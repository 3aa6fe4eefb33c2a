// Table 1 "Základní údaje podle kategorií lesa" on one landscape page.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/tables.h"

#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TFontStyle;
using platform::print::TPenStyle;

namespace {

// Field names in the order of the printed columns. Column c reads kPole[c - 1] and takes its
// decimals from kDesetin[c - 1], so the two arrays must keep the same order.
const char* const kPole[10] = {"Plocha",  "Zasoba",       "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
                               "Plo_Prob", "Plo_Pro_40_N", "Plo_Pror", "Zal_hol",   "Zal_tez"};
const int kDesetin[10] = {2, 0, 0, 0, 0, 2, 2, 2, 2, 2};

// Pen widths as multiples of one base width, so the rules keep their proportions at other
// resolutions. A base of 5 pixels gives 5, 10 and 20 for Zakladni, Silne and Nejsilnejsi; Tenke is
// one pixel at any resolution.
struct TPera {
    TKreslic& k;
    double zaklad;
    void Zakladni() { k.Sirka(Zaokrouhli(zaklad)); }
    void Tenke() { k.Sirka(1); }
    void Silne() { k.Sirka(Zaokrouhli(2 * zaklad)); }
    void Nejsilnejsi() { k.Sirka(Zaokrouhli(4 * zaklad)); }
};

void Nadpisy(TKreslic& k, const TSestavy& s)
{
    const bool de = s.Nemecky();
    k.Pismo(12, TFontStyle::fsBold);
    k.Text(0.5, 0, s.T("Tabulka: 1", "Tabelle: 1"));
    k.Text(0.5, 2, s.T("Základní údaje podle kategorií lesa", "Grundangaben nach den Waldkategorien"));
    k.Text(20.5, 0, s.VypLHC_NAZ);
    k.Pismo(10);
    k.Text(110.5, 2, s.Platnost());
    k.Otoceny(0.5, 12, QStringLiteral("Kategorie"));
    k.Otoceny(6.5, 9, QStringLiteral("Subkategorie"));
    // One heading with its text, font size and position for Czech and for German.
    struct THlavicka {
        const char *cz, *de;
        int vcz, vde;
        double x, y, xde, yde;
    };
    const THlavicka hlavicky[] = {
        {"Porostní", "Bestandes-", 10, 10, 22.5, 7, 22.5, 7},
        {" plocha", " fläche", 10, 10, 22.5, 9, 22.5, 9},
        {"Zásoba", "Vorrat", 10, 10, 32.5, 8, 32.5, 8},
        {"  Celková výše těžeb ", "  Gesamtnutzungshöhe", 10, 10, 41.5, 6, 41.5, 6},
        {"z toho", "davon", 10, 10, 58.5, 8, 58.5, 8},
        {"Výchova", "Erziehunsnutzung", 10, 10, 76.5, 6, 76.5, 6},
        {"probírky", "Durchforstungen", 10, 10, 73.5, 8, 73.5, 8},
        {"      ha", "      ha", 10, 8, 21.5, 11.8, 21.5, 11.8},
        {"m3 b.k.", "m3 rindenlos", 10, 8, 48.5, 11.8, 48.5, 11.8},
        {"celkem", "Gesamt", 8, 8, 72.5, 10, 72.5, 10},
        {"mýtní", "endnutzung", 8, 8, 52.5, 10, 52.5, 10},
        {"předmýtní", "Vornutzung", 8, 8, 62.5, 10, 62.5, 10},
        {"ha", "ha", 10, 8, 91.5, 11.8, 91.5, 11.8},
        {"Zalesnění", "Aufforstung", 10, 10, 103.5, 6, 103.5, 6},
        {"holiny", "Blössen", 10, 10, 102.5, 9, 102.5, 9},
        {"z těžby", "von Nutzung", 10, 10, 112.5, 9, 111.5, 9},
    };
    for (const THlavicka& h : hlavicky) {
        k.Velikost(de ? h.vde : h.vcz);
        if (de)
            k.Text(h.xde, h.yde, QString::fromUtf8(h.de));
        else
            k.Text(h.x, h.y, QString::fromUtf8(h.cz));
    }
    k.Velikost(8);
    if (de) {
        k.Text(82.5, 10, QStringLiteral("Bis 40 Jahre"));
    } else {
        k.Text(82.5, 9.51, QStringLiteral("naléhavé"));
        k.Text(82.5, 10.4, QStringLiteral("do 40 let"));
    }
    k.Velikost(10);
    if (de) {
        k.Text(91.5, 8, QStringLiteral("Durchreise-"));
        k.Text(91.5, 10, QStringLiteral("   rungen"));
    } else {
        k.Text(91.5, 9, QStringLiteral("prořezávky"));
    }
    k.Pismo(10, TFontStyle::fsBold);
    k.Text(1.5, 15, s.T("Les hospodářský", "Wirtschaftswald"));
    k.Otoceny(0.5, 24, s.T("Les ochranný", "Schutzwald"));
    if (de) {
        k.Otoceny(0.5, 45, QStringLiteral("Wald mit der Wohlfahrtswirkungen"));
        k.Velikost(8);
        k.Text(0.5, 49, QStringLiteral("Gesamt (angef. Nutz.)"));
    } else {
        k.Otoceny(0.5, 39, QStringLiteral("Les zvláštního určení"));
        k.Text(0.5, 49, QStringLiteral("Celkem (těžba umíst.)"));
    }
    k.Pismo(8);
    for (int c = 1; c <= 10; ++c)
        k.Text(10 * (c - 1) + 26.5, 13.2, QString::number(c));
}

// Sixteen records fill eighteen printed rows: L counts records and p counts rows, and p moves one
// further ahead at each of the two subtotals. Records 1 to 4 go to rows 1 to 4 and their subtotal
// to row 5; records 5 to 15 go to rows 6 to 16 and their subtotal to row 17; record 16 goes to row
// 18.
void Radky(TKreslic& k, TSestavy& s)
{
    const QStringList texty = s.TextyKategorii();
    platform::db::TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA1.DB"));
    double soucty[11] = {};
    int p = 0;
    const auto radek = [](int r) { return 2.0 * r + 13; };
    const auto popis = [&](int r, bool tucne) {
        k.Pismo(10, tucne ? platform::print::TFontStyles(TFontStyle::fsBold) : platform::print::TFontStyles());
        k.Text(3.5, radek(r), texty.value(r - 1).left(23));
        k.Pismo(8);
        k.Text(18.5, radek(r), QStringLiteral("%1").arg(r, 2));
    };
    for (int L = 1; L <= 16; ++L) {
        ++p;
        if (L >= 2 && L <= 15) {
            k.Pismo(10);
            // A list with too few texts gives an empty label, since value() returns an empty
            // string past the end.
            k.Text(3.5, radek(p), texty.value(p - 1).left(23));
        }
        k.Pismo(8);
        k.Text(18.5, radek(p), QStringLiteral("%1").arg(p, 2));
        k.Pismo(10, TFontStyle::fsBold);
        // The first record is the empty category: moving on skips it. Past
        // the last record the row stays without values.
        if (!t.Eof())
            t.Next();
        if (!t.Eof()) {
            for (int c = 1; c <= 10; ++c) {
                const double x = t.FieldByName(QLatin1String(kPole[c - 1])).AsFloat();
                soucty[c] += x;
                // Zero and negative values leave the cell blank, though they still count in the
                // sum. The number ends at 10 * c + 19.5, such as 29.5 for column 1, just before
                // the rule at 31.
                if (x > 0)
                    k.Cislo(10 * c + 19.5, radek(p), x, 9, kDesetin[c - 1]);
            }
        }
        // p is still the last summed row here, so the subtotal is drawn one row below it.
        if (L == 4 || L == 15)
            for (int c = 1; c <= 10; ++c)
                if (soucty[c] > 0)
                    k.Cislo(10 * c + 19.5, radek(p + 1), soucty[c], 9, kDesetin[c - 1]);
        // Clearing after record 1 keeps it out of the first subtotal, which is then records 2 to
        // 4; clearing after record 4 starts the second from zero.
        if (L == 1 || L == 4)
            std::fill(std::begin(soucty), std::end(soucty), 0.0);
        if (L == 4 || L == 15) {
            ++p;
            popis(p, true);
            k.Pismo(10, TFontStyle::fsBold);
        }
    }
}

void Cary(TKreslic& k, TPera& pero)
{
    TCanvas& c = k.Platno();
    for (int p = 1; p <= 18; ++p) {
        const double y = 2.0 * p + 14.5;
        // Set again on each pass, or the dots of one row would carry over to the next.
        c.Pen().Style = TPenStyle::psSolid;
        if (p == 1 || p == 5 || p == 17 || p == 18) {
            pero.Silne();
            k.Cara(0, y, 121, y);
        } else if (p == 4 || p == 8 || p == 16) {
            pero.Tenke();
            // Starts at column 3 to leave the strip with the rotated category names uncrossed.
            k.Cara(3, y, 121, y);
        } else {
            pero.Tenke();
            c.Pen().Style = TPenStyle::psDot;
            // Under rows 11 and 14 the dots run the full width; the others stop at column 21,
            // before the values.
            k.Cara(3, y, p == 11 || p == 14 ? 121 : 21, y);
        }
    }
    c.Pen().Style = TPenStyle::psSolid;
}

void MaximalniTezba(TKreslic& k, TSestavy& s)
{
    // The header of the unit held: binding again would drop what the
    // felling dialog entered and the calculation set.
    if (!s.Celek && s.PripojCelek)
        s.PripojCelek();
    if (s.Celek) {
        const forest::TLHC& lhc = *s.Celek->LHC();
        // Listed in the order of columns 3 to 5, so ETAT stands under Tez_Celk, ETAT_TO under
        // Tez_Mytni and ETAT_TV under Tez_Predmyt. The figures use the bold font that Radky leaves
        // set.
        const double hodnoty[3] = {double(lhc.ETAT), double(lhc.ETAT_TO), double(lhc.ETAT_TV)};
        for (int c = 3; c <= 5; ++c)
            if (hodnoty[c - 3] > 0)
                k.Cislo(10 * c + 19.5, 51.5, hodnoty[c - 3], 9, 0);
    }
    k.Pismo(10, TFontStyle::fsBold);
    k.Text(13.5, 51.5, s.T("Maximální výše těžeb", "Maxim. Nutzungshöhe"));
}

void Ramec(TKreslic& k, TPera& pero)
{
    pero.Silne();
    k.Cara(0, 5.5, 121, 5.5);
    k.Cara(0, 14.5, 121, 14.5);
    k.Cara(0, 5.5, 0, 50.5);
    pero.Tenke();
    k.Cara(51, 7.5, 121, 7.5);
    k.Cara(51, 9.5, 91, 9.5);
    k.Cara(21, 11.5, 121, 11.5);
    k.Cara(21, 13, 121, 13);
    k.Cara(3, 5.5, 3, 14.5);
    k.Cara(3, 16.5, 3, 48.5);
    k.Cara(18, 14.5, 18, 50.5);
    for (const double x : {41.0, 101.0})
        (x == 101 ? pero.Silne() : pero.Tenke()), k.Cara(x, 5.5, x, 11.5);
    pero.Tenke();
    for (const double x : {51.0, 91.0, 111.0})
        k.Cara(x, 7.5, x, 11.5);
    for (const double x : {61.0, 81.0})
        k.Cara(x, 9.5, x, 11.5);
    for (int x = 21; x <= 121; x += 10) {
        const bool silna = x == 21 || x == 71 || x == 101 || x == 121;
        silna ? pero.Silne() : pero.Tenke();
        // The other verticals start at 13, and their upper parts, drawn above, end at 11.5. The
        // gap between keeps the line of units at 11.8 free of rules.
        const bool odShora = x == 21 || x == 31 || x == 71 || x == 121;
        k.Cara(x, odShora ? 5.5 : 13, x, 50.5);
    }
    pero.Silne();
    k.Cara(11.5, 51, 71, 51);
    k.Cara(11.5, 53, 71, 53);
    for (const double x : {11.5, 41.0, 71.0})
        k.Cara(x, 51, x, 53);
    pero.Tenke();
    k.Cara(51, 51, 51, 53);
    k.Cara(61, 51, 61, 53);
    pero.Nejsilnejsi();
    // One open path around the left block, drawn last so that it covers the thinner rules. It
    // begins at 11.5 and ends at 13 on column 41, leaving the same gap for the units.
    k.Lomena({{41, 11.5}, {41, 5.5}, {0, 5.5}, {0, 48.5}, {41, 48.5}, {41, 13}});
}

} // namespace

// ZakladniPismo must come first, because it resets the margins and JednotkaY that are changed
// below. The base pen width is a tenth of a column in pixels, so a column of 50 pixels gives 5.
// The line height is cut to nine tenths before anything is drawn, so that headings, rows and rules
// share one spacing. Ramec goes last to lay its heavy lines over the others.
void KresliTabulku1(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m)
{
    TKreslic k(platno, m);
    k.ZakladniPismo();
    s.ZakladniSirkaCary = m.PoziceX(0.1) - m.PoziceX(0);
    TPera pero{k, s.ZakladniSirkaCary};
    pero.Zakladni();
    m.NastavOkraje(0.9, 1.0);
    m.JednotkaY *= 0.9;
    Nadpisy(k, s);
    Radky(k, s);
    Cary(k, pero);
    MaximalniTezba(k, s);
    Ramec(k, pero);
}

} // namespace sorvek
