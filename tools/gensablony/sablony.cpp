/*
 * Builds empty workbook templates (headings, fonts, number formats, borders and defined names) and
 * saves each as an .xltx file. A few shape functions, such as Seznam, Ukoly and Dotace, lay out a
 * family of reports; two tables map a file name to a function that builds one workbook on demand.
 * ZapisSablony hands both tables to ZapisDo, which creates the directory and builds and saves the
 * entries one by one. Row and column positions and the defined names are a contract with whatever
 * fills the templates in, so a heading, a name and a format that belong together have to move
 * together.
 */
#include "tools/gensablony/sablony.h"

#include "tools/gensablony/bunky.h"

#include "platform/office/cellref.h"
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"

#include <QDir>

#include <functional>
#include <map>

namespace gensablony {

namespace {

using platform::office::TWorkbook;
using platform::office::TWorksheet;

// A list relative to "Zacatek" (B6) with the column heads on row 5 from
// column A. "konec" lies `konec` rows below "Zacatek", under the first row
// the report writes, so that the rows inserted there move only what follows.
TWorkbook Seznam(const QString& titulek, const QStringList& hlavicky, std::function<void(TWorkbook&)> navic = {},
                 int konec = 1)
{
    // Rows 1 and 2 come from Hlavicka, rows 3 and 4 stay free for a caller's extras, the heads
    // take row 5 and the data starts on row 6.
    TWorkbook kniha;
    Hlavicka(kniha, titulek);
    TWorksheet& list = kniha.Sheet(1);
    // The list index is zero-based and columns start at 1, so entry 0 lands in column A. An empty
    // entry only holds its column's place.
    for (int i = 0; i < hlavicky.size(); ++i)
        list.SetText(5, i + 1, hlavicky[i]);
    Tucne(list, 5, 1, int(hlavicky.size()));
    // Column B, not A: in the lists built on kMisto, column A has a blank head and B6 is the first
    // cell under "Odd".
    Jmeno(kniha, QStringLiteral("Zacatek"), 6, 2);
    // With the default of 1 the name lies on B7. A value of 2 gives B8 and leaves rows 6 and 7
    // above it; the 8 of "SoubPoKtg" gives B14 and leaves rows 6 to 13.
    Jmeno(kniha, QStringLiteral("konec"), 6 + konec, 2);
    // An empty std::function tests false, so callers that need no extra step may pass {} to reach
    // the fourth parameter. The step runs last and sees the finished sheet.
    if (navic)
        navic(kniha);
    return kniha;
}

// Shared first six columns, A to F, of the lists that locate a storey. The blank first entry
// pushes "Odd" to column B, where Seznam puts "Zacatek"; dropping it would shift each head one
// column to the left of its data.
const QStringList kMisto{QString(), QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"),
                         QStringLiteral("PSK"), QStringLiteral("Etáž")};

// The heads passed in start at column G, the seventh, because kMisto fills A to F.
QStringList SMistem(const QStringList& dalsi) { return kMisto + dalsi; }

// The nature-protection list: prototypes on rows 6 to 18, rows from 20.
TWorkbook SkupinyOchrany()
{
    // Hlavicka is not used here, so this template carries no LHC or validity names; its cells can
    // be found by position only.
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(1, 1, QStringLiteral("Výpis lokalit ochrany přírody dle JPRL"));
    Tucne(list, 1, 1, 1);
    list.SetText(4, 1, QStringLiteral("Organizační jednotka"));
    // The map ties each text to its column, so column 2 can stay without a head. The temporary map
    // lives until the loop ends, which makes the references to its entries valid.
    for (const auto& [sloupec, text] : std::map<int, QString>{{3, QStringLiteral("Odd")},
                                                             {4, QStringLiteral("Dílce, porosty, skupiny")},
                                                             {5, QStringLiteral("Porostní půda")},
                                                             {6, QStringLiteral("Bezlesí")},
                                                             {7, QStringLiteral("Jiné pozemky")},
                                                             {8, QStringLiteral("Celkem PUPFL")},
                                                             {9, QStringLiteral("Ostatní")}})
        list.SetText(4, sloupec, text);
    Tucne(list, 4, 1, 9);
    // Bold belongs to the prototype rows themselves; rows 11 to 13, 15 and 16 among them stay in
    // the normal font. A prototype moved to another row needs its number changed here and in the
    // borders and formats below.
    for (int radek : {6, 7, 14, 17, 18})
        Tucne(list, radek, 1, 9);
    // The range is first row, first column, last row, last column: here the bottom edge of row 17
    // from A to I. Row 18 gets the same edge with a higher last argument, so the two rows stay
    // distinguishable.
    list.SetBorder({17, 1, 17, 9}, platform::office::TEdge::Bottom, platform::office::TLineStyle::Continuous, 2);
    list.SetBorder({18, 1, 18, 9}, platform::office::TEdge::Bottom, platform::office::TLineStyle::Continuous, 4);
    // Columns 5 to 9 are those headed from "Porostní půda" to "Ostatní". Rows 6 to 10 get no
    // number format here.
    for (int radek = 11; radek <= 18; ++radek)
        list.SetNumberFormat({radek, 5, radek, 9}, QStringLiteral("0.00"));
    return kniha;
}

// The sum of protected areas: headings on row 4, rows from 5.
TWorkbook PlochyOchrany()
{
    // Like SkupinyOchrany this skips Hlavicka and defines no names, so the heading row 4 and the
    // first data row 5 are fixed positions.
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(1, 1, QStringLiteral("Sumář lokalit ochrany přírody"));
    Tucne(list, 1, 1, 1);
    const QStringList hlavicky{QStringLiteral("Kód"),     QStringLiteral("Název"),        QStringLiteral("Porostní půda"),
                               QStringLiteral("Bezlesí"), QStringLiteral("Jiné pozemky"), QStringLiteral("Celkem PUPFL"),
                               QStringLiteral("Ostatní"), QStringLiteral("% z LHC")};
    for (int i = 0; i < hlavicky.size(); ++i)
        list.SetText(4, i + 1, hlavicky[i]);
    // The 8 is the number of heads in the list above, written by hand; a head added there needs it
    // raised as well.
    Tucne(list, 4, 1, 8);
    return kniha;
}

// Management sets by forest type: row 4 the totals, row 5 the prototype,
// row 6 above the first member, members from row 7.
TWorkbook LesniTypy()
{
    // Three blocks of three columns stand side by side, starting at columns 1, 4 and 7 and headed
    // on row 3. Here Hlavicka is used, so the unit's names exist on row 2.
    TWorkbook kniha;
    Hlavicka(kniha, QStringLiteral("Hospodářské soubory dle lesních typů"));
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(3, 1, QStringLiteral("CHS-LT"));
    list.SetText(3, 4, QStringLiteral("CHS-SLT"));
    list.SetText(3, 7, QStringLiteral("CHS"));
    list.SetText(4, 1, QStringLiteral("Celkem"));
    Tucne(list, 4, 1, 9);
    // Second column of each block, for example 4 + 1 = 5 for "CHS-SLT". Only the prototype row 5
    // is formatted, so member rows get the format only if they are made from it.
    for (int sloupec : {2, 5, 8})
        list.SetNumberFormat({5, sloupec, 5, sloupec}, QStringLiteral("0.00"));
    // Third column of each block, with one decimal place instead of two.
    for (int sloupec : {3, 6, 9})
        list.SetNumberFormat({5, sloupec, 5, sloupec}, QStringLiteral("0.0"));
    return kniha;
}

// The task lists: rows 1 to 4 the page header, 5 and 6 the column heads
// (the plan's ten years in columns 10 to 19 of row 6), 7 to 9 the rows of
// one task, 11 the total row.
TWorkbook Ukoly(const QString& titulek)
{
    // The page header is written here directly, since its labels sit in other cells than those of
    // Hlavicka. No defined name is set in this family, so rows and columns are the whole contract.
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(1, 1, titulek);
    list.SetText(1, 2, QStringLiteral("LHC:"));
    list.SetText(1, 15, QStringLiteral("Platnost:"));
    Tucne(list, 1, 1, 19);
    list.SetText(3, 2, QStringLiteral("Správa:"));
    list.SetText(3, 5, QStringLiteral("Revír:"));
    // Ten entries fill columns A to J, with blanks holding columns A and C. "Naléhavost" therefore
    // falls in column 9 and "Násobnost" in column 10, above the first of the year columns.
    const QStringList hlavicky{QString(),             QStringLiteral("Porost"),   QString(),
                               QStringLiteral("Věk"), QStringLiteral("Plocha"),   QStringLiteral("Zásoba"),
                               QStringLiteral("Výměra zásahu"), QStringLiteral("Objem"), QStringLiteral("Naléhavost"),
                               QStringLiteral("Násobnost")};
    for (int i = 0; i < hlavicky.size(); ++i)
        list.SetText(5, i + 1, hlavicky[i]);
    Tucne(list, 5, 1, 19);
    // Column 9 is directly left of the first year, which belongs in column 10; nineteen columns
    // are thus the full width used by the bold ranges and borders here.
    list.SetText(6, 9, QStringLiteral("Rok:"));
    list.SetBorder({6, 1, 6, 19}, platform::office::TEdge::Bottom, platform::office::TLineStyle::Continuous, 2);
    // A dotted line under row 9, the last of a task's three rows, parts one task from the next,
    // while the continuous line under row 6 closes the column heads.
    list.SetBorder({9, 1, 9, 19}, platform::office::TEdge::Bottom, platform::office::TLineStyle::Dotted, 1);
    list.SetNumberFormat({7, 4, 7, 4}, QStringLiteral("0.00"));
    list.SetNumberFormat({7, 6, 7, 6}, QStringLiteral("0.00"));
    // Column 6 on the total row has the same format as column 6 on row 7, so a total reads like
    // the values above it.
    list.SetNumberFormat({11, 6, 11, 6}, QStringLiteral("0.00"));
    Tucne(list, 11, 1, 19);
    return kniha;
}

// Shared by the three "DUV_TEZB" templates, which differ in file name and title alone.
TWorkbook DuvodyTezby(const QString& titulek)
{
    // Six place columns and five more make eleven, A to K. The extra step names B4, on the free
    // row between the unit header and the heads; it lies above "Zacatek", so rows inserted at
    // "konec" do not move it.
    return Seznam(titulek,
                  SMistem({QStringLiteral("Věk"), QStringLiteral("HS"), QStringLiteral("Důvod"), QStringLiteral("Plocha těžby"),
                           QStringLiteral("Objem těžby")}),
                  [](TWorkbook& k) { Jmeno(k, QStringLiteral("neuvedene_HS"), 4, 2); });
}

// A seed-stand form: the items below "Zacatek" (A6), the row-end marker
// on the row below it, the region in "kraj".
TWorkbook UznanePorosty(const QString& titulek, const QString& konec, const QStringList& hlavicky)
{
    // Unlike Seznam, the start name is on column A, because these forms have no blank or place
    // columns in front of their items.
    TWorkbook kniha;
    Hlavicka(kniha, titulek);
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(3, 1, QStringLiteral("Kraj:"));
    Jmeno(kniha, QStringLiteral("kraj"), 3, 2);
    for (int i = 0; i < hlavicky.size(); ++i)
        list.SetText(5, i + 1, hlavicky[i]);
    Tucne(list, 5, 1, int(hlavicky.size()));
    Jmeno(kniha, QStringLiteral("Zacatek"), 6, 1);
    // The marker's name is a parameter because the forms spell it two ways, "konec" and "Konec".
    // Keep the spelling of each entry in Sablony as it is.
    Jmeno(kniha, konec, 7, 1);
    return kniha;
}

// A subsidy list: column heads on row 4, rows from 5.
TWorkbook Dotace(const QString& titulek, const QStringList& hlavicky)
{
    // The heads sit on row 4, one row higher than in Seznam, and neither "Zacatek" nor "konec" is
    // defined; the data position is fixed at row 5.
    TWorkbook kniha;
    Hlavicka(kniha, titulek);
    TWorksheet& list = kniha.Sheet(1);
    for (int i = 0; i < hlavicky.size(); ++i)
        list.SetText(4, i + 1, hlavicky[i]);
    Tucne(list, 4, 1, int(hlavicky.size()));
    return kniha;
}

// A care plan: rows 1 to 3 deleted at the end, row 4 the page head, 5 the
// heading of a stand group, 6 the detail row, 7 to 9 spare.
TWorkbook PlanPece(const QString& titulek, const QStringList& hlavicky)
{
    // Hlavicka writes its title and names on rows 1 and 2, which are among the rows deleted at the
    // end. Whatever needs those names has to use them before the deletion.
    TWorkbook kniha;
    Hlavicka(kniha, titulek);
    TWorksheet& list = kniha.Sheet(1);
    // The offset is 2, not 1, so the first head goes to column B and column A stays without one.
    // Twelve heads reach column M, the eleven of "PlanPeceVyhl" column L.
    for (int i = 0; i < hlavicky.size(); ++i)
        list.SetText(4, i + 2, hlavicky[i]);
    // Bold runs to column 14 whatever the number of heads, and so does the border, which starts at
    // column B like the heads.
    Tucne(list, 4, 1, 14);
    list.SetBorder({4, 2, 4, 14}, platform::office::TEdge::Bottom, platform::office::TLineStyle::Continuous, 2);
    Tucne(list, 5, 1, 14);
    return kniha;
}

// The area-table workbooks: the column heads of the table on row 4, then
// pattern rows named as the program looks for them.
const QStringList kPlochoveSloupce{
    QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"), QStringLiteral("Bzl,JP"),
    QStringLiteral("Ost"), QStringLiteral("K.Ú."), QStringLiteral("Por.půda"), QStringLiteral("RP"),
    QStringLiteral("NC"), QStringLiteral("SK"), QStringLiteral("LS"), QStringLiteral("SP"), QStringLiteral("PE"),
    QStringLiteral("OP"), QStringLiteral("SS"), QStringLiteral("MA"), QStringLiteral("KA"), QStringLiteral("DB"),
    QStringLiteral("ZC"), QStringLiteral("VP"), QStringLiteral("HP"), QStringLiteral("ZP"), QStringLiteral("NP"),
    QStringLiteral("DJ"), QStringLiteral("PUPFL"), QStringLiteral("Ktg"), QStringLiteral("Mimo PUPFL")};

// Each pair in vzory is a defined name and the row it marks. The names always point to column A,
// so a row is identified by name and its columns by their place in kPlochoveSloupce.
TWorkbook PlochovaTabulka(const QString& titulek, const std::vector<std::pair<QString, int>>& vzory)
{
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    list.SetText(1, 1, titulek);
    Tucne(list, 1, 1, 1);
    Jmeno(kniha, QStringLiteral("nadpis"), 1, 1);
    // The 27 heads fill columns A to AA. Inserting one in the middle shifts all the columns after
    // it.
    for (int i = 0; i < kPlochoveSloupce.size(); ++i)
        list.SetText(4, i + 1, kPlochoveSloupce[i]);
    Tucne(list, 4, 1, int(kPlochoveSloupce.size()));
    // Defined names belong to one workbook, so "radek", "konec" and "celkem" can be used in both
    // area templates without a clash.
    for (const auto& [jmeno, radek] : vzory)
        Jmeno(kniha, jmeno, radek, 1);
    return kniha;
}

// The key is the file name without its extension. An entry added here reaches both JmenaSablon and
// ZapisSablony without further changes.
const std::map<QString, std::function<TWorkbook()>>& Sablony()
{
    // The table is built once, on the first call, and holds functions, not workbooks; a workbook
    // comes into being only when its function is called. Being a std::map it is ordered by key,
    // not as written here, and of two equal keys only the first would be kept, without any
    // warning.
    static const std::map<QString, std::function<TWorkbook()>> sablony{
        {QStringLiteral("porPoKtg"),
         [] {
             // With 2 as the last argument "konec" is on B8, so rows 6 and 7 both stay above the
             // inserted rows.
             return Seznam(QStringLiteral("Porosty dle kategorií"),
                           {QString(), QStringLiteral("Kategorie"), QStringLiteral("Odd"), QStringLiteral("Díl"),
                            QStringLiteral("Por"), QStringLiteral("Plocha"), QStringLiteral("Překryv")},
                           {}, 2);
         }},
        {QStringLiteral("SkOchrPrir"), SkupinyOchrany},
        {QStringLiteral("PlotabS"),
         [] {
             // Rows 5, 6 and 7: a stand line, an intermediate total, a compartment total.
             TWorkbook kniha = PlochovaTabulka(QStringLiteral("Přehledné sestavení ploch a výměr"),
                                               {{QStringLiteral("radek"), 5}, {QStringLiteral("konec"), 6},
                                                {QStringLiteral("celkem"), 7}});
             // The bold total row is the one difference in layout from "Plochovka"; it must match
             // the row given for "celkem" above.
             Tucne(kniha.Sheet(1), 7, 1, int(kPlochoveSloupce.size()));
             return kniha;
         }},
        {QStringLiteral("Plochovka"),
         [] {
             return PlochovaTabulka(QStringLiteral("Sumář"), {{QStringLiteral("radek"), 5}, {QStringLiteral("konec"), 6},
                                                             {QStringLiteral("celkem"), 7}});
         }},
        {QStringLiteral("PoKatastS"),
         [] {
             // Two blank heads put "ORP" in column C, so "Zacatek" on B6 is in a column without a
             // head.
             return Seznam(QStringLiteral("Plochy dle obcí s rozšířenou půs., katastrů a druhů pozemků"),
                           {QString(), QString(), QStringLiteral("ORP"), QStringLiteral("Katastr"),
                            QStringLiteral("Porostní půda"), QStringLiteral("Bezlesí"), QStringLiteral("Lesní pozemky"),
                            QStringLiteral("Jiné pozemky"), QStringLiteral("Celkem PUPFL"),
                            QStringLiteral("Ostatní pozemky")});
         }},
        {QStringLiteral("OchrPrSum"), PlochyOchrany},
        {QStringLiteral("SoubPoKtg"),
         [] { return Seznam(QStringLiteral("Hospodářské soubory dle kategorií"), {}, {}, 8); }},
        {QStringLiteral("EtKtgHS"),
         [] {
             // Three blanks hold columns A, B and D: "Kategorie" is in C, "HS" in E and the place
             // columns follow from F to J. The order differs from kMisto, so SMistem cannot serve
             // here.
             return Seznam(QStringLiteral("Etáže dle kategorií a hospodářských souborů"),
                           {QString(), QString(), QStringLiteral("Kategorie"), QString(), QStringLiteral("HS"),
                            QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"), QStringLiteral("PSK"),
                            QStringLiteral("Etáž"), QStringLiteral("Plocha")},
                           {}, 2);
         }},
        {QStringLiteral("HS_LT"), LesniTypy},
        {QStringLiteral("OddOrgUr"),
         [] {
             return Seznam(QStringLiteral("Oddělení dle organizačních jednotek"),
                           {QString(), QStringLiteral("Správa"), QStringLiteral("Revír"), QStringLiteral("Odd"),
                            QStringLiteral("Plocha")},
                           {}, 2);
         }},
        {QStringLiteral("Pror"),
         [] { return Seznam(QStringLiteral("Plánované prořezávky"), SMistem({QStringLiteral("Plocha"), QStringLiteral("Plocha PSK")})); }},
        {QStringLiteral("ProrNal"),
         [] {
             return Seznam(QStringLiteral("Naléhavé prořezávky"), SMistem({QStringLiteral("Plocha"), QStringLiteral("Plocha PSK")}));
         }},
        {QStringLiteral("Do40"),
         [] {
             return Seznam(QStringLiteral("Probírky do 40 let"), SMistem({QStringLiteral("Plocha"), QStringLiteral("Plocha PSK")}));
         }},
        {QStringLiteral("Do40Nal"),
         [] {
             return Seznam(QStringLiteral("Naléhavé probírky do 40 let"),
                           SMistem({QStringLiteral("Plocha"), QStringLiteral("Plocha PSK")}));
         }},
        {QStringLiteral("Nad40"),
         [] {
             return Seznam(QStringLiteral("Probírky nad 40 let"), SMistem({QStringLiteral("Plocha"), QStringLiteral("Plocha PSK")}));
         }},
        {QStringLiteral("Nad40Nal"),
         [] {
             return Seznam(QStringLiteral("Naléhavé probírky nad 40 let"),
                           SMistem({QStringLiteral("Plocha"), QStringLiteral("Plocha PSK")}));
         }},
        {QStringLiteral("VEL_TEZB"),
         [] {
             // The five additions take columns G to K, with "Objem těžby" last in K.
             return Seznam(QStringLiteral("Velké těžby"),
                           SMistem({QStringLiteral("Věk"), QStringLiteral("% těžby"), QStringLiteral("Plocha dle %"),
                                    QStringLiteral("Plocha těžby"), QStringLiteral("Objem těžby")}));
         }},
        {QStringLiteral("DUV_TEZBVse"), [] { return DuvodyTezby(QStringLiteral("Důvody těžby")); }},
        {QStringLiteral("DUV_TEZBPod80"), [] { return DuvodyTezby(QStringLiteral("Důvody těžby do 80 let")); }},
        {QStringLiteral("DUV_TEZB1ha"), [] { return DuvodyTezby(QStringLiteral("Důvody těžby nad 1 ha")); }},
        {QStringLiteral("MytZakm6"),
         [] {
             // Written out instead of using SMistem because column A has a head, "HS". "Odd" to
             // "Etáž" still fall in columns B to F as in kMisto.
             return Seznam(QStringLiteral("Mýtní etáže se zakmeněním do 6"),
                           {QStringLiteral("HS"), QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"),
                            QStringLiteral("PSK"), QStringLiteral("Etáž"), QStringLiteral("Zakm."), QStringLiteral("Plocha PSK"),
                            QStringLiteral("Zásoba"), QStringLiteral("Plocha těžby"), QStringLiteral("Objem těžby")});
         }},
        {QStringLiteral("Hol_vxyz"),
         [] { return Seznam(QStringLiteral("Holiny v, x, y, z"), SMistem({QStringLiteral("Plocha")})); }},
        {QStringLiteral("ZpZZasob"),
         [] {
             // "Způsob" takes column B and pushes the place columns one to the right of kMisto, to
             // C through G.
             return Seznam(QStringLiteral("Etáže dle způsobu zjištění zásoby"),
                           {QString(), QStringLiteral("Způsob"), QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"),
                            QStringLiteral("PSK"), QStringLiteral("Etáž"), QStringLiteral("Plocha PSK")});
         }},
        {QStringLiteral("VicEtSt1"),
         [] {
             return Seznam(QStringLiteral("Víceetážové porosty 1. věkového stupně"),
                           SMistem({QStringLiteral("Staré označení"), QStringLiteral("Plocha PSK"), QStringLiteral("Plocha etáže")}));
         }},
        {QStringLiteral("DrevHmot"),
         [] {
             return Seznam(QStringLiteral("Hmotnatost dřevin"),
                           SMistem({QStringLiteral("Dřevina"), QStringLiteral("Zast."), QStringLiteral("Hmotnatost")}));
         }},
        {QStringLiteral("Prirusty"),
         [] {
             return Seznam(QStringLiteral("Přírůsty dle kategorií, zvláštních statutů a HS"),
                           {QString(), QStringLiteral("Kategorie"), QStringLiteral("Zvl. statut"), QStringLiteral("HS"),
                            QStringLiteral("CBP"), QStringLiteral("PMP"), QStringLiteral("CPP"), QStringLiteral("Prům. věk")});
         }},
        {QStringLiteral("SKubTezDr"),
         [] {
             return Seznam(QString(), {QString(), QStringLiteral("Dřevina"), QStringLiteral("Věk. st."),
                                       QStringLiteral("Těžba"), QStringLiteral("Prům. tl."), QStringLiteral("Těžba dle %"),
                                       QStringLiteral("Prům. tl. dle %")});
         }},
        {QStringLiteral("ukTV"), [] { return Ukoly(QStringLiteral("Výchova")); }},
        {QStringLiteral("ukolyTez"), [] { return Ukoly(QStringLiteral("Těžby")); }},
        {QStringLiteral("ukTVdo40"), [] { return Ukoly(QStringLiteral("Výchova do 40 let")); }},
        {QStringLiteral("ukTVnad40"), [] { return Ukoly(QStringLiteral("Výchova nad 40 let")); }},
        {QStringLiteral("ukPror"), [] { return Ukoly(QStringLiteral("Prořezávky")); }},
        {QStringLiteral("PlanPece"),
         [] {
             // The blanks hold columns C, F and K. Column K is the one "PlanPece2" heads with
             // "Zásah", so the two plans agree column by column up to the last, M.
             return PlanPece(QStringLiteral("Plán péče - probírky"),
                             {QStringLiteral("Porost"), QString(), QStringLiteral("Plocha"), QStringLiteral("LT"), QString(),
                              QStringLiteral("MZD"), QStringLiteral("Dřevina"), QStringLiteral("Zast."), QStringLiteral("Věk"),
                              QString(), QStringLiteral("Naléhavost"), QStringLiteral("Probírka")});
         }},
        {QStringLiteral("PlanPece2"),
         [] {
             return PlanPece(QStringLiteral("Plán péče - probírky, těžby, zalesnění"),
                             {QStringLiteral("Porost"), QString(), QStringLiteral("Plocha"), QStringLiteral("LT"), QString(),
                              QStringLiteral("MZD"), QStringLiteral("Dřevina"), QStringLiteral("Zast."), QStringLiteral("Věk"),
                              QStringLiteral("Zásah"), QStringLiteral("Naléhavost"), QStringLiteral("Těžba")});
         }},
        {QStringLiteral("PlanPeceVyhl"),
         [] {
             return PlanPece(QStringLiteral("Plán péče dle vyhl. č. 60/2008 Sb."),
                             {QStringLiteral("Porost"), QStringLiteral("Etáž"), QStringLiteral("Plocha"), QStringLiteral("HS"),
                              QStringLiteral("Dřevina"), QStringLiteral("Zast."), QStringLiteral("Výška"), QString(),
                              QStringLiteral("Zásah"), QStringLiteral("Naléhavost"), QStringLiteral("Popis")});
         }},
        {QStringLiteral("Zachov_HS"),
         [] {
             // Thirteen heads, A to M. No blank leads the list, so "Odd" is in column A here, not
             // in B as in the lists made by Seznam.
             return Dotace(QStringLiteral("Porostní skupiny se zachovaným hospodářským souborem"),
                           {QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"), QStringLiteral("PSK"),
                            QStringLiteral("Plocha"), QStringLiteral("Katastr"), QStringLiteral("Parcela"), QStringLiteral("Etáž"),
                            QStringLiteral("Podíl"), QStringLiteral("HS"), QStringLiteral("Věk"), QStringLiteral("Obmýtí"),
                            QStringLiteral("Obn. doba")});
         }},
        {QStringLiteral("MZD_Kvetar"),
         [] {
             return Dotace(QStringLiteral("Porostní skupiny dle podílu MZD"),
                           {QStringLiteral("Odd"), QStringLiteral("Díl"), QStringLiteral("Por"), QStringLiteral("PSK"),
                            QStringLiteral("Plocha"), QStringLiteral("Katastr"), QStringLiteral("Parcela"), QStringLiteral("Etáž"),
                            QStringLiteral("Podíl"), QStringLiteral("Věk"), QStringLiteral("Zakm."), QStringLiteral("HS"),
                            QStringLiteral("Dřevina"), QStringLiteral("Přebytek MZD"), QStringLiteral("SLT"), QStringLiteral("LT"),
                            QStringLiteral("Min. MZD"), QStringLiteral("Zast.")});
         }},
        {QStringLiteral("posudek"),
         [] {
             return UznanePorosty(QStringLiteral("Žádost o posouzení zdroje reprodukčního materiálu"), QStringLiteral("konec"),
                                  {QStringLiteral("Dřevina"), QStringLiteral("Staré označení")});
         }},
        {QStringLiteral("uznani_identif"),
         [] {
             // Here the marker is spelled "Konec" with a capital letter, as in "uznani_selekt";
             // both "posudek" forms pass it in lower case.
             return UznanePorosty(QStringLiteral("Uznání zdroje identifikovaného reprodukčního materiálu"),
                                  QStringLiteral("Konec"), {QStringLiteral("Oblast provenience")});
         }},
        {QStringLiteral("uznani_selekt"),
         [] {
             return UznanePorosty(QStringLiteral("Uznání zdroje selektovaného reprodukčního materiálu"),
                                  QStringLiteral("Konec"), {QStringLiteral("Evidenční číslo")});
         }},
        {QStringLiteral("posudek_lomdar"),
         [] {
             return UznanePorosty(QStringLiteral("Žádost o posouzení zdroje reprodukčního materiálu"), QStringLiteral("konec"),
                                  {QStringLiteral("Dřevina"), QStringLiteral("Staré označení")});
         }},
    };
    return sablony;
}

// The management book into a workbook: the model rows of the right page
// (stand heading 2-6, group 7-8, storey 9-12, line 13) and of the left
// page (15-19, 20-21, 22-25, 26), their labels where the program changes
// them by its options.
TWorkbook VzorKnihy()
{
    // The left page repeats the right one 13 rows lower: the heading on row 3 returns on row 16,
    // the group on row 7 on row 20, the storey on row 9 on row 22. Columns differ between the
    // pages, so a moved label has to be placed on each page separately.
    TWorkbook kniha;
    TWorksheet& list = kniha.Sheet(1);
    // Writes one row from pairs of column and text. The literals are plain char strings with Czech
    // letters, hence fromUtf8; a Latin-1 conversion would garble them.
    auto texty = [&](int radek, std::initializer_list<std::pair<int, const char*>> bunky) {
        for (const auto& [sloupec, text] : bunky)
            list.SetText(radek, sloupec, QString::fromUtf8(text));
    };
    // Right page.
    texty(3, {{7, "Majitel:"}, {16, "LO:"}, {32, "LHC:"}, {40, "Platnost:"}, {58, "Strana:"}, {70, "Oddělení:"}});
    texty(4, {{9, "Kategorie:"}, {17, "Zvl.St.:"}, {35, "Pásmo:"}, {40, "LS(LZ):"}, {51, "Revír:"}, {68, "Díl.:"},
              {70, "Por.:"}});
    texty(5, {{9, "Popis:"}});
    texty(7, {{9, "Por.skupina:"}, {22, "Plocha:"}, {28, "LT:"}, {34, "ORP:"}, {46, "KÚ:"}});
    texty(9, {{9, "Etáž:"}, {15, "Parc.pl.:"}, {26, "Skut.pl.:"}, {42, "Kód maj.:"}, {50, "Model.těž.%:"},
              {58, "Obmýtí/Obn.d.:"}, {69, "MZD:"}});
    // Labels such as "Pl.", "Nal." and "Obj." occur several times in this row, so only the column
    // tells them apart. Each column here is five higher than its counterpart on row 23, for
    // example "HS" in 9 and 4.
    texty(10, {{9, "HS"}, {11, "Věk"}, {13, "Zakm."}, {15, "Dř."}, {17, "Zast."}, {19, "Tl."}, {21, "Výš."},
               {23, "Hmot."}, {26, "Bon.A"}, {28, "Bon.R"}, {32, "Gen."}, {34, "Druh"}, {36, "%"}, {38, "Im."},
               {40, "Na 1ha"}, {42, "Souše"}, {45, "Celkem"}, {48, "Nal."}, {50, "Pl."}, {53, "Obj."},
               {55, "Pl."}, {58, "Obj."}, {60, "Nal."}, {62, "Pl."}, {65, "Druh"}, {67, "Dř."}, {69, "%"},
               {71, "Pl."}});
    // Left page.
    texty(16, {{14, "Majitel:"}, {25, "LO:"}, {39, "LHC:"}, {47, "Platnost:"}, {65, "Strana:"}, {1, "Oddělení:"}});
    // On the left page the numbers of the stand go to the left edge: "Díl.:" and "Por.:" are in
    // columns 1 and 5, against 68 and 70 on the right page.
    texty(17, {{1, "Díl.:"}, {5, "Por.:"}, {16, "Kategorie:"}, {26, "Zvl.St.:"}, {42, "Pásmo:"}, {47, "LS(LZ):"},
               {58, "Revír:"}});
    texty(18, {{4, "Popis:"}});
    texty(20, {{4, "Por.skupina:"}, {15, "Plocha:"}, {23, "LT:"}, {29, "ORP:"}, {41, "KÚ:"}});
    texty(22, {{4, "Etáž:"}, {10, "Parc.pl.:"}, {21, "Skut.pl.:"}, {37, "Kód maj.:"}, {45, "Model.těž.%:"},
               {53, "Obmýtí/Obn.d.:"}, {64, "MZD:"}});
    // The same labels in the same order as on row 10, each five columns further left, ending at 66
    // instead of 71.
    texty(23, {{4, "HS"}, {6, "Věk"}, {8, "Zakm."}, {10, "Dř."}, {12, "Zast."}, {14, "Tl."}, {16, "Výš."},
               {18, "Hmot."}, {21, "Bon.A"}, {23, "Bon.R"}, {27, "Gen."}, {29, "Druh"}, {31, "%"}, {33, "Im."},
               {35, "Na 1ha"}, {37, "Souše"}, {40, "Celkem"}, {43, "Nal."}, {45, "Pl."}, {48, "Obj."},
               {50, "Pl."}, {53, "Obj."}, {55, "Nal."}, {57, "Pl."}, {60, "Druh"}, {62, "Dř."}, {64, "%"},
               {66, "Pl."}});
    // The first label row of each of the three blocks, on both pages; 3, 7 and 9 plus 13 give 16,
    // 20 and 22. The bold spans all 72 columns, so cells filled in between the labels are bold
    // too.
    for (int radek : {3, 7, 9, 16, 20, 22})
        Tucne(list, radek, 1, 72);
    return kniha;
}

// Kept apart from Sablony because these files go to another directory; their names are therefore
// absent from what JmenaSablon returns.
const std::map<QString, std::function<TWorkbook()>>& SablonyKnih()
{
    static const std::map<QString, std::function<TWorkbook()>> sablony{{QStringLiteral("vzorPok1"), VzorKnihy}};
    return sablony;
}

// Saves each entry of the table into adresar and stops at the first failure. Files saved before it
// stay on disk, so false can leave a partly filled directory. chyba is set only together with
// false.
bool ZapisDo(const QString& adresar, const std::map<QString, std::function<TWorkbook()>>& sablony, QString& chyba)
{
    // mkpath also creates missing parent directories and succeeds when the directory already
    // exists, so a repeated run passes here.
    if (!QDir().mkpath(adresar)) {
        chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(adresar);
        return false;
    }
    // Runs in key order, with capitals before small letters: in Sablony "DUV_TEZB1ha" comes first
    // and "uznani_selekt" last.
    for (const auto& [jmeno, vytvor] : sablony) {
        try {
            // Building and saving are both inside the try, so a TOfficeError from either becomes a
            // message. Other exceptions pass through to the caller.
            vytvor().Save(QDir(adresar).filePath(jmeno + QStringLiteral(".xltx")));
        } catch (const platform::office::TOfficeError& e) {
            chyba = QString::fromUtf8(e.what());
            return false;
        }
    }
    return true;
}

} // namespace

// Reads the keys alone; no workbook is built and no file touched. The names come sorted and
// without ".xltx".
QStringList JmenaSablon()
{
    QStringList jmena;
    for (const auto& [jmeno, _] : Sablony())
        jmena << jmeno;
    return jmena;
}

// Returns false with the message in chyba as soon as one of the two directories fails.
bool ZapisSablony(const QString& adresar, QString& chyba)
{
    // The && keeps the book templates from being written when the first set failed, which also
    // preserves its message. The second directory is a sibling of the first: "out/sablony" gives
    // "out/sablony/../sablonyKnih", which cleanPath shortens to "out/sablonyKnih". So the call
    // also writes outside adresar, into its parent.
    return ZapisDo(adresar, Sablony(), chyba) &&
           ZapisDo(QDir::cleanPath(QDir(adresar).filePath(QStringLiteral("../sablonyKnih"))), SablonyKnih(), chyba);
}

} // namespace gensablony
