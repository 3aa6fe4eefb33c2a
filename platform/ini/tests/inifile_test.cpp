/*
 * Writes INI files into a temporary directory and checks IniFile against them, by exact bytes on
 * disk or through its readers. The Read and Write helpers go round the class, so the file's
 * content is judged apart from its own parsing. Two tests steer the rename step through a
 * process-wide hook and clear it again, because it would otherwise act on later writes too. Two
 * more build 40000 keys or sections and bound the time, to catch a lookup that walks the whole
 * file.
 */
#include "platform/ini/inifile.h"

#include "platform/fs/atomicfile.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// EXPECT rather than ASSERT, because the fatal macro returns without a value and needs a void
// function.
QByteArray Read(const QString& p)
{
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
// A failed ASSERT leaves only this helper; the calling test goes on. The file is closed, and so
// flushed, when `f` goes out of scope, before IniFile looks at it.
void Write(const QString& p, const QByteArray& b)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
// Holds the layouts a write must leave alone: comments outside and inside a section, spaces around
// "=", a quoted value with a trailing space, a blank line between sections and a decimal comma.
const QByteArray kOriginal = ToCp1250(QStringLiteral(
    "; nastavení programu\r\n"
    "[DATABASE]\r\n"
    "Data=C:\\Data\\Lesy\r\n"
    "Ciselnik = \"C:\\Číselník\" \r\n"
    "; poznámka uvnitř\r\n"
    "Pocet=12\r\n"
    "\r\n"
    "[Editor]\r\n"
    "Rezim=1\r\n"
    "Mira=2,5\r\n"));
} // namespace

TEST(IniFile, ReadsCaseInsensitivelyAndKeepsLayoutOnWrite)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("vzv.ini");
    Write(path, kOriginal);
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("database", "DATA"), "C:\\Data\\Lesy");
    // Quotes and surrounding spaces are not part of the value, yet the line itself must survive
    // the writes below unchanged.
    EXPECT_EQ(ini.ReadString("Database", "ciselnik"), QStringLiteral("C:\\Číselník"));
    EXPECT_EQ(ini.ReadInteger("DATABASE", "pocet"), 12);
    EXPECT_TRUE(ini.ReadBool("editor", "rezim"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("editor", "mira"), 2.5);
    EXPECT_EQ(ini.ReadString("nic", "nic", "výchozí"), QStringLiteral("výchozí"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"DATABASE", "Editor"}));
    EXPECT_EQ(ini.ReadSection("database"), (QStringList{"Data", "Ciselnik", "Pocet"}));

    ini.WriteString("database", "DATA", QStringLiteral("D:\\Nová data"));
    // A new key belongs after the last key line of its section, ahead of the blank line that
    // separates the next one. A new section goes to the end of the file with a blank line before
    // it.
    ini.WriteInteger("Database", "Novy", 7);
    ini.WriteBool("Jine", "Zapnuto", true);
    const QByteArray expected = ToCp1250(QStringLiteral(
        "; nastavení programu\r\n"
        "[DATABASE]\r\n"
        "Data=D:\\Nová data\r\n"
        "Ciselnik = \"C:\\Číselník\" \r\n"
        "; poznámka uvnitř\r\n"
        "Pocet=12\r\n"
        "Novy=7\r\n"
        "\r\n"
        "[Editor]\r\n"
        "Rezim=1\r\n"
        "Mira=2,5\r\n"
        "\r\n"
        "[Jine]\r\n"
        "Zapnuto=1\r\n"));
    EXPECT_EQ(Read(path), expected);

    ini.DeleteKey("DATABASE", "pocet");
    ini.EraseSection("editor");
    // A second object has nothing read yet, so these checks see what the deletions left on disk.
    IniFile again(path);
    EXPECT_FALSE(again.ValueExists("DATABASE", "Pocet"));
    EXPECT_FALSE(again.SectionExists("Editor"));
    EXPECT_EQ(again.ReadInteger("database", "novy"), 7);
}

// Several values written together give the file that writing them one by
// one gives, with one write of it.
TEST(IniFile, SeveralValuesAreWrittenAtOnce)
{
    QTemporaryDir tmp;
    const QString single = tmp.filePath("jednotlive.ini"), together = tmp.filePath("spolu.ini");
    Write(single, kOriginal);
    Write(together, kOriginal);
    // The third value creates [Jine] and the fourth must find it as "jine", so the batch has to
    // see sections it has just made.
    const QList<IniFile::Value> values{{"database", "DATA", QStringLiteral("D:\\Nová data")},
                                       {"Database", "Novy", "7"},
                                       {"Jine", "Zapnuto", "1"},
                                       {"jine", "Dalsi", "2"}};
    IniFile one(single);
    for (const IniFile::Value& v : values)
        one.WriteString(v.section, v.key, v.value);
    int writes = 0;
    // Returning true lets the rename go ahead; the hook only counts. It holds `writes` by
    // reference and must be cleared before that variable ends.
    SetBeforeRenameHookForTests([&](const QString&) {
        ++writes;
        return true;
    });
    IniFile(together).WriteStrings(values);
    SetBeforeRenameHookForTests({});
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Read(together), Read(single));
}

TEST(IniFile, MissingFileReadsEmptyAndSeesOtherWriters)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("none.ini");
    IniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.ReadInteger("a", "b", 5), 5);
    // `ini` has already read the path as missing, so the last check proves that it notices a file
    // that appears later.
    IniFile other(path);
    other.WriteString("A", "b", "x");
    EXPECT_EQ(ini.ReadString("a", "B"), "x");
}

TEST(IniFile, InterruptedWriteLeavesOldFileWhole)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("phs.ini");
    Write(path, kOriginal);
    IniFile ini(path);
    // Returning false stops the write before the temporary file replaces the old one.
    SetBeforeRenameHookForTests([](const QString&) { return false; });
    EXPECT_THROW(ini.WriteString("DATABASE", "Data", "jinam"), FileError);
    // EXPECT_THROW does not leave the test, so the hook is cleared even when that check fails.
    SetBeforeRenameHookForTests({});
    EXPECT_EQ(Read(path), kOriginal);
    EXPECT_EQ(IniFile(path).ReadString("DATABASE", "Data"), "C:\\Data\\Lesy");
}

// Listing a section walks it once: tens of thousands of keys take a moment,
// not minutes. A key repeated in another case is listed once, with the value
// of its first line, as a single read of it gives.
TEST(IniFile, LargeSectionListsEachKeyOnceInLinearTime)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("velky.ini");
    constexpr int kKeys = 40000;
    QByteArray text = "[Prvni]\r\nx=1\r\n[Velky]\r\n";
    for (int i = 0; i < kKeys; ++i)
        text += "Klic" + QByteArray::number(i) + "=" + QByteArray::number(i * 2) + "\r\n";
    // The repeated key stands last in its section, and its value differs from the 14 of Klic7. The
    // comment, the blank line and the neighbouring sections must stay out of the listing.
    text += "KLIC7=opakovany\r\n; komentar\r\n\r\n[Posledni]\r\ny=2\r\n";
    Write(path, text);

    IniFile ini(path);
    QElapsedTimer timer;
    timer.start();
    const QStringList keys = ini.ReadSection("velky");
    const QStringList values = ini.ReadSectionValues("VELKY");
    const qint64 ms = timer.elapsed();

    ASSERT_EQ(keys.size(), kKeys);
    ASSERT_EQ(values.size(), kKeys);
    EXPECT_EQ(keys.front(), "Klic0");
    EXPECT_EQ(keys.back(), "Klic39999");
    EXPECT_EQ(values[7], "Klic7=14");
    EXPECT_EQ(values.back(), "Klic39999=79998");
    EXPECT_EQ(ini.ReadString("Velky", "klic7"), "14");
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Prvni", "Velky", "Posledni"}));
    EXPECT_LT(ms, 5000) << "listing " << kKeys << " keys took " << ms << " ms";
}

// Finding a section does not walk the file: reading every one of tens of
// thousands of sections takes about a second (walking the file for each took
// minutes), also in the sanitizer build. A section repeated in
// another case is found at its first header, as before.
TEST(IniFile, ManySectionsAreFoundWithoutWalkingTheFile)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("sekce.ini");
    constexpr int kSections = 40000;
    QByteArray text;
    for (int i = 0; i < kSections; ++i)
        text += "[Sekce" + QByteArray::number(i) + "]\r\nHodnota=" + QByteArray::number(i) + "\r\n";
    // Jina exists only under the repeated header, so finding it would mean that the wrong header
    // was used.
    text += "[SEKCE7]\r\nHodnota=opakovana\r\nJina=1\r\n";
    Write(path, text);

    IniFile ini(path);
    QElapsedTimer timer;
    timer.start();
    const QStringList sections = ini.ReadSections();
    qint64 sum = 0;
    for (const QString& section : sections) {
        EXPECT_TRUE(ini.SectionExists(section));
        sum += ini.ReadInteger(section, "hodnota");
        EXPECT_EQ(ini.ReadSectionValues(section).size(), 1);
    }
    const qint64 ms = timer.elapsed();
    ASSERT_EQ(sections.size(), kSections);
    // The values 0 to 39999 add up to 799980000; reading Sekce7 at its second header would change
    // the sum.
    EXPECT_EQ(sum, qint64(kSections) * (kSections - 1) / 2);
    EXPECT_FALSE(ini.ValueExists("sekce7", "Jina"));
    EXPECT_LT(ms, 5000) << "reading " << kSections << " sections took " << ms << " ms";

    // After a write, the sections are still found where they are.
    ini.WriteString("Sekce39999", "Nova", "a");
    ini.WriteString("Nova", "b", "c");
    ini.EraseSection("Sekce5");
    EXPECT_EQ(ini.ReadString("sekce39999", "nova"), "a");
    EXPECT_EQ(ini.ReadString("NOVA", "B"), "c");
    EXPECT_FALSE(ini.SectionExists("Sekce5"));
    // Sekce6 stood right behind the erased section, so a header position not renewed after the
    // erase would show here.
    EXPECT_EQ(ini.ReadInteger("Sekce6", "Hodnota"), 6);
    // One section was added and one erased, which leaves the count as it was.
    EXPECT_EQ(ini.ReadSections().size(), kSections);
}
