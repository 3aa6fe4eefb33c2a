/*
 * Keeps an archive as an ordered list of names and uncompressed bytes, and uses libzip only to
 * convert between that list and the zip format. Load reads a file and hands it to FromBytes, which
 * checks and unpacks each entry; SetEntry and AddFile change the list, and ToBytes packs it again
 * for Save. IsSafeEntryName guards both ways into the list and is asked once more before ExtractTo
 * writes. Failures of libzip and of the file writer are turned into TZipError.
 */
#include "platform/zip/ziparchive.h"

#include "platform/fs/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <memory>

namespace platform::zip {

namespace {

// Both values go into one arg() call, which substitutes them in a single pass. A name such as
// "a%2.zip" is thus shown as it is, where chained calls would replace its "%2".
[[noreturn]] void Fail(const QString& name, const QString& why)
{
    throw TZipError(QStringLiteral("Archiv „%1“: %2").arg(name, why).toStdString());
}

// zip_discard closes without writing anything back and also frees the source the archive owns.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

// Only whole parts between slashes are compared, so "a/../b" is refused while "a..b" passes.
// "dir/" splits into "dir" and an empty part and passes too, which folder entries need. The
// backslash has to be refused separately because the split does not treat it as a separator:
// "..\x" would be a single harmless-looking part.
bool IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    for (const QString& part : name.split(QLatin1Char('/')))
        if (part == QStringLiteral(".."))
            return false;
    return true;
}

TZipArchive TZipArchive::Load(const QString& path, const TZipLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TZipError(QStringLiteral("Soubor „%1“ nelze otevřít.").arg(path).toStdString());
    // Tested before readAll, so an oversized file is never loaded into memory. A file of exactly
    // MaxTotalSize is accepted.
    if (file.size() > limits.MaxTotalSize)
        Fail(path, QStringLiteral("soubor je příliš velký."));
    return FromBytes(file.readAll(), path, limits);
}

// Any problem throws, so a partly read archive is never returned. The entries are unpacked into
// buffers of their own, and the result does not need `bytes` afterwards.
TZipArchive TZipArchive::FromBytes(const QByteArray& bytes, const QString& name, const TZipLimits& limits)
{
    constexpr qsizetype kEndRecordSize = 22;  // the smallest archive: its end record alone
    if (bytes.size() < kEndRecordSize)
        Fail(name, QStringLiteral("není platný archiv zip nebo je poškozený."));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (!source)
        Fail(name, QStringLiteral("nelze číst."));
    // On success the archive takes over the source, and the deleter frees both. On failure the
    // source still belongs to this function, hence the explicit zip_source_free in the branch
    // below.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        Fail(name, QStringLiteral("není platný archiv zip nebo je poškozený."));
    }
    zip_error_fini(&error);

    TZipArchive result;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.MaxEntries)
        Fail(name, QStringLiteral("má příliš mnoho položek."));
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The name and the size are used below, so both must be marked valid; libzip may succeed
        // and still leave a field unset.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            Fail(name, QStringLiteral("je poškozený."));
        const QString entry = QString::fromUtf8(stat.name);
        if (!IsSafeEntryName(entry))
            Fail(name, QStringLiteral("položka „%1“ míří mimo archiv.").arg(entry));
        // The folder's name has been checked, but no item is kept for it. An empty folder is
        // therefore lost when the archive is saved or extracted.
        if (entry.endsWith(QLatin1Char('/')))
            continue;  // a folder
        // This is the declared unpacked size, tested before the buffer is allocated. With the
        // default limits four entries of 256 MiB reach exactly 1 GiB and pass; one more byte in a
        // fifth is refused.
        if (static_cast<qint64>(stat.size) > limits.MaxEntrySize || total + static_cast<qint64>(stat.size) > limits.MaxTotalSize)
            Fail(name, QStringLiteral("položka „%1“ je příliš velká.").arg(entry));
        total += static_cast<qint64>(stat.size);
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file)
            Fail(name, QStringLiteral("položku „%1“ nelze číst.").arg(entry));
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        qint64 done = 0;
        // zip_fread may deliver less than asked, so reading goes on until the buffer is full. An
        // early end or an error leaves `done` short, and the test below refuses the entry before
        // its uninitialized bytes can be used.
        while (done < data.size()) {
            const zip_int64_t n = zip_fread(file.get(), data.data() + done, static_cast<zip_uint64_t>(data.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        // One more read finds the end and checks the CRC.
        char extra = 0;
        // A result of 1 means the entry holds more than it declared, -1 a read error. An empty
        // entry skips the loop and is still tested here.
        if (done != data.size() || zip_fread(file.get(), &extra, 1) != 0)
            Fail(name, QStringLiteral("položka „%1“ je poškozená.").arg(entry));
        result.items_.push_back({entry, std::move(data)});
    }
    return result;
}

QStringList TZipArchive::Names() const
{
    QStringList names;
    for (const Item& item : items_)
        names << item.name;
    return names;
}

// The pointer leads into items_, so it must not be kept across SetEntry or Remove. Names are
// compared exactly, including case.
const TZipArchive::Item* TZipArchive::Find(const QString& name) const
{
    for (const Item& item : items_)
        if (item.name == name)
            return &item;
    return nullptr;
}

bool TZipArchive::Contains(const QString& name) const { return Find(name) != nullptr; }

QByteArray TZipArchive::Entry(const QString& name) const
{
    if (const Item* item = Find(name))
        return item->bytes;
    throw TZipError(QStringLiteral("V archivu chybí položka „%1“.").arg(name).toStdString());
}

void TZipArchive::SetEntry(const QString& name, const QByteArray& bytes)
{
    // Checked before anything changes, so a refused name leaves the archive as it was.
    if (!IsSafeEntryName(name))
        throw TZipError(QStringLiteral("Neplatný název položky archivu „%1“.").arg(name).toStdString());
    for (Item& item : items_)
        if (item.name == name) {
            item.bytes = bytes;
            return;
        }
    items_.push_back({name, bytes});
}

void TZipArchive::Remove(const QString& name)
{
    // A name that is not there is silently ignored; the remaining entries keep their order.
    std::erase_if(items_, [&](const Item& item) { return item.name == name; });
}

void TZipArchive::AddFile(const QString& name, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TZipError(QStringLiteral("Soubor „%1“ nelze otevřít.").arg(path).toStdString());
    // The content is taken now, so later changes to the file do not reach the archive.
    SetEntry(name, file.readAll());
}

namespace {

[[noreturn]] void RefuseLink(const QString& path)
{
    throw TZipError(
        QStringLiteral("V cílové složce je symbolický odkaz „%1“; archiv do ní nelze rozbalit.").arg(path).toStdString());
}

[[noreturn]] void RefuseClash(const QString& name)
{
    throw TZipError(QStringLiteral("Položka „%1“ se střetává se souborem nebo složkou stejného jména.")
                        .arg(name)
                        .toStdString());
}

// Everything an extraction would write, checked before any of it is: no
// symbolic link on the way to an entry or at its place, no file where a
// folder is needed and no folder where a file goes, in the target folder
// or among the entries themselves.
void CheckTargets(const QDir& root, const QStringList& names)
{
    // For "data/LHC.DB" the loop puts "data" into folders and "data/LHC.DB" into files. An entry
    // named "data" would put "data" into files, and the final loop finds it in both sets whichever
    // entry came first.
    QSet<QString> files, folders;
    for (const QString& name : names) {
        // Cleaning makes different spellings comparable: "a//b" and "a/./b" both become "a/b".
        const QStringList parts = QDir::cleanPath(name).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString relative;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            relative += (relative.isEmpty() ? QString() : QStringLiteral("/")) + parts[i];
            const bool last = i + 1 == parts.size();
            (last ? files : folders).insert(relative);
            const QFileInfo place(root.filePath(relative));
            // Has to come before the exists() test, which follows links and reports false for one
            // whose target is missing.
            if (place.isSymLink())
                RefuseLink(place.filePath());
            // An existing folder on the way is fine, and so is an existing file at the entry's own
            // place, which will be replaced.
            if (place.exists() && (last ? place.isDir() : !place.isDir()))
                RefuseClash(name);
        }
    }
    for (const QString& file : files)
        if (folders.contains(file))
            RefuseClash(file);
}

} // namespace

void TZipArchive::ExtractTo(const QString& directory) const
{
    const QDir root(directory);
    QStringList names;
    for (const Item& item : items_) {
        // FromBytes and SetEntry already apply this test, so it can only fire if a new way of
        // filling items_ leaves it out.
        if (!IsSafeEntryName(item.name))
            throw TZipError(QStringLiteral("Položka „%1“ míří mimo archiv.").arg(item.name).toStdString());
        names << item.name;
    }
    CheckTargets(root, names);
    for (const Item& item : items_) {
        const QString path = root.filePath(item.name);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            throw TZipError(QStringLiteral("Složku pro „%1“ nelze vytvořit.").arg(path).toStdString());
        try {
            platform::WriteFileAtomically(path, item.bytes);
        } catch (const platform::FileError& error) {
            throw TZipError(error.what());
        }
    }
}

QByteArray TZipArchive::ToBytes() const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw TZipError("Archiv nelze vytvořit.");
    // The archive takes over one reference and zip_close drops it. This extra one keeps the buffer
    // alive so that the finished bytes can be read from it below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(buffer);
        throw TZipError("Archiv nelze vytvořit.");
    }
    bool ok = true;
    for (const Item& item : items_) {
        // The item's bytes are not copied; libzip compresses them in zip_close, so items_ must not
        // change before that.
        zip_source_t* data = zip_source_buffer(archive, item.bytes.constData(), static_cast<zip_uint64_t>(item.bytes.size()), 0);
        const QByteArray entry = item.name.toUtf8();
        const zip_int64_t index = data ? zip_file_add(archive, entry.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // A source belongs to the archive only once zip_file_add has succeeded; until then it
            // must be freed here.
            zip_source_free(data);
            ok = false;
            break;
        }
        // Deflated at zlib's usual level: libzip's own default, the highest,
        // takes four times as long for a package of sheets and hardly
        // makes it smaller.
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) != 0) {
            ok = false;
            break;
        }
    }
    // A failed zip_close leaves the archive open, so it needs zip_discard just like one that was
    // never closed.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw TZipError("Archiv nelze vytvořit.");
    }
    QByteArray out;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        out.resize(static_cast<qsizetype>(stat.size));
        const zip_int64_t n = zip_source_read(buffer, out.data(), stat.size);
        zip_source_close(buffer);
        // A short read is turned into an empty result, which the test below reports together with
        // a failed stat or open.
        if (n != static_cast<zip_int64_t>(stat.size))
            out.clear();
    }
    zip_source_free(buffer);
    if (out.isEmpty())
        throw TZipError("Archiv nelze vytvořit.");
    return out;
}

void TZipArchive::Save(const QString& path) const
{
    // The whole archive is built before the target is touched, so a packing error leaves the
    // existing file alone.
    const QByteArray bytes = ToBytes();
    try {
        platform::WriteFileAtomically(path, bytes);
    } catch (const platform::FileError& error) {
        throw TZipError(error.what());
    }
}

} // namespace platform::zip
