// gisinfo's drawing and printing commands, run as a process over a small
// written block: PNG read back by pixel, PDF pages counted.
#include "programs/quindar/gisimport/tests/blockwriter.h"
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/tests/blokcelku.h"

#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "platform/print/tests/pdfcheck.h"

#include <QImage>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Drawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        blockwriter::TBlock b;
        b.lines = {blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0)};
        b.lines[0].barva = 13;
        blockwriter::TArea area;
        area.cislo = 1, area.barva = 11, area.znacka = 5, area.lineNo = 1, area.reference = {1050, 1050};
        b.areas = {area};
        b.Write(dir_.filePath("DET.BLK"));
        Write("mapa.txt", "ARE=DET.BLK\r\nLIN=DET.BLK\r\n");
    }
    void Write(const char* name, const QByteArray& text)
    {
        QFile f(dir_.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
    }
    int Run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(GISINFO_EXE), args);
        p.waitForFinished(30000);
        out_ = QString::fromUtf8(p.readAllStandardOutput());
        err_ = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }
    QTemporaryDir dir_;
    QString out_, err_;
};

TEST_F(Drawing, AMapAsAPicture)
{
    const QString png = dir_.filePath("mapa.png");
    ASSERT_EQ(Run({QStringLiteral("--size"), QStringLiteral("200,100"), QStringLiteral("--kresli"), png,
                   dir_.filePath("mapa.txt")}),
              0)
        << err_.toStdString();
    EXPECT_TRUE(out_.startsWith(QStringLiteral("KRESBA "))) << out_.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixel(100, 50) & 0xFFFFFF, 0xFF0000u); // the area, colour 11
    EXPECT_EQ(image.pixel(5, 50) & 0xFFFFFF, 0xFFFFFFu);   // fitted: white beside the square
    // At a scale and centre of our own: the square shrinks to a few pixels.
    ASSERT_EQ(Run({QStringLiteral("--kresli"), png, QStringLiteral("--size"), QStringLiteral("200,100"),
                   QStringLiteral("--center"), QStringLiteral("-1050,-1050"), QStringLiteral("--scale"),
                   QStringLiteral("100000"), dir_.filePath("mapa.txt")}),
              0)
        << err_.toStdString();
    const QImage small(png);
    EXPECT_EQ(small.pixel(100, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(small.pixel(100, 10) & 0xFFFFFF, 0xFFFFFFu);
}

// The stand map of the sample unit comes with what draws it: its areas
// fill the picture, each group in its colour.
TEST_F(Drawing, TheSampleStandMapIsDrawn)
{
    const QString bloky = dir_.filePath("BLOKY");
    quindarsample::ZapisBlokCelku(bloky);
    QFile script(bloky + QStringLiteral("/mapa.txt"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("ARE=DET.BLK\r\n");
    script.close();
    const QString png = dir_.filePath("porostni.png");
    ASSERT_EQ(Run({QStringLiteral("--kresli"), png, QStringLiteral("--fit"), script.fileName()}), 0) << err_.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    int drawn = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb c = image.pixel(x, y) & 0xFFFFFF; c != 0xFFFFFFu) {
                ++drawn;
                colours.insert(c);
            }
    // The squares side by side fill a band across the fitted picture.
    EXPECT_GT(drawn, image.width() * image.height() / 20);
    EXPECT_GE(colours.size(), 4); // 1a1, its island 1a3b, 1a2 and 1b1
}

// The pixels of row y from x0 to x1 (exclusive) that are not white.
int Coloured(const QImage& image, int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
    return n;
}

// At 1:S and R pixels a metre a 100 m square is 100 R / S pixels wide; the
// centre and scale come back whole on the KRESBA line.
TEST_F(Drawing, ResolutionAndScaleGiveThePictureSize)
{
    const QString png = dir_.filePath("mapa.png");
    for (const auto& [res, width] : {std::pair{QStringLiteral("1000"), 10}, std::pair{QStringLiteral("4000"), 40}}) {
        ASSERT_EQ(Run({QStringLiteral("--kresli"), png, QStringLiteral("--size"), QStringLiteral("400,200"),
                       QStringLiteral("--res"), res, QStringLiteral("--center"),
                       QStringLiteral("-1050.123456789,-1050.987654321"), QStringLiteral("--scale"),
                       QStringLiteral("10000.5"), dir_.filePath("mapa.txt")}),
                  0)
            << err_.toStdString();
        EXPECT_EQ(out_.trimmed().toStdString(),
                  QStringLiteral("KRESBA %1 -1050.123456789 -1050.987654321 10000.5").arg(png).toStdString());
        EXPECT_NEAR(Coloured(QImage(png), 100, 0, 400), width, 2) << res.toStdString();
    }
}

// The property lines of a script act on what is drawn: a kind filter keeps
// what the reader keeps, a layer colour replaces the objects' colours, and
// an element takes its properties (a cross grid its step, size and colour).
TEST_F(Drawing, PropertyLinesOfTheScript)
{
    blockwriter::TBlock b;
    b.lines = {blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0), blockwriter::SquareLine(2, 1200, 1000, 100, 2, 0)};
    for (int i = 0; i < 2; ++i) {
        blockwriter::TArea area;
        area.cislo = i + 1, area.barva = 11, area.znacka = 5, area.lineNo = i + 1;
        area.reference = {1050.0 + 200 * i, 1050};
        b.areas.push_back(area);
    }
    b.Write(dir_.filePath("DVA.BLK"));
    const quint32 red = 0xFF0000u, green = 0x00FF00u, white = 0xFFFFFFu;
    // The map shows the blocks' coordinates negated. At 0.4 pixels a metre
    // about (-1150, -1050) the middles of squares 1 and 2 are at x 240 and 160
    // of row 100; the grid's cross at (-1100, -1000) is at (220, 80).
    const struct {
        const char* script;
        QPoint at;
        quint32 colour;
    } cases[] = {
        {"ARE=DVA.BLK\r\n", {240, 100}, red},
        {"ARE=DVA.BLK\r\n", {160, 100}, red},
        {"ARE=DVA.BLK\r\n!CISLO=1\r\n", {240, 100}, red},
        {"ARE=DVA.BLK\r\n!CISLO=1\r\n", {160, 100}, white},
        {"ARE=DVA.BLK\r\n@USECOLOR=1\r\n@COLOR=65280\r\n", {160, 100}, green},
        {"ARE=DVA.BLK\r\n@USECOLOR=1\r\n@COLOR=65280\r\n", {240, 100}, green},
        {"ELEMENT=TCross\r\n@Step=100\r\n@Size=40\r\n@Color=255\r\n", {226, 80}, red},
        {"ELEMENT=TCross\r\n@Step=100\r\n@Size=40\r\n@Color=255\r\n", {220, 74}, red},
        {"ELEMENT=TCross\r\n@Step=100\r\n@Size=40\r\n@Color=255\r\n", {226, 86}, white},
        {"ELEMENT=TCross\r\n@Step=100\r\n@Size=10\r\n@Color=255\r\n", {226, 80}, white},
    };
    const QString png = dir_.filePath("dva.png");
    for (const auto& c : cases) {
        Write("dva.txt", c.script);
        ASSERT_EQ(Run({QStringLiteral("--kresli"), png, QStringLiteral("--size"), QStringLiteral("400,200"),
                       QStringLiteral("--center"), QStringLiteral("-1150,-1050"), QStringLiteral("--scale"),
                       QStringLiteral("10000"), dir_.filePath("dva.txt")}),
                  0)
            << err_.toStdString();
        EXPECT_EQ(QImage(png).pixel(c.at) & 0xFFFFFF, c.colour) << c.script << " at " << c.at.x() << ',' << c.at.y();
    }
}

TEST_F(Drawing, AMapIntoAPdf)
{
    const QString pdf = dir_.filePath("mapa.pdf");
    ASSERT_EQ(Run({QStringLiteral("--kresli"), pdf, dir_.filePath("mapa.txt")}), 0) << err_.toStdString();
    EXPECT_EQ(platform::print::testing::PdfPageCount(pdf), 1);
}

// A model file of one desktop of 0.5 × 0.1 page units.
QString DesktopModel(const QString& path)
{
    quindar::map::RegisterMapDrawClasses();
    framework::RegisterModelClasses();
    framework::TOwned<quindar::map::TDesktop> desk(new quindar::map::TDesktop);
    desk->GetRectangle()->Reset();
    desk->GetRectangle()->IncludePoint(0, 0);
    desk->GetRectangle()->IncludePoint(0.5, 0.1);
    framework::TSave save;
    save.FileName = path;
    save.SetInput(desk.get());
    save.DoIt();
    return path;
}

TEST_F(Drawing, PrintingADesktopOfAModelFile)
{
    const QString model = DesktopModel(dir_.filePath("plocha.vrd"));
    const QString pdf = dir_.filePath("tisk.pdf");
    const struct {
        QStringList options;
        int code;
        int sheets;
    } cases[] = {{{}, 0, 3},
                 {{QStringLiteral("--meritko"), QStringLiteral("10")}, 0, 1},
                 {{QStringLiteral("--presah"), QStringLiteral("5"), QStringLiteral("--stred")}, 0, 3},
                 {{QStringLiteral("--presah"), QStringLiteral("500")}, 1, 0}};
    for (const auto& c : cases) {
        QFile::remove(pdf);
        EXPECT_EQ(Run(QStringList{QStringLiteral("--tisk"), pdf} + c.options + QStringList{model}), c.code)
            << err_.toStdString();
        if (c.code == 0) {
            EXPECT_EQ(out_.trimmed(), QStringLiteral("LISTY %1").arg(c.sheets));
            EXPECT_EQ(platform::print::testing::PdfPageCount(pdf), c.sheets);
        } else {
            EXPECT_TRUE(err_.contains(QStringLiteral("Přesah je větší než stránka."))) << err_.toStdString();
            EXPECT_FALSE(QFile::exists(pdf));
        }
    }
}

TEST_F(Drawing, BadCalls)
{
    const QString png = dir_.filePath("x.png");
    const struct {
        QStringList args;
        int code;
    } cases[] = {
        {{QStringLiteral("--kresli"), png, QStringLiteral("--scale"), QStringLiteral("5"), QStringLiteral("--fit"),
          dir_.filePath("mapa.txt")},
         2},
        {{QStringLiteral("--kresli"), png, QStringLiteral("--size"), QStringLiteral("0,5"), dir_.filePath("mapa.txt")}, 2},
        {{QStringLiteral("--kresli"), dir_.filePath("x.gif"), dir_.filePath("mapa.txt")}, 2},
        {{QStringLiteral("--kresli"), png, dir_.filePath("neni.txt")}, 1},
        {{QStringLiteral("--tisk"), dir_.filePath("x.pdf"), dir_.filePath("neni.vrd")}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

} // namespace
