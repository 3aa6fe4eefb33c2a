// The area-table reports: the left page (designation and the seven category
// columns) and the right page (non-forest, other and remaining land) of the
// area table, its summary and version A, each showing areas (plochy) or
// measured areas (výměry). The left and right pages have bands of equal
// heights, so both carry the same rows on the same pages.
#include "programs/sorvek/lists/reportdata.h"
#include "programs/sorvek/lists/reports.h"

#include "platform/print/report/report.h"

#include <vector>

namespace sorvek {

using platform::print::TFontStyle;
using platform::print::TReport;
using platform::print::TReportAlignment;
using platform::print::TReportBand;
using platform::print::TReportFont;
using platform::print::TReportItem;
using platform::print::TReportItemKind;

namespace {

// The ruled heads start at y 18, so they have 24 of these 42 units. Change the height here and not
// in one page's function, or the rows of the two pages stop matching.
constexpr double kHlavicka = 42;   // page header, equal on both pages
// Pole also derives its field height from this, and the summary uses it for its rows and its group
// footer.
constexpr double kRadek = 5;       // detail
// Set for both pages in SkupinyOddeleni; the left page fills the band with headings, the right
// page just rules it.
constexpr double kNadpisyKat = 6;  // the compartment's category headings
constexpr double kPaticka = 6;     // page footer
const QString kMaska = QStringLiteral("0.00");

TReportFont Pismo(double velikost, platform::print::TFontStyles styl = {})
{
    TReportFont f;
    f.Name = QStringLiteral("Arial");
    f.Size = velikost;
    f.Style = styl;
    return f;
}

// The box height follows from the font size: 10 point gives 4.5 units, 18 point gives 8.1. A
// larger font therefore needs more room below y before the next label.
TReportItem Text(double x, double y, double sirka, const QString& text, double velikost = 10,
                 platform::print::TFontStyles styl = {}, TReportAlignment zarovnani = TReportAlignment::Left)
{
    TReportItem i = platform::print::MakeLabel(QRectF(x, y, sirka, velikost * 0.45), text, zarovnani);
    i.Font = Pismo(velikost, styl);
    return i;
}

// The field is inset from its column so that the text keeps clear of the rules: at x 18 and width
// 16 it runs from 18.5 to 33.5, and from 0.3 to 4.7 in a row 5 high. Pass the full column width,
// not the reduced one. Texts and codes come with an empty mask, areas with kMaska.
TReportItem Pole(double x, double sirka, const QString& vyraz, const QString& maska,
                 TReportAlignment zarovnani = TReportAlignment::Right, double velikost = 10)
{
    TReportItem i = platform::print::MakeField(QRectF(x + 0.5, 0.3, sirka - 1, kRadek - 0.6), vyraz, maska, zarovnani);
    i.Font = Pismo(velikost);
    return i;
}

// A rule is a rectangle with one side zero: height 0 draws it across, width 0 draws it down.
TReportItem Cara(double x, double y, double sirka, double vyska)
{
    TReportItem i;
    i.Kind = TReportItemKind::Line;
    i.Rect = QRectF(x, y, sirka, vyska);
    return i;
}

// The vertical rules at the column borders through the band, from `od`.
void Svisle(TReportBand& band, const std::vector<double>& hranice, double od = 0)
{
    // The band's height is read here, so it must be set before this call; a later change would
    // leave the rules too short or too long. Both outer borders get a rule too.
    for (double x : hranice)
        band.Add(Cara(x, od, 0, band.Height - od));
}

// "Tabulka: n", the title, the side, and the unit with its validity.
void Zahlavi(TReport& r, const QString& tabulka, const QString& strana, double sirka)
{
    r.PageHeader.Height = kHlavicka;
    r.PageHeader.Add(Text(0, 0, 40, tabulka, 14, TFontStyle::fsBold));
    r.PageHeader.Add(Text(sirka * 0.3, 0, 80, QStringLiteral("Plochová tabulka"), 18, TFontStyle::fsBold));
    // Version A has no left and right side and passes an empty text, which adds no label.
    if (!strana.isEmpty())
        r.PageHeader.Add(Text(sirka * 0.7, 1.5, 50, strana, 12, TFontStyle::fsItalic));
    r.PageHeader.Add(Text(0, 10, 22, QStringLiteral("{P1}")));
    r.PageHeader.Add(Text(24, 10, sirka * 0.6, QStringLiteral("{P2}"), 12, TFontStyle::fsBold));
    // The validity is placed from the right edge: at width 193 its caption starts at 138 and its
    // value fills 157 to 193, flush with the last border.
    r.PageHeader.Add(Text(sirka - 55, 10, 18, QStringLiteral("Platnost:")));
    r.PageHeader.Add(Text(sirka - 36, 10, 36, QStringLiteral("{P3}")));
}

// The ruled block of column heads: a frame from y 18 to the header's end,
// the column numbers in its last line.
void HlavickaSloupcu(TReport& r, const std::vector<double>& hranice, int prvniCislo)
{
    // The borders include both outer edges, so n + 1 values make n columns and the last value is
    // the table's width. The vector must not be empty.
    const double sirka = hranice.back();
    r.PageHeader.Add(Cara(0, 18, sirka, 0));
    // This rule at y 37 parts the captions from the column numbers, which get the last 5 units of
    // the header.
    r.PageHeader.Add(Cara(0, kHlavicka - 5, sirka, 0));
    r.PageHeader.Add(Cara(0, kHlavicka, sirka, 0));
    for (double x : hranice)
        r.PageHeader.Add(Cara(x, 18, 0, kHlavicka - 18));
    // The loop stops one short of the end because each column needs its right border as well. An 8
    // point number is 3.6 high and starts at 37.8, so it ends at 41.4, within the rules at 37 and
    // 42.
    for (size_t i = 0; i + 1 < hranice.size(); ++i)
        r.PageHeader.Add(Text(hranice[i], kHlavicka - 4.2, hranice[i + 1] - hranice[i], QString::number(prvniCislo + int(i)), 8,
                              {}, TReportAlignment::Centre));
}

void StrankaCislo(TReport& r, bool vpravo, double sirka)
{
    r.PageFooter.Height = kPaticka;
    // The number sits at the left edge or in a box 45 wide that ends at the right edge, for
    // example 131 to 176 on the right page.
    r.PageFooter.Add(Text(vpravo ? sirka - 45 : 0, 1, 45, QStringLiteral("Stránka číslo: {PAGE}"), 10, TFontStyle::fsItalic,
                          vpravo ? TReportAlignment::Right : TReportAlignment::Left));
}

// The groups of both pages: a compartment, and within it the stand rows
// apart from the sum row (a rule where the underline value changes).
void SkupinyOddeleni(TReport& r, double sirka)
{
    // The order is the nesting: TOdd is the outer group and Podtrz the inner one. Callers add to
    // the group bands afterwards, so this must run before they use r.Groups.
    r.Groups.resize(2);
    r.Groups[0].Key = QStringLiteral("TOdd");
    r.Groups[0].Header.Height = kNadpisyKat;
    r.Groups[0].Header.Present = true;
    r.Groups[1].Key = QStringLiteral("Podtrz");
    r.Groups[1].Footer.Height = 0.6;
    r.Groups[1].Footer.Add(Cara(0, 0.3, sirka, 0));
}

// The land columns of the right page and of version A from the border
// `od` on: non-forest land, the land for forest functions, other land.
void SloupcePudy(TReportBand& b, const std::vector<double>& h, size_t od)
{
    // Column i lies between borders od + i and od + i + 1, so with nine columns h must reach index
    // od + 9. The right page uses 0 to 9 of its ten borders, version A 7 to 16 of its seventeen.
    const auto pole = [&](size_t i, const char* vyraz, const QString& maska,
                          TReportAlignment zarovnani = TReportAlignment::Right, double velikost = 10) {
        b.Add(Pole(h[od + i], h[od + i + 1] - h[od + i], QLatin1String(vyraz), maska, zarovnani, velikost));
    };
    pole(0, "KodBe", QString());
    pole(1, "PloBe", kMaska);
    pole(2, "PozBe", QString(), TReportAlignment::Left, 8);
    pole(3, "CelPlo", kMaska);
    pole(4, "KodJOP", QString());
    pole(5, "PloJOP", kMaska);
    pole(6, "KultJOP", QString());
    pole(7, "PozJOP", QString(), TReportAlignment::Left, 8);
    pole(8, "KodOP", QString(), TReportAlignment::Left);
}

// Five columns for the cadastre, the owner and the designation take 53 units; seven category
// columns of 20 follow, and 53 + 7 * 20 gives 193.
const std::vector<double> kLeva = {0, 18, 34, 43, 48, 53, 73, 93, 113, 133, 153, 173, 193};
// Nine columns, in the order in which SloupcePudy fills them.
const std::vector<double> kPrava = {0, 14, 32, 66, 84, 98, 116, 130, 164, 176};

} // namespace

// The flag changes captions and nothing else: the fields are the same for areas and measured
// areas, so the rows given to the report decide which values are printed. The same holds for the
// other three reports.
void SestavLevouStranu(TReport& r, bool vymery)
{
    r.Title = QStringLiteral("Plochová tabulka - levá strana");
    r.LeftMargin = 5;
    r.Font = Pismo(10);
    const double sirka = kLeva.back();
    Zahlavi(r, QStringLiteral("Tabulka: 8"), QStringLiteral("-  levá strana"), sirka);
    HlavickaSloupcu(r, kLeva, 1);
    r.PageHeader.Add(Text(0, 26, 18, QStringLiteral("Katastr"), 9, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(18, 26, 16, QStringLiteral("Vlastník"), 9, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(34, 19, 19, QStringLiteral("Označení"), 8, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Cara(34, 23, 19, 0));
    const char* const oznaceni[] = {"odd.", "díl.", "por."};
    for (int i = 0; i < 3; ++i)
        r.PageHeader.Add(Text(kLeva[size_t(3 + i)], 28, kLeva[size_t(4 + i)] - kLeva[size_t(3 + i)],
                              QString::fromUtf8(oznaceni[i]), 6, {}, TReportAlignment::Centre));
    // The caption spans the seven category columns, 140 units from x 53.
    r.PageHeader.Add(Text(53, 19, 140, QStringLiteral("Pozemky určené k plnění funkcí lesa"), 10, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(53, 24, 140, vymery ? QStringLiteral("Porostní půda - výměra") : QStringLiteral("Porostní půda - plocha"),
                          10, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(53, 28.5, 140, QStringLiteral("(překryvy)"), 8, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(53, 32, 140, QStringLiteral("Kategorie a subkategorie"), 8, {}, TReportAlignment::Centre));
    SkupinyOddeleni(r, sirka);
    // The group must exist before this reference is taken, and resizing r.Groups later could leave
    // it dangling.
    TReportBand& nadpisy = r.Groups[0].Header;
    nadpisy.Add(Text(0, 1.5, 53, QStringLiteral("Kategorie a subkategorie"), 8));
    // Category j stands at border 4 + j, from 53 for the first to 173 for the seventh. The detail
    // loop below uses the same index, which keeps each area under its heading.
    for (int j = 1; j <= 7; ++j) {
        TReportItem k = Pole(kLeva[size_t(4 + j)], 20, QStringLiteral("Kat%1").arg(j), QString(), TReportAlignment::Centre);
        // Pole places fields for a detail row; this band is higher, so the field moves down
        // without changing size. It then covers 0.5 to 4.9, above the rule at 5.8.
        k.Rect.moveTop(0.5);
        nadpisy.Add(k);
    }
    nadpisy.Add(Cara(0, kNadpisyKat - 0.2, sirka, 0));
    Svisle(nadpisy, kLeva);
    // The height comes first because Svisle below measures its rules by it.
    r.Detail.Height = kRadek;
    r.Detail.Add(Pole(kLeva[0], 18, QStringLiteral("Katastr"), QString()));
    r.Detail.Add(Pole(kLeva[1], 16, QStringLiteral("Vlastnik"), QString()));
    r.Detail.Add(Pole(kLeva[2], 9, QStringLiteral("Odd"), QString()));
    r.Detail.Add(Pole(kLeva[3], 5, QStringLiteral("Dil"), QString(), TReportAlignment::Left));
    r.Detail.Add(Pole(kLeva[4], 5, QStringLiteral("Por"), QString(), TReportAlignment::Left));
    for (int j = 1; j <= 7; ++j)
        r.Detail.Add(Pole(kLeva[size_t(4 + j)], 20, QStringLiteral("Plo%1").arg(j), kMaska));
    Svisle(r.Detail, kLeva);
    StrankaCislo(r, false, sirka);
}

// The bands must add up as on the left page: header, compartment heading, row, the 0.6 rule footer
// and page footer take their heights from the same constants and helpers.
void SestavPravouStranu(TReport& r, bool vymery)
{
    r.Title = QStringLiteral("Plochová tabulka - pravá strana");
    r.LeftMargin = 20;
    r.Font = Pismo(10);
    const double sirka = kPrava.back();
    Zahlavi(r, QStringLiteral("Tabulka: 8"), QStringLiteral("-  pravá strana"), sirka);
    // The numbering runs on from the left page, whose twelve columns end at 12; the nine columns
    // here are 13 to 21.
    HlavickaSloupcu(r, kPrava, 13);
    const QString plocha = vymery ? QStringLiteral("výměra") : QStringLiteral("plocha");
    r.PageHeader.Add(Text(0, 19, 98, QStringLiteral("Pozemky určené k plnění funkcí lesa"), 10, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(0, 25, 66, QStringLiteral("Bezlesí"), 9, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(98, 19, 78, QStringLiteral("Jiné pozemky"), 10, {}, TReportAlignment::Centre));
    struct THlava {
        double x, sirka;
        QString text;
    };
    const THlava hlavy[] = {{0, 14, QStringLiteral("označení")}, {14, 18, plocha}, {32, 34, QStringLiteral("poznámka")},
                            {98, 14, QStringLiteral("označení")}, {116, 18, plocha}, {130, 34, QStringLiteral("poznámka")},
                            {164, 12, QStringLiteral("ostatní")}};
    for (const THlava& h : hlavy)
        r.PageHeader.Add(Text(h.x, 31, h.sirka, h.text, 8, {}, TReportAlignment::Centre));
    // This caption takes two lines, at y 27 and 31. At 8 point each is 3.6 high, so they do not
    // touch.
    r.PageHeader.Add(Text(66, 27, 18, vymery ? QStringLiteral("Výměra") : QStringLiteral("Plocha"), 8, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(66, 31, 18, QStringLiteral("porostu"), 8, {}, TReportAlignment::Centre));
    r.PageHeader.Add(Text(116, 27, 14, QStringLiteral("kultura"), 8, {}, TReportAlignment::Centre));
    // Both pages break at the same fields, so given the same rows in the same order they start and
    // end their groups together.
    SkupinyOddeleni(r, sirka);
    // An empty ruled row as high as the left page's category headings.
    TReportBand& nadpisy = r.Groups[0].Header;
    nadpisy.Add(Cara(0, kNadpisyKat - 0.2, sirka, 0));
    Svisle(nadpisy, kPrava);
    r.Detail.Height = kRadek;
    SloupcePudy(r.Detail, kPrava, 0);
    Svisle(r.Detail, kPrava);
    StrankaCislo(r, true, sirka);
}

// The flag affects one caption here, that of the fourth column.
void SestavSumar(TReport& r, bool vymery)
{
    r.Title = QStringLiteral("Sumář plochové tabulky");
    r.LeftMargin = 25;
    r.Font = Pismo(10);
    const std::vector<double> h = {0, 55, 75, 92, 114, 133, 152, 171};
    const double sirka = h.back();
    // The summary does not use Zahlavi: its column heads have a band of their own, so 24 units are
    // enough for the title and the unit.
    r.PageHeader.Height = 24;
    r.PageHeader.Add(Text(0, 0, 40, QStringLiteral("Tabulka: 9"), 12, TFontStyle::fsBold));
    r.PageHeader.Add(Text(0, 7, 22, QStringLiteral("{P1}")));
    r.PageHeader.Add(Text(24, 7, 100, QStringLiteral("{P2}"), 12, TFontStyle::fsBold));
    r.PageHeader.Add(Text(sirka - 55, 7, 18, QStringLiteral("Platnost:")));
    r.PageHeader.Add(Text(sirka - 36, 7, 36, QStringLiteral("{P3}")));
    // Centred over the whole table; 14 point makes it 6.3 high, so it ends at 21.3, inside the
    // header.
    r.PageHeader.Add(Text(0, 15, sirka, QStringLiteral("Sumář plochové tabulky"), 14, TFontStyle::fsBold, TReportAlignment::Centre));
    r.ColumnHeader.Height = 6;
    // The null entry keeps the place of the caption that depends on the flag; the loop tests for
    // it before converting. The captions hold Czech letters and so need fromUtf8, unlike the plain
    // field names below.
    const char* const hlavy[] = {"Katastr", "Vlastník", "Kategorie", nullptr, "Bezlesí", "Celkem", "Jiné pozemky", "Ostatní pozemky"};
    for (size_t i = 0; i + 1 < h.size(); ++i)
        r.ColumnHeader.Add(Text(h[i], 1, h[i + 1] - h[i],
                                hlavy[i] ? QString::fromUtf8(hlavy[i])
                                         : (vymery ? QStringLiteral("Porostní výměra") : QStringLiteral("Porostní plocha")),
                                8, {}, TReportAlignment::Centre));
    r.ColumnHeader.Add(Text(h[7], 1, sirka - h[7], QString::fromUtf8(hlavy[7]), 8, {}, TReportAlignment::Centre));
    r.ColumnHeader.Add(Cara(0, 5.8, sirka, 0));
    r.Detail.Height = kRadek;
    // The first column holds two fields, the code in 16 units and the name in 39, which together
    // fill its 55.
    r.Detail.Add(Pole(0, 16, QStringLiteral("Katastr"), QString(), TReportAlignment::Right, 8));
    r.Detail.Add(Pole(16, 39, QStringLiteral("Katastr_Jmeno"), QString(), TReportAlignment::Left, 8));
    r.Detail.Add(Pole(h[1], 20, QStringLiteral("Vlastnik"), QString(), TReportAlignment::Right, 8));
    r.Detail.Add(Pole(h[2], 17, QStringLiteral("Kateg"), QString(), TReportAlignment::Centre));
    const char* const cisla[] = {"PorPlo", "Bezlesi", "Celkem", "Jine", "Ostatni"};
    for (size_t i = 0; i < 5; ++i)
        r.Detail.Add(Pole(h[3 + i], (i + 4 < h.size() ? h[4 + i] : sirka) - h[3 + i], QLatin1String(cisla[i]), kMaska));
    r.Groups.resize(1);
    r.Groups[0].Key = QStringLiteral("Katastr");
    // The footer carries no items; it is as high as one row.
    r.Groups[0].Footer.Height = kRadek;
    r.Groups[0].Footer.Present = true;
    StrankaCislo(r, true, sirka);
}

// Both sides on one landscape page. Each row carries a single category in Kat and its area in Plo,
// in place of the seven columns, so no category headings are needed above a compartment.
void SestavVerziA(TReport& r, bool vymery)
{
    r.Title = QStringLiteral("Plochová tabulka - verze A");
    r.Orientation = QPageLayout::Landscape;
    r.LeftMargin = 5;
    r.Font = Pismo(10);
    // The first six borders equal those of the left page. From 86 on they are the right page's
    // borders moved by 86, for example 14 becomes 100 and 176 becomes 262, so the land columns
    // keep their widths.
    const std::vector<double> h = {0, 18, 34, 43, 48, 53, 66, 86, 100, 118, 152, 170, 184, 202, 216, 250, 262};
    const double sirka = h.back();
    Zahlavi(r, QStringLiteral("Tabulka: 8 a"), QString(), sirka);
    HlavickaSloupcu(r, h, 1);
    const QString plocha = vymery ? QStringLiteral("výměra") : QStringLiteral("plocha");
    struct THlava {
        double x, y, sirka;
        QString text;
    };
    // These positions are typed in and not taken from h, so moving a border means adjusting the
    // captions too. The lowest ones start at y 32 and end at 35.6, above the rule at 37.
    const THlava hlavy[] = {{0, 26, 18, QStringLiteral("Katastr")}, {18, 26, 16, QStringLiteral("Vlastník")},
                            {34, 22, 19, QStringLiteral("Označení")}, {53, 19, 209, QStringLiteral("Pozemky určené k plnění funkcí lesa")},
                            {53, 24, 33, QStringLiteral("Porostní půda")}, {53, 28, 33, QStringLiteral("(překryvy)")},
                            {53, 32, 13, QStringLiteral("Kateg.")}, {66, 32, 20, plocha}, {86, 24, 98, QStringLiteral("Bezlesí")},
                            {86, 32, 14, QStringLiteral("označení")}, {100, 32, 18, plocha}, {118, 32, 34, QStringLiteral("poznámka")},
                            {152, 28, 18, vymery ? QStringLiteral("Výměra") : QStringLiteral("Plocha")},
                            {152, 32, 18, QStringLiteral("porostu")}, {170, 24, 92, QStringLiteral("Jiné pozemky")},
                            {170, 32, 14, QStringLiteral("označení")}, {184, 32, 18, plocha}, {202, 32, 14, QStringLiteral("kultura")},
                            {216, 32, 34, QStringLiteral("poznámka")}, {250, 32, 12, QStringLiteral("ostatní")}};
    for (const THlava& t : hlavy)
        r.PageHeader.Add(Text(t.x, t.y, t.sirka, t.text, 8, {}, TReportAlignment::Centre));
    r.Detail.Height = kRadek;
    r.Detail.Add(Pole(h[0], 18, QStringLiteral("Katastr"), QString()));
    r.Detail.Add(Pole(h[1], 16, QStringLiteral("Vlastnik"), QString()));
    r.Detail.Add(Pole(h[2], 9, QStringLiteral("Odd"), QString()));
    r.Detail.Add(Pole(h[3], 5, QStringLiteral("Dil"), QString(), TReportAlignment::Left));
    r.Detail.Add(Pole(h[4], 5, QStringLiteral("Por"), QString(), TReportAlignment::Left));
    r.Detail.Add(Pole(h[5], 13, QStringLiteral("Kat"), QString(), TReportAlignment::Centre));
    r.Detail.Add(Pole(h[6], 20, QStringLiteral("Plo"), kMaska));
    // Seven columns come before the land columns, so their first border is h[7], at 86.
    SloupcePudy(r.Detail, h, 7);
    Svisle(r.Detail, h);
    r.Groups.resize(2);
    r.Groups[0].Key = QStringLiteral("TOdd");
    // The compartment ends with a rule at 1.2 in a footer 1.5 high. The height is set before
    // Svisle, which carries the column rules on through the footer.
    r.Groups[0].Footer.Height = 1.5;
    r.Groups[0].Footer.Add(Cara(0, 1.2, sirka, 0));
    Svisle(r.Groups[0].Footer, h);
    r.Groups[1].Key = QStringLiteral("Podtrz");
    StrankaCislo(r, false, sirka);
}

} // namespace sorvek
