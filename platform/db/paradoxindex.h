#pragma once
// The primary index (.PX) of a keyed Paradox table: a tree of index blocks,
// one entry per data block (its first key, block number and record count)
// on level 1, one per index block above (first key, block number, the sum
// of the counts below), up to a single root block. The layer lays it out
// packed, level by level: level 1 from block 1, each level above after
// the one below, the root last.
#include "platform/db/paradoxformat.h"

#include <QByteArray>

#include <map>
#include <string>
#include <vector>

namespace platform::db::detail::px {

// Level-1 index entries, one per data block in chain order: the key fields'
// bytes of the block's first record, the block number, its record count.
struct IndexEntries {
    int keyLength = 0;
    std::string keys; // keyLength bytes an entry
    std::vector<int> blocks;
    std::vector<int> counts;

    size_t Size() const { return blocks.size(); }
    const char* Key(size_t i) const { return keys.data() + i * static_cast<size_t>(keyLength); }
    void Clear()
    {
        keys.clear();
        blocks.clear();
        counts.clear();
    }
    void Add(const char* key, int block, int count)
    {
        keys.append(key, static_cast<size_t>(keyLength));
        blocks.push_back(block);
        counts.push_back(count);
    }
    bool operator==(const IndexEntries&) const = default;
};

// The .PX file for these level-1 entries into `image`. `indexHeader` gives
// the header block to fill (its unknown bytes are kept); its counts are
// updated.
void RenderPrimaryIndex(Header& indexHeader, const IndexEntries& entries, QByteArray& image);

// Changes the image of a packed index, made by RenderPrimaryIndex for
// `oldCount` entries, in place to the one it would make for `entries`,
// where only the entries at `positions` changed (their key or count) and
// entries beyond `oldCount` were appended; `before` receives the old bytes
// of every block changed (by block number), and `indexHeader` the new
// counts. False, with nothing changed, when the layout would differ (a
// level gains or loses a block): the caller renders the index whole.
bool PatchPrimaryIndex(Header& indexHeader, const IndexEntries& entries, size_t oldCount,
                       const std::vector<size_t>& positions, QByteArray& image, std::map<int, QByteArray>& before);

} // namespace platform::db::detail::px
