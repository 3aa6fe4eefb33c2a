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
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db::detail {
namespace {

// Older versions wrote "VARDO-DAVKA-1" (no mark), "VARDO-DAVKA-2" (no
// checksum, no identity of the table) and "VARDO-DAVKA-3" (no table name,
// no batch the mark names): none proves what it is for.
constexpr char kMagic[] = "VARDO-DAVKA-4";
constexpr char kMarkMagic[] = "VARDO-DAVKA-HOTOVO ";
constexpr qsizetype kChecksumBytes = 32; // SHA-256 of the bytes before it

const QString kMarkPrefix = QStringLiteral(".~davka.");
const QString kMarkSuffix = QStringLiteral(".hotovo");

std::optional<uid_t>& OwnerForTests()
{
    static std::optional<uid_t> owner;
    return owner;
}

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

// Why a file of this status is not one of the running user's journals or
// marks: not a plain file, another user's, or one that others may read or
// write (the layer creates them 0600). Empty when it is one.
QString NotOwnFile(const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("není to obyčejný soubor");
    if (st.st_uid != BatchFilesOwner())
        return QStringLiteral("patří jinému uživateli (uid %1)").arg(st.st_uid);
    if ((st.st_mode & 077) != 0)
        return QStringLiteral("mohou jej číst nebo do něj zapisovat i jiní uživatelé (práva %1)")
            .arg(st.st_mode & 0777, 4, 8, QLatin1Char('0'));
    return {};
}

// The bytes of the file at `path`, opened without following a link and only
// when it is a plain file (a planted pipe would block the open for good) of
// the running user that no one else may read or write; nothing and the
// reason when it cannot be read so, nothing and no reason when there is no
// such file.
std::optional<QByteArray> ReadOwnFile(const QString& path, QString& fault)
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
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        fault = QStringLiteral("nelze jej otevřít");
        return std::nullopt;
    }
    fault = NotOwnFile(st);
    if (!fault.isEmpty() || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (fault.isEmpty())
            fault = QStringLiteral("nelze jej otevřít");
        return std::nullopt;
    }
    return file.readAll();
}

// Creates `path` new (never through a link or over a file there), 0600
// from the start; -1 with errno when it cannot.
int CreateOwnFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Writes every byte, forces them to the disk and closes `fd`; errno on failure.
int WriteAndClose(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

QByteArray MarkContent(const QByteArray& batch)
{
    return QByteArray(kMarkMagic) + batch + '\n';
}

bool ValidMarkName(const QString& mark)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.~davka\\.[0-9a-f]{16}\\.hotovo$"));
    return pattern.match(mark).hasMatch();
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
    if (j.batch.isEmpty() || !ValidMarkName(j.mark))
        return QStringLiteral("neuvádí platně dávku, k níž patří");
    return {};
}

// Why the journal is not for the open table: another table's name, another
// format, a table that is now shorter than the journal says it was when the
// batch began (a batch never shortens a table), or another file than the
// one it was written for that is not a copy of it either: a copy (the
// folder copied or moved since) keeps the size the header at the batch's
// start gives, and its header is as before the batch or as the batch
// writes it.
QString ForeignToTable(const TBatchJournal& j, const QString& tablePath, const TFile& db, qint64 headerBytes,
                       const TSizeFitsHeader& sizeFits)
{
    if (QString::compare(j.table, QFileInfo(tablePath).fileName(), Qt::CaseInsensitive) != 0)
        return QStringLiteral("byl zapsán pro jinou tabulku (%1)").arg(j.table);
    if (j.oldHeader.size() != headerBytes)
        return QStringLiteral("jeho hlavička neodpovídá tabulce");
    const TFileStamp stamp = db.Stamp();
    if (stamp.size < j.dbSize)
        return QStringLiteral("vrací bajty mimo tabulku (tabulka má %1 bajtů, deník uvádí %2)").arg(stamp.size).arg(j.dbSize);
    if (j.device == quint64(stamp.device) && j.inode == quint64(stamp.inode))
        return {};
    if (!sizeFits(j.oldHeader, j.dbSize) || !JournalMatches(j, db.ReadAt(0, headerBytes)))
        return QStringLiteral("byl zapsán pro jiný soubor, než je tato tabulka");
    return {};
}

} // namespace

QByteArray NewBatchId()
{
    QByteArray id;
    for (int i = 0; i < 4; ++i)
        id += QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
    return id;
}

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

void CreateBatchMark(const QString& dir, const QString& mark, const QByteArray& batch)
{
    const QString path = QDir(dir).filePath(mark);
    faults::BeforeWrite(path);
    const int fd = CreateOwnFile(path);
    if (fd < 0)
        FailMark(path, errno);
    if (const int error = WriteAndClose(fd, MarkContent(batch)); error != 0) {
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
    for (const QString& mark : marks) {
        struct stat st {};
        if (!named.contains(mark) && ::lstat(QFile::encodeName(d.filePath(mark)).constData(), &st) == 0
            && S_ISREG(st.st_mode) && st.st_uid == BatchFilesOwner())
            RemoveBatchMark(dir, mark);
    }
}

uid_t BatchFilesOwner()
{
    return OwnerForTests().value_or(::geteuid());
}

void SetBatchFilesOwnerForTests(std::optional<uid_t> owner)
{
    OwnerForTests() = owner;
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

void RecordTableIdentity(TBatchJournal& journal, const QString& tablePath, const TFile& table)
{
    journal.table = QFileInfo(tablePath).fileName();
    const TFileStamp stamp = table.Stamp();
    journal.device = quint64(stamp.device);
    journal.inode = quint64(stamp.inode);
}

void WriteBatchJournal(const QString& tablePath, const TBatchJournal& journal)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QByteArray(kMagic) << journal.table << journal.batch << journal.device << journal.inode << journal.oldHeader
            << journal.newHeader << journal.dbSize << quint32(journal.dbBlocks.size());
        for (const auto& [offset, old] : journal.dbBlocks)
            out << offset << old;
        out << journal.pxSize << journal.px << journal.mark;
    }
    bytes += Checksum(bytes);
    const QString path = BatchJournalPath(tablePath);
    faults::BeforeWrite(path);
    // 0600 from its creation: no one else may read or write a journal.
    try {
        WriteFileAtomically(path, bytes, 0600);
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
    const std::optional<QByteArray> bytes = ReadOwnFile(BatchJournalPath(tablePath), why);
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
    in >> j.table >> j.batch >> j.device >> j.inode >> j.oldHeader >> j.newHeader >> j.dbSize >> blocks;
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

bool JournalCommitted(const QString& tablePath, const TBatchJournal& journal, QString& fault)
{
    fault.clear();
    const std::optional<QByteArray> bytes = ReadOwnFile(BatchMarkPath(tablePath, journal.mark), fault);
    if (!bytes)
        return false;
    if (*bytes == MarkContent(journal.batch))
        return true;
    fault = bytes->startsWith(kMarkMagic) ? QStringLiteral("patří k jiné dávce zápisů")
                                          : QStringLiteral("není to potvrzení dávky zápisů");
    return false;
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

QString RecoverStoppedBatch(const QString& tablePath, TFile& db, qint64 headerBytes, const TSizeFitsHeader& sizeFits,
                            const QString& pxPath, bool repairsAllowed)
{
    if (!BatchJournalExists(tablePath))
        return {};
    QString fault;
    const std::optional<TBatchJournal> journal = ReadBatchJournal(tablePath, &fault);
    if (journal)
        fault = ForeignToTable(*journal, tablePath, db, headerBytes, sizeFits);
    if (!fault.isEmpty())
        return QStringLiteral("Vedle tabulky %1 leží soubor %2, který nelze použít jako deník jejího zápisu: %3. "
                              "Tabulka se podle něj neměnila a lze ji jen číst, dokud soubor neprověříte a neodstraníte.")
            .arg(tablePath, BatchJournalPath(tablePath), fault);
    if (!journal)
        return {}; // gone meanwhile: another program finished with it
    const bool committed = JournalCommitted(tablePath, *journal, fault);
    if (!fault.isEmpty())
        return QStringLiteral("Vedle tabulky %1 leží soubor %2, který nelze použít jako potvrzení dávky zápisů, k níž "
                              "patří deník %3: %4. Tabulka se podle nich neměnila a lze ji jen číst, dokud soubor "
                              "neprověříte a neodstraníte.")
            .arg(tablePath, BatchMarkPath(tablePath, journal->mark), BatchJournalPath(tablePath), fault);
    // Its batch's program is gone: it held the lock this open holds now.
    const bool mayWrite = db.Writable() && repairsAllowed && db.TryLock(true);
    if (committed) {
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
