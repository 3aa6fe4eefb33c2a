#include "framework/registers/registers.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/message.h"
#include "framework/spatial/spatial.h"

namespace framework {

VARDO_DESCRIBE(TObjectOwner) {}

VARDO_DESCRIBE(TObjectRegister)
{
    c.String("BlockName", &Self::GetBlockName).NotStored();
    c.Object("DBF", &Self::GetDBF).NotStored();
}

VARDO_DESCRIBE(TBlockRegister) {}
VARDO_DESCRIBE(TRegister) {}

QString TObjectOwner::GetPropertyAsString(const QString& name)
{
    QString text = inherited::GetPropertyAsString(name);
    if (!text.isEmpty() || GetCount() == 0)
        return text;
    try {
        if (TElement* first = GetElement(0))
            text = first->GetPropertyAsString(name);
    } catch (const std::exception&) {
        Application().Beep();
    }
    return text;
}

void TObjectOwner::HandleMessage(TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    if (!handled && message && message->Message() == msg::AddNextToSender) {
        SetNextElement(message->Data());
        handled = true;
    }
}

void TObjectRegister::PutObject(qint32 n, TElement* entity)
{
    if (!entity || n < 0)
        return;
    if (n < GetCount()) {
        if (auto* owner = ClassCast<TEntity>(GetElement(n)))
            owner->SetNextElement(entity);
    } else {
        TObjectOwner* last = nullptr;
        for (qint32 i = GetCount(); i <= n; ++i) {
            last = CreateObjectOwner();
            SetNextElement(last);
        }
        last->SetNextElement(entity);
    }
    IncludeElement(entity);
}

void TObjectRegister::RegisterObject(TElement* entity)
{
    if (!entity)
        return;
    qint32 n = 0;
    if (auto* space = ClassCast<TSpaceEntity>(entity))
        n = space->GetSpaceID();
    else if (entity->HasProperty(QStringLiteral("SpaceID")))
        n = entity->GetPropertyAsInteger(QStringLiteral("SpaceID"));
    if (n >= 1 && n <= kMaxObjectNumber)
        PutObject(n, entity);
}

TSpaceEntity* TObjectRegister::GetObjectAt(qint32 n)
{
    if (n < 1 || n >= GetCount())
        return nullptr;
    auto* owner = ClassCast<TEntity>(GetElement(n));
    if (!owner || owner->GetCount() == 0)
        return nullptr;
    return ClassCast<TSpaceEntity>(owner->GetElement(0));
}

void TObjectRegister::ClearObjectAt(qint32 n)
{
    if (n < 0 || n >= GetCount())
        return;
    if (auto* owner = dynamic_cast<TObjectOwner*>(GetElement(n)))
        owner->FreeAll();
}

void TObjectRegister::FreeOwnOwners()
{
    std::vector<TElement*>* list = ExistingList();
    if (!list)
        return;
    std::vector<TElement*> own;
    std::vector<TElement*> kept;
    for (TElement* e : *list)
        (ClassCast<TObjectOwner>(e) && e->GetOwnersCount() == 1 && e->IsOwnedBy(this) ? own : kept).push_back(e);
    list->swap(kept);
    while (!own.empty()) {
        TElement* owner = own.back();
        own.pop_back();
        owner->RemoveOwner(this);
        Free(owner);
    }
}

void TObjectRegister::FreeAll()
{
    FreeOwnOwners();
    inherited::FreeAll();
}

void TObjectRegister::BeforeDestruction()
{
    FreeOwnOwners();
    inherited::BeforeDestruction();
}

QString TObjectRegister::GetBlockName()
{
    TEntity* block = FindOwnerByClass(&TBlockRegister::StaticClass());
    return block ? block->Name() : QString();
}

QString TBlockRegister::LetterOf(TElement* element)
{
    if (ClassCast<TAreaElement>(element))
        return QStringLiteral("P");
    if (ClassCast<TPolyLineElement>(element))
        return QStringLiteral("L");
    if (ClassCast<TTextElement>(element))
        return QStringLiteral("T");
    if (ClassCast<TPointElement>(element))
        return QStringLiteral("B");
    return QStringLiteral("X");
}

void TBlockRegister::AddObject(TElement* element)
{
    if (!element)
        return;
    GetObjectRegister(LetterOf(element))->RegisterObject(element);
    IncludeElement(element);
}

void TBlockRegister::AddSpaceEntity(TElement* element)
{
    if (dynamic_cast<TSpaceEntity*>(element))
        AddObject(element);
}

TObjectRegister* TBlockRegister::GetObjectRegister(const QString& letter)
{
    if (auto* found = ClassCast<TObjectRegister>(FindElementByName(letter)))
        return found;
    auto* reg = new TObjectRegister;
    reg->SetName(letter);
    SetNextElement(reg);
    return reg;
}

TSpaceEntity* TBlockRegister::GetObject(const QString& letter, qint32 n) { return GetObjectRegister(letter)->GetObjectAt(n); }

void TBlockRegister::ClearObject(const QString& letter, qint32 n) { GetObjectRegister(letter)->ClearObjectAt(n); }

TBlockRegister* TRegister::FindBlock(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    return dynamic_cast<TBlockRegister*>(FindElementByName(name.toUpper()));
}

TBlockRegister* TRegister::GetBlock(const QString& name, const QString& className)
{
    if (TBlockRegister* found = FindBlock(name))
        return found;
    TElement* made = CreateElementByName(className);
    auto* block = dynamic_cast<TBlockRegister*>(made);
    if (!block) {
        Free(made);
        return nullptr;
    }
    block->SetName(name);
    SetNextElement(block);
    return block;
}

void RegisterRegisterClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterKernelClasses();
    RegisterSpatialClasses();
    // The properties of spatial entities find their owner and register by
    // these class names.
    for (const TClassInfo* cls : {&TObjectOwner::StaticClass(), &TObjectRegister::StaticClass(),
                                  &TBlockRegister::StaticClass(), &TRegister::StaticClass(),
                                  &TRegisterObjectSelector::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
