#include "platform/version/versionblock.h"
#include "platform/version/versioninfo.h"

#include "platform/fs/paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

constexpr VersionString kStrings[] = {
    {u"CompanyName", u"Lesní závod Žďár"},
    {u"ProductName", u""},
    {u"FileVersion", u"4.0.16.0"},
};
constexpr VersionSource kSource{
    .fileVersion = {4, 0, 16, 0},
    .productVersion = {20, 4, 16, 7},
    .fileFlags = kFileFlagDebug,
    .language = 0x0405,
    .codePage = 1250,
    .strings = kStrings,
};

// This test program carries a block of its own, as the suite's programs do.
VARDO_VERSION_SECTION constexpr auto kOwnBlock = EncodeVersionBlock<EncodedSize(kSource)>(kSource);

QByteArray Encoded(const VersionSource& source)
{
    std::vector<std::uint8_t> bytes(EncodedSize(source));
    EncodeVersionBlock(source, bytes.data());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(VersionBlock, QueriesFixedInfoTranslationAndTexts)
{
    const QByteArray block = Encoded(kSource);
    ASSERT_EQ(block.size() % 4, 0);

    const auto fixed = QueryVersionValue(block, "\\");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->length, 52u);
    const FixedFileInfo info = DecodeFixedFileInfo(fixed->data);
    EXPECT_EQ(info.signature, 0xFEEF04BDu);
    EXPECT_EQ(info.fileVersionMS, 0x00040000u);
    EXPECT_EQ(info.fileVersionLS, 0x00100000u);
    EXPECT_EQ(info.productVersionMS, 0x00140004u);
    EXPECT_EQ(info.productVersionLS, 0x00100007u);
    EXPECT_EQ(info.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(info.fileFlags, 1u);

    const auto translation = QueryVersionValue(block, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    EXPECT_EQ(translation->length, 4u);
    EXPECT_EQ(translation->data, QByteArray("\x05\x04\xE2\x04", 4));

    const auto company = QueryVersionValue(block, "\\StringFileInfo\\040504E2\\CompanyName");
    ASSERT_TRUE(company);
    EXPECT_TRUE(company->text);
    EXPECT_EQ(company->Text(), "Lesní závod Žďár");
    EXPECT_EQ(company->length, 17u); // with the terminating 0
    const auto lowerCase = QueryVersionValue(block, "\\stringfileinfo\\040504e2\\companyname");
    ASSERT_TRUE(lowerCase);
    EXPECT_EQ(lowerCase->Text(), "Lesní závod Žďár");

    const auto empty = QueryVersionValue(block, "\\StringFileInfo\\040504E2\\ProductName");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->length, 0u);
    EXPECT_FALSE(QueryVersionValue(block, "\\StringFileInfo\\040504E2\\Comments"));
    EXPECT_FALSE(QueryVersionValue(block, "\\StringFileInfo\\04090000\\CompanyName"));
}

TEST(VersionBlock, DamagedBlocksAnswerNothingAndNeverReadOutside)
{
    const QByteArray block = Encoded(kSource);
    const QString paths[] = {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040504E2\\FileVersion"};
    for (qsizetype size = 0; size < block.size(); ++size) {
        const QByteArray cut = block.left(size);
        for (const QString& path : paths)
            EXPECT_FALSE(QueryVersionValue(cut, path)) << size << path.toStdString();
    }
    // Lengths that point past their parent.
    for (qsizetype at = 0; at + 1 < block.size(); at += 2) {
        QByteArray bad = block;
        bad[at] = char(0xFF);
        bad[at + 1] = char(0xFF);
        for (const QString& path : paths)
            QueryVersionValue(bad, path);
    }
}

TEST(VersionBlock, ReadFromTheProgramFile)
{
    const QByteArray expected(reinterpret_cast<const char*>(kOwnBlock.data()), kOwnBlock.size());
    EXPECT_EQ(VersionInfoSize(ProgramFile()), static_cast<quint32>(expected.size()));
    const auto block = ReadVersionInfo(ProgramFile());
    ASSERT_TRUE(block);
    EXPECT_EQ(*block, expected);
}

TEST(VersionBlock, FilesWithoutABlockAnswerNone)
{
    QTemporaryDir tmp;
    const QByteArray program = ReadAll(ProgramFile());
    ASSERT_GT(program.size(), 4096);

    QByteArray renamed = program;
    renamed.replace(QByteArray(kVersionSectionName), QByteArray(".vardo_versiox"));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"text.txt", "not a program\n"},
        {"empty.bin", ""},
        {"header-only", program.left(64)},
        {"half", program.left(program.size() / 2)},
        {"renamed-section", renamed},
    };
    for (const Case& c : cases) {
        const QString path = tmp.filePath(c.name);
        Write(path, c.bytes);
        EXPECT_EQ(VersionInfoSize(path), 0u) << c.name;
        EXPECT_FALSE(ReadVersionInfo(path)) << c.name;
    }
    EXPECT_EQ(VersionInfoSize(tmp.filePath("missing.exe")), 0u);
    EXPECT_EQ(VersionInfoSize(tmp.path()), 0u);
}

TEST(VersionBlock, LanguageNames)
{
    EXPECT_EQ(VersionLanguageName(0x0405), "Czech (Czechia)");
    EXPECT_EQ(VersionLanguageName(0x0409), "English (United States)");
    EXPECT_EQ(VersionLanguageName(0x0005), "Czech");
    EXPECT_EQ(VersionLanguageName(0x0000), "Language Neutral");
    EXPECT_EQ(VersionLanguageName(0x7C7F), "Language Neutral");
}
