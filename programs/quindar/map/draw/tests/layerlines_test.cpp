// Editing the lines of a layer script: the line a file adds, the actions on
// the current line, the rows' moves and the items they become.
#include "programs/quindar/map/draw/layerlines.h"

#include "framework/kernel/stringlist.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quindar::map;

namespace {

TEST(LayerLines, TheLineAFileAdds)
{
    // The extension, in either case, picks the key. For .lin, .ttx, .tbx, .are, .pnt and .crd the
    // value is the folder that holds the file; for .shp, .tif, .bmp and .vrd it is the file
    // itself. Both kinds of slash divide the path, and the separators in the value stay as given.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/DET.BLK/tn.lin", "LIN=/data/DET.BLK"},
        {"/data/DET.BLK/tn.ttx", "TXT=/data/DET.BLK"},
        {"/data/DET.BLK/TN.TBX", "TXT=/data/DET.BLK"},
        {"/data/DET.BLK/tn.are", "ARE=/data/DET.BLK"},
        {"/data/DET.BLK/tn.pnt", "PNT=/data/DET.BLK"},
        {"/data/DET.BLK/tn.crd", "LIN=/data/DET.BLK"},
        {"C:\\DATA\\DET.BLK\\tn.lin", "LIN=C:\\DATA\\DET.BLK"},
        {"/mapy/les.shp", "ARE=/mapy/les.shp"},
        {"/mapy/sken.tif", "RAS=/mapy/sken.tif"},
        {"/mapy/sken.BMP", "RAS=/mapy/sken.BMP"},
        {"/mapy/model.vrd", "LIN=/mapy/model.vrd"},
    };
    for (auto [file, line] : cases)
        EXPECT_EQ(LayerLineForFile(QString::fromLatin1(file)), QString::fromLatin1(line)) << file;
}

TEST(LayerLines, ActionsOnTheCurrentLine)
{
    struct TCase {
        const char* before;
        std::function<void(TLayerLines&)> action;
        const char* after;
    };
    // TogglePlus also drops the blanks around the equals sign. ToggleSelection puts its mark
    // before an empty key, flips ! to - or back when the key already has that mark, and leaves a
    // plain key such as ARE alone, blanks included. An unreadable colour counts as 0, so abc
    // becomes 0, while 255 + 1 becomes 256. ToggleBoolean reads true in lower case too and takes
    // an empty value as false. SetKey keeps the value, while SetSymbol drops the 7 and writes 0.
    const TCase cases[] = {
        {"ARE=/d/DET.BLK", [](TLayerLines& l) { l.TogglePlus(); }, "ARE=+/d/DET.BLK"},
        {"ARE = +/d/DET.BLK", [](TLayerLines& l) { l.TogglePlus(); }, "ARE=/d/DET.BLK"},
        {"ARE=+C:\\DATA\\DET.BLK", [](TLayerLines& l) { l.Wildcard(); }, "ARE=*.BLK"},
        {"ARE=/d/x", [](TLayerLines& l) { l.Wildcard(); }, "ARE=*"},
        {"ARE=+/d/DET.BLK", [](TLayerLines& l) { l.ShortenPath(); }, "ARE=+DET.BLK"},
        {"ARE=C:\\DATA\\DET.BLK", [](TLayerLines& l) { l.ShortenPath(); }, "ARE=DET.BLK"},
        {"=5", [](TLayerLines& l) { l.ToggleSelection(u'!'); }, "!=5"},
        {"=5", [](TLayerLines& l) { l.ToggleSelection(u'-'); }, "-=5"},
        {"!DRUH=5", [](TLayerLines& l) { l.ToggleSelection(u'!'); }, "-DRUH=5"},
        {"-DRUH=5", [](TLayerLines& l) { l.ToggleSelection(u'-'); }, "!DRUH=5"},
        {"ARE = x", [](TLayerLines& l) { l.ToggleSelection(u'!'); }, "ARE = x"},
        {"ARE=x", [](TLayerLines& l) { l.SetKey(QStringLiteral("@")); }, "@=x"},
        {"ARE=x", [](TLayerLines& l) { l.SetKey(QStringLiteral("!DRUH")); }, "!DRUH=x"},
        {"@COLOR=abc", [](TLayerLines& l) { l.SetColor(l.ColorToEdit()); }, "@COLOR=0"},
        {"@COLOR=255", [](TLayerLines& l) { l.SetColor(l.ColorToEdit() + 1); }, "@COLOR=256"},
        {"x=true", [](TLayerLines& l) { l.ToggleBoolean(QStringLiteral("@USECOLOR")); }, "@USECOLOR=FALSE"},
        {"x=", [](TLayerLines& l) { l.ToggleBoolean(QStringLiteral("@USESYMBOL")); }, "@USESYMBOL=TRUE"},
        {"x=7", [](TLayerLines& l) { l.SetSymbol(); }, "@SYMBOL=0"},
        {"x=a>1", [](TLayerLines& l) { l.SetKey(QStringLiteral("@CONDITION")); }, "@CONDITION=a>1"},
        {"ARE", [](TLayerLines& l) { l.TogglePlus(); }, "ARE=+"},
    };
    for (const TCase& c : cases) {
        // The first row is current in a new object, so the action works on the given line.
        TLayerLines lines({QString::fromLatin1(c.before)});
        c.action(lines);
        EXPECT_EQ(lines.Rows()[0], QString::fromLatin1(c.after)) << c.before;
    }
    // "+" twice restores the line.
    TLayerLines twice({QStringLiteral("ARE=/d/DET.BLK")});
    twice.TogglePlus();
    twice.TogglePlus();
    EXPECT_EQ(twice.Rows()[0], QStringLiteral("ARE=/d/DET.BLK"));
}

TEST(LayerLines, RowsMoveAndFilesFillTheEmptyOnes)
{
    TLayerLines lines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The constructor fills up the three lines to kLayerRows with empty rows.
    ASSERT_EQ(lines.Rows().size(), kLayerRows);
    lines.SetCurrent(1);
    // The empty row goes in at the current one and pushes b down; the current row stays on it, so
    // DeleteRow takes away just that row.
    lines.InsertRow();
    EXPECT_EQ(lines.Rows().mid(0, 4), (QStringList{"a", "", "b", "c"}));
    EXPECT_EQ(lines.Rows().size(), kLayerRows + 1);
    lines.DeleteRow();
    EXPECT_EQ(lines.Rows().mid(0, 3), (QStringList{"a", "b", "c"}));
    // The current row moves along with its text: b goes from row 1 to row 0.
    lines.MoveUp();
    EXPECT_EQ(lines.Current(), 0);
    lines.MoveUp(); // nothing on the first row
    EXPECT_EQ(lines.Rows().mid(0, 3), (QStringList{"b", "a", "c"}));
    lines.SetCurrent(kLayerRows - 1);
    lines.MoveDown(); // nothing on the last row
    EXPECT_EQ(lines.Current(), kLayerRows - 1);
    // A file goes to the first empty row from the current one, else to a new row.
    lines.SetCurrent(0);
    lines.AddFile(QStringLiteral("/d/DET.BLK/tn.are"));
    // Rows 0 to 2 hold b, a and c, so the first empty one is row 3.
    EXPECT_EQ(lines.Current(), 3);
    EXPECT_EQ(lines.Rows()[3], QStringLiteral("ARE=/d/DET.BLK"));
    TLayerLines full(QStringList(kLayerRows, QStringLiteral("x")));
    full.AddFile(QStringLiteral("/d/DET.BLK/tn.pnt"));
    EXPECT_EQ(full.Rows().size(), kLayerRows + 1);
    EXPECT_EQ(full.Rows().last(), QStringLiteral("PNT=/d/DET.BLK"));
    // Deleting the only row empties it.
    TLayerLines one;
    // SetRows, unlike the constructor, adds no empty rows, so x really is the only row.
    one.SetRows({QStringLiteral("x")});
    one.DeleteRow();
    EXPECT_EQ(one.Rows(), QStringList{QString()});
}

TEST(LayerLines, RowsBecomeNameAndValueItems)
{
    TLayerLines lines({QStringLiteral("ARE=/d/DET.BLK"), QString(), QStringLiteral("@USECOLOR")});
    // The empty row gives no item, so three rows make two; a row without an equals sign becomes a
    // name with an empty value.
    framework::TOwned<framework::TStringListElement> items(lines.ToItems());
    ASSERT_EQ(items->GetCount(), 2);
    EXPECT_EQ(items->GetItemName(0), QStringLiteral("ARE"));
    EXPECT_EQ(items->GetValue(0), QStringLiteral("/d/DET.BLK"));
    EXPECT_EQ(items->GetItemName(1), QStringLiteral("@USECOLOR"));
    EXPECT_EQ(items->GetValue(1), QString());
    framework::TOwned<framework::TStringListElement> none(TLayerLines().ToItems());
    EXPECT_EQ(none->GetCount(), 0);
}

} // namespace
