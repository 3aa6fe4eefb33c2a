#include "framework/version/fileversion.h"

#include "fileversion_expected.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using framework::TFileVersion;

namespace {

void ExpectNothingLoaded(const TFileVersion& v)
{
    EXPECT_EQ(v.MajorVersion(), 0);
    EXPECT_EQ(v.MinorVersion(), 0);
    EXPECT_EQ(v.Release(), 0);
    EXPECT_EQ(v.Build(), 0);
    EXPECT_EQ(v.FileFlagsMask(), 0u);
    EXPECT_EQ(v.FileFlags(), 0u);
    EXPECT_EQ(v.Language(), "");
    for (const QString& text : {v.CompanyName(), v.FileDescription(), v.FileVersion(), v.InternalName(),
                                v.LegalCopyright(), v.OriginalFilename(), v.ProductName(), v.ProductVersion()})
        EXPECT_EQ(text, "");
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A copy of the old sample program whose version block `change` altered.
QString ChangedCopy(const QTemporaryDir& dir, const char* name, const std::function<void(QByteArray&)>& change)
{
    QByteArray program = ReadAll(SAMPLE_OLD);
    const auto block = platform::ReadVersionInfo(SAMPLE_OLD);
    EXPECT_TRUE(block);
    const qsizetype at = program.indexOf(*block);
    EXPECT_GE(at, 0);
    QByteArray changed = *block;
    change(changed);
    program.replace(at, changed.size(), changed);
    const QString path = dir.filePath(name);
    Write(path, program);
    return path;
}

QByteArray Utf16(const char16_t* text)
{
    return QByteArray(reinterpret_cast<const char*>(text), std::char_traits<char16_t>::length(text) * 2);
}

} // namespace

TEST(FileVersion, NewObjectHasNoFileName)
{
    TFileVersion v;
    EXPECT_EQ(v.Error(), "Empty FileName");
    EXPECT_EQ(v.FileName(), "");
    ExpectNothingLoaded(v);
}

TEST(FileVersion, ReadsAProgramOfTheSuite)
{
    TFileVersion v;
    v.SetFileName(SAMPLE_CURRENT);
    EXPECT_EQ(v.Error(), "");
    EXPECT_EQ(v.FileName(), SAMPLE_CURRENT);
    EXPECT_EQ(v.MajorVersion(), 20);
    EXPECT_EQ(v.MinorVersion(), 4);
    EXPECT_EQ(v.Release(), 16);
    EXPECT_EQ(v.Build(), 0);
    EXPECT_EQ(v.FileFlagsMask(), 0x3Fu);
#ifdef NDEBUG
    EXPECT_EQ(v.FileFlags(), 0u);
#else
    EXPECT_EQ(v.FileFlags(), 1u); // a debug build
#endif
    EXPECT_EQ(v.Language(), "Czech (Czechia)");
    EXPECT_EQ(v.CompanyName(), EXPECTED_COMPANY_NAME);
    EXPECT_EQ(v.FileDescription(), "Zkušební program – verze souboru");
    EXPECT_EQ(v.FileVersion(), EXPECTED_PRODUCT_VERSION);
    EXPECT_EQ(v.InternalName(), "fileversion_sample_current");
    EXPECT_EQ(v.LegalCopyright(), EXPECTED_LEGAL_COPYRIGHT);
    EXPECT_EQ(v.OriginalFilename(), "fileversion_sample_current");
    EXPECT_EQ(v.ProductName(), "Ukázka");
    EXPECT_EQ(v.ProductVersion(), EXPECTED_PRODUCT_VERSION);
    EXPECT_EQ(v.InfoString("Comments"), ""); // not in the block
}

TEST(FileVersion, OldVersionAndEmptyEntry)
{
    TFileVersion v;
    v.SetFileName(SAMPLE_OLD);
    EXPECT_EQ(v.Error(), "");
    EXPECT_EQ(v.MajorVersion(), 4);
    EXPECT_EQ(v.MinorVersion(), 0);
    EXPECT_EQ(v.Release(), 16);
    EXPECT_EQ(v.Build(), 0);
    EXPECT_EQ(v.FileVersion(), "4.0.16.0");
    EXPECT_EQ(v.ProductName(), "No ProductName");
    EXPECT_EQ(v.FileDescription(), "Starý program");
}

TEST(FileVersion, FileWithoutBlockAfterOneWithIt)
{
    QTemporaryDir tmp;
    const QString text = tmp.filePath("readme.txt");
    Write(text, "no version here\n");

    TFileVersion v;
    v.SetFileName(SAMPLE_CURRENT);
    ASSERT_EQ(v.MajorVersion(), 20);
    v.SetFileName(text);
    EXPECT_EQ(v.Error(), "InfoSize=0");
    EXPECT_EQ(v.FileName(), text);
    ExpectNothingLoaded(v);

    v.SetFileName(tmp.filePath("missing"));
    EXPECT_EQ(v.Error(), "InfoSize=0");
}

TEST(FileVersion, BlocksWithoutTheirParts)
{
    QTemporaryDir tmp;
    // The root's value length, then the translation's key and value length.
    const QString noFixed = ChangedCopy(tmp, "nofixed", [](QByteArray& b) { b[2] = 0; });
    const QString badFixed = ChangedCopy(tmp, "badfixed", [](QByteArray& b) { b[2] = 48; });
    const QString noTranslation = ChangedCopy(tmp, "notranslation", [](QByteArray& b) {
        b.replace(Utf16(u"Translation"), Utf16(u"Translatiox"));
    });
    const QString shortTranslation = ChangedCopy(tmp, "shorttranslation", [](QByteArray& b) {
        const qsizetype key = b.indexOf(Utf16(u"Translation"));
        b[key - 4] = 2;
    });
    const struct {
        QString file;
        const char* error;
    } cases[] = {
        {noFixed, "No FixedInfo"},
        {badFixed, "Bad size of FixedInfo"},
        {noTranslation, "No Language Info"},
        {shortTranslation, "No Language Info"},
    };
    for (const auto& c : cases) {
        TFileVersion v;
        v.SetFileName(SAMPLE_OLD);
        v.SetFileName(c.file);
        EXPECT_EQ(v.Error(), c.error) << c.file.toStdString();
        ExpectNothingLoaded(v);
    }
}

TEST(FileVersion, FreeInfoLeavesNothingToRead)
{
    TFileVersion v;
    v.SetFileName(SAMPLE_OLD);
    v.FreeInfo();
    EXPECT_EQ(v.FileName(), SAMPLE_OLD);
    ExpectNothingLoaded(v);
}

TEST(FileVersion, PublishesItsPropertiesByName)
{
    framework::RegisterVersionClasses();
    const framework::TClassRef cls = framework::FindElementClass("tfileversion");
    ASSERT_NE(cls, nullptr);
    framework::TOwned<framework::TPersistent> object(cls->Create());
    ASSERT_TRUE(object && object->Is<framework::TFileVersion>());
    const QStringList expected = {"FileName", "MajorVersion", "MinorVersion", "Release", "Build",
                                  "FileFlagsMask", "FileFlags", "Error", "Language", "CompanyName",
                                  "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                                  "OriginalFilename", "ProductName", "ProductVersion"};
    QStringList names;
    for (int i = 0; i < framework::GetPropCount(object.get()); ++i)
        names.append(framework::GetPropNameByIndex(object.get(), i));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(framework::GetPropText(object.get(), "Error"), "Empty FileName");
    framework::SetPropText(object.get(), "FileName", SAMPLE_OLD);
    EXPECT_EQ(framework::GetPropText(object.get(), "MajorVersion"), "4");
    EXPECT_EQ(framework::GetPropText(object.get(), "Release"), "16");
    EXPECT_EQ(framework::GetPropText(object.get(), "ProductName"), "No ProductName");
    EXPECT_EQ(framework::GetPropText(object.get(), "FileName"), SAMPLE_OLD);
}
