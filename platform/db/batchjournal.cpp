#include "platform/db/batchjournal.h"

#include "platform/db/faultpoints.h"
#include "platform/db/types.h"
#include "platform/fs/atomicfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

namespace platform::db::detail {
namespace {

constexpr char kMagic[] = "VARDO-DAVKA-1";

} // namespace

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
        out << journal.pxSize << journal.px;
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
    if (in.status() != QDataStream::Ok || magic != kMagic)
        return std::nullopt;
    for (quint32 i = 0; i < blocks && in.status() == QDataStream::Ok; ++i) {
        qint64 offset = 0;
        QByteArray old;
        in >> offset >> old;
        j.dbBlocks.emplace_back(offset, old);
    }
    in >> j.pxSize >> j.px;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return j;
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
    QFile::remove(BatchJournalPath(tablePath));
}

void RecoverStoppedBatch(const QString& tablePath, TFile& db, qint64 headerBytes, const QString& pxPath, bool repairsAllowed)
{
    const std::optional<TBatchJournal> journal = ReadBatchJournal(tablePath);
    if (!journal)
        return;
    // Its batch's program is gone: it held the lock this open holds now.
    const bool mayWrite = db.Writable() && repairsAllowed && db.TryLock(true);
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
