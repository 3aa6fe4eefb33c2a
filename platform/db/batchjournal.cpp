#include "platform/db/batchjournal.h"

#include "platform/db/faultpoints.h"
#include "platform/db/types.h"
#include "platform/fs/atomicfile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db::detail {
namespace {

// Older versions wrote "VARDO-DAVKA-1" (no mark) and "VARDO-DAVKA-2" (no
// checksum, no identity of the table): neither proves what it is for.
constexpr char kMagic[] = "VARDO-DAVKA-3";
constexpr qsizetype kChecksumBytes = 32; // SHA-256 of the bytes before it

const QString kMarkPrefix = QStringLiteral(".~davka.");
const QString kMarkSuffix = QStringLiteral(".hotovo");

[[noreturn]] void FailMark(const QString& path, int error)
{
    throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Dávku zápisů nelze dokončit: soubor %1 nelze vytvořit (%2).")
                                                      .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

void SyncDirectory(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray Checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The bytes of the file at `path`, opened without following a link and only
// when it is a plain file (a planted pipe would block the open for good);
// nothing and the reason when it cannot be read so, nothing and no reason
// when there is no such file.
std::optional<QByteArray> ReadPlainFile(const QString& path, QString& fault)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT)
            fault = error == ELOOP ? QStringLiteral("na jeho místě je odkaz")
                                   : QStringLiteral("nelze jej otevřít (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        return std::nullopt;
    }
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fault = QStringLiteral("není to obyčejný soubor");
        return std::nullopt;
    }
    return file.readAll();
}

// Why the journal's content cannot be one this layer wrote for a table of
// `journal.dbSize` bytes: every piece it puts back lies inside the table.
QString OutsideTheTable(const TBatchJournal& j)
{
    const auto inside = [&](qint64 offset, qint64 size) { return offset >= 0 && size <= j.dbSize && offset <= j.dbSize - size; };
    if (j.oldHeader.isEmpty() || j.oldHeader.size() != j.newHeader.size() || !inside(0, j.oldHeader.size()))
        return QStringLiteral("jeho hlavička neodpovídá tabulce");
    for (const auto& [offset, old] : j.dbBlocks)
        if (!inside(offset, old.size()))
            return QStringLiteral("vrací bajty mimo tabulku (na pozici %1)").arg(offset);
    if (j.pxSize < kJournalWithoutIndex || (j.pxSize >= 0 && j.px.size() != j.pxSize))
        return QStringLiteral("jeho primární index neodpovídá tabulce");
    return {};
}

// Why the journal is not for the open table file: another file (device,
// inode), another format, or a table that is now shorter than the journal
// says it was when the batch began (a batch never shortens a table).
QString ForeignToTable(const TBatchJournal& j, const TFile& db, qint64 headerBytes)
{
    const TFileStamp stamp = db.Stamp();
    if (j.device != quint64(stamp.device) || j.inode != quint64(stamp.inode))
        return QStringLiteral("byl zapsán pro jiný soubor, než je tato tabulka");
    if (j.oldHeader.size() != headerBytes)
        return QStringLiteral("jeho hlavička neodpovídá tabulce");
    if (stamp.size < j.dbSize)
        return QStringLiteral("vrací bajty mimo tabulku (tabulka má %1 bajtů, deník uvádí %2)").arg(stamp.size).arg(j.dbSize);
    return {};
}

} // namespace

QString NewBatchMarkName()
{
    return kMarkPrefix + QStringLiteral("%1%2")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
           + kMarkSuffix;
}

QString BatchMarkPath(const QString& tablePath, const QString& mark)
{
    return QFileInfo(tablePath).dir().filePath(mark);
}

void CreateBatchMark(const QString& dir, const QString& mark)
{
    const QString path = QDir(dir).filePath(mark);
    faults::BeforeWrite(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        FailMark(path, errno);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(path).constData());
        FailMark(path, error);
    }
    SyncDirectory(dir);
}

void RemoveBatchMark(const QString& dir, const QString& mark)
{
    const QString path = QDir(dir).filePath(mark);
    faults::BeforeWrite(path);
    QFile::remove(path);
}

void RemoveFinishedBatchMarks(const QString& dir)
{
    const QDir d(dir);
    const QStringList marks =
        d.entryList({kMarkPrefix + QLatin1Char('*') + kMarkSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    if (marks.isEmpty())
        return;
    QStringList named;
    for (const QString& journal : d.entryList({QStringLiteral("*.~davka")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString table = d.filePath(journal.chopped(int(qstrlen(".~davka"))));
        if (const std::optional<TBatchJournal> j = ReadBatchJournal(table))
            named << j->mark;
        else
            return; // a journal being written: its mark is not known yet
    }
    for (const QString& mark : marks)
        if (!named.contains(mark))
            RemoveBatchMark(dir, mark);
}

QString BatchJournalPath(const QString& tablePath)
{
    return tablePath + QStringLiteral(".~davka");
}

bool BatchJournalExists(const QString& tablePath)
{
    const QFileInfo info(BatchJournalPath(tablePath));
    return info.exists() || info.isSymLink();
}

void RecordTableIdentity(TBatchJournal& journal, const TFile& table)
{
    const TFileStamp stamp = table.Stamp();
    journal.device = quint64(stamp.device);
    journal.inode = quint64(stamp.inode);
}

void WriteBatchJournal(const QString& tablePath, const TBatchJournal& journal)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QByteArray(kMagic) << journal.device << journal.inode << journal.oldHeader << journal.newHeader
            << journal.dbSize << quint32(journal.dbBlocks.size());
        for (const auto& [offset, old] : journal.dbBlocks)
            out << offset << old;
        out << journal.pxSize << journal.px << journal.mark;
    }
    bytes += Checksum(bytes);
    const QString path = BatchJournalPath(tablePath);
    faults::BeforeWrite(path);
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileError& e) {
        throw EDatabaseError(TDbErrorCode::FileError,
                             QStringLiteral("Zápis do tabulky %1 nelze připravit: %2").arg(tablePath, QString::fromUtf8(e.what())));
    }
}

std::optional<TBatchJournal> ReadBatchJournal(const QString& tablePath, QString* fault)
{
    QString why;
    const auto result = [&](std::optional<TBatchJournal> journal) {
        if (fault)
            *fault = why;
        return journal;
    };
    const std::optional<QByteArray> bytes = ReadPlainFile(BatchJournalPath(tablePath), why);
    if (!bytes)
        return result(std::nullopt);
    const QByteArray body = bytes->chopped(qMin(kChecksumBytes, bytes->size()));
    QDataStream in(body);
    QByteArray magic;
    in >> magic;
    if (magic != kMagic) {
        why = magic.startsWith("VARDO-DAVKA-") ? QStringLiteral("je ve tvaru starší verze, který neprokazuje, k čemu patří")
                                                : QStringLiteral("není to deník dávky zápisů");
        return result(std::nullopt);
    }
    if (bytes->size() < kChecksumBytes || Checksum(body) != bytes->right(kChecksumBytes)) {
        why = QStringLiteral("je poškozen nebo neúplný (nesouhlasí jeho kontrolní součet)");
        return result(std::nullopt);
    }
    TBatchJournal j;
    quint32 blocks = 0;
    in >> j.device >> j.inode >> j.oldHeader >> j.newHeader >> j.dbSize >> blocks;
    for (quint32 i = 0; i < blocks && in.status() == QDataStream::Ok; ++i) {
        qint64 offset = 0;
        QByteArray old;
        in >> offset >> old;
        j.dbBlocks.emplace_back(offset, old);
    }
    in >> j.pxSize >> j.px >> j.mark;
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        why = QStringLiteral("není to deník dávky zápisů");
        return result(std::nullopt);
    }
    why = OutsideTheTable(j);
    return result(why.isEmpty() ? std::optional(std::move(j)) : std::nullopt);
}

bool JournalCommitted(const QString& tablePath, const TBatchJournal& journal)
{
    return !journal.mark.isEmpty() && QFileInfo::exists(BatchMarkPath(tablePath, journal.mark));
}

bool JournalMatches(const TBatchJournal& journal, const QByteArray& header)
{
    return header == journal.oldHeader || header == journal.newHeader;
}

void UndoFromJournal(const TBatchJournal& journal, TFile& db, const QString& pxPath)
{
    db.WriteAt(0, journal.oldHeader);
    for (const auto& [offset, old] : journal.dbBlocks)
        db.WriteAt(offset, old);
    db.Truncate(journal.dbSize);
    db.Sync();
    if (journal.pxSize == kJournalWithoutIndex)
        return;
    if (journal.pxSize < 0) {
        QFile::remove(pxPath);
        return;
    }
    TFile px;
    if (!px.Open(pxPath, true)) {
        try {
            WriteFileAtomically(pxPath, journal.px);
        } catch (const FileError& e) {
            throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
        }
        return;
    }
    px.WriteAt(0, journal.px);
    px.Truncate(journal.pxSize);
    px.Sync();
}

void RemoveBatchJournal(const QString& tablePath)
{
    const QString path = BatchJournalPath(tablePath);
    if (!QFileInfo::exists(path))
        return;
    faults::BeforeWrite(path);
    QFile::remove(path);
}

QString RecoverStoppedBatch(const QString& tablePath, TFile& db, qint64 headerBytes, const QString& pxPath, bool repairsAllowed)
{
    if (!BatchJournalExists(tablePath))
        return {};
    QString fault;
    const std::optional<TBatchJournal> journal = ReadBatchJournal(tablePath, &fault);
    if (journal)
        fault = ForeignToTable(*journal, db, headerBytes);
    if (!fault.isEmpty())
        return QStringLiteral("Vedle tabulky %1 leží soubor %2, který nelze použít jako deník jejího zápisu: %3. "
                              "Tabulka se podle něj neměnila a lze ji jen číst, dokud soubor neprověříte a neodstraníte.")
            .arg(tablePath, BatchJournalPath(tablePath), fault);
    if (!journal)
        return {}; // gone meanwhile: another program finished with it
    // Its batch's program is gone: it held the lock this open holds now.
    const bool mayWrite = db.Writable() && repairsAllowed && db.TryLock(true);
    if (JournalCommitted(tablePath, *journal)) {
        // every table of the batch is written: this one is whole, as after it
        if (mayWrite) {
            RemoveBatchJournal(tablePath);
            RemoveFinishedBatchMarks(QFileInfo(tablePath).path());
        }
        return {};
    }
    if (!JournalMatches(*journal, db.ReadAt(0, headerBytes))) {
        if (mayWrite)
            RemoveBatchJournal(tablePath); // another program wrote since: stale
        return {};
    }
    if (!mayWrite)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Zápis do tabulky %1 byl přerušen a tabulka není celá; obnoví ji první program, "
                                            "který ji otevře pro zápis, když ji nikdo jiný nečte.")
                                 .arg(tablePath));
    UndoFromJournal(*journal, db, pxPath);
    RemoveBatchJournal(tablePath);
    return {};
}

} // namespace platform::db::detail
