#pragma once
// A write batch: one program posting many rows to a table, or to the tables
// of a directory, in one step that other programs see whole or not at all.
//
// While a batch lives, each table it covers takes the table's lock
// once, at its first change in the batch, reads the file again once when
// another program changed it, and keeps the lock until the batch ends; its
// posts change the rows, blocks, header and index in memory only. Commit
// writes each table's changed blocks once, then the header and the changed
// index blocks, and forces each file to the disk once. Before a table is
// written, what the writing overwrites goes to an undo journal beside it
// ("NAME.DB.~davka"), and once every table is written and on the disk the
// batch's commit mark; so a program killed while the batch writes leaves
// every table as it was before the batch (the next writable open of each
// puts it back), and one killed after the mark leaves every table as after
// it (the next writable open of each only removes its journal). A batch
// given up (destroyed without Commit, or a Commit that fails) leaves every
// table as before it; where a table cannot be put back at once (the disk
// stays full), Commit's message names it and its next writable open puts
// it back.
//
// The layer's promises hold inside a batch: keys are checked at each post,
// an edit's merge against the row as the file holds it and ReadModifyWrite
// work on the table as the batch holds it (no other program can change it
// meanwhile), so IDs taken in the batch are taken once and no update is
// lost. Other programs wait for the lock (at most TableLockWait()) while a
// batch holds it.
//
// dBase tables are batched the same way: their appended records are written
// in one piece after the older records the batch changed, the header's
// count last. Inside a batch a table cannot be emptied or restructured.
#include <QString>

#include <memory>
#include <vector>

namespace platform::db {

namespace detail {
class TTableStore;
}

// For the benchmarks' baselines and the tests that compare with posts
// without a batch: false makes every batch begun from then on do nothing
// (its tables' posts are written as without it).
void SetWriteBatchesEnabled(bool value);

// Opens for writing every table of `dir` beside which a stopped batch left
// its journal, so that each is put back as before that batch (or, past its
// commit point, kept as after it) before anything reads it; a program that
// reads a folder's tables read-only first calls it when it may write there.
// A table that cannot be opened so is left for its own open to report.
void RecoverStoppedBatches(const QString& dir);

class TWriteBatch {
public:
    // `place`: a table file, or a directory whose tables the batch covers.
    explicit TWriteBatch(const QString& place);
    // Without Commit, every change made in the batch is undone.
    ~TWriteBatch();
    TWriteBatch(const TWriteBatch&) = delete;
    TWriteBatch& operator=(const TWriteBatch&) = delete;

    // Writes every table the batch changed. EDatabaseError naming the
    // table that could not be written; every table is then as before the
    // batch. The batch is over either way.
    void Commit();

    // The batch covering the table at `path` (for the layer).
    static TWriteBatch* Covering(const QString& path);
    void Join(std::shared_ptr<detail::TTableStore> store);
    // The file name of the batch's commit mark and the batch's id, which
    // its journals and its mark name (batchjournal.h).
    const QString& Mark() const { return mark_; }
    const QByteArray& Id() const { return id_; }

private:
    // Every table put back; those before `written` had been written. The
    // tables that could not be put back now, each with why.
    std::vector<std::pair<QString, QString>> Abandon(size_t written);
    // No longer covering its place.
    void End();

    QString place_;
    QString folder_; // where the tables and the commit mark lie
    QString mark_;
    QByteArray id_;
    std::vector<std::shared_ptr<detail::TTableStore>> stores_;
    bool open_ = true;
};

} // namespace platform::db
