#include "framework/kernel/entity.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/message.h"
#include "framework/kernel/streaming.h"
#include "platform/ui/interaction.h"

#include <algorithm>

namespace framework {
namespace {

void RemoveFirst(std::vector<TElement*>& list, TElement* element)
{
    StructureChanged();
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end())
        list.erase(it);
}

void ShowError(const char* where, const std::exception& error)
{
    platform::Ui().Error(QString::fromLatin1(where) + QStringLiteral("\r\n") + MessageOf(error));
}

// Freeing an entity frees its elements from inside its own freeing. Below
// this many nested frees an element that is due is detached from the
// entity and freed by the outermost release instead, after the one it is
// in, so that no depth of tree exhausts the stack.
constexpr int kMaxNestedFrees = 200;

struct TDeferredFrees {
    int depth = 0;
    bool draining = false;
    std::vector<TWeakRef<TElement>> due;
};

TDeferredFrees& DeferredFrees()
{
    thread_local TDeferredFrees frees;
    return frees;
}

} // namespace

VARDO_DESCRIBE(TEntity)
{
    c.Action("NextElement", &Self::SetNextElement);
    c.Action("ElementToFree", &Self::SetElementToFree);
    c.Action("ElementToRemove", &Self::SetElementToRemove);
    c.Action("AddAllFrom", &Self::SetAddAllFrom);
    c.Integer("WholeCount", &Self::GetWholeCount).NotStored();
    c.Integer("Count", &Self::GetCount).NotStored();
    c.Integer("LastIndex", &Self::GetLastIndex).NotStored();
}

VARDO_DESCRIBE(TQuickEntity) {}
VARDO_DESCRIBE(TEnvelopeEntity) {}
VARDO_DESCRIBE(TNameEntity) {}
VARDO_DESCRIBE(TOwnerEntity) {}
VARDO_DESCRIBE(TAliases) {}

TEntity::~TEntity() { ReleaseAll(false); }

void TEntity::BeforeDestruction()
{
    ReleaseAll(true);
    inherited::BeforeDestruction();
}

// Every change of the list goes through here (or through RemoveFirst), so
// the structure stamp moves on with it.
std::vector<TElement*>& TEntity::List()
{
    StructureChanged();
    if (!list_) {
        list_ = std::make_unique<std::vector<TElement*>>();
        // Three places cost the allocator what one does (its smallest
        // block) and spare the first two growths of a short list (a line's
        // vertices, an area's lines).
        list_->reserve(3);
    }
    return *list_;
}

int TEntity::GetCount() { return list_ ? int(list_->size()) : 0; }

int TEntity::GetLastIndex() { return GetCount() - 1; }

TElement* TEntity::GetElement(int index)
{
    if (!list_)
        return nullptr;
    if (index < 0 || index >= int(list_->size()))
        throw EListError::OutOfBounds(index);
    return (*list_)[size_t(index)];
}

void TEntity::PutElement(int index, TElement* element)
{
    if (index == 0 && GetCount() == 0) {
        List().push_back(element);
        return;
    }
    if (index < 0 || index >= GetCount())
        throw EListError::OutOfBounds(index);
    StructureChanged();
    (*list_)[size_t(index)] = element;
}

int TEntity::IndexOfElement(TElement* element)
{
    if (!list_)
        return -1;
    auto it = std::find(list_->begin(), list_->end(), element);
    return it == list_->end() ? -1 : int(it - list_->begin());
}

void TEntity::FreeAll() { ReleaseAll(true); }

// Frees or detaches every element, from the last. Each entry leaves the
// list before its element is freed, so the element's own destruction finds
// no entry of it here. Inside a destructor no messages are processed: the
// object is no longer whole.
void TEntity::ReleaseAll(bool processMessages)
{
    if (IsEmpty())
        return;
    TBusyCursor cursor;
    try {
        if (processMessages && Count() > 200) {
            const TWeakRef<TEntity> self(this);
            Application().ProcessMessages();
            if (!self)
                return; // a message handler freed this entity meanwhile
        }
        const TBusyGuard busy(*this);
        while (list_ && !list_->empty()) {
            TElement* element = list_->back();
            list_->pop_back();
            StructureChanged();
            Release(element);
        }
    } catch (const std::exception& error) {
        ShowError("TEntity.FreeAll", error);
    }
}

// An entity that is busy releasing its own elements is only detached, never
// freed, even when an ownership cycle leads back to it: its caller still
// holds it.
//
// The element has already left the list; while it is freed, its leaving
// this entity (SetElementToRemove) has nothing more to look for.
void TEntity::Release(TElement* element)
{
    if (!element)
        return;
    const TEntity* entity = element->AsEntity();
    if (!FreesOnRelease(element) || (entity && entity->busy_ > 0)) {
        element->RemoveOwner(this);
        return;
    }
    TDeferredFrees& frees = DeferredFrees();
    if (frees.depth >= kMaxNestedFrees) {
        element->RemoveOwner(this);
        frees.due.emplace_back(element);
        return;
    }
    struct TNested {
        TEntity& entity;
        TElement* previous;
        TDeferredFrees& frees;
        TNested(TEntity& e, TElement* element, TDeferredFrees& f) : entity(e), previous(e.releasing_), frees(f)
        {
            entity.releasing_ = element;
            ++frees.depth;
        }
        ~TNested()
        {
            --frees.depth;
            entity.releasing_ = previous;
        }
    };
    {
        const TNested nested(*this, element, frees);
        Free(element);
    }
    if (frees.depth > 0 || frees.draining)
        return;
    struct TDraining {
        TDeferredFrees& frees;
        explicit TDraining(TDeferredFrees& f) : frees(f) { frees.draining = true; }
        ~TDraining() { frees.draining = false; }
    } draining(frees);
    while (!frees.due.empty()) {
        TElement* due = frees.due.back().Get(); // nullptr when freed meanwhile by another owner
        frees.due.pop_back();
        const TNested nested(*this, nullptr, frees);
        Free(due);
    }
}

TElement* TEntity::CreateElement(const QString& className, const QString& name)
{
    const TClassRef cls = FindElementClass(className);
    if (!cls)
        return nullptr;
    auto* element = dynamic_cast<TElement*>(cls->Create());
    if (!element)
        return nullptr;
    element->SetName(name);
    SetNextElement(element);
    return element;
}

void TEntity::SetNextElement(TElement* element)
{
    if (!element)
        return;
    List();
    element->AddOwner(this);
    list_->push_back(element);
}

void TEntity::AppendUnowned(TElement* element)
{
    if (element)
        List().push_back(element);
}

void TEntity::InsertUnowned(int index, TElement* element)
{
    if (!element)
        return;
    if (!list_) {
        if (index == 0)
            List().push_back(element);
        return;
    }
    if (index < 0 || index > int(list_->size()))
        throw EListError::OutOfBounds(index);
    List().insert(list_->begin() + index, element);
}

void TEntity::InsertElement(int index, TElement* element)
{
    if (!element || (!list_ && index != 0))
        return;
    InsertUnowned(index, element);
    element->AddOwner(this);
}

void TEntity::SetElementToRemove(TElement* element)
{
    if (!element || !list_)
        return;
    try {
        element->RemoveOwner(this);
    } catch (...) {
        Application().Beep();
    }
    if (element == releasing_)
        releasing_ = nullptr; // its entry has left already; a second one would not have
    else
        RemoveFirst(*list_, element);
}

void TEntity::FreeElement(TElement* element)
{
    if (!element || !list_)
        return;
    try {
        const TBusyGuard busy(*this);
        RemoveFirst(*list_, element);
        Release(element);
    } catch (const std::exception& error) {
        ShowError("TEntity.FreeElement", error);
        Application().ResetCursor();
    }
}

TElement* TEntity::FindElementByClass(TClassRef cls)
{
    if (IsEmpty())
        return nullptr;
    for (TElement* e : *list_)
        if (e && e->InheritsFrom(cls))
            return e;
    return nullptr;
}

TElement* TEntity::FindElementByName(const QString& name)
{
    if (IsEmpty())
        return nullptr;
    for (TElement* e : *list_)
        if (e && e->Name().compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

bool TEntity::CanFreeElement(TElement*) { return false; }

int TEntity::GetWholeCount()
{
    NewMark();
    return CountMarked();
}

namespace {
// Gives `mark` to the entity and to every entity below it that does not
// hold it yet, calling `onEntity` for each of them; `onElement` gets every
// other element below that does not hold the mark. The walk goes through an
// explicit list of pending entities rather than calling itself, so that no
// depth of tree exhausts the stack.
template <class OnEntity, class OnElement>
void WalkUnmarked(TEntity* root, qint32 mark, OnEntity onEntity, OnElement onElement)
{
    root->SetID(mark);
    onEntity(root);
    std::vector<TEntity*> pending{root};
    while (!pending.empty()) {
        TEntity* entity = pending.back();
        pending.pop_back();
        for (int i = 0; i < entity->GetCount(); ++i) {
            TElement* e = entity->GetElement(i);
            if (!e || e->ID() == mark)
                continue;
            if (TEntity* inner = e->AsEntity()) {
                inner->SetID(mark);
                onEntity(inner);
                pending.push_back(inner);
            } else {
                onElement(e);
            }
        }
    }
}
} // namespace

int TEntity::CountMarked()
{
    const qint32 mark = CurrentMark();
    int sum = 0;
    WalkUnmarked(this, mark, [&](TEntity* entity) { sum += entity->GetCount(); },
                 [&](TElement* element) { element->SetID(mark); });
    return sum;
}

void TEntity::ClearList()
{
    if (!IsEmpty())
        List().clear();
}

int TEntity::CountOfClass(TClassRef cls)
{
    if (IsEmpty())
        return 0;
    return int(std::count_if(list_->begin(), list_->end(), [cls](TElement* e) { return e && e->InheritsFrom(cls); }));
}

TElement* TEntity::FindOrCreateElement(TClassRef cls, const QString& name)
{
    if (TElement* found = FindElementByName(name))
        return found;
    auto* element = cls ? dynamic_cast<TElement*>(cls->Create()) : nullptr;
    if (!element)
        return nullptr;
    element->SetName(name);
    SetNextElement(element);
    return element;
}

void TEntity::ReplaceElement(TElement*& field, TElement* element)
{
    if (field) {
        FreeElement(field);
        field = nullptr;
    }
    field = element;
    SetNextElement(element);
}

void TEntity::SetAddAllFrom(TElement* source)
{
    auto* entity = dynamic_cast<TEntity*>(source);
    if (!entity || entity->IsEmpty())
        return;
    const std::vector<TElement*> elements = *entity->list_; // the source may be this entity
    for (TElement* e : elements)
        SetNextElement(e);
}

int TEntity::SumSize()
{
    int sum = 0;
    WalkUnmarked(this, CurrentMark(), [&](TEntity* entity) { sum += entity->GetSize(); },
                 [&](TElement* element) { sum += element->SumSize(); });
    return sum;
}

void TEntity::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    reader.ReadListBegin();
    while (!reader.EndOfList())
        SetNextElement(elementTable.GetElement(reader.ReadInteger()));
    reader.ReadListEnd();
}

void TEntity::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    writer.WriteListBegin();
    if (list_)
        for (TElement* e : *list_)
            writer.WriteInteger(e ? e->ID() : -1);
    writer.WriteListEnd();
}

bool TEntity::IsEmpty() { return !list_ || list_->empty(); }

TElement* TEntity::CreateEnvelope()
{
    auto* envelope = dynamic_cast<TEntity*>(inherited::CreateEnvelope());
    if (!envelope || !list_)
        return envelope;
    const std::vector<TElement*> elements = *list_;
    for (TElement* e : elements) {
        if (!e)
            continue;
        envelope->SetNextElement(e->HasNoOwner() ? e->CreateEnvelope() : e);
    }
    return envelope;
}

void TEntity::HandleMessage(TVardoMessage*&, bool&) {}

void TEntity::Refresh()
{
    if (!list_)
        return;
    const std::vector<TElement*> elements = *list_;
    for (TElement* e : elements)
        if (e)
            e->Refresh();
}

void TEntity::Mark()
{
    WalkUnmarked(this, CurrentMark(), [](TEntity*) {}, [](TElement* element) { element->Mark(); });
}

// Quick entities.

void TQuickEntity::SetNextElement(TElement* element) { AppendUnowned(element); }

void TQuickEntity::InsertElement(int index, TElement* element) { InsertUnowned(index, element); }

// Envelopes.

void TEnvelopeEntity::HandleMessage(TVardoMessage*& message, bool& handled)
{
    TEntity* owner = owner_.Get();
    if (!owner || !message)
        return;
    message->SetReceiver(owner);
    owner->HandleMessage(message, handled);
}

void TEnvelopeEntity::AddOwner(TEntity* owner) { owner_ = owner; }

TEntity* TEnvelopeEntity::FindOwnerByClass(TClassRef cls)
{
    if (InheritsFrom(cls))
        return this;
    TEntity* owner = owner_.Get();
    return owner && owner->InheritsFrom(cls) ? owner : nullptr;
}

TElement* TEnvelopeEntity::FindUpwardByClass(TClassRef cls)
{
    if (InheritsFrom(cls))
        return this;
    TEntity* owner = owner_.Get();
    return owner ? owner->FindUpwardByClass(cls) : nullptr;
}

// Owner entities.

TOwnerEntity::~TOwnerEntity() { LeaveOwners(); }

void TOwnerEntity::BeforeDestruction()
{
    LeaveOwners(); // first leave the owners, then release the own elements
    inherited::BeforeDestruction();
}

void TOwnerEntity::LeaveOwners()
{
    TEntity* current = nullptr;
    try {
        owners_.LeaveAll([&](TEntity* owner) {
            current = owner;
            if (!owner) {
                platform::Ui().Error(QStringLiteral("TOwnerEntity.Destroy: Špatný vlastník"));
                return;
            }
            if (owner->GetCount() > 0)
                owner->SetElementToRemove(this);
        });
    } catch (...) {
        platform::Ui().Error(QStringLiteral("TOwnerEntity.Destroy: chyba cyklu uvolňování , ") +
                             (current ? current->ClassName() + QStringLiteral(" : ") + current->Name() : QString()));
    }
}

TEntity* TOwnerEntity::GetOwner(int index)
{
    if (index < 0 || index >= owners_.Count())
        return nullptr;
    TEntity* owner = owners_.At(index);
    if (!owner)
        platform::Ui().Error(QStringLiteral("TOwnerEntity(") + Name() +
                             QStringLiteral(").GetOwner: Objekt vlastníka je prázdný"));
    return owner;
}

namespace {
// An envelope among the owners is looked through to its own owner (told by
// the class description: owners are looked through on every look-up of a
// register).
TEntity* LookThrough(TEntity* owner)
{
    if (auto* envelope = ClassCast<TEnvelopeEntity>(owner))
        return envelope->Owner();
    return owner;
}
} // namespace

TEntity* TOwnerEntity::FindOwnerByClass(TClassRef cls)
{
    return FindOwner(LookThrough, [&](TEntity* owner) { return owner->InheritsFrom(cls); });
}

TEntity* TOwnerEntity::FindOwnerByName(const QString& name)
{
    return FindOwner(LookThrough, [&](TEntity* owner) { return owner->Name() == name; });
}

// Aliases.

TElement* TAliases::FindAlias(const QString& name)
{
    auto* alias = dynamic_cast<TAliasElement*>(FindElementByName(name));
    return alias ? alias->Target() : nullptr;
}

void TAliases::SetAlias(const QString& name, TElement* element)
{
    if (!element)
        return;
    auto* alias = dynamic_cast<TAliasElement*>(FindElementByName(name));
    if (!alias) {
        alias = new TAliasElement;
        alias->SetName(name);
        SetNextElement(alias);
    }
    alias->SetTarget(element);
}

TElement* FindAliasedElement(TEntity* entity, const QString& name)
{
    if (!entity)
        return nullptr;
    if (auto* aliases = entity->FindElementOfClass<TAliases>())
        if (TElement* target = aliases->FindAlias(name))
            return target;
    return entity->FindElementByName(name);
}

void SetAliasedElement(TEntity* entity, const QString& name, TElement* element)
{
    if (!entity)
        return;
    auto* aliases = entity->FindElementOfClass<TAliases>();
    if (!aliases) {
        aliases = new TAliases;
        entity->SetNextElement(aliases);
    }
    TElement* previous = aliases->FindAlias(name);
    if (previous == element && element)
        return; // already kept under this name; freeing it would leave the name to a freed element
    if (previous)
        entity->FreeElement(previous);
    aliases->SetAlias(name, element);
    entity->SetNextElement(element);
}

} // namespace framework
