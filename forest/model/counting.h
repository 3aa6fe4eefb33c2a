#pragma once
// Recursors that count over a subtree: the elements of a class, the empty
// entities of a class (a species set without species), the owners of a
// class of the entities of a class; and one that runs a grouping tool on
// every entity of a subtree. Every element is entered and processed before
// its elements. The counts are not reset by a run, so runs on several
// inputs add up.
#include "framework/recursors/groupper.h"
#include "framework/recursors/recursor.h"

namespace forest {

class TPocetPrvku : public framework::TRecursor {
    VARDO_CLASS(TPocetPrvku, TRecursor)
public:
    framework::TClassRef PocitanaTrida = nullptr; // set before the run
    qint32 pocetElement = 0;

    bool QGoInside(framework::TElement*) override { return true; }
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// Counts the elements of the counted class that hold no elements.
class TPocetHolin : public TPocetPrvku {
    VARDO_CLASS(TPocetHolin, TPocetPrvku)
public:
    void Process(framework::TElement* element) override;
};

// For every element of the container class: its owners of the member class,
// and the owners of the member class of its other owners.
class TPocetPrvkuVEntite : public framework::TRecursor {
    VARDO_CLASS(TPocetPrvkuVEntite, TRecursor)
public:
    framework::TClassRef TridaKontejneru = nullptr; // set before the run
    framework::TClassRef TridaClenu = nullptr;
    qint32 pocetElement = 0;

    bool QGoInside(framework::TElement*) override { return true; }
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// Gives every entity of the subtree to the grouping tool as its input and runs it.
class TRecurursivniGroupper : public framework::TRecursor {
    VARDO_CLASS(TRecurursivniGroupper, TRecursor)
public:
    framework::TGroupper* Groupper() const { return groupper_.Get(); }
    void SetGroupper(framework::TGroupper* groupper) { groupper_ = groupper; }

    bool QGoInside(framework::TElement*) override { return true; }
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;

private:
    framework::TWeakRef<framework::TGroupper> groupper_;
};

} // namespace forest
