/*
 * Joins a spatial entity to its properties object and lets both answer for one another's names. A
 * read on the entity falls back on the properties object, and from there on the attributes reached
 * through the register that holds the entity. Register, block and object number are not stored but
 * found by climbing the owners, so they follow the entity wherever it is registered. The entity
 * owns its properties object, which in turn refers back to it, and SetProperties ties both ends.
 */
#include "framework/spatial/spaceentity.h"

#include "framework/geometry/measuring.h"
#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"
#include "framework/kernel/propaccess.h"

#include <cmath>

namespace framework {
namespace {
// The class of that name, looked up until it is registered and then kept
// (class descriptions are static).
template <const char* ClassName>
TClassRef ClassNamed()
{
    static TClassRef found = nullptr;
    if (!found)
        found = FindElementClass(QString::fromLatin1(ClassName));
    return found;
}

// The register classes are reached by name, because registers.h includes this module's header and
// not the reverse.
constexpr char kObjectOwner[] = "TObjectOwner";
constexpr char kObjectRegister[] = "TObjectRegister";
constexpr char kBlockRegister[] = "TBlockRegister";

// Accepts nullptr for either argument, so the lookups below can be nested without checks: one
// missing step makes the whole chain nullptr.
TEntity* FirstOwnerOfClass(TElement* element, TClassRef cls)
{
    return element && cls ? element->FindOwnerByClass(cls) : nullptr;
}
} // namespace

VARDO_DESCRIBE(TSpaceEntityProps)
{
    c.Object("SpaceEntity", &Self::SpaceEntity, &Self::SetSpaceEntity);
    c.Integer("SpaceID", &Self::GetSpaceID).NotStored();
    c.Integer("OrigNo", &Self::GetOrigNo).NotStored();
    c.Boolean("IsDone", &Self::IsDone).Default(0);
    c.Object("ObjectRegister", &Self::GetObjectRegister).NotStored();
    c.Object("BlockRegister", &Self::GetBlockRegister).NotStored();
    c.String("BlockName", &Self::GetBlockName).NotStored();
}

TEntity* TSpaceEntityProps::ObjectOwner() { return FirstOwnerOfClass(entity_.Get(), ClassNamed<kObjectOwner>()); }

TEntity* TSpaceEntityProps::GetObjectRegister() { return FirstOwnerOfClass(ObjectOwner(), ClassNamed<kObjectRegister>()); }

TEntity* TSpaceEntityProps::GetBlockRegister() { return FirstOwnerOfClass(GetObjectRegister(), ClassNamed<kBlockRegister>()); }

QString TSpaceEntityProps::GetBlockName()
{
    TEntity* reg = GetObjectRegister();
    return reg ? reg->GetPropertyAsString(QStringLiteral("BlockName")) : QString();
}

// The owner's position in its register is the object number, so an entity under the owner at
// position 7 answers 7. It is -1 while the entity is not registered.
qint32 TSpaceEntityProps::GetOrigNo()
{
    TEntity* owner = ObjectOwner();
    TEntity* reg = FirstOwnerOfClass(owner, ClassNamed<kObjectRegister>());
    return owner && reg ? reg->IndexOfElement(owner) : -1;
}

// An entity alone under its number uses its own properties; otherwise those of the first entity
// serve for all. Without an owner there is nothing to share.
TSpaceEntityProps* TSpaceEntityProps::GetSharedProps()
{
    TEntity* owner = ObjectOwner();
    if (!entity_.Get() || !owner)
        return nullptr;
    if (owner->GetCount() == 1)
        return this;
    auto* first = dynamic_cast<TSpaceEntity*>(owner->GetElement(0));
    return first ? dynamic_cast<TSpaceEntityProps*>(first->GetProperties()) : nullptr;
}

// Creating through the class description keeps a derived class, so index i means the same property
// in both objects. Values travel as text.
TSpaceEntityProps* TSpaceEntityProps::CreateCopy()
{
    auto* copy = static_cast<TSpaceEntityProps*>(ClassInfo().Create());
    // Everything after the entity's own properties; read-only ones are not written.
    const int first = FindPropIndex(this, QStringLiteral("LastIndex")) + 1;
    for (int i = first; i < GetPropCount(this); ++i)
        SetPropTextByIndex(copy, i, GetPropTextByIndex(this, i));
    return copy;
}

bool TSpaceEntityProps::HasProperty(const QString& name)
{
    if (inherited::HasProperty(name))
        return true;
    try {
        return GetObjectRegister() && HasAttribute(name);
    } catch (...) {
        return false;
    }
}

// The object's own value wins; an empty one is treated as missing and sends the read on to the
// attributes.
QString TSpaceEntityProps::GetPropertyAsString(const QString& name)
{
    QString text = inherited::GetPropertyAsString(name);
    if (!text.isEmpty())
        return text;
    try {
        if (GetObjectRegister() && HasAttributeData())
            return GetAttribute(name);
    } catch (...) {
    }
    return {};
}

// Here the existence of the property decides, not its value, so a declared name never reaches the
// attributes even when its own text is empty.
void TSpaceEntityProps::SetPropertyAsString(const QString& name, const QString& text)
{
    if (FindPropIndex(this, name) >= 0) {
        inherited::SetPropertyAsString(name, text);
        return;
    }
    try {
        if (GetObjectRegister() && HasAttributeData())
            SetAttribute(name, text);
    } catch (...) {
    }
}

VARDO_DESCRIBE(TSpaceEntity)
{
    c.Integer("SpaceID", &Self::GetSpaceID, &Self::SetSpaceID);
    c.Integer("Group", &Self::GetGroup).NotStored();
    c.Boolean("IsDone", &Self::GetIsDone, &Self::SetIsDone).NotStored();
    c.Float("Angle", &Self::Angle);
    c.Object("Properties", &Self::GetProperties, &Self::SetProperties);
}

TSpaceEntity::~TSpaceEntity() = default;

void TSpaceEntity::BeforeDestruction()
{
    // Detached before it is freed, so the entity answers as one without properties in the
    // meantime.
    TElement* properties = properties_;
    properties_ = nullptr;
    Free(properties);
    inherited::BeforeDestruction();
}

// Takes ownership and frees the previous object. The early return keeps the present one from being
// freed when it is set again.
void TSpaceEntity::SetProperties(TElement* properties)
{
    if (properties == properties_)
        return;
    TElement* old = properties_;
    properties_ = properties;
    Free(old);
    // Other kinds of properties object are accepted too, but only this kind is told its entity.
    if (auto* props = ClassCast<TSpaceEntityProps>(properties))
        props->SetSpaceEntity(this);
}

// Without properties the number is -1, which is below the range a register accepts.
qint32 TSpaceEntity::GetSpaceID()
{
    if (!properties_)
        return -1;
    if (auto* props = ClassCast<TSpaceEntityProps>(properties_))
        return props->GetSpaceID();
    return properties_->GetPropertyAsInteger(QStringLiteral("SPACEID"));
}

void TSpaceEntity::SetSpaceID(qint32 id)
{
    if (properties_)
        properties_->SetPropertyAsInteger(QStringLiteral("SPACEID"), id);
}

qint32 TSpaceEntity::GetGroup()
{
    return properties_ ? properties_->GetPropertyAsInteger(QStringLiteral("GROUP")) : -1;
}

// Measures from the entity's own position; the sign of the tolerance does not matter, and a
// distance equal to it is a miss.
bool TSpaceEntity::ContainsPoint(TCoordinate* p, double tolerance)
{
    return p && PointDistance(GetX(), GetY(), p->GetX(), p->GetY()) < std::fabs(tolerance);
}

bool TSpaceEntity::OwnsProperty(const QString& name) { return FindPropIndex(this, name) >= 0; }

bool TSpaceEntity::HasProperty(const QString& name)
{
    return inherited::HasProperty(name) || (properties_ && properties_->HasProperty(name));
}

QString TSpaceEntity::GetPropertyAsString(const QString& name)
{
    QString text = inherited::GetPropertyAsString(name);
    if (text.isEmpty() && properties_)
        text = properties_->GetPropertyAsString(name);
    return text;
}

// A name the entity does not declare goes to the properties object; with none set, the value is
// dropped.
void TSpaceEntity::SetPropertyAsString(const QString& name, const QString& text)
{
    if (OwnsProperty(name))
        inherited::SetPropertyAsString(name, text);
    else if (properties_)
        properties_->SetPropertyAsString(name, text);
}

void TSpaceEntity::Assign(TPersistent* source)
{
    inherited::Assign(source);
    auto* other = dynamic_cast<TSpaceEntity*>(source);
    if (!other)
        return;
    // The properties are copied and not shared, because each entity frees its own. Other kinds of
    // properties object are not carried over.
    if (auto* props = dynamic_cast<TSpaceEntityProps*>(other->properties_))
        SetProperties(props->CreateCopy());
}

VARDO_DESCRIBE(TSpaceEntityString) {}

void TSpaceEntityString::SetPropertyAsString(const QString& name, const QString& text)
{
    // Must come before the inherited call, which would drop a foreign name while there is no
    // properties object to take it.
    if (!OwnsProperty(name) && !GetProperties())
        if (TClassRef cls = FindElementClass(QStringLiteral("TDynamicProperties")))
            SetProperties(static_cast<TElement*>(cls->Create()));
    inherited::SetPropertyAsString(name, text);
}

void TSpaceEntityString::HandleMessage(TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    // Appends Data only when the inherited handler has left the message open, so it is not taken
    // twice.
    if (!handled && message && message->Message() == 57) {
        SetNextElement(message->Data());
        handled = true;
    }
}

VARDO_DESCRIBE(TPointString) {}
VARDO_DESCRIBE(TTextString) {}
VARDO_DESCRIBE(TPolyLineString) {}
VARDO_DESCRIBE(TAreaString) {}
VARDO_DESCRIBE(TPointElement) {}

VARDO_DESCRIBE(TTextElement)
{
    c.String("Text", &Self::Text);
}

} // namespace framework
