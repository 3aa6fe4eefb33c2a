#include "platform/db/writebatch.h"

#include "platform/db/store.h"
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

TWriteBatch::TWriteBatch(const QString& place) : place_(Canonical(place))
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
    size_t written = 0;
    try {
        for (; written < stores_.size(); ++written)
            stores_[written]->WriteBatch();
    } catch (const std::exception& e) {
        const QString table = stores_[written]->Path();
        const auto* db = dynamic_cast<const EDatabaseError*>(&e);
        Abandon(written + 1);
        throw EDatabaseError(db ? db->Code() : TDbErrorCode::FileError,
                             QStringLiteral("Dávku zápisů nelze dokončit: tabulku %1 nelze zapsat (%2). "
                                            "Tabulky dávky zůstaly, jak byly před ní.")
                                 .arg(table, QString::fromUtf8(e.what())));
    }
    for (const auto& store : stores_)
        store->FinishBatch();
    stores_.clear();
    End();
}

void TWriteBatch::Abandon(size_t written)
{
    // The tables before `written` are put back from their journals (the one
    // whose writing failed put its writes back itself; its journal is
    // applied as well, which writes the same bytes); the others wrote
    // nothing and read their rows again.
    for (size_t i = 0; i < stores_.size(); ++i)
        stores_[i]->AbandonBatch(i < written);
    stores_.clear();
    End();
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
    inBatch_ = true;
    StartDeferring();
    return true;
}

void TTableStore::FinishBatch()
{
    ForgetBatchJournal();
    inBatch_ = false;
    batchLock_.reset();
}

void TTableStore::AbandonBatch(bool written)
{
    try {
        if (written)
            UndoBatchWrites();
    } catch (const std::exception&) {
        // the journal stays: the next writable open puts the table back
    }
    DiscardDeferred();
    inBatch_ = false;
    try {
        Reload(); // still under the batch's lock
    } catch (const std::exception&) {
        broken_ = true;
    }
    batchLock_.reset();
}

} // namespace platform::db::detail
