#pragma once
// Entities: elements that hold an ordered list of elements. An entity frees
// an element only when it may (TElement::CanBeFreed), otherwise it detaches
// it; elements of the owner classes know their owners.
#include "framework/kernel/element.h"

namespace framework {

class TEntity : public TElement {
    VARDO_CLASS(TEntity, TElement)
public:
    ~TEntity() override;

    virtual int GetCount();
    virtual int GetLastIndex();
    // nullptr when there is no list yet; an index outside the list raises EListError.
    virtual TElement* GetElement(int index);
    virtual void PutElement(int index, TElement* element);
    virtual int IndexOfElement(TElement* element);
    virtual void FreeAll();
    // A new element of a registered class, named and appended; nullptr for
    // a class name that is not registered.
    virtual TElement* CreateElement(const QString& className, const QString& name);
    virtual void SetNextElement(TElement* element);
    virtual void InsertElement(int index, TElement* element);
    virtual void SetElementToRemove(TElement* element);
    virtual void FreeElement(TElement* element);
    virtual TElement* FindElementByClass(TClassRef cls);
    virtual TElement* FindElementByName(const QString& name);
    virtual bool CanFreeElement(TElement* element);

    int Count() { return GetCount(); }
    TElement* Element(int index) { return GetElement(index); }
    template <class T>
    T* FindElementOfClass() { return static_cast<T*>(FindElementByClass(&T::StaticClass())); }

    int GetWholeCount();
    int CountMarked();
    void ClearList();
    int CountOfClass(TClassRef cls);
    TElement* FindOrCreateElement(TClassRef cls, const QString& name);
    // Frees what `field` holds, then keeps and appends `element`.
    void ReplaceElement(TElement*& field, TElement* element);
    template <class T>
    void ReplaceElement(T*& field, T* element)
    {
        TElement* e = field;
        ReplaceElement(e, static_cast<TElement*>(element));
        field = element;
    }
    void SetAddAllFrom(TElement* source);
    void SetElementToFree(TElement* element) { FreeElement(element); }

    int SumSize() override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;
    void SaveToWriter(TWriter& writer) override;
    bool IsEmpty() override;
    TEntity* AsEntity() override { return this; }
    TElement* CreateEnvelope() override;
    void HandleMessage(TVardoMessage*& message, bool& handled) override;
    void Refresh() override;
    void Mark() override;

protected:
    void BeforeDestruction() override;
    // Whether this entity frees an element it lets go (else it detaches it).
    virtual bool FreesOnRelease(TElement* element) { return element->CanBeFreed(); }
    void AppendUnowned(TElement* element);
    void InsertUnowned(int index, TElement* element);
    std::vector<TElement*>& List();
    // Both give the list to change: the structure stamp moves on.
    std::vector<TElement*>* ExistingList()
    {
        StructureChanged();
        return list_.get();
    }

private:
    struct TBusyGuard {
        explicit TBusyGuard(TEntity& e) : entity(e) { ++entity.busy_; }
        ~TBusyGuard() { --entity.busy_; }
        TEntity& entity;
    };
    void ReleaseAll(bool processMessages);
    void Release(TElement* element);
    std::unique_ptr<std::vector<TElement*>> list_;
    int busy_ = 0;                   // inside FreeAll or FreeElement
    TElement* releasing_ = nullptr; // being freed, no longer in the list
};

// A list of elements that records no ownership: its elements do not know
// it, and it frees only elements that have no owner at all. Loaders use it
// as their table of elements by number.
class TQuickEntity : public TEntity {
    VARDO_CLASS(TQuickEntity, TEntity)
public:
    void SetNextElement(TElement* element) override;
    void InsertElement(int index, TElement* element) override;

protected:
    bool FreesOnRelease(TElement* element) override { return element->HasNoOwner(); }
};

// An entity with a single owner, through which it passes messages and
// owner searches; it records no owner list (OwnersCount 0).
class TEnvelopeEntity : public TEntity {
    VARDO_CLASS(TEnvelopeEntity, TEntity)
public:
    TEntity* Owner() const { return owner_.Get(); }
    void HandleMessage(TVardoMessage*& message, bool& handled) override;
    void AddOwner(TEntity* owner) override;
    TEntity* FindOwnerByClass(TClassRef cls) override;
    TElement* FindUpwardByClass(TClassRef cls) override;

private:
    TWeakRef<TEntity> owner_;
};

using TNamedEntity = TNamed<TEntity>;

class TNameEntity : public TNamedEntity {
    VARDO_CLASS(TNameEntity, TNamedEntity)
};

using TOwnersNameEntity = TWithOwners<TNameEntity>;

class TOwnerEntity : public TOwnersNameEntity {
    VARDO_CLASS(TOwnerEntity, TOwnersNameEntity)
public:
    ~TOwnerEntity() override;
    TEntity* GetOwner(int index) override;
    TEntity* FindOwnerByClass(TClassRef cls) override;
    TEntity* FindOwnerByName(const QString& name) override;

protected:
    void BeforeDestruction() override;

private:
    void LeaveOwners();
};

// An entity of TAliasElements: names that stand for elements.
class TAliases : public TEntity {
    VARDO_CLASS(TAliases, TEntity)
public:
    TElement* FindAlias(const QString& name);
    void SetAlias(const QString& name, TElement* element);
};

// The element that `name` stands for in the entity's first TAliases, else
// the entity's element of that name.
TElement* FindAliasedElement(TEntity* entity, const QString& name);
// Keeps `element` in the entity under `name`: an element the name stood for
// is freed from the entity first.
void SetAliasedElement(TEntity* entity, const QString& name, TElement* element);

} // namespace framework
