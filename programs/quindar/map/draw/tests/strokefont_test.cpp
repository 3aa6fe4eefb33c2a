// The stroke fonts: the generated files, sizes and directions of texts read
// back by pixel, damaged font files.
#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace quindar::map;
using maptest::TPicture;

namespace {

// The service folder is an empty temporary one, so no Styly.txt is found there and the texts keep
// the sizes the tests give them. The fonts come from the generated data folder unless a test sets
// another one. Messages are collected in ui_ and read back by kind.
class StrokeFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages reported once are remembered beyond a single test, so without this a message
        // from an earlier test could be missing here.
        ForgetReportedErrors();
        SetServiceDirectory(empty_.path());
        SetFontDirectory(maptest::DataDir());
    }
    void TearDown() override
    {
        // Both folders are settings outside the fixture. They are reset because the temporary
        // folder disappears with it.
        SetServiceDirectory({});
        SetFontDirectory({});
    }
    // A text in map units, T30, anchored at (x, y).
    TBGIText* NewText(const QString& veta, double height, double x = 20, double y = 20)
    {
        auto* t = new TBGIText;
        t->Veta = veta;
        t->Height = height;
        t->TextMode = textmode::MapUnits;
        // With txtZmena set, a style does not replace the height and font given here;
        // TextStyles.StylesApplyToNewTextsOnly covers that rule.
        t->TextAtrib = textatrib::T30 | textatrib::txtZmena;
        t->StartPoint()->SetX(x);
        t->StartPoint()->SetY(y);
        return t;
    }
    QTemporaryDir empty_;
    platform::ScriptedInteraction ui_;
};

TEST_F(StrokeFont, EveryGeneratedFontLoadsInEveryCodePage)
{
    TBGIFont font;
    // One font object goes through all 48 pairs of number and code page, so each load also has to
    // replace the font loaded before it.
    for (int number = 0; number <= 11; ++number)
        for (TCodePage page : {TCodePage::cpIBM, TCodePage::cpLatin2, TCodePage::cpKamenickych, TCodePage::cpWindows}) {
            EXPECT_TRUE(font.LoadFont(number, page)) << number << " " << int(page);
            EXPECT_GT(font.Data().CapHeight(), 0);
            EXPECT_GT(font.Data().Width('H'), 0);
        }
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(StrokeFont, FileNamesByNumberAndCodePage)
{
    // Several numbers share one file: 0, 8 and 11 all give Simp. The extension follows the code
    // page, with KVF serving both cpKamenickych and cpWindows.
    const struct {
        int number;
        TCodePage page;
        const char* name;
    } cases[] = {{8, TCodePage::cpIBM, "Simp.CHR"},     {0, TCodePage::cpLatin2, "Simp.LVF"},
                 {11, TCodePage::cpIBM, "Simp.CHR"},    {1, TCodePage::cpWindows, "Bold.KVF"},
                 {6, TCodePage::cpKamenickych, "Sans.KVF"}, {10, TCodePage::cpLatin2, "Tscr.LVF"}};
    for (const auto& c : cases)
        EXPECT_EQ(FontFileName(c.number, c.page), QString::fromLatin1(c.name));
}

TEST_F(StrokeFont, CzechLettersAreComposedInEachCodePage)
{
    // č, Ř, ů in 852 and Kamenický; é in 437: more ink than the base letter.
    const struct {
        TCodePage page;
        int accented;
        char base;
    } cases[] = {{TCodePage::cpLatin2, 0x9F, 'c'}, {TCodePage::cpLatin2, 0xFC, 'R'}, {TCodePage::cpLatin2, 0x85, 'u'},
                 {TCodePage::cpKamenickych, 0x87, 'c'}, {TCodePage::cpKamenickych, 0x9E, 'R'},
                 {TCodePage::cpKamenickych, 0x96, 'u'}, {TCodePage::cpIBM, 0x82, 'e'}};
    for (const auto& c : cases) {
        // Draws one character in a picture of its own and returns the box of its dark pixels. The
        // QChar carries the raw code in the code page, such as 0x9F for č in 852, not the Unicode
        // value U+010D.
        auto ink = [&](QChar ch) {
            TPicture picture(120, 120);
            TBGIFont font;
            font.SetDevice(picture.Device());
            TBGIText* t = NewText(QString(ch), 3);
            t->CodePage = c.page;
            font.SetText(t, true);
            font.DrawText();
            return picture.InkBox();
        };
        const QRect accented = ink(QChar(c.accented)), base = ink(QChar(c.base));
        // Rows count downwards, so a smaller top means higher ink. The equal bottoms checked next
        // show that the base letter keeps its place on the base line.
        EXPECT_LT(accented.top(), base.top()) << c.accented; // the accent stands above
        EXPECT_EQ(accented.bottom(), base.bottom()) << c.accented;
    }
}

TEST_F(StrokeFont, SizesOfTextsByMode)
{
    TPicture picture(10, 10);
    // At 1:5000 a millimetre on paper is 5 map units, so a height of 2.5 mm becomes 12.5.
    picture.Device()->Projection()->SetVirtualScale(5000);
    picture.Device()->Projection()->SetScale(5000);
    TBGIFont font;
    font.SetDevice(picture.Device());
    // Ten points come out as 18.8 map units, which is 3.76 mm at this scale. Map units pass
    // unchanged. Without T30 the mode has no effect: 10 gives 18.8 even where the mode says
    // millimetres.
    const struct {
        quint8 atrib, mode;
        double height, expected;
    } cases[] = {{textatrib::T30, textmode::Millimetres, 2.5, 12.5},
                 {textatrib::T30, textmode::Points, 10, 18.8},
                 {textatrib::T30, textmode::MapUnits, 7, 7},
                 {0, textmode::Points, 10, 18.8},
                 {0, textmode::Millimetres, 10, 18.8}};
    for (const auto& c : cases) {
        TBGIText* t = NewText(QStringLiteral("A"), c.height);
        t->TextAtrib = c.atrib;
        t->TextMode = c.mode;
        font.SetText(t, true);
        EXPECT_NEAR(font.TextHeight(), c.expected, 1e-9) << int(c.atrib) << " " << int(c.mode);
    }
}

TEST_F(StrokeFont, DrawnHeightFollowsTheCapitalHeight)
{
    // One map unit is one pixel here and y grows upwards from the lower edge, so the anchor at y =
    // 20 lies on row 120 - 20 = 100.
    TPicture picture(200, 120);
    TBGIFont font;
    font.SetDevice(picture.Device());
    font.SetText(NewText(QStringLiteral("HH"), 50), true);
    font.DrawText();
    const QRect box = picture.InkBox();
    const int pen = picture.Device()->GetPen()->Width; // a tenth of the height
    EXPECT_EQ(pen, 5);
    // The strokes' centre lines span 50 pixels and the pen adds half its width above and below, so
    // about 55 rows are inked.
    EXPECT_NEAR(box.height(), 50 + pen, 1);
    EXPECT_GT(box.left(), 20); // the letter's left bearing
    EXPECT_LT(box.left(), 35);
    // The feet of the letters are centred on row 100 and the pen reaches 5 / 2 = 2 rows lower, to
    // about 102.
    EXPECT_NEAR(box.bottom(), 120 - 20 + pen / 2, 1);
    // The length measured covers the letters drawn and their bearings.
    EXPECT_GE(font.TextLength(QStringLiteral("HH")), box.width() - pen);
}

TEST_F(StrokeFont, DirectionAndSlope)
{
    // Each call draws into a new picture with a new font and text, so the boxes compared below
    // share no ink. Both angles are in radians.
    auto draw = [&](double direction, double slope) {
        TPicture picture(200, 200);
        TBGIFont font;
        font.SetDevice(picture.Device());
        // Six narrow letters make a line clearly longer than its height of 30, so the longer side
        // of the ink box tells the direction of the text.
        TBGIText* t = NewText(QStringLiteral("IIIIII"), 30, 100, 40);
        t->Direction = direction;
        t->Slope = slope;
        font.SetText(t, true);
        font.DrawText();
        return picture.InkBox();
    };
    const QRect flat = draw(0, 0);
    const QRect upwards = draw(std::numbers::pi / 2, 0);
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GT(upwards.height(), upwards.width());
    // The anchor at y = 40 lies on row 160 of 200. The extra pixel here and in the next check
    // leaves room for the pen, which spreads around the stroke.
    EXPECT_LE(upwards.bottom(), 200 - 40 + 1); // it grows up from the anchor
    EXPECT_LE(upwards.right(), 101);           // and to the left of it
    // The tangent of 45 degrees is 1, so the tops of letters 30 high move 30 to the right while
    // their feet stay. Heights do not change, as the last check shows.
    const QRect slanted = draw(0, std::numbers::pi / 4);
    // Each point moves right by its height above the base line.
    EXPECT_NEAR(slanted.width() - flat.width(), 30, 3);
    EXPECT_NEAR(slanted.height(), flat.height(), 1);
}

TEST_F(StrokeFont, LongTextsAreMeasuredWhole)
{
    TPicture picture(10, 10);
    TBGIFont font;
    font.SetDevice(picture.Device());
    // The text set here is empty and only supplies the height of 10 and the font; TextLength
    // measures the string it is given.
    font.SetText(NewText(QString(), 10), true);
    const double one = font.TextLength(QStringLiteral("H"));
    ASSERT_GT(one, 0);
    // 300 characters are more than a one-byte length can count. The sum also shows that nothing is
    // added between letters in this text.
    EXPECT_NEAR(font.TextLength(QString(300, u'H')), 300 * one, 1e-6);
}

TEST_F(StrokeFont, CharactersOutsideTheFontDrawNothing)
{
    QTemporaryDir dir;
    // One character, code 65, a vertical stroke.
    maptest::WriteFile(dir.filePath("Simp.CHR"), maptest::MakeFontFile(65, 10, {{{0, 0, false}, {0, 10, true}}}));
    SetFontDirectory(dir.path());
    TPicture picture(100, 100);
    TBGIFont font;
    font.SetDevice(picture.Device());
    // Codes 64 and 66 lie directly below and above the font's only character, and 300 does not fit
    // in a byte.
    font.SetText(NewText(QString(QChar(64)) + QChar(66) + QChar(300), 20), true);
    font.DrawText();
    EXPECT_EQ(picture.DarkPixels(), 0);
    // The sentence is changed in place, without another SetText, and the next DrawText has to draw
    // the new one. The picture had no dark pixels before, so those counted now belong to the A.
    font.GetText()->Veta = QStringLiteral("A");
    font.DrawText();
    EXPECT_GT(picture.DarkPixels(), 10);
    // A character the font lacks takes up no room either.
    EXPECT_EQ(font.TextLength(QString(QChar(66))), 0);
}

TEST_F(StrokeFont, DamagedFontFilesAreReportedOnceAndDrawNothing)
{
    // A sound file with two characters, 65 and 66, from which the damaged ones below are made.
    const QByteArray good = maptest::MakeFontFile(65, 10, {{{0, 0, false}, {0, 10, true}}, {{5, 5, true}}});
    // Changes one byte in a copy, so the cases do not affect each other. Positions count from byte
    // 128: patched(6, ...) changes byte 134.
    auto patched = [&](int at, char value) {
        QByteArray b = good;
        b[128 + at] = value;
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"shorter than its headers", good.left(128 + 10)},
        {"tables past the end", patched(1, char(200))},
        {"strokes past the end", patched(6, char(0x7F))},
        {"a character offset past the end", patched(16, char(0xF0))},
        {"strokes without an end pair", good.left(good.size() - 2)},
        {"empty", QByteArray()},
    };
    // Each case has its own folder and so its own path in the message. That keeps a report already
    // made for one case from hiding the report of the next.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        maptest::WriteFile(dir.filePath("Simp.CHR"), c.bytes);
        SetFontDirectory(dir.path());
        ui_.Clear();
        TPicture picture(60, 60);
        // The second round uses a new font object on the same file, yet one message is expected
        // for both rounds together.
        for (int round = 0; round < 2; ++round) {
            TBGIFont font;
            font.SetDevice(picture.Device());
            font.SetText(NewText(QStringLiteral("AB"), 10), true);
            font.DrawText();
            EXPECT_FALSE(font.IsLoaded()) << c.what;
        }
        EXPECT_EQ(picture.DarkPixels(), 0) << c.what;
        const QString path = dir.filePath("Simp.CHR");
        EXPECT_EQ(ui_.Texts("error"), QStringList{QStringLiteral("Chyba v načtení vektorového fontu ") + path}) << c.what;
    }
}

TEST_F(StrokeFont, AMissingFontIsReportedOncePerFontObject)
{
    SetFontDirectory(empty_.path());
    TPicture picture(60, 60);
    TBGIFont font;
    font.SetDevice(picture.Device());
    font.SetText(NewText(QStringLiteral("A"), 10), true);
    font.DrawText();
    // The second drawing with the same object must not report the missing file again.
    font.DrawText();
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(ui_.Texts("error").size(), 1);
    EXPECT_TRUE(ui_.Texts("error")[0].startsWith(QStringLiteral("Nelze otevřít soubor vektorového fontu: ")));
}

TEST_F(StrokeFont, AZeroCapitalHeightIsReportedAndDrawsAtSizeZero)
{
    QTemporaryDir dir;
    // The glyph is sound but the capital height, by which the text height is divided to get the
    // scale, is 0.
    maptest::WriteFile(dir.filePath("Simp.CHR"), maptest::MakeFontFile(65, 0, {{{0, 0, false}, {0, 10, true}}}));
    SetFontDirectory(dir.path());
    TPicture picture(60, 60);
    TBGIFont font;
    font.SetDevice(picture.Device());
    font.SetText(NewText(QStringLiteral("A"), 10), true);
    font.DrawText();
    // At size zero the whole stroke shrinks to the anchor, which leaves a dot at most.
    EXPECT_LE(picture.DarkPixels(), 2);
    ASSERT_EQ(ui_.Texts("error").size(), 1);
    EXPECT_TRUE(ui_.Texts("error")[0].startsWith(QStringLiteral("Chyba v načtení vektorového fontu ")));
}

TEST_F(StrokeFont, TextRectangleHoldsTheCorners)
{
    TPicture picture(10, 10);
    TBGIFont font;
    font.SetDevice(picture.Device());
    TBGIText* t = NewText(QStringLiteral("HH"), 10, 100, 50);
    t->Direction = std::numbers::pi / 2;
    font.SetText(t, true);
    // Computes the rectangle without drawing. Turned by 90 degrees, the text runs from y = 50 up
    // to 50 + l, and its height of 10 extends left from x = 100 to 90.
    font.UpdateTextRect();
    const double l = font.TextLength(QStringLiteral("HH"));
    EXPECT_NEAR(t->GetRectangle()->GetMinX(), 90, 1e-9);
    EXPECT_NEAR(t->GetRectangle()->GetMaxX(), 100, 1e-9);
    EXPECT_NEAR(t->GetRectangle()->GetMaxY(), 50 + l, 1e-9);
    EXPECT_TRUE(t->IntersectsWorldRect(100, 50 + l, 200, 300)); // touching counts
    EXPECT_FALSE(t->IntersectsWorldRect(100.1, 0, 200, 300));
    // The extent reaches 10 units further than the rectangle's 90, here as much as the text
    // height.
    EXPECT_NEAR(t->GetExtent().MinX, 80, 1e-9);
}

} // namespace
