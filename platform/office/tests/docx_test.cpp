/*
 * Checks the Word document class against an independent reader: python-docx builds a template,
 * TDocxDocument edits and saves it, and a second script reads the result back as JSON for
 * comparison. The scripts need a Python with the docx module. The class counts tables, rows and
 * cells from 1, while the scripts and the JSON arrays count from 0. A last test covers opening
 * files on the desktop through a hook.
 */
#include "platform/office/desktopopen.h"
#include "platform/office/docx.h"
#include "platform/office/officeerror.h"
#include "platform/office/tests/officereaders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::office;
using platform::office::testing::RunPython;

namespace {

// A template as the outputs have them: a heading, a table whose first row
// has a merged cell and whose second row is the formatted pattern, and a
// second table.
const char* kMakeTemplate = R"py(
import sys, docx
from docx.shared import Pt
d = docx.Document()
d.add_paragraph("Tabulka 2 Základní údaje podle dřevin")
t = d.add_table(rows=3, cols=4)
t.style = "Table Grid"
for i, text in enumerate(["Dřevina", "Plocha"]):
    t.cell(0, i).text = text
t.cell(0, 2).merge(t.cell(0, 3)).text = "Zásoba"
run = t.cell(1, 0).paragraphs[0].add_run("vzor")
run.bold = True
run.font.size = Pt(8)
t.cell(2, 0).text = "Celkem"
t2 = d.add_table(rows=2, cols=2)
t2.cell(0, 0).text = "Druhá tabulka"
d.save(sys.argv[1])
print("{}")
)py";

// Walks the raw cell elements of each row, so a merged cell is listed once, whereas t.cell(0, 3)
// goes by grid position and finds the merged cell from its second column. t.cell(2, 0) is row 3 in
// the class's counting, one of the inserted rows.
const char* kReadBack = R"py(
import sys, json, docx
d = docx.Document(sys.argv[1])
from docx.table import _Cell
def cells(t): return [[_Cell(tc, t).text for tc in r._tr.tc_lst] for r in t.rows]
t = d.tables[0]
run = t.cell(2, 0).paragraphs[0].runs[0]
last = d.paragraphs[-1]
out = {
 "tables": [cells(x) for x in d.tables],
 "gridView": t.cell(0, 3).text,
 "reason": [str(t.cell(0, 0).paragraphs[0].alignment), t.cell(0, 0).paragraphs[0].runs[0].font.size.pt],
 "newRowRun": [run.bold, run.font.size.pt if run.font.size else None],
 "border": t.rows[0].cells[0]._tc.xml.count('w:bottom w:val="double" w:sz="12"'),
 "last": [last.text, last.runs[0].bold, last.runs[0].font.size.pt, str(last.alignment)],
 "sections": [str(s.start_type) for s in d.sections],
 "paragraphs": [p.text for p in d.paragraphs],
}
print(json.dumps(out, ensure_ascii=False))
)py";

} // namespace

TEST(Docx, TemplateFilledThroughTheApiReadsBackWithPythonDocx)
{
    QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("fTab2.docx"));
    RunPython(QString::fromUtf8(kMakeTemplate), {templ});
    // A second copy that stays unedited, so the rows, table and content taken from it later are
    // the template's own.
    const TDocxDocument source = TDocxDocument::Load(templ);
    TDocxDocument document = TDocxDocument::Load(templ);
    ASSERT_EQ(document.TableCount(), 2);
    EXPECT_EQ(document.CellCount(1, 1), 3);  // the merged cell counts once
    EXPECT_EQ(document.CellText(1, 1, 3), QStringLiteral("Zásoba"));
    EXPECT_EQ(document.CellText(1, 2, 1), QStringLiteral("vzor"));
    // Row 1 has three cells and the document two tables, so both calls point just past the end and
    // must throw.
    EXPECT_THROW(document.CellText(1, 1, 4), TOfficeError);
    EXPECT_THROW(document.SetCellText(3, 1, 1, QStringLiteral("x")), TOfficeError);

    document.SetCellText(1, 1, 3, QStringLiteral("Zásoba m³"));
    // The table grows from three rows to five: rows 2 to 4 are filled below, and the total row
    // moves to 5.
    document.InsertRows(1, 2, 2);
    document.SetCellText(1, 2, 1, QStringLiteral("SM"));
    document.SetCellText(1, 3, 1, QStringLiteral("BK"));
    document.SetCellText(1, 4, 1, QStringLiteral("JD\tdruhý řádek"));
    document.SetCellText(1, 3, 2, QStringLiteral("12,50"));
    document.SetRowBorder(1, 1, TDocxEdge::Bottom, {QStringLiteral("double"), 12});
    EXPECT_EQ(document.RowBorder(1, 1, TDocxEdge::Bottom), (TDocxBorder{QStringLiteral("double"), 12}));
    // The order matters. The template's second table still ends the body here and takes rows 2 and
    // 3 of the first, growing to four rows. The table inserted next, after table 1, pushes it to
    // third place.
    document.AppendRows(source, 1, 2);                     // joins the table that ends the body
    document.AppendTable(source, 2, TDocxPlace::After(1));  // a new table 2
    document.AppendToCell(2, 1, 2, QStringLiteral("připsáno"), {});
    // A reason row: the text replaced, then set left in 8 pt.
    document.SetCellText(1, 1, 1, QString());
    document.AppendToCell(1, 1, 1, QStringLiteral("Dřevina"), TDocxTextFormat{false, 8, TDocxAlignment::Left});
    document.AppendBreak(TDocxBreak::SectionNextPage);
    document.AppendContent(source, false, TDocxBreak::Page);
    document.AppendText(QStringLiteral("Sestava je nedokončená."),
                        TDocxTextFormat{true, 14, TDocxAlignment::Centre});
    const QString out = dir.filePath(QStringLiteral("Tabulka2.docx"));
    document.Save(out);

    const QJsonObject read = RunPython(QString::fromUtf8(kReadBack), {out}).object();
    const QJsonArray tables = read["tables"].toArray();
    // Three tables from the edits above, plus two from the template's content appended at the end.
    ASSERT_EQ(tables.size(), 5);
    EXPECT_EQ(tables[0].toArray()[0].toArray(), (QJsonArray{"Dřevina", "Plocha", "Zásoba m³"}));
    // The merged cell must still span the fourth grid column after its text was replaced.
    EXPECT_EQ(read["gridView"].toString(), QStringLiteral("Zásoba m³"));
    // The first run must be the 8 pt one, so emptying the cell may not leave an unformatted run
    // before it.
    EXPECT_EQ(read["reason"].toArray(), (QJsonArray{"LEFT (0)", 8}));
    EXPECT_EQ(tables[0].toArray()[1].toArray()[0].toString(), QStringLiteral("SM"));
    // The inserted row has four cells like its pattern, not three like the header; the two never
    // filled stay empty.
    EXPECT_EQ(tables[0].toArray()[2].toArray(), (QJsonArray{"BK", "12,50", "", ""}));
    EXPECT_EQ(tables[0].toArray().size(), 5);
    EXPECT_EQ(tables[0].toArray()[3].toArray()[0].toString(), QStringLiteral("JD\tdruhý řádek"));
    EXPECT_EQ(tables[0].toArray()[4].toArray()[0].toString(), QStringLiteral("Celkem"));
    EXPECT_EQ(tables[1].toArray()[0].toArray(), (QJsonArray{"Druhá tabulka", "připsáno"}));
    // Table 3 is the template's second table with the two rows joined.
    EXPECT_EQ(tables[2].toArray().size(), 4);
    EXPECT_EQ(tables[2].toArray()[2].toArray()[0].toString(), QStringLiteral("vzor"));
    EXPECT_EQ(tables[2].toArray()[3].toArray()[0].toString(), QStringLiteral("Celkem"));
    // The inserted row keeps the pattern's bold 8 pt run although its text was replaced.
    EXPECT_EQ(read["newRowRun"].toArray(), (QJsonArray{true, 8}));
    EXPECT_EQ(read["border"].toInt(), 1);
    EXPECT_EQ(read["last"].toArray(), (QJsonArray{"Sestava je nedokončená.", true, 14, "CENTER (1)"}));
    // The break splits the body in two, and both sections start on a new page.
    EXPECT_EQ(read["sections"].toArray(), (QJsonArray{"NEW_PAGE (2)", "NEW_PAGE (2)"}));
    EXPECT_EQ(read["paragraphs"].toArray().at(0).toString(), QStringLiteral("Tabulka 2 Základní údaje podle dřevin"));
}

TEST(Docx, NewDocumentAndBadFiles)
{
    QTemporaryDir dir;
    TDocxDocument document;
    EXPECT_EQ(document.TableCount(), 0);
    // Angle brackets, the ampersand and quotes are markup in the file's XML and must come back
    // unchanged.
    document.AppendText(QStringLiteral("Souhrn <a> & \"b\""));
    TDocxDocument other;
    other.AppendText(QStringLiteral("druhý"));
    document.AppendContent(other, false, TDocxBreak::Page);
    const QString path = dir.filePath(QStringLiteral("novy.docx"));
    document.Save(path);
    const TDocxDocument again = TDocxDocument::Load(path);
    // Five paragraphs joined by four line breaks: the empty one a new document starts with, the
    // text, the page break, which adds no text here, then the empty start of the other document
    // and its text.
    EXPECT_EQ(again.PlainText(), QStringLiteral("\nSouhrn <a> & \"b\"\n\n\ndruhý"));
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, docx
d = docx.Document(sys.argv[1])
print(json.dumps({"p": [p.text for p in d.paragraphs], "breaks": d.element.xml.count('w:type="page"')}))
)py"),
                                       {path})
                                 .object();
    // python-docx reads a page break as a line break.
    EXPECT_EQ(read["p"].toArray(), (QJsonArray{"", "Souhrn <a> & \"b\"", "\n", "", "druhý"}));
    EXPECT_EQ(read["breaks"].toInt(), 1);

    // Neither file exists, as only novy.docx was saved. The message must name the path, so the
    // error is caught and read instead of just expected.
    for (const QString& bad : {dir.filePath(QStringLiteral("missing.docx")), dir.filePath(QStringLiteral("novy.docx.txt"))}) {
        try {
            TDocxDocument::Load(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const TOfficeError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(bad));
        }
    }
    // Save doesn't create missing folders; it throws.
    EXPECT_THROW(document.Save(dir.filePath(QStringLiteral("no/dir/x.docx"))), TOfficeError);
}

TEST(DesktopOpen, WrittenFilesGoToTheHook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tabulky.docx"));
    TDocxDocument().Save(path);
    QStringList opened;
    // The hook takes the place of the real desktop, so no program starts during the test. It holds
    // a reference to the local list and must be removed before the list goes out of scope.
    SetDesktopOpenHookForTests([&](const QString& file) {
        opened << file;
        return true;
    });
    EXPECT_TRUE(OpenWithDesktop(path));
    // This file was never written. The call must return false without reaching the hook, which is
    // why the list ends with one path.
    EXPECT_FALSE(OpenWithDesktop(dir.filePath(QStringLiteral("chybi.xlsx"))));
    SetDesktopOpenHookForTests(nullptr);
    EXPECT_EQ(opened, QStringList{path});
}
