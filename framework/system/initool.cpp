/*
 * Reads and writes one INI file through platform::IniFile, opening it anew for each operation
 * instead of keeping it open. SetFileName settles which file is meant, and the other methods map
 * that name to a disk path whenever they need it. The section getters fill the preset list if one
 * is set, else a new list held by the tool.
 */
#include "framework/system/initool.h"

#include "framework/kernel/strutils.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QFileInfo>

namespace framework {

VARDO_DESCRIBE(TIniFileTool)
{
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
    c.String("Section", &Self::Section);
    c.String("Ident", &Self::Ident);
    c.String("DefaultValue", &Self::DefaultValue);
    c.String("Value", &Self::GetValue, &Self::SetValue);
    c.Object("IdentsElement", &Self::GetIdentsElement);
    c.Object("ValuesElement", &Self::GetValuesElement, &Self::SetValuesElement);
    c.Object("PreSetStringListElement", &Self::GetPreSetStringListElement, &Self::SetPreSetStringListElement);
}

QString TIniFileTool::DiskPath() const { return platform::MapPath(fileName_); }

bool TIniFileTool::FileExists() const { return !fileName_.isEmpty() && QFileInfo(DiskPath()).isFile(); }

void TIniFileTool::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    // An empty name, an existing file or a name with a directory part is kept as given; only a
    // bare name that was not found is tried in the Windows directory.
    if (fileName.isEmpty() || FileExists() || !platform::ExtractFilePath(fileName).isEmpty())
        return;
    const QString inWindows = platform::ResolveInDir(GetWindowsDir(), fileName);
    if (QFileInfo(inWindows).isFile())
        fileName_ = inWindows;
}

QString TIniFileTool::GetValue()
{
    // A missing file gives an empty string, not DefaultValue, which serves only for a key missing
    // from an existing file.
    if (!FileExists())
        return {};
    return platform::IniFile(DiskPath()).ReadString(Section, Ident, DefaultValue);
}

void TIniFileTool::SetValue(const QString& value)
{
    if (FileExists())
        platform::IniFile(DiskPath()).WriteString(Section, Ident, value);
}

TStringListElement* TIniFileTool::TargetList()
{
    if (TStringListElement* preset = preSet_.Get())
        return preset;
    if (!madeLists_)
        madeLists_.reset(new TOwnerEntity);
    // Every call without a preset list adds another one, so lists returned earlier are not
    // overwritten.
    auto* list = new TStringListElement;
    madeLists_->SetNextElement(list);
    return list;
}

QStringList TIniFileTool::SectionKeys() const
{
    return FileExists() ? platform::IniFile(DiskPath()).ReadSection(Section) : QStringList();
}

TStringListElement* TIniFileTool::GetIdentsElement()
{
    const QStringList keys = SectionKeys();
    // Leaving before TargetList keeps a preset list untouched when there is nothing to read.
    if (keys.isEmpty())
        return nullptr;
    const platform::IniFile ini(DiskPath());
    TStringListElement* list = TargetList();
    list->SetNextStringList(keys);
    for (int i = 0; i < list->GetCount(); ++i)
        list->SetValue(i, ini.ReadString(Section, list->GetItemName(i)));
    return list;
}

TStringListElement* TIniFileTool::GetValuesElement()
{
    const QStringList keys = SectionKeys();
    if (keys.isEmpty())
        return nullptr;
    const platform::IniFile ini(DiskPath());
    QStringList values;
    for (const QString& key : keys)
        values.append(ini.ReadString(Section, key));
    TStringListElement* list = TargetList();
    list->SetNextStringList(values);
    return list;
}

void TIniFileTool::SetValuesElement(TStringListElement* list)
{
    // FileExists is not asked here, unlike in SetValue, because this write may create the file.
    if (!list || fileName_.isEmpty())
        return;
    platform::IniFile ini(DiskPath());
    for (int i = 0; i < list->GetCount(); ++i)
        ini.WriteString(Section, list->GetItemName(i), list->GetValue(i));
}

} // namespace framework
