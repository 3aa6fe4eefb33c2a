#include "script/props/properties.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/typedvalues.h"

namespace script {

using framework::TPersistent;

VARDO_DESCRIBE(TProperty)
{
    c.Object("Instance", nullptr, &Self::SetInstance).NotStored();
    c.Integer("PropIndex", &Self::PropIndex).NotStored();
    c.Boolean("IsStored", &Self::GetIsStored).NotStored();
    c.Integer("TypeKind", &Self::GetTypeKind).NotStored();
    c.String("PropString", &Self::GetPropString, &Self::SetPropString).NotStored();
    c.Integer("PropLongInt", &Self::GetPropLongInt).NotStored();
}

const framework::TPropInfo* TProperty::Info() const
{
    TPersistent* object = instance_.Get();
    if (!object || PropIndex < 0 || PropIndex >= object->ClassInfo().PropCount())
        return nullptr;
    return &object->ClassInfo().Prop(PropIndex);
}

bool TProperty::GetIsStored() const
{
    const framework::TPropInfo* info = Info();
    return info && info->IsStoredFor(*instance_.Get());
}

qint32 TProperty::GetTypeKind() const
{
    const framework::TPropInfo* info = Info();
    return info ? qint32(info->Kind) : 0;
}

QString TProperty::GetPropString() const
{
    const framework::TPropInfo* info = Info();
    return info ? framework::GetPropInfoText(instance_.Get(), *info) : QString();
}

void TProperty::SetPropString(const QString& text)
{
    if (const framework::TPropInfo* info = Info())
        framework::SetPropInfoText(instance_.Get(), *info, text);
}

qint32 TProperty::GetPropLongInt() const
{
    const framework::TPropInfo* info = Info();
    if (!info || !info->CanRead())
        return 0;
    const framework::TPropValue v = framework::GetPropValue(*instance_.Get(), *info);
    return std::holds_alternative<qint64>(v) ? qint32(std::get<qint64>(v)) : 0;
}

VARDO_DESCRIBE(TInstanceProperties)
{
    c.Object("Instance", &Self::GetInstance, &Self::SetInstance).NotStored();
    c.String("InstClassName", &Self::GetInstClassName).NotStored();
    c.Integer("PropCount", &Self::GetPropCount).NotStored();
    c.String("PropName", &Self::GetPropName, &Self::SetPropName).NotStored();
    c.Integer("PropIndex", &Self::GetPropIndex, &Self::SetPropIndex).NotStored();
    c.Object("ActualProperty", &Self::GetActualProperty).NotStored();
    c.String("PropString", &Self::GetPropString, &Self::SetPropString).NotStored();
    c.Integer("PropKind", &Self::GetPropKind).NotStored();
    c.Action("IsList", &Self::SetIsList);
}

TInstanceProperties::~TInstanceProperties() { DropActual(); }

void TInstanceProperties::DropActual()
{
    if (TProperty* p = actual_.Get())
        framework::Free(p);
    actual_ = nullptr;
}

void TInstanceProperties::SetInstance(TPersistent* object)
{
    DropActual();
    instance_ = object;
    propCount_ = 0;
    if (object) {
        SetName(object->ClassName() + QStringLiteral("_Instance"));
        propCount_ = object->ClassInfo().PropCount();
    }
}

QString TInstanceProperties::GetInstClassName() const
{
    TPersistent* object = instance_.Get();
    return object ? object->ClassName() : QStringLiteral("Unknown class");
}

qint32 TInstanceProperties::GetPropIndex() const
{
    TProperty* p = actual_.Get();
    return p ? p->PropIndex : -1;
}

void TInstanceProperties::SetPropIndex(qint32 index)
{
    TPersistent* object = instance_.Get();
    if (index < 0 || !object || index >= object->ClassInfo().PropCount())
        return;
    DropActual();
    auto* p = new TProperty;
    p->SetInstance(object);
    p->PropIndex = index;
    p->SetName(object->ClassInfo().Prop(index).Name);
    actual_ = p;
}

QString TInstanceProperties::GetPropName() const
{
    TProperty* p = actual_.Get();
    return p ? p->OwnName() : QString();
}

void TInstanceProperties::SetPropName(const QString& name)
{
    TPersistent* object = instance_.Get();
    if (!object)
        return;
    const QString upper = name.toUpper();
    for (int i = 0; i < object->ClassInfo().PropCount(); ++i)
        if (object->ClassInfo().Prop(i).Name.toUpper() == upper) {
            SetPropIndex(i);
            return;
        }
}

QString TInstanceProperties::GetPropString() const
{
    TProperty* p = actual_.Get();
    return p ? p->GetPropString() : QString();
}

void TInstanceProperties::SetPropString(const QString& text)
{
    if (TProperty* p = actual_.Get())
        p->SetPropString(text);
}

qint32 TInstanceProperties::GetPropKind() const
{
    TProperty* p = actual_.Get();
    return p ? p->GetTypeKind() : 0;
}

void TInstanceProperties::SetIsList(bool on)
{
    FreeAll();
    if (!on)
        return;
    for (int i = 0; i < GetPropCount(); ++i) {
        SetPropIndex(i);
        AddItem(GetPropName(), GetPropString());
    }
}

QString TInstanceProperties::GetPropertyAsString(const QString& name)
{
    if (ClassInfo().FindPropInfo(name))
        return inherited::GetPropertyAsString(name);
    SetPropName(name);
    return GetPropString();
}

void TInstanceProperties::SetPropertyAsString(const QString& name, const QString& text)
{
    if (ClassInfo().FindPropInfo(name)) {
        inherited::SetPropertyAsString(name, text);
        return;
    }
    SetPropName(name);
    SetPropString(text);
}

VARDO_DESCRIBE(TProperties) {}
VARDO_DESCRIBE(TDynamicProperties) {}

framework::TTypeElement* TDynamicProperties::Value(const QString& name)
{
    return dynamic_cast<framework::TTypeElement*>(FindElementByName(name));
}

bool TDynamicProperties::HasProperty(const QString& name) { return FindElementByName(name) != nullptr; }

QString TDynamicProperties::GetPropertyAsString(const QString& name)
{
    framework::TTypeElement* v = Value(name);
    return v ? v->GetAsString() : QString();
}

void TDynamicProperties::SetPropertyAsString(const QString& name, const QString& text)
{
    if (framework::TTypeElement* v = Value(name))
        v->SetAsString(text);
    else
        SetNextElement(new framework::TStringElement(name, text));
}

qint32 TDynamicProperties::GetPropertyAsInteger(const QString& name)
{
    framework::TTypeElement* v = Value(name);
    return v ? v->GetAsInteger() : 0;
}

namespace {

// Sets the bag's value of that name, or appends a new one of class E.
template <class E, class V, class Set>
void SetValue(TDynamicProperties& bag, framework::TTypeElement* existing, const QString& name, V value, Set set)
{
    if (existing) {
        (existing->*set)(value);
        return;
    }
    auto* e = new E(value);
    e->SetName(name);
    bag.SetNextElement(e);
}

} // namespace

void TDynamicProperties::SetPropertyAsInteger(const QString& name, qint32 value)
{
    SetValue<framework::TIntegerElement>(*this, Value(name), name, value, &framework::TTypeElement::SetAsInteger);
}

bool TDynamicProperties::GetPropertyAsBoolean(const QString& name)
{
    framework::TTypeElement* v = Value(name);
    return v && v->GetAsBoolean();
}

void TDynamicProperties::SetPropertyAsBoolean(const QString& name, bool value)
{
    SetValue<framework::TBooleanElement>(*this, Value(name), name, value, &framework::TTypeElement::SetAsBoolean);
}

void RegisterPropertyClasses()
{
    for (const framework::TClassInfo* cls : {&TProperty::StaticClass(), &TInstanceProperties::StaticClass(),
                                             &TProperties::StaticClass(), &TDynamicProperties::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace script
