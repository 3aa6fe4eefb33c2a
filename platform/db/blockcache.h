#pragma once
// The blocks of a table file read on demand and kept in a cache of bounded
// size: a table opened on demand reads its rows through it, so that what a
// program holds of a table does not grow with the table.
//
// Blocks are read in spans: a block asked for alone is read alone; blocks
// asked for one after the other along the file are read in spans that
// double up to 1 MB (never more than a quarter of the limit), as the
// window of a whole reading does. The spans least recently used go first
// when the cache would exceed its limit.
#include "platform/db/fileio.h"

#include <QByteArray>

#include <list>
#include <map>

namespace platform::db::detail {

// The bytes one table's cache may hold (by default 2 MB); for tests and
// benchmarks. A cache takes the limit when it is made.
void SetBlockCacheLimit(qint64 bytes);
qint64 BlockCacheLimit();
// Whether keyed Paradox tables are opened on demand (the default); false
// reads every table whole at its open, as before (benchmark baselines).
void SetOpenOnDemand(bool value);
bool OpenOnDemand();

class TBlockCache {
public:
    TBlockCache(const TFile& file, qint64 headerSize, int blockSize, qint64 limit = BlockCacheLimit());
    TBlockCache(const TBlockCache&) = delete;
    TBlockCache& operator=(const TBlockCache&) = delete;

    int BlockSize() const { return blockSize_; }
    // Whole blocks the file held when the cache was made.
    int BlocksInFile() const { return blocksInFile_; }
    // The bytes of block b (1-based), nullptr when the file does not hold
    // it. They stay valid until at least three other spans were read.
    const char* Block(int b);
    // Whether Block(b) answers without reading the file.
    bool Holds(int b) const;
    // Everything held dropped (the file changed).
    void Clear();

    qint64 Limit() const { return limit_; }
    qint64 HeldBytes() const { return held_; }
    // The most the cache held at once since it was made.
    qint64 PeakBytes() const { return peak_; }
    // Reads of the file so far.
    qint64 Reads() const { return reads_; }

private:
    struct TSpan {
        int count = 0;
        QByteArray bytes;
        std::list<int>::iterator used; // in used_
    };
    const char* InSpan(const std::map<int, TSpan>::iterator& span, int b) const
    {
        return span->second.bytes.constData() + static_cast<qint64>(b - span->first) * blockSize_;
    }
    void MakeRoom(qint64 bytes);

    const TFile& file_;
    qint64 headerSize_;
    int blockSize_;
    int blocksInFile_;
    qint64 limit_;
    qint64 maxSpan_;
    std::map<int, TSpan> spans_; // by first block
    std::list<int> used_;        // first blocks, most recently used first
    std::map<int, TSpan>::iterator last_;
    int nextAlong_ = -1; // the block that continues the last read
    qint64 span_ = 0;    // bytes of the last read
    qint64 held_ = 0;
    qint64 peak_ = 0;
    qint64 reads_ = 0;
};

} // namespace platform::db::detail
