#pragma once
// The undo journal of a write batch: before a batch writes a table in
// place, what it overwrites (the header, the data blocks or records inside
// the old file, a Paradox table's whole primary index) and the old sizes go
// into "NAME.DB.~davka" (or "NAME.DBF.~davka") beside the table, written
// whole and forced to the disk. Each journal names its table, its batch (a
// random id) and the batch's commit mark (".~davka.XXXXXXXXXXXXXXXX.hotovo"
// in the same folder, whose content names the batch): once every table of
// the batch is written and on the disk, the batch creates the mark, then
// removes the journals, then the mark. Journals and marks are created 0600,
// and one is acted on only when it is a plain file of the running user that
// no one else may read or write. A journal found later belongs to a
// batch stopped while it wrote (its program held the table's lock
// exclusively throughout): without its mark the batch did not finish, and
// the next writable open puts the table back as it was before the batch;
// with the mark every table of the batch is written, and the journal only
// goes. So every table of a batch over many tables ends as before it, or
// every one as after it.
#include "platform/db/fileio.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace platform::db::detail {

constexpr qint64 kJournalWithoutIndex = -2;

struct TBatchJournal {
    QString table;      // the table file's name in its folder
    QByteArray batch;   // the batch's id, also the content of its commit mark
    quint64 device = 0; // the table file's identity when the batch began
    quint64 inode = 0;
    QByteArray oldHeader; // the table's header counts (0x58 bytes) before the batch
    QByteArray newHeader; // the same as the batch writes them
    qint64 dbSize = 0;
    std::vector<std::pair<qint64, QByteArray>> dbBlocks; // offset, old bytes
    qint64 pxSize = -1; // -1: the table had no .PX; kJournalWithoutIndex: an unkeyed table's
    QByteArray px;      // the old .PX whole
    QString mark;       // the file name of the batch's commit mark
};

// Puts the table's name and the open table file's device and inode into
// the journal.
void RecordTableIdentity(TBatchJournal& journal, const QString& tablePath, const TFile& table);

// Whether a table with this header can have been this long: what binds a
// journal to a copy of its table (another file, the folder copied or moved
// since), besides its name and header.
using TSizeFitsHeader = std::function<bool(const QByteArray& header, qint64 size)>;

// A new batch's id, a new commit mark's file name, and the mark's path
// beside a table of the batch.
QByteArray NewBatchId();
QString NewBatchMarkName();
QString BatchMarkPath(const QString& tablePath, const QString& mark);
// The mark created (0600, naming `batch`, forced to the disk with its
// folder) in `dir`: the batch's commit point. EDatabaseError when it cannot be.
void CreateBatchMark(const QString& dir, const QString& mark, const QByteArray& batch);
void RemoveBatchMark(const QString& dir, const QString& mark);
// The marks of `dir` that no journal names any more (a batch stopped after
// its last journal went), those of the running user only.
void RemoveFinishedBatchMarks(const QString& dir);

// The user whose journals and marks are acted on: the running one
// (geteuid()); a test may name another to see every file refused.
uid_t BatchFilesOwner();
void SetBatchFilesOwnerForTests(std::optional<uid_t> owner);

QString BatchJournalPath(const QString& tablePath);
// Whether anything lies under the journal's name (a link too).
bool BatchJournalExists(const QString& tablePath);
// Written whole (0600, beside, renamed in) and on the disk; EDatabaseError
// (FileError) naming the table when it cannot be.
void WriteBatchJournal(const QString& tablePath, const TBatchJournal& journal);
// The journal beside the table, read without following a link, only when
// it is a plain file of the running user that no one else may read or
// write, its checksum and offsets checked; nothing when there is none
// (`fault` empty) or it is not one this layer wrote whole (`fault` says
// why, in Czech).
std::optional<TBatchJournal> ReadBatchJournal(const QString& tablePath, QString* fault = nullptr);
// Whether the journal's batch reached its commit point (every table
// written): its mark is there, a plain file of the running user that no
// one else may read or write, naming the journal's batch. False with
// `fault` (in Czech) when something else lies under the mark's name.
bool JournalCommitted(const QString& tablePath, const TBatchJournal& journal, QString& fault);
// Whether the journal is for the table as it stands: its header as before
// the batch or as the batch writes it. Any other header means another
// program changed the table since (the batch wrote no block yet), and the
// journal is stale.
bool JournalMatches(const TBatchJournal& journal, const QByteArray& header);
// Puts the old bytes back and the files to their old sizes (a .PX that
// did not exist is removed), forced to the disk. EDatabaseError on failure.
void UndoFromJournal(const TBatchJournal& journal, TFile& db, const QString& pxPath);
void RemoveBatchJournal(const QString& tablePath);
// At the open of a table: a journal beside it that proves it was written
// for this table belongs to a batch stopped while it wrote: a journal of
// the running user (see ReadBatchJournal) naming the table, for this very
// file (device and inode) or, in a copy of the folder, for a file as long
// as its header says (`sizeFits`) whose header is still as before the batch
// or as the batch writes it. When the batch had reached its commit point the table is
// whole as after it, and the journal goes (a mark no journal names then
// goes too); otherwise the table is put back from it when this open may
// repair it (writable, `repairsAllowed`, the lock taken exclusively), and a
// stale journal is removed; EDatabaseError when the table is not whole and
// this open cannot put it back. `headerBytes`: how much of the file's start
// the journal's headers hold. A file under the journal's name that does not
// prove it, or under its mark's name something other than the batch's
// mark, is left as it is: the answer is then the message that names it,
// and the table is to be opened read-only; otherwise the answer is empty.
QString RecoverStoppedBatch(const QString& tablePath, TFile& db, qint64 headerBytes, const TSizeFitsHeader& sizeFits,
                            const QString& pxPath, bool repairsAllowed);

} // namespace platform::db::detail
