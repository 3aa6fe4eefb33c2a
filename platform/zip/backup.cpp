#include "platform/zip/backup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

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

namespace {

int ErrorOf(zip_t* archive)
{
    const int code = zip_error_code_zip(zip_get_error(archive));
    return code != 0 ? code : ZIP_ER_INTERNAL;
}

} // namespace

int PackDirectory(const QString& root, const QString& archivePath)
{
    const QDir base(root);
    if (!QFileInfo(root).isDir())
        return -1;
    const QString target = QFileInfo(archivePath).absoluteFilePath();
    const QString update = target + QStringLiteral(".novy");
    QFile::remove(update);
    if (QFileInfo::exists(target) && !QFile::copy(target, update))
        return ZIP_ER_WRITE;

    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(update).constData(), ZIP_CREATE, &error);
    if (!archive) {
        QFile::remove(update);
        return error != 0 ? error : ZIP_ER_OPEN;
    }
    auto fail = [&](int code) {
        zip_discard(archive);
        QFile::remove(update);
        return code;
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
    // zip_close writes nothing for an empty archive.
    if (!QFileInfo::exists(update)) {
        QFile empty(update);
        static const char kEmptyArchive[22] = {'P', 'K', 5, 6};
        if (!empty.open(QIODevice::WriteOnly) || empty.write(kEmptyArchive, sizeof kEmptyArchive) != 22)
            return ZIP_ER_WRITE;
    }
    // rename() replaces the old archive in one step.
    if (std::rename(QFile::encodeName(update).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(update);
        return ZIP_ER_RENAME;
    }
    return 0;
}

} // namespace platform::zip
