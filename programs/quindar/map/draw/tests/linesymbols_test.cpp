// Line symbols: linzn.txt read into chains and links, laid along lines and
// read back by pixel (one map unit a pixel, 1 mm on paper 10 units).
#include "programs/quindar/map/draw/linesymbols.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

using namespace quindar::map;
using framework::TWorldPoint;
using framework::TWorldRect;

namespace {

constexpr int kHeight = 200;

// Symbol writes a linzn.txt, reads it into symbols_ and returns one symbol; Draw lays that along a
// line and Ink samples the picture. A test that draws several cases calls SetUp before each to get
// a white picture.
class LineSymbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForgetReportedErrors();
        SetServiceDirectory(dir_.path());
        picture_ = std::make_unique<maptest::TPicture>(300, kHeight);
        // The lengths in the symbol texts are millimetres, so VELIKOST=5 comes to 50 units.
        picture_->Device()->Projection()->SetVirtualScale(10000);
    }
    void TearDown() override { SetServiceDirectory({}); }
    // The symbol of code 1000 in a linzn.txt of the given text.
    TLiniovaZnacka* Symbol(const QByteArray& text, qint32 code = 1000)
    {
        maptest::WriteFile(dir_.filePath("linzn.txt"), text);
        // The new set gets the current picture's device, and SetUp replaces that picture, so the
        // order is SetUp, Symbol, Draw. Don't use a symbol from an earlier set.
        symbols_.reset(new TLinioveZnacky);
        symbols_->SetFileName(dir_.filePath("linzn.txt"));
        symbols_->SetDevice(picture_->Device());
        return symbols_->FindSymbol(code);
    }
    void Draw(TLiniovaZnacka* symbol, const std::vector<TWorldPoint>& line, qint32 color = -1, qint32 number = 13,
              const TWorldRect* clip = nullptr)
    {
        ASSERT_NE(symbol, nullptr);
        // Colour -1 leaves the choice to the chain's own colour or, without one, to the palette
        // number; 13 is black.
        symbol->DrawOnPoints(*picture_->Device(), color, clip ? *clip : TWorldRect{}, clip != nullptr, line, number);
    }
    // Ink at world point (x, y).
    bool Ink(int x, int y) { return (picture_->Pixel(x, kHeight - y) & 0xFFFFFF) != 0xFFFFFF; }

    QTemporaryDir dir_;
    platform::ScriptedInteraction ui_;
    std::unique_ptr<maptest::TPicture> picture_;
    framework::TOwned<TLinioveZnacky> symbols_;
};

QByteArray DashSymbol(const QByteArray& linkKeys)
{
    // linkKeys land inside the link's section, so each key has to end with a line break. The dash
    // is 50 units and the gap 20, a period of 70.
    return "[LINIOVAZNACKA]\nKOD=1000\nNAZEV=carkovana\n[RETEZ]\nSILA=0.1\n[CLANEK]\nVELIKOST=5\nVZDALENOST=2\n" + linkKeys +
           "[END]\n[END]\n[END]\n";
}

TEST_F(LineSymbols, DashReachingOverAVertex)
{
    // The vertex falls 1 mm into the second dash; the second segment goes up.
    const std::vector<TWorldPoint> line{{10, 20}, {90, 20}, {90, 190}};
    // The first dash covers x 10 to 60 and the second starts at 80, leaving 40 of its 50 units
    // beyond the vertex. Broken, they go up to y 60 and the next dash starts at 80. Drawn whole,
    // the dash runs straight on to x 130, and the upward segment again has its next dash at y 80.
    // Moved, the dash starts at the vertex and covers y 20 to 70, and the next starts at 90.
    const struct {
        const char* what;
        QByteArray keys;
        std::vector<std::pair<TWorldPoint, bool>> ink;
    } cases[] = {
        {"broken (default)", "",
         {{{85, 20}, true}, {{95, 20}, false}, {{90, 50}, true}, {{90, 70}, false}, {{90, 85}, true}}},
        {"drawn whole past the vertex", "LAMATZNACKU=ne\nKRESLITPOSLEDNI=ano\n",
         {{{85, 20}, true}, {{120, 20}, true}, {{90, 50}, false}, {{90, 85}, true}}},
        {"moved to the next segment", "LAMATZNACKU=ne\n",
         {{{85, 20}, false}, {{95, 20}, false}, {{90, 65}, true}, {{90, 80}, false}, {{90, 95}, true}}},
    };
    for (const auto& c : cases) {
        SetUp();
        Draw(Symbol(DashSymbol(c.keys)), line);
        EXPECT_TRUE(Ink(30, 20)) << c.what;
        EXPECT_FALSE(Ink(70, 20)) << c.what;
        for (const auto& [p, ink] : c.ink)
            EXPECT_EQ(Ink(int(p.X), int(p.Y)), ink) << c.what << " at " << p.X << "," << p.Y;
    }
}

TEST_F(LineSymbols, RemainderAtTheEndOnlyWithItsFlag)
{
    for (bool remainder : {true, false}) {
        SetUp();
        Draw(Symbol(DashSymbol(remainder ? "" : "KRESLITZBYTEK=0\n")), {{10, 20}, {90, 20}});
        // The line is 80 long: a dash of 50, a gap of 20 and 10 left over from x 80 to 90, drawn
        // as a short dash unless KRESLITZBYTEK is 0.
        EXPECT_EQ(Ink(85, 20), remainder);
        EXPECT_TRUE(Ink(30, 20));
    }
}

TEST_F(LineSymbols, PanningDoesNotShiftThePattern)
{
    const std::vector<TWorldPoint> line{{-500, 20}, {10, 20}, {280, 20}};
    Draw(Symbol(DashSymbol("")), line);
    // SetUp destroys the picture, so its image is copied first.
    const QImage whole = picture_->Image().copy();
    SetUp();
    const TWorldRect view{0, 0, 300, 200}; // the first segment lies outside
    // The pattern is counted from the line's start even where it is clipped: x 10 is 510 units on,
    // 7 periods of 70 and 20 more, so the dash there ends at 40. Starting afresh at x 10 it would
    // end at 60.
    Draw(Symbol(DashSymbol("")), line, -1, 13, &view);
    EXPECT_EQ(picture_->Image(), whole);
    // Two blank pictures would be equal too; this rules that out.
    EXPECT_GT(picture_->DarkPixels(), 100);
}

TEST_F(LineSymbols, FineChainsAreDrawnPlain)
{
    const QByteArray fine = "[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\nSILA=3\nZAKLADNIZNACKA=%1\n[CLANEK]\nVELIKOST=0.1\n"
                            "VZDALENOST=0.1\n[END]\n[END]\n[END]\n";
    for (int base : {0, 5}) {
        SetUp();
        // At this scale 1 mm is one pixel, so dashes and gaps of 0.1 mm can't be told apart, while
        // SILA=3 gives a pen of 3 pixels. SetUp has set 10000, so this line must follow it.
        picture_->Device()->Projection()->SetVirtualScale(1000);
        Draw(Symbol(QString::fromLatin1(fine).arg(base).toLatin1()), {{10, 50}, {200, 50}});
        // A solid line: 3 pixels wide with the chain's pen, 1 for a base kind.
        int rows = 0;
        for (int y = 40; y <= 60; ++y)
            rows += Ink(100, y) ? 1 : 0;
        EXPECT_EQ(rows, base == 0 ? 3 : 1) << base;
        EXPECT_EQ(picture_->DarkPixels(QRect(10, 0, 190, kHeight)), (base == 0 ? 3 : 1) * 190) << base;
    }
}

TEST_F(LineSymbols, Harmonika)
{
    // A: a 2 mm stroke up at the start; B: 3 mm dashes; C: 2 mm up at the end.
    const QByteArray text = "[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\nSILA=0.1\nHARMONIKA=ano\n"
                            "[CLANEK]\nVELIKOST=2\nUHEL=90\n[END]\n[CLANEK]\nVELIKOST=3\nVZDALENOST=2\n[END]\n"
                            "%1[END]\n[END]\n";
    for (bool withEnd : {true, false}) {
        SetUp();
        Draw(Symbol(QString::fromLatin1(text)
                        .arg(withEnd ? QStringLiteral("[CLANEK]\nVELIKOST=2\nUHEL=90\n[END]\n") : QString())
                        .toLatin1()),
             {{20, 50}, {260, 50}});
        // A stands at 90 degrees and takes no length along the line, so B still starts at x 20:
        // dashes at 20 to 50 and 70 to 100, with the gap between them.
        EXPECT_TRUE(Ink(20, 65)) << withEnd;         // A at the start
        EXPECT_TRUE(Ink(35, 50)) << withEnd;         // B repeated
        EXPECT_FALSE(Ink(60, 50)) << withEnd;
        EXPECT_TRUE(Ink(75, 50)) << withEnd;
        EXPECT_EQ(Ink(260, 65), withEnd) << withEnd; // C at the end
    }
}

TEST_F(LineSymbols, ColoursOfChains)
{
    const QByteArray text = "[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\nSILA=0.3\n%1[CLANEK]\nVELIKOST=5\n[END]\n[END]\n[END]\n";
    const struct {
        const char* chainColor;
        qint32 color;
        QRgb expected;
    } cases[] = {{"BARVA=4\n", -1, 0x800000}, {"", -1, 0xFF0000}, {"BARVA=4\n", 0xFFFFFF, 0xFFFFFF},
                 {"", 0x00FF00, 0x00FF00}};
    // The drawing colour wins over the chain's BARVA, and that over the palette number 11.
    for (const auto& c : cases) {
        SetUp();
        Draw(Symbol(QString::fromLatin1(text).arg(QLatin1String(c.chainColor)).toLatin1()), {{10, 50}, {200, 50}}, c.color,
             11);
        EXPECT_EQ(picture_->Pixel(100, kHeight - 50) & 0xFFFFFF, c.expected) << c.chainColor << c.color;
    }
}

TEST_F(LineSymbols, ChainsAreDrawnInReverseFileOrder)
{
    TLiniovaZnacka* s = Symbol("[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\nBARVA=9\nSILA=0.3\n[CLANEK]\nVELIKOST=5\n[END]\n[END]\n"
                               "[RETEZ]\nBARVA=11\nSILA=0.3\n[CLANEK]\nVELIKOST=5\n[END]\n[END]\n[END]\n");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ChainCount(), 2);
    // Chains are kept in reverse file order and drawn from index 0, so the one read last lies
    // beneath.
    EXPECT_EQ(s->Chain(0)->Color, 11);
    Draw(s, {{10, 50}, {200, 50}});
    EXPECT_EQ(picture_->Pixel(100, kHeight - 50) & 0xFFFFFF, 0x00FF00u); // the first chain of the file on top
}

TEST_F(LineSymbols, ReadingEdgeCases)
{
    const QByteArray text = "[LINIOVAZNACKA]\nNAZEV=pozde\nKOD=1000\n[RETEZ]\n[CLANEK]\nVELIKOST=1\n[END]\n[END]\n[END]\n"
                            "[LINIOVAZNACKA]\nKOD=1001\nNAZEV=okraj\n"
                            "[RETEZ]\nSTRANA=vpravo\nVZDALENOST=1\n[CLANEK]\nVELIKOST=0\nVZDALENOST=2\n[END]\n"
                            "[CLANEK]\nVELIKOST=3\nUHEL=450\n[END]\n[PETRKLIC]\nKOD=300\nVELIKOST=2\n[END]\n[END]\n"
                            "[RETEZ]\nSTRANA=leva\n[CLANEK]\nVELIKOST=1\n[END]\n[END]\n"
                            "[RETEZ]\nZAKLADNIZNACKA=-1\n[END]\n[END]\n";
    EXPECT_EQ(Symbol(text, 1000), nullptr); // its KOD comes after NAZEV
    TLiniovaZnacka* s = symbols_->FindSymbol(1001);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nazev, QStringLiteral("okraj"));
    ASSERT_EQ(s->ChainCount(), 2); // the chain of a negative base kind without links is dropped
    EXPECT_TRUE(s->Chain(0)->Strana);  // leva, read last, first
    TRetezovaZnacka* right = s->Chain(1);
    EXPECT_FALSE(right->Strana);
    EXPECT_DOUBLE_EQ(right->Gap, 10);
    ASSERT_EQ(right->LinkCount(), 2); // the character link without a character is dropped
    // A link of size 0 has nothing to draw and just advances, here by 2 mm or 20 units.
    EXPECT_TRUE(right->Link(0)->Empty);
    EXPECT_DOUBLE_EQ(right->Link(0)->Gap, 20);
    EXPECT_DOUBLE_EQ(right->Link(1)->Length, 30);
    // 450 degrees is taken down to 90.
    EXPECT_NEAR(right->Link(1)->Angle, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(right->Link(1)->Flags, 0x4B);
    EXPECT_EQ(symbols_->FindSymbol(1001), s);
    EXPECT_EQ(symbols_->FindSymbol(1002), nullptr);
}

TEST_F(LineSymbols, OffsetChainsLieOnTheirSide)
{
    for (const char* side : {"L", "P"}) {
        SetUp();
        Draw(Symbol(QByteArray("[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\nSILA=0.1\nVZDALENOST=2\nSTRANA=") + side +
                    "\n[CLANEK]\nVELIKOST=50\n[END]\n[END]\n[END]\n"),
             {{10, 100}, {200, 100}});
        // The offset is 2 mm or 20 units; for a line going right, L is above it and P below. The
        // dash of 500 units is longer than the line, so it is solid at x 100.
        EXPECT_EQ(Ink(100, 120), *side == 'L') << side;
        EXPECT_EQ(Ink(100, 80), *side == 'P') << side;
    }
}

TEST_F(LineSymbols, BrokenCharacterFollowsTheBisector)
{
    TPetrklicZn link;
    link.Length = 10;
    link.Gap = 0;
    link.Points = {{false, {0, 5}, {}}, {true, {10, 5}, {}}, {false, {10, 0}, {}}};
    const std::vector<TWorldPoint> path{{4, 0}, {10, 0}, {10, 10}};
    framework::TOwned<TLinZnacka> first, second;
    // The path turns left by 90 degrees, so the bisector leans by 45 and at height 5 lies 5 units
    // from the vertex along both segments. The first part therefore ends at 6 - 5 = 1, and the
    // second starts at 5 along its own segment, with a move and not a stroke.
    link.Split({&path, 0}, 6, first, second);
    ASSERT_EQ(first->Points.size(), 2u);
    EXPECT_NEAR(first->Points[1].Point.X, 1, 1e-12); // (6, 5) sheared back by its height
    EXPECT_NEAR(first->Points[1].Point.Y, 5, 1e-12);
    ASSERT_GE(second->Points.size(), 2u);
    EXPECT_NEAR(second->Points[0].Point.X, 5, 1e-12);
    EXPECT_FALSE(second->Points[0].Pen);
    EXPECT_DOUBLE_EQ(first->Length, 6);
    EXPECT_DOUBLE_EQ(second->Length, 4);
}

TEST_F(LineSymbols, CharacterLinksFromASymbolFont)
{
    // Character 65: a stroke up 10 units and back down, 10 units wide.
    maptest::WriteFile(dir_.filePath("ZN.CHR"),
                       maptest::MakeFontFile(65, 10, {{{0, 0, false}, {5, 10, true}, {10, 0, true}}}));
    TLiniovaZnacka* s = Symbol("[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\nSILA=0.1\n[PETRKLIC]\nSOUBOR=ZN.CHR\nKOD=65\n"
                               "VELIKOST=2\nVZDALENOST=1\n[END]\n[END]\n[END]\n");
    // Size 2 mm makes the 10-unit character 20 units high and wide, so its peak is at x 20 and,
    // after a gap of 10, the next one's at 50.
    Draw(s, {{10, 50}, {250, 50}});
    EXPECT_TRUE(Ink(20, 70));  // the top of the first character (20 units high)
    EXPECT_FALSE(Ink(35, 60)); // the gap
    EXPECT_TRUE(Ink(50, 70));
    EXPECT_TRUE(ui_.Events().isEmpty());
    // A missing font: reported, the link only advances.
    SetUp();
    Draw(Symbol("[LINIOVAZNACKA]\nKOD=1000\n[RETEZ]\n[PETRKLIC]\nSOUBOR=NENI.CHR\nKOD=65\nVELIKOST=2\n[END]\n[END]\n[END]\n"),
         {{10, 50}, {250, 50}});
    EXPECT_EQ(picture_->DarkPixels(), 0);
    // One report, although the link comes up again and again along the 240 units.
    EXPECT_EQ(ui_.Texts("error").size(), 1);
}

} // namespace
