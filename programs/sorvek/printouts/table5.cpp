// Table 5 "Základní údaje podle hospodářských způsobů, kategorií a tvarů
// lesa": a fixed form of two blocks filled from TABULKA5.DB.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/db/table.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TFontStyle;

namespace {

// Fills a fixed form of two blocks from TABULKA5.DB. CtiData sorts the records into a TData5 by
// category and, for the first block, by forest form, using the indexes made by IndexKategorie and
// IndexTvaru. Blok1 and Blok2 then draw their lines and texts and print the stored values at
// positions computed from those same indexes. KresliTabulku5 reads the data before drawing the
// blocks and adds the heavy frames last, over the thin lines; the data stays with the caller.
int IndexKategorie(const QString& text)
{
    const QString k = text.trimmed();
    // The total is stored as category 4, behind the three numbered ones.
    if (k == QLatin1String("C"))
        return 4;
    bool ok = false;
    const int n = k.toInt(&ok);
    // Text that is no number counts as category 1, so the message in CtiData concerns numbers
    // outside 1 to 4, such as 0 or 7.
    return ok ? n : 1;
}

// Gives 1 to 4 in the order of the list, and 0 for other text. CtiData takes 0 to mean a record of
// the second block, which has no division by form.
int IndexTvaru(const QString& text)
{
    const QString t = text.trimmed();
    const char* const tvary[] = {"Vys", "Niz", "Str", "Cel"};
    for (int i = 0; i < 4; ++i)
        if (t == QLatin1String(tvary[i]))
            return i + 1;
    return 0;
}

void CtiData(TSestavy& s, TData5& data)
{
    // Empties what an earlier drawing left, so that values without a record read as zero and stay
    // blank.
    data = {};
    platform::db::TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA5.DB"));
    // The record number counts from 1 and goes up for skipped records too, so the message names
    // the true place in the file.
    for (int zaznam = 1; !t.Eof(); t.Next(), ++zaznam) {
        const QString kategorie = t.FieldByName(QStringLiteral("Kategorie")).AsString();
        const int k = IndexKategorie(kategorie);
        const int f = IndexTvaru(t.FieldByName(QStringLiteral("Tvar_Zp")).AsString());
        // Must precede the array access below, as k is used there as an index.
        if (k < 1 || k > 4) {
            s.Hlas(QStringLiteral("Tabulka 5: záznam %1 má neznámou kategorii „%2“ a vynechává se.").arg(zaznam).arg(kategorie));
            continue;
        }
        // A reference into the data, so the four assignments store directly. If two records share
        // category and form, the later one replaces the earlier.
        THodnoty5& h = f == 0 ? data.Vyberne[k] : data.Tvary[k][f];
        h.Por_Plo = t.FieldByName(QStringLiteral("Por_Plo")).AsFloat();
        h.Zas_Jehl = t.FieldByName(QStringLiteral("Zas_Jehl")).AsFloat();
        h.Zas_List = t.FieldByName(QStringLiteral("Zas_List")).AsFloat();
        h.Zas_Cel = t.FieldByName(QStringLiteral("Zas_Cel")).AsFloat();
    }
}

// A rule to the right edge of both blocks.
void Vodorovna(TKreslic& k, double od, double y) { k.Cara(od, y, 78.5, y); }

// The column heads both blocks share, from line `y0` down to `dole`: the
// area and the stocks, and the row of column numbers under them.
void HlavickaBloku(TKreslic& k, double y0, double dole)
{
    Vodorovna(k, 7.5, y0);
    Vodorovna(k, 30.5, y0 + 3);
    Vodorovna(k, 42.5, y0 + 5);
    Vodorovna(k, 30.5, y0 + 7);
    Vodorovna(k, 30.5, y0 + 9);
    k.Cara(42.5, y0 + 3, 42.5, dole);
    // The dividers are broken between y0 + 7 and y0 + 9, where the unit text stands across the
    // three stock columns.
    for (const double x : {54.5, 66.5}) {
        k.Cara(x, y0 + 5, x, y0 + 7);
        k.Cara(x, y0 + 9, x, dole);
    }
}

void Hodnoty(TKreslic& k, const THodnoty5& h, double y)
{
    // Zero values print nothing, so a category without a record shows empty cells rather than
    // zeros.
    if (h.Por_Plo > 0)
        k.Cislo(40, y, h.Por_Plo, 10, 2);
    const std::pair<double, double> zasoby[] = {{52, h.Zas_Jehl}, {64, h.Zas_List}, {76, h.Zas_Cel}};
    for (const auto& [x, z] : zasoby)
        if (z > 0)
            k.Cislo(x, y, z, 10, 0);
}

// One caption of the form. The last two members have defaults, so a plain caption needs just a
// position and text, while a small upright one must spell out false to reach the size.
struct TText5 {
    double x, y;
    const char* text;
    bool otoceny = false;
    int velikost = 10;
};

void Texty(TKreslic& k, std::initializer_list<TText5> texty)
{
    for (const TText5& t : texty) {
        k.Velikost(t.velikost);
        t.otoceny ? k.Otoceny(t.x, t.y, QString::fromUtf8(t.text)) : k.Text(t.x, t.y, QString::fromUtf8(t.text));
    }
    // Ends with size 10 whatever the last caption used; the bold style is chosen by the caller
    // beforehand.
    k.Velikost(10);
}

void Blok1(TKreslic& k, const TSestavy& s, const TData5& d)
{
    HlavickaBloku(k, 5.5, 40.5);
    Vodorovna(k, 7.5, 16.5);
    // Three rows make a category. Every third line starts at 7.5 and parts the categories; the
    // others start at 14.5 so as not to cut through the rotated category names.
    for (int n = 1; n <= 12; ++n)
        Vodorovna(k, n % 3 == 0 ? 7.5 : 14.5, 2.0 * n + 16.5);
    for (const double x : {7.5, 14.5, 30.5, 78.5})
        k.Cara(x, 5.5, x, 40.5);
    // The column of row numbers ends at 34.5, because the three rows of the total below it are not
    // numbered.
    k.Cara(27.5, 16.5, 27.5, 34.5);
    k.Pismo(10, TFontStyle::fsBold);
    if (s.Nemecky()) {
        Texty(k, {{10, 14, "Waldkategorie", true}, {9, 22, "Wirtschafts-", true}, {11, 20, "wälder", true},
                  {9, 28, "Schutz-", true}, {11, 28, "wälder", true}, {8, 34, "Wälder mit der", true, 8},
                  {10, 34, "Wohlfahrts-", true, 8}, {12, 34, "wirkungen", true, 8}, {11, 39, "Gesamt", true},
                  {18, 10, "Waldform"}, {32, 9, "Bestandes-"}, {34, 10, "fläche"}, {56, 9, "Vorrat"},
                  {44, 11, "Nadelb.arten"}, {56, 11, "Laubb.arten"}, {70, 11, "Gesamt"}, {36, 13, "ha"},
                  {54, 13, "m3 rindenlos"}});
    } else {
        Texty(k, {{10, 14, "Kategorie lesa", true}, {9, 22, "lesy", true}, {11, 22.5, "hospodářské", true},
                  {9, 28, "lesy", true}, {11, 28, "ochranné", true}, {9, 34, "lesy zvlášt-", true},
                  {11, 34, "ního určení", true}, {11, 39, "Celkem", true}, {19, 8, "Tvar"}, {19, 10, "lesa"},
                  {32, 6, "Hospodářský způsob holosečný, násečný a podrostní"}, {33, 9, "Porostní"},
                  {34, 10, "plocha"}, {56, 9, "Zásoba"}, {47, 11, "jehl."}, {59, 11, "list."}, {70, 11, "celkem"},
                  {36, 13, "ha"}, {56, 13, "m3 b. k."}});
    }
    for (int c = 1; c <= 4; ++c) {
        const double x = s.Nemecky() ? 17 : 18;
        k.Text(x, 6.0 * c + 11, s.T("vysoký", "Hochwald"));
        k.Text(x, 6.0 * c + 13, s.T("nízký", "Niederwald"));
        k.Text(x, 6.0 * c + 15, s.T("střední", "Mittelwald"));
    }
    k.Pismo(8);
    k.Text(36, 15, QStringLiteral("1"));
    k.Text(48, 15, QStringLiteral("2"));
    k.Text(60, 15, QStringLiteral("3"));
    for (int r = 1; r <= 9; ++r)
        k.Text(29, 2.0 * r + 15, QString::number(r));
    k.Pismo(10, TFontStyle::fsBold);
    // Category 2, form 3 gives 2 * (3 + 2) + 17 = 27, the line of the third label of that
    // category. Form 4, the total over forms, is stored by CtiData but has no row in this block.
    for (int c = 1; c <= 4; ++c)
        for (int f = 1; f <= 3; ++f)
            Hodnoty(k, d.Tvary[c][f], 2.0 * (3 * (c - 1) + f - 1) + 17);
}

void Blok2(TKreslic& k, const TSestavy& s, const TData5& d)
{
    HlavickaBloku(k, 42.5, 60.5);
    for (const double y : {52.5, 54.5, 56.5, 58.5, 60.5})
        Vodorovna(k, 7.5, y);
    for (const double x : {7.5, 30.5, 78.5})
        k.Cara(x, 42.5, x, 60.5);
    // Ends at 58.5, above the total row, which carries no number.
    k.Cara(27.5, 52.5, 27.5, 58.5);
    k.Pismo(10, TFontStyle::fsBold);
    if (s.Nemecky())
        Texty(k, {{12, 46, "Waldkategorie"}, {40, 43, "Plenterbetriebsform"}, {33, 45, "Bestandes-"},
                  {34, 46, "fläche"}, {56, 45, "Vorrat"}, {44, 47, "Nadelb.arten"}, {56, 47, "Laubb.arten"},
                  {70, 47, "Gesamt"}, {36, 49, "ha"}, {56, 49, "m3 rindenlos"}, {8, 53, "Wirtschaftswälder"},
                  {8, 55, "Schutzwälder"}, {8, 56.5, "Wälder mit der ", false, 8}, {8, 57.4, "Wohlf.wirkungen", false, 8},
                  {8, 59, "Gesamt"}});
    else
        Texty(k, {{12, 46, "Kategorie lesa"}, {40, 43, "Hospodářský způsob výběrný"}, {33, 45, "Porostní"},
                  {34, 46, "plocha"}, {56, 45, "Zásoba"}, {47, 47, "jehl."}, {59, 47, "list."}, {70, 47, "celkem"},
                  {36, 49, "ha"}, {56, 49, "m3 b. k."}, {8, 53, "Lesy hospodářské"}, {8, 55, "Lesy ochranné"},
                  {8, 57, "Lesy zvláštního určení"}, {8, 59, "Celkem"}});
    k.Pismo(8);
    k.Text(36, 51, QStringLiteral("4"));
    k.Text(48, 51, QStringLiteral("5"));
    k.Text(60, 51, QStringLiteral("6"));
    for (int r = 10; r <= 12; ++r)
        k.Text(28, 2.0 * (r - 10) + 53, QString::number(r));
    k.Pismo(10, TFontStyle::fsBold);
    for (int c = 1; c <= 4; ++c)
        Hodnoty(k, d.Vyberne[c], 2.0 * (c - 1) + 53);
}

} // namespace

// data is filled here as well as read, so the caller holds the printed values afterwards and
// whatever it held before is lost.
void KresliTabulku5(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, TData5& data)
{
    TKreslic k(platno, m);
    k.ZakladniPismo();
    m.NastavOkraje(0.75, 1.0);
    const int tenke = Zaokrouhli(m.Dpi / 125.0), siroke = m.PoziceX(0.4) - m.PoziceX(0);
    k.Pismo(12, TFontStyle::fsBold);
    k.Text(5, 1, s.T("Tabulka: 5", "Tabelle: 5"));
    k.Text(5, 3, s.T("Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa",
                     "Grundangaben nach den Wirtschaftsformen, Kategorien und Waldformen"));
    k.Text(25, 1, s.VypLHC_NAZ);
    k.Sirka(tenke);
    k.Pismo(10);
    k.Text(70, 1, s.Platnost());
    CtiData(s, data);
    Blok1(k, s, data);
    Blok2(k, s, data);
    k.Sirka(siroke);
    // Runs around the columns from 30.5 to 66.5 of the three numbered categories. It is left open
    // between 12.5 and 14.5 so that it does not cross the unit text, and the total rows below 34.5
    // stay outside.
    k.Lomena({{66.5, 14.5}, {66.5, 34.5}, {30.5, 34.5}, {30.5, 8.5}, {66.5, 8.5}, {66.5, 12.5}});
    k.Lomena({{66.5, 50.5}, {66.5, 58.5}, {30.5, 58.5}, {30.5, 44.5}, {66.5, 44.5}, {66.5, 48.5}});
    // The thin pen is set again so the heavy width does not carry over to later drawing.
    k.Sirka(tenke);
}

} // namespace sorvek
