/*
 * Tests whole reports by laying them out, saving them as PDF and reading the text back. One report
 * exists twice, as code in DeclareForm and as text in kTemplate, and CheckPdf holds both against
 * sums worked out from the rows alone. The BandReport fixture supplies those rows in a table of
 * 500 records. The remaining tests use small sources for page breaks, faulty templates, a query as
 * the source and print jobs.
 */
#include "platform/print/printer.h"
#include "platform/print/report/report.h"
#include "platform/print/report/reporttemplate.h"
#include "platform/print/tests/pdfcheck.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace platform::print;
using namespace platform::print::testing;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// Stand rows in category and management-set order: 500 rows, areas in
// quarters of a hectare so that every sum is exact.
struct Row {
    QString ktg;
    int hs;
    double plocha;
    // Unique for each row, so CheckPdf can tell from a page's text which rows are on it.
    QString popis;
};

// The category changes after each quarter of the rows, the set number after every 25, and the area
// runs through seven values from 0.5 to 2. For 500 rows, row 130 gets category B (130 * 4 / 500 =
// 1), set 3 (130 / 25 = 5, 5 % 3 = 2) and area 1.5 (130 % 7 = 4). A count of 0 gives an empty list
// without dividing.
std::vector<Row> Rows(int count)
{
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QString(QChar('A' + i * 4 / count)), 1 + (i / 25) % 3, 0.5 + (i % 7) * 0.25,
                        QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0'))});
    return rows;
}

void CreateTable(const QString& dir, const std::vector<Row>& rows)
{
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(QStringLiteral("PORKTG.DB"));
    // The order of these definitions is the order of the Fields(0) to Fields(3) calls below.
    t.FieldDefs().Add(QStringLiteral("KTG"), TFieldType::ftString, 1);
    t.FieldDefs().Add(QStringLiteral("HS"), TFieldType::ftSmallint);
    t.FieldDefs().Add(QStringLiteral("PLOCHA"), TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("POPIS"), TFieldType::ftString, 20);
    t.CreateTable();
    t.Open();
    for (const Row& row : rows) {
        t.Append();
        t.Fields(0).SetAsString(row.ktg);
        t.Fields(1).SetAsInteger(row.hs);
        t.Fields(2).SetAsFloat(row.plocha);
        t.Fields(3).SetAsString(row.popis);
        t.Post();
    }
    t.Close();
}

QString Sum2(double value) { return platform::FormatFixed(value, 2); }

// The report as a form declares it in code.
void DeclareForm(TReport& report)
{
    report.Title = QStringLiteral("Porosty po kategoriích");
    // These two helpers put everything at the top of its band with a height of 5; an item meant
    // for another place is moved afterwards.
    auto label = [](double x, double w, const QString& text, TReportAlignment alignment = TReportAlignment::Left) {
        return MakeLabel(QRectF(x, 0, w, 5), text, alignment);
    };
    auto field = [](double x, double w, const QString& expression, const QString& mask = {}) {
        return MakeField(QRectF(x, 0, w, 5), expression, mask);
    };
    report.TitleBand.Height = 12;
    // Add returns the stored item, so its font, name or position can be set after adding. Each
    // reference is finished with before the next Add to the same band.
    TReportItem& title = report.TitleBand.Add(label(0, 190, QStringLiteral("Porosty po kategoriích"), TReportAlignment::Centre));
    title.Font = TReportFont{QStringLiteral("Arial CE"), 12, TFontStyle::fsBold};
    TReportItem& unit = report.TitleBand.Add(label(0, 90, QStringLiteral("LHC")));
    // SetLabel finds the label by this name and replaces its text.
    unit.Name = QStringLiteral("QRLabel_LHC");
    unit.Rect.moveTop(6);
    report.PageHeader.Height = 6;
    // The kind has to be set by hand here, while the template reader derives it from the {PAGE}
    // mark.
    report.PageHeader.Add(label(150, 40, QStringLiteral("Strana {PAGE}"), TReportAlignment::Right)).Kind = TReportItemKind::PageNumber;
    report.ColumnHeader.Height = 7;
    report.ColumnHeader.Add(label(0, 30, QStringLiteral("Kategorie")));
    // {P1} stands for the first entry of Parameters; with "zkouška" the heading reads "Popis
    // zkouška".
    report.ColumnHeader.Add(label(40, 30, QStringLiteral("Popis {P1}")));
    report.ColumnHeader.Add(label(100, 30, QStringLiteral("Plocha"), TReportAlignment::Right));
    TReportItem rule;
    rule.Kind = TReportItemKind::Line;
    // With height 0 the rectangle is a horizontal rule.
    rule.Rect = QRectF(0, 6, 190, 0);
    report.ColumnHeader.Add(rule);
    report.Detail.Height = 5;
    report.Detail.Add(field(0, 10, QStringLiteral("KTG")));
    report.Detail.Add(field(12, 10, QStringLiteral("HS")));
    report.Detail.Add(field(40, 30, QStringLiteral("POPIS")));
    report.Detail.Add(field(100, 30, QStringLiteral("PLOCHA"), QStringLiteral("0.00")));
    TReportGroup group;
    // A change in this value ends the group. str turns the number into text so that the two fields
    // join into keys such as "A1".
    group.Key = QStringLiteral("KTG+str(HS)");
    group.Footer.Height = 6;
    group.Footer.Add(label(0, 30, QStringLiteral("Za kategorii:")));
    group.Footer.Add(field(30, 8, QStringLiteral("KTG")));
    group.Footer.Add(label(40, 20, QStringLiteral("hosp.soub.")));
    group.Footer.Add(field(62, 8, QStringLiteral("HS")));
    // The same expression stands in the group footer, the page footer and the summary, and must
    // total the rows of the group, the page and the whole report respectively.
    group.Footer.Add(field(100, 30, QStringLiteral("SUM(PLOCHA)"), QStringLiteral("0.00")));
    report.Groups.push_back(std::move(group));
    report.PageFooter.Height = 6;
    report.PageFooter.Add(label(0, 60, QStringLiteral("Celkem za stránku:")));
    report.PageFooter.Add(field(100, 30, QStringLiteral("SUM(PLOCHA)"), QStringLiteral("0.00")));
    report.Summary.Height = 6;
    report.Summary.Add(label(0, 40, QStringLiteral("Celkem za LHC:")));
    report.Summary.Add(field(60, 30, QStringLiteral("COUNT()"), QStringLiteral("0.")));
    report.Summary.Add(field(100, 30, QStringLiteral("SUM(PLOCHA)"), QStringLiteral("0.00")));
}

// The same report as a template.
const char* kTemplate = R"pts(; Porosty po kategoriích
I,1,Porosty po kategoriích,Arial CE,10
I,2,9,0,2970,2100,100,100,100,100
I,3,0,1,120
I,3,1,1,130
I,3,2,1,50
I,3,3,1,60
I,3,4,1,60
I,4,1,"KTG+str(HS)",0,0,1,60
T,0,0,0,1900,50,C,Arial CE,12,Tučné,Porosty po kategoriích
T,0,0,60,900,50,L,,,,LHC {P2}
T,1,1500,0,400,50,R,,,,Strana {PAGE}
T,1,0,60,300,50,L,,,,Kategorie
T,1,400,60,300,50,L,,,,Popis {P1}
T,1,1000,60,300,50,R,,,,Plocha
L,1,0,120,1900,0,2
F,2,0,0,100,50,L,,,,KTG
F,2,120,0,100,50,L,,,,HS
F,2,400,0,300,50,L,,,,POPIS
F,2,1000,0,300,50,R,,,,PLOCHA,0.00
T,F1,0,0,300,50,L,,,,Za kategorii:
F,F1,300,0,80,50,L,,,,KTG
T,F1,400,0,200,50,L,,,,hosp.soub.
F,F1,620,0,80,50,L,,,,HS
F,F1,1000,0,300,50,R,,,,"SUM(PLOCHA)",0.00
T,4,0,0,600,50,L,,,,Celkem za stránku:
F,4,1000,0,300,50,R,,,,SUM(PLOCHA),0.00
T,3,0,0,400,50,L,,,,Celkem za LHC:
F,3,600,0,300,50,R,,,,COUNT(),0.
F,3,1000,0,300,50,R,,,,SUM(PLOCHA),0.00
)pts";

// What every page and the whole report must show, from the rows alone.
void CheckPdf(const QString& pdf, const std::vector<Row>& rows, const QString& unitText)
{
    // More than five pages are required so that the page footers and repeated headings are really
    // put to the test. A failed ASSERT leaves only this helper, not the test that called it.
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(pages, 5);
    std::map<QString, double> area;
    for (const Row& row : rows)
        area[row.popis] = row.plocha;
    double total = 0;
    QString all;
    // Matches a row's text, such as r042, and nothing else the report prints.
    static const QRegularExpression popis(QStringLiteral("\\br\\d{3}\\b"));
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText(pdf, page);
        all += text;
        // Compared with page == 1, so the title must be on the first page and must be missing from
        // the later ones.
        EXPECT_EQ(text.contains(QStringLiteral("Porosty po kategoriích")), page == 1) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Strana %1").arg(page))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Kategorie"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Popis zkouška"))) << page;
        double pageSum = 0;
        // The expected page total comes from the rows actually found on the page, so the check
        // does not need to know where the pages break.
        for (auto it = popis.globalMatch(text); it.hasNext();)
            pageSum += area.at(it.next().captured(0));
        total += pageSum;
        const auto footer = QRegularExpression(QStringLiteral("Celkem za stránku:\\s+([\\d,]+)")).match(text);
        ASSERT_TRUE(footer.hasMatch()) << page;
        EXPECT_EQ(footer.captured(1), Sum2(pageSum)) << page;
    }
    EXPECT_TRUE(all.contains(unitText));
    // Group sums by hand: a group is a run of rows with one key.
    QStringList groups;
    // Runs are counted, not distinct keys: category A has set 1 in rows 0 to 24 and again in rows
    // 75 to 99, and each run needs its own footer.
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        double sum = 0;
        for (; j < rows.size() && rows[j].ktg == rows[i].ktg && rows[j].hs == rows[i].hs; ++j)
            sum += rows[j].plocha;
        groups << QStringLiteral("%1 %2 %3").arg(rows[i].ktg).arg(rows[i].hs).arg(Sum2(sum));
        i = j;
    }
    QStringList footers;
    // Searches the joined text of the pages, so the footers come out in report order.
    for (auto it = QRegularExpression(QStringLiteral("Za kategorii:\\s+(\\w)\\s+hosp.soub.\\s+(\\d)\\s+([\\d,]+)")).globalMatch(all);
         it.hasNext();) {
        const auto m = it.next();
        footers << QStringLiteral("%1 %2 %3").arg(m.captured(1), m.captured(2), m.captured(3));
    }
    // Comparing the whole lists also catches a footer that is missing, repeated or out of order.
    EXPECT_EQ(footers, groups);
    const auto summary = QRegularExpression(QStringLiteral("Celkem za LHC:\\s+(\\d+)\\s+([\\d,]+)")).match(all);
    ASSERT_TRUE(summary.hasMatch());
    EXPECT_EQ(summary.captured(1), QString::number(rows.size()));
    double expected = 0;
    for (const Row& row : rows)
        expected += row.plocha;
    EXPECT_EQ(summary.captured(2), Sum2(expected));
    // The page sums must add up to the total of the rows, which fails if a page break loses a row
    // or prints it twice. Quarters are exact in binary, so adding in another order changes
    // nothing.
    EXPECT_DOUBLE_EQ(total, expected);
    EXPECT_TRUE(all.contains(QStringLiteral(" 0,50")));  // the mask
    EXPECT_TRUE(PdfFontsEmbedded(pdf));
}

class BandReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts and the patterns in CheckPdf use a decimal comma.
        platform::SetDecimalSeparator(QLatin1Char(','));
        rows = Rows(500);
        CreateTable(dir.path(), rows);
        table.SetDatabaseName(dir.path());
        table.SetTableName(QStringLiteral("PORKTG.DB"));
        table.Open();
    }
    // Declared before the table, so it is destroyed after it and the folder outlives the table
    // object.
    QTemporaryDir dir;
    std::vector<Row> rows;
    TTable table;
};

} // namespace

TEST_F(BandReport, FormInCodeOverAParadoxTable)
{
    TReport report;
    DeclareForm(report);
    report.SetLabel(QStringLiteral("QRLabel_LHC"), QStringLiteral("LHC 123456 Zkušební"));
    // A name that no label carries must be an error, not a silent no-op.
    EXPECT_THROW(report.SetLabel(QStringLiteral("chybi"), QString()), TPrintError);
    report.Parameters = {QStringLiteral("zkouška")};
    TDataSetSource<TTable> source(table);
    report.SetDataSource(&source);
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    report.Prepare();
    report.SaveToPdf(pdf);
    CheckPdf(pdf, rows, QStringLiteral("LHC 123456 Zkušební"));
    const QSizeF size = PdfPageSize(pdf);
    EXPECT_LT(size.width(), size.height());
}

TEST_F(BandReport, TemplateGivesTheSameReport)
{
    // The mixed case of the name is deliberate: the lookups below ask for it as "porktg" and
    // "PORKTG.pts".
    QFile file(dir.filePath(QStringLiteral("PorKtg.PTS")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTemplate);
    // Closed before loading so that the written bytes have reached the file.
    file.close();
    TReport report;
    LoadReportTemplate(report, FindReportTemplate(dir.path(), QStringLiteral("porktg")));
    EXPECT_EQ(FindReportTemplate(dir.path(), QStringLiteral("PORKTG.pts")), file.fileName());
    // The template takes the unit name from {P2}, where the form has it set through SetLabel; the
    // printed text must be the same.
    report.Parameters = {QStringLiteral("zkouška"), QStringLiteral("123456 Zkušební")};
    TDataSetSource<TTable> source(table);
    report.SetDataSource(&source);
    const QString pdf = dir.filePath(QStringLiteral("template.pdf"));
    // Called without Prepare, so saving has to lay the report out itself.
    report.SaveToPdf(pdf);
    CheckPdf(pdf, rows, QStringLiteral("LHC 123456 Zkušební"));

    // The code form lays out the same lines.
    TReport form;
    // The template has its column headings in a page header 13 high, and the form has a page
    // header of 6 plus a column header of 7. The heights agree, so the page counts can be
    // compared.
    DeclareForm(form);
    form.SetLabel(QStringLiteral("QRLabel_LHC"), QStringLiteral("LHC 123456 Zkušební"));
    form.Parameters = {QStringLiteral("zkouška")};
    // The source has already been read to its end once, so this layout has to start again from the
    // first record.
    form.SetDataSource(&source);
    const QString formPdf = dir.filePath(QStringLiteral("form.pdf"));
    form.SaveToPdf(formPdf);
    EXPECT_EQ(PdfPageCount(formPdf), PdfPageCount(pdf));
}

TEST_F(BandReport, EmptyTableGivesOnePageWithTitleAndHeaders)
{
    TReport report;
    DeclareForm(report);
    report.Orientation = QPageLayout::Landscape;
    report.Parameters = {QStringLiteral("zkouška")};
    TRowSource empty({QStringLiteral("KTG"), QStringLiteral("HS"), QStringLiteral("PLOCHA"), QStringLiteral("POPIS")}, {});
    report.SetDataSource(&empty);
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    report.SaveToPdf(pdf);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Porosty po kategoriích")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kategorie")));
    // With no rows no group ever begins, so no group footer may appear.
    EXPECT_FALSE(text.contains(QStringLiteral("Za kategorii")));
    const QSizeF size = PdfPageSize(pdf);
    EXPECT_GT(size.width(), size.height());
}

TEST_F(BandReport, GroupFooterAtThePageBottomEndsThePageAndDetailGrows)
{
    TReport report;
    DeclareForm(report);
    report.Groups[0].FooterAtPageBottom = true;
    report.Detail.Stretch = true;
    // Item 2 is the POPIS field, the third one DeclareForm adds to the detail band.
    report.Detail.Items[2].WordWrap = true;
    TReportItem rule;  // a column rule through the detail band
    rule.Kind = TReportItemKind::Line;
    // Width 0 makes this a vertical rule, as high as the band before it grows.
    rule.Rect = QRectF(38, 0, 0, 5);
    report.Detail.Add(rule);
    std::vector<QVariantList> data;
    // The set number is 1 for rows 0 to 2 and 2 for rows 3 to 5, which makes two groups of three.
    // Only row 1 has a text too long for its column.
    for (int i = 0; i < 6; ++i)
        data.push_back({QStringLiteral("A"), 1 + i / 3, 1.0,
                        i == 1 ? QStringLiteral("velmi dlouhý popis porostu, který se do sloupce nevejde na jeden řádek")
                               : QStringLiteral("r%1").arg(i)});
    TRowSource source({QStringLiteral("KTG"), QStringLiteral("HS"), QStringLiteral("PLOCHA"), QStringLiteral("POPIS")}, data);
    report.SetDataSource(&source);
    const auto& pages = report.Prepare();
    // Each group ends its page; the summary follows on a page of its own.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(std::any_of(pages[2].Ops.begin(), pages[2].Ops.end(),
                            [](const TPageOp& op) { return op.Text == QStringLiteral("Celkem za LHC:"); }));
    // The footer's bottom meets the page footer.
    const TPageOp* footer = nullptr;
    double secondRow = 0, thirdRow = 0;
    for (const TPageOp& op : pages[0].Ops) {
        if (op.Text == QStringLiteral("Za kategorii:"))
            footer = &op;
        if (op.Text == QStringLiteral("r2"))
            thirdRow = op.Rect.top();
        if (op.Text.startsWith(QStringLiteral("velmi")))
            secondRow = op.Rect.top();
    }
    ASSERT_TRUE(footer);
    // The footer is 6 high and has to end where the page footer starts: 297 less the bottom margin
    // of 10 and the page footer of 6 is 281, so its top is at 275.
    EXPECT_NEAR(footer->Rect.top() + 6, 297 - 10 - 6, 0.01);
    std::vector<double> rules;
    // Width 0 picks out the vertical rules and leaves aside the horizontal one of the column
    // header. One is expected for each of the three rows.
    for (const TPageOp& op : pages[0].Ops)
        if (op.Kind == TReportItemKind::Line && op.Rect.width() == 0)
            rules.push_back(op.Rect.height());
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0], 5);
    EXPECT_GT(rules[1], 5.5);  // the rule of the wrapped row runs its whole height
    EXPECT_EQ(rules[2], 5);
    EXPECT_GT(thirdRow - secondRow, 5.5);  // the wrapped row grew
}

TEST(ReportTemplate, OtherFormatsAndBadLinesNameTheFile)
{
    TReport report;
    struct Case {
        const char* text;
        const char* why;
    };
    // Each text fails at a different check. The second is a valid item line and fails only at the
    // end, for want of any "I" line; the last names a picture outside the template's folder.
    const Case cases[] = {
        {"PK\x03\x04binary", "neznámý druh řádku"},
        {"T,2,0,0,10,10,L,,,,jen text\n", "chybí řádky rozvržení"},
        {"I,2,9,0,2970,2100,x,100,100,100\n", "není číslo"},
        {"I,3,7,1,50\n", "neznámý pruh"},
        {"I,2,9,0,2970,2100,100,100,100,100\nF,2,0,0,10,10,L,,,,\n", "pole bez výrazu"},
        {"I,2,9,0,2970,2100,100,100,100,100\nG,2,0,0,10,10,../../etc/obr.png\n", "mimo složku"},
    };
    for (const Case& c : cases) {
        try {
            ParseReportTemplate(report, QString::fromUtf8(c.text), QStringLiteral("/sablony/x.pts"), QStringLiteral("/sablony"));
            // Reached only when the parser accepts the text, which is a failure for all these
            // cases.
            ADD_FAILURE() << c.why;
        } catch (const TPrintError& error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains(QStringLiteral("/sablony/x.pts"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
        }
    }
    EXPECT_THROW(FindReportTemplate(QStringLiteral("/nonexistent"), QStringLiteral("x")), TPrintError);
    // The comma at the end must yield a fifth, empty field.
    EXPECT_EQ(SplitTemplateLine(QStringLiteral("F,2,\"a,b\",\"x\"\"y\",")),
              (QStringList{"F", "2", "a,b", "x\"y", ""}));
    // Styles may be given as Czech words in either letter case or as letters such as B and U.
    EXPECT_EQ(FontStylesFromText(QStringLiteral("Tučné kurzíva")), TFontStyle::fsBold | TFontStyle::fsItalic);
    EXPECT_EQ(FontStylesFromText(QStringLiteral("BU")), TFontStyle::fsBold | TFontStyle::fsUnderline);
    EXPECT_EQ(FontStylesFromText(QStringLiteral("Obyčejné")), TFontStyles());
}

TEST(ReportTemplate, DamagedTemplatesEndInAnErrorOrAReport)
{
    const QString good = QString::fromUtf8(kTemplate);
    // The fixed seed gives the same 300 damaged templates in every run, so a failure can be
    // repeated.
    QRandomGenerator random(99);
    TRowSource rows({QStringLiteral("KTG"), QStringLiteral("HS"), QStringLiteral("PLOCHA"), QStringLiteral("POPIS")},
                    {{QStringLiteral("A"), 1, 1.5, QStringLiteral("r001")}, {QStringLiteral("B"), 2, 2.0, QStringLiteral("r002")}});
    // Nothing is compared here: a round passes if it ends normally or with TPrintError, and any
    // other exception fails the test.
    for (int round = 0; round < 300; ++round) {
        QString text = good;
        // Makes one to three changes a round. The size is read anew for each, because a removal
        // shortens the text.
        for (int e = 0; e < 1 + round % 3; ++e) {
            const int at = random.bounded(static_cast<int>(text.size()));
            // These characters mean something to the line splitter or to expressions, so the
            // damage gets beyond the first check more often than random letters would.
            static const QString pieces = QStringLiteral(",\"()+-*/0123456789I\nTFHB");
            if (random.bounded(2))
                text[at] = pieces.at(random.bounded(static_cast<int>(pieces.size())));
            else
                text.remove(at, 1 + random.bounded(10));
        }
        TReport report;
        report.SetDataSource(&rows);
        try {
            ParseReportTemplate(report, text, QStringLiteral("m.pts"), QStringLiteral("/nonexistent"));
            // The template reader only checks that an expression is not blank, so the layout must
            // run as well to reach the damaged ones.
            report.Prepare();
        } catch (const TPrintError&) {
        }
    }
}

TEST_F(BandReport, QueryAsTheRecordSource)
{
    platform::db::TQuery query;
    query.SetDatabaseName(dir.path());
    query.SQL() << QStringLiteral("select KTG, sum(PLOCHA) as PL from PORKTG group by KTG order by KTG");
    query.Open();
    TReport report;
    report.Detail.Height = 5;
    report.Detail.Add(MakeField(QRectF(0, 0, 40, 5), QStringLiteral("KTG+': '+str(PL)")));
    TDataSetSource<platform::db::TQuery> source(query);
    report.SetDataSource(&source);
    QStringList texts;
    // The report has only a detail band, so the four category rows give exactly four texts, all on
    // the first page.
    for (const TPageOp& op : report.Prepare().front().Ops)
        texts << op.Text;
    double a = 0;
    for (const Row& row : rows)
        a += row.ktg == QStringLiteral("A") ? row.plocha : 0;
    ASSERT_EQ(texts.size(), 4);
    // str writes the sum in general format, not with the two fixed decimals of the mask "0.00".
    EXPECT_EQ(texts.front(), QStringLiteral("A: ") + platform::FormatGeneral(a));
}

TEST(ReportPrinting, OwnJobOrOneLeftOpen)
{
    QTemporaryDir dir;
    TReport report;
    // At 100 mm a row, two rows fit on an A4 page and the third goes to a second page.
    report.Detail.Height = 100;
    report.Detail.Add(MakeField(QRectF(0, 0, 50, 5), QStringLiteral("N")));
    TRowSource source({QStringLiteral("N")}, {{1}, {2}, {3}});
    report.SetDataSource(&source);
    ASSERT_EQ(report.Prepare().size(), 2u);

    TPrinter& printer = Printer();
    const QString own = dir.filePath(QStringLiteral("own.pdf"));
    printer.SetOutputFile(own);
    report.Print(printer);
    // With no job open, Print begins its own and ends it.
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(PdfPageCount(own), 2);

    // A job begun elsewhere stays open; the report follows what is there.
    const QString open = dir.filePath(QStringLiteral("open.pdf"));
    printer.SetOutputFile(open);
    printer.BeginDoc();
    report.Print(printer);  // on the untouched first page: pages 1 and 2
    printer.Canvas().TextOut(100, 100, QStringLiteral("ruční strana"));  // onto page 2
    report.Print(printer);  // page 2 is used: pages 3 and 4
    EXPECT_TRUE(printer.Printing());
    printer.EndDoc();
    // Printer() hands out a shared object, so the output file is cleared for whatever uses it
    // next.
    printer.SetOutputFile(QString());
    EXPECT_EQ(PdfPageCount(open), 4);
    EXPECT_TRUE(PdfText(open, 2).contains(QStringLiteral("ruční strana")));
}
