#include "platform/zip/backup.h"

#include "platform/fs/atomicfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <cstdio>

namespace platform::zip {

const QStringList& StoreOnlySuffixes()
{
    static const QStringList suffixes{
        QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("z"),   QStringLiteral("zip"),
        QStringLiteral("zoo"), QStringLiteral("arc"), QStringLiteral("lzh"), QStringLiteral("arj"),
        QStringLiteral("taz"), QStringLiteral("tgz"), QStringLiteral("lha"), QStringLiteral("rar"),
        QStringLiteral("ace"), QStringLiteral("cab"), QStringLiteral("gz"),  QStringLiteral("gzip"),
        QStringLiteral("jar"),
    };
    return suffixes;
}

QString FailureCause(const TPackResult& result)
{
    switch (result.SystemError) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Na disku není dost místa.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Do adresáře zálohy nelze zapisovat (chybí oprávnění).");
    default:
        return QStringLiteral("Chyba č.%1").arg(result.Code);
    }
}

namespace {

TPackResult ErrorOf(zip_t* archive)
{
    const zip_error_t* error = zip_get_error(archive);
    const int code = zip_error_code_zip(error);
    return {code != 0 ? code : ZIP_ER_INTERNAL,
            zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0};
}

// The error number of a failed file operation, as near as Qt tells it.
int SystemErrorOf(const QFileDevice& file, int errorNumber)
{
    if (errorNumber != 0)
        return errorNumber;
    return file.error() == QFileDevice::PermissionsError ? EACCES : 0;
}

// What an interrupted backup of an earlier version left beside the
// archive: its update and the update's temporaries
// ("ZevloData.zip.novy.XXXXXX"). The update of this version is a temporary
// file of its own (platform/fs/atomicfile.h), which the clean-up of stale
// temporaries removes with libzip's temporaries of it.
void RemoveStaleUpdates(const QString& update)
{
    const QFileInfo info(update);
    QFile::remove(update);
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

} // namespace

TPackResult PackDirectory(const QString& root, const QString& archivePath)
{
    const QDir base(root);
    if (!QFileInfo(root).isDir())
        return {-1, 0};
    const QString target = QFileInfo(archivePath).absoluteFilePath();
    RemoveStaleUpdates(target + QStringLiteral(".novy"));
    // The update: a copy of the old archive created new beside it, or,
    // without one, a name of its own that libzip creates the archive under
    // (written beside it and renamed in when the archive is closed).
    QString update;
    {
        QFile old(target);
        errno = 0;
        if (QFileInfo::exists(target) && !old.open(QIODevice::ReadOnly))
            return {ZIP_ER_READ, SystemErrorOf(old, errno)};
        try {
            TTemporaryFile file(target);
            while (old.isOpen() && !old.atEnd())
                file.Write(old.read(1 << 20));
            file.Finish();
            if (!old.isOpen())
                QFile::remove(file.Path());
            update = file.Release();
        } catch (const FileError&) {
            return {ZIP_ER_WRITE, errno != 0 ? errno : EIO};
        }
    }

    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(update).constData(), ZIP_CREATE, &error);
    if (!archive) {
        const int systemError = errno;
        QFile::remove(update);
        return {error != 0 ? error : ZIP_ER_OPEN, systemError};
    }
    auto fail = [&](TPackResult result) {
        zip_discard(archive);
        RemoveStaleUpdates(update);
        return result;
    };
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString path = entry.absoluteFilePath();
        if (path == target || path == update)
            continue; // the archive never packs itself
        const QByteArray name = base.relativeFilePath(path).toUtf8();
        if (entry.isDir() && !entry.isSymLink()) {
            if (zip_name_locate(archive, (name + '/').constData(), 0) < 0 &&
                zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return fail(ErrorOf(archive));
        } else if (entry.isFile()) {
            files << path;
        }
    }
    for (const QString& path : files) {
        const QByteArray name = base.relativeFilePath(path).toUtf8();
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
        if (!source)
            return fail(ErrorOf(archive));
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail(ErrorOf(archive));
        }
        const bool store = StoreOnlySuffixes().contains(QFileInfo(path).suffix().toLower());
        if (zip_set_file_compression(archive, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     store ? 0 : 9) != 0)
            return fail(ErrorOf(archive));
    }
    if (zip_close(archive) != 0)
        return fail(ErrorOf(archive));
    // zip_close writes nothing for an empty archive (and removes the file).
    if (!QFileInfo::exists(update)) {
        static const char kEmptyArchive[22] = {'P', 'K', 5, 6};
        try {
            WriteTemporaryFile(update, QByteArray(kEmptyArchive, sizeof kEmptyArchive), target);
        } catch (const FileError&) {
            return {ZIP_ER_WRITE, errno != 0 ? errno : EIO};
        }
    }
    // rename() replaces the old archive in one step.
    if (std::rename(QFile::encodeName(update).constData(), QFile::encodeName(target).constData()) != 0) {
        const int systemError = errno;
        QFile::remove(update);
        return {ZIP_ER_RENAME, systemError};
    }
    return {};
}

} // namespace platform::zip
