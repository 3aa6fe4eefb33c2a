#include "tools/gensablonybrandul/knihyparku.h"

#include "tools/gensablony/bunky.h"

#include <initializer_list>

namespace gensablonybrandul {

namespace {

using platform::office::TWorkbook;
using platform::office::TWorksheet;

constexpr double kVyskaRadku = 12.75;

struct TPopisek {
    int radek, sloupec; // from the block's first row and column offset
    const char* text;
};

// Labels of a block whose first row is `radek`, every column moved by `sloupce`.
void Popisky(TWorksheet& list, int radek, int sloupce, std::initializer_list<TPopisek> popisky)
{
    for (const TPopisek& p : popisky)
        list.SetText(radek + p.radek, p.sloupec + sloupce, QString::fromUtf8(p.text));
}

void Vysky(TWorksheet& list, int od, int po)
{
    for (int r = od; r <= po; ++r)
        list.SetRowHeight(r, kVyskaRadku);
}

// The first layout's stand heading from row `a`; the plain form adds the page and the comment row.
void Hlavicka1(TWorksheet& list, int a, int c, bool prosta)
{
    Popisky(list, a, c,
            {{0, 1, "Hospodářská kniha"}, {2, 1, "Oddělení"}, {2, 3, "Plocha:"}, {3, 1, "Dílec"}, {3, 3, "Plocha:"},
             {4, 2, "Lesní ekosystém"}, {5, 3, "Plocha:"}});
    if (prosta)
        list.SetText(a, 9, QStringLiteral("Strana:"));
    gensablony::Tucne(list, a, c + 1, c + 1);
}

// The first layout's group block from row `a` (grid rows from `a`+1).
void Skupina1(TWorksheet& list, int a, int c)
{
    Popisky(list, a, c,
            {{0, 1, "Skupina"}, {0, 3, "Plocha:"}, {1, 3, "LT"}, {1, 4, "HS"}, {2, 6, "1"}, {2, 7, "2"}, {2, 8, "3"},
             {2, 9, "4"}});
}

void Etaz1(TWorksheet& list, int a, int c)
{
    Popisky(list, a, c,
            {{0, 4, "Plocha zásahů:"}, {0, 6, "Zalesnění:"}, {1, 3, "Prořezávka"}, {1, 4, "Výchova"}, {1, 5, "Obnova"},
             {1, 6, "Dřevina:"}, {2, 6, "Plocha:"}});
}

// The second layout's page: the heading on rows `a` to `a`+6, the group on
// the 14 rows below (its cells counted from the heading's last row).
void Strana2(TWorksheet& list, int a, int c)
{
    Popisky(list, a, c,
            {{0, 1, "LHC:"}, {0, 4, "Platnost:"}, {0, 9, "Polesí:"}, {0, 11, "Úsek:"}, {1, 2, "Odd.:"}, {1, 4, "Plocha:"},
             {1, 11, "Ochrana:"}, {2, 2, "Dílec:"}, {2, 4, "Plocha:"}, {2, 7, "Kategorie:"}, {2, 9, "Zvl.st.:"},
             {2, 11, "Zóna:"}, {2, 13, "Pásmo:"}, {3, 2, "Vlastník:"}, {3, 5, "KÚ:"}, {3, 13, "Zonace:"},
             {5, 4, "Plocha:"}, {6, 3, "Popis:"}});
    const int g = a + 6;
    Popisky(list, g, c,
            {{1, 1, "Skupina:"}, {1, 4, "Plocha:"}, {1, 6, "Segment:"}, {2, 5, "Stanoviště"}, {2, 7, "Biotop"},
             {2, 9, "Revize"}, {2, 11, "Rok"}, {2, 14, "Prioritní"}, {4, 4, "LT:"}, {4, 6, "HS:"}, {4, 9, "Režim:"},
             {5, 4, "RSO:"}, {5, 7, "Přiroz.:"}, {5, 9, "Věk:"}, {6, 7, "Zast.:"}, {6, 9, "Zakm.:"}, {7, 4, "Dřevina"},
             {7, 5, "%"}, {7, 6, "Gen."}, {7, 7, "Hmot."}, {7, 8, "Zás./ha"}, {8, 10, "Zásah"}, {8, 14, "Zalesnit"},
             {9, 9, "Prořezávka"}, {10, 9, "Výchova"}, {11, 9, "Obnova"}, {12, 9, "MZD:"}, {12, 10, "Zalesnění"}});
    gensablony::Tucne(list, a, c + 1, c + 14);
}

} // namespace

// Heading rows 1 to 8, group rows 9 to 17 (its species rows 15 to 17 are
// copied again for every six species more), storey rows 18 to 20, the
// blank filler row 36; the output begins at row 39.
TWorkbook KnihaParkuSeZaznamy()
{
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    Hlavicka1(list, 1, 0, false);
    Skupina1(list, 9, 0);
    Popisky(list, 15, 0, {{0, 3, "Dřevina"}, {1, 3, "Zast."}, {2, 3, "Gen.kl."}});
    Etaz1(list, 18, 0);
    Vysky(list, 1, 38);
    return kniha;
}

// The left page's model rows 1 to 20 (heading 1 to 9, group 10 to 17,
// storey 18 to 20) and the right page's 35 to 54, ten columns further
// right; the output begins at row 69.
TWorkbook KnihaParku()
{
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    for (const auto& [r, c] : {std::pair{0, 0}, std::pair{34, 10}}) {
        Hlavicka1(list, r + 1, c, true);
        Popisky(list, r + 1, c, {{8, 2, "Komentář"}});
        Skupina1(list, r + 10, c);
        Popisky(list, r + 10, c, {{5, 3, "Dřevina"}, {6, 3, "Zast."}, {7, 3, "Gen.kl."}});
        Etaz1(list, r + 18, c);
    }
    Vysky(list, 1, 68);
    return kniha;
}

namespace {

// The second layout's left page on rows 1 to 21 and a second page from
// (`radek`, `sloupec`); the model rows up to `radkuVzoru` a row high.
TWorkbook Kniha2(int radek, int sloupec, int radkuVzoru)
{
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    Strana2(list, 1, 0);
    Strana2(list, radek, sloupec);
    Vysky(list, 1, radkuVzoru);
    return kniha;
}

} // namespace

// The second page beside the first, from column 16: the right half of a
// row of pages; the output begins at row 69.
TWorkbook KnihaParku2() { return Kniha2(1, 15, 68); }

// The right page on rows 35 to 55 ten columns further right; the output
// begins below them, at row 57.
TWorkbook KnihaParku2SeZaznamy() { return Kniha2(35, 10, 56); }

} // namespace gensablonybrandul
