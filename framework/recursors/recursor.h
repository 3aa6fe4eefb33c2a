#pragma once
// Recursors: tools that walk the element graph from their Input, depth
// first in list order, and call hooks that subclasses fill: whether to walk
// into an element, whether to process it before or after its elements, and
// what processing means. The Input is at level 1, its elements at level 2,
// and so on. An element held by several walked entities is met once per
// entity.
#include "framework/kernel/technology.h"

namespace framework {

class TRecursor : public TTechnology {
    VARDO_CLASS(TRecursor, TTechnology)
public:
    void DoIt() override;

    // Walks the elements of an entity (nothing for other elements or when
    // NotInside is set). An exception while one element is handled is shown
    // with the element's and the recursor's names, and the walk goes on;
    // a break (EAbort) ends the walk.
    virtual void GoInside(TElement* entity);
    virtual bool QGoInside(TElement* element);
    virtual bool QProcessBefore(TElement* element);
    virtual bool QProcessAfter(TElement* element);
    virtual void Process(TElement* element);
    virtual void BeforeRecursion();

    bool NotInside() const { return notInside_; }
    void SetNotInside(bool notInside) { notInside_ = notInside; }
    qint32 Level() const { return level_; }
    void SetLevel(qint32 level) { level_ = level; }

protected:
    // Before, inside and after, as for every element of a walked entity.
    void Visit(TElement* element);

private:
    bool notInside_ = false;
    qint32 level_ = 0;
};

// A recursor whose before and after tools do the processing (they get each
// element as Input) and whose QGoInsideTool decides, by leaving an Output,
// whether an entity is walked into.
class TRecursorWithTools : public TRecursor {
    VARDO_CLASS(TRecursorWithTools, TRecursor)
public:
    bool QGoInside(TElement* element) override;
    bool QProcessBefore(TElement* element) override;
    bool QProcessAfter(TElement* element) override;

    TTool* BeforeTool() const { return beforeTool_.Get(); }
    void SetBeforeTool(TTool* tool) { beforeTool_ = tool; }
    TTool* AfterTool() const { return afterTool_.Get(); }
    void SetAfterTool(TTool* tool) { afterTool_ = tool; }
    TTool* QGoInsideTool() const { return goInsideTool_.Get(); }
    void SetQGoInsideTool(TTool* tool) { goInsideTool_ = tool; }

private:
    TWeakRef<TTool> beforeTool_;
    TWeakRef<TTool> afterTool_;
    TWeakRef<TTool> goInsideTool_;
};

} // namespace framework
