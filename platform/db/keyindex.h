#pragma once
// An ordered index of a table's rows in memory: row numbers sorted by their
// key (see keys.h), equal keys by row number. Every key of an index has the
// same width (each field's segment filled out to its widest), so the keys
// lie in pages by row number and compare with memcmp. The order is kept in
// chunks of a few hundred rows, so that a row goes in or out in time that
// hardly grows with the table (a chunk's rows move, not the table's).
#include "platform/db/records.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::db::detail {

using TRowId = quint32;
constexpr TRowId kNoRow = 0xFFFFFFFFu;

class TKeyIndex {
public:
    // Writes the key of a row: exactly Width() bytes.
    using KeyFunction = std::function<void(TRowId, char*)>;

    TKeyIndex(std::vector<int> columns, bool unique, size_t width)
        : columns_(std::move(columns)), unique_(unique), keys_(width)
    {
    }

    const std::vector<int>& Columns() const { return columns_; }
    bool Unique() const { return unique_; }
    // Bytes of every key; the keys given to Insert, InsertPosition and
    // FindEqual have this width.
    size_t Width() const { return keys_.Width(); }

    // Computes the keys of `rows` and sorts them; answers whether `rows`
    // were in key order already.
    bool Build(const std::vector<TRowId>& rows, size_t rowCapacity, const KeyFunction& key);
    // Rows 0 … rows-1 in key order as they are numbered (the rows of a
    // keyed table along its block chain), no row list held; a row's key
    // is computed when a search or KeyOf first needs it. The first change
    // (Insert, Erase) lays the order out in chunks; the keys are still
    // computed when first needed.
    void BuildInOrder(size_t rows, KeyFunction key);

    size_t Size() const { return size_; }
    TRowId At(size_t i) const;
    // Every row in order (a copy).
    std::vector<TRowId> Rows() const;
    std::string_view KeyOf(TRowId row) const
    {
        if (lazyKeys_)
            return KeyOnDemand(row);
        return row < keys_.Size() ? std::string_view(keys_.Slot(row), keys_.Width()) : std::string_view();
    }
    // The key when it is known without computing it, else empty.
    std::string_view KnownKeyOf(TRowId row) const;

    // The first entry whose key, cut to the length of `key`, is >= `key`
    // (LowerBound) or > `key` (UpperBound).
    size_t LowerBound(std::string_view key) const;
    size_t UpperBound(std::string_view key) const;
    // The same, searched outwards from the position `around` (any position;
    // the answer does not depend on it): a range next to the rows last read
    // is found among the keys around them, and its end next to its start.
    size_t LowerBound(std::string_view key, size_t around) const;
    size_t UpperBound(std::string_view key, size_t around) const;
    // Position of the row; -1 when it is not in the index.
    long PositionOf(TRowId row) const;
    // Where a row with this key would go.
    size_t InsertPosition(std::string_view key, TRowId row) const;
    // A row other than `except` with exactly this key, or kNoRow.
    TRowId FindEqual(std::string_view key, TRowId except) const;

    void Insert(TRowId row, std::string_view key);
    void Erase(TRowId row);

private:
    // The chunk holding position i (i == Size(): the last chunk).
    size_t ChunkOf(size_t i) const;
    // The first position whose row is not `before` it (rows sorted).
    template <typename Before>
    size_t PartitionPoint(Before before) const;
    // The same, in steps doubling from `around` and then halving.
    template <typename Before>
    size_t PartitionPointNear(Before before, size_t around) const;
    void Renumber(size_t fromChunk);
    void Assign(const std::vector<TRowId>& rows);
    std::string_view KeyOnDemand(TRowId row) const;
    // The slot of a key computed on demand (its page allocated).
    char* LazySlot(TRowId row) const;
    // BuildInOrder's order laid out in chunks, for a change.
    void LayOutOrder();

    std::vector<int> columns_;
    bool unique_;
    // Rows a chunk holds, the row at k of a chunk, and a chunk's rows
    // listed (a run listed first).
    size_t CountOf(size_t c) const { return chunks_[c].empty() ? runs_[c].count : chunks_[c].size(); }
    TRowId RowOf(size_t c, size_t k) const { return chunks_[c].empty() ? runs_[c].first + static_cast<TRowId>(k) : chunks_[c][k]; }
    std::vector<TRowId>& Listed(size_t c);

    std::vector<std::vector<TRowId>> chunks_; // never empty; only a lone chunk may be
    // By chunk: a chunk whose list is empty and whose run counts rows holds
    // the row numbers first … first+count-1 (the order BuildInOrder gave,
    // laid out without listing every row).
    struct TRun {
        TRowId first = 0;
        size_t count = 0;
    };
    std::vector<TRun> runs_;
    std::vector<size_t> firsts_;              // position of each chunk's first row
    size_t size_ = 0;
    TRecords keys_; // by row
    // BuildInOrder: the rows are numbered in key order (no chunks) until
    // the first change; the keys computed so far, in pages of keys
    // allocated when a key of the page is first computed.
    bool inOrder_ = false;
    bool lazyKeys_ = false;
    KeyFunction key_;
    mutable std::vector<std::unique_ptr<char[]>> keyPages_;
    mutable std::vector<unsigned char> known_; // by row
};

} // namespace platform::db::detail
