#pragma once
// A set of pointers kept in one array (open addressing, linear probing): no
// allocation per member, for the sets of whole trees that readers and
// walks build.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace framework {

class TPointerSet {
public:
    explicit TPointerSet(size_t expected = 0) { Rehash(Capacity(expected)); }

    // True when the pointer was not in the set yet; nullptr is never a member.
    bool Insert(const void* p)
    {
        if (!p)
            return false;
        if ((size_ + 1) * 2 > slots_.size())
            Rehash(slots_.size() * 2);
        const void** slot = Find(p);
        if (*slot)
            return false;
        *slot = p;
        ++size_;
        return true;
    }

    bool Contains(const void* p) const { return p && *const_cast<TPointerSet*>(this)->Find(p); }
    size_t Size() const { return size_; }

private:
    static size_t Capacity(size_t expected)
    {
        size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        return capacity;
    }

    const void** Find(const void* p)
    {
        const size_t mask = slots_.size() - 1;
        // Fibonacci hashing spreads pointers that differ in their low bits.
        size_t i = size_t((std::uintptr_t(p) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
        while (slots_[i] && slots_[i] != p)
            i = (i + 1) & mask;
        return &slots_[i];
    }

    void Rehash(size_t capacity)
    {
        std::vector<const void*> old(capacity, nullptr);
        old.swap(slots_);
        size_ = 0;
        for (const void* p : old)
            if (p)
                *Find(p) = p, ++size_;
    }

    std::vector<const void*> slots_;
    size_t size_ = 0;
};

} // namespace framework
