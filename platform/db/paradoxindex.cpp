/*
 * Lays out the index of a .PX file in two ways: whole, from a flat list of data block entries, or
 * by changing a loaded tree and rewriting just the index blocks that changed. The loaded tree
 * holds one node per index block, placed by block number, and a map from data block to leaf. A
 * change starts at a leaf, climbs through the keys and counts of the parents and notes the blocks
 * it alters; Render then writes those and the header. A tree has to be read successfully before it
 * is changed or rendered.
 */
#include "platform/db/paradoxindex.h"

#include <algorithm>
#include <cstring>

namespace platform::db::detail::px {
namespace {

// Blocks of 2048 bytes with 10-byte records give (2048 - 6) / 10 = 204 entries. The minimum of 2
// makes each upper level smaller than the one below, so building levels comes to an end.
size_t EntriesPerBlock(const Header& h)
{
    return static_cast<size_t>(std::max(2, (h.BlockSize() - kBlockHeader) / h.recordSize));
}

} // namespace

// Blocks are numbered level by level from the leaves, so the root comes last. With 204 entries per
// block, 500 entries fill leaves 1 to 3 and a root, block 4, with 3 entries: 503 records, 2
// levels. An empty list leaves just the header, with root and levels zero.
void RenderPrimaryIndex(Header& h, const IndexEntries& entries, QByteArray& image)
{
    const int keyLength = h.recordSize - 6;
    const int blockSize = h.BlockSize();
    const size_t perBlock = EntriesPerBlock(h);
    // levels from the leaves up; each upper level has an entry per block below
    std::vector<IndexEntries> upper;
    // First block number of each level; the last element belongs to the level that `below` points
    // to.
    std::vector<int> firstNumber{1};
    int total = static_cast<int>(entries.Size());
    for (const IndexEntries* below = &entries; below->Size() > perBlock; below = &upper.back()) {
        const int blocksBelow = static_cast<int>((below->Size() + perBlock - 1) / perBlock);
        IndexEntries level;
        level.keyLength = keyLength;
        for (int b = 0; b < blocksBelow; ++b) {
            const size_t first = static_cast<size_t>(b) * perBlock;
            const size_t last = std::min(below->Size(), first + perBlock);
            int sum = 0;
            for (size_t i = first; i < last; ++i)
                sum += below->counts[i];
            // An upper entry takes the first key of the block below, that block's number and the
            // sum of its counts.
            level.Add(below->Key(first), firstNumber.back() + b, sum);
        }
        firstNumber.push_back(firstNumber.back() + blocksBelow);
        total += static_cast<int>(level.Size());
        upper.push_back(std::move(level));
    }
    // Pointers are taken only now that `upper` has stopped growing, as a push_back could move its
    // elements.
    std::vector<const IndexEntries*> levels{&entries};
    for (const auto& level : upper)
        levels.push_back(&level);
    int blocks = 0;
    for (const IndexEntries* level : levels)
        blocks += static_cast<int>((level->Size() + perBlock - 1) / perBlock);
    // Bytes gained by resize are not initialised, so every block is written to its full length
    // below, the unused tail with zeros.
    image.resize(h.headerSize + static_cast<qsizetype>(blocks) * blockSize);
    for (size_t l = 0; l < levels.size(); ++l) {
        const IndexEntries& level = *levels[l];
        const int count = static_cast<int>((level.Size() + perBlock - 1) / perBlock);
        for (int b = 0; b < count; ++b) {
            const int number = firstNumber[l] + b;
            char* p = image.data() + h.headerSize + static_cast<qsizetype>(number - 1) * blockSize;
            const size_t first = static_cast<size_t>(b) * perBlock;
            const size_t n = std::min(level.Size() - first, perBlock);
            // Blocks are chained within their own level only; 0 ends the chain on either side.
            PutU16(p, b + 1 < count ? number + 1 : 0);
            PutU16(p + 2, b > 0 ? number - 1 : 0);
            // Offset of the last record, not a count: 3 records of 10 bytes give 20.
            PutU16(p + 4, (static_cast<int>(n) - 1) * h.recordSize);
            char* rec = p + kBlockHeader;
            for (size_t i = first; i < first + n; ++i) {
                std::memcpy(rec, level.Key(i), static_cast<size_t>(keyLength));
                PutIndexShort(rec + keyLength, level.blocks[i]);
                PutIndexShort(rec + keyLength + 2, level.counts[i]);
                PutIndexShort(rec + keyLength + 4, 0);
                rec += h.recordSize;
            }
            std::memset(rec, 0, static_cast<size_t>(p + blockSize - rec));
        }
    }
    h.numRecords = total;
    h.fileBlocks = blocks;
    h.usedBlocks = blocks;
    h.firstBlock = blocks > 0 ? 1 : 0;
    h.lastBlock = blocks;
    h.indexRoot = blocks;
    h.indexLevels = entries.Size() > 0 ? static_cast<int>(levels.size()) : 0;
    h.firstFreeBlock = 0;
    // Puts the new counts into h.raw, which has to happen before the header is copied into the
    // image.
    StoreCounts(h);
    std::memcpy(image.data(), h.raw.constData(), static_cast<size_t>(h.headerSize));
}


// Pending touches go too, since their numbers refer to nodes that no longer exist.
void TIndexTree::Clear()
{
    nodes_.clear();
    leafOf_.clear();
    touched_.clear();
    root_ = 0;
    levels_ = 0;
}

// Returns false and leaves the tree empty when the header names no root or any block reached from
// it is unusable. Nothing is touched by reading.
bool TIndexTree::Read(const Header& h, const QByteArray& image)
{
    Clear();
    if (h.recordSize <= 6 || h.indexLevels < 1 || h.indexRoot < 1)
        return false;
    keyLength_ = static_cast<size_t>(h.recordSize - 6);
    perBlock_ = EntriesPerBlock(h);
    const qsizetype blocks = (image.size() - h.headerSize) / h.BlockSize();
    if (blocks < 1 || h.indexRoot > blocks)
        return false;
    // One node more than there are blocks, so that block numbers index directly; slot 0 stays
    // unused because 0 means no block. Blocks the root does not lead to keep level 0 and no
    // entries.
    nodes_.assign(static_cast<size_t>(blocks) + 1, Node());
    if (!ReadNode(h, image, h.indexRoot, h.indexLevels, 0)) {
        Clear();
        return false;
    }
    root_ = h.indexRoot;
    levels_ = h.indexLevels;
    return true;
}

// Loads a block and, depth first, everything below it. The level falls by one per call and a
// non-zero level marks a block as visited, so damaged links cannot make it loop.
bool TIndexTree::ReadNode(const Header& h, const QByteArray& image, int block, int level, int parent)
{
    if (block < 1 || static_cast<size_t>(block) >= nodes_.size() || level < 1 || nodes_[static_cast<size_t>(block)].level != 0)
        return false; // outside the file, or reached twice
    const char* p = image.constData() + h.headerSize + static_cast<qsizetype>(block - 1) * h.BlockSize();
    // Signed, because an empty block stores minus the record size. With 10-byte records, 20 means
    // 3 entries and -10 means none, which is refused.
    const int add = GetI16(p + 4);
    const size_t count = add < 0 ? 0 : static_cast<size_t>(add / h.recordSize + 1);
    // entries only within their block, whatever a damaged count says
    const size_t capacity = static_cast<size_t>(std::max(0, (h.BlockSize() - kBlockHeader) / h.recordSize));
    if (count == 0 || count > perBlock_ || count > capacity)
        return false;
    Node& n = nodes_[static_cast<size_t>(block)];
    n.level = level;
    n.parent = parent;
    n.next = GetU16(p);
    n.prev = GetU16(p + 2);
    for (size_t i = 0; i < count; ++i) {
        const char* rec = p + kBlockHeader + i * static_cast<size_t>(h.recordSize);
        n.keys.append(rec, keyLength_);
        n.children.push_back(GetIndexBlock(rec + keyLength_));
        n.counts.push_back(GetIndexShort(rec + keyLength_ + 2));
    }
    const std::vector<int> children = n.children; // nodes_ does not grow here, but stay clear of aliasing
    for (int child : children) {
        // Children of a leaf are data blocks, not index blocks, so they go into leafOf_, where 0
        // means not indexed.
        if (level == 1) {
            if (child < 1)
                return false;
            if (static_cast<size_t>(child) >= leafOf_.size())
                leafOf_.resize(static_cast<size_t>(child) + 1, 0);
            leafOf_[static_cast<size_t>(child)] = block;
        } else if (!ReadNode(h, image, child, level - 1, block)) {
            return false;
        }
    }
    return true;
}

// The number returned is the block number in the file. Adding a node may move all the others, so
// references into nodes_ must not be kept across this call.
int TIndexTree::NewNode(int level)
{
    nodes_.emplace_back();
    nodes_.back().level = level;
    return static_cast<int>(nodes_.size() - 1);
}

long TIndexTree::Find(const Node& node, int child) const
{
    for (size_t i = 0; i < node.Size(); ++i)
        if (node.children[i] == child)
            return static_cast<long>(i);
    return -1;
}

int TIndexTree::Sum(const Node& node) const
{
    int sum = 0;
    for (int c : node.counts)
        sum += c;
    return sum;
}

// Each number is held once, so Render writes and returns a block once.
void TIndexTree::Touch(int node)
{
    if (std::find(touched_.begin(), touched_.end(), node) == touched_.end())
        touched_.push_back(node);
}

// Stops at the root or at the first entry that already agrees, since the levels above depend on
// nothing else. A leaf whose sum goes from 100 to 101 changes an entry in every ancestor.
void TIndexTree::Propagate(int node)
{
    // the entry of each node in its parent: its first key and its sum
    while (nodes_[static_cast<size_t>(node)].parent != 0) {
        const Node& n = nodes_[static_cast<size_t>(node)];
        const int parent = n.parent;
        Node& p = nodes_[static_cast<size_t>(parent)];
        const long at = Find(p, node);
        if (at < 0 || n.Size() == 0)
            return;
        const size_t i = static_cast<size_t>(at);
        const int sum = Sum(n);
        if (p.counts[i] == sum && std::memcmp(p.keys.data() + i * keyLength_, n.keys.data(), keyLength_) == 0)
            return;
        p.counts[i] = sum;
        std::memcpy(p.keys.data() + i * keyLength_, n.keys.data(), keyLength_);
        Touch(parent);
        node = parent;
    }
}

// Moves the upper half to a new right-hand neighbour: 205 entries become 102 and 103. The parent
// gains an entry and may be split in turn; splitting the root adds a level.
void TIndexTree::Split(int node)
{
    const int level = nodes_[static_cast<size_t>(node)].level;
    const int fresh = NewNode(level); // nodes_ may move: index, no references across it
    Node& n = nodes_[static_cast<size_t>(node)];
    Node& f = nodes_[static_cast<size_t>(fresh)];
    const size_t half = n.Size() / 2;
    f.keys.assign(n.keys, half * keyLength_, std::string::npos);
    f.children.assign(n.children.begin() + static_cast<long>(half), n.children.end());
    f.counts.assign(n.counts.begin() + static_cast<long>(half), n.counts.end());
    n.keys.resize(half * keyLength_);
    n.children.resize(half);
    n.counts.resize(half);
    // The moved children must point to their new node, or later lookups and propagation would go
    // to the old one.
    for (int child : f.children) {
        if (level == 1)
            leafOf_[static_cast<size_t>(child)] = fresh;
        else
            nodes_[static_cast<size_t>(child)].parent = fresh;
    }
    f.next = n.next;
    f.prev = node;
    n.next = fresh;
    if (f.next != 0) {
        nodes_[static_cast<size_t>(f.next)].prev = fresh;
        Touch(f.next);
    }
    Touch(node);
    Touch(fresh);
    int parent = n.parent;
    if (parent == 0) {
        // `n` and `f` may be dangling after this call, so the nodes are looked up by number from
        // here on.
        parent = NewNode(level + 1);
        Node& r = nodes_[static_cast<size_t>(parent)];
        r.keys.assign(nodes_[static_cast<size_t>(node)].keys, 0, keyLength_);
        r.children.push_back(node);
        r.counts.push_back(Sum(nodes_[static_cast<size_t>(node)]));
        nodes_[static_cast<size_t>(node)].parent = parent;
        root_ = parent;
        levels_ = level + 1;
    }
    nodes_[static_cast<size_t>(fresh)].parent = parent;
    Node& p = nodes_[static_cast<size_t>(parent)];
    const size_t at = static_cast<size_t>(Find(p, node) + 1);
    p.keys.insert(at * keyLength_, nodes_[static_cast<size_t>(fresh)].keys, 0, keyLength_);
    p.children.insert(p.children.begin() + static_cast<long>(at), fresh);
    p.counts.insert(p.counts.begin() + static_cast<long>(at), Sum(nodes_[static_cast<size_t>(fresh)]));
    Touch(parent);
    // Comes after the new entry is in the parent: the two halves then add up to the old sum, and
    // no short total reaches the levels above.
    Propagate(node);
    if (nodes_[static_cast<size_t>(parent)].Size() > perBlock_)
        Split(parent);
}

// Adds an entry with a blank key and count 0 behind block `after`, or at the very front for 0. Set
// has to follow to supply the real key and count. The caller must pass a block not yet in the
// tree, as this is not checked.
bool TIndexTree::InsertAfter(int dataBlock, int after)
{
    if (!Valid())
        return false;
    int leaf;
    size_t at;
    if (after == 0) {
        leaf = root_;
        while (nodes_[static_cast<size_t>(leaf)].level > 1)
            leaf = nodes_[static_cast<size_t>(leaf)].children.front();
        at = 0;
    } else {
        if (static_cast<size_t>(after) >= leafOf_.size() || leafOf_[static_cast<size_t>(after)] == 0)
            return false;
        leaf = leafOf_[static_cast<size_t>(after)];
        const long i = Find(nodes_[static_cast<size_t>(leaf)], after);
        if (i < 0)
            return false;
        at = static_cast<size_t>(i) + 1;
    }
    Node& n = nodes_[static_cast<size_t>(leaf)];
    n.keys.insert(at * keyLength_, keyLength_, '\0');
    n.children.insert(n.children.begin() + static_cast<long>(at), dataBlock);
    n.counts.insert(n.counts.begin() + static_cast<long>(at), 0);
    if (static_cast<size_t>(dataBlock) >= leafOf_.size())
        leafOf_.resize(static_cast<size_t>(dataBlock) + 1, 0);
    // Set before Split, which redirects it if the entry lands in the moved half.
    leafOf_[static_cast<size_t>(dataBlock)] = leaf;
    Touch(leaf);
    if (n.Size() > perBlock_)
        Split(leaf);
    return true;
}

// On false the tree is unchanged. Refusing a leaf's only entry also ensures that Propagate finds a
// first key to pass up.
bool TIndexTree::Remove(int dataBlock)
{
    if (!Valid() || static_cast<size_t>(dataBlock) >= leafOf_.size() || leafOf_[static_cast<size_t>(dataBlock)] == 0)
        return false;
    const int leaf = leafOf_[static_cast<size_t>(dataBlock)];
    Node& n = nodes_[static_cast<size_t>(leaf)];
    const long at = Find(n, dataBlock);
    if (at < 0 || n.Size() == 1)
        return false; // an index block left empty: laid out again whole
    n.keys.erase(static_cast<size_t>(at) * keyLength_, keyLength_);
    n.children.erase(n.children.begin() + at);
    n.counts.erase(n.counts.begin() + at);
    leafOf_[static_cast<size_t>(dataBlock)] = 0;
    Touch(leaf);
    Propagate(leaf);
    return true;
}

// `key` must supply keyLength_ bytes. A new key reaches the parent only when the entry is the
// first of its leaf; a new count changes the sums above.
bool TIndexTree::Set(int dataBlock, const char* key, int count)
{
    if (!Valid() || static_cast<size_t>(dataBlock) >= leafOf_.size() || leafOf_[static_cast<size_t>(dataBlock)] == 0)
        return false;
    const int leaf = leafOf_[static_cast<size_t>(dataBlock)];
    Node& n = nodes_[static_cast<size_t>(leaf)];
    const long at = Find(n, dataBlock);
    if (at < 0)
        return false;
    std::memcpy(n.keys.data() + static_cast<size_t>(at) * keyLength_, key, keyLength_);
    n.counts[static_cast<size_t>(at)] = count;
    Touch(leaf);
    Propagate(leaf);
    return true;
}

// Returns the rewritten index blocks in ascending order and saves their earlier bytes in `before`.
// The header is rewritten each time but appears in neither.
std::vector<int> TIndexTree::Render(Header& h, QByteArray& image, std::map<int, QByteArray>& before)
{
    const int hs = h.headerSize;
    const int bs = h.BlockSize();
    const int rs = h.recordSize;
    // Taken before the image grows, to tell blocks with earlier contents from those just appended.
    const qsizetype oldSize = image.size();
    const qsizetype size = hs + static_cast<qsizetype>(nodes_.size() - 1) * bs;
    if (image.size() < size)
        image.append(QByteArray(size - image.size(), '\0'));
    std::vector<int> written = std::move(touched_);
    touched_.clear();
    std::sort(written.begin(), written.end());
    for (int number : written) {
        const Node& n = nodes_[static_cast<size_t>(number)];
        char* p = image.data() + hs + static_cast<qsizetype>(number - 1) * bs;
        // emplace does not replace a copy already in the map, so the oldest contents survive
        // repeated calls.
        if (hs + static_cast<qsizetype>(number) * bs <= oldSize)
            before.emplace(number, QByteArray(p, bs));
        PutU16(p, n.next);
        PutU16(p + 2, n.prev);
        PutU16(p + 4, (static_cast<int>(n.Size()) - 1) * rs);
        char* rec = p + kBlockHeader;
        for (size_t i = 0; i < n.Size(); ++i) {
            std::memcpy(rec, n.keys.data() + i * keyLength_, keyLength_);
            PutIndexShort(rec + keyLength_, n.children[i]);
            PutIndexShort(rec + keyLength_ + 2, n.counts[i]);
            PutIndexShort(rec + keyLength_ + 4, 0);
            rec += rs;
        }
        std::memset(rec, 0, static_cast<size_t>(p + bs - rec));
    }
    // Entries of all levels count as records, as in the whole layout.
    size_t entries = 0;
    for (size_t i = 1; i < nodes_.size(); ++i)
        entries += nodes_[i].Size();
    int first = root_;
    while (nodes_[static_cast<size_t>(first)].level > 1)
        first = nodes_[static_cast<size_t>(first)].children.front();
    const int blocks = static_cast<int>(nodes_.size() - 1);
    h.numRecords = static_cast<qint64>(entries);
    h.fileBlocks = blocks;
    h.usedBlocks = blocks;
    h.firstBlock = first;
    h.lastBlock = blocks;
    // After splits the root can have any number, unlike in a fresh layout, where it is the last
    // block.
    h.indexRoot = root_;
    h.indexLevels = levels_;
    h.firstFreeBlock = 0;
    StoreCounts(h);
    std::memcpy(image.data(), h.raw.constData(), static_cast<size_t>(hs));
    return written;
}

} // namespace platform::db::detail::px
