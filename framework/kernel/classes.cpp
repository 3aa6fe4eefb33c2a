#include "framework/kernel/classes.h"

#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "platform/ui/interaction.h"

namespace framework {
namespace {

const TEnumInfo& TypeKindEnum()
{
    static const TEnumInfo info = [] {
        TEnumInfo e{QStringLiteral("TTypeKind"), {}};
        for (int k = 0; k <= int(TTypeKind::tkDynArray); ++k)
            e.Names.append(TypeKindName(TTypeKind(k)));
        return e;
    }();
    return info;
}

int CompareNames(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

bool IsCopiedKind(TTypeKind kind)
{
    using enum TTypeKind;
    return kind != tkUnknown && kind != tkArray && kind != tkRecord && kind != tkInterface && kind != tkDynArray;
}

std::vector<TClassRef>& Registrations()
{
    static std::vector<TClassRef> classes;
    return classes;
}

TVardoClasses* g_registry = nullptr;

} // namespace

VARDO_DESCRIBE(TVardoClassProperty)
{
    c.Integer("PropIndex", &Self::propIndex_);
    c.Enum("TypeKind", TypeKindEnum(), &Self::GetTypeKind).NotStored();
    c.Boolean("LostProperty", &Self::lost_);
}

VARDO_DESCRIBE(TVardoClass)
{
    c.String("ElementClassName", &Self::ElementClassName).NotStored();
    c.String("AncestorClassName", &Self::AncestorClassName).NotStored();
    c.Integer("PropCount", &Self::PropCount).NotStored();
}

VARDO_DESCRIBE(TVardoInstance) {}

VARDO_DESCRIBE(TVardoClasses)
{
    c.Boolean("ShowProperties", &Self::ShowProperties, &Self::SetShowProperties);
    c.Boolean("SortByName", &Self::SortByName, &Self::SetSortByName);
}

TTypeKind TVardoClassProperty::GetTypeKind() const
{
    if (lost_)
        return recordedKind_;
    return info_ ? info_->Kind : TTypeKind::tkUnknown;
}

// Class descriptions.

void TVardoClass::SetElementClass(TClassRef cls)
{
    class_ = cls;
    props_.clear();
    if (!cls)
        return;
    SetName(cls->Name());
    props_ = cls->Props();
}

bool TVardoClass::IsPropStored(int index)
{
    return props_.empty() || !props_.at(size_t(index))->IsNeverStored();
}

bool TVardoClass::IsPropNotReadWrite(int index) const
{
    return props_.empty() || !props_.at(size_t(index))->IsReadWrite();
}

TClassRef TVardoClass::GetPropClass(int index) const
{
    const TPropInfo* p = props_.at(size_t(index));
    return p->Kind == TTypeKind::tkClass ? p->RefClass() : nullptr;
}

void TVardoClass::ListProperties()
{
    FreeAll();
    for (const TPropInfo* info : props_) {
        auto* property = new TVardoClassProperty;
        property->SetInfo(info);
        property->SetName(info->Name);
        SetNextElement(property);
    }
}

int TVardoClass::IndexOfProp(const QString& name)
{
    for (size_t i = 0; i < props_.size(); ++i)
        if (CompareNames(props_[i]->Name, name) == 0)
            return int(i);
    return -1;
}

QString TVardoClass::ElementClassName() const { return class_ ? class_->Name() : QString(); }

QString TVardoClass::AncestorClassName() const
{
    return class_ && class_->Parent() ? class_->Parent()->Name() : QString();
}

// Descriptions bound to an object.

void TVardoInstance::SetInstance(TPersistent* object)
{
    instance_ = object;
    SetElementClass(object ? &object->ClassInfo() : nullptr);
}

bool TVardoInstance::IsPropStored(int index)
{
    if (PropList().empty() || !instance_)
        return false;
    return PropList().at(size_t(index))->IsStoredFor(*instance_);
}

TPropValue TVardoInstance::GetPropValue(int index)
{
    const TPropInfo* p = PropList().at(size_t(index));
    if (!instance_ || !IsCopiedKind(p->Kind))
        return {};
    return framework::GetPropValue(*instance_, *p);
}

void TVardoInstance::SetPropValue(int index, const TPropValue& value)
{
    const TPropInfo* p = PropList().at(size_t(index));
    if (instance_ && IsCopiedKind(p->Kind))
        framework::SetPropValue(*instance_, *p, value);
}

void TVardoInstance::CopyPropValue(int index, TVardoInstance& target) { target.SetPropValue(index, GetPropValue(index)); }

TPersistent* TVardoInstance::CreateCopy()
{
    if (!instance_)
        return nullptr;
    TPersistent* copy = instance_->ClassInfo().Create();
    if (!copy)
        return nullptr;
    TOwned<TVardoInstance> target(new TVardoInstance);
    target->SetInstance(copy);
    for (int i = 0; i < PropCount(); ++i)
        if (IsPropStored(i) && IsCopiedKind(GetPropTypeKind(i)))
            CopyPropValue(i, *target);
    return copy;
}

// Registries.

TVardoClasses::~TVardoClasses()
{
    if (g_registry == this)
        g_registry = nullptr;
}

bool TVardoClasses::FindClassIndex(const QString& name, int& index, int& insertAt)
{
    insertAt = -1;
    index = -1;
    const int n = GetCount();
    if (n == 0)
        return false;
    const int last = n - 1;
    int cmp = CompareNames(name, Description(last)->Name());
    if (cmp > 0)
        return false;
    if (cmp == 0) {
        index = last;
        return true;
    }
    if (n == 1) {
        insertAt = 0;
        return false;
    }
    cmp = CompareNames(name, Description(0)->Name());
    if (cmp < 0) {
        insertAt = 0;
        return false;
    }
    if (cmp == 0) {
        index = 0;
        insertAt = 1;
        return true;
    }
    int lo = 0;
    int hi = last;
    while (lo < hi) {
        insertAt = hi;
        if (hi - lo <= 1)
            break;
        const int mid = lo + (hi - lo) / 2;
        cmp = CompareNames(name, Description(mid)->Name());
        if (cmp == 0) {
            index = mid;
            insertAt = mid + 1;
            return true;
        }
        if (cmp > 0)
            lo = mid;
        else
            hi = mid;
    }
    insertAt = hi;
    return false;
}

void TVardoClasses::Place(TVardoClass* description)
{
    int index = -1;
    int insertAt = -1;
    FindClassIndex(description->Name(), index, insertAt);
    if (insertAt < 0)
        SetNextElement(description);
    else
        InsertElement(insertAt, description);
    recent_ = description;
}

void TVardoClasses::AddClassDescription(TVardoClass* description)
{
    if (!description)
        return;
    Place(description);
    description->SetID(nextNumber_++);
}

TVardoClass* TVardoClasses::RegisterClassRef(TClassRef cls)
{
    // A name that another class registered first maps to the later class (a
    // program's own class of a name that a shared module registers), in the
    // same place; the same class registered again gets a description beside.
    int index = -1;
    int insertAt = -1;
    if (cls && FindClassIndex(cls->Name(), index, insertAt) && Description(index)->ElementClass() != cls) {
        TVardoClass* existing = Description(index);
        existing->SetElementClass(cls);
        recent_ = existing;
        return existing;
    }
    auto* description = new TVardoClass;
    description->SetElementClass(cls);
    description->SetID(nextNumber_++);
    if (showProperties_)
        description->ListProperties();
    Place(description);
    return description;
}

TVardoClass* TVardoClasses::FindClassDescription(const QString& name)
{
    if (TVardoClass* recent = recent_.Get(); recent && recent->IsOwnedBy(this) && CompareNames(recent->Name(), name) == 0)
        return recent;
    int index = -1;
    int insertAt = -1;
    if (!FindClassIndex(name, index, insertAt))
        return nullptr;
    TVardoClass* found = Description(index);
    recent_ = found;
    return found;
}

TClassRef TVardoClasses::FindClassRef(const QString& name)
{
    TVardoClass* description = FindClassDescription(name);
    return description ? description->ElementClass() : nullptr;
}

TClassRef TVardoClasses::GetClassRef(const QString& name)
{
    if (TClassRef cls = FindClassRef(name))
        return cls;
    throw EClassNotFound(QStringLiteral("Vardo nenašel třídu ") + name);
}

// The global registry.

TVardoClasses* ObjectClasses()
{
    if (!g_registry && !Registrations().empty()) {
        g_registry = new TVardoClasses;
        g_registry->SetShowProperties(true);
        for (TClassRef cls : Registrations())
            g_registry->RegisterClassRef(cls);
    }
    return g_registry;
}

void RegisterElementClass(const TClassInfo& cls)
{
    Registrations().push_back(&cls);
    if (g_registry)
        g_registry->RegisterClassRef(&cls);
    else
        ObjectClasses();
}

TClassRef FindElementClass(const QString& name)
{
    TVardoClasses* registry = ObjectClasses();
    return registry ? registry->FindClassRef(name) : nullptr;
}

TClassRef GetElementClass(const QString& name)
{
    if (TClassRef cls = FindElementClass(name))
        return cls;
    throw EClassNotFound(QStringLiteral("Vardo nenašel třídu ") + name);
}

TElement* CreateElementByName(const QString& name)
{
    try {
        TClassRef cls = FindElementClass(name);
        if (!cls)
            cls = FindElementClass(QStringLiteral("T") + name);
        TPersistent* object = cls ? cls->Create() : nullptr;
        if (auto* element = dynamic_cast<TElement*>(object))
            return element;
        Free(object);
        platform::Ui().Error(QStringLiteral("Neregistrovaný element: ") + name);
    } catch (...) {
    }
    return nullptr;
}

TPersistent* CloneElement(TPersistent* source)
{
    TOwned<TVardoInstance> instance(new TVardoInstance);
    instance->SetInstance(source);
    return instance->CreateCopy();
}

} // namespace framework
