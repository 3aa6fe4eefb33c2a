// Point symbols from Fonty.txt and the symbol fonts, read back by pixel.
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/pointsymbols.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/ui/scriptedinteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;

namespace {

// A symbol font of characters 32 to 40: character c is a vertical stroke of
// height c - 30 units at x = 0 (the capital height is 10).
QByteArray TestSymbolFont()
{
    // The first entry stands for character 32, so the order of the loop fixes the codes. Character
    // 34 rises 4 units and character 40 rises 10, the full capital height, which lets a test tell
    // by ink height which character was drawn.
    std::vector<std::vector<maptest::TTestStroke>> chars;
    for (int c = 32; c <= 40; ++c)
        chars.push_back({{0, 0, false}, {0, c - 30, true}});
    return maptest::MakeFontFile(32, 10, chars);
}

// Each test gets its own service directory with two good fonts, one with a spoilt signature and a
// list naming them plus a font that does not exist. Messages are collected in `ui_`, so a test can
// check both what was reported and what stayed quiet.
class PointSymbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reports are made once and then remembered outside the symbol list, so an earlier test
        // could otherwise swallow the message a later one waits for.
        ForgetReportedErrors();
        SetServiceDirectory(dir_.path());
        maptest::WriteFile(dir_.filePath("A.CHR"), TestSymbolFont());
        maptest::WriteFile(dir_.filePath("B.CHR"), TestSymbolFont());
        QByteArray wrong = TestSymbolFont();
        wrong[2] = 'x';
        maptest::WriteFile(dir_.filePath("WRONG.CHR"), wrong);
        // Entries 12 and 13 differ in height, 10 against 20, so the same character shows which
        // entry was used. The blank line, the leading space and the small "d" must not disturb the
        // reading.
        maptest::WriteFile(dir_.filePath("Fonty.txt"),
                           "12 A.CHR D 10 0\n\n 13 B.CHR d 20 0\n14 WRONG.CHR D 10 0\n15 NENI.CHR D 10 0\n");
    }
    // Runs before `dir_` removes the directory, so the global setting does not outlive it.
    void TearDown() override { SetServiceDirectory({}); }
    QTemporaryDir dir_;
    platform::ScriptedInteraction ui_;
};

TEST(FontyLines, FieldsAndSkippedLines)
{
    // Letters before a number are skipped, so "x7" reads as 7 and "h3" as 3. The mode letter may
    // be in either case, and both "q" and "S" end as Points. A number or height of zero refuses
    // the line, yet the fields are filled by then, which is why refused rows list them too.
    const struct {
        const char* line;
        bool taken;
        qint32 number;
        const char* name;
        quint8 mode;
        double height, pen;
    } cases[] = {{"5 ZN.CHR m 2.5 0.18", true, 5, "ZN.CHR", textmode::Millimetres, 2.5, 0.18},
                 {"  x7  Z.CHR  D  h3  0", true, 7, "Z.CHR", textmode::MapUnits, 3, 0},
                 {"8 Z.CHR q 1 1", true, 8, "Z.CHR", textmode::Points, 1, 1},
                 {"9 Z.CHR S 1 1", true, 9, "Z.CHR", textmode::Points, 1, 1},
                 {"0 Z.CHR M 2 1", false, 0, "Z.CHR", textmode::Millimetres, 2, 1},
                 {"3 Z.CHR M 0 1", false, 3, "Z.CHR", textmode::Millimetres, 0, 1},
                 {"", false, 0, "", 0, 0, 0}};
    for (const auto& c : cases) {
        // A fresh entry per row keeps fields of the previous line from passing as parsed ones.
        TBGIFontFile entry;
        EXPECT_EQ(ReadFontyLine(QString::fromLatin1(c.line), entry), c.taken) << c.line;
        if (!*c.line)
            continue;
        EXPECT_EQ(entry.Cislo, c.number) << c.line;
        EXPECT_EQ(entry.GetName(), QString::fromLatin1(c.name)) << c.line;
        EXPECT_EQ(entry.Rezim, c.mode) << c.line;
        EXPECT_DOUBLE_EQ(entry.Vyska, c.height) << c.line;
        EXPECT_DOUBLE_EQ(entry.SilaPera, c.pen) << c.line;
    }
}

TEST_F(PointSymbols, CodeSelectsFileAndCharacterAndSizeFollowsTheEntry)
{
    TBrenKSymbols symbols;
    symbols.Load(dir_.filePath("Fonty.txt"));
    ASSERT_FALSE(symbols.IsEmpty());
    ASSERT_NE(symbols.FindFontFile(13), nullptr);
    EXPECT_EQ(symbols.FindFontFile(99), nullptr);
    // The code is the entry number times 1000 plus the character. 12034 takes character 34 from
    // entry 12: 4 units of a capital height of 10, drawn at height 10, give 4 pixels; entry 13
    // doubles that to 8. Character 31 lies before the font's first one, 99 is not listed and 14
    // has the wrong signature, so these leave no ink.
    const struct {
        qint32 code;
        int height; // pixels of ink
    } cases[] = {{12034, 4}, {12040, 10}, {13034, 8}, {12290, 4}, {12031, 0}, {99034, 0}, {14034, 0}};
    for (const auto& c : cases) {
        maptest::TPicture picture(100, 100);
        symbols.SetDevice(picture.Device());
        symbols.DrawSymbolAt(11, c.code, 0, 20, 50);
        const QRect box = picture.InkBox();
        // Both end pixels of a stroke are inked, so a length of 4 covers 5 rows and one is taken
        // off.
        EXPECT_EQ(box.isEmpty() ? 0 : box.height() - 1, c.height) << c.code;
        if (!box.isEmpty()) {
            // The last two arguments are the height above the bottom and then the column: 20 and
            // 50 put the foot of the stroke at column 50, row 80.
            EXPECT_EQ(box.left(), 50) << c.code;
            EXPECT_EQ(box.bottom(), 100 - 20) << c.code;
            EXPECT_EQ(picture.Pixel(50, 100 - 21) & 0xFFFFFF, 0xFF0000u) << c.code; // colour 11: red
        }
    }
    // Code 12290 wraps to character 34; the wrong signature draws nothing quietly.
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(PointSymbols, FilesAreReadOnceEachAndAMissingOneIsReportedOnce)
{
    TBrenKSymbols symbols;
    symbols.Load(dir_.filePath("Fonty.txt"));
    maptest::TPicture picture(100, 100);
    symbols.SetDevice(picture.Device());
    // These two draws load both fonts; the files are then deleted, so whatever is drawn later must
    // come from memory.
    symbols.DrawSymbolAt(13, 12034, 0, 20, 10);
    symbols.DrawSymbolAt(13, 13034, 0, 20, 20);
    QFile::remove(dir_.filePath("A.CHR"));
    QFile::remove(dir_.filePath("B.CHR"));
    // Multiples of 20 use entry 12 and the others entry 13, so the last symbol, at 80, is a stroke
    // of 4 units with 5 dark pixels.
    for (int x = 30; x < 90; x += 10)
        symbols.DrawSymbolAt(13, x % 20 ? 13034 : 12034, 0, 20, x);
    EXPECT_EQ(picture.DarkPixels(QRect(78, 0, 5, 100)), 5); // the last symbol, at x 80, still drawn
    // Two different characters of the same missing font give one message, so the failure is
    // remembered by file and not by symbol.
    symbols.DrawSymbolAt(13, 15034, 0, 20, 95);
    symbols.DrawSymbolAt(13, 15035, 0, 20, 95);
    ASSERT_EQ(ui_.Texts("error").size(), 1);
    EXPECT_TRUE(ui_.Texts("error")[0].startsWith(QStringLiteral("Nelze otevřít soubor vektorového fontu: ")));
}

TEST_F(PointSymbols, MissingFontyGivesNoList)
{
    TBrenKSymbols symbols;
    symbols.Load(dir_.filePath("Neni.txt"));
    EXPECT_TRUE(symbols.IsEmpty());
    maptest::TPicture picture(50, 50);
    symbols.SetDevice(picture.Device());
    symbols.DrawSymbolAt(13, 12034, 0, 20, 20);
    EXPECT_EQ(picture.DarkPixels(), 0);
}

TEST_F(PointSymbols, DamagedSymbolFontIsReportedAndDrawsNothing)
{
    // The cut keeps the signature, so the file is taken for a font and fails later, while being
    // read. Unlike a wrong signature, this is reported, with the full path. It must be written
    // before the first draw loads the font.
    maptest::WriteFile(dir_.filePath("A.CHR"), TestSymbolFont().left(150));
    TBrenKSymbols symbols;
    symbols.Load(dir_.filePath("Fonty.txt"));
    maptest::TPicture picture(50, 50);
    symbols.SetDevice(picture.Device());
    symbols.DrawSymbolAt(13, 12034, 0, 20, 20);
    EXPECT_EQ(picture.DarkPixels(), 0);
    EXPECT_EQ(ui_.Texts("error"),
              QStringList{QStringLiteral("Chyba v načtení vektorového fontu ") + dir_.filePath("A.CHR")});
}

} // namespace
