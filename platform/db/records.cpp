#include "platform/db/records.h"

#include <algorithm>
#include <cstring>

namespace platform::db::detail {

void TRecords::Clear(size_t width)
{
    width_ = width;
    pages_.clear();
    live_.clear();
    source_ = nullptr;
    sourceSlots_ = 0;
    held_.clear();
}

void TRecords::ReadFrom(const TRecordSource* source, size_t count)
{
    pages_.clear();
    live_.reserve(count + count / 8 + 1024); // slots added later do not move it
    live_.assign(count, kLive);
    source_ = source;
    sourceSlots_ = count;
    held_.clear();
}

size_t TRecords::Hold(size_t i)
{
    if (i < live_.size() && (live_[i] & kHeld) != 0)
        return held_.at(i);
    const size_t at = held_.size();
    Grow(at + 1);
    char* slot = Page(at);
    if (i < sourceSlots_ && i < live_.size() && (live_[i] & kLive) != 0)
        std::memcpy(slot, source_->Record(i), width_);
    else
        std::memset(slot, 0, width_);
    if (i >= live_.size())
        live_.resize(i + 1, 0);
    live_[i] |= kHeld;
    held_.emplace(i, at);
    return at;
}

void TRecords::Reserve(size_t count)
{
    pages_.reserve((count + kPageMask) >> kPageShift);
    live_.reserve(count);
}

void TRecords::Grow(size_t count)
{
    // a page is not filled when allocated: only the slots taken are touched
    while (pages_.size() << kPageShift < count)
        pages_.emplace_back(new char[std::max<size_t>(width_, 1) * kPageSlots]);
}

void TRecords::Resize(size_t count)
{
    if (count <= live_.size())
        return;
    if (source_) {
        // held as they are added: the source gives no bytes past its slots
        for (size_t i = live_.size(); i < count; ++i)
            Hold(i);
        return;
    }
    Grow(count);
    for (size_t i = live_.size(); i < count; ++i)
        std::memset(Slot(i), 0, width_);
    live_.resize(count, 0);
}

size_t TRecords::Append(std::string_view record)
{
    const size_t i = live_.size();
    if (!source_)
        Grow(i + 1);
    live_.push_back(0);
    Set(i, record);
    return i;
}

void TRecords::AppendRun(const char* first, size_t count)
{
    size_t at = live_.size();
    Grow(at + count);
    live_.resize(at + count, 1);
    // page by page: a run may cross the end of a page
    while (count > 0 && width_ > 0) {
        const size_t inPage = std::min(count, kPageSlots - (at & kPageMask));
        std::memcpy(Slot(at), first, inPage * width_);
        first += inPage * width_;
        at += inPage;
        count -= inPage;
    }
}

void TRecords::Set(size_t i, std::string_view record)
{
    char* slot = Slot(i);
    const size_t n = std::min(record.size(), width_);
    if (n > 0)
        std::memcpy(slot, record.data(), n);
    std::memset(slot + n, 0, width_ - n);
    live_[i] |= kLive;
}

void TRecords::Kill(size_t i)
{
    if (i >= live_.size())
        return;
    if (Held(i))
        std::memset(Slot(i), 0, width_);
    live_[i] &= static_cast<unsigned char>(~kLive);
}

} // namespace platform::db::detail
