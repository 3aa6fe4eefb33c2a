#pragma once
// Byte strings of one width held in pages of a few thousand, addressed by
// number: the records of an open table and the keys of its indexes. One
// allocation per page instead of one per string, no bookkeeping per string
// beyond a byte, and growing never moves what is already held.
#include <QtGlobal>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::db::detail {

// Where the records of a table opened on demand come from: the record of
// a slot, read when asked for (see blockcache.h). The pointer stays valid
// while the caller looks at it and one other record.
class TRecordSource {
public:
    virtual ~TRecordSource() = default;
    virtual const char* Record(size_t i) const = 0;
};

class TRecords {
public:
    explicit TRecords(size_t width = 0) : width_(width) {}

    size_t Width() const { return width_; }
    // Slots held, live or not.
    size_t Size() const { return live_.size(); }
    bool Alive(size_t i) const { return i < live_.size() && (live_[i] & kLive) != 0; }
    // The bytes of a live slot; empty for a slot that is not live.
    std::string_view operator[](size_t i) const
    {
        return Alive(i) ? std::string_view(Slot(i), width_) : std::string_view();
    }
    const char* Slot(size_t i) const
    {
        if (!source_)
            return Page(i);
        if (held_.empty())
            return source_->Record(i); // nothing changed since the open
        return i < live_.size() && (live_[i] & kHeld) != 0 ? Page(held_.at(i)) : source_->Record(i);
    }
    // Records read on demand: the slot's bytes are held from here on.
    char* Slot(size_t i) { return source_ ? Page(Hold(i)) : Page(i); }

    // Everything dropped; the slots to come have this width.
    void Clear(size_t width);
    // Slots added up to `count`, zero-filled and not live.
    void Resize(size_t count);
    // A new live slot holding `record` (cut or zero-filled to the width);
    // answers its number.
    size_t Append(std::string_view record);
    // `count` records that lie one after the other at `first`.
    void AppendRun(const char* first, size_t count);
    // The slot holds `record` (cut or zero-filled to the width) and is live.
    void Set(size_t i, std::string_view record);
    // The slot is no longer live (its bytes zeroed).
    void Kill(size_t i);
    // Pages for `count` slots in the page list, so that growing to them
    // does not move the list.
    void Reserve(size_t count);

    // `count` live slots whose bytes `source` gives (the records of a
    // table opened on demand); nothing is held. A slot that is changed
    // (or added) is held from then on, its bytes copied from the source
    // first; the others are still read from the source.
    void ReadFrom(const TRecordSource* source, size_t count);
    bool OnDemand() const { return source_ != nullptr; }
    // Whether the slot's bytes are held rather than read from the source.
    bool Held(size_t i) const { return !source_ || (i < live_.size() && (live_[i] & kHeld) != 0); }

private:
    static constexpr unsigned char kLive = 1;
    static constexpr unsigned char kHeld = 2; // records read on demand: the bytes are held
    char* Page(size_t at) const { return pages_[at >> kPageShift].get() + (at & kPageMask) * width_; }
    // The held place of a slot read on demand, its bytes taken from the
    // source (zeros past the source's slots) when it was not held yet.
    size_t Hold(size_t i);

    static constexpr size_t kPageShift = 12; // 4096 slots a page
    static constexpr size_t kPageSlots = size_t(1) << kPageShift;
    static constexpr size_t kPageMask = kPageSlots - 1;
    // Slots up to `count` addressable (their bytes undefined).
    void Grow(size_t count);

    size_t width_;
    std::vector<std::unique_ptr<char[]>> pages_;
    std::vector<unsigned char> live_;
    const TRecordSource* source_ = nullptr;
    size_t sourceSlots_ = 0;                    // the slots the source gives
    std::unordered_map<size_t, size_t> held_; // slot -> its place in pages_ (records read on demand)
};

} // namespace platform::db::detail
