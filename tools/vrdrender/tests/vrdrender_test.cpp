// vrdrender draws a model file to PNG, tiled PNG and PDF, on a machine
// without a display.
#include "framework/spatial/tests/spatialtesting.h"
#include "framework/model/saver.h"
#include "framework/spatial/spatial.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/testing/withoutdisplay.h"
#include "tools/vrdrender/render.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

using namespace framework;
using framework::testing::Ring;

namespace {
// A map 200 x 160 m with its lower left corner at (1000, 2000): a square
// area with a hole on the left, a line and a point on the right, a text.
QString WriteModel(const QTemporaryDir& dir)
{
    vrdrender::RegisterRenderClasses();
    TOwned<TAreaString> root(new TAreaString());
    auto* area = Ring<TAreaElement>({{1000, 2000}, {1000, 2160}, {1100, 2160}, {1100, 2000}});
    area->AddHole(Ring<TAreaElement>({{1040, 2060}, {1060, 2060}, {1060, 2100}, {1040, 2100}}));
    root->AddElementAndInclude(area);
    auto* lines = new TPolyLineString();
    lines->AddElementAndInclude(Ring<TPolyLineElement>({{1120, 2010}, {1120, 2150}, {1190, 2150}}));
    root->AddElementAndInclude(lines);
    auto* point = new TPointElement();
    point->SetX(1180);
    point->SetY(2020);
    root->AddElementAndInclude(point);
    auto* text = new TTextElement();
    text->Text = QStringLiteral("Porost 12a");
    text->SetX(1130);
    text->SetY(2100);
    root->AddElementAndInclude(text);
    const QString path = dir.filePath(QStringLiteral("mapa.vrd"));
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(root.get());
    saver->DoIt();
    EXPECT_EQ(saver->Error(), 0);
    return path;
}

// The tool as on a machine without a display.
int RunTool(const QStringList& args, QString* errors = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(platform::testing::WithoutDisplay());
    process.start(QString::fromLocal8Bit(qgetenv("VARDO_BINARY_DIR")) + QStringLiteral("/bin/vrdrender"), args);
    process.waitForFinished(60000);
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool Dark(QRgb p) { return qGray(p) < 100; }
} // namespace

TEST(Vrdrender, PngTiledPngAndPdf)
{
    QTemporaryDir dir;
    const QString model = WriteModel(dir);
    const QString png = dir.filePath(QStringLiteral("mapa.png"));
    const QString tiled = dir.filePath(QStringLiteral("dlazdice.png"));
    // 4000 px a metre at scale 1000: 4 px a world metre; centre (1100, 2080).
    const QStringList view{QStringLiteral("--size"), QStringLiteral("1000,800"), QStringLiteral("--center"),
                           QStringLiteral("1100,2080"), QStringLiteral("--scale"), QStringLiteral("1000")};
    ASSERT_EQ(RunTool(QStringList{model, png} + view), 0);
    ASSERT_EQ(RunTool(QStringList{model, tiled} + view + QStringList{QStringLiteral("--tile")}), 0);
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(1000, 800));
    // World (x, y) is pixel (500 + 4 (x - 1100), 400 - 4 (y - 2080)).
    auto at = [](const QImage& i, double x, double y) { return i.pixel(int(500 + 4 * (x - 1100)), int(400 - 4 * (y - 2080))); };
    EXPECT_TRUE(Dark(at(image, 1020, 2020)));  // the area
    EXPECT_FALSE(Dark(at(image, 1050, 2080))); // its hole
    EXPECT_TRUE(Dark(at(image, 1120, 2080)));  // the line
    EXPECT_FALSE(Dark(at(image, 1121, 2080)));
    EXPECT_TRUE(Dark(at(image, 1180, 2020)));  // the point
    EXPECT_FALSE(Dark(at(image, 1150, 2020)));
    EXPECT_FALSE(Dark(image.pixel(2, 2)));
    // The text lies right of (1130, 2100).
    int textPixels = 0;
    for (int y = 320; y < 360; ++y)
        for (int x = 620; x < 760; ++x)
            textPixels += Dark(image.pixel(x, y));
    EXPECT_GT(textPixels, 30);

    const QImage strips(tiled);
    ASSERT_EQ(strips.size(), image.size());
    int differing = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1000; ++x)
            differing += Dark(strips.pixel(x, y)) != Dark(image.pixel(x, y));
    EXPECT_LT(differing, 100);
    EXPECT_FALSE(Dark(at(strips, 1050, 2080)));
    EXPECT_TRUE(Dark(at(strips, 1020, 2020)));

    const QString pdf = dir.filePath(QStringLiteral("mapa.pdf"));
    ASSERT_EQ(RunTool({model, pdf, QStringLiteral("--fit")}), 0);
    EXPECT_TRUE(platform::print::testing::PdfText(pdf).contains(QStringLiteral("Porost 12a")));
    const QImage page = platform::print::testing::PdfPageImage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += Dark(page.pixel(x, y));
    // The area (less its hole) covers about a third of the fitted drawing.
    EXPECT_GT(dark, page.width() * page.width() / 20);

    // Tiled onto the printed page: the strips land where the page would be drawn.
    const QString tiledPdf = dir.filePath(QStringLiteral("dlazdice.pdf"));
    ASSERT_EQ(RunTool({model, tiledPdf, QStringLiteral("--fit"), QStringLiteral("--tile")}), 0);
    const QImage tiledPage = platform::print::testing::PdfPageImage(tiledPdf, 1, 72);
    ASSERT_EQ(tiledPage.size(), page.size());
    int same = 0;
    int tiledDark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            same += Dark(page.pixel(x, y)) == Dark(tiledPage.pixel(x, y));
            tiledDark += Dark(tiledPage.pixel(x, y));
        }
    EXPECT_GT(tiledDark, dark * 9 / 10);
    EXPECT_GT(same, page.width() * page.height() * 99 / 100);
}

TEST(Vrdrender, RotatesAboutTheCentre)
{
    QTemporaryDir dir;
    const QString model = WriteModel(dir);
    const QString png = dir.filePath(QStringLiteral("otocena.png"));
    ASSERT_EQ(RunTool({model, png, QStringLiteral("--center"), QStringLiteral("1100,2080"), QStringLiteral("--scale"),
                   QStringLiteral("1000"), QStringLiteral("--angle"), QString::number(std::numbers::pi / 2)}),
              0);
    const QImage image(png);
    // Turned clockwise by 90°: the area (left of the centre) lies above it.
    EXPECT_TRUE(Dark(image.pixel(500 - 4 * 60, 400 - 4 * 80))); // world (1020, 2020) turned to (1040, 2160)
    EXPECT_FALSE(Dark(image.pixel(500 - 4 * 80, 400 + 4 * 60))); // its old place is empty
}

TEST(Vrdrender, RefusesBadInput)
{
    QTemporaryDir dir;
    QString errors;
    EXPECT_EQ(RunTool({dir.filePath(QStringLiteral("chybi.vrd")), dir.filePath(QStringLiteral("x.png"))}, &errors), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("nelze načíst"))) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.png"))));
    const QString model = WriteModel(dir);
    EXPECT_EQ(RunTool({model, dir.filePath(QStringLiteral("x.bmp"))}, &errors), 1);
    EXPECT_EQ(RunTool({model}), 2);
    EXPECT_EQ(RunTool({model, dir.filePath(QStringLiteral("x.png")), QStringLiteral("--size"), QStringLiteral("0,5")}), 2);
}
