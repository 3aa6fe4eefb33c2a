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

// The index as a tree that changes in place: a post changes the entry of
// each data block it touched and the sums above it; a new data block gets
// an entry in the level-1 block of its predecessor, and a full index block
// splits, its upper half going to a new block at the end of the file (a
// full root gets a new root above it). Only the blocks that changed are
// written; a post costs the height of the tree, not its width. Changes it
// cannot make (an index block left empty) answer false: the caller lays
// the index out again whole (RenderPrimaryIndex) and reads it back.
class TIndexTree {
public:
    // Takes the tree of a .PX image; false (and no tree) when it is none.
    bool Read(const Header& indexHeader, const QByteArray& image);
    bool Valid() const { return root_ != 0; }
    void Clear();

    // A data block linked after `after` (0: first) in the chain.
    bool InsertAfter(int dataBlock, int after);
    // A data block left the chain.
    bool Remove(int dataBlock);
    // The first key and record count of a data block.
    bool Set(int dataBlock, const char* key, int count);

    // Writes the blocks changed since the last call into `image` (grown for
    // new blocks), with the counts into `indexHeader` and the image's
    // header; `before` gets the old bytes of the blocks that existed, by
    // number. Answers the numbers of the blocks written.
    std::vector<int> Render(Header& indexHeader, QByteArray& image, std::map<int, QByteArray>& before);

private:
    struct Node {
        int level = 0; // 1: entries of data blocks
        int parent = 0;
        int next = 0;
        int prev = 0;
        std::string keys;
        std::vector<int> children;
        std::vector<int> counts;
        size_t Size() const { return children.size(); }
    };
    int NewNode(int level);
    long Find(const Node& node, int child) const;
    int Sum(const Node& node) const;
    void Touch(int node);
    void Propagate(int node);
    void Split(int node);
    bool ReadNode(const Header& h, const QByteArray& image, int block, int level, int parent);

    size_t keyLength_ = 0;
    size_t perBlock_ = 0;
    std::vector<Node> nodes_; // by .PX block number; [0] unused
    std::vector<int> leafOf_; // by data block: its level-1 node
    int root_ = 0;
    int levels_ = 0;
    std::vector<int> touched_;
};

} // namespace platform::db::detail::px
