// Text styles from Styly.txt and their use when texts are drawn.
#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

using namespace quindar::map;

namespace {

// Here the service folder is the temporary one that WriteStyles fills, so a TBGIFont finds the
// test's Styly.txt by itself.
class TextStyles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForgetReportedErrors();
        SetServiceDirectory(dir_.path());
        SetFontDirectory(maptest::DataDir());
    }
    void TearDown() override
    {
        SetServiceDirectory({});
        SetFontDirectory({});
    }
    // Must run before SetFileName or before a TBGIFont is made, since both read the file at once.
    void WriteStyles(const QByteArray& text) { maptest::WriteFile(dir_.filePath("Styly.txt"), text); }
    QTemporaryDir dir_;
    platform::ScriptedInteraction ui_;
};

TEST_F(TextStyles, KeysAndConversions)
{
    // Mixes spaces around a key and its value, decimal comma and point, markers in lower case and
    // the unknown key JINY, which must not disturb the rest.
    WriteStyles("[STYL]\n NAZEV = Prvni \nDRUH=5\nREZIM=x\nFONT=6\nVYSKA=2,5\nSIRKA=1.5\nSKLON=abc\n"
                "ROZESTUPY=0,3\nBARVA=-12\nDRUHCARY=7\nSILAPERA=0.18\nJINY=9\n[END]\n"
                "[styl]\nDRUH=6\nREZIM=m\n[end]\n[STYL]\nDRUH=7\nREZIM=S\n[END]\n");
    TTextStyles styles;
    styles.SetFileName(dir_.filePath("Styly.txt"));
    ASSERT_EQ(styles.Count(), 3);
    TTextStyle* s = styles.FindStyle(5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetName(), QStringLiteral("Prvni"));
    EXPECT_EQ(s->Rezim, 1); // "x": map units
    EXPECT_EQ(s->Font, 6);
    EXPECT_DOUBLE_EQ(s->Vyska, 2.5);
    EXPECT_DOUBLE_EQ(s->Sirka, 1.5);
    EXPECT_DOUBLE_EQ(s->Sklon, 0); // a real that does not read is 0
    EXPECT_DOUBLE_EQ(s->Rozestupy, 0.3);
    EXPECT_EQ(s->Barva, -12);
    EXPECT_EQ(s->DruhCary, 7);
    EXPECT_DOUBLE_EQ(s->SilaPera, 0.18);
    EXPECT_EQ(styles.FindStyle(6)->Rezim, 2);
    EXPECT_EQ(styles.FindStyle(7)->Rezim, 0);
    EXPECT_EQ(styles.FindStyle(8), nullptr);
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(TextStyles, OpenStylesAreNotAdded)
{
    // DRUH=1 stands before any marker and is ignored, style 2 is dropped when another [STYL]
    // opens, and style 4 never meets its [END]. That leaves only style 3.
    WriteStyles("DRUH=1\n[STYL]\nDRUH=2\n[STYL]\nDRUH=3\n[END]\n[STYL]\nDRUH=4\n");
    TTextStyles styles;
    styles.SetFileName(dir_.filePath("Styly.txt"));
    ASSERT_EQ(styles.Count(), 1);
    EXPECT_EQ(styles.Style(0)->Druh, 3);
}

TEST_F(TextStyles, ABadIntegerSkipsOnlyItsStyleAndIsReportedOnce)
{
    WriteStyles("[STYL]\nDRUH=1\n[END]\n[STYL]\nDRUH=2\nFONT=sest\nBARVA=x\n[END]\n[STYL]\nDRUH=3\n[END]\n");
    for (int round = 0; round < 2; ++round) {
        TBGIFont font; // each font loads the styles again
        ASSERT_EQ(font.Styles()->Count(), 2);
        EXPECT_NE(font.Styles()->FindStyle(1), nullptr);
        EXPECT_EQ(font.Styles()->FindStyle(2), nullptr);
        EXPECT_NE(font.Styles()->FindStyle(3), nullptr);
    }
    // The file was loaded twice, once by each font, but the same message appears only once.
    ASSERT_EQ(ui_.Texts("error").size(), 1);
    EXPECT_TRUE(ui_.Texts("error")[0].startsWith(QStringLiteral("Styly.txt, řádek 6: "))) << ui_.Texts("error")[0].toStdString();
}

TEST_F(TextStyles, StylesApplyToNewTextsOnly)
{
    WriteStyles("[STYL]\nDRUH=9\nREZIM=D\nFONT=1\nVYSKA=40\nSIRKA=1\nSKLON=90\nSILAPERA=3\n[END]\n");
    // A style applies when T30 is set, txtZmena is not, and a style with the text's Druh exists.
    // The last three cases each fail one of these conditions.
    const struct {
        quint8 atrib;
        qint16 druh;
        bool styled;
    } cases[] = {{textatrib::T30, 9, true},
                 {quint8(textatrib::T30 | textatrib::txtZmena), 9, false},
                 {0, 9, false},
                 {textatrib::T30, 8, false}};
    for (const auto& c : cases) {
        maptest::TPicture picture(100, 100);
        TBGIFont font;
        font.SetDevice(picture.Device());
        auto* t = new TBGIText;
        t->TextAtrib = c.atrib;
        t->Druh = c.druh;
        t->Height = 10;
        t->TextMode = textmode::MapUnits;
        t->Veta = QStringLiteral("H");
        font.SetText(t, true);
        font.DrawText();
        EXPECT_EQ(t->Height, c.styled ? 40 : 10) << int(c.atrib) << " " << c.druh;
        if (c.styled) {
            EXPECT_EQ(t->Font, 1);
            // SKLON is given in degrees in the file, while the text holds its slope in radians: 90
            // becomes pi / 2.
            EXPECT_NEAR(t->Slope, std::numbers::pi / 2, 1e-12);
            EXPECT_EQ(picture.Device()->GetPen()->Width, 3); // 3 mm at 1 unit a millimetre
        }
        if (c.atrib == textatrib::T30 && c.druh == 8)
            EXPECT_EQ(picture.Device()->GetPen()->Width, 0); // no style: the thinnest pen
    }
}

TEST_F(TextStyles, AMissingFileLeavesTheListEmpty)
{
    TTextStyles styles;
    // No test writes Neni.txt, so loading stops at the check that the file exists.
    styles.SetFileName(dir_.filePath("Neni.txt"));
    EXPECT_EQ(styles.Count(), 0);
}

} // namespace
