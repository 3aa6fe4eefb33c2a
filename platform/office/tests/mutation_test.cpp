// A bounded mutation run over the readers: damaged RTF, and workbooks and
// documents whose XML parts are damaged inside a sound archive, end in a
// clear error or in a file that reads and saves again, never a crash (the
// sanitizer build watches the memory).
#include "platform/office/docx.h"
#include "platform/office/officeerror.h"
#include "platform/office/rtf.h"
#include "platform/office/workbook.h"

#include "platform/zip/ziparchive.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::office;

namespace {

// Applies one to four random edits to its own copy of the bytes (bounded(4) gives 0 to 3):
// overwrite a byte, drop up to 8, repeat a stretch of up to 16 taken from elsewhere in the data,
// or cut off the tail. The generator comes by reference, so successive calls go on through one
// sequence instead of repeating the same damage.
QByteArray Mutate(QByteArray bytes, QRandomGenerator& random)
{
    const int edits = 1 + random.bounded(4);
    // An edit can leave nothing, such as a truncation at 0; there is then no position to pick for
    // the next edit, so the loop ends early.
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = random.bounded(static_cast<int>(bytes.size()));
        static const char pieces[] = "<>/\"'&;{}\\=0123456789 ";
        switch (random.bounded(4)) {
        // Markup characters and digits hit the syntax and the numbers of XML and RTF; the minus
        // one keeps the literal's terminating NUL out of the choice.
        case 0: bytes[at] = pieces[random.bounded(static_cast<int>(sizeof pieces - 1))]; break;
        case 1: bytes.remove(at, 1 + random.bounded(8)); break;
        case 2: bytes.insert(at, bytes.mid(random.bounded(static_cast<int>(bytes.size())), 1 + random.bounded(16))); break;
        default: bytes.truncate(at); break;
        }
    }
    return bytes;
}

// Damages one XML part of a package and reads it back.
template <typename Read>
void MutateParts(const QString& path, const QStringList& parts, int rounds, Read read)
{
    const platform::zip::TZipArchive original = platform::zip::TZipArchive::Load(path);
    // The fixed seed gives the same damage on every run, so a failing round can be reproduced.
    QRandomGenerator random(20261226);
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.zip"));
    for (int round = 0; round < rounds; ++round) {
        // Each round starts from the sound archive, so damage does not pile up. The parts take
        // turns: 300 rounds over six parts give each of them 50.
        platform::zip::TZipArchive archive = original;
        const QString part = parts.at(round % parts.size());
        archive.SetEntry(part, Mutate(archive.Entry(part), random));
        archive.Save(damaged);
        try {
            // TOfficeError is the one accepted refusal; any other exception leaves the loop and
            // fails the test. The callback gets a save path without an extension and adds its own.
            read(damaged, dir.filePath(QStringLiteral("saved")));
        } catch (const TOfficeError&) {
        }
    }
}

} // namespace

TEST(ReaderMutation, DamagedRtf)
{
    TRtfDocument rtf;
    rtf.SetDefaultFont(QStringLiteral("Arial"), 238, 10);
    rtf.SetTabs({30, 200});
    rtf.AddLine(QStringLiteral("Lesní úřad:\tŠumperk → {x}"));
    rtf.SetBold();
    rtf.AddLine(QStringLiteral("Důvod"));
    const QByteArray good = rtf.ToRtf() + "{\\*\\generator x}{\\fonttbl{\\f1\\fcharset0 Times;}}\\uc2\\u345\\'e8\\'e8";
    QRandomGenerator random(7);
    for (int round = 0; round < 400; ++round) {
        try {
            // Damage that the reader accepts must also leave a document that can be written again.
            const TRtfDocument read = TRtfDocument::FromRtf(Mutate(good, random));
            (void)read.ToRtf();
        } catch (const TOfficeError&) {
        }
    }
}

TEST(ReaderMutation, DamagedWorkbookParts)
{
    QTemporaryDir dir;
    TWorkbook book;
    TWorksheet& sheet = book.Sheet(1);
    sheet.SetText(1, 1, QStringLiteral("Porost"));
    sheet.SetFormula(2, 1, QStringLiteral("=SUM(B1:B3)"));
    sheet.SetNumber(3, 2, 1.5);
    sheet.SetCharactersFont(1, 1, 1, 3, TFontSpec{QStringLiteral("Arial CE"), 12, true});
    sheet.Merge({4, 1, 4, 3});
    sheet.SetBorder({5, 1, 5, 2}, TEdge::Bottom, TLineStyle::Dotted);
    sheet.SetRowHeight(2, 30);
    sheet.AddPageBreak(3);
    book.SetName(QStringLiteral("Kotva"), QStringLiteral("List1!$A$1"));
    const QString path = dir.filePath(QStringLiteral("kniha.xlsx"));
    book.Save(path);
    MutateParts(path,
                {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml"),
                 QStringLiteral("xl/styles.xml"), QStringLiteral("xl/workbook.xml"),
                 QStringLiteral("xl/_rels/workbook.xml.rels"), QStringLiteral("[Content_Types].xml")},
                300, [](const QString& damaged, const QString& saved) {
                    TWorkbook read = TWorkbook::Load(damaged);
                    // The sheet count is asked of the damaged workbook, so no sheet is touched
                    // that the reader did not find.
                    for (int i = 1; i <= read.SheetCount(); ++i) {
                        TWorksheet& s = read.Sheet(i);
                        const TCellRef last = s.LastUsedCell();
                        // Damage to a cell reference can move the last used row far down; the cap
                        // of 20 keeps a round short.
                        for (int r = 1; r <= std::min(last.Row, 20); ++r)
                            (void)s.Text(r, 1), (void)s.Font(r, 1), (void)s.Border(r, 1);
                        s.InsertRows(1);
                    }
                    read.Save(saved + QStringLiteral(".xlsx"));
                });
}

TEST(ReaderMutation, DamagedDocumentParts)
{
    QTemporaryDir dir;
    TDocxDocument document;
    document.AppendText(QStringLiteral("Nadpis"), TDocxTextFormat{true, 14, TDocxAlignment::Centre});
    const QString path = dir.filePath(QStringLiteral("dokument.docx"));
    document.AppendBreak(TDocxBreak::SectionNextPage);
    document.Save(path);
    // A table with a merged cell and borders, written into the part.
    platform::zip::TZipArchive archive = platform::zip::TZipArchive::Load(path);
    QByteArray body = archive.Entry(QStringLiteral("word/document.xml"));
    // The replacement hangs on the literal <w:body> in the saved part; without a match the rounds
    // would run with no table. The first cell spans two grid columns beside a plain second cell,
    // while the grid itself is left empty.
    body.replace("<w:body>", "<w:body><w:tbl><w:tblPr/><w:tblGrid/><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/>"
                             "<w:tcBorders><w:bottom w:val=\"single\" w:sz=\"4\"/></w:tcBorders></w:tcPr><w:p><w:r>"
                             "<w:rPr><w:b/></w:rPr><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc>"
                             "</w:tr></w:tbl>");
    archive.SetEntry(QStringLiteral("word/document.xml"), body);
    archive.Save(path);
    MutateParts(path, {QStringLiteral("word/document.xml"), QStringLiteral("_rels/.rels")}, 300,
                [](const QString& damaged, const QString& saved) {
                    TDocxDocument read = TDocxDocument::Load(damaged);
                    for (int t = 1; t <= read.TableCount(); ++t)
                        for (int r = 1; r <= read.RowCount(t); ++r)
                            for (int c = 1; c <= read.CellCount(t, r); ++c)
                                read.SetCellText(t, r, c, read.CellText(t, r, c) + QStringLiteral("x"));
                    (void)read.PlainText();
                    // Source and target are the same document here, so appending has to cope with
                    // content that grows while it is being copied.
                    read.AppendContent(read, false, TDocxBreak::Page);
                    read.Save(saved + QStringLiteral(".docx"));
                });
}
