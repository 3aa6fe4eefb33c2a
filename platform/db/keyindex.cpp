/*
 * Keeps a set of rows ordered by key bytes, with ties broken by row number, and answers both which
 * row is at a position and where a key falls. The order takes one of two forms: the row numbers
 * themselves while inOrder_ is set, or chunks of rows in which firsts_ gives each chunk's starting
 * position. Searches are binary searches over At or RowOf that fetch keys through KeyOf, which may
 * compute them on the way. Insert and Erase first turn the plain order into chunks, then find the
 * position, change one chunk and renumber the chunks after it.
 */
#include "platform/db/keyindex.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace platform::db::detail {
namespace {
constexpr size_t kChunk = 512; // rows a chunk holds after a split; at most twice as many
constexpr size_t kKeyPageShift = 10; // keys computed on demand: 1024 a page

// Cuts the key to the probe's length, so a probe made of the leading fields equals every key that
// starts with it: "AB12" against "AB" gives 0.
int ComparePrefix(std::string_view key, std::string_view probe)
{
    return key.substr(0, probe.size()).compare(probe);
}
} // namespace

// Expects rows already in index order. 1200 rows become chunks of 512, 512 and 176.
void TKeyIndex::Assign(const std::vector<TRowId>& rows)
{
    chunks_.clear();
    for (size_t i = 0; i < rows.size(); i += kChunk)
        chunks_.emplace_back(rows.begin() + static_cast<long>(i), rows.begin() + static_cast<long>(std::min(rows.size(), i + kChunk)));
    // ChunkOf and Insert need a chunk to work on even when the index is empty.
    if (chunks_.empty())
        chunks_.emplace_back();
    runs_.assign(chunks_.size(), TRun());
    size_ = rows.size();
    firsts_.assign(chunks_.size(), 0);
    Renumber(0);
}

// Chunks before fromChunk must still have correct entries in firsts_, because the count goes on
// from the one just before it.
void TKeyIndex::Renumber(size_t fromChunk)
{
    firsts_.resize(chunks_.size());
    size_t at = fromChunk == 0 ? 0 : firsts_[fromChunk - 1] + CountOf(fromChunk - 1);
    for (size_t c = fromChunk; c < chunks_.size(); ++c) {
        firsts_[c] = at;
        at += CountOf(c);
    }
}

std::vector<TRowId>& TKeyIndex::Listed(size_t c)
{
    auto& chunk = chunks_[c];
    if (chunk.empty() && runs_[c].count > 0) {
        chunk.resize(runs_[c].count);
        std::iota(chunk.begin(), chunk.end(), runs_[c].first);
        // The run has to go once its rows are listed: CountOf falls back to it when a list is
        // empty, so erased rows would seem to return.
        runs_[c] = TRun();
    }
    return chunk;
}

size_t TKeyIndex::ChunkOf(size_t i) const
{
    // An insertion behind the last row has position size_ and goes into the last chunk.
    if (i >= size_)
        return chunks_.size() - 1;
    // Takes the last chunk that starts at or before i. With starts 0, 512 and 1024, position 600
    // gives upper bound 2, so chunk 1.
    return static_cast<size_t>(std::upper_bound(firsts_.begin(), firsts_.end(), i) - firsts_.begin()) - 1;
}

TRowId TKeyIndex::At(size_t i) const
{
    if (inOrder_)
        return static_cast<TRowId>(i);
    const size_t c = ChunkOf(i);
    return RowOf(c, i - firsts_[c]);
}

template <typename Before>
size_t TKeyIndex::PartitionPointNear(Before before, size_t around) const
{
    if (size_ == 0)
        return 0;
    // Any hint is accepted; one past the end starts at the last entry.
    around = std::min(around, size_ - 1);
    // bounds of the answer: every entry before lo is before, none from hi on
    size_t lo = 0;
    size_t hi = size_;
    if (before(At(around))) {
        lo = around + 1;
        // Each probe is further off than the last. From 100 with the answer 107, it probes 101,
        // 103 and 107, leaving 104 to 107 for the halving below.
        for (size_t step = 1; lo < size_; step *= 2) {
            const size_t probe = std::min(lo + step - 1, size_ - 1);
            if (!before(At(probe))) {
                hi = probe;
                break;
            }
            lo = probe + 1;
        }
    } else {
        hi = around;
        for (size_t step = 1; hi > 0; step *= 2) {
            // The step is cut to hi, so the unsigned subtraction stops at position 0.
            const size_t probe = hi - std::min(step, hi);
            if (before(At(probe))) {
                lo = probe + 1;
                break;
            }
            hi = probe;
        }
    }
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (before(At(mid)))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::vector<TRowId> TKeyIndex::Rows() const
{
    std::vector<TRowId> rows;
    rows.reserve(size_);
    if (inOrder_) {
        for (size_t i = 0; i < size_; ++i)
            rows.push_back(static_cast<TRowId>(i));
        return rows;
    }
    for (size_t c = 0; c < chunks_.size(); ++c)
        for (size_t k = 0; k < CountOf(c); ++k)
            rows.push_back(RowOf(c, k));
    return rows;
}

// Needs `before` to hold for a leading stretch of the order and for nothing after it; otherwise
// the halving ends at an arbitrary place.
template <typename Before>
size_t TKeyIndex::PartitionPoint(Before before) const
{
    if (inOrder_) {
        size_t lo = 0;
        size_t hi = size_;
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (before(static_cast<TRowId>(mid)))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
    // the chunk first, by its last row, then within it
    size_t c = 0;
    {
        size_t lo = 0;
        size_t hi = chunks_.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            // The count is tested first because a lone empty chunk has no last row to look at.
            if (CountOf(mid) > 0 && before(RowOf(mid, CountOf(mid) - 1)))
                lo = mid + 1;
            else
                hi = mid;
        }
        c = lo;
    }
    // Even the last row of the last chunk is before, so the answer is the end.
    if (c == chunks_.size())
        return size_;
    size_t lo = 0;
    size_t hi = CountOf(c);
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (before(RowOf(c, mid)))
            lo = mid + 1;
        else
            hi = mid;
    }
    return firsts_[c] + lo;
}

// Keys are stored by row number, so each number in `rows` must lie below rowCapacity.
bool TKeyIndex::Build(const std::vector<TRowId>& rows, size_t rowCapacity, const KeyFunction& key)
{
    keys_.Clear(keys_.Width());
    keys_.Resize(rowCapacity);
    for (TRowId r : rows)
        key(r, keys_.Slot(r));
    const size_t width = keys_.Width();
    auto less = [this, width](TRowId a, TRowId b) {
        const int c = std::memcmp(keys_.Slot(a), keys_.Slot(b), width);
        // Breaking ties by row number leaves no two rows equal, and InsertPosition relies on the
        // same order to find a row again.
        return c < 0 || (c == 0 && a < b);
    };
    if (std::is_sorted(rows.begin(), rows.end(), less)) {
        Assign(rows);
        return true;
    }
    std::vector<TRowId> sorted = rows;
    std::sort(sorted.begin(), sorted.end(), less);
    Assign(sorted);
    return false;
}

void TKeyIndex::BuildInOrder(size_t rows, KeyFunction key)
{
    keys_.Clear(keys_.Width());
    // One empty chunk keeps the chunk tables valid while inOrder_ answers in their place.
    chunks_.assign(1, {});
    runs_.assign(1, TRun());
    firsts_.assign(1, 0);
    size_ = rows;
    inOrder_ = true;
    lazyKeys_ = true;
    key_ = std::move(key);
    keyPages_.clear();
    keyPages_.resize((rows >> kKeyPageShift) + 1);
    known_.reserve(rows + rows / 8 + 1024); // rows posted later do not move it
    known_.assign(rows, 0);
}

// Row 2050 lies in page 2 at slot 2, that is 2 * width bytes into it. Enlarging keyPages_ moves
// the page pointers but not the pages, so views of keys stay valid.
char* TKeyIndex::LazySlot(TRowId row) const
{
    const size_t width = keys_.Width();
    if ((row >> kKeyPageShift) >= keyPages_.size())
        keyPages_.resize((row >> kKeyPageShift) + 1);
    auto& page = keyPages_[row >> kKeyPageShift];
    // A new page is not filled in; known_ tells which of its slots hold a key.
    if (!page)
        page.reset(new char[std::max<size_t>(width, 1) << kKeyPageShift]);
    return page.get() + (row & ((size_t(1) << kKeyPageShift) - 1)) * width;
}

// 1200 rows become the runs 0+512, 512+512 and 1024+176. lazyKeys_ stays set, so keys are still
// computed on demand.
void TKeyIndex::LayOutOrder()
{
    if (!inOrder_)
        return;
    inOrder_ = false;
    // runs of row numbers: a chunk is listed when a change reaches it
    chunks_.assign(std::max<size_t>(1, (size_ + kChunk - 1) / kChunk), {});
    runs_.assign(chunks_.size(), TRun());
    for (size_t i = 0; i < size_; i += kChunk)
        runs_[i / kChunk] = {static_cast<TRowId>(i), std::min(kChunk, size_ - i)};
    firsts_.assign(chunks_.size(), 0);
    Renumber(0);
}

// Although const, this fills keyPages_ and known_, so even plain searches write to shared state.
std::string_view TKeyIndex::KeyOnDemand(TRowId row) const
{
    if (row >= known_.size())
        return {};
    const size_t width = keys_.Width();
    char* slot = LazySlot(row);
    if (!known_[row]) {
        key_(row, slot);
        // Set after key_ has returned; if it throws, the key is computed again next time.
        known_[row] = 1;
    }
    return std::string_view(slot, width);
}

std::string_view TKeyIndex::KnownKeyOf(TRowId row) const
{
    if (!lazyKeys_)
        return KeyOf(row);
    return row < known_.size() && known_[row] ? KeyOnDemand(row) : std::string_view();
}

// With keys A1, A2 and B1, the probe "A" gives 0 here and 2 from UpperBound, and the rows between
// are the matches.
size_t TKeyIndex::LowerBound(std::string_view key) const
{
    return PartitionPoint([&](TRowId r) { return ComparePrefix(KeyOf(r), key) < 0; });
}

size_t TKeyIndex::UpperBound(std::string_view key) const
{
    return PartitionPoint([&](TRowId r) { return ComparePrefix(KeyOf(r), key) <= 0; });
}

size_t TKeyIndex::LowerBound(std::string_view key, size_t around) const
{
    return PartitionPointNear([&](TRowId r) { return ComparePrefix(KeyOf(r), key) < 0; }, around);
}

size_t TKeyIndex::UpperBound(std::string_view key, size_t around) const
{
    return PartitionPointNear([&](TRowId r) { return ComparePrefix(KeyOf(r), key) <= 0; }, around);
}

// Compares whole keys, unlike the bounds, and places equal keys by row number.
size_t TKeyIndex::InsertPosition(std::string_view key, TRowId row) const
{
    return PartitionPoint([&](TRowId r) {
        const int c = KeyOf(r).compare(key);
        return c < 0 || (c == 0 && r < row);
    });
}

long TKeyIndex::PositionOf(TRowId row) const
{
    if (inOrder_)
        return row < size_ ? static_cast<long>(row) : -1;
    if (row >= (lazyKeys_ ? known_.size() : keys_.Size()))
        return -1;
    // Searches by the row's present key, so it must be the key the row was inserted with. The row
    // found there is then checked, since another row may hold that place.
    const size_t i = InsertPosition(KeyOf(row), row);
    return i < size_ && At(i) == row ? static_cast<long>(i) : -1;
}

TRowId TKeyIndex::FindEqual(std::string_view key, TRowId except) const
{
    // Equal keys lie side by side, so the search ends at the first row other than `except` or at
    // the first different key.
    for (size_t i = PartitionPoint([&](TRowId r) { return KeyOf(r) < key; }); i < size_; ++i) {
        const TRowId r = At(i);
        if (KeyOf(r) != key)
            break;
        if (r != except)
            return r;
    }
    return kNoRow;
}

// The row must not be in the index yet; nothing here looks for an earlier entry.
void TKeyIndex::Insert(TRowId row, std::string_view key)
{
    LayOutOrder();
    const size_t at = InsertPosition(key, row);
    if (lazyKeys_) {
        if (row >= known_.size())
            known_.resize(static_cast<size_t>(row) + 1, 0);
        std::memcpy(LazySlot(row), key.data(), std::min(key.size(), keys_.Width()));
        // The given key counts as computed, so key_ is not called for this row.
        known_[row] = 1;
    } else {
        keys_.Resize(static_cast<size_t>(row) + 1);
        keys_.Set(row, key);
    }
    const size_t c = ChunkOf(at);
    auto& chunk = Listed(c);
    chunk.insert(chunk.begin() + static_cast<long>(at - firsts_[c]), row);
    ++size_;
    // The 1025th row splits the chunk into 512 and 513 rows.
    if (chunk.size() > 2 * kChunk) {
        std::vector<TRowId> upper(chunk.begin() + static_cast<long>(kChunk), chunk.end());
        chunk.resize(kChunk);
        chunks_.insert(chunks_.begin() + static_cast<long>(c) + 1, std::move(upper));
        // runs_ must stay in step with chunks_, and the new chunk is a listed one.
        runs_.insert(runs_.begin() + static_cast<long>(c) + 1, TRun());
    }
    Renumber(c);
}

void TKeyIndex::Erase(TRowId row)
{
    LayOutOrder();
    // The position is looked up while the row's key is still held; the key is dropped at the end.
    const long at = PositionOf(row);
    if (at >= 0) {
        const size_t c = ChunkOf(static_cast<size_t>(at));
        auto& chunk = Listed(c);
        chunk.erase(chunk.begin() + (at - static_cast<long>(firsts_[c])));
        --size_;
        // The last remaining chunk is kept even when it is empty.
        if (chunk.empty() && chunks_.size() > 1) {
            chunks_.erase(chunks_.begin() + static_cast<long>(c));
            runs_.erase(runs_.begin() + static_cast<long>(c));
        }
        Renumber(c == 0 ? 0 : c - 1);
    }
    if (lazyKeys_) {
        if (row < known_.size())
            known_[row] = 0;
    } else {
        keys_.Kill(row);
    }
}

} // namespace platform::db::detail
