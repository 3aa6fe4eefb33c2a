#pragma once
// Zip archives held whole in memory: read with every entry checked, edited
// by name, written beside the target and renamed over it.
//
// Archives come from outside and are not trusted: an entry whose name is
// absolute, holds "..", a drive or a backslash, an entry or a whole archive
// larger than the limits, and a damaged or truncated archive are refused
// with a TZipError naming the file.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace platform::zip {

class TZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TZipLimits {
    qint64 MaxEntrySize = 256ll << 20;
    qint64 MaxTotalSize = 1ll << 30;
    int MaxEntries = 20000;
};

// True for a relative name that stays inside the archive's folder.
bool IsSafeEntryName(const QString& name);

class TZipArchive {
public:
    static TZipArchive Load(const QString& path, const TZipLimits& limits = {});
    // `name` names the archive in messages.
    static TZipArchive FromBytes(const QByteArray& bytes, const QString& name, const TZipLimits& limits = {});

    QStringList Names() const;
    bool Contains(const QString& name) const;
    // The bytes of an entry; TZipError when there is none.
    QByteArray Entry(const QString& name) const;
    // Replaces an entry or appends a new one at the end.
    void SetEntry(const QString& name, const QByteArray& bytes);
    void Remove(const QString& name);

    // The file at `path` as entry `name`; TZipError when it cannot be read.
    void AddFile(const QString& name, const QString& path);
    // Writes every entry below `directory` (folders made as needed, each
    // file written atomically); names were checked on reading, so nothing
    // lands outside it. A symbolic link in the way, or a file and a folder
    // of one name, is refused with a TZipError before anything is written.
    void ExtractTo(const QString& directory) const;

    QByteArray ToBytes() const;
    // Written atomically; throws TZipError and keeps the old file.
    void Save(const QString& path) const;

private:
    struct Item {
        QString name;
        QByteArray bytes;
    };
    const Item* Find(const QString& name) const;
    std::vector<Item> items_;
};

} // namespace platform::zip
