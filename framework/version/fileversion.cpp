#include "framework/version/fileversion.h"

#include "framework/kernel/classes.h"

#include "platform/version/versionblock.h"

namespace framework {

VARDO_DESCRIBE(TFileVersion)
{
    c.String("FileName", &Self::FileName, &Self::SetFileName);
    c.Integer("MajorVersion", &Self::MajorVersion);
    c.Integer("MinorVersion", &Self::MinorVersion);
    c.Integer("Release", &Self::Release);
    c.Integer("Build", &Self::Build);
    c.Integer("FileFlagsMask", &Self::FileFlagsMask);
    c.Integer("FileFlags", &Self::FileFlags);
    c.String("Error", &Self::Error);
    c.String("Language", &Self::Language);
    c.String("CompanyName", &Self::CompanyName);
    c.String("FileDescription", &Self::FileDescription);
    c.String("FileVersion", &Self::FileVersion);
    c.String("InternalName", &Self::InternalName);
    c.String("LegalCopyright", &Self::LegalCopyright);
    c.String("OriginalFilename", &Self::OriginalFilename);
    c.String("ProductName", &Self::ProductName);
    c.String("ProductVersion", &Self::ProductVersion);
}

void RegisterVersionClasses()
{
    RegisterElementClass(TFileVersion::StaticClass());
}


TFileVersion::TFileVersion()
    : error_(QStringLiteral("Empty FileName"))
{
}

TFileVersion::~TFileVersion()
{
    FreeInfo();
}

void TFileVersion::FreeInfo()
{
    if (infoSize_ == 0)
        return;
    info_.clear();
    infoSize_ = 0;
    fixedInfo_ = {};
    languageId_ = 0;
    codePage_ = 0;
}

void TFileVersion::Fail(const char* error)
{
    error_ = QString::fromLatin1(error);
    FreeInfo();
}

void TFileVersion::SetFileName(const QString& fileName)
{
    FreeInfo();
    fileName_ = fileName;

    const quint32 size = platform::VersionInfoSize(fileName);
    if (size == 0) {
        error_ = QStringLiteral("InfoSize=0");
        return;
    }
    const auto block = platform::ReadVersionInfo(fileName);
    if (!block || static_cast<quint32>(block->size()) != size) {
        Fail("No FileVersionInfo");
        return;
    }
    info_ = *block;
    infoSize_ = size;

    // A block without its root entry or its translation table is treated
    // like one whose entries are empty: it is not used.
    const auto fixed = platform::QueryVersionValue(info_, QStringLiteral("\\"));
    if (!fixed || fixed->length == 0) {
        Fail("No FixedInfo");
        return;
    }
    if (fixed->length != platform::kFixedInfoSize) {
        Fail("Bad size of FixedInfo");
        return;
    }
    fixedInfo_ = platform::DecodeFixedFileInfo(fixed->data);
    error_.clear();

    const auto translation = platform::QueryVersionValue(info_, QStringLiteral("\\VarFileInfo\\Translation"));
    if (!translation || translation->data.size() < 4) {
        Fail("No Language Info");
        return;
    }
    const platform::VersionTranslation first = platform::DecodeTranslation(translation->data);
    languageId_ = first.language;
    codePage_ = first.codePage;
}

quint16 TFileVersion::MajorVersion() const
{
    return Usable() ? static_cast<quint16>(fixedInfo_.fileVersionMS >> 16) : 0;
}

quint16 TFileVersion::MinorVersion() const
{
    return Usable() ? static_cast<quint16>(fixedInfo_.fileVersionMS & 0xFFFF) : 0;
}

quint16 TFileVersion::Release() const
{
    return Usable() ? static_cast<quint16>(fixedInfo_.fileVersionLS >> 16) : 0;
}

quint16 TFileVersion::Build() const
{
    return Usable() ? static_cast<quint16>(fixedInfo_.fileVersionLS & 0xFFFF) : 0;
}

quint32 TFileVersion::FileFlagsMask() const
{
    return Usable() ? fixedInfo_.fileFlagsMask : 0;
}

quint32 TFileVersion::FileFlags() const
{
    return Usable() ? fixedInfo_.fileFlags : 0;
}

QString TFileVersion::Language() const
{
    if (!Usable())
        return {};
    const QString name = platform::VersionLanguageName(languageId_);
    return name.size() > 49 ? QString() : name;
}

QString TFileVersion::InfoString(const QString& name) const
{
    if (!Usable())
        return {};
    const QString table = QStringLiteral("%1%2")
                              .arg(languageId_, 4, 16, QLatin1Char('0'))
                              .arg(codePage_, 4, 16, QLatin1Char('0'))
                              .toUpper();
    const QString path = QStringLiteral("\\StringFileInfo\\") + table + QLatin1Char('\\') + name;
    const auto value = platform::QueryVersionValue(info_, path);
    if (!value)
        return {};
    if (value->length == 0)
        return QStringLiteral("No ") + name;
    return value->Text();
}

} // namespace framework
