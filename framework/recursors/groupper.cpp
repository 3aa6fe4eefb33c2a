#include "framework/recursors/groupper.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"

#include <unordered_set>

namespace framework {

VARDO_DESCRIBE(TPropsAndClass)
{
    c.String("OwnerClassName", &Self::OwnerClassName);
    c.String("SocketName", &Self::SocketName);
    c.String("SocketClassName", &Self::SocketClassName);
}

VARDO_DESCRIBE(TGroupper)
{
    c.Object("Criterion", &Self::Criterion, &Self::SetCriterion);
    c.String("OwnerClass", &Self::GetOwnerClass, &Self::SetOwnerClass);
    c.Action("NextAssigment", &Self::SetNextAssigment);
    c.Boolean("DoItEmpty", &Self::doItEmpty_);
}

namespace {
const QString kEmptyKey = QStringLiteral("___");

// A new element of the class, named; nullptr when the class makes no element.
TElement* NewNamed(TClassRef cls, const QString& name)
{
    auto* element = dynamic_cast<TElement*>(cls ? cls->Create() : nullptr);
    if (!element) {
        return nullptr;
    }
    element->SetName(name);
    return element;
}

// Widens the rectangle of every rectangle entity from the group up its
// owner chain by the element.
void WidenUpwards(TElement* group, TElement* element)
{
    std::unordered_set<TElement*> seen;
    std::vector<TElement*> pending{group};
    while (!pending.empty()) {
        TElement* e = pending.back();
        pending.pop_back();
        auto* rect = ClassCast<TRectEntity>(e);
        if (!rect || !seen.insert(e).second)
            continue;
        rect->IncludeElement(element);
        for (int i = 0; i < rect->GetOwnersCount(); ++i)
            pending.push_back(rect->GetOwner(i));
    }
}
} // namespace

void TGroupper::SetCriterion(TEntity* criterion)
{
    if (TEntity* previous = criterion_.Get(); previous && previous != criterion)
        FreeElement(previous);
    criterion_ = criterion;
    if (criterion && IndexOfElement(criterion) < 0)
        SetNextElement(criterion);
}

QString TGroupper::GetOwnerClass() const { return ownerClass_ ? ownerClass_->Name() : QString(); }

void TGroupper::SetOwnerClass(const QString& name) { ownerClass_ = FindElementClass(name); }

TStringListElement* TGroupper::Assignments()
{
    if (!assignments_)
        assignments_.reset(new TStringListElement());
    return assignments_.get();
}

void TGroupper::SetNextAssigment(const QString& text) { Assignments()->SetNextNameIsValue(text); }

TEntity* TGroupper::FindOrCreateGroup(TEntity* parent, TPropertyList* list)
{
    if (!parent || !list)
        return nullptr;
    list->SetElement(Input());
    QString key = list->GetCatenation();
    if (key.isEmpty())
        key = kEmptyKey;

    auto* props = ClassCast<TPropsAndClass>(list);
    TClassRef socketClass = nullptr;
    if (props && !props->SocketClassName.isEmpty())
        socketClass = FindElementClass(props->SocketClassName);

    if (TElement* found = parent->FindElementByName(key)) {
        if (!socketClass)
            return ClassCast<TEntity>(found);
        if (auto* foundEntity = ClassCast<TEntity>(found))
            if (auto* socket = ClassCast<TEntity>(foundEntity->FindElementByName(props->SocketName)))
                return socket;
    }

    TClassRef groupClass = ownerClass_;
    if (props && !props->OwnerClassName.isEmpty())
        groupClass = FindElementClass(props->OwnerClassName);
    if (!groupClass)
        groupClass = &TOwnerEntity::StaticClass();
    TElement* group = NewNamed(groupClass, key);
    if (!group)
        return nullptr;
    parent->SetNextElement(group);
    auto* groupEntity = dynamic_cast<TEntity*>(group);
    if (!socketClass || !groupEntity)
        return groupEntity;
    TElement* socket = NewNamed(socketClass, props->SocketName);
    if (!socket)
        return nullptr;
    groupEntity->SetNextElement(socket);
    return dynamic_cast<TEntity*>(socket);
}

void TGroupper::DoIt()
{
    Application().ProcessMessages();
    TEntity* criterion = criterion_.Get();
    if (!Input() || !criterion)
        return;
    if (!ownerClass_)
        ownerClass_ = &TNameEntity::StaticClass();
    if (!Output())
        SetOutput(new TOwnerEntity());
    auto* output = ClassCast<TEntity>(Output());
    if (!output)
        return;

    TEntity* group = nullptr;
    if (auto* single = ClassCast<TPropertyList>(criterion)) {
        group = FindOrCreateGroup(output, single);
    } else {
        group = output;
        const int count = criterion->GetCount();
        for (int i = 0; i < count && group; ++i)
            if (auto* list = ClassCast<TPropertyList>(criterion->GetElement(i)))
                group = FindOrCreateGroup(group, list);
    }
    if (!group)
        return;

    if (assignments_) {
        for (int i = 0; i < assignments_->GetCount(); ++i) {
            try {
                group->SetPropertyAsString(assignments_->GetItemName(i),
                                           Input()->GetPropertyAsString(assignments_->GetValue(i)));
            } catch (const std::exception&) {
                // A failing assignment is left out; the others still apply.
            }
        }
    }
    if (!doItEmpty_) {
        group->SetNextElement(Input());
        WidenUpwards(group, Input());
    }
}

} // namespace framework
