#pragma once
// The memo file (.MB) of a Paradox table: the contents of memo and blob
// fields that do not fit in the record's leader.
//
// The file is a 4 KB header followed by blocks of 4 KB multiples: single
// blob blocks (type 2: type, size in 4 KB, length, modification number,
// data) and suballocated blocks (type 3: up to 64 small blobs behind a
// pointer array) and free blocks (type 4). The layer reads both kinds and
// writes every new blob as a single blob block at the end of the file; a
// replaced blob's block becomes free.
#include "platform/db/fileio.h"
#include "platform/db/paradoxformat.h"

#include <QByteArray>

namespace platform::db::detail::px {

class TMemoFile {
public:
    explicit TMemoFile(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }
    // Opens the file when it exists; false when it does not.
    bool Open(bool write);
    void Close() { file_.Close(); }
    // Forces the blocks written to the disk (nothing when the file is not open).
    void Sync() { file_.Sync(); }

    // The blob of a field whose record bytes are `data`; a null QByteArray
    // for a blank field.
    QByteArray Read(const Field& field, const char* data) const;
    // Stores `value` for the field into the record bytes `data` (leader and
    // descriptor), writing a block when the value exceeds the leader.
    void Write(const Field& field, const QByteArray& value, char* data);
    // Marks the block of a field's old value free.
    void Release(const Field& field, const char* data);

    // The bytes of a new, empty memo file.
    static QByteArray EmptyFile();

private:
    void EnsureOpenForWrite();

    QString path_;
    TFile file_;
};

} // namespace platform::db::detail::px
