/*
 * Checks RTF documents from both ends: the bytes the writer produces, what the reader makes of
 * them and of foreign or broken input, and the way through files, a QTextDocument and the printer.
 * Most tests start from the one report built by SampleReport, and their expected strings, block
 * numbers and tab stops repeat its values, so a change there has to be carried into them. The
 * unrtf program and the text of a printed PDF serve as readers independent of the code under test.
 */
#include "platform/office/officeerror.h"
#include "platform/office/rtf.h"
#include "platform/office/rtfprint.h"

#include "platform/print/printer.h"
#include "platform/print/tests/pdfcheck.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace platform::office;

namespace {

// The text unrtf reads from a file. Its HTML output keeps every letter (as
// entities); a tab comes out as a run of non-breaking spaces. Other white
// space is folded to one blank.
QString Unrtf(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    process.waitForFinished(30000);
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    // toRawText keeps the non-breaking spaces and the U+2029 paragraph separators, which
    // toPlainText would turn into blanks and newlines; without them a tab could not be told from a
    // space below.
    QString text = html.toRawText();
    text.replace(QRegularExpression(QStringLiteral("\u00A0+[ \\n\u2029]*")), QStringLiteral("\t"));
    text.replace(QRegularExpression(QStringLiteral("[ \\n\u2029]+")), QStringLiteral(" "));
    return text;
}

// A report built as the calculation's reports are: attributes first, then
// the lines they apply to.
TRtfDocument SampleReport()
{
    TRtfDocument rtf;
    rtf.SetDefaultFont(QStringLiteral("Arial"), 238, 10);
    rtf.SetTabs({200, 320});
    rtf.AddLine(QStringLiteral("Lesní hospodářský celek\tPlatnost: 2020-2029\tLesní úřad: Šumperk"));
    rtf.SetAlignment(TRtfAlignment::Centre);
    rtf.SetSize(14);
    rtf.SetBold();
    rtf.SetUnderline();
    rtf.AddLine(QStringLiteral("Mýtní těžby vyžadující povolení"));
    rtf.SetSize(10);
    rtf.SetRegular();
    // This continues the title's paragraph instead of starting one, so the report has five
    // paragraphs and the second holds two runs, 14 pt bold underlined and 10 pt regular. The
    // alignment set next does not reach back: the title stays centred.
    rtf.AppendText(QStringLiteral("  (včetně neumístěných těžeb)"));
    rtf.SetAlignment(TRtfAlignment::Left);
    rtf.SetTabs({10, 32, 54});
    rtf.AddLine(QStringLiteral("\tOdd\tDil\tPor"));
    rtf.SetSize(8);
    rtf.AddLine(QStringLiteral("Důvod nedodržení:\tšipka → a {závorky} \\ zpětné lomítko"));
    rtf.AddLine(QString());
    return rtf;
}

} // namespace

TEST(Rtf, SavedReportReadsBackWithUnrtf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SDuvTO.rtf"));
    SampleReport().SaveToFile(path);
    const QString text = Unrtf(path);
    for (const char* expected : {"Lesní hospodářský celek\tPlatnost: 2020-2029\tLesní úřad: Šumperk",
                                 "Mýtní těžby vyžadující povolení (včetně neumístěných těžeb)", "\tOdd\tDil\tPor",
                                 "Důvod nedodržení:\tšipka"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST(Rtf, WriterUsesCodePage1250TwipsAndHalfPoints)
{
    const QByteArray rtf = SampleReport().ToRtf();
    struct Case {
        const char* word;
        const char* why;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1250", "code page header"},
        {"\\fcharset238 Arial;", "Central European font"},
        {"\\pard\\ql\\tx4000\\tx6400", "tabs 200 and 320 pt in twips"},
        {"\\pard\\qc", "centred title"},
        {"\\fs28\\b\\ul ", "14 pt bold underlined"},
        {"\\fs20 ", "10 pt regular continuation"},
        {"\\tx200\\tx640\\tx1080", "tabs 10, 32, 54 pt"},
        {"\\fs16 ", "8 pt"},
        {"M\\'fdtn\\'ed t\\'ec\\'9eby", "letters of the code page as \\'hh"},
        {"\\u8594?", "a letter outside it as \\uN"},
        {"\\{z\\'e1vorky\\} \\\\ ", "escaped braces and backslash"},
        {"\\tab ", "tab characters"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(rtf.contains(c.word)) << c.why << ": " << c.word << "\n" << rtf.toStdString();
}

TEST(Rtf, ReaderRestoresWhatTheWriterWrote)
{
    const TRtfDocument original = SampleReport();
    const TRtfDocument read = TRtfDocument::FromRtf(original.ToRtf());
    // A difference ends the test here, before the loop indexes the paragraphs read by the count of
    // the original ones.
    ASSERT_EQ(read.Lines(), original.Lines());
    for (size_t i = 0; i < original.Paragraphs().size(); ++i) {
        const TRtfParagraph& a = original.Paragraphs()[i];
        const TRtfParagraph& b = read.Paragraphs()[i];
        EXPECT_EQ(a.Format, b.Format) << i;
        // The run boundaries must survive as well: the reader may neither join nor split what the
        // writer put out.
        ASSERT_EQ(a.Runs.size(), b.Runs.size()) << i;
        for (size_t r = 0; r < a.Runs.size(); ++r) {
            EXPECT_EQ(a.Runs[r].Text, b.Runs[r].Text);
            EXPECT_EQ(a.Runs[r].Format, b.Runs[r].Format) << i << "/" << r;
        }
    }
}

TEST(Rtf, ReaderUnderstandsWhatWordProcessorsAdd)
{
    const QByteArray foreign =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset238{\\*\\panose 020b0604020202020204}Arial CE;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\*\\generator Writer;}"
        "{\\info{\\title Pokus}}\n"
        "\\pard\\plain\\f0\\fs24 caf\\'e9 {\\b tu\\'e8n\\'e9}\\b0  \\f1 \\'9akoda\\par\r\n"
        "\\pard\\qr\\li720\\fi-360\\tx1440 \\uc1\\u269\\'e8 and \\uc0\\u345 x\\~y\\par"
        "\\trowd\\cellx1000\\cellx2000 A\\cell B\\cell\\row}";
    const TRtfDocument read = TRtfDocument::FromRtf(foreign);
    ASSERT_EQ(read.Lines(), (QStringList{QString::fromUtf8("café tuèné škoda"), QString::fromUtf8("č and řx\u00A0y"),
                                         QStringLiteral("A\tB\t")}));
    const TRtfParagraph& first = read.Paragraphs()[0];
    // The runs are "café ", the bold "tuèné", a single blank and "škoda". Of the two spaces after
    // \b0 the first ends the control word and only the second is text.
    ASSERT_EQ(first.Runs.size(), 4u);
    EXPECT_EQ(first.Runs[0].Format.Face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(first.Runs[0].Format.Size, 12);
    EXPECT_TRUE(first.Runs[1].Format.Bold);
    EXPECT_FALSE(first.Runs[2].Format.Bold);
    EXPECT_EQ(first.Runs[3].Format.Face, QStringLiteral("Arial CE"));
    const TRtfParagraphFormat& second = read.Paragraphs()[1].Format;
    EXPECT_EQ(second.Alignment, TRtfAlignment::Right);
    // Twips again, 20 to the point: 720 gives 36, -360 gives -18 (a hanging first line) and 1440
    // gives 72.
    EXPECT_EQ(second.LeftIndent, 36);
    EXPECT_EQ(second.FirstIndent, -18);
    EXPECT_EQ(second.Tabs, std::vector<double>{72});
}

TEST(Rtf, BadInputEndsInAClearError)
{
    try {
        TRtfDocument::FromRtf("PK\x03\x04 not rtf", QStringLiteral("/data/x.rtf"));
        FAIL();
    } catch (const TOfficeError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("„/data/x.rtf“"))) << error.what();
    }
    // An unclosed group alone is no error, as the next case shows; nesting this deep has to be
    // refused.
    EXPECT_THROW(TRtfDocument::FromRtf("{\\rtf1" + QByteArray(100000, '{')), TOfficeError);
    // Cut short: what was read stays.
    const TRtfDocument cut = TRtfDocument::FromRtf("{\\rtf1\\ansi abc\\par de\\'f");
    // The half-finished \'f adds no character, and the last paragraph counts although no \par ends
    // it.
    EXPECT_EQ(cut.Lines(), (QStringList{QStringLiteral("abc"), QStringLiteral("de")}));
    EXPECT_THROW(TRtfDocument::LoadFromFile(QStringLiteral("/nonexistent/file.rtf")), TOfficeError);
}

TEST(Rtf, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    EXPECT_THROW(SampleReport().SaveToFile(dir.filePath(QStringLiteral("missing/x.rtf"))), TOfficeError);
    const QString path = dir.filePath(QStringLiteral("x.rtf"));
    SampleReport().SaveToFile(path);
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Without write permission on the directory no new file can be made in it, though x.rtf itself
    // keeps its permissions. The save must then fail and leave the old bytes whole, which a save
    // that first emptied the file in place would not do. Root ignores these permissions, hence the
    // probe below.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    TRtfDocument other;
    other.AddLine(QStringLiteral("jiný"));
    if (!QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) {  // not root
        EXPECT_THROW(other.SaveToFile(path), TOfficeError);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), before);
    }
    // The directory needs its write permission back so that QTemporaryDir can remove the contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Rtf, RendersIntoATextDocument)
{
    QTextDocument document;
    SampleReport().RenderTo(document);
    ASSERT_EQ(document.blockCount(), 5);
    const QTextBlock title = document.findBlockByNumber(1);
    EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_TRUE(title.begin().fragment().charFormat().font().bold());
    EXPECT_EQ(title.begin().fragment().charFormat().fontPointSize(), 14);
    const auto tabs = document.findBlockByNumber(2).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 3);
    // Tab stops are held in pixels at 96 to the inch against 72 points: 32 pt is about 42.67.
    EXPECT_DOUBLE_EQ(tabs[1].position, 32 * 96.0 / 72.0);
    EXPECT_EQ(document.findBlockByNumber(0).text(), SampleReport().Lines().at(0));
}

TEST(Rtf, EditedTextDocumentComesBackAsTheSameParagraphs)
{
    TRtfDocument original = SampleReport();
    // Faces as the screen shows them, so the comparison is exact.
    for (TRtfParagraph& paragraph : original.Paragraphs())
        for (TRtfRun& run : paragraph.Runs)
            run.Format.Face = QStringLiteral("Liberation Sans");
    QTextDocument document;
    original.RenderTo(document);
    const TRtfDocument back = TRtfDocument::FromTextDocument(document);
    EXPECT_EQ(back.Lines(), original.Lines());
    for (size_t i = 0; i < original.Paragraphs().size(); ++i) {
        // The tab stops went through pixels, 54 pt as 72, and must come back as equal numbers of
        // points.
        EXPECT_EQ(back.Paragraphs()[i].Format, original.Paragraphs()[i].Format) << i;
        for (size_t r = 0; r < original.Paragraphs()[i].Runs.size(); ++r)
            EXPECT_EQ(back.Paragraphs()[i].Runs[r].Format, original.Paragraphs()[i].Runs[r].Format) << i << "/" << r;
    }
}

TEST(Rtf, PrintsOnThePrinterPageByPage)
{
    QTemporaryDir dir;
    TRtfDocument rtf = SampleReport();
    for (int i = 0; i < 120; ++i)
        rtf.AddLine(QStringLiteral("řádek %1\tčíslo").arg(i));
    platform::print::TPrinter& printer = platform::print::Printer();
    const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
    printer.SetOutputFile(pdf);
    // PrintRtf opens and closes a print job of its own: none is left running afterwards, and it
    // refuses a printer on which one has already begun.
    PrintRtf(rtf, printer, QStringLiteral("Tisk RichEdit"));
    EXPECT_FALSE(printer.Printing());
    printer.BeginDoc();
    EXPECT_THROW(PrintRtf(rtf, printer, QStringLiteral("x")), platform::print::TPrintError);
    printer.Abort();
    printer.SetOutputFile(QString());
    const int pages = platform::print::testing::PdfPageCount(pdf);
    // The extra lines push the report past one page; counted from 0, the last of them is "řádek
    // 119", expected on the final page and not on the first.
    EXPECT_GE(pages, 2);
    const QString first = platform::print::testing::PdfText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Mýtní těžby vyžadující povolení"))) << first.toStdString();
    EXPECT_TRUE(platform::print::testing::PdfText(pdf, pages).contains(QStringLiteral("řádek 119")));
    EXPECT_FALSE(first.contains(QStringLiteral("řádek 119")));
}
