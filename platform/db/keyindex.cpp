#include "platform/db/keyindex.h"

#include <algorithm>

namespace platform::db::detail {
namespace {
int ComparePrefix(const std::string& key, std::string_view probe)
{
    return std::string_view(key).substr(0, probe.size()).compare(probe);
}
} // namespace

bool TKeyIndex::Build(const std::vector<TRowId>& rows, size_t rowCapacity, const KeyFunction& key)
{
    // with room for the rows to come (see Insert)
    keys_.clear();
    keys_.reserve(rowCapacity + rowCapacity / 8 + 1024);
    keys_.resize(rowCapacity);
    for (TRowId r : rows)
        key(r, keys_[r]);
    rows_.clear();
    rows_.reserve(rows.size() + rows.size() / 8 + 1024);
    rows_.assign(rows.begin(), rows.end());
    auto less = [this](TRowId a, TRowId b) {
        const int c = keys_[a].compare(keys_[b]);
        return c < 0 || (c == 0 && a < b);
    };
    if (std::is_sorted(rows_.begin(), rows_.end(), less))
        return true;
    std::sort(rows_.begin(), rows_.end(), less);
    return false;
}

size_t TKeyIndex::LowerBound(std::string_view key) const
{
    auto it = std::partition_point(rows_.begin(), rows_.end(),
                                   [&](TRowId r) { return ComparePrefix(keys_[r], key) < 0; });
    return static_cast<size_t>(it - rows_.begin());
}

size_t TKeyIndex::UpperBound(std::string_view key) const
{
    auto it = std::partition_point(rows_.begin(), rows_.end(),
                                   [&](TRowId r) { return ComparePrefix(keys_[r], key) <= 0; });
    return static_cast<size_t>(it - rows_.begin());
}

size_t TKeyIndex::InsertPosition(const std::string& key, TRowId row) const
{
    auto it = std::partition_point(rows_.begin(), rows_.end(), [&](TRowId r) {
        const int c = keys_[r].compare(key);
        return c < 0 || (c == 0 && r < row);
    });
    return static_cast<size_t>(it - rows_.begin());
}

long TKeyIndex::PositionOf(TRowId row) const
{
    if (row >= keys_.size())
        return -1;
    const size_t i = InsertPosition(keys_[row], row);
    return i < rows_.size() && rows_[i] == row ? static_cast<long>(i) : -1;
}

TRowId TKeyIndex::FindEqual(const std::string& key, TRowId except) const
{
    auto it = std::partition_point(rows_.begin(), rows_.end(), [&](TRowId r) { return keys_[r] < key; });
    for (; it != rows_.end() && keys_[*it] == key; ++it)
        if (*it != except)
            return *it;
    return kNoRow;
}

void TKeyIndex::Insert(TRowId row, std::string key)
{
    if (row >= keys_.size())
        keys_.resize(row + 1); // amortised by the vector's own growth
    const size_t at = InsertPosition(key, row);
    keys_[row] = std::move(key);
    rows_.insert(rows_.begin() + static_cast<long>(at), row);
}

void TKeyIndex::Erase(TRowId row)
{
    const long at = PositionOf(row);
    if (at >= 0)
        rows_.erase(rows_.begin() + at);
    if (row < keys_.size())
        keys_[row].clear();
}

} // namespace platform::db::detail
