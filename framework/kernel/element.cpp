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

TEntity* TOwnerList::At(int index) const
{
    return index >= 0 && index < Count() ? (*list_)[size_t(index)] : nullptr;
}

void TOwnerList::Add(TEntity* owner)
{
    if (!list_)
        list_ = std::make_unique<std::vector<TEntity*>>();
    list_->push_back(owner);
}

void TOwnerList::Insert(int index, TEntity* owner)
{
    if (index == 0 || !list_) {
        if (index != 0)
            throw EListError::OutOfBounds(index);
        Add(owner);
        return;
    }
    if (index < 0 || index > Count())
        throw EListError::OutOfBounds(index);
    list_->insert(list_->begin() + index, owner);
}

void TOwnerList::Remove(TEntity* owner)
{
    if (!list_)
        return;
    auto it = std::find(list_->begin(), list_->end(), owner);
    if (it != list_->end())
        list_->erase(it);
}

bool TOwnerList::Contains(TEntity* owner) const
{
    return list_ && std::find(list_->begin(), list_->end(), owner) != list_->end();
}

std::vector<TEntity*> TOwnerList::TakeReversed()
{
    std::vector<TEntity*> owners;
    if (list_) {
        owners.assign(list_->rbegin(), list_->rend());
        list_.reset();
    }
    return owners;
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
    for (TEntity* owner : owners_.TakeReversed())
        if (owner)
            owner->SetElementToRemove(this);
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
