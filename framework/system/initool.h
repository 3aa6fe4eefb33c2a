#pragma once
// A tool over one INI file: the value of a key, the keys and the values of a
// section as string lists. A missing file reads as empty values and lists,
// and a write of Value to it is ignored.
#include "framework/kernel/stringlist.h"
#include "framework/kernel/tool.h"

namespace framework {

class TIniFileTool : public TTool {
    VARDO_CLASS(TIniFileTool, TTool)
public:
    QString GetFileName() const { return fileName_; }
    // A bare name of a file that does not exist here but does in the
    // Windows directory is stored as the full path there.
    void SetFileName(const QString& fileName);
    QString Section;
    QString Ident;
    QString DefaultValue;
    QString GetValue();
    void SetValue(const QString& value);
    // The keys of Section, each with its value; nullptr when there are none.
    TStringListElement* GetIdentsElement();
    // The values of Section in key order; nullptr when there are none.
    TStringListElement* GetValuesElement();
    // Writes each item's value under the item's name in Section (the file
    // is made when missing).
    void SetValuesElement(TStringListElement* list);
    TStringListElement* GetPreSetStringListElement() const { return preSet_.Get(); }
    void SetPreSetStringListElement(TStringListElement* list) { preSet_ = list; }

private:
    bool FileExists() const;
    QString DiskPath() const;
    // The keys of Section; none when the file is missing.
    QStringList SectionKeys() const;
    // The preset list, or a new one that the tool holds.
    TStringListElement* TargetList();

    QString fileName_;
    TWeakRef<TStringListElement> preSet_;
    // Lists the tool made: freed with the tool unless another owner keeps them.
    TOwned<TOwnerEntity> madeLists_;
};

} // namespace framework
