#pragma once
// Grouping: TGroupper sorts its Input into a tree of group entities below
// its Output, one level per property list of the criterion, each group named
// by the values of the listed properties of the Input. TPropsAndClass adds
// the class of the groups it makes and an optional socket: a sub-element of
// the group, of a given class and name, that receives the Input instead.
#include "framework/kernel/stringlist.h"
#include "framework/kernel/tool.h"

namespace framework {

class TPropsAndClass : public TPropertyList {
    VARDO_CLASS(TPropsAndClass, TPropertyList)
public:
    QString OwnerClassName;
    QString SocketName;
    QString SocketClassName;
};

class TGroupper : public TTool {
    VARDO_CLASS(TGroupper, TTool)
public:
    void DoIt() override;

    TEntity* Criterion() const { return criterion_.Get(); }
    // The previous criterion is freed; the new one is kept as an element.
    void SetCriterion(TEntity* criterion);
    QString GetOwnerClass() const;
    // The registered class of that name (none when not registered).
    void SetOwnerClass(const QString& name);
    // "target=source": after grouping, the group's property target receives
    // the Input's property source. A text without "=" is ignored.
    void SetNextAssigment(const QString& text);
    TStringListElement* Assignments();
    bool DoItEmpty() const { return doItEmpty_; }
    void SetDoItEmpty(bool empty) { doItEmpty_ = empty; }

    // The group below `parent` keyed by the list's values of the Input,
    // found or created; nullptr when it cannot be made.
    TEntity* FindOrCreateGroup(TEntity* parent, TPropertyList* list);

private:
    TWeakRef<TEntity> criterion_;
    TClassRef ownerClass_ = nullptr;
    TOwned<TStringListElement> assignments_;
    bool doItEmpty_ = false;
};

} // namespace framework
