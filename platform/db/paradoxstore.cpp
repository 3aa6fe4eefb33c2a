#include "platform/db/paradoxstore.h"

#include "platform/db/batchjournal.h"
#include "platform/db/blockcache.h"
#include "platform/db/convert.h"
#include "platform/db/paradoxmemo.h"
#include "platform/db/tablewriter.h"
#include "platform/db/pxlibreader.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform::db::detail {
namespace px {

QString CompanionPath(const QString& tablePath, const QString& extension)
{
    const QFileInfo fi(tablePath);
    const QString base = fi.completeBaseName();
    const QString existing = ResolveInDir(fi.path(), base + extension);
    if (QFileInfo::exists(existing))
        return existing;
    const QString suffix = fi.suffix();
    const bool lower = !suffix.isEmpty() && suffix == suffix.toLower();
    return QDir(fi.path()).filePath(base + (lower ? extension.toLower() : extension.toUpper()));
}

int BlockSizeCodeFor(int recordSize)
{
    int code = 4;
    while (code < 32 && (code * 1024 - kBlockHeader) / recordSize < 1)
        code *= 2;
    return code;
}

Files BuildFiles(Header header, const std::vector<std::string>& records)
{
    const int perBlock = header.RecordsPerBlock();
    const int blockSize = header.BlockSize();
    const int blocks = static_cast<int>((records.size() + static_cast<size_t>(perBlock) - 1) / static_cast<size_t>(perBlock));
    if (blocks > 0xFFFF)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Tabulka je pro formát Paradoxu příliš velká."));
    QByteArray db(header.headerSize + static_cast<qsizetype>(blocks) * blockSize, '\0');
    IndexEntries entries;
    const int keyLength = [&] {
        int n = 0;
        for (int i = 0; i < header.keyFields; ++i)
            n += header.fields[static_cast<size_t>(i)].length;
        return n;
    }();
    entries.keyLength = keyLength;
    for (int b = 0; b < blocks; ++b) {
        char* p = db.data() + header.headerSize + static_cast<qsizetype>(b) * blockSize;
        const size_t first = static_cast<size_t>(b) * static_cast<size_t>(perBlock);
        const size_t count = std::min(records.size() - first, static_cast<size_t>(perBlock));
        PutU16(p, b + 1 < blocks ? b + 2 : 0);
        PutU16(p + 2, b);
        PutU16(p + 4, (static_cast<int>(count) - 1) * header.recordSize);
        for (size_t i = 0; i < count; ++i)
            std::memcpy(p + kBlockHeader + i * static_cast<size_t>(header.recordSize), records[first + i].data(),
                        static_cast<size_t>(header.recordSize));
        if (header.keyFields > 0)
            entries.Add(records[first].data(), b + 1, static_cast<int>(count));
    }
    header.numRecords = static_cast<qint64>(records.size());
    header.fileBlocks = blocks;
    header.usedBlocks = blocks;
    header.firstBlock = blocks > 0 ? 1 : 0;
    header.lastBlock = blocks;
    header.firstFreeBlock = 0;
    StoreCounts(header);
    std::memcpy(db.data(), header.raw.constData(), static_cast<size_t>(header.headerSize));
    Files files;
    files.db = db;
    if (header.keyFields > 0) {
        Header index = BuildIndexHeader(header);
        RenderPrimaryIndex(index, entries, files.px);
    }
    return files;
}

void ReplaceTableFiles(const QString& tablePath, const Files& files, const QByteArray* memo, TFile* newTable)
{
    const QString pxPath = CompanionPath(tablePath, QStringLiteral(".PX"));
    const QString mbPath = CompanionPath(tablePath, QStringLiteral(".MB"));
    const QString dbTemp = WriteBeside(tablePath, files.db);
    QString pxTemp;
    QString mbTemp;
    try {
        if (!files.px.isEmpty())
            pxTemp = WriteBeside(pxPath, files.px);
        if (memo)
            mbTemp = WriteBeside(mbPath, *memo);
    } catch (...) {
        QFile::remove(dbTemp);
        if (!pxTemp.isEmpty())
            QFile::remove(pxTemp);
        throw;
    }
    // The new table file is locked before it appears under the table's
    // name: a program waiting for the old file's lock then finds the new
    // file, and its lock, only when the index beside it is in place too.
    TFile held;
    if (held.Open(dbTemp, true))
        held.Lock(true);
    try {
        ReplaceFileAtomically(dbTemp, tablePath);
    } catch (const FileError& e) {
        if (!pxTemp.isEmpty())
            QFile::remove(pxTemp);
        if (!mbTemp.isEmpty())
            QFile::remove(mbTemp);
        throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
    }
    try {
        if (!pxTemp.isEmpty())
            ReplaceFileAtomically(pxTemp, pxPath);
        else
            QFile::remove(pxPath);
        if (!mbTemp.isEmpty())
            ReplaceFileAtomically(mbTemp, mbPath);
    } catch (const FileError& e) {
        if (!mbTemp.isEmpty())
            QFile::remove(mbTemp);
        throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
    }
    if (newTable)
        newTable->Swap(held);
}

} // namespace px

namespace {

using namespace px;

// A table whose header counts these blocks holds at least the header block
// and them (what binds a journal to a copy of its table).
bool SizeFitsHeader(const QByteArray& header, qint64 size)
{
    if (header.size() < 0x58)
        return false;
    const qint64 blocks = GetU16(header.constData() + 0x0C);
    const qint64 blockSize = static_cast<unsigned char>(header[0x05]) * 1024;
    return size >= GetU16(header.constData() + 0x02) + blocks * blockSize;
}

// Reads the blocks of a table file through a window: an open holds the
// rows, not a second copy of the whole file. A chain that runs along the
// file is read in reads of up to 1 MB, one that jumps block by block.
class TBlockWindow {
public:
    TBlockWindow(const TFile& file, const Header& header)
        : file_(file), headerSize_(header.headerSize), blockSize_(header.BlockSize()), size_(file.Size())
    {
    }
    int BlocksInFile() const
    {
        return size_ > headerSize_ ? static_cast<int>((size_ - headerSize_) / blockSize_) : 0;
    }
    // The bytes of block b (valid until the next call), nullptr when the
    // file does not hold it.
    const char* Block(int b)
    {
        const qint64 at = headerSize_ + static_cast<qint64>(b - 1) * blockSize_;
        if (b < 1 || b > BlocksInFile())
            return nullptr;
        if (start_ < 0 || at < start_ || at + blockSize_ > start_ + window_.size()) {
            const bool along = start_ >= 0 && at == start_ + window_.size();
            span_ = along ? std::min<qint64>(span_ * 2, kMaxSpan) : blockSize_;
            window_ = file_.ReadAt(at, std::min(span_, size_ - at));
            start_ = at;
            if (window_.size() < blockSize_)
                return nullptr;
        }
        return window_.constData() + (at - start_);
    }

private:
    static constexpr qint64 kMaxSpan = 1 << 20;
    const TFile& file_;
    qint64 headerSize_;
    int blockSize_;
    qint64 size_;
    QByteArray window_;
    qint64 start_ = -1;
    qint64 span_ = 0;
};

// The header block of a table file.
QByteArray ReadHeaderBlock(const TFile& file)
{
    const QByteArray head = file.ReadAt(0, 0x58);
    if (head.size() < 0x58)
        return head;
    return file.ReadAt(0, std::max(0x58, GetU16(head.constData() + 2)));
}

class TParadoxStore final : public TTableStore {
public:
    TParadoxStore(QString path, QStringList passwords)
        : TTableStore(std::move(path), TTableFormat::Paradox), passwords_(std::move(passwords)),
          memo_(CompanionPath(path_, QStringLiteral(".MB"))), pxPath_(CompanionPath(path_, QStringLiteral(".PX")))
    {
    }
    ~TParadoxStore() override;

protected:
    TLoadedRows Load() override;
    void AfterLoad() override;
    bool ChangedOnDisk() const override;
    QVariant Decode(std::string_view record, int column) const override;
    bool IsNullIn(std::string_view record, int column) const override;
    std::optional<double> NumberIn(std::string_view record, int column) const override;
    QString TextIn(std::string_view record, int column) const override;
    void AppendKey(std::string_view record, int column, std::string& out) const override;
    std::string Encode(const std::vector<QVariant>& values, const std::string* old) override;
    void ReleaseOutside(const std::string& oldRecord, const std::string* newRecord) override;
    void WriteInsert(TRowId row, TRowId predecessor) override;
    void WriteUpdate(TRowId row, const std::string& oldRecord, bool moved, TRowId predecessor) override;
    void WriteRemove(TRowId row) override;
    void WriteEmpty() override;
    TFile& LockFile() override { return db_; }
    void OpenLockFile() override { OpenFiles(); }
    void StartDeferring() override { deferring_ = true; }
    void WriteDeferred() override;
    void ForgetBatchJournal() override;
    void UndoBatchWrites() override;
    void DiscardDeferred() override;

    bool ReadyToChange(TRowId row, int how, TRowId predecessor) override;
    bool RowsAlongChain(std::vector<TRowId>& ids) const override;

public:
    bool OnDemand() const override { return onDemand_; }
    qint64 CachePeakBytes() const override { return cache_ ? cache_->PeakBytes() : 0; }

protected:

public:
    void Rewrite(const std::vector<TFieldDef>& defs, const std::vector<int>& source, int keyFields) override;

private:
    struct Block {
        int next = 0;
        int prev = 0;
        std::vector<TRowId> rows;
    };

    void OpenFiles();
    // ---- rows on demand ------------------------------------------------
    // The first open of a keyed table whose index accounts for the
    // header's records and blocks: the chain is taken from the index's
    // level-1 entries, the rows numbered along it and read by block when
    // asked for. False (nothing changed that a whole reading does not set
    // again) when the table must be read whole.
    bool LoadOnDemand(TLoadedRows& rows);
    // The record of row i read on demand. A block whose link or count is
    // not what the index gave is damage or a crash's lag: the table is
    // read whole at the next look, and damage is reported as the whole
    // reading reports it.
    const char* RecordOnDemand(size_t i);
    // Block b through the cache; ERowsMoved when the file changed since the
    // rows were numbered.
    const char* ReadBlockOnDemand(int b);
    // The damage a whole reading of the file finds (empty: none).
    QString DamageOfWholeReading() const;
    // Rows read on demand: whether the rows of block b are listed in
    // blocks_ (a block a change touched, or one the open did not number).
    bool RowsListed(int b) const
    {
        return !onDemand_ || static_cast<size_t>(b) >= listed_.size() || listed_[static_cast<size_t>(b)] != 0;
    }
    void MarkListed(int b)
    {
        if (static_cast<size_t>(b) < listed_.size())
            listed_[static_cast<size_t>(b)] = 1;
    }
    // The rows of block b listed in blocks_ and their records held, so
    // that a change may move them; false when the block is not as indexed.
    bool ListRows(int b);
    // ListRows, an error when the block is not as indexed.
    void ListRowsOrFail(int b);
    // Rows of a block not listed yet, as the open numbered them.
    int IndexedCount(int b) const { return Indexed().counts[entryOf_[static_cast<size_t>(b)]]; }
    // The level-1 entries the rows read on demand were numbered by: those
    // of the open until the entries are rebuilt from the chain.
    const IndexEntries& Indexed() const { return indexed_.Size() > 0 ? indexed_ : entries_; }
    class TBlockRows final : public TRecordSource {
    public:
        explicit TBlockRows(TParadoxStore& store) : store_(store) {}
        const char* Record(size_t i) const override { return store_.RecordOnDemand(i); }

    private:
        TParadoxStore& store_;
    };
    // The rows along the block chain (blocks_, the free list, counts).
    // With `previous` (the blocks as they were) a block whose records did
    // not change keeps its rows, and only the rows of the other blocks are
    // answered.
    TLoadedRows LoadBlocks(TBlockWindow& blocks, const std::vector<Block>* previous = nullptr);
    bool ReloadChangedParts() override;
    // The level-1 entries just read become the index's (entries_), and
    // whether the .PX on disk is laid out packed is checked.
    void AdoptLoadedEntries();
    qint64 BlockOffset(int block) const
    {
        return header_.headerSize + static_cast<qint64>(block - 1) * header_.BlockSize();
    }
    int AllocateBlock();
    void FreeBlock(int block);
    void Touch(int block);
    // The block after a link gets `prev` as its previous block; without one,
    // `prev` is the last block.
    void LinkBack(int block, int prev);
    void PlaceRow(TRowId row, TRowId predecessor);
    void UnplaceRow(TRowId row);
    void Flush();
    void WriteBlock(int block);
    // For a batch's writing: what it overwrites into the journal; every
    // file forced to the disk.
    void WriteJournal(qint64 size, const QByteArray& oldHeader, const std::vector<std::pair<int, QByteArray>>& before);
    void SyncFiles();
    // A batch stopped while it wrote this table: the table put back as
    // before it (an open for writing), or an error (any other open).
    const IndexEntries& CurrentEntries();
    void RebuildEntries();
    // The changes of the blocks (chainChanges_, dirty_) made in tree_;
    // false when the tree cannot take them.
    bool ApplyTreeChanges();
    void WriteIndexFile();
    // Writes the index blocks tree_ changed.
    void WriteTreeBlocks();
    void RepairHeader(size_t records);
    bool KeepCopy(const QString& path, const QByteArray& bytes);
    // `keepCopy`: a repair at open, which keeps the replaced file (and
    // leaves the index alone when it cannot).
    void RepairIndexFile(const IndexEntries& entries, bool keepCopy);
    // Reads the .PX as it is on disk (pxImage_, indexHeader_).
    void LoadIndexFile();
    bool HeaderCountsStale(size_t records) const;
    bool IndexFileMatches(const IndexEntries& expected) const;
    // The header of the .PX read (pxImage_), when it is a primary index of
    // this table's key.
    bool IndexFileHeader(Header& h) const;
    // The level-1 entries of that index, its tree walked from the root:
    // false when the tree is damaged or has more than `most` entries.
    bool ReadIndexEntries(const Header& h, IndexEntries& found, size_t most) const;
    int KeyLength() const;

    QStringList passwords_;
    Header header_;
    Header indexHeader_;
    TFile db_;
    TMemoFile memo_;
    QString pxPath_;
    TFile pxFile_;
    QByteArray pxImage_;
    std::vector<Block> blocks_; // by block number; [0] unused
    std::vector<int> dirty_;
    std::vector<char> touched_; // by block: in dirty_
    bool deferring_ = false;    // in a batch: changes wait in memory
    bool journaling_ = false;   // the batch's writing
    std::vector<std::pair<size_t, std::string>> releases_; // memo blocks freed once the batch is written
    bool secondaryRemoved_ = false;
    qint64 recordCount_ = 0; // records in the chain
    qint64 keptRecords_ = 0; // of them, in blocks LoadBlocks found unchanged
    IndexEntries loadedEntries_;
    // The level-1 entries of the index, kept current from the blocks each
    // change touches; structural changes are recorded by PlaceRow/UnplaceRow.
    IndexEntries entries_;
    bool entriesValid_ = false;
    struct ChainChange {
        bool inserted; // a block linked after `after` (0: first), else removed
        int block;
        int after;
    };
    std::vector<ChainChange> chainChanges_;
    QByteArray renderedIndex_; // reused for every change
    // The .PX as a tree that posts change in place; entries_ is built from
    // the chain only when the index must be laid out whole.
    TIndexTree tree_;
    bool treeApplied_ = false;
    int freeBlocks_ = 0;
    TFileStamp stamp_;
    bool encrypted_ = false;
    std::map<quint32, QByteArray> encryptedBlobs_;
    // rows on demand
    bool readOnce_ = false;  // the file was read (the next reading is whole)
    bool wholeOnly_ = false; // never on demand (the reading that finds damage)
    bool onDemand_ = false;
    TBlockRows blockRows_{*this};
    std::unique_ptr<TBlockCache> cache_;
    std::vector<TRowId> firstRow_; // by block: the number of its first row
    std::vector<size_t> entryOf_;  // by block: its level-1 entry in entries_
    bool mendAtClose_ = false;     // a block was not as indexed
    std::vector<unsigned char> checked_; // by block: 0 not looked at, 1 as indexed, 2 not
    std::vector<unsigned char> listed_;  // by block: RowsListed
    IndexEntries indexed_;               // Indexed(), once entries_ no longer are
    std::string blank_;                  // the record of a row in a block the file does not hold
};

void TParadoxStore::OpenFiles()
{
    const TFileStamp onDisk = StampOf(path_);
    if (db_.IsOpen() && db_.Stamp().inode == onDisk.inode && db_.Stamp().device == onDisk.device)
        return;
    const bool dirWritable = QFileInfo(QFileInfo(path_).path()).isWritable();
    if (!(dirWritable && db_.Open(path_, true)) && !db_.Open(path_, false))
        throw EDatabaseError(TDbErrorCode::TableNotFound, QStringLiteral("Tabulku %1 nelze otevřít.").arg(path_));
}

TLoadedRows TParadoxStore::Load()
{
    OpenFiles();
    heldJournal_ = RecoverStoppedBatch(path_, db_, 0x58, SizeFitsHeader, pxPath_, RepairsAllowed());
    stamp_ = db_.Stamp();
    header_ = ParseHeader(ReadHeaderBlock(db_), path_);
    if (header_.fileType != kFileKeyed && header_.fileType != kFileUnkeyed)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Soubor %1 není tabulka Paradoxu.").arg(path_));
    columns_.clear();
    int offset = 0;
    for (const auto& f : header_.fields) {
        columns_.push_back({DefFromField(f), offset, f.length});
        offset += f.length;
    }
    keyFields_ = header_.Keyed() ? header_.keyFields : 0;
    collation_ = &TCollation::For(header_.TextCodePage(),
                                  header_.sortOrderName.isEmpty() || header_.sortOrderName.toLower() == "ascii");
    encrypted_ = header_.Encrypted();
    damage_.clear();
    if (encrypted_) {
        CheckPassword(path_, header_.encryption, passwords_);
        writable_ = false;
        encryptedBlobs_.clear();
        TLoadedRows rows = ReadWithPxlib(path_, header_, memo_.Path(), encryptedBlobs_);
        onDemand_ = false;
        cache_.reset();
        return rows;
    }
    writable_ = db_.Writable() && heldJournal_.isEmpty();
    memo_.Close();
    memo_.Open(writable_);
    TLoadedRows onDemand;
    if (LoadOnDemand(onDemand)) {
        AdoptLoadedEntries();
        return onDemand;
    }
    TBlockWindow window(db_, header_);
    TLoadedRows rows = LoadBlocks(window);
    // A crash leaves the chain at most one post ahead of or behind the
    // header; a chain that misses more of the counted records is damage,
    // which the layer reports and does not "repair" by dropping rows.
    if (static_cast<qint64>(rows.Size()) + 1 < header_.numRecords)
        damage_ = QStringLiteral("Tabulka %1 je poškozena: řetěz bloků obsahuje jen %2 z %3 záznamů. "
                                 "Tabulku lze jen číst; opravte ji ze zálohy.")
                      .arg(path_)
                      .arg(rows.Size())
                      .arg(header_.numRecords);
    // Nor does a crash leave more than one record beyond the count: a chain
    // holding more is damaged blocks, whose bytes are no rows to keep.
    else if (static_cast<qint64>(rows.Size()) > header_.numRecords + 1)
        damage_ = QStringLiteral("Tabulka %1 je poškozena: řetěz bloků obsahuje %2 záznamů, hlavička uvádí %3. "
                                 "Tabulku lze jen číst; opravte ji ze zálohy.")
                      .arg(path_)
                      .arg(rows.Size())
                      .arg(header_.numRecords);
    if (keyFields_ > 0)
        LoadIndexFile();
    const bool stale = HeaderCountsStale(rows.Size()) || (keyFields_ > 0 && !IndexFileMatches(loadedEntries_));
    if (stale && writable_ && RepairsAllowed() && damage_.isEmpty() && db_.TryLock(true)) {
        // Only an open that may write mends the counts and the index a
        // crash left behind, and only when no other program reads the
        // table just now (the shared lock it read under becomes exclusive).
        // A repair that cannot be written (a full disk) is left to the next
        // post, which writes both anyway.
        try {
            RepairHeader(rows.Size());
            if (keyFields_ > 0)
                RepairIndexFile(loadedEntries_, true);
        } catch (const EDatabaseError&) {
        }
    }
    AdoptLoadedEntries();
    // Read whole: the rows read on demand before (kept until now, should
    // the reading fail) are held from here on.
    onDemand_ = false;
    cache_.reset();
    return rows;
}

bool TParadoxStore::LoadOnDemand(TLoadedRows& rows)
{
    const bool first = !readOnce_;
    readOnce_ = true;
    if (!first || wholeOnly_ || !OpenOnDemand() || keyFields_ == 0 || header_.numRecords <= 0)
        return false;
    auto cache = std::make_unique<TBlockCache>(db_, header_.headerSize, header_.BlockSize());
    const int inFile = cache->BlocksInFile();
    const int perBlock = header_.RecordsPerBlock();
    if (header_.numRecords > static_cast<qint64>(inFile) * perBlock)
        return false;
    LoadIndexFile();
    Header h;
    IndexEntries entries;
    if (!IndexFileHeader(h) || !ReadIndexEntries(h, entries, static_cast<size_t>(inFile)) || entries.Size() == 0)
        return false;
    // The index must name every block once, each within the file and
    // holding a count of records that a block can, the header's records
    // in all, from the header's first block to its last.
    std::vector<bool> seen(static_cast<size_t>(inFile) + 1, false);
    qint64 total = 0;
    for (size_t i = 0; i < entries.Size(); ++i) {
        const int b = entries.blocks[i];
        const int c = entries.counts[i];
        if (b < 1 || b > inFile || seen[static_cast<size_t>(b)] || c < 1 || c > perBlock)
            return false;
        seen[static_cast<size_t>(b)] = true;
        total += c;
    }
    if (total != header_.numRecords || entries.blocks.front() != header_.firstBlock || entries.blocks.back() != header_.lastBlock)
        return false;
    // The free list as the file keeps it (its blocks' links are read).
    const int maxBlock = std::min(0xFFFF, std::max(header_.fileBlocks, inFile));
    blocks_.assign(static_cast<size_t>(maxBlock) + 1, Block());
    int freeCount = 0;
    int* link = &header_.firstFreeBlock;
    for (int b = header_.firstFreeBlock; b != 0;) {
        const char* p = b <= inFile && !seen[static_cast<size_t>(b)] ? cache->Block(b) : nullptr;
        if (!p)
            return false;
        seen[static_cast<size_t>(b)] = true;
        *link = b;
        link = &blocks_[static_cast<size_t>(b)].next;
        ++freeCount;
        b = GetU16(p);
    }
    *link = 0;
    freeBlocks_ = freeCount;
    recordCount_ = total;
    keptRecords_ = 0;
    if (HeaderCountsStale(static_cast<size_t>(total)))
        return false;
    // The chain in index order, its rows numbered along it.
    firstRow_.assign(blocks_.size(), 0);
    entryOf_.assign(blocks_.size(), 0);
    checked_.assign(blocks_.size(), 0);
    rows = TLoadedRows(static_cast<size_t>(header_.recordSize));
    rows.places.reserve(static_cast<size_t>(total + total / 8 + 1024)); // rows posted later do not move it
    TRowId next = 0;
    for (size_t i = 0; i < entries.Size(); ++i) {
        const int b = entries.blocks[i];
        Block& block = blocks_[static_cast<size_t>(b)];
        block.prev = i == 0 ? 0 : entries.blocks[i - 1];
        block.next = i + 1 < entries.Size() ? entries.blocks[i + 1] : 0;
        firstRow_[static_cast<size_t>(b)] = next;
        entryOf_[static_cast<size_t>(b)] = i;
        rows.places.insert(rows.places.end(), static_cast<size_t>(entries.counts[i]), static_cast<TPlace>(b));
        next += static_cast<TRowId>(entries.counts[i]);
    }
    rows.records.ReadFrom(&blockRows_, static_cast<size_t>(total));
    blank_.assign(static_cast<size_t>(header_.recordSize), '\0');
    // the blocks of the chain are listed when a change first touches them
    listed_.assign(blocks_.size(), 1);
    for (size_t i = 0; i < entries.Size(); ++i)
        listed_[static_cast<size_t>(entries.blocks[i])] = 0;
    indexed_ = IndexEntries();
    loadedEntries_ = std::move(entries);
    cache_ = std::move(cache);
    onDemand_ = true;
    return true;
}

TParadoxStore::~TParadoxStore()
{
    // A table read on demand that met a block other than indexed is read
    // whole when it closes, so that a writable open mends it as it would
    // have at the open.
    if (!onDemand_ || !mendAtClose_ || !writable_ || !RepairsAllowed())
        return;
    try {
        TTableLock lock(*this, false);
        ReadWhole();
    } catch (...) {
        // a table that cannot be read now is mended by its next writable open
    }
}

const char* TParadoxStore::ReadBlockOnDemand(int b)
{
    if (cache_->Holds(b) || LockHeld())
        return cache_->Block(b);
    // A block read from the file must be the block the rows were numbered
    // by: the file's stamp and header (its change counter) are looked at
    // first, and a change of another program since the table was read
    // gives up the reading under way (the cursor reads the table again
    // and runs it anew) instead of reading a block under another's rows.
    // The shared lock keeps a post of another program out of the read
    // when it can be had at once; else the look after the read tells.
    const bool locked = db_.TryLock(false);
    const bool changed = ChangedOnDisk();
    const char* p = changed ? nullptr : cache_->Block(b);
    if (locked)
        db_.Unlock();
    if (changed || (!locked && ChangedOnDisk())) {
        ReadWholeAtNextLook();
        throw ERowsMoved(*this, path_);
    }
    return p;
}

const char* TParadoxStore::RecordOnDemand(size_t i)
{
    const int b = static_cast<int>(place_[i]);
    const char* p = ReadBlockOnDemand(b);
    const size_t slot = i - firstRow_[static_cast<size_t>(b)];
    if (p && !checked_[static_cast<size_t>(b)]) {
        checked_[static_cast<size_t>(b)] = 1;
        // against the entries the rows were numbered by (a change of this
        // store since does not touch a block whose rows are read so)
        const IndexEntries& indexed = Indexed();
        const size_t entry = entryOf_[static_cast<size_t>(b)];
        const int next = entry + 1 < indexed.Size() ? indexed.blocks[entry + 1] : 0;
        const bool asIndexed = GetU16(p) == next && GetI16(p + 4) == (indexed.counts[entry] - 1) * header_.recordSize
                               && std::memcmp(p + kBlockHeader, indexed.Key(entry), static_cast<size_t>(KeyLength())) == 0;
        if (!asIndexed && db_.Stamp() == stamp_) {
            checked_[static_cast<size_t>(b)] = 2;
            // Damage, a crash's lag or an index that does not match: the
            // table is read whole at the next look, at the latest when it
            // is closed (a writable open then mends what it may), and
            // damage is known as the whole reading knows it.
            ReadWholeAtNextLook();
            mendAtClose_ = true;
            damage_ = DamageOfWholeReading();
        }
    }
    // Until that next look the rows are those the index gave, their bytes
    // where the block keeps them (so that a search under way stays in key
    // order); a block the file does not hold gives blank rows.
    if (!p || slot >= static_cast<size_t>(header_.RecordsPerBlock()))
        return blank_.data();
    return p + kBlockHeader + slot * static_cast<size_t>(header_.recordSize);
}

bool TParadoxStore::ListRows(int b)
{
    if (b == 0 || RowsListed(b))
        return true;
    MarkListed(b);
    Block& block = blocks_[static_cast<size_t>(b)];
    const TRowId first = firstRow_[static_cast<size_t>(b)];
    const int count = IndexedCount(b);
    block.rows.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TRowId r = first + static_cast<TRowId>(i);
        block.rows[static_cast<size_t>(i)] = r;
        (void)records_.Slot(r); // held from here on: the change may move it
    }
    return checked_[static_cast<size_t>(b)] != 2;
}

void TParadoxStore::ListRowsOrFail(int b)
{
    if (!ListRows(b))
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             damage_.isEmpty() ? QStringLiteral("Řetěz bloků tabulky %1 je poškozen.").arg(path_) : damage_);
}

bool TParadoxStore::ReadyToChange(TRowId row, int how, TRowId predecessor)
{
    if (!onDemand_)
        return true;
    // The blocks a change may touch: the row's own, and when it leaves,
    // those around it (an emptied block is unlinked, the first block takes
    // over the next one's rows); where a row enters, the block of its
    // predecessor and the next one (a full block is split).
    std::vector<int> touched;
    const auto neighbours = [&](int b, int after) {
        touched.push_back(b);
        for (int i = 0; i < after && b != 0; ++i)
            touched.push_back(b = blocks_[static_cast<size_t>(b)].next);
    };
    if (row != kNoRow) {
        const int b = static_cast<int>(place_[row]);
        if (how & kRowLeaves) {
            touched.push_back(blocks_[static_cast<size_t>(b)].prev);
            neighbours(b, 2);
        } else {
            touched.push_back(b);
        }
    }
    if (how & kRowEnters)
        neighbours(predecessor == kNoRow ? header_.firstBlock : static_cast<int>(place_[predecessor]), 1);
    bool ready = true;
    for (int b : touched)
        ready = ListRows(b) && ready;
    return ready;
}

bool TParadoxStore::RowsAlongChain(std::vector<TRowId>& ids) const
{
    if (!onDemand_)
        return false;
    ids.clear();
    size_t steps = 0;
    for (int b = header_.firstBlock; b != 0; b = blocks_[static_cast<size_t>(b)].next) {
        if (++steps > blocks_.size() || static_cast<size_t>(b) >= blocks_.size())
            return false;
        if (RowsListed(b)) {
            const auto& rows = blocks_[static_cast<size_t>(b)].rows;
            ids.insert(ids.end(), rows.begin(), rows.end());
        } else {
            for (int i = 0; i < IndexedCount(b); ++i)
                ids.push_back(firstRow_[static_cast<size_t>(b)] + static_cast<TRowId>(i));
        }
    }
    return true;
}

QString TParadoxStore::DamageOfWholeReading() const
{
    TParadoxStore whole(path_, passwords_);
    whole.wholeOnly_ = true;
    try {
        whole.LoadAll();
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
    return whole.damage_;
}

bool TParadoxStore::ReloadChangedParts()
{
    // Another program's change usually rewrote a few blocks: the blocks
    // whose records are as they were keep their rows (no decoding, no
    // indexing); only the rows of the others are exchanged.
    if (encrypted_ || onDemand_ || !damage_.isEmpty() || !db_.IsOpen() || !db_.SameFileAs(StampOf(path_)) || BatchJournalExists(path_))
        return false;
    Header h;
    try {
        h = ParseHeader(ReadHeaderBlock(db_), path_);
    } catch (const EDatabaseError&) {
        return false;
    }
    if (h.recordSize != header_.recordSize || h.headerSize != header_.headerSize || h.blockSizeCode != header_.blockSizeCode
        || h.fileType != header_.fileType || h.keyFields != header_.keyFields || h.fields.size() != header_.fields.size()
        || h.raw.mid(0x58) != header_.raw.mid(0x58))
        return false;
    for (size_t i = 0; i < h.fields.size(); ++i)
        if (h.fields[i].type != header_.fields[i].type || h.fields[i].length != header_.fields[i].length)
            return false;
    const Header before = header_;
    std::vector<Block> previous = std::move(blocks_);
    header_ = h;
    TLoadedRows fresh;
    try {
        TBlockWindow window(db_, h);
        fresh = LoadBlocks(window, &previous);
    } catch (const EDatabaseError&) {
        header_ = before;
        blocks_ = std::move(previous);
        return false;
    }
    if (static_cast<qint64>(fresh.Size()) + keptRecords_ + 1 < header_.numRecords
        || static_cast<qint64>(fresh.Size()) + keptRecords_ > header_.numRecords + 1 || HeaderCountsStale(static_cast<size_t>(recordCount_))) {
        // damage or a crash's lag: the whole reading decides what to do
        header_ = before;
        blocks_ = std::move(previous);
        return false;
    }
    stamp_ = db_.Stamp();
    std::vector<TRowId> gone;
    for (size_t b = 0; b < previous.size(); ++b)
        if (!previous[b].rows.empty() && (b >= blocks_.size() || blocks_[b].rows.empty()))
            gone.insert(gone.end(), previous[b].rows.begin(), previous[b].rows.end());
    const std::vector<TRowId> ids = ExchangeRows(gone, fresh);
    for (size_t i = 0; i < ids.size(); ++i)
        blocks_[place_[ids[i]]].rows.push_back(ids[i]);
    fileOrder_.clear();
    size_t steps = 0;
    for (int b = header_.firstBlock; b != 0 && ++steps < blocks_.size(); b = blocks_[static_cast<size_t>(b)].next)
        fileOrder_.insert(fileOrder_.end(), blocks_[static_cast<size_t>(b)].rows.begin(), blocks_[static_cast<size_t>(b)].rows.end());
    memo_.Close();
    memo_.Open(writable_);
    if (keyFields_ > 0)
        LoadIndexFile();
    AdoptLoadedEntries();
    chainChanges_.clear();
    dirty_.clear();
    touched_.clear();
    return true;
}

void TParadoxStore::AdoptLoadedEntries()
{
    // The entries just read are the index's entries; when the .PX on disk
    // gives them, its tree takes the posts from here.
    entries_ = std::move(loadedEntries_);
    entries_.keyLength = KeyLength();
    entriesValid_ = keyFields_ > 0;
    loadedEntries_ = IndexEntries();
    tree_.Clear();
    if (keyFields_ > 0 && !pxImage_.isEmpty() && IndexFileMatches(entries_))
        tree_.Read(indexHeader_, pxImage_);
}

bool TParadoxStore::KeepCopy(const QString& path, const QByteArray& bytes)
{
    // The file a repair changes is kept beside it ("NAME.DB~", "NAME.PX~").
    try {
        const QString copy = path + QLatin1Char('~');
        ReplaceFileAtomically(WriteBeside(copy, bytes), copy);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TParadoxStore::HeaderCountsStale(size_t records) const
{
    // The counts a crash between a block and the header may have left stale.
    const Header before = ParseHeader(header_.raw, path_);
    return before.numRecords != static_cast<qint64>(records) || before.firstBlock != header_.firstBlock
           || before.lastBlock != header_.lastBlock || before.fileBlocks != header_.fileBlocks
           || before.usedBlocks != header_.fileBlocks - freeBlocks_ || before.firstFreeBlock != header_.firstFreeBlock;
}

void TParadoxStore::RepairHeader(size_t records)
{
    if (!HeaderCountsStale(records))
        return;
    header_.numRecords = static_cast<qint64>(records);
    header_.usedBlocks = header_.fileBlocks - freeBlocks_;
    if (!KeepCopy(path_, db_.ReadAll()))
        return;
    StoreCounts(header_);
    db_.WriteAt(0, header_.raw.constData(), 0x58);
    stamp_ = db_.Stamp();
}

TLoadedRows TParadoxStore::LoadBlocks(TBlockWindow& window, const std::vector<Block>* previous)
{
    const int inFile = window.BlocksInFile();
    const int maxBlock = std::min(0xFFFF, std::max(header_.fileBlocks, inFile));
    blocks_.assign(static_cast<size_t>(maxBlock) + 1, Block());
    const int perBlock = header_.RecordsPerBlock();
    std::vector<bool> seen(static_cast<size_t>(maxBlock) + 1, false);
    keptRecords_ = 0;
    if (header_.numRecords > static_cast<qint64>(inFile) * perBlock)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Soubor %1 je poškozen: hlavička uvádí %2 záznamů, bloky souboru jich pojmou nejvýš %3.")
                                 .arg(path_)
                                 .arg(header_.numRecords)
                                 .arg(static_cast<qint64>(inFile) * perBlock));
    TLoadedRows rows(static_cast<size_t>(header_.recordSize));
    rows.records.Reserve(static_cast<size_t>(header_.numRecords));
    rows.places.reserve(static_cast<size_t>(header_.numRecords));
    loadedEntries_.Clear();
    loadedEntries_.keyLength = KeyLength();
    int last = 0;
    for (int b = header_.firstBlock; b != 0;) {
        if (b > inFile || seen[static_cast<size_t>(b)])
            break; // a chain cut short by a crash: keep what was reached
        seen[static_cast<size_t>(b)] = true;
        const char* p = window.Block(b);
        if (!p)
            break;
        Block& block = blocks_[static_cast<size_t>(b)];
        block.next = GetU16(p);
        block.prev = last;
        // A block holds add / recordSize + 1 records; a size that is no such
        // count is damage, and none of the block's bytes become rows.
        const int add = GetI16(p + 4);
        const bool sizeValid = add < 0 || (add % header_.recordSize == 0 && add / header_.recordSize < perBlock);
        const int count = add < 0 || !sizeValid ? 0 : add / header_.recordSize + 1;
        const auto unchanged = [&] {
            if (!previous || static_cast<size_t>(b) >= previous->size())
                return false;
            const std::vector<TRowId>& was = (*previous)[static_cast<size_t>(b)].rows;
            if (was.size() != static_cast<size_t>(count))
                return false;
            for (int i = 0; i < count; ++i)
                if (std::memcmp(records_.Slot(was[static_cast<size_t>(i)]), p + kBlockHeader + i * header_.recordSize,
                                static_cast<size_t>(header_.recordSize)) != 0)
                    return false;
            return true;
        };
        if (unchanged()) {
            block.rows = (*previous)[static_cast<size_t>(b)].rows;
            keptRecords_ += count;
        } else {
            rows.AddRun(p + kBlockHeader, static_cast<size_t>(count), static_cast<TPlace>(b));
        }
        if (count > 0 && keyFields_ > 0)
            loadedEntries_.Add(p + kBlockHeader, b, count);
        last = b;
        b = block.next;
        if (b > inFile)
            block.next = 0;
    }
    if (last != 0)
        blocks_[static_cast<size_t>(last)].next = 0;
    header_.lastBlock = last;
    if (last == 0)
        header_.firstBlock = 0;
    // The free list as the file keeps it.
    freeBlocks_ = 0;
    int freeHead = 0;
    int* link = &freeHead;
    for (int b = header_.firstFreeBlock; b != 0 && b <= inFile && !seen[static_cast<size_t>(b)];) {
        seen[static_cast<size_t>(b)] = true;
        *link = b;
        const char* p = window.Block(b);
        if (!p)
            break;
        const int next = GetU16(p);
        blocks_[static_cast<size_t>(b)].next = 0;
        link = &blocks_[static_cast<size_t>(b)].next;
        ++freeBlocks_;
        b = next;
    }
    header_.firstFreeBlock = freeHead;
    header_.fileBlocks = std::max(header_.fileBlocks, last);
    recordCount_ = static_cast<qint64>(rows.Size()) + keptRecords_;
    return rows;
}

void TParadoxStore::AfterLoad()
{
    if (encrypted_ || onDemand_)
        return;
    for (auto& b : blocks_)
        b.rows.clear();
    for (TRowId r : fileOrder_)
        blocks_[place_[r]].rows.push_back(r);
    chainChanges_.clear();
}

bool TParadoxStore::ChangedOnDisk() const
{
    const TFileStamp now = StampOf(path_);
    if (!(now == stamp_))
        return true;
    return db_.ReadAt(0, 0x58) != header_.raw.left(0x58);
}

QVariant TParadoxStore::Decode(std::string_view record, int column) const
{
    const Field& f = header_.fields[static_cast<size_t>(column)];
    const char* data = record.data() + columns_[static_cast<size_t>(column)].offset;
    const TFieldType type = columns_[static_cast<size_t>(column)].def.DataType;
    if (!IsBlobType(type))
        return DecodeValue(f, data, header_.TextCodePage());
    QByteArray bytes;
    if (encrypted_) {
        const BlobRef ref = ReadBlobRef(f, data);
        if (ref.offset == 0)
            bytes = ref.length == 0 ? QByteArray() : QByteArray(data, std::min<int>(static_cast<int>(ref.length), f.length - kMemoTail));
        else
            bytes = encryptedBlobs_.count(ref.offset) ? encryptedBlobs_.at(ref.offset) : QByteArray();
    } else {
        bytes = memo_.Read(f, data);
    }
    if (bytes.isNull())
        return {};
    if (IsTextType(type))
        return platform::Decode(bytes, header_.TextCodePage());
    return bytes;
}

// A value outside the blobs is null exactly when its bytes are blank (as
// DecodeValue reads them).
bool TParadoxStore::IsNullIn(std::string_view record, int column) const
{
    if (IsBlobType(columns_[static_cast<size_t>(column)].def.DataType))
        return TTableStore::IsNullIn(record, column);
    const Field& f = header_.fields[static_cast<size_t>(column)];
    return IsBlank(record.data() + columns_[static_cast<size_t>(column)].offset, f.length);
}

std::optional<double> TParadoxStore::NumberIn(std::string_view record, int column) const
{
    const Field& f = header_.fields[static_cast<size_t>(column)];
    if (!IsPlainNumber(f.type))
        return TTableStore::NumberIn(record, column);
    const char* data = record.data() + columns_[static_cast<size_t>(column)].offset;
    if (IsBlank(data, f.length))
        return std::nullopt;
    return DecodePlainNumber(f, data);
}

QString TParadoxStore::TextIn(std::string_view record, int column) const
{
    const Field& f = header_.fields[static_cast<size_t>(column)];
    if (f.type != kAlpha)
        return TTableStore::TextIn(record, column);
    // the text DecodeValue reads, up to its first zero byte
    const char* data = record.data() + columns_[static_cast<size_t>(column)].offset;
    if (IsBlank(data, f.length))
        return {};
    int n = 0;
    while (n < f.length && data[n] != 0)
        ++n;
    return platform::Decode(data, n, header_.TextCodePage());
}

void TParadoxStore::AppendKey(std::string_view record, int column, std::string& out) const
{
    const Field& f = header_.fields[static_cast<size_t>(column)];
    const char* data = record.data() + columns_[static_cast<size_t>(column)].offset;
    if (f.type == kAlpha) {
        collation_->AppendBytes(data, f.length, out);
        return;
    }
    if (IsPlainNumber(f.type)) {
        // the key AppendValueKey makes of the decoded value
        if (IsBlank(data, f.length))
            AppendBlankNumberKey(out);
        else
            AppendNumberKey(DecodePlainNumber(f, data), out);
        return;
    }
    TTableStore::AppendKey(record, column, out);
}

std::string TParadoxStore::Encode(const std::vector<QVariant>& values, const std::string* old)
{
    std::string record(static_cast<size_t>(header_.recordSize), '\0');
    const CodePage page = header_.TextCodePage();
    static const QVariant kNull;
    for (size_t c = 0; c < columns_.size(); ++c) {
        const Field& f = header_.fields[c];
        const TColumn& col = columns_[c];
        char* out = record.data() + col.offset;
        const QVariant& v = c < values.size() ? values[c] : kNull;
        if (IsBlobType(col.def.DataType)) {
            if (old && Decode(*old, static_cast<int>(c)) == v) {
                std::memcpy(out, old->data() + col.offset, static_cast<size_t>(col.length));
                continue;
            }
            const QByteArray bytes = v.isNull() ? QByteArray()
                                     : IsTextType(col.def.DataType) ? platform::Encode(v.toString(), page)
                                                                    : v.toByteArray();
            memo_.Write(f, bytes, out);
            continue;
        }
        if (f.type == kAutoInc) {
            if (v.isNull() && old) {
                std::memcpy(out, old->data() + col.offset, static_cast<size_t>(col.length));
                continue;
            }
            const QVariant number = v.isNull() ? QVariant(header_.autoInc + 1) : v;
            EncodeValue(f, number, out, page);
            header_.autoInc = std::max<qint32>(header_.autoInc, number.toInt());
            continue;
        }
        EncodeValue(f, v, out, page);
    }
    return record;
}

void TParadoxStore::ReleaseOutside(const std::string& oldRecord, const std::string* newRecord)
{
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (!IsBlobType(columns_[c].def.DataType))
            continue;
        const Field& f = header_.fields[c];
        const char* oldData = oldRecord.data() + columns_[c].offset;
        const BlobRef oldRef = ReadBlobRef(f, oldData);
        if (oldRef.offset == 0)
            continue;
        if (newRecord && ReadBlobRef(f, newRecord->data() + columns_[c].offset).offset == oldRef.offset)
            continue;
        if (deferring_) {
            releases_.emplace_back(c, std::string(oldData, static_cast<size_t>(f.length)));
            continue;
        }
        try {
            memo_.Release(f, oldData);
        } catch (const EDatabaseError&) {
            // a block that cannot be marked free stays allocated
        }
    }
}

int TParadoxStore::KeyLength() const
{
    int n = 0;
    for (int i = 0; i < keyFields_; ++i)
        n += header_.fields[static_cast<size_t>(i)].length;
    return n;
}

int TParadoxStore::AllocateBlock()
{
    int b;
    if (header_.firstFreeBlock != 0) {
        b = header_.firstFreeBlock;
        header_.firstFreeBlock = blocks_[static_cast<size_t>(b)].next;
        --freeBlocks_;
    } else {
        if (header_.fileBlocks >= 0xFFFF)
            throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Tabulka %1 je plná.").arg(path_));
        b = ++header_.fileBlocks;
        if (static_cast<size_t>(b) >= blocks_.size())
            blocks_.resize(static_cast<size_t>(b) + 1);
    }
    blocks_[static_cast<size_t>(b)] = Block();
    MarkListed(b);
    return b;
}

void TParadoxStore::FreeBlock(int b)
{
    ListRowsOrFail(b); // as indexed before it goes
    Block& block = blocks_[static_cast<size_t>(b)];
    block = Block();
    block.next = header_.firstFreeBlock;
    header_.firstFreeBlock = b;
    ++freeBlocks_;
    Touch(b);
}

void TParadoxStore::Touch(int block)
{
    if (block == 0)
        return;
    ListRowsOrFail(block); // the block is written whole
    if (static_cast<size_t>(block) >= touched_.size())
        touched_.resize(static_cast<size_t>(block) + 1, 0);
    if (!touched_[static_cast<size_t>(block)]) {
        touched_[static_cast<size_t>(block)] = 1;
        dirty_.push_back(block);
    }
}

void TParadoxStore::PlaceRow(TRowId row, TRowId predecessor)
{
    ++recordCount_;
    const size_t capacity = static_cast<size_t>(header_.RecordsPerBlock());
    if (header_.firstBlock == 0) {
        const int b = AllocateBlock();
        blocks_[static_cast<size_t>(b)].rows.push_back(row);
        place_[row] = static_cast<TPlace>(b);
        header_.firstBlock = header_.lastBlock = b;
        Touch(b);
        chainChanges_.push_back({true, b, 0});
        return;
    }
    int target;
    size_t pos;
    if (keyFields_ == 0) {
        target = header_.lastBlock;
        pos = blocks_[static_cast<size_t>(target)].rows.size();
    } else if (predecessor == kNoRow) {
        target = header_.firstBlock;
        pos = 0;
    } else {
        target = static_cast<int>(place_[predecessor]);
        ListRowsOrFail(target);
        const auto& rows = blocks_[static_cast<size_t>(target)].rows;
        const auto it = std::find(rows.begin(), rows.end(), predecessor);
        if (it == rows.end())
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Řetěz bloků tabulky %1 je poškozen.").arg(path_));
        pos = static_cast<size_t>(it - rows.begin()) + 1;
    }
    ListRowsOrFail(target);
    if (blocks_[static_cast<size_t>(target)].rows.size() < capacity) {
        auto& rows = blocks_[static_cast<size_t>(target)].rows;
        if (rows.empty())
            entriesValid_ = false; // the only block, emptied before, gets rows again
        rows.insert(rows.begin() + static_cast<long>(pos), row);
        place_[row] = static_cast<TPlace>(target);
        Touch(target);
        return;
    }
    const int n = AllocateBlock(); // may grow blocks_: take references after it
    Block& t = blocks_[static_cast<size_t>(target)];
    Block& nb = blocks_[static_cast<size_t>(n)];
    if (target == header_.lastBlock && pos == t.rows.size()) {
        nb.rows.push_back(row);
        place_[row] = static_cast<TPlace>(n);
    } else {
        const size_t half = (t.rows.size() + 1) / 2;
        nb.rows.assign(t.rows.begin() + static_cast<long>(half), t.rows.end());
        t.rows.resize(half);
        if (pos <= half) {
            t.rows.insert(t.rows.begin() + static_cast<long>(pos), row);
            place_[row] = static_cast<TPlace>(target);
        } else {
            nb.rows.insert(nb.rows.begin() + static_cast<long>(pos - half), row);
            place_[row] = static_cast<TPlace>(n);
        }
        for (TRowId r : nb.rows)
            place_[r] = static_cast<TPlace>(n);
    }
    nb.next = t.next;
    nb.prev = target;
    t.next = n;
    chainChanges_.push_back({true, n, target});
    Touch(n); // the new block first: until the block before it links to it, it is unused
    Touch(target);
    LinkBack(nb.next, n);
}

void TParadoxStore::LinkBack(int block, int prev)
{
    if (block != 0) {
        blocks_[static_cast<size_t>(block)].prev = prev;
        Touch(block);
    } else {
        header_.lastBlock = prev;
    }
}

void TParadoxStore::UnplaceRow(TRowId row)
{
    --recordCount_;
    const int b = static_cast<int>(place_[row]);
    ListRowsOrFail(b);
    Block& block = blocks_[static_cast<size_t>(b)];
    block.rows.erase(std::find(block.rows.begin(), block.rows.end(), row));
    if (!block.rows.empty()) {
        Touch(b);
        return;
    }
    if (block.prev == 0 && block.next == 0) {
        // The last row gone: the table has no data block, as a new one.
        header_.firstBlock = header_.lastBlock = 0;
        chainChanges_.push_back({false, b, 0});
        FreeBlock(b);
        return;
    }
    if (block.prev == 0) {
        // The first block never goes to the free list: it takes over the
        // records of the block after it, which is freed instead.
        const int donor = block.next;
        ListRowsOrFail(donor);
        Block& d = blocks_[static_cast<size_t>(donor)];
        block.rows = std::move(d.rows);
        for (TRowId r : block.rows)
            place_[r] = static_cast<TPlace>(b);
        block.next = d.next;
        Touch(b);
        LinkBack(block.next, b);
        chainChanges_.push_back({false, donor, 0});
        FreeBlock(donor);
        return;
    }
    const int prev = block.prev;
    const int next = block.next;
    blocks_[static_cast<size_t>(prev)].next = next;
    Touch(prev);
    LinkBack(next, prev);
    chainChanges_.push_back({false, b, 0});
    FreeBlock(b);
}

void TParadoxStore::WriteBlock(int b)
{
    const Block& block = blocks_[static_cast<size_t>(b)];
    QByteArray image(header_.BlockSize(), '\0');
    char* p = image.data();
    PutU16(p, block.next);
    PutU16(p + 2, block.prev);
    PutU16(p + 4, (static_cast<int>(block.rows.size()) - 1) * header_.recordSize);
    char* rec = p + kBlockHeader;
    for (TRowId r : block.rows) {
        std::memcpy(rec, records_[r].data(), static_cast<size_t>(header_.recordSize));
        rec += header_.recordSize;
    }
    db_.WriteAt(BlockOffset(b), image);
}

void TParadoxStore::Flush()
{
    if (deferring_)
        return; // the batch writes what waits at its end
    if (!secondaryRemoved_) {
        // Secondary indexes of another program no longer match once the
        // data change; the engine refuses a table whose index is out of
        // date, while it opens one without them.
        RemoveSecondaryIndexes(path_);
        secondaryRemoved_ = true;
    }
    treeApplied_ = false;
    if (keyFields_ > 0) {
        treeApplied_ = ApplyTreeChanges();
        entriesValid_ = false; // the tree is the index now
        if (!treeApplied_) {
            tree_.Clear();
            RebuildEntries();
        }
    }
    chainChanges_.clear();
    const std::vector<int> blocks = std::move(dirty_);
    dirty_.clear();
    for (int b : blocks)
        touched_[static_cast<size_t>(b)] = 0;
    // What the change overwrites, put back when a later write fails (a full
    // disk while the index grows): a post that reports failure leaves
    // nothing behind.
    const qint64 size = db_.Size();
    const QByteArray oldHeader = header_.raw.left(0x58); // as on disk: checked before the change
    std::vector<std::pair<int, QByteArray>> before;
    for (int b : blocks)
        if (BlockOffset(b) < size)
            before.emplace_back(b, db_.ReadAt(BlockOffset(b), header_.BlockSize()));
    try {
        header_.numRecords = recordCount_;
        header_.usedBlocks = header_.fileBlocks - freeBlocks_;
        StoreCounts(header_);
        if (journaling_)
            WriteJournal(size, oldHeader, before);
        for (int b : blocks)
            WriteBlock(b);
        db_.WriteAt(0, header_.raw.constData(), 0x58);
        WriteIndexFile();
        if (journaling_)
            SyncFiles();
    } catch (...) {
        try {
            db_.WriteAt(0, oldHeader);
            for (const auto& [b, bytes] : before)
                db_.WriteAt(BlockOffset(b), bytes);
            db_.Truncate(size);
        } catch (const EDatabaseError&) {
            // the store reads the file again before its next change
        }
        throw;
    }
    stamp_ = db_.Stamp();
}

void TParadoxStore::WriteJournal(qint64 size, const QByteArray& oldHeader, const std::vector<std::pair<int, QByteArray>>& before)
{
    TBatchJournal journal;
    RecordTableIdentity(journal, path_, db_);
    journal.oldHeader = oldHeader;
    journal.newHeader = header_.raw.left(0x58);
    journal.dbSize = size;
    for (const auto& [b, bytes] : before)
        journal.dbBlocks.emplace_back(BlockOffset(b), bytes);
    journal.pxSize = keyFields_ == 0 ? kJournalWithoutIndex : pxFile_.IsOpen() ? pxImage_.size() : -1;
    if (keyFields_ > 0)
        journal.px = pxImage_;
    journal.mark = BatchMark();
    journal.batch = BatchId();
    WriteBatchJournal(path_, journal);
}

void TParadoxStore::SyncFiles()
{
    db_.Sync();
    pxFile_.Sync();
    memo_.Sync();
}

void TParadoxStore::WriteDeferred()
{
    deferring_ = false;
    if (dirty_.empty() && chainChanges_.empty())
        return; // the batch changed nothing here
    journaling_ = true;
    try {
        Flush();
    } catch (...) {
        journaling_ = false;
        throw;
    }
    journaling_ = false;
}

void TParadoxStore::ForgetBatchJournal()
{
    for (const auto& [column, oldData] : releases_) {
        try {
            memo_.Release(header_.fields[column], oldData.data());
        } catch (const EDatabaseError&) {
            // a block that cannot be marked free stays allocated
        }
    }
    releases_.clear();
    RemoveBatchJournal(path_);
}

void TParadoxStore::UndoBatchWrites()
{
    if (const std::optional<TBatchJournal> journal = ReadBatchJournal(path_))
        UndoFromJournal(*journal, db_, pxPath_);
    RemoveBatchJournal(path_);
}

void TParadoxStore::DiscardDeferred()
{
    deferring_ = false;
    dirty_.clear();
    touched_.clear();
    chainChanges_.clear();
    releases_.clear();
}

void TParadoxStore::WriteInsert(TRowId row, TRowId predecessor)
{
    PlaceRow(row, predecessor);
    Flush();
}

void TParadoxStore::WriteUpdate(TRowId row, const std::string&, bool moved, TRowId predecessor)
{
    if (moved) {
        UnplaceRow(row);
        PlaceRow(row, predecessor);
    } else {
        Touch(static_cast<int>(place_[row]));
    }
    Flush();
}

void TParadoxStore::WriteRemove(TRowId row)
{
    UnplaceRow(row);
    Flush();
}

void TParadoxStore::WriteEmpty()
{
    Header h = header_;
    Files files = BuildFiles(h, {});
    const QByteArray memo = TMemoFile::EmptyFile();
    TFile emptied;
    ReplaceTableFiles(path_, files, QFileInfo::exists(memo_.Path()) ? &memo : nullptr, &emptied);
    memo_.Close();
    pxFile_.Close();
    // The new file, locked, takes the old one's place; the old file's lock
    // goes when `emptied` closes it.
    db_.Swap(emptied);
    const QByteArray bytes = db_.ReadAll();
    header_ = ParseHeader(bytes, path_);
    blocks_.assign(1, Block());
    freeBlocks_ = 0;
    recordCount_ = 0;
    entriesValid_ = false;
    tree_.Clear();
    chainChanges_.clear();
    memo_.Open(writable_);
    pxImage_.clear();
    if (keyFields_ > 0) {
        pxFile_.Open(pxPath_, true);
        pxImage_ = pxFile_.ReadAll();
        indexHeader_ = ParseHeader(pxImage_, pxPath_);
    }
    stamp_ = db_.Stamp();
}

void TParadoxStore::RebuildEntries()
{
    if (onDemand_ && indexed_.Size() == 0)
        indexed_ = std::move(entries_); // the rows not read yet were numbered by them
    entries_.Clear();
    entries_.keyLength = KeyLength();
    size_t steps = 0;
    for (int b = header_.firstBlock; b != 0; b = blocks_[static_cast<size_t>(b)].next) {
        if (++steps > blocks_.size() || static_cast<size_t>(b) >= blocks_.size())
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Řetěz bloků tabulky %1 je poškozen.").arg(path_));
        if (!RowsListed(b)) {
            // rows read on demand, the block as the open numbered it
            entries_.Add(records_[firstRow_[static_cast<size_t>(b)]].data(), b, IndexedCount(b));
            continue;
        }
        const Block& block = blocks_[static_cast<size_t>(b)];
        if (block.rows.empty())
            continue;
        entries_.Add(records_[block.rows.front()].data(), b, static_cast<int>(block.rows.size()));
    }
    entriesValid_ = true;
}

bool TParadoxStore::ApplyTreeChanges()
{
    if (!tree_.Valid())
        return false;
    for (const ChainChange& c : chainChanges_)
        if (!(c.inserted ? tree_.InsertAfter(c.block, c.after) : tree_.Remove(c.block)))
            return false;
    for (int b : dirty_) {
        const Block& block = blocks_[static_cast<size_t>(b)];
        if (!block.rows.empty() && !tree_.Set(b, records_[block.rows.front()].data(), static_cast<int>(block.rows.size())))
            return false;
    }
    return true;
}

const IndexEntries& TParadoxStore::CurrentEntries()
{
    if (!entriesValid_)
        RebuildEntries();
    return entries_;
}

void TParadoxStore::WriteIndexFile()
{
    if (keyFields_ == 0)
        return;
    const TFileStamp onDisk = StampOf(pxPath_);
    if (!pxFile_.IsOpen() || onDisk.inode != pxFile_.Stamp().inode) {
        // missing or replaced by another program: write it whole
        RepairIndexFile(CurrentEntries(), false);
        tree_.Read(indexHeader_, pxImage_);
        return;
    }
    if (treeApplied_ && tree_.Valid()) {
        WriteTreeBlocks();
        return;
    }
    Header h = indexHeader_;
    RenderPrimaryIndex(h, CurrentEntries(), renderedIndex_);
    const QByteArray& image = renderedIndex_;
    const int hs = h.headerSize;
    const int bs = h.BlockSize();
    bool changed = image.size() != pxImage_.size();
    const qsizetype blocks = (image.size() - hs) / bs;
    std::vector<qsizetype> written;
    try {
        for (qsizetype b = 0; b < blocks; ++b) {
            const qsizetype at = hs + b * bs;
            if (at + bs <= pxImage_.size() && std::memcmp(image.constData() + at, pxImage_.constData() + at, static_cast<size_t>(bs)) == 0)
                continue;
            written.push_back(at);
            pxFile_.WriteAt(at, image.constData() + at, bs);
            changed = true;
        }
        if (!changed && std::memcmp(image.constData(), pxImage_.constData(), 0x2D) == 0) {
            tree_.Read(indexHeader_, pxImage_);
            return; // only the change count would differ
        }
        pxFile_.WriteAt(0, image.constData(), hs);
        if (image.size() < pxImage_.size())
            pxFile_.Truncate(image.size());
    } catch (...) {
        // back to the index as it was (pxImage_), as the data are put back
        try {
            for (qsizetype at : written)
                if (at + bs <= pxImage_.size())
                    pxFile_.WriteAt(at, pxImage_.constData() + at, bs);
            pxFile_.WriteAt(0, pxImage_.constData(), std::min<qsizetype>(hs, pxImage_.size()));
            pxFile_.Truncate(pxImage_.size());
        } catch (const EDatabaseError&) {
        }
        throw;
    }
    pxImage_.swap(renderedIndex_); // the old image's buffer is reused next time
    indexHeader_ = h;
    tree_.Read(indexHeader_, pxImage_);
}

void TParadoxStore::WriteTreeBlocks()
{
    Header h = indexHeader_;
    std::map<int, QByteArray> before;
    const QByteArray oldHeader = pxImage_.left(h.headerSize);
    const qsizetype oldSize = pxImage_.size();
    const std::vector<int> blocks = tree_.Render(h, pxImage_, before);
    const int bs = h.BlockSize();
    auto offset = [&](int number) { return h.headerSize + static_cast<qint64>(number - 1) * bs; };
    const bool counts = std::memcmp(pxImage_.constData(), oldHeader.constData(), 0x2D) != 0;
    std::vector<int> written;
    try {
        for (int number : blocks) {
            written.push_back(number);
            pxFile_.WriteAt(offset(number), pxImage_.constData() + offset(number), bs);
        }
        if (counts)
            pxFile_.WriteAt(0, pxImage_.constData(), h.headerSize);
        else
            std::memcpy(pxImage_.data(), oldHeader.constData(), static_cast<size_t>(h.headerSize)); // only the change count differs
    } catch (...) {
        // the image and the file back as they were; the tree is read again
        for (const auto& [number, old] : before)
            std::memcpy(pxImage_.data() + offset(number), old.constData(), static_cast<size_t>(bs));
        pxImage_.truncate(oldSize);
        std::memcpy(pxImage_.data(), oldHeader.constData(), static_cast<size_t>(h.headerSize));
        tree_.Clear();
        try {
            for (int number : written)
                if (before.count(number))
                    pxFile_.WriteAt(offset(number), before[number].constData(), bs);
            pxFile_.WriteAt(0, oldHeader.constData(), h.headerSize);
            pxFile_.Truncate(oldSize);
        } catch (const EDatabaseError&) {
        }
        throw;
    }
    if (counts)
        indexHeader_ = h;
}

bool TParadoxStore::IndexFileMatches(const IndexEntries& expected) const
{
    Header h;
    if (!IndexFileHeader(h))
        return false;
    if (expected.Size() == 0)
        return h.numRecords == 0;
    IndexEntries found;
    return ReadIndexEntries(h, found, expected.Size()) && found == expected;
}

bool TParadoxStore::IndexFileHeader(Header& h) const
{
    if (pxImage_.size() < 0x58)
        return false;
    try {
        h = ParseHeader(pxImage_, pxPath_);
    } catch (const EDatabaseError&) {
        return false;
    }
    return h.fileType == kFilePrimaryIndex && h.recordSize == KeyLength() + 6;
}

bool TParadoxStore::ReadIndexEntries(const Header& h, IndexEntries& found, size_t most) const
{
    if (h.indexLevels < 1 || h.indexRoot < 1)
        return false;
    const int bs = h.BlockSize();
    const int keyLength = h.recordSize - 6;
    // Entries are read only within their block: a damaged count makes the
    // index stale, never a read past the block.
    const int capacity = (bs - kBlockHeader) / h.recordSize;
    found.Clear();
    found.keyLength = keyLength;
    std::vector<bool> visited(static_cast<size_t>(std::max<qint64>(0, (pxImage_.size() - h.headerSize) / bs)) + 1, false);
    std::vector<int> lastOfLevel(static_cast<size_t>(h.indexLevels) + 1, 0); // the block of each level walked last
    const auto BlockAt = [&](int block) { return h.headerSize + static_cast<qint64>(block - 1) * bs; };
    // Walk the tree from the root down to the level-1 entries, left to right.
    std::function<bool(int, int)> walk = [&](int block, int level) {
        const qint64 at = BlockAt(block);
        if (block < 1 || at + bs > pxImage_.size() || level < 1 || visited[static_cast<size_t>(block)])
            return false;
        visited[static_cast<size_t>(block)] = true;
        const char* p = pxImage_.constData() + at;
        // The blocks of a level are linked left to right, as readers of the
        // index walk them.
        if (static_cast<size_t>(level) >= lastOfLevel.size() || GetU16(p + 2) != lastOfLevel[static_cast<size_t>(level)])
            return false;
        lastOfLevel[static_cast<size_t>(level)] = block;
        const int add = GetI16(p + 4);
        const int count = add < 0 ? 0 : add / h.recordSize + 1;
        if (count > capacity)
            return false;
        for (int i = 0; i < count; ++i) {
            const char* rec = p + kBlockHeader + i * h.recordSize;
            const int child = GetIndexBlock(rec + keyLength);
            if (level == 1)
                found.Add(rec, child, GetIndexShort(rec + keyLength + 2));
            else if (!walk(child, level - 1) || found.Size() > most)
                return false;
        }
        return true;
    };
    if (!walk(h.indexRoot, h.indexLevels) || found.Size() > most)
        return false;
    // Each block links to the next one of its level, the last to none.
    for (size_t level = 1; level < lastOfLevel.size(); ++level)
        for (int b = lastOfLevel[level], next = 0; b != 0; next = b, b = GetU16(pxImage_.constData() + BlockAt(b) + 2))
            if (GetU16(pxImage_.constData() + BlockAt(b)) != next)
                return false;
    return true;
}

void TParadoxStore::LoadIndexFile()
{
    const TFileStamp onDisk = StampOf(pxPath_);
    if (onDisk.size < 0) {
        pxFile_.Close();
        pxImage_.clear();
    } else {
        if (!pxFile_.IsOpen() || !pxFile_.SameFileAs(onDisk))
            pxFile_.Open(pxPath_, writable_);
        pxImage_ = pxFile_.ReadAll();
    }
    if (pxImage_.size() >= 0x58) {
        try {
            indexHeader_ = ParseHeader(pxImage_, pxPath_);
        } catch (const EDatabaseError&) {
            indexHeader_ = Header();
        }
    }
    if (indexHeader_.fileType != kFilePrimaryIndex || indexHeader_.recordSize != KeyLength() + 6
        || indexHeader_.raw.size() != indexHeader_.headerSize)
        indexHeader_ = BuildIndexHeader(header_);
}

void TParadoxStore::RepairIndexFile(const IndexEntries& entries, bool keepCopy)
{
    if (!keepCopy)
        LoadIndexFile();
    if (IndexFileMatches(entries) || !writable_)
        return;
    if (keepCopy && !pxImage_.isEmpty() && !KeepCopy(pxPath_, pxImage_))
        return;
    Header h = indexHeader_;
    QByteArray image;
    RenderPrimaryIndex(h, entries, image);
    const QString temp = WriteBeside(pxPath_, image);
    try {
        ReplaceFileAtomically(temp, pxPath_);
    } catch (const FileError& e) {
        throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
    }
    pxFile_.Open(pxPath_, true);
    pxImage_ = image;
    indexHeader_ = h;
    tree_.Read(indexHeader_, pxImage_);
}

void TParadoxStore::Rewrite(const std::vector<TFieldDef>& defs, const std::vector<int>& source, int keyFields)
{
    // The rows as they are under the lock: a post of another program
    // that landed before it is in the rewritten table.
    if (InBatch())
        throw EDatabaseError(TDbErrorCode::General,
                             QStringLiteral("Tabulku %1 nelze přestavět uvnitř dávky zápisů.").arg(path_));
    TTableLock lock(*this, true);
    ReloadIfChanged();
    ReadWhole();
    CheckWritable();
    const CodePage page = header_.TextCodePage();
    std::vector<Field> fields;
    int recordSize = 0;
    for (size_t j = 0; j < defs.size(); ++j) {
        const int src = source[j];
        Field f = FieldFromDef(defs[j]);
        if (src >= 0) {
            const Field& old = header_.fields[static_cast<size_t>(src)];
            if (columns_[static_cast<size_t>(src)].def.DataType == defs[j].DataType && old.length == f.length) {
                f = old;
                f.name = defs[j].Name;
            }
        }
        fields.push_back(f);
        recordSize += f.length;
    }
    int code = header_.blockSizeCode;
    if ((code * 1024 - kBlockHeader) / recordSize < 1)
        code = BlockSizeCodeFor(recordSize);
    Header h = BuildTableHeader(fields, keyFields, code, LanguageOf(header_), header_.tableName);
    h.autoInc = header_.autoInc;
    auto isBlob = [](std::uint8_t t) { return t == kMemo || t == kFmtMemo || t == kBlob || t == kOle || t == kGraphic; };
    std::vector<std::string> records;
    records.reserve(RowCount());
    for (TRowId r : FileOrder()) {
        std::string out(static_cast<size_t>(recordSize), '\0');
        int offset = 0;
        for (size_t j = 0; j < fields.size(); ++j) {
            const Field& nf = fields[j];
            char* o = out.data() + offset;
            offset += nf.length;
            const int src = source[j];
            if (src < 0)
                continue;
            const Field& of = header_.fields[static_cast<size_t>(src)];
            const char* in = records_[r].data() + columns_[static_cast<size_t>(src)].offset;
            if (of.type == nf.type && of.length == nf.length && of.sizeByte == nf.sizeByte) {
                std::memcpy(o, in, static_cast<size_t>(nf.length));
            } else if (isBlob(of.type) && isBlob(nf.type)) {
                memo_.Write(nf, memo_.Read(of, in), o);
            } else {
                const QVariant v = ConvertValue(defs[j], Decode(records_[r], src));
                if (isBlob(nf.type))
                    memo_.Write(nf, IsTextType(defs[j].DataType) ? platform::Encode(v.toString(), page) : v.toByteArray(), o);
                else
                    EncodeValue(nf, v, o, page);
            }
        }
        records.push_back(std::move(out));
    }
    if (keyFields > 0) {
        auto keyOf = [&](const std::string& rec) {
            std::string key;
            int offset = 0;
            for (int i = 0; i < keyFields; ++i) {
                const Field& f = fields[static_cast<size_t>(i)];
                if (f.type == kAlpha)
                    collation_->AppendBytes(rec.data() + offset, f.length, key);
                else
                    AppendValueKey(defs[static_cast<size_t>(i)].DataType, DecodeValue(f, rec.data() + offset, page), *collation_, key);
                offset += f.length;
            }
            return key;
        };
        std::vector<std::pair<std::string, size_t>> keyed;
        for (size_t i = 0; i < records.size(); ++i)
            keyed.emplace_back(keyOf(records[i]), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> sorted;
        sorted.reserve(records.size());
        for (size_t i = 0; i < keyed.size(); ++i) {
            if (i > 0 && keyed[i].first == keyed[i - 1].first)
                throw EDatabaseError(TDbErrorCode::KeyViolation,
                                     QStringLiteral("Porušení klíče: tabulka %1 má dva záznamy se stejným klíčem.").arg(path_));
            sorted.push_back(std::move(records[keyed[i].second]));
        }
        records = std::move(sorted);
    }
    const Files files = BuildFiles(h, records);
    // A table with rows stays beside as it was ("NAME.DB~", "NAME.PX~"), as
    // for the repairs: its layout is never changed without that copy.
    QFile oldIndex(pxPath_);
    if (!records.empty()
        && (!KeepCopy(path_, db_.ReadAll()) || (oldIndex.open(QIODevice::ReadOnly) && !KeepCopy(pxPath_, oldIndex.readAll()))))
        throw EDatabaseError(TDbErrorCode::FileError,
                             QStringLiteral("Zálohu tabulky %1 nelze zapsat; tabulka zůstala, jak byla.").arg(path_));
    ReplaceTableFiles(path_, files, nullptr);
    RemoveStaleCompanions(path_, true);
}

} // namespace

std::shared_ptr<TTableStore> MakeParadoxStore(const QString& path, const QStringList& passwords)
{
    return std::shared_ptr<TTableStore>(new TParadoxStore(path, passwords));
}

} // namespace platform::db::detail
