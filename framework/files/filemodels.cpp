#include "framework/files/filemodels.h"

#include "framework/kernel/errors.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"

#include <QFileInfo>

namespace framework {

VARDO_DESCRIBE(TFileModel)
{
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
    c.String("Path", &Self::GetPath, &Self::SetPath);
}

VARDO_DESCRIBE(TFilePathModel)
{
    c.String("Path1", &Self::Path1);
}

VARDO_DESCRIBE(TFileBasedEntity)
{
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
    c.Integer("Error", &Self::error_);
}

VARDO_DESCRIBE(TSourceUnits)
{
    c.Object("Admins", &Self::GetAdmins).NotStored();
    c.Object("TechTopics", &Self::GetTechTopics).NotStored();
    c.Object("Topics", &Self::GetTopics).NotStored();
    c.Object("Units", &Self::GetUnits).NotStored();
    c.Action("NextUnit", &Self::SetNextUnit);
}

QString TFileModel::GetFileName() { return fileName_; }

QString TFileModel::GetPath() { return platform::ExtractFilePath(GetFileName()); }

void TFileModel::SetFileName(const QString& fileName) { fileName_ = fileName; }

void TFileModel::SetPath(const QString& path)
{
    // The separator the path itself uses, so that Path reads back as written.
    const QString p = path.isEmpty() ? path : platform::IncludeTrailingSeparator(path);
    SetFileName(p + platform::ExtractFileName(GetFileName()));
}

QString TFileBasedEntity::GetFileName() { return fileName_; }

void TFileBasedEntity::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    error_ = Loaded;
    if (fileName.isEmpty()) {
        error_ = EmptyFileName;
        return;
    }
    if (!QFileInfo::exists(platform::MapPath(fileName))) {
        error_ = FileNotFound;
        return;
    }
    try {
        LoadFromFile(fileName);
    } catch (const std::exception&) {
        error_ = LoadingFailed;
    }
}

void TFileBasedEntity::LoadFromFile(const QString&) {}

void TFileBasedEntity::SaveToFile(const QString&) {}

TEntity* TSourceUnits::Part(const QString& name)
{
    return dynamic_cast<TEntity*>(FindOrCreateElement(&TOwnerEntity::StaticClass(), name));
}

} // namespace framework
