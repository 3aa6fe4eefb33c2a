/*
 * Reads and writes dBase tables, both as a store that keeps the rows in memory and as plain
 * streams of text columns. The store keeps a record as the raw text of its columns, without the
 * deletion flag, next to its place in the file; values are decoded and encoded on demand. shapelib
 * reads the structure, creates new files and marks single deletions, while other record writes go
 * straight through the open table file. Writes of a batch are collected first, then written after
 * a journal of the bytes they replace. The streaming appender and readers at the end share the
 * header and code page helpers, but not the store's rows.
 */
#include "platform/db/dbasestore.h"
#include "platform/db/dbasestream.h"

#include "platform/db/batchjournal.h"
#include "platform/db/convert.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>

#include <shapefil.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

namespace platform::db::detail {
namespace dbf {
namespace {

// A memo field holds a block number, which is turned into a byte position with this size: block 1
// starts at byte 512, right after the header block.
constexpr int kMemoBlock = 512;

// shapelib looks for "<name>.dbf" or "<name>.DBF" only; the suite's files
// come in any letter case, so its file opening is routed to the real names.
thread_local QString tlsTablePath;

// The hook gets nothing but a file name, so the table's real path reaches it through tlsTablePath.
// Other names shapelib asks for, such as the code page side file, are looked up in their directory
// whatever their letter case.
SAFile OpenResolved(const char* filename, const char* access)
{
    QString name = QFile::decodeName(filename);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("dbf") && !tlsTablePath.isEmpty())
        name = tlsTablePath;
    else
        name = ResolveInDir(QFileInfo(name).path(), QFileInfo(name).fileName());
    // shapelib's default read, write, seek and close hooks work on a stdio FILE, so the handle
    // returned here must be one too.
    return reinterpret_cast<SAFile>(std::fopen(QFile::encodeName(name).constData(), access));
}

// The default hook prints to stderr; here failures are noticed by the return values of the
// shapelib calls.
void QuietError(const char*) {}

// A new table's file, which shapelib opens by its name: never through a
// link put in the place of the temporary file.
SAFile OpenNoFollow(const char* filename, const char* access)
{
    // The stdio mode is translated into open() flags: "rb+" gives O_RDWR, "wb" gives O_WRONLY with
    // create and truncate, "wb+" the same with O_RDWR.
    const bool update = std::strchr(access, '+') != nullptr;
    int flags = update ? O_RDWR : O_RDONLY;
    if (access[0] == 'w')
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    // O_NOFOLLOW makes the call fail when the last part of the name is a symbolic link. O_CLOEXEC
    // keeps the descriptor out of programs started later.
    const int fd = ::open(filename, flags | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, access);
    // fdopen takes over the descriptor just when it succeeds; after a failure it would stay open
    // unless closed here.
    if (!f)
        ::close(fd);
    return reinterpret_cast<SAFile>(f);
}

SAHooks Hooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = OpenResolved;
    hooks.Error = QuietError;
    return hooks;
}

// Returns null when shapelib cannot open the table; otherwise the caller owns the handle and must
// close it. The hooks may be a local variable because shapelib copies them into the handle.
DBFHandle OpenDbf(const QString& path, bool write)
{
    SAHooks hooks = Hooks();
    // Set for the length of this one call and cleared after it, so that a later open on the same
    // thread is not sent to this table.
    tlsTablePath = path;
    DBFHandle h = DBFOpenLL(QFile::encodeName(path).constData(), write ? "rb+" : "rb", &hooks);
    tlsTablePath.clear();
    return h;
}

// Any number other than 852 means Windows-1250, the same default that CodePageOf falls back to.
CodePage PageOf(int codePage)
{
    return codePage == 852 ? CodePage::Dos852 : CodePage::Windows1250;
}

// shapelib gives either the text of a code page side file or "LDID/" with the number of the
// header's language byte. So both "LDID/100" and a text such as "CP852" lead to 852.
int CodePageOf(DBFHandle h)
{
    const char* cp = DBFGetCodePage(h);
    if (!cp)
        return 1250;
    const QByteArray s = QByteArray(cp).toUpper();
    if (s == "LDID/100" || s.contains("852"))
        return 852;
    return 1250;
}

TFieldDef DefFromColumn(const QString& name, char type, int width, int decimals)
{
    TFieldDef d;
    d.Name = name;
    d.Size = width;
    d.Precision = decimals;
    switch (type) {
    case 'C': d.DataType = TFieldType::ftString; break;
    case 'N':
    case 'F':
        // The widths keep the largest number of digits inside the type: 4 digits reach 9999 and
        // fit 16 bits, 9 digits reach 999999999 and fit 32 bits. Ten digits could pass 2147483647,
        // so such a column is read as floating.
        if (decimals == 0 && width < 10)
            d.DataType = width <= 4 ? TFieldType::ftSmallint : TFieldType::ftInteger;
        else
            d.DataType = TFieldType::ftFloat;
        break;
    case 'L': d.DataType = TFieldType::ftBoolean; break;
    case 'D': d.DataType = TFieldType::ftDate; break;
    // The width of a memo column is that of the block number in the record, not a limit on the
    // text, hence size 0.
    case 'M': d.DataType = TFieldType::ftMemo; d.Size = 0; break;
    default: d.DataType = TFieldType::ftString; break;
    }
    return d;
}

// A memo file that exists is taken in whatever letter case it has. Otherwise the new name follows
// the table's suffix: "DATA.DBF" gets "DATA.DBT", "data.dbf" gets "data.dbt".
QString MemoPath(const QString& tablePath)
{
    const QFileInfo fi(tablePath);
    const QString existing = ResolveInDir(fi.path(), fi.completeBaseName() + QStringLiteral(".dbt"));
    if (QFileInfo::exists(existing))
        return existing;
    const bool lower = fi.suffix() == fi.suffix().toLower();
    return QDir(fi.path()).filePath(fi.completeBaseName() + (lower ? QStringLiteral(".dbt") : QStringLiteral(".DBT")));
}

} // namespace

// The reverse of DefFromColumn, used when a table is created or rebuilt. A size given in the
// definition wins over the default width, so a definition read from a file gives back a column of
// the same width.
Column ColumnFromDef(const TFieldDef& def)
{
    auto bad = [&def]() {
        return EDatabaseError(TDbErrorCode::InvalidStructure,
                              QStringLiteral("Pole %1 nemá typ, který tabulka dBase unese.").arg(def.Name));
    };
    switch (def.DataType) {
    case TFieldType::ftString:
        if (def.Size < 1 || def.Size > 254)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Pole %1 má neplatnou velikost %2.").arg(def.Name).arg(def.Size));
        return {'C', def.Size, 0};
    // Six places hold "-32768", and the eleven of the next case hold "-2147483648", the longest
    // values of 16 and 32 bits.
    case TFieldType::ftSmallint: return {'N', def.Size > 0 ? def.Size : 6, 0};
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return {'N', def.Size > 0 ? def.Size : 11, 0};
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    // The definition's precision counts only together with a size; without a size the column is 20
    // wide with 4 decimals.
    case TFieldType::ftBCD: return {'N', def.Size > 0 ? def.Size : 20, def.Size > 0 ? def.Precision : 4};
    case TFieldType::ftBoolean: return {'L', 1, 0};
    case TFieldType::ftDate: return {'D', 8, 0};
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: return {'M', 10, 0};
    default: throw bad();
    }
}

// Returns exactly column.width bytes, since records are built by joining fields without separators
// and one byte more or less would shift the following columns. A null value is a field of blanks.
// Numbers and dates that do not fit raise an error, whereas text is cut.
std::string EncodeField(const Column& column, const TFieldDef& def, const QVariant& value, int codePage)
{
    std::string out(static_cast<size_t>(column.width), ' ');
    if (!value.isValid() || value.isNull())
        return out;
    auto tooLong = [&]() {
        return EDatabaseError(TDbErrorCode::InvalidValue,
                              QStringLiteral("Hodnota „%1“ se nevejde do pole %2.").arg(value.toString(), def.Name));
    };
    switch (column.type) {
    case 'C': {
        const QByteArray b = Encode(value.toString(), PageOf(codePage));
        // The text is encoded before it is measured, so the width limits bytes of the table's code
        // page; the rest of the field stays blank.
        std::memcpy(out.data(), b.constData(), static_cast<size_t>(std::min<qsizetype>(b.size(), column.width)));
        break;
    }
    case 'N':
    case 'F': {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            throw tooLong();
        // With width 6 and 2 decimals, 12.5 becomes "12.50" and is set to the right as " 12.50",
        // while 1234.5 becomes "1234.50", seven characters, and is refused rather than cut to
        // another number.
        const QByteArray text = QByteArray::number(d, 'f', column.decimals);
        if (text.size() > column.width)
            throw tooLong();
        std::memcpy(out.data() + (column.width - text.size()), text.constData(), static_cast<size_t>(text.size()));
        break;
    }
    case 'L': out[0] = value.toBool() ? 'T' : 'F'; break;
    case 'D': {
        const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        if (!date.isValid())
            throw tooLong();
        const QByteArray text = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        // A year before our era is written with a minus sign, which makes nine characters and
        // would not fit the column.
        if (text.size() != 8)
            throw tooLong();
        std::memcpy(out.data(), text.constData(), 8);
        break;
    }
    // A memo column ends here and stays blank; Encode and Rewrite fill in the block number
    // themselves.
    default: break;
    }
    return out;
}

// Builds the whole table in a temporary file and then moves it over `path`, so an error while the
// records are written leaves the old table as it was. The strings in `records` must have the
// widths that ColumnFromDef gives for `defs`, without the deletion flag. An empty `memo` leaves
// the memo file alone. A caller that passes `newTable` receives the open file of the new table.
void WriteTable(const QString& path, const std::vector<TFieldDef>& defs, const std::vector<std::string>& records,
                const QByteArray& memo, int codePage, TFile* newTable)
{
    // shapelib names a new table "<name>.dbf": the temporary ends so.
    std::optional<TTemporaryFile> created;
    try {
        created.emplace(path, QStringLiteral(".dbf"));
        created->Finish();
    } catch (const FileError& e) {
        throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
    }
    const QString temp = created->Path();
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = OpenNoFollow;
    hooks.Error = QuietError;
    DBFHandle h = DBFCreateLL(QFile::encodeName(temp).constData(), codePage == 852 ? "LDID/100" : "LDID/200", &hooks);
    if (!h)
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Nelze vytvořit tabulku %1.").arg(path));
    bool ok = true;
    for (const auto& d : defs) {
        const Column c = ColumnFromDef(d);
        // A field descriptor has room for ten bytes of name and a closing zero, so the name is cut
        // after encoding, when its length is in bytes.
        const QByteArray name = Encode(d.Name, PageOf(codePage)).left(10);
        if (DBFAddNativeFieldType(h, name.constData(), c.type, c.width, c.decimals) < 0)
            ok = false;
    }
    std::string tuple;
    for (size_t i = 0; ok && i < records.size(); ++i) {
        // The blank in front is the flag of a record that is not deleted. DBFWriteTuple copies as
        // many bytes as the header's record length says, so the string must not be shorter.
        tuple = " " + records[i];
        ok = DBFWriteTuple(h, static_cast<int>(i), tuple.data()) != 0;
    }
    // Closing writes the last record and the header out. It has to come before the first byte is
    // changed below, because shapelib would write its own version byte over it.
    DBFClose(h);
    bool hasMemo = false;
    for (const auto& d : defs)
        hasMemo = hasMemo || ColumnFromDef(d).type == 'M';
    if (ok && hasMemo) {
        // dBase III with a memo file
        QFile f(temp);
        ok = f.open(QIODevice::ReadWrite) && f.write("\x83", 1) == 1;
    }
    // Nothing has been moved yet at this point, so the table under `path` is still the old one.
    if (!ok)
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Nelze zapsat tabulku %1.").arg(path));
    QString memoTemp;
    // The memo is also prepared in a file of its own, so the two replacements below are all that
    // remains to be done.
    if (!memo.isEmpty())
        memoTemp = WriteBeside(MemoPath(path), memo);
    // locked before it appears under the table's name (see TTableLock)
    TFile held;
    if (held.Open(temp, true))
        held.Lock(true);
    try {
        created->MoveOverTarget();
        if (!memoTemp.isEmpty())
            ReplaceFileAtomically(memoTemp, MemoPath(path));
    } catch (const FileError& e) {
        if (!memoTemp.isEmpty())
            QFile::remove(memoTemp);
        throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
    }
    // After the swap the caller holds the new file and `held` whatever the caller had before,
    // which is let go when this function returns.
    if (newTable)
        newTable->Swap(held);
}

} // namespace dbf

namespace {

using namespace dbf;

// A table whose header counts these records holds at least the header and
// them (what binds a journal to a copy of its table).
bool SizeFitsHeader(const QByteArray& header, qint64 size)
{
    // The count is at byte 4, the header length at 8 and the record length at 10, all
    // little-endian, so twelve bytes are needed. A header of 97 bytes with 5 records of 30 asks
    // for at least 247. A longer file also fits, as it may carry an end mark or an unfinished
    // append.
    if (header.size() < 12)
        return false;
    const qint64 records = qFromLittleEndian<quint32>(header.constData() + 4);
    return size >= qFromLittleEndian<quint16>(header.constData() + 8)
                       + records * qFromLittleEndian<quint16>(header.constData() + 10);
}

// The dBase side of TTableStore. A row's place is its record number in the file; a removed record
// keeps its place with '*' in front, so places do not move until the file is replaced by
// WriteEmpty or Rewrite. New records go to the end, which is why the predecessor given to the
// write methods is not used.
class TDBaseStore final : public TTableStore {
public:
    explicit TDBaseStore(QString path) : TTableStore(std::move(path), TTableFormat::DBase), memoPath_(MemoPath(path_)) {}

protected:
    TLoadedRows Load() override;
    bool ChangedOnDisk() const override;
    QVariant Decode(std::string_view record, int column) const override;
    std::string Encode(const std::vector<QVariant>& values, const std::string* old) override;
    // Nothing is given back: memo blocks that a changed or removed record pointed to stay in the
    // memo file, as WriteMemo adds new blocks at the end.
    void ReleaseOutside(const std::string&, const std::string*) override {}
    void WriteInsert(TRowId row, TRowId predecessor) override;
    void WriteUpdate(TRowId row, const std::string& oldRecord, bool moved, TRowId predecessor) override;
    void WriteRemove(TRowId row) override;
    void WriteEmpty() override;
    TFile& LockFile() override { return lock_; }
    void OpenLockFile() override;
    void StartDeferring() override;
    void WriteDeferred() override;
    void ForgetBatchJournal() override { RemoveBatchJournal(path_); }
    void UndoBatchWrites() override;
    void DiscardDeferred() override { deferred_ = {}; }

public:
    void Rewrite(const std::vector<TFieldDef>& defs, const std::vector<int>& source, int keyFields) override;

private:
    // shapelib writes its cached header (with its record count) back when a
    // handle that wrote is closed: so a handle that writes is opened for
    // one change, under the lock, right after its header was read.
    DBFHandle OpenForWrite();
    void Committed(DBFHandle h);
    // Writes the record at place `index` straight through the table's open
    // file; `appended` also writes the end-of-file mark after it and the
    // new record count into the header, the bytes shapelib writes.
    void WriteRecordAt(int index, std::string_view record, bool appended);
    // The record count of the header.
    int HeaderRecordCount() const;
    QByteArray ReadMemo(int block) const;
    int WriteMemo(const QByteArray& bytes);
    // The fixed 32 bytes at the start of the table, in front of the field descriptors; they
    // contain the record count and both lengths.
    QByteArray HeaderBytes() const { return lock_.ReadAt(0, 32); }
    // The header's lengths: of the header itself and of one record.
    std::pair<qint64, qint64> RecordLayout() const;
    // ' ' and the record, or '*' and it for a deleted one.
    QByteArray FileRecord(std::string_view record, bool deleted, qint64 recordLength) const;

    // A write batch's posts wait here until the batch writes them: the rows
    // appended (their places follow the header's count at the batch's
    // start), the last record of such a row removed again (its place is
    // taken all the same), and the older places rewritten or deleted, with
    // the row that held each.
    struct TDeferred {
        bool on = false;
        // The record count when the batch began. A smaller place is a record already in the file,
        // an equal or larger one belongs to a row appended by this batch.
        int firstPlace = 0;
        std::vector<TRowId> appended;
        // The record is copied at its removal, because WriteDeferred still has to fill its place,
        // with '*' in front.
        std::map<TRowId, std::string> removedAppended;
        // Keyed by place, so several changes of one record end in a single write, made in
        // ascending file order.
        std::map<TPlace, TRowId> changed;
    } deferred_;

    // Carries the table lock and is also the handle through which records, the count and the
    // header are read and written.
    TFile lock_;
    // How the file looked after the last load or own write, together with header_; ChangedOnDisk
    // compares both, so a method that writes has to refresh them.
    TFileStamp stamp_;
    QByteArray header_;
    // Parallel to columns_: the same index gives the native dBase type, width and decimals.
    std::vector<Column> dcols_;
    int codePage_ = 1250;
    QString memoPath_;
    mutable TFile memo_;
};

void TDBaseStore::OpenLockFile()
{
    // A table replaced by a renamed file leaves this handle on the old one, where a lock would no
    // longer meet other programs' locks; the comparison finds that and the new file is opened.
    if (lock_.IsOpen() && lock_.SameFileAs(StampOf(path_)))
        return;
    // Without a writable directory the table is opened for reading, since replacing it needs a
    // temporary file beside it.
    const bool dirWritable = QFileInfo(QFileInfo(path_).path()).isWritable();
    if (!(dirWritable && lock_.Open(path_, true)) && !lock_.Open(path_, false))
        throw EDatabaseError(TDbErrorCode::TableNotFound, QStringLiteral("Tabulku %1 nelze otevřít.").arg(path_));
}

// Reads the structure and the live records anew and resets what the store remembers of the file.
// Columns, code page, memo handle and stamps are set together here, so they always describe the
// same file.
TLoadedRows TDBaseStore::Load()
{
    OpenLockFile();
    // This must come before shapelib reads the table, or records of a batch that stopped halfway
    // would be loaded as they lie.
    heldJournal_ = RecoverStoppedBatch(path_, lock_, 32, SizeFitsHeader, QString(), RepairsAllowed());
    // A journal that is still held keeps the store read-only, even if the file itself could be
    // written.
    writable_ = lock_.Writable() && heldJournal_.isEmpty();
    // read through a handle that never writes
    DBFHandle h = OpenDbf(path_, false);
    if (!h)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Soubor %1 není tabulka dBase.").arg(path_));
    // Closes the handle on the error paths below as well as at the normal end.
    struct Closer {
        DBFHandle h;
        ~Closer() { DBFClose(h); }
    } closer{h};
    codePage_ = CodePageOf(h);
    collation_ = &TCollation::For(PageOf(codePage_), false);
    columns_.clear();
    dcols_.clear();
    int offset = 0;
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(h, i, name, &width, &decimals);
        const char type = DBFGetNativeFieldType(h, i);
        columns_.push_back({DefFromColumn(platform::Decode(QByteArray(name), PageOf(codePage_)), type, width, decimals),
                            offset, width});
        dcols_.push_back({type, width, decimals});
        // Offsets leave out the deletion flag. Widths 10, 5 and 8 give offsets 0, 10 and 15 and a
        // record of 23 bytes, which takes 24 in the file.
        offset += width;
    }
    keyFields_ = 0;
    // The record count of a damaged header is bounded by the records the
    // file holds.
    const QByteArray head = lock_.ReadAt(0, 12);
    const int n = DBFGetRecordCount(h);
    if (head.size() == 12) {
        const qint64 headerLength = static_cast<unsigned char>(head[8]) | (static_cast<unsigned char>(head[9]) << 8);
        const qint64 recordLength = static_cast<unsigned char>(head[10]) | (static_cast<unsigned char>(head[11]) << 8);
        // The product is made in 64 bits, so a huge count cannot wrap around and pass. With a
        // header of 97, records of 24 and a count of 1000, the file must have at least 24097 bytes
        // before memory is reserved for the rows.
        if (recordLength < offset + 1 || n < 0 || headerLength + static_cast<qint64>(n) * recordLength > lock_.Size())
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Soubor %1 je poškozen: hlavička uvádí %2 záznamů, soubor jich tolik nemá.")
                                     .arg(path_)
                                     .arg(n));
    }
    TLoadedRows rows(static_cast<size_t>(offset));
    rows.records.Reserve(static_cast<size_t>(n));
    rows.places.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* tuple = DBFReadTuple(h, i);
        // Deleted records are skipped but still counted by i. If record 1 of three is deleted, the
        // two rows get places 0 and 2, which later writes need to find the right bytes.
        if (!tuple || tuple[0] == '*')
            continue;
        rows.Add(std::string_view(tuple + 1, static_cast<size_t>(offset)), static_cast<TPlace>(i));
    }
    memo_.Close();
    // A table without a memo file is still loaded: the result is not checked, and ReadMemo gives
    // empty bytes while the file is not open.
    memo_.Open(memoPath_, writable_);
    stamp_ = StampOf(path_);
    header_ = HeaderBytes();
    return rows;
}

// The handle takes its header from the file at this moment, so the count that shapelib writes back
// on closing is the current one and not that of an earlier load.
DBFHandle TDBaseStore::OpenForWrite()
{
    DBFHandle h = OpenDbf(path_, true);
    if (!h)
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Nelze zapsat tabulku %1.").arg(path_));
    return h;
}

// Either difference is enough. The header is compared as well because its count and lengths tell
// of changes that the file's stamp might not show.
bool TDBaseStore::ChangedOnDisk() const
{
    return !(StampOf(path_) == stamp_) || HeaderBytes() != header_;
}

// Understands both memo layouts: a marked block with its length in front, and plain text that runs
// to an end character. A block number of 0 or less means no memo and gives no bytes.
QByteArray TDBaseStore::ReadMemo(int block) const
{
    if (!memo_.IsOpen() || block <= 0)
        return {};
    const QByteArray head = memo_.ReadAt(0, 32);
    QByteArray first = memo_.ReadAt(static_cast<qint64>(block) * kMemoBlock, 8);
    if (first.size() == 8 && static_cast<unsigned char>(first[0]) == 0xFF && static_cast<unsigned char>(first[1]) == 0xFF
        && first[2] == 8 && first[3] == 0) {
        // dBase IV: block size at offset 20 of the header, length after the mark
        const int size = head.size() >= 22 ? (static_cast<unsigned char>(head[20]) | (static_cast<unsigned char>(head[21]) << 8)) : kMemoBlock;
        const qint64 at = static_cast<qint64>(block) * (size > 0 ? size : kMemoBlock);
        first = memo_.ReadAt(at, 8);
        if (first.size() < 8)
            return {};
        const quint32 length = static_cast<unsigned char>(first[4]) | (static_cast<unsigned char>(first[5]) << 8)
                               | (static_cast<unsigned char>(first[6]) << 16) | (static_cast<quint32>(static_cast<unsigned char>(first[7])) << 24);
        // The stored length includes the eight bytes of mark and length themselves: 20 means 12
        // bytes of text, starting eight bytes in. With 8 or less the memo is empty.
        return length > 8 ? memo_.ReadAt(at + 8, length - 8) : QByteArray("");
    }
    QByteArray out;
    // A dBase III memo has no length. Blocks are joined until 0x1A turns up, and a block shorter
    // than 512 bytes means the end of the file, which ends the loop when there is no mark.
    for (qint64 at = static_cast<qint64>(block) * kMemoBlock;; at += kMemoBlock) {
        const QByteArray chunk = memo_.ReadAt(at, kMemoBlock);
        const int end = chunk.indexOf('\x1A');
        if (end >= 0) {
            out += chunk.left(end);
            break;
        }
        out += chunk;
        if (chunk.size() < kMemoBlock)
            break;
    }
    return out;
}

// Adds the text in new blocks at the end and returns the number of the first, which the caller
// puts into the record. Old blocks are not overwritten, so records already in the file keep their
// memos while the new record is not yet written.
int TDBaseStore::WriteMemo(const QByteArray& bytes)
{
    if (!memo_.IsOpen()) {
        QByteArray header(kMemoBlock, '\0');
        // The first four bytes of the header hold the number of the next free block; in a new file
        // that is 1, just after the header.
        header[0] = 1;
        const QString temp = WriteBeside(memoPath_, header);
        ReplaceFileAtomically(temp, memoPath_);
        memo_.Open(memoPath_, true);
    }
    QByteArray head = memo_.ReadAt(0, 4);
    quint32 next = head.size() == 4 ? (static_cast<unsigned char>(head[0]) | (static_cast<unsigned char>(head[1]) << 8)
                                       | (static_cast<unsigned char>(head[2]) << 16) | (static_cast<quint32>(static_cast<unsigned char>(head[3])) << 24))
                                    : 1;
    // Rounded up to whole blocks: a file of 1300 bytes gives 3. If the header names a lower block,
    // the text goes to block 3, byte 1536, and not over data already there.
    const qint64 byEnd = (memo_.Size() + kMemoBlock - 1) / kMemoBlock;
    if (next < 1 || next < byEnd)
        next = static_cast<quint32>(std::max<qint64>(1, byEnd));
    // The two end characters count towards the size: 510 bytes of text fill one block exactly, 511
    // need two. Padding to a whole block keeps the next memo on a block boundary.
    QByteArray data = bytes + "\x1A\x1A";
    const qint64 blocks = (data.size() + kMemoBlock - 1) / kMemoBlock;
    data.append(QByteArray(blocks * kMemoBlock - data.size(), '\0'));
    // The text is written before the header's counter moves on. If the work stops in between, the
    // check against the file's end above still passes over these blocks.
    memo_.WriteAt(static_cast<qint64>(next) * kMemoBlock, data);
    const quint32 after = next + static_cast<quint32>(blocks);
    char n4[4] = {static_cast<char>(after & 0xFF), static_cast<char>((after >> 8) & 0xFF),
                  static_cast<char>((after >> 16) & 0xFF), static_cast<char>((after >> 24) & 0xFF)};
    memo_.WriteAt(0, n4, 4);
    return static_cast<int>(next);
}

// Takes the column's bytes out of a stored record by its offset. An invalid QVariant stands for
// null, and a field that cannot be read as its type gives null as well instead of an error.
QVariant TDBaseStore::Decode(std::string_view record, int column) const
{
    const TColumn& col = columns_[static_cast<size_t>(column)];
    const Column& dc = dcols_[static_cast<size_t>(column)];
    QByteArray raw(record.data() + col.offset, col.length);
    switch (dc.type) {
    case 'N':
    case 'F': {
        raw = raw.trimmed();
        // dBase fills a number field with asterisks when the value does not fit, so such a field
        // has no value to read.
        if (raw.isEmpty() || raw.startsWith('*'))
            return {};
        bool ok = false;
        const double d = ParseNumber(QString::fromLatin1(raw), &ok);
        if (!ok)
            return {};
        // Integer columns are recognised by the type DefFromColumn chose; their width there
        // guarantees that the rounded value fits an int.
        if (col.def.DataType == TFieldType::ftSmallint || col.def.DataType == TFieldType::ftInteger)
            return static_cast<int>(std::llround(d));
        return d;
    }
    case 'L': {
        // Both the T/F and the Y/N letters occur in dBase files. Another character, such as a
        // blank or '?', means that the value was not filled in.
        const char c = raw.isEmpty() ? ' ' : raw[0];
        if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
            return true;
        if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
            return false;
        return {};
    }
    case 'D': {
        const QDate d = QDate::fromString(QString::fromLatin1(raw.trimmed()), QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'M': {
        bool ok = false;
        // The field holds the block number as text, for example five blanks and "12"; a blank
        // field fails the conversion and reads as null.
        const int block = raw.trimmed().toInt(&ok);
        if (!ok || block <= 0)
            return {};
        return platform::Decode(ReadMemo(block), PageOf(codePage_));
    }
    default: {
        // The padding cannot be told from blanks typed at the end, so both go. A field of blanks
        // reads as null, and an empty text therefore comes back as null.
        int n = static_cast<int>(raw.size());
        while (n > 0 && (raw[n - 1] == ' ' || raw[n - 1] == '\0'))
            --n;
        if (n == 0)
            return {};
        return platform::Decode(raw.left(n), PageOf(codePage_));
    }
    }
}

// Builds the record in column order so that it matches the offsets in columns_. It is not a pure
// conversion: a new memo text is written to the memo file at once, even in a batch, and only its
// block number enters the record.
std::string TDBaseStore::Encode(const std::vector<QVariant>& values, const std::string* old)
{
    std::string record;
    static const QVariant kNull;
    for (size_t c = 0; c < columns_.size(); ++c) {
        // Columns beyond the end of `values` are written as null.
        const QVariant& v = c < values.size() ? values[c] : kNull;
        const Column& dc = dcols_[c];
        if (dc.type == 'M') {
            // An unchanged memo keeps its old block number. Without this, an update of some other
            // column would add another copy of the text to the memo file.
            if (old && Decode(*old, static_cast<int>(c)) == v) {
                record.append(old->data() + columns_[c].offset, static_cast<size_t>(columns_[c].length));
                continue;
            }
            const QByteArray bytes = v.isNull() ? QByteArray() : platform::Encode(v.toString(), PageOf(codePage_));
            std::string field(static_cast<size_t>(dc.width), ' ');
            // An empty text gets a blank field and takes no block, so it reads back as null.
            if (!bytes.isEmpty()) {
                const QByteArray number = QByteArray::number(WriteMemo(bytes));
                std::memcpy(field.data() + (dc.width - number.size()), number.constData(), static_cast<size_t>(number.size()));
            }
            record += field;
            continue;
        }
        record += EncodeField(dc, columns_[c].def, v, codePage_);
    }
    return record;
}

// The stamps are taken after closing because closing may still write. Taken earlier, they would
// make the store's own change look like another program's.
void TDBaseStore::Committed(DBFHandle h)
{
    DBFUpdateHeader(h);
    DBFClose(h);
    stamp_ = StampOf(path_);
    header_ = HeaderBytes();
}

// Read from the file and not from the loaded rows, which leave out deleted records: 100 records
// with 3 deleted load as 97 rows, yet the next place is 100.
int TDBaseStore::HeaderRecordCount() const
{
    const QByteArray head = lock_.ReadAt(4, 4);
    if (head.size() < 4)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Soubor %1 je poškozen.").arg(path_));
    return static_cast<int>(qFromLittleEndian<quint32>(head.constData()));
}

void TDBaseStore::WriteRecordAt(int index, std::string_view record, bool appended)
{
    // An open, a header read and a close of a shapelib handle a post made
    // writing many rows slow; the open table file takes the bytes at once.
    const auto [headerLength, recordLength] = RecordLayout();
    QByteArray bytes = FileRecord(record, false, recordLength);
    if (appended)
        bytes.append('\x1A');
    // With a header of 97 bytes and records of 24, index 3 starts at byte 169. An appended record
    // lies over the old end mark and brings a new one behind it.
    lock_.WriteAt(headerLength + static_cast<qint64>(index) * recordLength, bytes);
    // The count follows the record, so a reader that goes by the header does not reach a record
    // whose bytes are not there yet.
    if (appended) {
        char count[4];
        qToLittleEndian<quint32>(static_cast<quint32>(index + 1), count);
        lock_.WriteAt(4, count, 4);
    }
    stamp_ = StampOf(path_);
    header_ = HeaderBytes();
}

void TDBaseStore::WriteInsert(TRowId row, TRowId)
{
    if (deferred_.on) {
        // The place is settled before anything is written: with 100 records at the start and two
        // rows already appended, this row gets 102. Later updates and removals in the batch rely
        // on it.
        place_[row] = static_cast<TPlace>(deferred_.firstPlace + static_cast<int>(deferred_.appended.size()));
        deferred_.appended.push_back(row);
        return;
    }
    const int index = HeaderRecordCount();
    WriteRecordAt(index, records_[row], true);
    place_[row] = static_cast<TPlace>(index);
}

void TDBaseStore::WriteUpdate(TRowId row, const std::string&, bool, TRowId)
{
    if (deferred_.on) {
        // A row appended by this batch needs no entry, because WriteDeferred takes its record as
        // it is at that time.
        if (static_cast<int>(place_[row]) < deferred_.firstPlace)
            deferred_.changed[place_[row]] = row;
        return;
    }
    WriteRecordAt(static_cast<int>(place_[row]), records_[row], false);
}

// Deletion marks the record and leaves its bytes and place in the file.
void TDBaseStore::WriteRemove(TRowId row)
{
    if (deferred_.on) {
        // An older record is just noted as changed; WriteDeferred sees that its row is gone and
        // writes the '*'. An appended row stays in the list, since the rows after it already have
        // their places.
        if (static_cast<int>(place_[row]) < deferred_.firstPlace)
            deferred_.changed[place_[row]] = row;
        else
            deferred_.removedAppended[row] = records_[row];
        return;
    }
    DBFHandle h = OpenForWrite();
    if (!DBFMarkRecordDeleted(h, static_cast<int>(place_[row]), 1)) {
        DBFClose(h);
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Nelze zapsat tabulku %1.").arg(path_));
    }
    Committed(h);
}

std::pair<qint64, qint64> TDBaseStore::RecordLayout() const
{
    const QByteArray head = lock_.ReadAt(8, 4);
    // Refusing a read-only file here covers the callers that write, as they ask for the layout
    // before their first write.
    if (head.size() < 4 || !lock_.Writable())
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Nelze zapsat tabulku %1.").arg(path_));
    return {qFromLittleEndian<quint16>(head.constData()), qFromLittleEndian<quint16>(head.constData() + 2)};
}

QByteArray TDBaseStore::FileRecord(std::string_view record, bool deleted, qint64 recordLength) const
{
    QByteArray bytes = QByteArray(deleted ? "*" : " ").append(record.data(), static_cast<qsizetype>(record.size()));
    // The columns and the flag must fill the file's record length exactly, otherwise the write
    // would leave old bytes or run into the next record. Load accepts records longer than their
    // columns, so a table may be readable and still be refused here.
    if (bytes.size() != recordLength)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Soubor %1 je poškozen: délka záznamu nesouhlasí.").arg(path_));
    return bytes;
}

void TDBaseStore::StartDeferring()
{
    deferred_ = {};
    deferred_.on = true;
    // The places given out in the batch count from here, so they hold only if no other program
    // appends before WriteDeferred has written.
    deferred_.firstPlace = HeaderRecordCount();
}

void TDBaseStore::WriteDeferred()
{
    // The collected changes are moved out first, so the store is no longer deferring whatever
    // happens below.
    TDeferred batch = std::move(deferred_);
    deferred_ = {};
    if (batch.appended.empty() && batch.changed.empty())
        return; // the batch changed nothing here
    const auto [headerLength, recordLength] = RecordLayout();
    const auto offsetOf = [&](qint64 place) { return headerLength + place * recordLength; };
    // What the writing overwrites goes to the journal first: the header and
    // the older records it rewrites, the size the appended ones extend.
    TBatchJournal journal;
    RecordTableIdentity(journal, path_, lock_);
    journal.oldHeader = HeaderBytes();
    journal.dbSize = lock_.Size();
    journal.pxSize = kJournalWithoutIndex;
    // The whole old record is saved, even where the batch will change just its flag, so undoing
    // can simply put these bytes back.
    for (const auto& entry : batch.changed)
        journal.dbBlocks.emplace_back(offsetOf(entry.first), lock_.ReadAt(offsetOf(entry.first), recordLength));
    if (!batch.appended.empty()) // the end-of-file mark the first appended record overwrites
        journal.dbBlocks.emplace_back(offsetOf(batch.firstPlace), lock_.ReadAt(offsetOf(batch.firstPlace), 1));
    // Rows appended and removed again count too: 100 old records and three appended, one of them
    // removed, give 103.
    const int count = batch.firstPlace + static_cast<int>(batch.appended.size());
    journal.newHeader = journal.oldHeader;
    qToLittleEndian<quint32>(static_cast<quint32>(count), journal.newHeader.data() + 4);
    journal.mark = BatchMark();
    journal.batch = BatchId();
    // The journal has to be written before the first change to the table; after a stop in the
    // middle it is the one source of the overwritten bytes.
    WriteBatchJournal(path_, journal);
    try {
        // A living row is written in full from its current record. For a removed one the flag is
        // enough, and the rest of the old record stays.
        for (const auto& [place, row] : batch.changed) {
            if (Alive(row))
                lock_.WriteAt(offsetOf(place), FileRecord(records_[row], false, recordLength));
            else
                lock_.WriteAt(offsetOf(place), "*", 1);
        }
        // The appended records go out as one block with one end mark. The count is written after
        // them, so until then the header still describes the table without them.
        if (!batch.appended.empty()) {
            QByteArray tail;
            tail.reserve(static_cast<qsizetype>(batch.appended.size()) * recordLength + 1);
            for (TRowId row : batch.appended) {
                const auto removed = batch.removedAppended.find(row);
                tail += removed == batch.removedAppended.end() ? FileRecord(records_[row], false, recordLength)
                                                                : FileRecord(removed->second, true, recordLength);
            }
            tail.append('\x1A');
            lock_.WriteAt(offsetOf(batch.firstPlace), tail);
            lock_.WriteAt(4, journal.newHeader.constData() + 4, 4);
        }
        // The memo file is synced along with the table, because the records just written point to
        // blocks in it.
        lock_.Sync();
        if (memo_.IsOpen())
            memo_.Sync();
    } catch (...) {
        try {
            UndoFromJournal(journal, lock_, QString());
        } catch (const EDatabaseError&) {
            // the journal stays: the next writable open puts the table back
        }
        // The caller learns of the first error; a failure of the undoing does not replace it. The
        // stamps below are not refreshed in this case.
        throw;
    }
    stamp_ = StampOf(path_);
    header_ = HeaderBytes();
}

// Puts the old bytes back from the journal on disk, and removes the journal after that, so an
// error while undoing leaves it in place.
void TDBaseStore::UndoBatchWrites()
{
    if (const std::optional<TBatchJournal> journal = ReadBatchJournal(path_))
        UndoFromJournal(*journal, lock_, QString());
    RemoveBatchJournal(path_);
}

// Creates the table anew with the same columns and without records, so deleted records vanish from
// the file too.
void TDBaseStore::WriteEmpty()
{
    std::vector<TFieldDef> defs;
    bool hasMemo = false;
    for (const auto& c : columns_) {
        defs.push_back(c.def);
        hasMemo = hasMemo || c.def.DataType == TFieldType::ftMemo;
    }
    QByteArray memo;
    // A fresh header block is passed as the memo, so WriteTable replaces the memo file and the old
    // texts go with the rows.
    if (hasMemo) {
        memo = QByteArray(kMemoBlock, '\0');
        memo[0] = 1;
    }
    TFile emptied;
    WriteTable(path_, defs, {}, memo, codePage_, &emptied);
    lock_.Swap(emptied); // the new file, locked; the old one's lock goes with `emptied`
    // The new file has its own stamps and a new memo file, so the remembered state is read again
    // in full.
    Load();
}

// Rebuilds the table with other columns. source[j] is the index of the old column that feeds new
// column j, or a negative number for a column that starts as null, so it needs an entry for each
// definition. The records are converted in memory before the file is replaced; a value that cannot
// be converted stops the work with the old table still in place.
void TDBaseStore::Rewrite(const std::vector<TFieldDef>& defs, const std::vector<int>& source, int keyFields)
{
    if (keyFields > 0)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Tabulka dBase %1 nemůže mít primární index.").arg(path_));
    if (InBatch())
        throw EDatabaseError(TDbErrorCode::General,
                             QStringLiteral("Tabulku %1 nelze přestavět uvnitř dávky zápisů.").arg(path_));
    // the rows as they are under the lock, kept until the new file is in
    TTableLock lock(*this, true);
    // Rows loaded before the lock may be out of date, and rewriting from them would drop another
    // program's changes.
    ReloadIfChanged();
    CheckWritable();
    std::vector<Column> columns;
    for (const auto& d : defs)
        columns.push_back(ColumnFromDef(d));
    std::vector<std::string> records;
    records.reserve(RowCount());
    {
        // Deleted records are not carried over, so the records get new consecutive numbers in the
        // new file.
        for (TRowId r : FileOrder()) {
            std::string out;
            for (size_t j = 0; j < defs.size(); ++j) {
                const int src = source[j];
                const Column& nc = columns[j];
                if (src >= 0) {
                    const Column& oc = dcols_[static_cast<size_t>(src)];
                    // A column of the same type, width and decimals is copied byte by byte. This
                    // avoids any change by decoding and encoding, and a memo column keeps its
                    // block numbers, which stay valid as the memo file is not replaced.
                    if (oc.type == nc.type && oc.width == nc.width && oc.decimals == nc.decimals) {
                        out.append(records_[r].data() + columns_[static_cast<size_t>(src)].offset, static_cast<size_t>(oc.width));
                        continue;
                    }
                }
                const QVariant v = src >= 0 ? ConvertValue(defs[j], Decode(records_[r], src)) : QVariant();
                if (nc.type == 'M') {
                    std::string field(static_cast<size_t>(nc.width), ' ');
                    if (!v.isNull()) {
                        // Text that becomes a memo is added to the memo file in use, where the
                        // copied block numbers of other columns also point.
                        const QByteArray number = QByteArray::number(WriteMemo(platform::Encode(v.toString(), PageOf(codePage_))));
                        std::memcpy(field.data() + (nc.width - number.size()), number.constData(), static_cast<size_t>(number.size()));
                    }
                    out += field;
                } else {
                    out += EncodeField(nc, defs[j], v, codePage_);
                }
            }
            records.push_back(std::move(out));
        }
    }
    // The empty memo tells WriteTable to leave the memo file, to which the records now refer. The
    // new table's handle is not taken over; OpenLockFile later finds that the path names another
    // file and opens it.
    WriteTable(path_, defs, records, QByteArray(), codePage_, nullptr);
}

} // namespace

std::shared_ptr<TTableStore> MakeDBaseStore(const QString& path)
{
    return std::shared_ptr<TTableStore>(new TDBaseStore(path));
}

} // namespace platform::db::detail

namespace platform::db {

namespace {

// What a stream needs of a table of character columns: its code page,
// record layout and column widths.
struct TRozvrhDbf {
    int CodePage = 1250;
    qint64 HeaderLength = 0;
    // Includes the deletion flag, so it is one more than the sum of the widths when the columns
    // fill the record.
    qint64 RecordLength = 0;
    std::vector<int> Widths;
};

// Opens the table briefly for its structure. The record count is left out on purpose of order:
// callers read it with PocetZaznamu once they hold the lock.
TRozvrhDbf RozvrhDbf(const QString& path)
{
    DBFHandle h = detail::dbf::OpenDbf(path, false);
    if (!h)
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Tabulku %1 nelze otevřít.").arg(path));
    TRozvrhDbf r;
    r.CodePage = detail::dbf::CodePageOf(h);
    r.HeaderLength = h->nHeaderLength;
    r.RecordLength = h->nRecordLength;
    bool jenTexty = true;
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        int sirka = 0, desetin = 0;
        char jmeno[12] = {};
        jenTexty = jenTexty && DBFGetFieldInfo(h, i, jmeno, &sirka, &desetin) == FTString;
        r.Widths.push_back(sirka);
    }
    // Closed before the check below, so the error does not leave the handle open.
    DBFClose(h);
    if (!jenTexty)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Tabulka %1 má i jiné než textové sloupce.").arg(path));
    return r;
}

qint64 PocetZaznamu(const detail::TFile& file, const QString& path)
{
    const QByteArray head = file.ReadAt(4, 4);
    if (head.size() < 4)
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Soubor %1 je poškozen.").arg(path));
    return qFromLittleEndian<quint32>(head.constData());
}

} // namespace

// Prepares appending without loading any rows. The table stays locked for writing from here until
// Close, so count_ can be kept in memory between flushes.
TDBaseAppender::TDBaseAppender(const QString& path) : path_(path)
{
    const TRozvrhDbf r = RozvrhDbf(path);
    codePage_ = r.CodePage;
    headerLength_ = r.HeaderLength;
    recordLength_ = r.RecordLength;
    widths_ = r.Widths;
    if (!file_.Open(path, true))
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Tabulku %1 nelze otevřít pro zápis.").arg(path));
    // The count is read after the lock is taken; read before it, another program's append could
    // slip in and be overwritten.
    file_.Lock(true);
    count_ = PocetZaznamu(file_, path);
}

// An exception must not leave a destructor, so a failed write goes unreported here. A caller that
// needs to know calls Close itself first.
TDBaseAppender::~TDBaseAppender()
{
    try {
        Flush();
    } catch (const std::exception&) {
        // the program's own failure is the one reported
    }
}

void TDBaseAppender::Append(const std::vector<QString>& values)
{
    // Each text encoded straight into the record, cut to its column's width
    // and padded with blanks (a character the code page lacks: '?').
    const platform::CodePage stranka = detail::dbf::PageOf(codePage_);
    qsizetype kde = buffer_.size();
    // Resizing fills the new part with blanks, so the flag, the padding and columns without a
    // value are already right. Widths 10 and 5 make records of 16 bytes: the second starts at 16,
    // with its columns at 17 and 27.
    buffer_.resize(kde + 1 + std::accumulate(widths_.begin(), widths_.end(), qsizetype(0)), ' ');
    // Fetched after the resize, which may move the buffer.
    char* zaznam = buffer_.data();
    zaznam[kde++] = ' ';
    for (size_t i = 0; i < widths_.size(); ++i) {
        if (i < values.size()) {
            const QString& text = values[i];
            // One character takes one byte in both code pages, so the width can be compared with
            // the number of characters.
            const qsizetype n = std::min<qsizetype>(text.size(), widths_[i]);
            for (qsizetype c = 0; c < n; ++c)
                if (!platform::EncodeChar(text[c], stranka, &zaznam[kde + c]))
                    zaznam[kde + c] = '?';
        }
        kde += widths_[i];
    }
    // The record waits in memory until Flush, so the buffer grows for as long as the caller does
    // not flush.
    ++pending_;
}

void TDBaseAppender::Flush()
{
    // Returning early when nothing waits makes it harmless to call this again from Close and from
    // the destructor.
    if (!pending_ || !file_.IsOpen())
        return;
    buffer_.append('\x1A');
    // With a header of 97 bytes, 100 records and a record length of 16, the block goes to byte
    // 1697, where the old end mark lies. The mark added here is overwritten in the same way by the
    // next flush.
    file_.WriteAt(headerLength_ + count_ * recordLength_, buffer_);
    count_ += pending_;
    char count[4];
    qToLittleEndian<quint32>(static_cast<quint32>(count_), count);
    // Written after the records, so the header never counts records that have not been written.
    file_.WriteAt(4, count, 4);
    // Reached only when both writes succeeded; after an error the records remain in the buffer.
    buffer_.clear();
    pending_ = 0;
}

namespace {

// Each record of the table in file order (deleted ones left out), read a
// block of records at a time under the table's shared lock: `zaznam` gets
// the record's columns as (bytes, length) with trailing blanks removed.
template <class Zaznam>
void ProjdiZaznamy(const QString& path, Zaznam zaznam)
{
    const TRozvrhDbf r = RozvrhDbf(path);
    detail::TFile file;
    if (!file.Open(path, false))
        throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Tabulku %1 nelze otevřít.").arg(path));
    // The shared lock lasts until the function returns, and therefore also while the callback
    // runs.
    const detail::TFileLock zamek(file, false);
    const qint64 pocet = PocetZaznamu(file, path);
    constexpr qint64 kZaznamuBloku = 4096;
    std::vector<std::pair<const char*, int>> sloupce(r.Widths.size());
    const platform::CodePage stranka = detail::dbf::PageOf(r.CodePage);
    for (qint64 prvni = 0; prvni < pocet; prvni += kZaznamuBloku) {
        // The last block is smaller: with 10000 records the blocks have 4096, 4096 and 1808.
        const qint64 n = std::min(kZaznamuBloku, pocet - prvni);
        const QByteArray blok = file.ReadAt(r.HeaderLength + prvni * r.RecordLength, n * r.RecordLength);
        // Goes by the bytes actually read, so a file shorter than its header claims ends the block
        // after its last complete record.
        for (qint64 i = 0; (i + 1) * r.RecordLength <= blok.size(); ++i) {
            const char* z = blok.constData() + i * r.RecordLength;
            if (*z == '*')
                continue;
            // Skips the deletion flag in front of the first column.
            qint64 kde = 1;
            for (size_t c = 0; c < r.Widths.size(); ++c) {
                int delka = r.Widths[c];
                while (delka > 0 && (z[kde + delka - 1] == ' ' || z[kde + delka - 1] == '\0'))
                    --delka;
                // Points into the block without copying, so the pair is valid only during the
                // callback for this record.
                sloupce[c] = {z + kde, delka};
                kde += r.Widths[c];
            }
            zaznam(sloupce, stranka);
        }
    }
}

} // namespace

// The same vector is passed for each record and overwritten by the next, so a callback must copy
// what it wants to keep. A blank column arrives as an empty text.
void ReadDBaseTexts(const QString& path, const std::function<void(const std::vector<QString>&)>& row)
{
    std::vector<QString> hodnoty;
    ProjdiZaznamy(path, [&](const std::vector<std::pair<const char*, int>>& sloupce, platform::CodePage stranka) {
        hodnoty.resize(sloupce.size());
        for (size_t c = 0; c < sloupce.size(); ++c)
            hodnoty[c] = platform::Decode(QByteArray(sloupce[c].first, sloupce[c].second), stranka);
        row(hodnoty);
    });
}

void ReadDBaseLines(const QString& path, char separator, const std::function<void(const QString&)>& line)
{
    QByteArray bajty;
    ProjdiZaznamy(path, [&](const std::vector<std::pair<const char*, int>>& sloupce, platform::CodePage stranka) {
        // The columns are joined as bytes and decoded once per record. Columns "AB", blank and "C"
        // with ';' give "AB;;C"; a separator inside a text is not marked in any way.
        bajty.clear();
        for (size_t c = 0; c < sloupce.size(); ++c) {
            if (c)
                bajty.append(separator);
            bajty.append(sloupce[c].first, sloupce[c].second);
        }
        line(platform::Decode(bajty, stranka));
    });
}

// A second call does nothing, as Flush and the check below both stop at a closed file.
void TDBaseAppender::Close()
{
    Flush();
    if (!file_.IsOpen())
        return;
    // The data is synced before the lock is released, so the next program to get the lock finds
    // the records and the count complete.
    file_.Sync();
    file_.Unlock();
    file_.Close();
}

} // namespace platform::db
