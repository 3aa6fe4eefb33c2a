#pragma once
// File names held as data, entities that load themselves from a file, and
// the catalogue of source units.
#include "framework/kernel/entity.h"

namespace framework {

class TFileModel : public TOwnerEntity {
    VARDO_CLASS(TFileModel, TOwnerEntity)
public:
    virtual QString GetFileName();
    // The directory part of FileName, with its trailing separator.
    virtual QString GetPath();
    virtual void SetFileName(const QString& fileName);
    // Keeps the file-name part and puts it after the new path ("\" added
    // when the path does not end in a separator).
    virtual void SetPath(const QString& path);

private:
    QString fileName_;
};

class TFilePathModel : public TFileModel {
    VARDO_CLASS(TFilePathModel, TFileModel)
public:
    QString Path1;
};

// Error: 0 loaded, 11 empty file name, 12 file not found, 13 loading failed.
class TFileBasedEntity : public TOwnerEntity {
    VARDO_CLASS(TFileBasedEntity, TOwnerEntity)
public:
    enum : qint32 { Loaded = 0, EmptyFileName = 11, FileNotFound = 12, LoadingFailed = 13 };

    virtual QString GetFileName();
    virtual void SetFileName(const QString& fileName);
    // Nothing in the base; the name is as the data give it.
    virtual void LoadFromFile(const QString& fileName);
    virtual void SaveToFile(const QString& fileName);
    qint32 GetError() const { return error_; }
    void SetError(qint32 error) { error_ = error; }

private:
    QString fileName_;
    qint32 error_ = 0;
};

class TSourceUnits : public TOwnerEntity {
    VARDO_CLASS(TSourceUnits, TOwnerEntity)
public:
    TEntity* GetAdmins() { return Part(QStringLiteral("Admins")); }
    TEntity* GetTechTopics() { return Part(QStringLiteral("Tech topics")); }
    TEntity* GetTopics() { return Part(QStringLiteral("Topics")); }
    TEntity* GetUnits() { return Part(QStringLiteral("Units")); }
    void SetNextUnit(TElement*) {}

private:
    TEntity* Part(const QString& name);
};

} // namespace framework
