/*
 * Turns the state of a calculation into one workbook: Zapis lays out the sheets, has one function
 * fill each of them and saves the file last. Those functions open their sheet through a TList,
 * which empties it and puts the plan's code and name in row 1. They then place headings and
 * figures at rows and columns counted from 1, and end with Dokonci for font and widths. They share
 * nothing but the workbook and the read-only state, so their order does not matter once the sheets
 * exist. An exception on the way skips the save.
 */
#include "programs/sorvek/documents/spreadsheet.h"

#include "forest/model/unittree.h"
#include "platform/office/workbook.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace sorvek {
namespace {

using platform::office::TWorksheet;

// One sheet being written: texts, numbers in the default format, numbers
// with two decimals (in the file's own notation, which readers show with
// the user's separator; a value of 0 or less keeps the default format).
class TList {
public:
    // The sheet is cleared over its used range, and max keeps that range at least one cell should
    // the last used row or column come back as 0. Row 1 is written after the clearing, or it would
    // be wiped again.
    TList(platform::office::TWorkbook& sesit, const QString& nazev, const TStavVypoctu& s) : list_(Vyber(sesit, nazev))
    {
        list_.Clear({1, 1, std::max(1, list_.LastUsedCell().Row), std::max(1, list_.LastUsedCell().Column)}, true);
        Text(1, 1, s.VypLHC_KOD);
        Text(1, 2, s.VypLHC_NAZ);
    }
    // Every written cell in "Arial CE" 10, then the widths fitted.
    void Dokonci(std::initializer_list<int> sirky)
    {
        // The extent is read here, so Dokonci has to follow the writing: a cell added further down
        // or right afterwards would miss the font.
        const platform::office::TCellRef posledni = list_.LastUsedCell();
        list_.SetFont({1, 1, posledni.Row, posledni.Column}, Pismo(10));
        // Columns not listed keep their width; an empty list changes only the font.
        for (int c : sirky)
            list_.AutoFitColumn(c);
    }
    static platform::office::TFontSpec Pismo(double velikost)
    {
        platform::office::TFontSpec pismo;
        pismo.Name = QStringLiteral("Arial CE");
        pismo.Size = velikost;
        return pismo;
    }
    void Text(int r, int c, const QString& t) { list_.SetText(r, c, t); }
    void Cislo(int r, int c, double x) { list_.SetNumber(r, c, x); }
    void Cislo2(int r, int c, double x)
    {
        list_.SetNumber(r, c, x);
        // The two decimals are a matter of display: 12.3456 is stored unrounded and shown as
        // 12.35, so formulas over the cell add the full value.
        if (x > 0)
            list_.SetNumberFormat({r, c, r, c}, QStringLiteral("0.00"));
    }
    void Vzorec(int r, int c, const QString& a1) { list_.SetFormula(r, c, a1); }
    TWorksheet& List() { return list_; }

private:
    // Takes the sheet of that name when it exists and adds one otherwise. A name spelled
    // differently here and in Zapis would therefore give an extra sheet and leave the prepared one
    // empty.
    static TWorksheet& Vyber(platform::office::TWorkbook& sesit, const QString& nazev)
    {
        if (TWorksheet* l = sesit.SheetByName(nazev))
            return *l;
        return sesit.AddSheet(nazev);
    }
    TWorksheet& list_;
};

// The letter of a column for use in formulas, 1 giving A and 10 giving J. It knows single letters
// only, so `c` must stay within 1 to 26.
QString Sloupec(int c) { return QString(QChar(u'A' + c - 1)); }

void TezebniUkazatele(platform::office::TWorkbook& sesit, const TStavVypoctu& s)
{
    TList l(sesit, QStringLiteral("Tezebni ukazatele"), s);
    l.Text(2, 1, QStringLiteral("Kategorie"));
    l.Text(2, 2, QStringLiteral("Plocha"));
    l.Text(2, 3, QStringLiteral("Těžba předmýtní"));
    l.Text(2, 5, QStringLiteral("Těžba mýtní                  "));
    l.Text(2, 8, QStringLiteral("Mýtní porosty"));
    l.Text(2, 10, QStringLiteral("Norm. paseka"));
    // Three empty entries at the front make the index equal to the sheet column; the loop starts
    // at 3 and does not touch them.
    const char* hlavicka3[] = {nullptr, nullptr, nullptr, "Umístěná", "dle %", "Umístěná", "dle %", "dle norm. paseky", "Plocha", "Zásoba"};
    for (int c = 3; c <= 9; ++c)
        l.Text(3, c, QString::fromUtf8(hlavicka3[c]));
    const char* nazvy[] = {"Hospodářský", "Zvl_urč.", "Hosp+ZU", "Ochranný", "Zóny", "Ochr+zóny", "Celkem"};
    // The first category's record also supplies the average stock per hectare used in the rows
    // below and the three averages under the table.
    const TTezUkazatele& h = s.Ukazatele[kSHosp];
    for (int i = 0; i < 7; ++i) {
        const TTezUkazatele& u = s.Ukazatele[size_t(i)];
        const int r = 4 + i;
        // The state keeps the area split by age class, so the category's area is added up here.
        double plocha = 0;
        for (double x : u.PlochaVS)
            plocha += x;
        l.Text(r, 1, QString::fromUtf8(nazvy[i]));
        l.Cislo2(r, 2, plocha);
        l.Cislo(r, 3, u.TVUmis);
        l.Cislo(r, 5, u.TOUmis);
        // Only the first three rows have the percentage, clearing and mature-stand figures; in the
        // other four rows columns 4 and 6 to 10 stay empty.
        if (i < 3) {
            l.Cislo2(r, 4, u.TVzProcVEt);
            l.Cislo2(r, 6, u.TOzProc);
            // The normal clearing in hectares times the first category's mature stock per hectare,
            // for all three rows: with 5000 on 20 ha and a clearing of 3 ha it is 3 * 250 = 750.
            // Without mature area the result is 0, which avoids a division by zero.
            l.Cislo2(r, 7, h.PloMytV > 0 ? u.NPasHa * (h.ZasMytV / h.PloMytV) : 0);
            l.Cislo2(r, 8, u.PloMytV);
            l.Cislo(r, 9, u.ZasMytV);
            l.Cislo2(r, 10, u.NPasHa);
        }
    }
    l.Text(12, 1, QStringLiteral("Průměrné obmýtí"));
    l.Cislo2(12, 4, h.PrumObm);
    l.Text(13, 1, QStringLiteral("Průměrná obnovní doba"));
    l.Cislo2(13, 4, h.PrumObnD);
    l.Text(14, 1, QStringLiteral("Hektarová zásoba mýtních porostů"));
    // Without mature area there is no average stock, and the cell stays empty rather than showing
    // 0.
    if (h.PloMytV > 0)
        l.Cislo2(14, 4, h.ZasMytV / h.PloMytV);
    l.Dokonci({1, 7});
}

// One row of table 1 in columns 1 to 11. The total felling in column 4 is computed here from the
// two kinds that follow it, so the three cells agree.
void RadekTabulky1(TList& l, int r, const QString& text, const TZaznam& z)
{
    l.Text(r, 1, text);
    l.Cislo2(r, 2, z.Plocha);
    l.Cislo(r, 3, z.Zasoba);
    l.Cislo(r, 4, z.Tez_Mytni + z.Tez_Predmyt);
    l.Cislo(r, 5, z.Tez_Mytni);
    l.Cislo(r, 6, z.Tez_Predmyt);
    l.Cislo2(r, 7, z.Plo_Prob);
    l.Cislo2(r, 8, z.Plo_Pro_40_N);
    l.Cislo2(r, 9, z.Plo_Pror);
    l.Cislo2(r, 10, z.Zal_hol);
    l.Cislo2(r, 11, z.Zal_tez);
}

void Tabulka1(platform::office::TWorkbook& sesit, const TStavVypoctu& s, const forest::TLHC& lhc)
{
    TList l(sesit, QStringLiteral("Tabulka_1"), s);
    const char* radek2[] = {"Kategorie", "Plocha", "Zásoba", "Těžba umístěná          "};
    for (int c = 1; c <= 4; ++c)
        l.Text(2, c, QString::fromUtf8(radek2[c - 1]));
    l.Text(2, 7, QStringLiteral("Probírky          "));
    l.Text(2, 9, QStringLiteral("Prořezávky"));
    l.Text(2, 10, QStringLiteral("Zalesnění          "));
    const char* radek3[] = {"Celková", "Mýtní", "Předmýtní", "Celkem", "naléh. do 40 let"};
    for (int c = 4; c <= 8; ++c)
        l.Text(3, c, QString::fromUtf8(radek3[c - 4]));
    l.Text(3, 10, QStringLiteral("Holiny"));
    l.Text(3, 11, QStringLiteral("Z těžby"));

    // The Czech texts of the category rows, taken one after another.
    QStringList texty = {QStringLiteral("Les hospodářský"), QStringLiteral("§7 odst.1 písm.a)"), QStringLiteral("§7 odst.1 písm.b)"),
                         QStringLiteral("§7 odst.1 písm.c)"), QStringLiteral("Celkem")};
    // The paragraph letters are built into the texts in the same order in which the keys are
    // walked below; changing one order without the other would put names beside foreign figures.
    for (const char* p : {"a", "b", "c"})
        texty << QStringLiteral("§8 odst.1 písm.%1)").arg(QLatin1String(p));
    for (const char* p : {"a", "b", "c", "d", "e", "f", "g", "h"})
        texty << QStringLiteral("§8 odst.2 písm.%1)").arg(QLatin1String(p));
    texty << QStringLiteral("Celkem");
    const std::vector<QString>& klice = KliceKategorii();
    const int n = int(klice.size());
    // `r` is the next sheet row and `text` the next entry of `texty`. Fifteen categories and two
    // subtotals use up the 17 texts, so the loop to n - 2 requires 17 keys; more would run past
    // the end of the list.
    int r = 4, text = 0;
    // A subtotal row with live SUM formulas over rows `od` to `po`. It takes its own text from
    // `texty`, so it has to be called exactly where a "Celkem" stands in that list.
    const auto mezisoucet = [&](int od, int po) {
        l.Text(r, 1, texty[text++]);
        // The first arg fills both places of %1, the next two the row numbers: column 2 over rows
        // 6 to 8 gives =SUM(B6:B8).
        for (int c = 2; c <= 10; ++c)
            l.Vzorec(r, c, QStringLiteral("=SUM(%1%2:%1%3)").arg(Sloupec(c)).arg(od).arg(po));
        ++r;
    };
    int zacatek = 0;
    // The first and the last key are left out of the walk. Category 1 lands on row 4, the heading
    // on 5, categories 2 to 4 on rows 6 to 8 and their subtotal on 9; the next heading is on 10,
    // categories 5 to 15 on rows 11 to 21 and the second subtotal on 22.
    for (int i = 1; i <= n - 2; ++i) {
        RadekTabulky1(l, r, texty[text++], s.SeznamKategorii.at(klice[size_t(i)]));
        ++r;
        if (i == 1) {
            l.Text(r++, 1, QStringLiteral("Les Ochranný"));
            // Set after the heading row has been passed, so that the sum starts at the first
            // figure.
            zacatek = r;
        } else if (i == 4) {
            mezisoucet(zacatek, r - 1);
            l.Text(r++, 1, QStringLiteral("Les zvláštního určení"));
            zacatek = r;
        } else if (i == n - 2) {
            mezisoucet(zacatek, r - 1);
        }
    }
    r += 2;
    // The grand total is the calculation's own record "Cel", not a sum of the rows above.
    RadekTabulky1(l, r, QStringLiteral("CELKEM"), s.SeznamKategorii.at(QStringLiteral("Cel")));
    r += 2;
    l.Text(r, 1, QStringLiteral("Maximální výše těžeb                     "));
    l.Cislo(r, 4, lhc.ETAT);
    l.Cislo(r, 5, lhc.ETAT_TO);
    l.Cislo(r, 6, lhc.ETAT_TV);
    l.Dokonci({1, 6, 8, 9});
    // This must follow Dokonci, which would set the cell back to size 10.
    l.List().SetFont({3, 8, 3, 8}, TList::Pismo(8));
}

void Tabulka2(platform::office::TWorkbook& sesit, const TStavVypoctu& s)
{
    TList l(sesit, QStringLiteral("Tabulka_2"), s);
    l.Text(2, 1, QStringLiteral("Věk. stupeň"));
    for (int st = 1; st <= 17; ++st)
        l.Cislo(2, st + 1, st);
    l.Text(2, 19, QStringLiteral("Celkem"));
    const char* popisy[] = {"Jehličnaté", "Zásoba", "Těžba obnovní", "Těžba výchovná", "Plocha porostní", "Listnaté", "Zásoba",
                            "Těžba obnovní", "Těžba výchovná", "Plocha porostní", "Celkem", "Zásoba", "Těžba obnovní",
                            "Těžba výchovná", "Plocha porostní", "Těžební plocha", "Zakmenění"};
    // The three categories come first and index 0, the total, last.
    const int poradi[] = {1, 2, 3, 0};
    for (int b = 0; b < 4; ++b) {
        const int k = poradi[b];
        // A block takes a title, 17 label rows and one empty row, hence the step of 19: the blocks
        // start at rows 3, 22, 41 and 60.
        const int r0 = 3 + 19 * b;
        l.Text(r0, 1, k ? QStringLiteral("Kategorie %1").arg(k) : QStringLiteral("Kategorie celkem"));
        for (int i = 0; i < 17; ++i)
            l.Text(r0 + 1 + i, 1, QString::fromUtf8(popisy[i]));
        // Degree 18 holds the total over the degrees and falls in column 19, under "Celkem".
        for (int st = 1; st <= 18; ++st) {
            const TStupenKat& d = s.UdajeKatVS[size_t(k)].Stupen[size_t(st)];
            const int c = st + 1;
            // Three groups of three: conifers, broadleaves and both together, each as stock,
            // regeneration felling and tending felling.
            const double hodnoty[] = {d.Zas_Jehl, d.TO_Jehl, d.TV_Jehl, d.Zas_List, d.TO_List, d.TV_List,
                                      d.Zas_Jehl + d.Zas_List, d.TO_Jehl + d.TO_List, d.TV_Jehl + d.TV_List};
            for (int skupina = 0; skupina < 3; ++skupina) {
                // The groups repeat every five rows, because a group also has its heading and its
                // area row: for r0 = 3 the stocks are on rows 5, 10 and 15.
                const int r = r0 + 2 + 5 * skupina;
                l.Cislo(r, c, hodnoty[3 * skupina]);
                l.Cislo(r + 1, c, hodnoty[3 * skupina + 1]);
                l.Cislo(r + 2, c, hodnoty[3 * skupina + 2]);
            }
            l.Cislo2(r0 + 5, c, d.Plo_Por_Jehl);
            l.Cislo2(r0 + 10, c, d.Plo_Por_List);
            l.Cislo2(r0 + 15, c, d.Plo_Por_Jehl + d.Plo_Por_List);
            l.Cislo2(r0 + 16, c, d.Plo_Tez);
            // The stocking is a weighted mean kept as numerator and denominator; with nothing to
            // weigh by, a plain 0 is written.
            if (d.ZakmJmenovatel > 0)
                l.Cislo2(r0 + 17, c, d.ZakmCitatel / d.ZakmJmenovatel);
            else
                l.Cislo(r0 + 17, c, 0);
        }
    }
    l.Dokonci({1});
}

// Writes the species that have any area or stock, from row `r` down without gaps, and returns the
// first free row. Starting at 5 with two species written, it returns 7. Slot 0 is passed over, and
// a slot without a value is tested before it is read.
template <size_t N>
int RadkyDrevin(TList& l, int r, const std::array<std::optional<TDrevinaSum>, N>& zaznamy)
{
    for (size_t i = 1; i < N; ++i) {
        if (!zaznamy[i] || zaznamy[i]->Celk + zaznamy[i]->Zasoba <= 0)
            continue;
        const TDrevinaSum& z = *zaznamy[i];
        l.Text(r, 1, z.Drevina);
        for (int st = 1; st <= 17; ++st)
            l.Cislo2(r, st + 1, z.VS[size_t(st)]);
        l.Cislo2(r, 19, z.Celk);
        l.Cislo(r, 20, z.Zasoba);
        // The mean site class weighted by area; the cell stays empty when no area carries a class.
        if (z.BonitaPlocha > 0)
            l.Cislo2(r, 21, z.BonitaSuma / z.BonitaPlocha);
        ++r;
    }
    return r;
}

void Tabulka3(platform::office::TWorkbook& sesit, const TStavVypoctu& s)
{
    TList l(sesit, QStringLiteral("Tabulka_3"), s);
    l.Text(2, 1, QStringLiteral("Dřevina"));
    l.Text(2, 2, QStringLiteral("Věkové stupně"));
    for (int st = 1; st <= 17; ++st)
        l.Cislo(3, st + 1, st);
    l.Text(3, 19, QStringLiteral("Celkem"));
    l.Text(3, 20, QStringLiteral("Zásoba"));
    l.Text(3, 21, QStringLiteral("Průměrná bonita"));
    l.Text(4, 1, QStringLiteral("Skupiny dřevin podle SLHP"));
    // The rows below depend on how many groups were written. With two groups, on rows 5 and 6, the
    // normal area has its label on row 7 and figures on 8, the bare land is on 9, row 10 stays
    // empty, and the detailed species have their heading on 11 and start on 12.
    int r = RadkyDrevin(l, 5, s.Udaje.Skupiny);
    l.Text(r++, 2, QStringLiteral("Normální plocha"));
    for (int st = 1; st <= 17; ++st)
        l.Cislo2(r, st + 1, s.Udaje.NormPlocha[size_t(st)]);
    l.Cislo2(r++, 19, s.Udaje.NormPlochaCelk);
    l.Text(r, 1, QStringLiteral("Holina"));
    l.Cislo2(r++, 2, s.Udaje.Holina);
    ++r;
    l.Text(r++, 1, QStringLiteral("Detailní dřeviny"));
    RadkyDrevin(l, r, s.Udaje.Drevy);
    l.Dokonci({1});
}

// The area and the three stocks in columns 3 to 6, the same place in tables 4 and 5, under the
// headings of HlavickaZasob.
void Zasoby(TList& l, int r, const TZaznam4& z)
{
    l.Cislo(r, 3, z.Por_Plo);
    l.Cislo(r, 4, z.Zas_Jehl);
    l.Cislo(r, 5, z.Zas_List);
    l.Cislo(r, 6, z.Zas_Cel);
}

// The two header rows of tables 4 and 5: the first two columns, area, and
// the stock of conifers, broadleaves and in total.
void HlavickaZasob(TList& l, std::array<const char*, 4> texty)
{
    l.Text(2, 1, QString::fromUtf8(texty[0]));
    l.Text(2, 2, QString::fromUtf8(texty[1]));
    l.Text(2, 3, QStringLiteral("Plocha"));
    l.Text(2, 4, QStringLiteral("              Zásoba              "));
    l.Text(3, 4, QString::fromUtf8(texty[2]));
    l.Text(3, 5, QString::fromUtf8(texty[3]));
    l.Text(3, 6, QStringLiteral("celkem"));
}

void Tabulka4(platform::office::TWorkbook& sesit, const TStavVypoctu& s)
{
    TList l(sesit, QStringLiteral("Tabulka_4"), s);
    HlavickaZasob(l, {"Kategorie", "Obmýtí", "jehličnaté", "listnaté"});
    int r = 4;
    for (const auto& [klic, z] : s.SeznamObmyti) {
        // The map key joins the category, one character, and the rotation, up to three: "1110" is
        // split into "1" and "110".
        l.Text(r, 1, klic.left(1));
        l.Text(r, 2, klic.mid(1, 3));
        Zasoby(l, r++, z);
    }
    l.Dokonci({});
}

void Tabulka5(platform::office::TWorkbook& sesit, const TStavVypoctu& s)
{
    TList l(sesit, QStringLiteral("Tabulka_5"), s);
    HlavickaZasob(l, {"Kategorie lesa", "Tvar lesa", "jehličnatá", "listnatá"});
    l.Text(4, 1, QStringLiteral("Hospodářský způsob holosečný, násečný a podrostní"));
    const char* kategorie[] = {"Hospodářský", "Ochranný", "Zvláštního určení", "Celkem"};
    const char* tvary[] = {"Vysoký", "Nízký", "Střední", "Celkem"};
    for (size_t k = 1; k <= 4; ++k)
        for (size_t f = 1; f <= 4; ++f) {
            // Four forms for each of four categories make the block of rows 5 to 20: category 2
            // with form 3 is on 5 + 4 + 2 = 11. The state's arrays are indexed from 1 here, the
            // text arrays from 0.
            const int r = 5 + int((k - 1) * 4 + (f - 1));
            // The category is named only on the first of its four rows.
            if (f == 1)
                l.Text(r, 1, QString::fromUtf8(kategorie[k - 1]));
            l.Text(r, 2, QString::fromUtf8(tvary[f - 1]));
            Zasoby(l, r, s.Tabulka5[k][f]);
        }
    l.Text(21, 1, QStringLiteral("Hospodářský způsob výběrný"));
    for (size_t k = 1; k <= 4; ++k) {
        // Heading on row 21, the selection system's four categories on rows 22 to 25, without a
        // split by form.
        l.Text(21 + int(k), 1, QString::fromUtf8(kategorie[k - 1]));
        Zasoby(l, 21 + int(k), s.Tabulka5Vyb[k]);
    }
    l.Dokonci({1});
}

void Tabulka6(platform::office::TWorkbook& sesit, const TStavVypoctu& s)
{
    TList l(sesit, QStringLiteral("Tabulka_6"), s);
    l.Text(2, 1, QStringLiteral("Katastr                    "));
    l.Text(2, 3, QStringLiteral("Plocha                              "));
    l.Text(2, 6, QStringLiteral("Výměra                              "));
    const char* radek3[] = {"Název", "Kód", "porostní", "bezlesí", "jiné poz.", "porostní", "bezlesí", "jiné poz."};
    for (int c = 1; c <= 8; ++c)
        l.Text(3, c, QString::fromUtf8(radek3[c - 1]));
    int r = 4;
    for (const auto& [kod, z] : s.SeznamZazKat) {
        l.Text(r, 1, z.Nazev);
        l.Cislo(r, 2, z.Kod);
        // Three figures for the first area heading and three for the second, in the order of the
        // headings in `radek3`.
        const double hodnoty[] = {z.Porostni, z.Bezlesi, z.Jine_poz, z.Porostni_v, z.Bezlesi_v, z.Jine_poz_v};
        for (int c = 0; c < 6; ++c)
            l.Cislo(r, c + 3, hodnoty[c]);
        ++r;
    }
    l.Dokonci({1, 2});
}

} // namespace

void TSesitTabulek::Zapis(const TStavVypoctu& stav, const forest::TLHC& lhc)
{
    platform::office::TWorkbook sesit;
    // Renaming the first sheet and adding the rest in this order fixes the order of the tabs,
    // whatever the order in which they are filled below. The names must match those the writers
    // ask for.
    sesit.RenameSheet(1, QStringLiteral("Tezebni ukazatele"));
    for (const char* nazev : {"Tabulka_1", "Tabulka_2", "Tabulka_3", "Tabulka_4", "Tabulka_5", "Tabulka_6"})
        sesit.AddSheet(QLatin1String(nazev));
    Tabulka2(sesit, stav);
    Tabulka3(sesit, stav);
    Tabulka4(sesit, stav);
    Tabulka5(sesit, stav);
    Tabulka6(sesit, stav);
    TezebniUkazatele(sesit, stav);
    Tabulka1(sesit, stav, lhc);
    sesit.Save(QDir(stav.Nastaveni.AdresarTabulek).filePath(Soubor()));
}

} // namespace sorvek
