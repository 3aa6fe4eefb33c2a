#include "platform/ini/inifile.h"

#include "platform/fs/atomicfile.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {
QByteArray Read(const QString& p)
{
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
void Write(const QString& p, const QByteArray& b)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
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
    EXPECT_EQ(ini.ReadString("Database", "ciselnik"), QStringLiteral("C:\\Číselník"));
    EXPECT_EQ(ini.ReadInteger("DATABASE", "pocet"), 12);
    EXPECT_TRUE(ini.ReadBool("editor", "rezim"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("editor", "mira"), 2.5);
    EXPECT_EQ(ini.ReadString("nic", "nic", "výchozí"), QStringLiteral("výchozí"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"DATABASE", "Editor"}));
    EXPECT_EQ(ini.ReadSection("database"), (QStringList{"Data", "Ciselnik", "Pocet"}));

    ini.WriteString("database", "DATA", QStringLiteral("D:\\Nová data"));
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
    IniFile again(path);
    EXPECT_FALSE(again.ValueExists("DATABASE", "Pocet"));
    EXPECT_FALSE(again.SectionExists("Editor"));
    EXPECT_EQ(again.ReadInteger("database", "novy"), 7);
}

TEST(IniFile, MissingFileReadsEmptyAndSeesOtherWriters)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("none.ini");
    IniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.ReadInteger("a", "b", 5), 5);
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
    SetBeforeRenameHookForTests([](const QString&) { return false; });
    EXPECT_THROW(ini.WriteString("DATABASE", "Data", "jinam"), FileError);
    SetBeforeRenameHookForTests({});
    EXPECT_EQ(Read(path), kOriginal);
    EXPECT_EQ(IniFile(path).ReadString("DATABASE", "Data"), "C:\\Data\\Lesy");
}
