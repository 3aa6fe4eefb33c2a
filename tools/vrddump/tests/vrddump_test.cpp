// The readable text of model files and component streams.
#include "tools/vrddump/dumpfile.h"

#include "framework/kernel/entity.h"
#include "framework/kernel/kernel.h"
#include "framework/model/componentstream.h"
#include "framework/model/taggedvalues.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace framework;

namespace {
// The magic, the header strings and the beginning of the entries.
void WriteHead(TTaggedWriter& w)
{
    w.WriteRaw("VRD0");
    for (const char* s : {"GORDANO", "1.01 BETA", "No comment"})
        w.WriteString(QString::fromLatin1(s));
    // The list opened here stays open for the records; the caller closes it. The head takes 37
    // bytes: 4 of magic, 9, 11 and 12 for the strings with their tag and length bytes, 1 for the
    // list. Hence the first record at @37.
    w.WriteListBegin();
}

// The tests expect exact byte offsets in this file, so a value of another length shifts the text
// they compare.
QByteArray SmallModelFile()
{
    TTaggedWriter w;
    WriteHead(w);
    // The -1 stands where an element record has its class number, and so marks a class record.
    w.WriteInteger(-1), w.WriteString(QStringLiteral("TPokus")), w.WriteInteger(0);
    w.WriteListBegin();
    // A property's place in this list is the number its values are written under: 4 is Znak, whose
    // kind 2 is dumped as a character.
    for (auto [name, kind] : {std::pair{"Name", 10}, std::pair{"Pocet", 1}, std::pair{"Plocha", 4},
                              std::pair{"Vazba", 7}, std::pair{"Znak", 2}}) {
        w.WriteString(QString::fromLatin1(name));
        w.WriteInteger(kind);
    }
    w.WriteListEnd();
    // #0: a leaf with a name.
    w.WriteInteger(0), w.WriteInteger(0);
    w.WriteListBegin();
    w.WriteInteger(0), w.WriteString(QStringLiteral("list \"A\""));
    w.WriteInteger(4), w.WriteInteger('A');
    w.WriteListEnd();
    // The number of children. At 0 no list of them follows; the next record writes 1 and then a
    // list.
    w.WriteInteger(0);
    // #2: values, an inline element (#1) and children.
    w.WriteInteger(0), w.WriteInteger(2);
    w.WriteListBegin();
    // 40000 does not fit 16 bits and takes a tag and four bytes, where the small integers take a
    // tag and one.
    w.WriteInteger(1), w.WriteInteger(40000);
    w.WriteInteger(2), w.WriteFloat(0.25);
    // The -2 stands in place of an element number and announces a list of inline elements, the
    // last of which is the value.
    w.WriteInteger(3), w.WriteInteger(-2);
    w.WriteListBegin();
    w.WriteInteger(0), w.WriteInteger(1);
    w.WriteListBegin();
    w.WriteListEnd();
    w.WriteInteger(0);
    // Ends the inline list; the next call ends the values of #2.
    w.WriteListEnd();
    w.WriteListEnd();
    w.WriteInteger(1);
    w.WriteListBegin();
    w.WriteInteger(0);
    w.WriteListEnd();
    // Ends the list opened by WriteHead.
    w.WriteListEnd();
    return w.Bytes();
}

// The file is closed as f goes out of scope, before the caller can use the path, so the dump finds
// all the bytes.
QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
} // namespace

// The dump numbers elements as it meets them: the record written as #2 comes before its inline
// element #1, so the two numbers are swapped and the recorded one is added.
TEST(VrdDump, ModelFileRecordByRecord)
{
    QTemporaryDir dir;
    const QByteArray bytes = SmallModelFile();
    const auto result = vrddump::DumpFile(Write(dir, "pokus.vrd", bytes));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.text.toStdString(),
              "magic VRD0\n"
              "header \"GORDANO\" \"1.01 BETA\" \"No comment\"\n"
              "@37 class #0 TPokus\n"
              "    0 Name: long string\n"
              "    1 Pocet: integer\n"
              "    2 Plocha: float\n"
              "    3 Vazba: class\n"
              "    4 Znak: character\n"
              "@95 element #0 of class #0 TPokus\n"
              "    0 Name = \"list \\\"A\\\"\"\n"
              "    4 Znak = 65 (character)\n"
              "    no children\n"
              "@119 element #1 of class #0 TPokus (recorded as #2)\n"
              "    1 Pocet = 40000\n"
              "    2 Plocha = 0.25\n"
              "    3 Vazba -> inline, the last element of:\n"
              "        @149 element #2 of class #0 TPokus (recorded as #1)\n"
              "            no children\n"
              "    children: #0\n"
              "1 class records, 3 element records, 166 bytes\n");

    // A damaged file shows what could be read, then the error.
    const auto cut = vrddump::DumpFile(Write(dir, "cut.vrd", bytes.left(120)));
    // The record of #2 starts at byte 119, so 120 bytes keep the tag of its class number but not
    // the value.
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.text.endsWith(QStringLiteral("ERROR Model file read error at byte 120: unexpected end of file\n")))
        << cut.text.toStdString();
    // A file with neither magic and a path without a file both give a result with ok false, not an
    // exception.
    EXPECT_FALSE(vrddump::DumpFile(Write(dir, "other.txt", "hello")).ok);
    EXPECT_FALSE(vrddump::DumpFile(dir.filePath(QStringLiteral("missing.vrd"))).ok);
}

TEST(VrdDump, ComponentStreamAsItsTree)
{
    QTemporaryDir dir;
    RegisterKernelClasses();
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    root->SetName(QStringLiteral("kořen"));
    auto* leaf = new TNameElement();
    leaf->SetName(QStringLiteral("list"));
    root->SetNextElement(leaf);
    TOwned<TSaver> saver(new TSaver());
    saver->SetName(dir.filePath(QStringLiteral("stream.vrd")));
    saver->SetInput(root.get());
    root->MarkAll();
    saver->DoIt();

    const auto result = vrddump::DumpFile(dir.filePath(QStringLiteral("stream.vrd")));
    EXPECT_TRUE(result.ok);
    // The dump counts from the root down, while the IDs are those of the stream, where the leaf
    // comes before its owner.
    EXPECT_EQ(result.text.toStdString(), "magic TPF0\n"
                                         "#0 TOwnerEntity \"kořen\" (ID 1)\n"
                                         "    #1 TNameElement \"list\" (ID 0)\n");
}

TEST(VrdDump, DamagedAndDeepFiles)
{
    QTemporaryDir dir;
    // An element record of class -3: named as no class record, nothing read
    // from outside the class table.
    QByteArray negative = SmallModelFile();
    // Two integers, each a tag 02 and a value byte, then the byte that begins a list.
    const qsizetype record = negative.indexOf(QByteArray::fromHex("0200" "0200" "01")); // class 0, element 0
    ASSERT_GT(record, 0);
    // Overwrites the value byte after the tag: 0xFD is -3 as a signed byte. The length stays the
    // same, so the rest of the file still reads as before.
    negative[record + 1] = char(0xFD);
    const auto damaged = vrddump::DumpFile(Write(dir, "negative.vrd", negative));
    EXPECT_TRUE(damaged.text.contains(QStringLiteral("element #0 of class #-3 (no such class record)")))
        << damaged.text.toStdString();

    // Inline elements nested deeper than a reader takes: the depth error.
    TTaggedWriter w;
    WriteHead(w);
    w.WriteInteger(-1), w.WriteString(QStringLiteral("TPokus")), w.WriteInteger(0);
    w.WriteListBegin(), w.WriteString(QStringLiteral("Vazba")), w.WriteInteger(7), w.WriteListEnd();
    constexpr int kNested = 1200;
    // Each turn opens a record and two lists and closes none, so the depth limit of 1000 has to
    // stop the reader before the bytes run out.
    for (int i = 0; i < kNested; ++i) {
        w.WriteInteger(0), w.WriteInteger(i);
        w.WriteListBegin(), w.WriteInteger(0), w.WriteInteger(-2), w.WriteListBegin();
    }
    const auto deep = vrddump::DumpFile(Write(dir, "deep.vrd", w.Bytes()));
    EXPECT_FALSE(deep.ok);
    EXPECT_TRUE(deep.text.contains(QStringLiteral("ERROR Inline elements nested deeper than 1000 levels")))
        << deep.text.right(200).toStdString();

    // A component stream of a chain thousands of elements deep is shown
    // whole, the levels past 64 by number.
    RegisterKernelClasses();
    constexpr int kDepth = 5000;
    TTaggedWriter c;
    c.WriteRaw("TPF0");
    c.WriteListBegin();
    for (int k = 0; k < kDepth; ++k) {
        c.WriteString(QStringLiteral("TOwnerEntity"));
        c.WriteInteger(k);
        c.WriteListBegin();
        // Element k has k - 1 as its child, already written; element 0 is the leaf and the last
        // one written is the root.
        if (k > 0)
            c.WriteInteger(k - 1);
        c.WriteListEnd();
        c.WriteString(QStringLiteral("e%1").arg(k));
    }
    c.WriteListEnd();
    const auto chain = vrddump::DumpFile(Write(dir, "chain.vrd", c.Bytes()));
    EXPECT_TRUE(chain.ok) << chain.text.left(300).toStdString();
    // One line for the magic and one for each element.
    EXPECT_EQ(chain.text.count(QLatin1Char('\n')), kDepth + 1);
    // The root e4999 is #0 at level 0, which puts e0 at level 4999.
    EXPECT_TRUE(chain.text.endsWith(QStringLiteral("(level 4999) #4999 TOwnerEntity \"e0\" (ID 0)\n")))
        << chain.text.right(200).toStdString();
}
