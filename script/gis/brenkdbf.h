#pragma once
// The attribute tables of GIS blocks: dBase tables beside the block files,
// one row per object keyed by the column CISLO. TBrenkDBFTable reads and
// writes their columns and finds an object's row through its own index file
// (".IND" beside the table: at byte 4 x N the physical record number of the
// row whose CISLO is N, -1 for numbers without a row), rebuilt when missing
// or stale: in memory while the table is read-only (a reading changes no
// file of the block), on disk once it is opened for writing (the replaced
// file kept as NAME.IND~), but never through a link at the index's name. TMovedItemContainer is the list of name pairs of
// a transfer script.
#include "framework/kernel/entity.h"

#include <QByteArray>

#include <memory>

namespace platform::db {
class TTable;
}

namespace script::gis {

// Object numbers the index holds: the registers' range.
inline constexpr qint32 kMaxIndexedNumber = 500000;

class TSourTarNames : public framework::TElement {
    VARDO_CLASS(TSourTarNames, TElement)
public:
    QString SourceName;
    QString TargetName;
};

class TMovedItemContainer : public framework::TEntity {
    VARDO_CLASS(TMovedItemContainer, TEntity)
public:
    const QString& GetFileName() const { return fileName_; }
    // Reads the pairs of the file (Windows-1250): per line the first word
    // and the rest, both trimmed and upper-cased; a file that cannot be
    // opened leaves the pairs as they were.
    void SetFileName(const QString& fileName);

private:
    QString fileName_;
};

class TBrenkDBFTable : public framework::TPersistent {
    VARDO_CLASS(TBrenkDBFTable, TPersistent)
public:
    TBrenkDBFTable();
    ~TBrenkDBFTable() override;

    platform::db::TTable& Table() { return *table_; }
    // Where the rest of the system hears of index faults (by default the
    // warnings of platform::Ui()).
    static void SetReporter(std::function<void(const QString&)> reporter);

    QString CreateFileName;
    void SetTransferScript(const QString& fileName);
    TMovedItemContainer* TransferScript() const { return transfer_; }
    // The file name without directory and without anything from the first ".".
    QString GetShortTableName();
    void SetCislo(qint32 n) { LocateCislo(n); }

    // CISLO of the current row; 0 when it is not an integer.
    qint32 CurrentCislo();
    // "TABLE.FIELD" applies only when TABLE is this table's short name.
    bool ResolveFieldName(const QString& name, QString& field);
    bool HasField(const QString& name);
    QString GetFieldText(const QString& name);
    void SetFieldText(const QString& name, const QString& text);

    bool OpenTableFile(const QString& fileName);
    bool OpenAndLocate(const QString& fileName, qint32 n);
    bool OpenForObject(const QString& blockDir, const QString& letter, qint32 n, qint32 kind);
    bool OpenForElement(framework::TElement* element);
    bool LocateCislo(qint32 n);

    // The table's file (full path) while one is chosen.
    const QString& FileName() const { return fileName_; }
    QString IndexFileName() const;
    bool IndexRebuilt() const { return rebuilt_; }
    qint32 LastRecNo() const { return lastRecNo_; }
    void Close();
    void SetReadOnly(bool readOnly);
    // Opens the current file writable, finds the row of N, writes the field
    // and posts it; read-only again afterwards. Errors travel to the caller.
    void WriteField(const QString& fileName, qint32 n, const QString& name, const QString& text);

private:
    bool OpenIndex();
    // The index of the table's rows, held in memory; written to its file
    // only while the table is writable. False when the table cannot be read.
    bool RebuildIndex();
    // Renames the index in, keeping the file it replaces (an old file that
    // cannot be kept stays as it is); false, reported, when it cannot be written.
    bool WriteIndexFile(const QString& name, const QByteArray& bytes);
    // Whether the table is open for writing and a link lies at the index's
    // name: such an index is neither read nor written (it lives in memory).
    bool IndexIsLinkForWriting(const QString& name) const;
    // The index file as it exists in whatever letter case, else IndexFileName.
    QString ExistingIndexName() const;
    bool EnsureOpen();
    void DropIndex();
    qint32 ReadEntry(qint32 n);

    std::unique_ptr<platform::db::TTable> table_;
    // The index file's entries, read whole when it is opened (at most the
    // registers' range: 2 MB), so that a look-up is one array access.
    QByteArray index_;
    bool indexOpen_ = false;
    QString fileName_;
    QString mappedFrom_;
    QString mapped_;
    qint32 lastRecNo_ = 0;
    qint32 lastAsked_ = 0;
    // The change stamp of the table when the row of lastAsked_ was found
    // there; 0 when it is not known to be current.
    quint64 locatedStamp_ = 0;
    bool rebuilt_ = false;
    TMovedItemContainer* transfer_ = nullptr;
};

// The name of the attribute table of objects of a kind letter and kind
// number in a block: block, "\", letter, the kind in at least four digits, ".DBF".
QString AttributeTableName(const QString& blockName, const QString& letter, qint32 kind);

} // namespace script::gis
