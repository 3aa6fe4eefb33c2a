/*
 * Exercises the workbook API from two sides. Some tests save a book and let a Python script with
 * openpyxl report the file's contents as JSON; others question the API itself, right after the
 * edits or after loading the file again. Rows, columns and sheet positions count from 1, and a
 * range is written as first row, first column, last row, last column. FillAndReadBack carries the
 * shared round trip of the two template tests, while the other tests build their own data. Files
 * live in a temporary directory that goes away with its scope.
 */
#include "platform/office/officeerror.h"
#include "platform/office/tests/officereaders.h"
#include "platform/office/workbook.h"

#include "platform/zip/ziparchive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::office;
using platform::office::testing::RunPython;

namespace {

// A template as a user makes one in a spreadsheet program.
const char* kMakeTemplate = R"py(
import sys, openpyxl
from openpyxl.styles import Font, PatternFill, Border, Side
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "List1"
ws["A1"] = "Hlavička sestavy"
ws.merge_cells("A1:D1")
ws["A3"] = "Řádek vzoru"
ws["A3"].font = Font(name="Arial CE", size=10, bold=True)
ws["A3"].fill = PatternFill("solid", fgColor="FFFFFF00")
ws["B3"].border = Border(bottom=Side(style="thin"))
ws.row_dimensions[3].height = 25
ws["C5"] = "=SUM(C3:C4)"
ws.column_dimensions["A"].width = 30
wb.defined_names.append(DefinedName("Suma", attr_text="List1!$C$5"))
wb.defined_names.append(DefinedName("Nazev", attr_text="List1!$B$2"))
ws.print_title_rows = "1:2"
ws.page_setup.orientation = "landscape"
ws.oddHeader.center.text = "Hlavička stránky"
s2 = wb.create_sheet("Souhrn")
s2["A1"] = "=List1!C5"
wb.template = sys.argv[1].endswith(".xltx")
wb.save(sys.argv[1])
print("{}")
)py";

// The cells listed in this script follow the edits in FillAndReadBack, so an assertion on another
// cell needs its address added here first. Content types and the recalculation flag are taken from
// the raw package parts, not from openpyxl's objects.
const char* kReadBack = R"py(
import sys, json, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb["List1"]
def border(c): return ws[c].border.bottom.style
out = {
 "sheets": wb.sheetnames,
 "cells": {c: ws[c].value for c in ["A1","B2","A4","C3","C4","C6","A8","C9","A11"]},
 "souhrn": wb["Souhrn"]["A1"].value,
 "merges": sorted(str(m) for m in ws.merged_cells.ranges),
 "fontA4": [ws["A4"].font.name, ws["A4"].font.b, ws["A4"].font.sz],
 "fillA4": ws["A4"].fill.fgColor.rgb, "fillA8": ws["A8"].fill.fgColor.rgb, "fillD2": ws["D2"].fill.fgColor.rgb,
 "borderB4": border("B4"), "borderB8": border("B8"), "borderC2": border("C2"), "borderE2": border("E2"),
 "heights": [ws.row_dimensions[4].height, ws.row_dimensions[8].height, ws.row_dimensions[2].height],
 "width": ws.column_dimensions["A"].width,
 "names": {n.name: n.attr_text for n in wb.defined_names.definedName},
 "titles": ws.print_title_rows,
 "orientation": ws.page_setup.orientation,
 "header": ws.oddHeader.center.text,
 "breaks": [b.id for b in ws.row_breaks.brk],
 "format": ws["C5"].number_format,
}
z = zipfile.ZipFile(sys.argv[1])
out["types"] = z.read("[Content_Types].xml").decode()
out["calc"] = "fullCalcOnLoad" in z.read("xl/workbook.xml").decode()
print(json.dumps(out, ensure_ascii=False))
)py";

// The extension of templateName decides what is tested: kMakeTemplate saves a real template for
// .xltx and a plain workbook otherwise. The function returns a value, so it can use EXPECT macros
// but not ASSERT ones, which need a void function.
QJsonObject FillAndReadBack(const QString& templateName)
{
    QTemporaryDir dir;
    const QString templ = dir.filePath(templateName);
    RunPython(QString::fromUtf8(kMakeTemplate), {templ});
    TWorkbook book = TWorkbook::Load(templ);
    // These checks run before anything is changed, so a loss while loading shows up apart from one
    // caused by editing or saving.
    EXPECT_EQ(book.SheetCount(), 2);
    TWorksheet& sheet = *book.SheetByName(QStringLiteral("List1"));
    EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("Hlavička sestavy"));
    EXPECT_EQ(sheet.Formula(5, 3), QStringLiteral("=SUM(C3:C4)"));
    EXPECT_EQ(sheet.RowHeight(3), 25);

    // Nazev refers to B2, so the text lands in row 2, above the row inserted below, and stays
    // there.
    auto name = book.NamePosition(QStringLiteral("Nazev"));
    EXPECT_TRUE(name);
    name->first->SetText(name->second.Row, name->second.Column, QStringLiteral("Lesní celek Žďár"));
    // The numbers go in while the sum still sits in C5. The insertion then has to carry them to C4
    // and C5 and turn =SUM(C3:C4) into =SUM(C4:C5) in C6.
    sheet.SetNumber(3, 3, 1.5);
    sheet.SetNumber(4, 3, 2.25);
    // Set on C4 but read back from C5, since the insertion must move formats together with values.
    sheet.SetNumberFormat({4, 3, 4, 3}, QStringLiteral("0.00"));
    sheet.InsertRows(3);  // the styled row moves to 4, the sum to C6
    // The copy brings the height, fill and border of row 4 along. The text set next replaces only
    // the content of A8, so the new words must appear on the copied fill.
    sheet.CopyRows(4, 4, sheet, 8);
    sheet.SetText(8, 1, QStringLiteral("Kopie řádku"));
    // The offsets count from the cell that holds the formula: three rows up from C9 in the same
    // column is C6, so the file must contain =C6*2.
    sheet.SetFormulaR1C1(9, 3, QStringLiteral("=R[-3]C*2"));
    sheet.Merge({11, 1, 11, 3});
    sheet.SetText(11, 1, QStringLiteral("Sloučeno"));
    // The border spans C2 to E2, while the fill touches D2 alone. Changing D2 must leave the
    // borders of its neighbours C2 and E2 as they were.
    sheet.SetBorder({2, 3, 2, 5}, TEdge::Bottom, TLineStyle::Dotted);
    sheet.SetFill({2, 4, 2, 4}, QStringLiteral("FF00FF00"));
    sheet.SetRowHeight(2, 30);
    // The API names the row that starts the new page, while the file stores the row before the
    // break, so 10 here is read back as 9.
    sheet.AddPageBreak(10);
    const QString out = dir.filePath(QStringLiteral("vysledek.xlsx"));
    book.Save(out);
    return RunPython(QString::fromUtf8(kReadBack), {out}).object();
}

} // namespace

// All expected addresses are those after InsertRows(3): the content of row 3 and below has moved
// down by one, rows 1 and 2 have not.
TEST(Workbook, TemplateFilledThroughTheApiReadsBackWithOpenpyxl)
{
    const QJsonObject read = FillAndReadBack(QStringLiteral("vzor.xlsx"));
    EXPECT_EQ(read["sheets"].toArray(), (QJsonArray{"List1", "Souhrn"}));
    const QJsonObject cells = read["cells"].toObject();
    EXPECT_EQ(cells["A1"].toString(), QStringLiteral("Hlavička sestavy"));
    EXPECT_EQ(cells["B2"].toString(), QStringLiteral("Lesní celek Žďár"));
    EXPECT_EQ(cells["A4"].toString(), QStringLiteral("Řádek vzoru"));
    EXPECT_EQ(cells["C4"].toDouble(), 1.5);
    EXPECT_EQ(cells["C6"].toString(), QStringLiteral("=SUM(C4:C5)"));
    EXPECT_EQ(cells["A8"].toString(), QStringLiteral("Kopie řádku"));
    EXPECT_EQ(cells["C9"].toString(), QStringLiteral("=C6*2"));
    // A formula on another sheet has to follow the insertion too: =List1!C5 becomes =List1!C6.
    EXPECT_EQ(read["souhrn"].toString(), QStringLiteral("=List1!C6"));
    // The script sorts the ranges as text, which puts A11:C11 before A1:D1 because the digit 1
    // sorts before the colon.
    EXPECT_EQ(read["merges"].toArray(), (QJsonArray{"A11:C11", "A1:D1"}));
    EXPECT_EQ(read["fontA4"].toArray(), (QJsonArray{"Arial CE", true, 10}));
    EXPECT_EQ(read["fillA4"].toString(), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(read["fillA8"].toString(), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(read["fillD2"].toString(), QStringLiteral("FF00FF00"));
    EXPECT_EQ(read["borderB4"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(read["borderB8"].toString(), QStringLiteral("thin"));
    EXPECT_EQ(read["borderC2"].toString(), QStringLiteral("dotted"));
    EXPECT_EQ(read["borderE2"].toString(), QStringLiteral("dotted"));
    // Rows 4, 8 and 2 in that order: the height moved by the insertion, the one copied with its
    // row and the one set directly.
    EXPECT_EQ(read["heights"].toArray(), (QJsonArray{25, 25, 30}));
    EXPECT_EQ(read["width"].toDouble(), 30);
    const QJsonObject names = read["names"].toObject();
    // Suma pointed at C5, below the insertion, and moves by one row; Nazev lies above it and keeps
    // its address.
    EXPECT_EQ(names["Suma"].toString(), QStringLiteral("List1!$C$6"));
    EXPECT_EQ(names["Nazev"].toString(), QStringLiteral("List1!$B$2"));
    EXPECT_EQ(read["titles"].toString(), QStringLiteral("1:2"));
    EXPECT_EQ(read["orientation"].toString(), QStringLiteral("landscape"));
    EXPECT_EQ(read["header"].toString(), QStringLiteral("Hlavička stránky"));
    EXPECT_EQ(read["breaks"].toArray(), (QJsonArray{9}));
    EXPECT_EQ(read["format"].toString(), QStringLiteral("0.00"));
    // With this flag the spreadsheet program computes the formulas on opening, so the results need
    // not be current in the file.
    EXPECT_TRUE(read["calc"].toBool());
}

// A loaded .xltx carries the template content type. Saving as .xlsx has to replace it with the
// workbook type, or the extension and the content would disagree. The sum in C6 shows that the
// edits work on a template as well.
TEST(Workbook, TemplateSavesAsAWorkbook)
{
    const QJsonObject read = FillAndReadBack(QStringLiteral("vzor.xltx"));
    EXPECT_TRUE(read["types"].toString().contains(QStringLiteral("spreadsheetml.sheet.main+xml")));
    EXPECT_FALSE(read["types"].toString().contains(QStringLiteral("template")));
    EXPECT_EQ(read["cells"].toObject()["C6"].toString(), QStringLiteral("=SUM(C4:C5)"));
}

// The order of steps matters: the cases append sheets after List1, then První goes in front and
// pushes List1 to position 2, where it is renamed and afterwards filled with cells.
TEST(Workbook, NewBookSheetsNamesFontsAndRuns)
{
    TWorkbook book;
    ASSERT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(book.Sheet(1).Name(), QStringLiteral("List1"));
    struct Case {
        const char* wanted;
        const char* given;
    };
    // The rows depend on each other, as the sheets stay in the book. The second name clashes with
    // the first when case is ignored and gets a number; the long one is cut to 31 characters; the
    // empty one becomes List, which differs from the existing List1.
    const Case cases[] = {
        {"Seznam HS", "Seznam HS"},
        {"seznam hs", "seznam hs (2)"},
        {"a/b:c*d?[e]", "a_b_c_d__e_"},
        {"Velmi dlouhý název listu, který nelze mít", "Velmi dlouhý název listu, který"},
        {"", "List"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(book.AddSheet(QString::fromUtf8(c.wanted)).Name(), QString::fromUtf8(c.given)) << c.wanted;
    book.InsertSheet(1, QStringLiteral("První"));
    EXPECT_EQ(book.Sheet(1).Name(), QStringLiteral("První"));
    book.RenameSheet(2, QStringLiteral("Tabulka_1"));
    EXPECT_THROW(book.Sheet(99), TOfficeError);

    TWorksheet& sheet = book.Sheet(2);
    sheet.SetText(1, 1, QStringLiteral("Porost 12A"));
    // Characters count from 1, so start 8 and length 3 pick 12A out of "Porost 12A". The first
    // seven characters, with the space, form a run of their own.
    sheet.SetCharactersFont(1, 1, 8, 3, TFontSpec{QStringLiteral("Arial CE"), 12, true});
    // The font is set before the text, so SetText has to keep the format the cell already has; A2
    // is read back as italic Arial CE.
    sheet.SetFont({2, 1, 2, 2}, TFontSpec{QStringLiteral("Arial CE"), 10, false, true});
    sheet.SetText(2, 1, QStringLiteral("dlouhý text sloupce"));
    sheet.AutoFitColumn(1);
    sheet.SetNumber(3, 2, 0.000001);
    // Only a lower bound is checked: the longest text in the column has 19 characters, so a fitted
    // column must be wider than 15.
    EXPECT_GT(sheet.ColumnWidth(1), 15);
    EXPECT_EQ(sheet.LastUsedCell(), (TCellRef{3, 2}));
    book.SetName(QStringLiteral("Kotva"), QStringLiteral("'Tabulka_1'!$B$3"));
    // The lookup ignores case, takes the quotes off the sheet name and turns $B$3 into row 3,
    // column 2.
    EXPECT_EQ(book.NamePosition(QStringLiteral("kotva"))->second, (TCellRef{3, 2}));
    EXPECT_FALSE(book.NamePosition(QStringLiteral("chybi")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("novy.xlsx"));
    book.Save(path);
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb["Tabulka_1"]
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps({"sheets": wb.sheetnames, "a1": ws["A1"].value, "a2": [ws["A2"].font.name, ws["A2"].font.i],
  "b3": ws["B3"].value, "strings": z.read("xl/sharedStrings.xml").decode(),
  "name": wb.defined_names["Kotva"].attr_text}, ensure_ascii=False))
)py"),
                                       {path})
                                 .object();
    // List1 is absent because it became Tabulka_1, and the appended sheets keep the order of the
    // cases.
    EXPECT_EQ(read["sheets"].toArray(),
              (QJsonArray{"První", "Tabulka_1", "Seznam HS", "seznam hs (2)", "a_b_c_d__e_", "Velmi dlouhý název listu, který", "List"}));
    EXPECT_EQ(read["a1"].toString(), QStringLiteral("Porost 12A"));
    EXPECT_EQ(read["a2"].toArray(), (QJsonArray{"Arial CE", true}));
    EXPECT_EQ(read["b3"].toDouble(), 0.000001);
    // Compares the raw XML text, so the order of the run properties is part of the check: the bold
    // mark comes directly before the size.
    EXPECT_TRUE(read["strings"].toString().contains(QStringLiteral("<r><rPr><b/><sz val=\"12\"/>")));
    EXPECT_TRUE(read["strings"].toString().contains(QStringLiteral(">12A</t>")));
    EXPECT_EQ(read["name"].toString(), QStringLiteral("'Tabulka_1'!$B$3"));
    // Read back by ourselves: the runs survive.
    TWorkbook again = TWorkbook::Load(path);
    const TCell* cell = again.Sheet(2).Cell(1, 1);
    ASSERT_TRUE(cell);
    // An ASSERT, because the lines below index the second run and would read past the end if there
    // were only one.
    ASSERT_EQ(cell->Runs.size(), 2);
    EXPECT_EQ(cell->Runs[1].Text, QStringLiteral("12A"));
    EXPECT_TRUE(cell->Runs[1].Font->Bold);
}

// The style name sets all three flags at once. Bold starts as true, so Kurzíva, Regular, Obyčejné
// and Underline pass only if the function also clears what the name does not mention.
TEST(Workbook, FontStyleNamesInCzechAndEnglish)
{
    struct Case {
        const char* name;
        bool bold, italic, underline;
    };
    const Case cases[] = {
        {"Tučné", true, false, false},  {"Kurzíva", false, true, false}, {"Tučné kurzíva", true, true, false},
        {"Bold Italic", true, true, false}, {"Regular", false, false, false}, {"Obyčejné", false, false, false},
        {"Underline", false, false, true},
    };
    for (const Case& c : cases) {
        TFontSpec font;
        font.Bold = true;  // replaced, not added to
        ApplyFontStyleName(font, QString::fromUtf8(c.name));
        EXPECT_EQ(font.Bold, c.bold) << c.name;
        EXPECT_EQ(font.Italic, c.italic) << c.name;
        EXPECT_EQ(font.Underline, c.underline) << c.name;
    }
}

TEST(Workbook, DeletingRowsMovesMergesNamesAndBreaks)
{
    TWorkbook book;
    TWorksheet& sheet = book.Sheet(1);
    // Each row holds its own number, so a value tells which row it came from: once rows 3 and 4
    // are gone, row 3 holds 5.
    for (int r = 1; r <= 10; ++r)
        sheet.SetNumber(r, 1, r);
    // The formula itself moves from B10 to B8. Its range loses two rows and shrinks from A1:A9 to
    // A1:A7, while the single reference A3 pointed into the deleted rows and becomes #REF!.
    sheet.SetFormula(10, 2, QStringLiteral("=SUM(A1:A9)+A3"));
    sheet.Merge({8, 1, 9, 2});
    // A2:A4 loses two of its three rows, and a single cell is no merge, so this range has to
    // disappear. A8:B9 lies below the deletion and only moves, to A6:B7.
    sheet.Merge({2, 1, 4, 1});
    sheet.AddPageBreak(7);
    sheet.SetRowHeight(9, 40);
    book.SetName(QStringLiteral("Dole"), QStringLiteral("List1!$A$9"));
    sheet.DeleteRows(3, 4);
    EXPECT_EQ(sheet.Number(3, 1), 5);
    EXPECT_EQ(sheet.Formula(8, 2), QStringLiteral("=SUM(A1:A7)+#REF!"));
    EXPECT_EQ(sheet.Merges(), (std::vector<TRange>{{6, 1, 7, 2}}));
    // Everything below the deleted rows moves up by two: the break from 7 to 5, the height from
    // row 9 to 7 and the name from $A$9 to $A$7.
    EXPECT_EQ(sheet.PageBreaks(), std::vector<int>{5});
    EXPECT_EQ(sheet.RowHeight(7), 40);
    EXPECT_EQ(book.Names()[0].RefersTo, QStringLiteral("List1!$A$7"));
}

TEST(Workbook, DeletedRangesPullCellsUpOrLeftByTheirShape)
{
    TWorkbook book;
    TWorksheet& sheet = book.Sheet(1);
    // Each cell holds its own address as text, so after a move the text shows where the cell came
    // from.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            sheet.SetText(r, c, A1(r, c));
    // One row by two columns, so only columns B and C close up: B3 goes to B2, C4 to C3, B4 is
    // left empty and D2 stays in place.
    sheet.DeleteRange({2, 2, 2, 3});  // wide: up
    EXPECT_EQ(sheet.Text(2, 2), QStringLiteral("B3"));
    EXPECT_EQ(sheet.Text(3, 3), QStringLiteral("C4"));
    EXPECT_EQ(sheet.Text(4, 2), QString());
    EXPECT_EQ(sheet.Text(2, 4), QStringLiteral("D2"));
    // Two rows by one column, so rows 1 and 2 slide left and row 3 stays. Row 2 reads A2, B3, C3,
    // D2 after the previous step, which puts D2 in column 3.
    sheet.DeleteRange({1, 1, 2, 1});  // tall: left
    EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("B1"));
    EXPECT_EQ(sheet.Text(2, 3), QStringLiteral("D2"));
    EXPECT_EQ(sheet.Text(3, 1), QStringLiteral("A3"));
    // Column 16384 is the last one of a sheet, so the rows below move up. The old row 2 has begun
    // with B3 since the step before.
    sheet.DeleteRange({1, 1, 1, 16384});  // a whole row
    EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("B3"));
}

// A sheet may bind the main namespace to a prefix. The row and the merge that saving adds must
// belong to the same namespace, or openpyxl would not find them among the sheet's elements.
TEST(Workbook, PrefixedSheetXmlStaysInItsNamespace)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.Sheet(1).SetText(1, 1, QStringLiteral("a"));
    const QString path = dir.filePath(QStringLiteral("x.xlsx"));
    book.Save(path);
    // The sheet as a generator that prefixes the main namespace writes it.
    platform::zip::TZipArchive archive = platform::zip::TZipArchive::Load(path);
    // Only the sheet part is swapped; the other parts stay as Save wrote them, so the package
    // still opens as a workbook. The margins after the data matter for the merge added later,
    // because the schema wants merged cells before them.
    archive.SetEntry(QStringLiteral("xl/worksheets/sheet1.xml"),
                     "<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<x:sheetData><x:row r=\"1\"><x:c r=\"A1\"><x:v>5</x:v></x:c></x:row></x:sheetData>"
                     "<x:pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
                     "</x:worksheet>");
    archive.Save(path);
    TWorkbook prefixed = TWorkbook::Load(path);
    EXPECT_EQ(prefixed.Sheet(1).Number(1, 1), 5);
    prefixed.Sheet(1).SetNumber(2, 1, 7);
    prefixed.Sheet(1).Merge({3, 1, 3, 2});
    prefixed.Save(path);
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({"a": [ws["A1"].value, ws["A2"].value], "m": [str(m) for m in ws.merged_cells.ranges]}))
)py"),
                                       {path})
                                 .object();
    EXPECT_EQ(read["a"].toArray(), (QJsonArray{5, 7}));
    EXPECT_EQ(read["m"].toArray(), QJsonArray{"A3:B3"});
}

TEST(Workbook, KeptRangesFollowInsertedAndDeletedRows)
{
    QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("ranges.xlsx"));
    RunPython(QStringLiteral(R"py(
import sys, openpyxl
from openpyxl.formatting.rule import CellIsRule
from openpyxl.worksheet.datavalidation import DataValidation
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "List1"
ws.conditional_formatting.add("C3:C10", CellIsRule(operator="greaterThan", formula=["$B$3"]))
dv = DataValidation(type="whole", operator="between", formula1="1", formula2="9"); dv.add("D3:D5"); dv.add("E2")
ws.add_data_validation(dv)
ws["A3"] = "odkaz"; ws["A3"].hyperlink = "https://example.org/"
ws.auto_filter.ref = "A2:E10"
wb.save(sys.argv[1]); print("{}")
)py"),
              {templ});
    // Insertion and deletion partly cancel out. C3:C10 goes through C4:C11 back to C3:C10, and the
    // rule's $B$3 through $B$4 back to $B$3. The filter does not return to its start: A2:E10
    // becomes A3:E11, then loses its first row and ends as A3:E10.
    TWorkbook book = TWorkbook::Load(templ);
    book.Sheet(1).InsertRows(2);      // everything from row 2 down moves
    book.Sheet(1).DeleteRows(3, 3);   // the old row 2: E2's validation goes
    const QString out = dir.filePath(QStringLiteral("out.xlsx"));
    book.Save(out);
    book.Save(out);  // saved twice, moved once
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cf = [(str(r.sqref), [x.formula for x in r.rules]) for r in ws.conditional_formatting]
print(json.dumps({"cf": str(cf[0][0]), "cfFormula": cf[0][1][0][0],
  "dv": sorted(str(d.sqref) for d in ws.data_validations.dataValidation),
  "link": [h.ref for h in ws._hyperlinks] or [ws["A3"].hyperlink.ref if ws["A3"].hyperlink else None],
  "filter": ws.auto_filter.ref}))
)py"),
                                       {out})
                                 .object();
    EXPECT_EQ(read["cf"].toString(), QStringLiteral("C3:C10"));
    EXPECT_EQ(read["cfFormula"].toString(), QStringLiteral("$B$3"));
    // The validation covered two ranges. E2 had moved to E3 and was deleted with that row, so just
    // the D range remains.
    EXPECT_EQ(read["dv"].toArray(), QJsonArray{"D3:D5"});
    EXPECT_EQ(read["link"].toArray(), QJsonArray{"A3"});
    EXPECT_EQ(read["filter"].toString(), QStringLiteral("A3:E10"));
}

// Each xlsx file numbers its styles and custom formats for itself, so a copy cannot carry the
// source's numbers over. The target already has a custom format of its own, and 0.000 has to be
// added beside it without replacing it.
TEST(Workbook, RangesCopyBetweenWorkbooksWithTheirFormats)
{
    TWorkbook source;
    TWorksheet& from = source.Sheet(1);
    from.SetNumber(1, 1, 2.5);
    from.SetNumberFormat({1, 1, 1, 1}, QStringLiteral("0.000"));
    // The font covers A1 and B1. B1 also gets a fill and a border from separate calls, and all
    // three must arrive together in D5.
    from.SetFont({1, 1, 1, 2}, TFontSpec{QStringLiteral("Arial CE"), 9, true});
    from.SetText(1, 2, QStringLiteral("tučně"));
    from.SetFill({1, 2, 1, 2}, QStringLiteral("FF00FF00"));
    from.SetBorder({1, 2, 1, 2}, TEdge::Bottom, TLineStyle::Continuous, -4138);
    from.Merge({2, 1, 2, 2});
    TWorkbook target;
    target.Sheet(1).SetNumberFormat({9, 9, 9, 9}, QStringLiteral("#,##0.0"));  // an own custom format first
    // The top left corner goes to row 5, column 3, so A1:B2 lands on C5:D6 and the merge A2:B2
    // becomes C6:D6.
    from.CopyRange({1, 1, 2, 2}, target.Sheet(1), 5, 3);
    TWorksheet& to = target.Sheet(1);
    EXPECT_EQ(to.Number(5, 3), 2.5);
    EXPECT_EQ(to.NumberFormat(5, 3), QStringLiteral("0.000"));
    EXPECT_EQ(to.NumberFormat(9, 9), QStringLiteral("#,##0.0"));
    EXPECT_TRUE(to.Font(5, 4).Bold);
    EXPECT_EQ(to.Font(5, 4).Name, QStringLiteral("Arial CE"));
    EXPECT_EQ(to.Fill(5, 4), QStringLiteral("FF00FF00"));
    EXPECT_EQ(to.Border(5, 4).Bottom, (TBorderEdge{TLineStyle::Continuous, -4138}));
    EXPECT_EQ(to.Merges(), (std::vector<TRange>{{6, 3, 6, 4}}));
}

// Cells at the edges of the references and numbers of every written form,
// read back by an independent reader, and the package's entries deflated.
TEST(Workbook, CellReferencesValuesAndCompressionAsWritten)
{
    struct Case {
        int Row, Column;
        const char* Reference;
        QJsonValue Value; // a double, a bool, or null for a cell left empty with a style
    };
    // Column letters have no zero digit, so the length changes after 26 (Z to AA) and after 702
    // (ZZ to AAA), where 702 is 26 * 26 + 26. Column 16384, XFD, and row 1048576 are the last ones
    // of the format.
    const Case cases[] = {
        {1, 1, "A1", 42.0},       {1, 26, "Z1", -7.0},          {2, 27, "AA2", 2.5},
        {3, 52, "AZ3", 0.1},      {4, 53, "BA4", 1e15},         {5, 702, "ZZ5", 1e-9},
        {6, 703, "AAA6", true},   {7, 16384, "XFD7", false},    {1048576, 2, "B1048576", 123456789012.0},
        {9, 3, "C9", QJsonValue()},
    };
    TWorkbook book;
    TWorksheet& sheet = book.Sheet(1);
    for (const Case& c : cases) {
        // The JSON type of the value picks the setter. A null gives the cell a font and no
        // content, and such a cell still has to be written: C9 is read back empty but in Arial CE.
        if (c.Value.isBool())
            sheet.SetBoolean(c.Row, c.Column, c.Value.toBool());
        else if (c.Value.isDouble())
            sheet.SetNumber(c.Row, c.Column, c.Value.toDouble());
        else
            sheet.SetFont({c.Row, c.Column, c.Row, c.Column}, TFontSpec{QStringLiteral("Arial CE"), 10});
    }
    sheet.SetRowHeight(2, 20.25);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("okraje.xlsx"));
    book.Save(path);
    // The path is the script's first argument and the references follow it, so the script reports
    // exactly the cells of the table.
    QStringList references{path};
    for (const Case& c : cases)
        references << QLatin1String(c.Reference);
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
cells = {ref: [ws[ref].value, ws[ref].font.name] for ref in sys.argv[2:]}
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps({"cells": cells, "height": ws.row_dimensions[2].height, "dimension": ws.dimensions,
  "deflated": all(i.compress_type == zipfile.ZIP_DEFLATED for i in z.infolist())}))
)py"),
                                       references)
                                 .object();
    const QJsonObject cells = read["cells"].toObject();
    for (const Case& c : cases) {
        const QJsonArray cell = cells[QLatin1String(c.Reference)].toArray();
        // A reference missing from the report yields an empty array, so this stops the test before
        // the elements are indexed.
        ASSERT_EQ(cell.size(), 2) << c.Reference;
        EXPECT_EQ(cell[0], c.Value) << c.Reference;
    }
    EXPECT_EQ(cells[QStringLiteral("C9")].toArray()[1].toString(), QStringLiteral("Arial CE"));
    EXPECT_EQ(read["height"].toDouble(), 20.25);
    // No cell sits in the far corner: the last column comes from XFD7 and the last row from
    // B1048576, and the dimension has to join the two.
    EXPECT_EQ(read["dimension"].toString(), QStringLiteral("A1:XFD1048576"));
    EXPECT_TRUE(read["deflated"].toBool());
}

// Sheets are created with a pointer to their workbook, so move assignment and move construction
// both have to leave them tied to the new owner. The font change, the insertion and the save run
// after both moves to show that they do.
TEST(Workbook, AMovedWorkbookKeepsItsSheets)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.xlsx"));
    {
        TWorkbook book;
        book.Sheet(1).SetText(1, 1, QStringLiteral("x"));
        book.Save(path);
    }
    TWorkbook book;
    book = TWorkbook::Load(path);
    TWorkbook moved(std::move(book));
    moved.Sheet(1).SetFont({1, 1, 1, 1}, TFontSpec{QStringLiteral("Arial CE"), 12, true});
    moved.Sheet(1).InsertRows(1);
    EXPECT_TRUE(moved.Sheet(1).Font(2, 1).Bold);
    EXPECT_EQ(moved.Sheet(1).Text(2, 1), QStringLiteral("x"));
    EXPECT_NO_THROW(moved.Save(path));
}

// Each bad input must end in a TOfficeError whose message contains the path. An exception of
// another type is not caught by the loop and fails the test as well.
TEST(Workbook, BadFilesEndInAClearError)
{
    QTemporaryDir dir;
    // The QFile closes when the lambda returns, so the bytes are written out before the path is
    // handed to Load.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };
    TWorkbook good;
    good.Sheet(1).SetText(1, 1, QStringLiteral("x"));
    const QString goodPath = dir.filePath(QStringLiteral("good.xlsx"));
    good.Save(goodPath);
    QFile goodFile(goodPath);
    goodFile.open(QIODevice::ReadOnly);
    const QByteArray goodBytes = goodFile.readAll();

    // The text of the cell is an entity that refers to a file outside the package. Loading has to
    // refuse the document and not resolve the reference.
    platform::zip::TZipArchive entity = platform::zip::TZipArchive::Load(goodPath);
    entity.SetEntry(QStringLiteral("xl/worksheets/sheet1.xml"),
                    "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&x;</t></is></c></row></sheetData></worksheet>");
    const QString entityPath = dir.filePath(QStringLiteral("entity.xlsx"));
    entity.Save(entityPath);
    // The archive itself stays readable here; it is the XML of the workbook part that ends before
    // its elements are closed.
    platform::zip::TZipArchive broken = platform::zip::TZipArchive::Load(goodPath);
    broken.SetEntry(QStringLiteral("xl/workbook.xml"), "<workbook><sheets>");
    const QString brokenPath = dir.filePath(QStringLiteral("broken.xlsx"));
    broken.Save(brokenPath);

    const QString cases[] = {
        entityPath,
        brokenPath,
        write(QStringLiteral("truncated.xlsx"), goodBytes.left(goodBytes.size() / 2)),
        write(QStringLiteral("text.xlsx"), "Toto není sešit"),
        dir.filePath(QStringLiteral("missing.xlsx")),
    };
    for (const QString& path : cases) {
        try {
            TWorkbook::Load(path);
            // Reached only when Load returns normally, which counts as a failure for these files.
            ADD_FAILURE() << path.toStdString();
        } catch (const TOfficeError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
        }
    }
    // A failed save keeps the file that was there.
    EXPECT_THROW(good.Save(dir.filePath(QStringLiteral("no/dir/x.xlsx"))), TOfficeError);
    EXPECT_NO_THROW(TWorkbook::Load(goodPath));
}

// Edges set one call at a time on cells of different formats add up per
// cell, keep the other attributes, and read back the same after a reload,
// where the same calls go on from the loaded formats.
TEST(Workbook, BorderEdgesSetOneAtATimeAddUpPerCell)
{
    QTemporaryDir dir;
    const TBorderEdge none{};
    // The calls in fill that pass no weight must read back with weight 2; the explicit 4 gives the
    // thick top edge.
    const TBorderEdge dotted{TLineStyle::Dotted, 2};
    const TBorderEdge thick{TLineStyle::Continuous, 4};
    const TBorderEdge thin{TLineStyle::Continuous, 2};
    // The order counts. Column 2 gets a fill and column 3 a number format first, so the cells
    // differ before the borders come. The dotted bottom then covers all three columns and is
    // replaced in column 1 alone, which ends thin at the bottom while columns 2 and 3 stay dotted.
    auto fill = [&](TWorksheet& sheet, int first) {
        sheet.SetFill({first, 2, first, 2}, QStringLiteral("FF00FF00"));
        sheet.SetNumberFormat({first, 3, first, 3}, QStringLiteral("0.00"));
        sheet.SetBorder({first, 1, first, 3}, TEdge::Bottom, TLineStyle::Dotted);
        sheet.SetBorder({first, 1, first, 2}, TEdge::Top, TLineStyle::Continuous, 4);
        sheet.SetBorder({first, 1, first, 1}, TEdge::Bottom, TLineStyle::Continuous);
        sheet.SetBorder({first + 1, 1, first + 1, 3}, TEdge::Bottom, TLineStyle::Dotted);
    };
    struct TCase {
        int row, column;
        TBorderEdge top, bottom;
    };
    // Rows count from 1 within the filled block: when first is 5, row 2 of the table is row 6 of
    // the sheet.
    const TCase cases[] = {
        {1, 1, thick, thin}, {1, 2, thick, dotted}, {1, 3, none, dotted},
        {2, 1, none, dotted}, {2, 2, none, dotted}, {2, 3, none, dotted},
    };
    auto check = [&](TWorksheet& sheet, int first) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "row " << first + c.row - 1 << ", column " << c.column);
            const TBorderSpec b = sheet.Border(first + c.row - 1, c.column);
            EXPECT_EQ(b.Top, c.top);
            EXPECT_EQ(b.Bottom, c.bottom);
            EXPECT_EQ(b.Left, none);
        }
        EXPECT_EQ(sheet.Fill(first, 2), QStringLiteral("FF00FF00"));
        EXPECT_EQ(sheet.NumberFormat(first, 3), QStringLiteral("0.00"));
        // Column 1 shares border calls with column 2 but must not pick up its fill.
        EXPECT_EQ(sheet.Fill(first, 1), QString());
    };
    TWorkbook book;
    fill(book.Sheet(1), 1);
    check(book.Sheet(1), 1);
    const QString path = dir.filePath(QStringLiteral("okraje.xlsx"));
    book.Save(path);
    TWorkbook again = TWorkbook::Load(path);
    check(again.Sheet(1), 1);
    fill(again.Sheet(1), 5);
    check(again.Sheet(1), 5);
}
