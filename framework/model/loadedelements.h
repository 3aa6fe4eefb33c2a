#pragma once
// The elements a reader has made, by element number, held weakly so that a
// property setter that frees one cannot leave a dangling entry. When the
// reading ends, the elements that the caller does not receive (the root and
// what it reaches) and that no loaded property refers to are freed: they
// are what a damaged file leaves over.
#include "framework/kernel/element.h"

#include <vector>

namespace framework {

class TLoadedElements {
public:
    int Count() const { return int(table_.size()); }
    // The living element of that number; nullptr when there is none.
    TElement* At(qint64 number) const;
    // nullptr keeps the number taken (a record whose element could not be made).
    void Append(TElement* element) { table_.emplace_back(element); }
    TElement* Last() const { return table_.empty() ? nullptr : table_.back().Get(); }
    void MarkReferenced(TElement* element);
    // The element of that number was put in an entity by a later record.
    void MarkHeld(qint64 number);
    // Frees every element that neither `keep` nor a referenced element
    // reaches through entity lists; such an element first lets go of the
    // elements of the table it holds. When every element but `keep` was put
    // in an entity by a later record or is referenced, there is none such
    // (the latest of them would be held by nothing that is not reached), and
    // the tree is not walked.
    void ReleaseUnreachable(TElement* keep);
    void Clear();

private:
    bool AllHeldOrReferenced(TElement* keep) const;
    std::vector<TWeakRef<TElement>> table_;
    std::vector<TWeakRef<TElement>> referenced_;
    std::vector<bool> held_;
};

} // namespace framework
