// doctool end to end: each command on small inputs, its output read back
// by an independent reader.
#include "platform/office/tests/officereaders.h"
#include "platform/print/tests/pdfcheck.h"

#include "platform/db/table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::office::testing::RunPython;
namespace pdf = platform::print::testing;

namespace {

// A tool that crashes leaves code at -1, so it can't be taken for the exit codes 1 and 2 the tests
// expect. Doctool fills the struct by position, so the fields must stay in the order code, out,
// err.
struct Result {
    int code = -1;
    QString out, err;
};

// Runs the built binary as a separate process and blocks until it ends, at most 120 seconds. Both
// output streams are decoded as UTF-8, which lets the tests compare Czech text directly.
Result Doctool(const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // The environment must be set before start, because a running process no longer picks it up.
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("VARDO_BINARY_DIR") + QStringLiteral("/bin/doctool"), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Returns the full path, so a call can be passed on as a tool argument. The QFile closes when the
// function returns, so the text is on disk before the tool reads it.
QString Write(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

} // namespace

// Three rows with PLOCHA 1.5, 3.0 and 4.5 give the sum 9.00. The report has to print it as "9,00",
// with a decimal comma, although the mask in the template is written 0.00.
TEST(Doctool, ReportFromATemplateOverATable)
{
    QTemporaryDir dir;
    platform::db::TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName(QStringLiteral("ODD.DB"));
    t.FieldDefs().Add(QStringLiteral("ODD"), platform::db::TFieldType::ftString, 4);
    t.FieldDefs().Add(QStringLiteral("PLOCHA"), platform::db::TFieldType::ftFloat);
    t.CreateTable();
    t.Open();
    for (int i = 1; i <= 3; ++i) {
        // Each row is opened by Append and stored by Post; the field values set between them
        // belong to that row.
        t.Append();
        t.Fields(0).SetAsString(QString::number(i));
        t.Fields(1).SetAsFloat(i * 1.5);
        t.Post();
    }
    // Closed before the tool, a process of its own, opens the same table.
    t.Close();
    // The file is saved as oddeleni.pts but the command below names it ODDELENI, so the lookup
    // must supply the extension and cope with the other case. {P1} in the heading is filled from
    // the argument P1=..., which the check for "Oddělení LHC Žďár" proves.
    Write(dir, QStringLiteral("oddeleni.pts"),
          QStringLiteral("I,2,9,1,2100,2970,100,100,100,100\nI,3,0,1,100\nI,3,2,1,50\nI,3,3,1,50\n"
                         "T,0,0,0,1000,50,L,,12,B,Oddělení {P1}\nF,2,0,0,200,50,L,,,,ODD\n"
                         "F,2,300,0,300,50,R,,,,PLOCHA,0.00\nF,3,300,0,300,50,R,,,,SUM(PLOCHA),0.00\n"));
    const QString out = dir.filePath(QStringLiteral("odd.pdf"));
    const Result r = Doctool({QStringLiteral("report"), dir.filePath(QStringLiteral("ODDELENI")),
                              dir.filePath(QStringLiteral("ODD.DB")), out, QStringLiteral("P1=LHC Žďár")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString text = pdf::PdfText(out);
    EXPECT_TRUE(text.contains(QStringLiteral("Oddělení LHC Žďár")));
    EXPECT_TRUE(text.contains(QStringLiteral("9,00")));
    // The template gives 2100 before 2970, yet the page must come out wider than it is high.
    const QSizeF size = pdf::PdfPageSize(out);
    EXPECT_GT(size.width(), size.height());
    // A template that does not exist is a failed run, exit code 1.
    EXPECT_EQ(Doctool({QStringLiteral("report"), dir.filePath(QStringLiteral("chybi")), dir.filePath(QStringLiteral("ODD.DB")), out}).code, 1);
}

// The example of the templates' page, run as the page writes it: the
// template saved under the name its command gives, the command run with the
// build's directories.
TEST(Doctool, TheTemplatesPageExampleRunsAsWritten)
{
    QFile page(qEnvironmentVariable("VARDO_SOURCE_DIR") + QStringLiteral("/docs/report-templates.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const QString example = text.mid(text.indexOf(QStringLiteral("## Example")));
    // The command must stand alone on one line in a block fenced as sh and begin with
    // build/dev/bin/doctool report. Reformatting the page in another way fails the ASSERT below.
    const QRegularExpressionMatch command =
        QRegularExpression(QStringLiteral("```sh\n(build/dev/bin/doctool report [^\n]*)\n```")).match(example);
    ASSERT_TRUE(command.hasMatch()) << example.toStdString();
    // The template is the fenced block whose first character is ";". The pattern stops at the next
    // backtick, so the template itself can't contain one.
    const QRegularExpressionMatch templ = QRegularExpression(QStringLiteral("```\n(;[^`]*)```")).match(example);
    ASSERT_TRUE(templ.hasMatch()) << example.toStdString();
    // splitCommand honours double quotes, so a quoted argument with spaces in it stays in one
    // piece.
    QStringList arguments = QProcess::splitCommand(command.captured(1));
    arguments.removeFirst(); // the tool
    // The page is written for build/dev, while the tests may run from another build directory. The
    // pattern is anchored, so only arguments that start with build/dev/ change.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^build/dev/")),
                               qEnvironmentVariable("VARDO_BINARY_DIR") + QLatin1Char('/'));
    // With the tool name removed, the list is report, template, table, output. Indexes 1 and 3 are
    // used below, so a shorter command must stop here.
    ASSERT_GE(arguments.size(), 4);

    QTemporaryDir dir;
    Write(dir, arguments[1], templ.captured(1));
    QProcess process;
    // The page's command uses relative names, which must resolve inside the temporary directory.
    // The Doctool helper sets no working directory, so the process is started by hand here.
    process.setWorkingDirectory(dir.path());
    process.start(qEnvironmentVariable("VARDO_BINARY_DIR") + QStringLiteral("/bin/doctool"), arguments);
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString out = dir.filePath(arguments[3]);
    EXPECT_EQ(pdf::PdfPageCount(out), 2);
    const QString shown = pdf::PdfText(out);
    // These are the fixed captions of the subtotals and totals plus one computed figure. On a
    // mismatch the whole text of the PDF is printed with the missing piece.
    for (const char* expected : {"Etáže po porostních skupinách", "Za skupinu:", "Celkem za stránku:", "Celkem za LHC:", "105,69"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected << "\n" << shown.toStdString();
}

// The operations run in the order of the script and later ones see the shifts made by earlier
// ones. Kotva starts at B2; "kotva" is written there and "vedle kotvy" at C3, one row and one
// column on. The row inserted at Kotva then pushes them to B3 and C4 and the template's A5 to A6,
// which is why the copy to row 9 takes row 6.
TEST(Doctool, XlsxScriptWithTheReportOperations)
{
    QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("vzor.xlsx"));
    // The template brings what the script can't create itself: a defined name and a row with its
    // own height of 20, both needed to check that they follow a shift and a copy.
    RunPython(QStringLiteral(R"py(
import sys, openpyxl
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "List1"
ws["A5"] = "vzor"; ws.row_dimensions[5].height = 20
wb.defined_names.append(DefinedName("Kotva", attr_text="List1!$B$2"))
wb.save(sys.argv[1]); print("{}")
)py"),
              {templ});
    const QString script = Write(dir, QStringLiteral("s.txt"),
                                 QStringLiteral("# vyplnění\n"
                                                "zapisVExceluText\t1\t1\tLesní hospodářský celek\n"
                                                "zapisVExceluCislo\t1\t2\t1\t0.000001\n"
                                                "zapisVExceluCislo\t1\t3\t0\t12.5\n"
                                                "zapisVExceluVzorec\t1\t4\t=RC[-1]*2\n"
                                                "zapisVExceluTextOdJmena\tKotva\t1\t1\tvedle kotvy\n"
                                                "zapisVExceluTextDoJmena\tKotva\tkotva\n"
                                                "vlozVExceluRadekUJmena\tKotva\n"
                                                "podtrhniVExceluTeckovane\t1\t1\t2\t3\n"
                                                "vybarviVExceluBunku\t3\t1\t2\t255\t255\t0\n"
                                                "nastavVExceluPismo\t1\t1\t1\t5\tArial CE\t12\tTučné\n"
                                                "kopirujVExceluRadky\t6\t6\t9\t1\n"
                                                "slucVExceluBunky\t10\t1\t10\t3\n"
                                                "vlozVExceluKonecStranky\t8\t1\n"));
    const QString out = dir.filePath(QStringLiteral("zzz.xlsx"));
    const Result r = Doctool({QStringLiteral("xlsx"), templ, out, script});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The result is read by openpyxl and not by the tool, so a mistake shared by the tool's reader
    // and writer can't hide.
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, openpyxl
wb = openpyxl.load_workbook(sys.argv[1]); ws = wb["List1"]
print(json.dumps({"v": [ws[c].value for c in ["A1","B1","C1","D1","B3","C4","A6","A9"]],
  "kotva": wb.defined_names["Kotva"].attr_text, "border": ws["C1"].border.bottom.style,
  "fill": ws["B1"].fill.fgColor.rgb, "h9": ws.row_dimensions[9].height,
  "merges": [str(m) for m in ws.merged_cells.ranges], "breaks": [b.id for b in ws.row_breaks.brk]}, ensure_ascii=False))
)py"),
                                       {out})
                                 .object();
    // The null is B1: 0.000001 written with the field 1 leaves the cell empty, while C1, written
    // with 0, keeps its 12.5. In D1 the relative RC[-1] points one column to the left and becomes
    // C1.
    EXPECT_EQ(read["v"].toArray(), (QJsonArray{"Lesní hospodářský celek", QJsonValue(), 12.5, "=C1*2", "kotva",
                                               "vedle kotvy", "vzor", "vzor"}));
    EXPECT_EQ(read["kotva"].toString(), QStringLiteral("List1!$B$3"));
    EXPECT_EQ(read["border"].toString(), QStringLiteral("dotted"));
    // openpyxl puts the alpha byte first, so 255, 255, 0 reads back as FF followed by FFFF00.
    EXPECT_EQ(read["fill"].toString(), QStringLiteral("FFFFFF00"));
    // Copying row 6 to row 9 must carry the row's height along, not just its cells.
    EXPECT_EQ(read["h9"].toDouble(), 20);
    EXPECT_EQ(read["merges"].toArray(), QJsonArray{"A10:C10"});
    // The file stores a break under the row above it, so a break asked for at row 8 is read back
    // with id 7.
    EXPECT_EQ(read["breaks"].toArray(), QJsonArray{7});

    // The dump shows the formula of a cell, not a computed value.
    const Result dump = Doctool({QStringLiteral("dump"), out});
    EXPECT_TRUE(dump.out.contains(QStringLiteral("D1\t=C1*2"))) << dump.out.toStdString();
    const QString bad = Write(dir, QStringLiteral("bad.txt"), QStringLiteral("zapisVExceluText\t1\t1\tok\nneznama\t1\n"));
    const Result failed = Doctool({QStringLiteral("xlsx"), templ, dir.filePath(QStringLiteral("x.xlsx")), bad});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("řádek 2"))) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.xlsx"))));
    // Missing arguments give 2, which sets bad usage apart from a failing script, 1.
    EXPECT_EQ(Doctool({QStringLiteral("xlsx"), templ}).code, 2);
}

// The script counts tables, rows and cells from 1, while the JSON read back counts from 0: the
// "12" written to row 2 is found at index 1. The row inserted there moves the template's "vzor"
// row to index 2, and the row joined at the end carries "vzor" once more at index 3.
TEST(Doctool, DocxScriptWithTheDocumentOperations)
{
    QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("fZales.docx"));
    RunPython(QStringLiteral(R"py(
import sys, docx
d = docx.Document(); d.add_paragraph("Plánované zalesnění")
t = d.add_table(rows=2, cols=3); t.cell(0, 0).text = "Odd"; t.cell(1, 0).text = "vzor"
d.save(sys.argv[1]); print("{}")
)py"),
              {templ});
    const QString other = dir.filePath(QStringLiteral("dalsi.docx"));
    RunPython(QStringLiteral(R"py(
import sys, docx
d = docx.Document(); d.add_paragraph("Další výstup"); d.save(sys.argv[1]); print("{}")
)py"),
              {other});
    // OznacNedokonceni stands last, so its sentence must be the last paragraph of the document.
    // The %1 is replaced by the path of the second document, whose paragraph has to turn up among
    // the texts.
    const QString script = Write(dir, QStringLiteral("s.txt"),
                                 QStringLiteral("VlozRadky\t1\t2\t1\n"
                                                "ZapisBunku\t1\t2\t1\t12\n"
                                                "ZapisBunku\t1\t2\t2\ta\n"
                                                "PridejNaKonec\trows 1 2\tend\n"
                                                "PridejNaKonec\ttable 1\tend\tpage\n"
                                                "PripojObsah\t%1\t0\t2\n"
                                                "OznacNedokonceni\n")
                                     .arg(other));
    const QString out = dir.filePath(QStringLiteral("SZales.docx"));
    const Result r = Doctool({QStringLiteral("docx"), templ, out, script});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject read = RunPython(QStringLiteral(R"py(
import sys, json, docx
d = docx.Document(sys.argv[1])
print(json.dumps({"tables": [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],
  "sections": len(d.sections), "last": d.paragraphs[-1].text,
  "texts": [p.text for p in d.paragraphs]}, ensure_ascii=False))
)py"),
                                       {out})
                                 .object();
    const QJsonArray tables = read["tables"].toArray();
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].toArray().size(), 4);  // two rows and the two joined ones
    EXPECT_EQ(tables[0].toArray()[1].toArray()[0].toString(), QStringLiteral("12"));
    EXPECT_EQ(tables[0].toArray()[2].toArray()[0].toString(), QStringLiteral("vzor"));
    EXPECT_EQ(tables[0].toArray()[3].toArray()[0].toString(), QStringLiteral("vzor"));
    EXPECT_EQ(read["sections"].toInt(), 2);
    EXPECT_EQ(read["last"].toString(), QStringLiteral("Sestava je nedokončená."));
    EXPECT_TRUE(read["texts"].toArray().contains(QStringLiteral("Další výstup")));

    // After NovyDokument the text of the template is gone, but "table 1" can still be taken from
    // the template. The result therefore has exactly one table.
    const QString empty = Write(dir, QStringLiteral("e.txt"), QStringLiteral("NovyDokument\nPridejNaKonec\ttable 1\tend\n"));
    ASSERT_EQ(Doctool({QStringLiteral("docx"), templ, dir.filePath(QStringLiteral("novy.docx")), empty}).code, 0);
    EXPECT_TRUE(Doctool({QStringLiteral("dump"), dir.filePath(QStringLiteral("novy.docx"))}).out.contains(QStringLiteral("tabulek\t1")));
}

TEST(Doctool, RtfAndChartScripts)
{
    QTemporaryDir dir;
    // Size and weight hold until a later line changes them, so "regular" and "size 10" also cover
    // the rule. A real tab separates fields, so a tab at the start of the text is written as a
    // backslash and t.
    const QString script = Write(dir, QStringLiteral("r.txt"),
                                 QStringLiteral("centre\nsize\t14\nbold underlined\nline\tSeznam porostů\n"
                                                "left\nregular\nsize\t10\ntabs\t30 200 320\n"
                                                "line\t\\tOznačení\tSkutečná\nrule\t5\nempty line\n"));
    const QString rtf = dir.filePath(QStringLiteral("SMelDr.rtf"));
    const Result r = Doctool({QStringLiteral("rtf"), rtf, script});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Result dump = Doctool({QStringLiteral("dump"), rtf});
    // Each dumped line starts with the font size, followed by b when bold. "rule 5" comes out as
    // five underscores, and the empty line has size 0 and no text.
    EXPECT_EQ(dump.out, QStringLiteral("14b\tSeznam porostů\n10\t\tOznačení\tSkutečná\n10\t_____\n0\t\n"));
    QFile file(rtf);
    file.open(QIODevice::ReadOnly);
    // Tab stops are given in points and stored in twips, twenty to a point: 30, 200 and 320 become
    // 600, 4000 and 6400.
    EXPECT_TRUE(file.readAll().contains("\\tx600\\tx4000\\tx6400"));

    // A point line names no series; it belongs to the series line above it.
    const QString chart = Write(dir, QStringLiteral("c.txt"),
                                QStringLiteral("title\tVýhled těžeb\naxis\tbottom\tDecennium\t1\t1\naxis\tleft\tm3 bk\n"
                                               "series\tTěžba mýtní\t255\tline\t3\npoint\t1\t10\npoint\t2\t30\n"
                                               "series\tzměřené\t16711680\tcross\npoint\t1.5\t20\n"));
    const QString png = dir.filePath(QStringLiteral("graf.png"));
    ASSERT_EQ(Doctool({QStringLiteral("chart"), png, chart}).code, 0);
    EXPECT_EQ(QImage(png).size(), QSize(800, 600));
    // The PDF of a chart with a cross series (drawn through an image brush,
    // so the PDF writer's image machinery runs) ends cleanly under the leak
    // checker with and without a login session's runtime directory.
    // (The CI runs as root without a login session: no XDG_RUNTIME_DIR.)
    QTemporaryDir runtime;
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcessEnvironment noSession = QProcessEnvironment::systemEnvironment();
    noSession.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // DISPLAY goes too, so the second variant has neither a session directory nor an X server to
    // lean on.
    noSession.remove(QStringLiteral("DISPLAY"));
    int variant = 0;
    for (const QProcessEnvironment& environment : {session, noSession}) {
        // Each variant writes a file of its own, graf1.pdf and graf2.pdf, so the second can't pass
        // on what the first left behind.
        const QString pdfPath = dir.filePath(QStringLiteral("graf%1.pdf").arg(++variant));
        const Result r = Doctool({QStringLiteral("chart"), pdfPath, chart}, environment);
        // A leak reported at exit makes the exit code nonzero. The message tells which environment
        // failed: 1 is the session, 2 is without one.
        ASSERT_EQ(r.code, 0) << "variant " << variant << ": " << r.err.toStdString();
        EXPECT_TRUE(pdf::PdfText(pdfPath).contains(QStringLiteral("Výhled těžeb")));
    }
}

// The dump walks only the cells present: a sheet whose cells lie at its
// far corner dumps at once.
TEST(Doctool, DumpWalksOnlyTheCellsPresent)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("roh.xlsx"));
    // XFD1048576 is the last cell an xlsx sheet can have. Walking the full rectangle would visit
    // about 17 billion cells, so the time limit below can only be met by visiting the stored ones.
    RunPython(QStringLiteral(R"py(
import sys, openpyxl
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "List1"
ws["XFD1048576"] = "roh"; ws["B2"] = "blizko"
wb.save(sys.argv[1]); print("{}")
)py"),
              {book});
    // Started after the Python helper, so building the workbook doesn't count towards the limit.
    QElapsedTimer clock;
    clock.start();
    const Result dumped = Doctool({QStringLiteral("dump"), book});
    EXPECT_EQ(dumped.code, 0) << dumped.err.toStdString();
    // B2 comes first although it was written second: the dump goes by position in the sheet.
    EXPECT_EQ(dumped.out, QStringLiteral("list\tList1\nB2\tblizko\nXFD1048576\troh\n"));
    EXPECT_LT(clock.elapsed(), 10000);
}
