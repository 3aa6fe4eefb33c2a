// Speed of the print and office layers: a 100-page band report to PDF and
// its first preview page, a 10,000 × 20 workbook saved, a row inserted into
// a 10,000-row sheet, 1,000 table rows of a document filled and saved; each
// beside a baseline of the same run (the same texts drawn straight onto a
// PDF, the sheet's XML zipped alone, the row map moved alone, an unfilled
// document saved).
#include "bench/common/benchmain.h"
#include "platform/office/docx.h"
#include "platform/office/workbook.h"
#include "platform/print/report/report.h"
#include "platform/print/surfaces.h"
#include "platform/zip/ziparchive.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

using namespace platform::print;
using namespace platform::office;

namespace {

// The directory is made on the first call and removed with its contents when the process ends, so
// files written by one benchmark stay there for later ones: big.xlsx and template.docx are both
// read again.
QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

constexpr int kReportRows = 5000;
// The row values, the field names and the detail columns all loop to this count, so they stay in
// step.
constexpr int kReportFields = 10;

std::vector<QVariantList> ReportRows()
{
    std::vector<QVariantList> rows;
    for (int i = 0; i < kReportRows; ++i) {
        QVariantList row;
        // The group key is a text of ten values, each over 500 adjacent rows: rows 0 to 499 get
        // "0", rows 4500 to 4999 get "9".
        row << QStringLiteral("%1").arg(i / 500) << i;
        // Even columns hold numbers and odd ones texts. Row 100 has 27 in F2 (100 * 0.25 + 2) and
        // "text 3" in F3 (100 % 97).
        for (int f = 2; f < kReportFields; ++f)
            row << (f % 2 ? QVariant(QStringLiteral("text %1").arg(i % 97)) : QVariant(i * 0.25 + f));
        rows.push_back(row);
    }
    return rows;
}

QStringList ReportFields()
{
    QStringList names;
    for (int f = 0; f < kReportFields; ++f)
        names << QStringLiteral("F%1").arg(f);
    return names;
}

// 10 fields a row, 50 rows a page: 100 pages for 5,000 rows.
void DeclareReport(TReport& report)
{
    report.TitleBand.Height = 10;
    TReportItem title;
    title.Rect = QRectF(0, 0, 190, 8);
    title.Text = QStringLiteral("Zkušební sestava");
    report.TitleBand.Add(title);
    report.PageHeader.Height = 6;
    TReportItem page;
    page.Kind = TReportItemKind::PageNumber;
    page.Rect = QRectF(150, 0, 40, 5);
    page.Text = QStringLiteral("Strana {PAGE}");
    report.PageHeader.Add(page);
    report.Detail.Height = 5.4;
    // Columns start 19 apart and are 18 wide, so the last one ends at 189, within the 190 of the
    // title.
    for (int f = 0; f < kReportFields; ++f) {
        report.Detail.Add(MakeField(QRectF(f * 19, 0, 18, 5), QStringLiteral("F%1").arg(f),
                                    f % 2 ? QString() : QStringLiteral("0.00")));
    }
    // Equal F0 keys are adjacent in the rows, so there are ten groups. Over the 500 rows of key
    // "0" F2 adds up to 32187.5, a figure to check the footer by.
    TReportGroup group;
    group.Key = QStringLiteral("F0");
    group.Footer.Height = 6;
    group.Footer.Add(MakeField(QRectF(100, 0, 30, 5), QStringLiteral("SUM(F2)"), QStringLiteral("0.00")));
    report.Groups.push_back(std::move(group));
}

// Each round builds the report afresh over the rows and hands it on.
template <typename Use>
void EachRound(benchmark::State& state, Use use)
{
    // The rows are built once, outside the timing; building the source and declaring the report
    // are timed.
    const auto rows = ReportRows();
    for (auto _ : state) {
        // The report gets only the address of the source, so the source is declared first and
        // destroyed last.
        TRowSource source(ReportFields(), rows);
        TReport report;
        DeclareReport(report);
        report.SetDataSource(&source);
        use(report);
    }
}

void BM_ReportToPdf(benchmark::State& state)
{
    EachRound(state, [&](TReport& report) {
        report.SaveToPdf(Dir().filePath(QStringLiteral("report.pdf")));
        // Read inside the round because the report is gone after it; each round overwrites the
        // counter.
        state.counters["pages"] = static_cast<double>(report.Pages().size());
    });
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SameTextsStraightToPdf(benchmark::State& state)
{
    const auto rows = ReportRows();
    for (auto _ : state) {
        QPdfWriter writer(Dir().filePath(QStringLiteral("plain.pdf")));
        writer.setResolution(600);
        // Declared after the writer, so it is destroyed first and ends the PDF while the writer
        // still exists. This happens within the iteration and is timed.
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(83);
        painter.setFont(font);
        int y = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The writer begins with an open page, so row 0 asks for none: 99 breaks give 100
            // pages for 5,000 rows.
            if (i > 0 && i % 50 == 0) {
                writer.newPage();
                y = 0;
            }
            // At 600 dots an inch 450 pixels are 19.05 mm, close to the report's column step of
            // 19.
            for (int f = 0; f < kReportFields; ++f)
                painter.drawText(f * 450, 300 + y, rows[i][f].toString());
            y += 120;
        }
    }
}
BENCHMARK(BM_SameTextsStraightToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstPreviewPage(benchmark::State& state)
{
    EachRound(state, [](TReport& report) {
        // EachRound hands over a report not yet prepared, so the preparation is timed together
        // with the image of page 0.
        report.Prepare();
        benchmark::DoNotOptimize(report.PageImage(0, 96));
    });
}
BENCHMARK(BM_FirstPreviewPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// Rows and columns count from 1. Columns 4, 8, 12, 16 and 20 hold one of 500 texts, the others
// numbers: row 3, column 2 gets 3.5.
void FillSheet(TWorksheet& sheet, int rows)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 20; ++c) {
            if (c % 4 == 0)
                sheet.SetText(r, c, QStringLiteral("porost %1").arg(r % 500));
            else
                sheet.SetNumber(r, c, r * 0.5 + c);
        }
}

// Filling the 200,000 cells is timed along with the saving.
void BM_XlsxSave10000x20(benchmark::State& state)
{
    for (auto _ : state) {
        TWorkbook book;
        FillSheet(book.Sheet(1), 10000);
        book.Save(Dir().filePath(QStringLiteral("big.xlsx")));
    }
}
BENCHMARK(BM_XlsxSave10000x20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SheetXmlZippedAlone(benchmark::State& state)
{
    // Reads the workbook left by BM_XlsxSave10000x20, which therefore has to run earlier in the
    // same process; registration order sees to that.
    const platform::zip::TZipArchive saved = platform::zip::TZipArchive::Load(Dir().filePath(QStringLiteral("big.xlsx")));
    const QByteArray sheet = saved.Entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    for (auto _ : state) {
        platform::zip::TZipArchive archive;
        archive.SetEntry(QStringLiteral("sheet1.xml"), sheet);
        benchmark::DoNotOptimize(archive.ToBytes());
    }
    state.counters["sheetMB"] = sheet.size() / 1e6;
}
BENCHMARK(BM_SheetXmlZippedAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InsertRowInto10000(benchmark::State& state)
{
    TWorkbook book;
    TWorksheet& sheet = book.Sheet(1);
    FillSheet(sheet, 10000);
    // Row 2 lies inside the range of this formula and above the merged cells, so the insertion
    // concerns both.
    sheet.SetFormula(10001, 1, QStringLiteral("=SUM(A1:A10000)"));
    sheet.Merge({5000, 1, 5000, 3});
    // The sheet is not rebuilt between iterations, so it is one row longer after each.
    for (auto _ : state)
        sheet.InsertRows(2);
}
BENCHMARK(BM_InsertRowInto10000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RowMapMovedAlone(benchmark::State& state)
{
    // The same 10,000 rows of 20 values moved one key down in a map.
    std::map<int, std::map<int, double>> rows;
    for (int r = 1; r <= 10000; ++r)
        for (int c = 1; c <= 20; ++c)
            rows[r][c] = r;
    for (auto _ : state) {
        std::map<int, std::map<int, double>> moved;
        // Row 1 stays. The rest goes through a second map because key 2 cannot become 3 while row
        // 3 still holds that key. Keys arrive in ascending order, so the end is the right hint,
        // and erase supplies the next iterator.
        for (auto it = rows.lower_bound(2); it != rows.end();) {
            moved.emplace_hint(moved.end(), it->first + 1, std::move(it->second));
            it = rows.erase(it);
        }
        // Only keys below 2 are left in rows, so nothing collides and every node is taken over
        // without copying.
        rows.merge(moved);
    }
}
BENCHMARK(BM_RowMapMovedAlone)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Docx1000RowsFilledAndSaved(benchmark::State& state)
{
    const QString templ = Dir().filePath(QStringLiteral("template.docx"));
    {
        // A table of one pattern row of ten cells, made through the layer:
        // copy a ten-cell row into a new document.
        QByteArray row = "<w:tr>";
        for (int c = 0; c < 10; ++c)
            row += "<w:tc><w:tcPr><w:tcW w:w=\"900\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>x</w:t></w:r></w:p></w:tc>";
        row += "</w:tr>";
        platform::zip::TZipArchive archive;
        // An empty document is saved first to get a complete package; only its document.xml is
        // then changed.
        TDocxDocument().Save(templ);
        archive = platform::zip::TZipArchive::Load(templ);
        QByteArray body = archive.Entry(QStringLiteral("word/document.xml"));
        // The table goes right behind the opening body tag, which makes it the first in the
        // document. The tag must match exactly, otherwise replace changes nothing.
        body.replace("<w:body>", "<w:body><w:tbl><w:tblPr/><w:tblGrid/>" + row + "</w:tbl>");
        archive.SetEntry(QStringLiteral("word/document.xml"), body);
        archive.Save(templ);
    }
    for (auto _ : state) {
        // Loaded afresh each time, so the 999 rows are always added to the single pattern row and
        // rows 1 to 1000 exist for the loop below.
        TDocxDocument document = TDocxDocument::Load(templ);
        document.InsertRows(1, 1, 999);
        for (int r = 1; r <= 1000; ++r)
            for (int c = 1; c <= 10; ++c)
                document.SetCellText(1, r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        document.Save(Dir().filePath(QStringLiteral("filled.docx")));
    }
}
BENCHMARK(BM_Docx1000RowsFilledAndSaved)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DocxUnfilledSaved(benchmark::State& state)
{
    // The template is the one written by BM_Docx1000RowsFilledAndSaved, which has to run before.
    // Loading and inserting rows are timed here too, so the difference between the two is the cell
    // texts.
    const QString templ = Dir().filePath(QStringLiteral("template.docx"));
    for (auto _ : state) {
        TDocxDocument document = TDocxDocument::Load(templ);
        document.InsertRows(1, 1, 999);
        document.Save(Dir().filePath(QStringLiteral("unfilled.docx")));
    }
}
BENCHMARK(BM_DocxUnfilledSaved)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// A QGuiApplication is needed because the benchmarks use fonts and painting.
int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
