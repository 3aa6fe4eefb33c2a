#include "platform/charts/chart.h"

#include "platform/print/printer.h"
#include "platform/print/surfaces.h"
#include "platform/print/tests/pdfcheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::charts;
using namespace platform::print;

namespace {

TChart FellingOutlook()
{
    TChart chart;
    chart.Title = QStringLiteral("Výhled těžeb");
    chart.BottomAxis = {QStringLiteral("Decennium"), 1.0, 1.0};
    chart.LeftAxis.Title = QStringLiteral("m3 bk");
    TChartSeries& main = chart.AddSeries(QStringLiteral("Těžba mýtní"), clRed);
    main.Width = 3;
    TChartSeries& thinning = chart.AddSeries(QStringLiteral("Těžba předmýtní"), clGreen);
    thinning.Width = 3;
    TChartSeries& measured = chart.AddSeries(QStringLiteral("změřené"), clBlue, TSeriesStyle::Cross);
    TChartSeries& inactive = chart.AddSeries(QStringLiteral("Těžba celková z procent"), clFuchsia, TSeriesStyle::Dotted);
    inactive.Active = false;
    for (int p = 1; p <= 5; ++p) {
        main.AddXY(p, 100 * p);
        thinning.AddXY(p, 50 + 20 * p);
        measured.AddXY(p + 0.5, 250);
        inactive.AddXY(p, 400);
    }
    return chart;
}

// Pixels close to a colour, in the whole picture.
int CountNear(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40 &&
                     std::abs(c.blue() - color.blue()) < 40;
        }
    return count;
}

} // namespace

TEST(Chart, SeriesColoursInThePicture)
{
    const QImage image = FellingOutlook().Render(640, 480);
    if (qEnvironmentVariableIsSet("CHART_DUMP"))
        image.save(qEnvironmentVariable("CHART_DUMP"));
    EXPECT_GT(CountNear(image, QColor(255, 0, 0)), 200);
    EXPECT_GT(CountNear(image, QColor(0, 128, 0)), 200);
    EXPECT_GT(CountNear(image, QColor(0, 0, 255)), 20);
    EXPECT_EQ(CountNear(image, QColor(255, 0, 255)), 0);  // the inactive series

    QTemporaryDir dir;
    for (const char* name : {"Fendrik.bmp", "graf.png"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        FellingOutlook().SaveToFile(path, 320, 240);
        const QImage saved(path);
        ASSERT_FALSE(saved.isNull()) << name;
        EXPECT_EQ(saved.size(), QSize(320, 240));
        EXPECT_GT(CountNear(saved, QColor(255, 0, 0)), 50) << name;
    }
    EXPECT_THROW(FellingOutlook().SaveToFile(dir.filePath(QStringLiteral("no/dir/x.png"))), TPrintError);
}

TEST(Chart, TitlesInThePdfText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graf.pdf"));
    FellingOutlook().SaveToFile(pdf);
    const QString text = platform::print::testing::PdfText(pdf);
    for (const char* expected : {"Výhled těžeb", "Decennium", "m3 bk", "Těžba mýtní", "Těžba předmýtní"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("z procent")));
}

TEST(Chart, DrawsOntoACanvasAndHidesLegendEntries)
{
    TChart chart = FellingOutlook();
    chart.Series[2].ShowInLegend = false;
    TImageCanvas image(400, 300);
    chart.Draw(image.Canvas(), Rect(0, 0, 400, 300));
    EXPECT_GT(CountNear(image.Image(), QColor(255, 0, 0)), 100);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("platno.pdf"));
    TPdfDocument document(pdf, 600);
    document.BeginDoc();
    chart.Draw(document.Canvas(), Rect(600, 600, 4000, 3000));
    document.EndDoc();
    const QString text = platform::print::testing::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Těžba mýtní")));
    EXPECT_FALSE(text.contains(QStringLiteral("změřené")));
}

TEST(Chart, PrintsOnALandscapePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
    TPrinter& printer = Printer();
    printer.SetOutputFile(pdf);
    FellingOutlook().Print(printer);
    printer.SetOutputFile(QString());
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poPortrait);
    EXPECT_EQ(platform::print::testing::PdfPageCount(pdf), 1);
    const QSizeF size = platform::print::testing::PdfPageSize(pdf);
    EXPECT_GT(size.width(), size.height());
    EXPECT_TRUE(platform::print::testing::PdfText(pdf).contains(QStringLiteral("Výhled těžeb")));
}
