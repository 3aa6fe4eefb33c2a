#pragma once
// Selectors: recursors that test every element they meet, before its
// elements, against a condition of the expression language and append the
// elements that pass to their Output ("Selected elements" when none is
// given), where they gain Output as a further owner and stay where they
// are. The condition is compiled again at the start of every run; a blank
// one raises SyntaxExcept at position 1.
#include "framework/expr/exprcreator.h"
#include "framework/recursors/recursor.h"

namespace framework {

class TSelector : public TRecursor {
    VARDO_CLASS(TSelector, TRecursor)
public:
    QString Condition;

    bool QProcessBefore(TElement*) override { return true; }
    bool QProcessAfter(TElement*) override { return false; }
    void BeforeRecursion() override;

    // The previous condition is freed from the parameters; this one is kept there.
    void SetConditionExpression(TCondition* condition);
    TCondition* ConditionExpression() const { return condition_.Get(); }
    TEntity* GetOutputEntity();
    TCondCreator* GetCondCreator();

protected:
    bool Test(TElement* element);
    void Select(TElement* element);

private:
    TWeakRef<TCondition> condition_;
    TWeakRef<TCondCreator> creator_;
};

// Every matching owner element or owner entity of the tree.
class TAllSelector : public TSelector {
    VARDO_CLASS(TAllSelector, TSelector)
public:
    bool QGoInside(TElement* element) override;
    void Process(TElement* element) override;
};

// The topmost matches of every branch: a matching element's own elements
// are not walked, its siblings are.
class TFirstSelector : public TSelector {
    VARDO_CLASS(TFirstSelector, TSelector)
public:
    void GoInside(TElement* entity) override;
    bool QGoInside(TElement* element) override;
    void Process(TElement* element) override;
    void BeforeRecursion() override;

private:
    bool found_ = false;
};

// Only the first match in walk order.
class TAbsFirstSelector : public TSelector {
    VARDO_CLASS(TAbsFirstSelector, TSelector)
public:
    bool QGoInside(TElement* element) override;
    void Process(TElement* element) override;
    void BeforeRecursion() override;

private:
    bool found_ = false;
};

// Every match down to Maxlevel levels (1: the Input only).
class TLevelSelector : public TSelector {
    VARDO_CLASS(TLevelSelector, TSelector)
public:
    qint32 Maxlevel = 0;
    bool QGoInside(TElement* element) override;
    void Process(TElement* element) override;
};

} // namespace framework
