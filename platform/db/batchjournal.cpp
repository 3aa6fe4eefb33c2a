#include "platform/db/batchjournal.h"

#include "platform/db/faultpoints.h"
#include "platform/db/types.h"
#include "platform/fs/atomicfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::db::detail {
namespace {

constexpr char kMagicWithoutMark[] = "VARDO-DAVKA-1";
constexpr char kMagic[] = "VARDO-DAVKA-2";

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
    return QFileInfo::exists(BatchJournalPath(tablePath));
}

void WriteBatchJournal(const QString& tablePath, const TBatchJournal& journal)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QByteArray(kMagic) << journal.oldHeader << journal.newHeader << journal.dbSize
            << quint32(journal.dbBlocks.size());
        for (const auto& [offset, old] : journal.dbBlocks)
            out << offset << old;
        out << journal.pxSize << journal.px << journal.mark;
    }
    const QString path = BatchJournalPath(tablePath);
    faults::BeforeWrite(path);
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileError& e) {
        throw EDatabaseError(TDbErrorCode::FileError,
                             QStringLiteral("Zápis do tabulky %1 nelze připravit: %2").arg(tablePath, QString::fromUtf8(e.what())));
    }
}

std::optional<TBatchJournal> ReadBatchJournal(const QString& tablePath)
{
    QFile file(BatchJournalPath(tablePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    QByteArray magic;
    TBatchJournal j;
    quint32 blocks = 0;
    in >> magic >> j.oldHeader >> j.newHeader >> j.dbSize >> blocks;
    if (in.status() != QDataStream::Ok || (magic != kMagic && magic != kMagicWithoutMark))
        return std::nullopt;
    for (quint32 i = 0; i < blocks && in.status() == QDataStream::Ok; ++i) {
        qint64 offset = 0;
        QByteArray old;
        in >> offset >> old;
        j.dbBlocks.emplace_back(offset, old);
    }
    in >> j.pxSize >> j.px;
    if (magic == kMagic)
        in >> j.mark;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return j;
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

void RecoverStoppedBatch(const QString& tablePath, TFile& db, qint64 headerBytes, const QString& pxPath, bool repairsAllowed)
{
    const std::optional<TBatchJournal> journal = ReadBatchJournal(tablePath);
    if (!journal)
        return;
    // Its batch's program is gone: it held the lock this open holds now.
    const bool mayWrite = db.Writable() && repairsAllowed && db.TryLock(true);
    if (JournalCommitted(tablePath, *journal)) {
        // every table of the batch is written: this one is whole, as after it
        if (mayWrite) {
            RemoveBatchJournal(tablePath);
            RemoveFinishedBatchMarks(QFileInfo(tablePath).path());
        }
        return;
    }
    if (!JournalMatches(*journal, db.ReadAt(0, headerBytes))) {
        if (mayWrite)
            RemoveBatchJournal(tablePath); // another program wrote since: stale
        return;
    }
    if (!mayWrite)
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Zápis do tabulky %1 byl přerušen a tabulka není celá; obnoví ji první program, "
                                            "který ji otevře pro zápis, když ji nikdo jiný nečte.")
                                 .arg(tablePath));
    UndoFromJournal(*journal, db, pxPath);
    RemoveBatchJournal(tablePath);
}

} // namespace platform::db::detail
