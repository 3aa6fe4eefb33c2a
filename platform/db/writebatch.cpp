#include "platform/db/writebatch.h"

#include "platform/db/batchjournal.h"
#include "platform/db/store.h"
#include "platform/db/table.h"
#include "platform/db/types.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform::db {
namespace {

std::mutex& BatchesMutex()
{
    static std::mutex m;
    return m;
}

std::vector<TWriteBatch*>& Batches()
{
    static std::vector<TWriteBatch*> b;
    return b;
}

// Bumped whenever a batch begins or ends: a store looks for a batch
// covering it only when this changed since it last looked.
std::atomic<quint64> g_batchesGeneration{0};
std::atomic<size_t> g_openBatches{0};
std::atomic<bool> g_enabled{true};

QString Canonical(const QString& path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? fi.absoluteFilePath() : canonical);
}

} // namespace

void SetWriteBatchesEnabled(bool value)
{
    g_enabled = value;
}

void RecoverStoppedBatches(const QString& dir)
{
    const QString ending = QStringLiteral(".~davka");
    for (const QString& journal : QDir(dir).entryList({QLatin1Char('*') + ending}, QDir::Files | QDir::Hidden)) {
        TTable table;
        table.SetDatabaseName(dir);
        table.SetTableName(journal.chopped(ending.size()));
        try {
            table.Open();
        } catch (const EDatabaseError&) {
            // its own open reports it
        }
    }
}

TWriteBatch::TWriteBatch(const QString& place)
    : place_(Canonical(place)), folder_(QFileInfo(place_).isDir() ? place_ : QFileInfo(place_).path()),
      mark_(detail::NewBatchMarkName()), id_(detail::NewBatchId())
{
    if (!g_enabled) {
        open_ = false;
        return;
    }
    std::lock_guard<std::mutex> guard(BatchesMutex());
    Batches().push_back(this);
    ++g_openBatches;
    ++g_batchesGeneration;
}

TWriteBatch::~TWriteBatch()
{
    if (open_)
        Abandon(0);
}

TWriteBatch* TWriteBatch::Covering(const QString& path)
{
    const QString table = Canonical(path);
    const QString dir = QFileInfo(table).path();
    std::lock_guard<std::mutex> guard(BatchesMutex());
    for (TWriteBatch* b : Batches())
        if (b->place_ == table || b->place_ == dir)
            return b;
    return nullptr;
}

void TWriteBatch::Join(std::shared_ptr<detail::TTableStore> store)
{
    stores_.push_back(std::move(store));
}

void TWriteBatch::Commit()
{
    if (!open_)
        return;
    if (stores_.empty()) {
        End();
        return;
    }
    detail::RemoveFinishedBatchMarks(folder_);
    size_t written = 0;
    try {
        for (; written < stores_.size(); ++written)
            stores_[written]->WriteBatch();
        // the commit point: from here on every table ends as after the batch
        detail::CreateBatchMark(folder_, mark_, id_);
    } catch (const std::exception& e) {
        const QString failed = written < stores_.size() ? QStringLiteral("tabulku %1 nelze zapsat").arg(stores_[written]->Path())
                                                        : QStringLiteral("zápis nelze potvrdit");
        const auto* db = dynamic_cast<const EDatabaseError*>(&e);
        const auto left = Abandon(std::min(written + 1, stores_.size()));
        QString outcome = QStringLiteral("Tabulky dávky zůstaly, jak byly před ní.");
        if (!left.empty()) {
            QStringList names;
            for (const auto& [table, why] : left)
                names << QStringLiteral("%1 (%2)").arg(table, why);
            outcome = QStringLiteral("Zapsané tabulky dávky nelze hned vrátit: %1. Do stavu před dávkou je vrátí "
                                     "jejich příští otevření pro zápis; do té doby je nelze číst. Ostatní tabulky dávky "
                                     "zůstaly, jak byly před ní.")
                          .arg(names.join(QStringLiteral(", ")));
        }
        throw EDatabaseError(db ? db->Code() : TDbErrorCode::FileError,
                             QStringLiteral("Dávku zápisů nelze dokončit: %1 (%2). %3")
                                 .arg(failed, QString::fromUtf8(e.what()), outcome));
    }
    // Past the commit point every table is whole as after the batch, and
    // Commit succeeds: a journal that cannot be removed now stays with the
    // mark that names it (the next writable open of its table removes it).
    bool journalsGone = true;
    for (const auto& store : stores_) {
        store->FinishBatch();
        journalsGone = journalsGone && !detail::BatchJournalExists(store->Path());
    }
    if (journalsGone) {
        try {
            detail::RemoveBatchMark(folder_, mark_);
        } catch (const std::exception&) {
            // a mark no journal names goes with the folder's next batch
        }
    }
    stores_.clear();
    End();
}

std::vector<std::pair<QString, QString>> TWriteBatch::Abandon(size_t written)
{
    // The tables before `written` are put back from their journals (the one
    // whose writing failed put its writes back itself; its journal is
    // applied as well, which writes the same bytes); the others wrote
    // nothing and read their rows again.
    std::vector<std::pair<QString, QString>> left;
    for (size_t i = 0; i < stores_.size(); ++i) {
        QString why;
        if (!stores_[i]->AbandonBatch(i < written, why))
            left.emplace_back(stores_[i]->Path(), why);
    }
    stores_.clear();
    End();
    return left;
}

void TWriteBatch::End()
{
    open_ = false;
    std::lock_guard<std::mutex> guard(BatchesMutex());
    auto& all = Batches();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    --g_openBatches;
    ++g_batchesGeneration;
}

} // namespace platform::db

namespace platform::db::detail {

bool TTableStore::JoinBatchIfAny()
{
    if (inBatch_ || g_openBatches == 0)
        return inBatch_;
    const quint64 seen = g_batchesGeneration;
    if (seen == batchesSeen_)
        return false;
    batchesSeen_ = seen;
    TWriteBatch* batch = TWriteBatch::Covering(path_);
    if (!batch)
        return false;
    // The lock once for the whole batch, the file read again once.
    batchLock_ = std::make_unique<TTableLock>(*this, true);
    try {
        ReloadIfChanged();
    } catch (...) {
        batchLock_.reset();
        throw;
    }
    batch->Join(shared_from_this());
    batchMark_ = batch->Mark();
    batchId_ = batch->Id();
    inBatch_ = true;
    StartDeferring();
    return true;
}

void TTableStore::FinishBatch()
{
    try {
        ForgetBatchJournal();
    } catch (const std::exception&) {
        // the journal stays beside the table written whole (see Commit)
    }
    inBatch_ = false;
    batchMark_.clear();
    batchId_.clear();
    batchLock_.reset();
}

bool TTableStore::AbandonBatch(bool written, QString& why)
{
    bool undone = true;
    try {
        if (written)
            UndoBatchWrites();
    } catch (const std::exception& e) {
        // the journal stays: the next writable open puts the table back
        undone = false;
        why = QString::fromUtf8(e.what());
    }
    DiscardDeferred();
    inBatch_ = false;
    batchMark_.clear();
    batchId_.clear();
    try {
        Reload(); // still under the batch's lock
    } catch (const std::exception&) {
        broken_ = true;
    }
    batchLock_.reset();
    return undone || !BatchJournalExists(path_); // the reading may have put it back
}

} // namespace platform::db::detail
