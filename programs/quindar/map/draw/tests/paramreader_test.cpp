// The reader of the symbol definition files.
#include "programs/quindar/map/draw/paramreader.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using quindar::map::ParseParameterLine;
using quindar::map::TCteniParametru;

namespace {

TEST(ParamReader, LineKinds)
{
    // Keys and section names come out in upper case, while a value keeps its case. The first "["
    // pairs with the last "]", so "[a[b]c]" gives A[B]C, and an unclosed section is still taken. A
    // word without "=" is a key with empty text; a comment or blank line sets neither flag.
    const struct {
        const char* line;
        bool value, section;
        const char* key;
        const char* text;
    } cases[] = {{"  [ retez ]  ", false, true, "", "RETEZ"},
                 {"Barva  =  12 cervena", true, false, "BARVA", "12 cervena"},
                 {"KRESLITPRVNI", true, false, "KRESLITPRVNI", ""},
                 {";[RETEZ]", false, false, "", ""},
                 {"   ", false, false, "", ""},
                 {"[a[b]c]", false, true, "", "A[B]C"},
                 {"[END", false, true, "", "END"},
                 {"Nazev=Cesta polni", true, false, "NAZEV", "Cesta polni"}};
    for (const auto& c : cases) {
        const TCteniParametru::TLine l = ParseParameterLine(QString::fromLatin1(c.line));
        EXPECT_EQ(l.IsValue, c.value) << c.line;
        EXPECT_EQ(l.IsSection, c.section) << c.line;
        EXPECT_EQ(l.Key, QString::fromLatin1(c.key)) << c.line;
        EXPECT_EQ(l.Value, QString::fromLatin1(c.text)) << c.line;
    }
}

TEST(ParamReader, ValuesAndTheLastLine)
{
    QTemporaryDir dir;
    // No newline follows F=abc, so the end of the file is met while the seventh line is being
    // read.
    maptest::WriteFile(dir.filePath("z.txt"), "Barva = 12 x\nA=ne\nB=Ano\nC=x1\nD=\nE=-3.5mm\nF=abc");
    TCteniParametru reader(dir.filePath("z.txt"));
    ASSERT_TRUE(reader.Opened());
    reader.ReadLine();
    // The leading number is taken and the rest of "12 x" ignored, without a conversion error.
    EXPECT_EQ(reader.ValueAsInteger(), 12);
    EXPECT_FALSE(reader.ConvError());
    // These are the results for "ne", "Ano", "x1" and an empty value, in file order. The ValueAs
    // calls work on the line read last, so ReadLine must come before each check.
    const bool booleans[] = {false, true, true, false};
    for (bool expected : booleans) {
        reader.ReadLine();
        EXPECT_EQ(reader.ValueAsBoolean(), expected) << reader.LastValue().toStdString();
    }
    reader.ReadLine();
    EXPECT_DOUBLE_EQ(reader.ValueAsReal(), -3.5);
    const TCteniParametru::TLine last = reader.ReadLine();
    // Eof arrives together with a filled line, so a reading loop must use the line before it
    // stops.
    EXPECT_TRUE(last.Eof);
    EXPECT_EQ(last.Key, QStringLiteral("F"));
    // Text without a number gives 0, and ConvError tells that apart from a real zero.
    EXPECT_EQ(reader.ValueAsInteger(), 0);
    EXPECT_TRUE(reader.ConvError());
    EXPECT_EQ(reader.LineNo(), 7);
}

TEST(ParamReader, MissingOrEmptyFilesDoNotOpen)
{
    QTemporaryDir dir;
    maptest::WriteFile(dir.filePath("empty.txt"), "");
    // An empty file counts as not opened, just like a missing one.
    EXPECT_FALSE(TCteniParametru(dir.filePath("empty.txt")).Opened());
    EXPECT_FALSE(TCteniParametru(dir.filePath("none.txt")).Opened());
}

} // namespace
