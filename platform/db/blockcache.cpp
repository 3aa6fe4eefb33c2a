/*
 * Serves table blocks from memory and reads the file only when a block is not held. Block tries
 * the span of the last look, then the map's nearest span starting at or before the block, and only
 * then reads, once MakeRoom has dropped the least recently used spans. The map, the list of use
 * and last_ describe the same spans, so a change to one must keep the others in step.
 */
#include "platform/db/blockcache.h"

#include <algorithm>

namespace platform::db::detail {
namespace {

constexpr qint64 kMaxSpan = 1 << 20;

qint64& Limit()
{
    static qint64 limit = 2 << 20;
    return limit;
}

bool& OnDemand()
{
    static bool value = true;
    return value;
}

} // namespace

void SetOpenOnDemand(bool value)
{
    OnDemand() = value;
}

bool OpenOnDemand()
{
    return OnDemand();
}

void SetBlockCacheLimit(qint64 bytes)
{
    Limit() = bytes;
}

qint64 BlockCacheLimit()
{
    return Limit();
}

// The limit is raised to at least four blocks and a span is held to a quarter of it, so four spans
// fit at once; this keeps a pointer from Block good while three other spans are read. With the
// default 2 MB, spans of small blocks stop growing at 512 KB, below kMaxSpan.
TBlockCache::TBlockCache(const TFile& file, qint64 headerSize, int blockSize, qint64 limit)
    : file_(file), headerSize_(headerSize), blockSize_(blockSize), limit_(std::max<qint64>(limit, 4 * qint64(blockSize))),
      maxSpan_(std::max<qint64>(blockSize, std::min(kMaxSpan, limit_ / 4))), last_(spans_.end())
{
    const qint64 size = file.Size();
    blocksInFile_ = size > headerSize_ && blockSize_ > 0 ? static_cast<int>((size - headerSize_) / blockSize_) : 0;
}

void TBlockCache::Clear()
{
    spans_.clear();
    used_.clear();
    last_ = spans_.end();
    nextAlong_ = -1;
    held_ = 0;
}

void TBlockCache::MakeRoom(qint64 bytes)
{
    while (!used_.empty() && held_ + bytes > limit_) {
        auto it = spans_.find(used_.back());
        used_.pop_back();
        // last_ must let go before the erase, or the next look would use a dead iterator.
        if (it == last_)
            last_ = spans_.end();
        held_ -= it->second.bytes.size();
        spans_.erase(it);
    }
}

bool TBlockCache::Holds(int b) const
{
    if (b < 1 || b > blocksInFile_)
        return true; // answered without a read: nothing
    // the span of the last look first, as Block looks
    if (last_ != spans_.end() && b >= last_->first && b < last_->first + last_->second.count)
        return true;
    auto it = spans_.upper_bound(b);
    if (it == spans_.begin())
        return false;
    --it;
    return b < it->first + it->second.count;
}

const char* TBlockCache::Block(int b)
{
    if (b < 1 || b > blocksInFile_)
        return nullptr;
    // the span of the last look first: a walk asks for one block many times
    if (last_ != spans_.end() && b >= last_->first && b < last_->first + last_->second.count)
        return InSpan(last_, b);
    auto it = spans_.upper_bound(b);
    if (it != spans_.begin()) {
        --it;
        if (b < it->first + it->second.count) {
            // Only a change of span needs this move: last_, when set, is already at the front of
            // used_.
            used_.splice(used_.begin(), used_, it->second.used);
            last_ = it;
            return InSpan(it, b);
        }
    }
    // Not held: a read along the last one doubles, any other is one block.
    // A span stops before the next span held, so spans never overlap.
    span_ = b == nextAlong_ ? std::min(span_ * 2, maxSpan_) : blockSize_;
    // With 4096-byte blocks, asking for 1, 2, 4 and 8 reads 1, then 2-3, 4-7 and 8-15.
    int count = static_cast<int>(std::max<qint64>(1, span_ / blockSize_));
    count = std::min(count, blocksInFile_ - b + 1);
    const auto after = spans_.upper_bound(b);
    if (after != spans_.end())
        count = std::min(count, after->first - b);
    const qint64 bytes = static_cast<qint64>(count) * blockSize_;
    MakeRoom(bytes);
    QByteArray read = file_.ReadAt(headerSize_ + static_cast<qint64>(b - 1) * blockSize_, bytes);
    ++reads_;
    // A short read keeps just its whole blocks, so a span does not claim blocks whose bytes it
    // lacks.
    count = static_cast<int>(read.size() / blockSize_);
    if (count < 1)
        return nullptr;
    read.truncate(static_cast<qsizetype>(count) * blockSize_);
    used_.push_front(b);
    TSpan& span = spans_[b];
    span.count = count;
    span.bytes = std::move(read);
    span.used = used_.begin();
    held_ += span.bytes.size();
    peak_ = std::max(peak_, held_);
    last_ = spans_.find(b);
    nextAlong_ = b + count;
    return InSpan(last_, b);
}

} // namespace platform::db::detail
