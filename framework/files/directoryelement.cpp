#include "framework/files/directoryelement.h"

#include "platform/fs/filenames.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace framework {

VARDO_DESCRIBE(TDirectoryElement)
{
    c.Boolean("DirOnly", &Self::dirOnly_);
}

namespace {
bool DeviceOf(const QString& diskPath, dev_t& device)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(diskPath).constData(), &st) != 0)
        return false;
    device = st.st_dev;
    return true;
}
} // namespace

void TDirectoryElement::SetFileName(const QString& fileName)
{
    if (FindOwnerByClass(&TDirectoryElement::StaticClass()))
        return;
    if (fileName.compare(GetFileName(), Qt::CaseInsensitive) == 0)
        return;
    inherited::SetFileName(fileName);
    FreeAll();
    dev_t device{};
    if (DeviceOf(DiskPath(), device))
        List(device);
}

void TDirectoryElement::List(dev_t device)
{
    const QString base = platform::IncludeTrailingSeparator(GetFileName());
    const QString disk = DiskPath();
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (!dirOnly_)
        filters |= QDir::Files;
    const QFileInfoList entries = QDir(disk).entryInfoList(filters, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString fileName = base + entry.fileName();
        const bool linkedDir = entry.isSymLink() && entry.isDir();
        dev_t entryDevice{};
        const bool sameVolume = DeviceOf(entry.filePath(), entryDevice) && entryDevice == device;
        TFileElement* element = nullptr;
        if (entry.isDir() && !linkedDir && sameVolume) {
            auto* dir = new TDirectoryElement;
            dir->dirOnly_ = dirOnly_;
            dir->TFileElement::SetFileName(fileName);
            dir->List(device);
            element = dir;
        } else if (dirOnly_) {
            continue;
        } else if (entry.suffix() == QLatin1String(kSourceUnitExt)) {
            element = new TSourceUnitElement;
            element->SetFileName(fileName);
        } else {
            element = new TFileElement;
            element->SetFileName(fileName);
        }
        if (!dynamic_cast<TSourceUnitElement*>(element)) {
            TFileInfo info;
            if (ReadFileInfo(entry.filePath(), info))
                element->SetInfo(info);
        }
        SetNextElement(element);
    }
}

} // namespace framework
