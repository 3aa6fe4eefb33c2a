// The shared strings of a workbook: what is read from the part, what is
// refused, and that memory follows the part's size.
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"
#include "platform/office/xlsxstrings.h"

#include "platform/zip/ziparchive.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::office;

namespace {

const QByteArray kSst = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

QByteArray Sst(const QByteArray& attributes, const QByteArray& strings)
{
    return kSst + attributes + ">" + strings + "</sst>";
}

QStringList Texts(TSharedStrings& strings)
{
    QStringList texts;
    for (qsizetype i = 0; i < strings.Count(); ++i) {
        TCell cell;
        EXPECT_TRUE(strings.FillCell(i, cell));
        EXPECT_EQ(cell.Kind, TCellKind::Text);
        texts << cell.Text;
    }
    return texts;
}

// A workbook whose cells A1 .. A`cells` are string `index` of the given
// part.
QString WorkbookWithStrings(const QTemporaryDir& dir, const QByteArray& part, int index, int cells = 1)
{
    TWorkbook book;
    for (int row = 1; row <= cells; ++row)
        book.Sheet(1).SetText(row, 1, QStringLiteral("x"));
    const QString path = dir.filePath(QStringLiteral("kniha.xlsx"));
    book.Save(path);
    platform::zip::TZipArchive archive = platform::zip::TZipArchive::Load(path);
    archive.SetEntry(QStringLiteral("xl/sharedStrings.xml"), part);
    QByteArray sheet = archive.Entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    sheet.replace("<v>0</v>", "<v>" + QByteArray::number(index) + "</v>");
    archive.SetEntry(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    archive.Save(path);
    return path;
}

QByteArray Repeated(const QByteArray& piece, int count)
{
    QByteArray out;
    out.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

} // namespace

TEST(SharedStrings, TextsAsTheyStandInThePart)
{
    struct Case {
        const char* name;
        QByteArray strings;
        QStringList texts;
    };
    const Case cases[] = {
        {"plain and empty", "<si><t>Porost</t></si><si/><si><t></t></si><si><t xml:space=\"preserve\"> 12 A </t></si>",
         {"Porost", "", "", " 12 A "}},
        {"escaped", "<si><t>a &amp; b &lt;c&gt; &#x17E;</t></si><si><t><![CDATA[x<y]]></t></si>", {"a & b <c> ž", "x<y"}},
        {"only spaces", "<si><t>  </t></si><si><t xml:space=\"preserve\">\n</t></si>", {"  ", "\n"}},
        {"the first text counts", "<si><t>a</t><t>b</t></si>", {"a"}},
        {"rich runs", "<si><r><t>Porost </t></r><r><rPr><b/></rPr><t>12A</t></r></si>", {"Porost 12A"}},
        {"phonetic runs left out", "<si><t>Les</t><rPh sb=\"0\" eb=\"1\"><t>レス</t></rPh><phoneticPr fontId=\"1\"/></si>", {"Les"}},
        {"extensions skipped", "<si><t>a</t></si><extLst><ext><si><t>b</t></si></ext></extLst><si><t>c</t></si>", {"a", "c"}},
    };
    for (const Case& c : cases) {
        TSharedStrings strings = TSharedStrings::Read(Sst("", c.strings), QStringLiteral("kniha.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
        EXPECT_EQ(Texts(strings), c.texts) << c.name;
    }
    // A document that names its elements with a prefix.
    TSharedStrings prefixed = TSharedStrings::Read(
        "<x:sst xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:si><x:t>Oddělení</x:t></x:si></x:sst>",
        QStringLiteral("kniha.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_EQ(Texts(prefixed), QStringList{QStringLiteral("Oddělení")});
}

TEST(SharedStrings, RichRunsKeepTheirFontsAndCellsShareTexts)
{
    TSharedStrings strings = TSharedStrings::Read(
        Sst(" count=\"3\" uniqueCount=\"2\"",
            "<si><t>Porost</t></si><si><r><t>1</t></r><r/><r><t>2</t></r><r><rPr><b/><sz val=\"12\"/><color rgb=\"FFFF0000\"/><rFont val=\"Arial CE\"/></rPr><t>A</t></r></si>"),
        QStringLiteral("kniha.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    ASSERT_EQ(strings.Count(), 2);
    TCell rich;
    rich.Style = 4;
    ASSERT_TRUE(strings.FillCell(1, rich));
    EXPECT_EQ(rich.Style, 4);
    EXPECT_EQ(rich.Text, QStringLiteral("12A"));
    ASSERT_EQ(rich.Runs.size(), 2);  // the run without characters carries nothing, "2" continues "1"
    EXPECT_EQ(rich.Runs[0].Text, QStringLiteral("12"));
    EXPECT_FALSE(rich.Runs[0].Font);
    ASSERT_TRUE(rich.Runs[1].Font);
    EXPECT_TRUE(rich.Runs[1].Font->Bold);
    EXPECT_EQ(rich.Runs[1].Font->Size, 12);
    EXPECT_EQ(rich.Runs[1].Font->Color, QStringLiteral("FFFF0000"));
    EXPECT_EQ(rich.Runs[1].Font->Name, QStringLiteral("Arial CE"));

    TCell first, second;
    ASSERT_TRUE(strings.FillCell(0, first));
    ASSERT_TRUE(strings.FillCell(0, second));
    EXPECT_TRUE(first.Runs.empty());
    EXPECT_EQ(first.Text.constData(), second.Text.constData());  // one text, not a copy per cell

    TCell outside;
    outside.Style = 2;
    for (const qsizetype index : {qsizetype(-1), qsizetype(2), qsizetype(1) << 40})
        EXPECT_FALSE(strings.FillCell(index, outside)) << index;
    EXPECT_EQ(outside.Kind, TCellKind::Empty);
}

TEST(SharedStrings, DamagedOrOverstatedPartsAreRefused)
{
    struct Case {
        const char* name;
        QByteArray part;
        const char* message;
    };
    const Case cases[] = {
        {"more strings declared than the part holds", Sst(" uniqueCount=\"2000000\"", "<si/>"), "udává 2000000 textů"},
        {"a document type", "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY x \"y\">]>" + Sst("", "<si><t>&x;</t></si>"),
         "deklaraci typu dokumentu"},
        {"an undeclared entity", Sst("", "<si><t>&x;</t></si>"), "není platné XML"},
        {"cut off", Sst("", "<si><t>a</t></si><si><t>b").left(60), "není platné XML"},
        {"no element", "", "není platné XML"},
    };
    for (const Case& c : cases) {
        try {
            TSharedStrings::Read(c.part, QStringLiteral("kniha.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
            ADD_FAILURE() << c.name;
        } catch (const TOfficeError& error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains(QStringLiteral("kniha.xlsx")) && message.contains(QStringLiteral("xl/sharedStrings.xml")) &&
                        message.contains(QString::fromUtf8(c.message)))
                << c.name << ": " << error.what();
        }
    }
    // Through the workbook: the file is named.
    QTemporaryDir dir;
    const QString path = WorkbookWithStrings(dir, Sst(" uniqueCount=\"999999999\"", "<si><t>x</t></si>"), 0);
    try {
        TWorkbook::Load(path);
        ADD_FAILURE() << "loaded";
    } catch (const TOfficeError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
    }
}

// Loads the workbook in a process of its own; answers how far the load
// raised its peak resident memory (bytes) and the text of A1.
std::pair<double, QByteArray> ProbeLoad(const QString& path)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizer build would count freed memory it holds back.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":quarantine_size_mb=0:detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(VARDO_OFFICE_LOADPROBE), {path});
    const bool finished = probe.waitForFinished(60000);
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    EXPECT_TRUE(finished && probe.exitCode() == 0 && lines.size() >= 2)
        << path.toStdString() << ": " << lines.value(0).constData() << probe.readAllStandardError().constData();
    return {lines.value(0).toDouble(), lines.value(1)};
}

// Loading must stay within a small multiple of the part's own size,
// however many strings it packs and however many cells share one: the
// peak memory of a process that only loads the workbook, over that of one
// loading a workbook with a single short string.
TEST(SharedStrings, MemoryStaysWithinAMultipleOfThePartsSize)
{
    constexpr int kEmpty = 2'000'000;  // a part of 10 MB, a few KB compressed
    constexpr int kRuns = 50'000;      // one-character runs of one string, fonts alternating
    struct Case {
        const char* name;
        QByteArray part;
        int index;
        int cells;
        double factor;
        QByteArray a1;
    };
    const Case cases[] = {
        {"two million empty strings",
         Sst(" uniqueCount=\"" + QByteArray::number(kEmpty) + "\"", Repeated("<si/>", kEmpty - 1) + "<si><t>konec</t></si>"),
         kEmpty - 1, 1, 3, "konec"},
        // Runs take more than plain text, but once for the string, not
        // once more for each of the cells that show it.
        {"a rich string in many cells", Sst("", "<si>" + Repeated("<r><t>a</t></r><r><rPr><b/></rPr><t>b</t></r>", kRuns / 2) + "</si>"),
         0, 100, 16, Repeated("ab", kRuns / 2)},
    };
    QTemporaryDir dir;
    const double baseline = ProbeLoad(WorkbookWithStrings(dir, Sst("", "<si><t>x</t></si>"), 0)).first;
    for (const Case& c : cases) {
        const auto [growth, a1] = ProbeLoad(WorkbookWithStrings(dir, c.part, c.index, c.cells));
        EXPECT_EQ(a1, c.a1) << c.name;
        EXPECT_LT(growth - baseline, c.factor * static_cast<double>(c.part.size()))
            << c.name << ": peak grew by " << (growth - baseline) / (1 << 20) << " MB for a part of "
            << c.part.size() / double(1 << 20) << " MB";
    }
}
