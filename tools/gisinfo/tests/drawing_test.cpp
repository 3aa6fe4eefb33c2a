// gisinfo's drawing and printing commands, run as a process over a small
// written block: PNG read back by pixel, PDF pages counted.
#include "programs/quindar/gisimport/tests/blockwriter.h"
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/registration.h"

#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "platform/print/tests/pdfcheck.h"

#include <QImage>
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
