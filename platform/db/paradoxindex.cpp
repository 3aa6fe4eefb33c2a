#include "platform/db/paradoxindex.h"

#include <algorithm>
#include <cstring>

namespace platform::db::detail::px {
namespace {

size_t EntriesPerBlock(const Header& h)
{
    return static_cast<size_t>(std::max(2, (h.BlockSize() - kBlockHeader) / h.recordSize));
}

// The packed layout for `entries` level-1 entries: entries on each level
// (level 1 first) and the number of each level's first block.
struct Layout {
    std::vector<size_t> sizes;
    std::vector<int> firstNumber;

    size_t Blocks(size_t level, size_t perBlock) const { return (sizes[level] + perBlock - 1) / perBlock; }
};

Layout LayoutFor(size_t entries, size_t perBlock)
{
    Layout l;
    l.sizes.push_back(entries);
    l.firstNumber.push_back(1);
    while (l.sizes.back() > perBlock) {
        const size_t below = (l.sizes.back() + perBlock - 1) / perBlock;
        l.firstNumber.push_back(l.firstNumber.back() + static_cast<int>(below));
        l.sizes.push_back(below);
    }
    return l;
}

} // namespace

void RenderPrimaryIndex(Header& h, const IndexEntries& entries, QByteArray& image)
{
    const int keyLength = h.recordSize - 6;
    const int blockSize = h.BlockSize();
    const size_t perBlock = EntriesPerBlock(h);
    // levels from the leaves up; each upper level has an entry per block below
    std::vector<IndexEntries> upper;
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
            level.Add(below->Key(first), firstNumber.back() + b, sum);
        }
        firstNumber.push_back(firstNumber.back() + blocksBelow);
        total += static_cast<int>(level.Size());
        upper.push_back(std::move(level));
    }
    std::vector<const IndexEntries*> levels{&entries};
    for (const auto& level : upper)
        levels.push_back(&level);
    int blocks = 0;
    for (const IndexEntries* level : levels)
        blocks += static_cast<int>((level->Size() + perBlock - 1) / perBlock);
    image.resize(h.headerSize + static_cast<qsizetype>(blocks) * blockSize);
    for (size_t l = 0; l < levels.size(); ++l) {
        const IndexEntries& level = *levels[l];
        const int count = static_cast<int>((level.Size() + perBlock - 1) / perBlock);
        for (int b = 0; b < count; ++b) {
            const int number = firstNumber[l] + b;
            char* p = image.data() + h.headerSize + static_cast<qsizetype>(number - 1) * blockSize;
            const size_t first = static_cast<size_t>(b) * perBlock;
            const size_t n = std::min(level.Size() - first, perBlock);
            PutU16(p, b + 1 < count ? number + 1 : 0);
            PutU16(p + 2, b > 0 ? number - 1 : 0);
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
    StoreCounts(h);
    std::memcpy(image.data(), h.raw.constData(), static_cast<size_t>(h.headerSize));
}


bool PatchPrimaryIndex(Header& h, const IndexEntries& entries, size_t oldCount, const std::vector<size_t>& positions,
                       QByteArray& image, std::map<int, QByteArray>& before)
{
    const size_t n = entries.Size();
    if (n == 0 || oldCount == 0 || n < oldCount)
        return false;
    const size_t perBlock = EntriesPerBlock(h);
    const Layout layout = LayoutFor(n, perBlock);
    const Layout old = LayoutFor(oldCount, perBlock);
    if (layout.sizes.size() != old.sizes.size())
        return false;
    size_t blocks = 0;
    for (size_t l = 0; l < layout.sizes.size(); ++l) {
        if (layout.Blocks(l, perBlock) != old.Blocks(l, perBlock))
            return false;
        blocks += layout.Blocks(l, perBlock);
    }
    const int hs = h.headerSize;
    const int bs = h.BlockSize();
    const int rs = h.recordSize;
    const size_t keyLength = static_cast<size_t>(rs - 6);
    if (image.size() != hs + static_cast<qsizetype>(blocks) * bs)
        return false;
    auto blockOf = [&](size_t level, size_t i) { return layout.firstNumber[level] + static_cast<int>(i / perBlock); };
    auto blockData = [&](int number) -> char* {
        auto it = before.find(number);
        char* p = image.data() + hs + static_cast<qsizetype>(number - 1) * bs;
        if (it == before.end())
            before.emplace(number, QByteArray(p, bs));
        return p;
    };
    auto slot = [&](size_t level, size_t i) { return blockData(blockOf(level, i)) + kBlockHeader + (i % perBlock) * static_cast<size_t>(rs); };
    auto put = [&](char* rec, const char* key, int child, int count) {
        std::memcpy(rec, key, keyLength);
        PutIndexShort(rec + keyLength, child);
        PutIndexShort(rec + keyLength + 2, count);
        PutIndexShort(rec + keyLength + 4, 0);
    };
    std::vector<size_t> changed = positions;
    for (size_t i = oldCount; i < n; ++i)
        changed.push_back(i);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    // level 1, and the record count word of the blocks that grew
    for (size_t i : changed) {
        if (i >= n)
            return false;
        put(slot(0, i), entries.Key(i), entries.blocks[i], entries.counts[i]);
        if (i >= oldCount) {
            const size_t inBlock = std::min(perBlock, n - (i / perBlock) * perBlock);
            PutU16(blockData(blockOf(0, i)) + 4, static_cast<int>(inBlock - 1) * rs);
        }
    }
    // each level above: the entry of every block below that changed
    for (size_t l = 0; l + 1 < layout.sizes.size(); ++l) {
        std::vector<size_t> up;
        for (size_t i : changed)
            if (up.empty() || up.back() != i / perBlock)
                up.push_back(i / perBlock);
        for (size_t j : up) {
            const size_t first = j * perBlock;
            const size_t last = std::min(layout.sizes[l], first + perBlock);
            int sum = 0;
            for (size_t i = first; i < last; ++i)
                sum += GetIndexShort(slot(l, i) + keyLength + 2);
            put(slot(l + 1, j), slot(l, first), layout.firstNumber[l] + static_cast<int>(j), sum);
        }
        changed = std::move(up);
    }
    size_t total = 0;
    for (size_t s : layout.sizes)
        total += s;
    h.numRecords = static_cast<qint64>(total);
    StoreCounts(h);
    std::memcpy(image.data(), h.raw.constData(), static_cast<size_t>(hs));
    return true;
}

} // namespace platform::db::detail::px
