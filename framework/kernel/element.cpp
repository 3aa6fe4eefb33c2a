#include "framework/kernel/element.h"

#include "framework/kernel/entity.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/streaming.h"
#include "framework/kernel/strutils.h"

#include <algorithm>
#include <limits>

namespace framework {
namespace {
qint32 g_mark = -1;
} // namespace

qint32 NewMark()
{
    // Decreasing from -2; after 2^31 walks the count starts again, when no
    // mark of that age is still held.
    g_mark = g_mark == std::numeric_limits<qint32>::min() ? -2 : g_mark - 1;
    return g_mark;
}

qint32 CurrentMark() { return g_mark; }

VARDO_DESCRIBE(TElement)
{
    c.Integer("ID", &Self::id_).NotStored().Default(-1);
    c.String("Name", &Self::GetName, &Self::SetName).StoredWhen(&Self::IsNameStored);
    c.Integer("OwnersCount", &Self::GetOwnersCount).NotStored();
    c.Integer("Size", &Self::GetSize).NotStored();
    c.Integer("WholeSize", &Self::GetWholeSize).NotStored();
}

VARDO_DESCRIBE(TNameElement) {}
VARDO_DESCRIBE(TOwnerElement) {}
VARDO_DESCRIBE(TAliasElement) {}

TElement::TElement() { id_ = -1; }

int TElement::GetSize() { return ClassInfo().InstanceSize(); }

int TElement::GetWholeSize()
{
    NewMark();
    return SumSize();
}

int TElement::SumSize()
{
    id_ = CurrentMark();
    return GetSize();
}

QString TElement::GetName() { return ClassName(); }
void TElement::SetName(const QString&) {}
bool TElement::IsNameStored() { return false; }

TEntity* TElement::GetOwner(int) { return nullptr; }
void TElement::InsertOwner(int, TEntity*) {}
int TElement::GetOwnersCount() { return 0; }
void TElement::AddOwner(TEntity*) {}
void TElement::RemoveOwner(TEntity*) {}
bool TElement::IsOwnedBy(TEntity*) { return false; }
bool TElement::HasNoOwner() { return GetOwnersCount() <= 0; }
TEntity* TElement::FindOwnerByClass(TClassRef) { return nullptr; }
TEntity* TElement::FindOwnerByName(const QString&) { return nullptr; }

TElement* TElement::FindUpwardByClass(TClassRef cls)
{
    if (InheritsFrom(cls))
        return this;
    if (HasNoOwner())
        return nullptr;
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwner(i))
            if (TElement* found = owner->FindUpwardByClass(cls))
                return found;
    return nullptr;
}

bool TElement::CanBeFreed()
{
    const int n = GetOwnersCount();
    if (n <= 1)
        return true;
    for (int i = 0; i < n; ++i)
        if (TEntity* owner = GetOwner(i); owner && !owner->CanFreeElement(this))
            return false;
    return true;
}

void TElement::LoadFromReader(TReader& reader, TEntity&) { id_ = reader.ReadInteger(); }

void TElement::SaveToWriter(TWriter& writer)
{
    writer.WriteString(ClassName());
    writer.WriteInteger(id_);
}

bool TElement::IsEmpty() { return true; }

TElement* TElement::CreateEnvelope()
{
    auto* envelope = dynamic_cast<TElement*>(ClassInfo().CreateBare());
    if (envelope)
        envelope->SetName(QStringLiteral("Obálka: ") + Name());
    return envelope;
}

void TElement::Refresh() {}

void TElement::MarkAll()
{
    NewMark();
    Mark();
}

void TElement::Mark() { id_ = CurrentMark(); }

bool TElement::HasProperty(const QString& name) { return FindPropIndex(this, name) >= 0; }

QString TElement::GetPropertyAsString(const QString& name) { return GetPropText(this, name); }

void TElement::SetPropertyAsString(const QString& name, const QString& text) { SetPropText(this, name, text); }

qint32 TElement::GetPropertyAsInteger(const QString& name)
{
    try {
        return StrToIntOrZero(GetPropertyAsString(name));
    } catch (...) {
        return 0;
    }
}

void TElement::SetPropertyAsInteger(const QString& name, qint32 value)
{
    SetPropertyAsString(name, QString::number(value));
}

bool TElement::GetPropertyAsBoolean(const QString& name) { return TextToBool(GetPropertyAsString(name)); }

void TElement::SetPropertyAsBoolean(const QString& name, bool value) { SetPropertyAsString(name, BoolToText(value)); }

// Owner lists.

namespace {
// From this many owners on, the list counts the occurrences of each owner.
constexpr size_t kCountedOwners = 64;
} // namespace

void TOwnerList::TOwners::Counted(TEntity* owner, int change)
{
    if (!occurrences) {
        if (owners.size() - first < kCountedOwners)
            return;
        occurrences = std::make_unique<std::unordered_map<TEntity*, int>>();
        for (auto it = begin(); it != owners.end(); ++it)
            ++(*occurrences)[*it];
        return; // the change is in the list already
    }
    auto it = occurrences->try_emplace(owner, 0).first;
    if ((it->second += change) <= 0)
        occurrences->erase(it);
}

void TOwnerList::TOwners::EraseAt(std::vector<TEntity*>::iterator at)
{
    TEntity* owner = *at;
    if (at == begin()) {
        ++first;
        if (first == owners.size()) {
            owners.clear();
            first = 0;
        } else if (first > kCountedOwners && first * 2 > owners.size()) {
            owners.erase(owners.begin(), begin());
            first = 0;
        }
    } else {
        owners.erase(at);
    }
    Counted(owner, -1);
}

TOwnerList::TOwners& TOwnerList::List()
{
    if (!list_) {
        list_ = std::make_unique<TOwners>();
        // The list is made for a second owner; a third is common (a map
        // object in its register, its layer and a group).
        list_->owners.reserve(3);
        if (TEntity* single = std::exchange(single_, nullptr))
            list_->owners.push_back(single);
    }
    return *list_;
}

TEntity* TOwnerList::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return list_ ? list_->owners[list_->first + size_t(index)] : single_;
}

void TOwnerList::Add(TEntity* owner)
{
    StructureChanged();
    if (!list_ && !single_ && owner) {
        single_ = owner;
        return;
    }
    TOwners& list = List();
    list.owners.push_back(owner);
    list.Counted(owner, +1);
}

void TOwnerList::Insert(int index, TEntity* owner)
{
    if (index < 0 || index > Count())
        throw EListError::OutOfBounds(index);
    StructureChanged();
    if (index == 0) {
        Add(owner);
        return;
    }
    TOwners& list = List();
    list.owners.insert(list.begin() + index, owner);
    list.Counted(owner, +1);
}

void TOwnerList::Remove(TEntity* owner)
{
    StructureChanged();
    if (!list_) {
        if (owner && single_ == owner)
            single_ = nullptr;
        return;
    }
    if (Count() == 0)
        return;
    auto& owners = list_->owners;
    if (owners.back() == owner && list_->occurrences && list_->occurrences->at(owner) == 1) {
        list_->EraseAt(owners.end() - 1); // the only occurrence is the last
        return;
    }
    if (auto it = std::find(list_->begin(), owners.end(), owner); it != owners.end())
        list_->EraseAt(it);
}

bool TOwnerList::Contains(TEntity* owner) const
{
    if (!list_)
        return owner && single_ == owner;
    if (list_->occurrences)
        return list_->occurrences->count(owner) > 0;
    return std::find(list_->begin(), list_->owners.end(), owner) != list_->owners.end();
}

// Owner elements.

TOwnerElement::~TOwnerElement() { LeaveOwners(); }

void TOwnerElement::BeforeDestruction()
{
    LeaveOwners();
    inherited::BeforeDestruction();
}

void TOwnerElement::LeaveOwners()
{
    owners_.LeaveAll([this](TEntity* owner) {
        if (owner)
            owner->SetElementToRemove(this);
    });
}

TEntity* TOwnerElement::GetOwner(int index) { return owners_.At(index); }

namespace {
TEntity* AsItIs(TEntity* owner) { return owner; }
} // namespace

TEntity* TOwnerElement::FindOwnerByClass(TClassRef cls)
{
    return FindOwner(AsItIs, [&](TEntity* owner) { return owner->InheritsFrom(cls); });
}

TEntity* TOwnerElement::FindOwnerByName(const QString& name)
{
    return FindOwner(AsItIs, [&](TEntity* owner) { return owner->Name() == name; });
}

} // namespace framework
