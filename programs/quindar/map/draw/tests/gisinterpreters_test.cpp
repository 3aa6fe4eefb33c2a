// The interpreters of GIS layers through the map's drawing script, read
// back by pixel (one map unit a pixel, y up).
#include "programs/quindar/map/draw/gisinterpreters.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/scriptcreator.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "framework/spatial/polyelements.h"
#include "framework/spatial/spatial.h"
#include "platform/ui/scriptedinteraction.h"
#include "script/gis/brenkprops.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;
using namespace script::gis;

namespace {

constexpr int kSize = 200;

template <class T>
T* Vertex(T* entity, double x, double y)
{
    auto* c = new T2DCoordinate;
    c->SetX(x);
    c->SetY(y);
    entity->AddElementAndInclude(c);
    return entity;
}

// Layer puts a layer into model_, Point, Line and Area fill it with elements and their properties,
// and Draw runs the map's script over the whole model. Some tests call SetUp again midway to start
// from an empty model and a white picture; dir_ is kept, so files written before that call are
// there for the next drawing.
class GisLayers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterSpatialClasses();
        script::RegisterPropertyClasses();
        RegisterGisClasses();
        RegisterMapDrawClasses();
    }
    void SetUp() override
    {
        ForgetReportedErrors();
        SetServiceDirectory(dir_.path());
        SetFontDirectory(maptest::DataDir());
        picture_ = std::make_unique<maptest::TPicture>(kSize, kSize);
        // 1 mm on paper is 4 map units, hence 4 pixels; the expected widths and dash lengths
        // follow from this.
        picture_->Device()->Projection()->SetVirtualScale(4000);
        model_.reset(new TRectEntity);
    }
    // The directories are set for the whole program, so they are cleared before dir_ and its files
    // go away with the test.
    void TearDown() override
    {
        SetServiceDirectory({});
        SetFontDirectory({});
    }
    template <class TString>
    TString* Layer()
    {
        auto* s = new TString;
        model_->SetNextElement(s);
        return s;
    }
    // barva is a palette number, 11 being red, and znacka the symbol code, 0 giving a plain cross.
    TPointElement* Point(TPointString* layer, double x, double y, qint16 barva, qint16 znacka)
    {
        auto* p = new TPointElement;
        p->SetX(x);
        p->SetY(y);
        auto* props = new TBrenkPointProps;
        props->Barva = barva;
        props->Znacka = znacka;
        p->SetProperties(props);
        layer->AddElementAndInclude(p);
        return p;
    }
    TPolyLineElement* Line(TPolyLineString* layer, std::vector<std::pair<double, double>> points, qint16 barva,
                           qint16 znacka)
    {
        auto* l = new TPolyLineElement;
        for (auto [x, y] : points)
            Vertex(l, x, y);
        auto* props = new TBrenkLineProps;
        props->Barva = barva;
        props->Znacka = znacka;
        l->SetProperties(props);
        layer->AddElementAndInclude(l);
        return l;
    }
    TAreaElement* Area(TAreaString* layer, double x1, double y1, double x2, double y2, qint16 barva, qint16 znacka)
    {
        auto* a = new TAreaElement;
        for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})
            Vertex(a, x, y);
        auto* props = new TBrenkAreaProps;
        props->Barva = barva;
        props->Znacka = znacka;
        a->SetProperties(props);
        layer->AddElementAndInclude(a);
        return a;
    }
    void Draw()
    {
        TOwned<TUniversalInterpret> interpret(new TUniversalInterpret);
        interpret->SetScript(CreateMapScript());
        interpret->SetInput(model_.get());
        interpret->SetDevice(picture_->Device());
        interpret->DoIt();
    }
    // Row kSize - 1 - y is the pixel whose lower edge is at world y, so y runs from 0 to 199.
    QRgb At(int x, int y) { return picture_->Pixel(x, kSize - 1 - y) & 0xFFFFFF; }
    int Ink(const QRect& worldRect)
    {
        // QRect::bottom() is the last row, here the highest in world terms, so it becomes the top
        // device row: world rows 45 to 55 are device rows 144 to 154.
        return picture_->DarkPixels(QRect(worldRect.left(), kSize - 1 - worldRect.bottom(), worldRect.width(),
                                          worldRect.height()));
    }

    QTemporaryDir dir_;
    std::unique_ptr<maptest::TPicture> picture_;
    TOwned<TRectEntity> model_;
    // Collects messages raised while drawing; the text test expects none.
    platform::ScriptedInteraction ui_;
};

TEST_F(GisLayers, PointsAsCrossesAndSymbols)
{
    auto* layer = Layer<TPointString>();
    Point(layer, 50, 50, 11, 0);
    Point(layer, 199.5, 100, 11, 0);  // on the edge of the clip rectangle
    Point(layer, 201, 150, 11, 0);    // outside
    Draw();
    EXPECT_EQ(At(50, 50), 0xFF0000u);
    // Nine pixels are two strokes of 5 that share the middle one.
    EXPECT_EQ(Ink(QRect(45, 45, 11, 11)), 9);
    EXPECT_GT(Ink(QRect(195, 95, 5, 11)), 0);
    // With arms of 2 pixels the cross at 201 would reach column 199, so an empty strip means the
    // point was left out whole.
    EXPECT_EQ(Ink(QRect(190, 140, 10, 20)), 0);
    // With Fonty.txt and a layer symbol.
    maptest::WriteFile(dir_.filePath("Fonty.txt"), "12 ZNACKY1.CHR D 20 0\n");
    maptest::WriteFile(dir_.filePath("ZNACKY1.CHR"), [] {
        QFile f(maptest::DataDir() + "/ZNACKY1.CHR");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    // The files have to be in place before the layers are drawn, and the new model drops the
    // crosses from above.
    SetUp();
    SetServiceDirectory(dir_.path());
    auto* symbolic = Layer<TPointString>();
    TPointElement* p = Point(symbolic, 100, 100, 11, 0);
    symbolic->SetPropertyAsString(QStringLiteral("USESYMBOL"), QStringLiteral("True"));
    symbolic->SetPropertyAsString(QStringLiteral("SYMBOL"), QStringLiteral("12066")); // a square
    Draw();
    // The point was made with code 0, so the layer's symbol has replaced the code in its own
    // properties.
    EXPECT_EQ(dynamic_cast<TBrenkProps*>(p->GetProperties())->Znacka, 12066);
    EXPECT_GT(Ink(QRect(85, 85, 30, 30)), 30);
    EXPECT_EQ(Ink(QRect(98, 98, 5, 5)), 0); // a frame, not a cross
}

TEST_F(GisLayers, LinesByColourAndCode)
{
    auto* layer = Layer<TPolyLineString>();
    Line(layer, {{10, 20}, {190, 20}}, 0, 4);     // colour 0: nothing
    Line(layer, {{10, 60}, {190, 60}}, 11, 3);    // thin
    Line(layer, {{10, 100}, {190, 100}}, 11, 4);  // thick
    Line(layer, {{10, 140}, {190, 140}}, 11, 1234); // undefined symbol: plain thick
    Line(layer, {{10, 180}, {190, 180}}, 11, -5); // negative code: nothing
    Draw();
    // Counts the red pixels of column 100 within 5 rows of y, which is the line's thickness; the
    // lines are 40 rows apart, so a neighbour can't be counted in.
    auto rows = [&](int y) {
        int n = 0;
        for (int dy = -5; dy <= 5; ++dy)
            n += At(100, y + dy) == 0xFF0000u ? 1 : 0;
        return n;
    };
    EXPECT_EQ(rows(20), 0);
    EXPECT_EQ(rows(60), 1);
    EXPECT_EQ(rows(100), 3); // 0.7 mm at 4000: 2.8 units
    EXPECT_EQ(rows(140), 3);
    EXPECT_EQ(rows(180), 0);
}

TEST_F(GisLayers, LinesWithSymbolsOfLinzn)
{
    maptest::WriteFile(dir_.filePath("linzn.txt"), "[LINIOVAZNACKA]\nKOD=1500\n[RETEZ]\nSILA=0.25\n[CLANEK]\n"
                                                   "VELIKOST=5\nVZDALENOST=5\n[END]\n[END]\n[END]\n");
    SetUp();
    // 5 mm at 4 units a millimetre puts the dashes at x 0 to 20, 40 to 60 and so on; the samples
    // below lie inside a dash, a gap and the next dash.
    Line(Layer<TPolyLineString>(), {{0, 100}, {200, 100}}, 11, 1500);
    Draw();
    // Dashes of 20 units with gaps of 20.
    EXPECT_GT(Ink(QRect(5, 98, 10, 4)), 0);
    EXPECT_EQ(Ink(QRect(25, 98, 10, 4)), 0);
    EXPECT_GT(Ink(QRect(45, 98, 10, 4)), 0);
}

TEST_F(GisLayers, AreasFilledHatchedOrLeftOut)
{
    auto* layer = Layer<TAreaString>();
    Area(layer, 10, 10, 60, 60, 11, 5);   // filled red with a black outline
    Area(layer, 100, 10, 150, 60, 11, 0); // code 0: nothing
    Area(layer, 10, 100, 11, 101, 11, 5); // below 3 pixels: skipped
    Draw();
    EXPECT_EQ(At(30, 30), 0xFF0000u);
    EXPECT_EQ(At(10, 30), 0u);
    EXPECT_EQ(Ink(QRect(100, 10, 51, 51)), 0);
    EXPECT_EQ(Ink(QRect(5, 95, 10, 10)), 0);
    // A layer colour fills without an outline; a hatched symbol of Srafy.txt.
    maptest::WriteFile(dir_.filePath("Srafy.txt"), "[PLOSNAZNACKA]\nKOD=1100\n[VRSTVASRAF]\nUHEL=0\n[SRAFA]\n"
                                                   "SIRKA=0.25\nVZDALENOST=1\nBARVA=9\n[END]\n[END]\n[END]\n");
    SetUp();
    auto* coloured = Layer<TAreaString>();
    Area(coloured, 10, 10, 60, 60, 11, 5);
    // USECOLOR lets the layer's colour take over from the element's red, and the edge at x 10,
    // black above, now has the fill's colour.
    coloured->SetPropertyAsString(QStringLiteral("USECOLOR"), QStringLiteral("True"));
    coloured->SetPropertyAsString(QStringLiteral("COLOR"), QString::number(0xFF0000)); // blue (0x00BBGGRR)
    Area(Layer<TAreaString>(), 100, 100, 150, 150, 11, 1100);
    Draw();
    EXPECT_EQ(At(30, 30), 0x0000FFu);
    EXPECT_EQ(At(10, 30), 0x0000FFu);
    int green = 0;
    for (int y = 100; y <= 150; ++y)
        green += At(125, y) == 0x00FF00u ? 1 : 0;
    EXPECT_GE(green, 9);
    EXPECT_LE(green, 12);
}

TEST_F(GisLayers, TextsInStrokeFonts)
{
    // The characters hold code page bytes and not Unicode: 0xE8 is č in Windows-1250 and 0x9F is č
    // in code page 852. ASCII is the same in both, so Ab1 stays as it is.
    EXPECT_EQ(WindowsTextTo852(QString(QChar(0xE8))), QString(QChar(0x9F))); // č
    EXPECT_EQ(WindowsTextTo852(QString(QChar(0xD6))), QString(QChar(0x99))); // Ö
    EXPECT_EQ(WindowsTextTo852(QString(QChar(0xF4))), QString(QChar(0x93))); // ô
    EXPECT_EQ(WindowsTextTo852(QStringLiteral("Ab1")), QStringLiteral("Ab1"));
    auto* layer = Layer<TTextString>();
    auto* text = new TTextElement;
    text->Text = QString(QChar(0xE8)) + QStringLiteral("H");
    auto* props = new TBrenkTextProps;
    props->Barva = 11;
    props->Height = 40;
    props->WidthCoef = 1;
    props->TextMode = 1;
    props->TextAtrib = TTextAtribBit::T30;
    // The text is given in the Windows code page, so its first letter has to be converted as above
    // to be drawn with its caron.
    props->CodePage = script::gis::TCodePage::cpWindows;
    props->GetStartPoint()->SetX(20);
    props->GetStartPoint()->SetY(50);
    text->SetProperties(props);
    text->SetX(20);
    text->SetY(50);
    layer->AddElementAndInclude(text);
    Draw();
    EXPECT_GT(Ink(QRect(20, 50, 100, 60)), 60);
    EXPECT_GT(Ink(QRect(20, 79, 25, 12)), 0); // the caron above the c
    EXPECT_TRUE(ui_.Events().isEmpty());
}

} // namespace
