#pragma once
// Elements: every object of the framework's and the forest model's element
// graph. An element has a class registered by name, published properties,
// an ID (-1 when created; traversal mark or model-file number later) and,
// in the owner classes, the list of entities that hold it.
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/persistent.h"
#include "framework/kernel/streaming.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {

class TEntity;
class TReader;
class TVardoMessage;
class TWriter;

// A new traversal mark: strictly below every mark given before and below
// -1, so it differs from every mark still held, from the ID of a new
// element and from every number the model saver gives.
qint32 NewMark();
qint32 CurrentMark();

// A count that moves on whenever any entity's list of elements, any owner
// list or any element's name changes. A look-up that walks owners and
// children (the shared objects of a unit) may keep its answer for as long
// as the count reads the same: no element it passed can have been freed,
// moved or renamed meanwhile.
namespace detail {
inline std::atomic<quint64> structureStamp{0};
}
inline quint64 StructureStamp() { return detail::structureStamp.load(std::memory_order_relaxed); }
inline void StructureChanged() { detail::structureStamp.fetch_add(1, std::memory_order_relaxed); }

class TElement : public TPersistent {
    VARDO_CLASS(TElement, TPersistent)
public:
    TElement();

    qint32 ID() const { return id_; }
    void SetID(qint32 id) { id_ = id; }
    QString Name() { return GetName(); }

    // Sizes and marks.
    virtual int GetSize();
    virtual int GetWholeSize();
    virtual int SumSize();
    // Name: the class name when the element has no name of its own.
    virtual QString GetName();
    virtual void SetName(const QString& name);
    virtual bool IsNameStored();
    // The name of its own; empty when the element has none.
    virtual QString OwnName() { return {}; }

    // Called by the model-file reader after the values of the element's
    // record are applied, with the stored properties that the file's class
    // describes but whose value it left out (the file omits zero and empty
    // values). An element whose setters derive state from such a value
    // restores it here.
    virtual void ModelValuesOmitted(const std::vector<const TPropInfo*>& omitted) { (void)omitted; }

    // Owners (only the owner classes record them).
    virtual TEntity* GetOwner(int index);
    virtual void InsertOwner(int index, TEntity* owner);
    virtual int GetOwnersCount();
    virtual void AddOwner(TEntity* owner);
    virtual void RemoveOwner(TEntity* owner);
    virtual bool IsOwnedBy(TEntity* entity);
    virtual bool HasNoOwner();
    virtual TEntity* FindOwnerByClass(TClassRef cls);
    virtual TEntity* FindOwnerByName(const QString& name);
    virtual TElement* FindUpwardByClass(TClassRef cls);
    // Whether freeing the element is allowed: at most one owner, or every
    // owner lets it go.
    virtual bool CanBeFreed();

    // Component streams.
    virtual void LoadFromReader(TReader& reader, TEntity& elementTable);
    virtual void SaveToWriter(TWriter& writer);

    virtual bool IsEmpty();
    // The element as an entity; nullptr when it is none. Cheaper than a
    // dynamic cast where whole trees are walked.
    virtual TEntity* AsEntity() { return nullptr; }
    // A new element of the same class in its bare state, named "Obálka: " + Name.
    virtual TElement* CreateEnvelope();
    virtual void Refresh();
    virtual void MarkAll();
    virtual void Mark();

    // Messages (message.h).
    virtual void HandleMessage(TVardoMessage*& message, bool& handled);
    virtual void PassToOwners(TVardoMessage*& message, bool& handled);
    virtual void SendMsg(qint32 code, TElement* receiver, TElement* data, bool flag = false);
    virtual void PostMsg(qint32 code, TElement* receiver, TElement* data, bool flag = false);
    virtual void SendMsgToOwners(qint32 code, TElement* data, bool flag = false);
    virtual void PostMsgToOwners(qint32 code, TElement* data, bool flag = false);
    void PostTextMsg(qint32 code, const QString& text, TElement* receiver);

    // Paths and properties by name (elementpaths.cpp, propaccess.h).
    virtual QString GetPathValue(const QString& path);
    virtual QStringList GetPathValues(const QString& path);
    virtual TPersistent* FindByPath(const QString& path);
    virtual bool HasProperty(const QString& name);
    virtual QString GetPropertyAsString(const QString& name);
    virtual void SetPropertyAsString(const QString& name, const QString& text);
    virtual qint32 GetPropertyAsInteger(const QString& name);
    // For a class-typed property the integer is an object's handle (HandleOf).
    virtual void SetPropertyAsInteger(const QString& name, qint32 value);
    virtual bool GetPropertyAsBoolean(const QString& name);
    virtual void SetPropertyAsBoolean(const QString& name, bool value);

private:
    qint32 id_ = 0;
};

// The owners recorded by an owner class. Most elements have one owner,
// kept in place; a list is made for more. An element in many entities
// leaves them in the order they came or in the reverse one when a tree is
// freed: removing its first or its last owner takes constant time, whatever
// the number of owners.
class TOwnerList {
public:
    int Count() const { return list_ ? int(list_->owners.size() - list_->first) : (single_ ? 1 : 0); }
    TEntity* At(int index) const;
    void Add(TEntity* owner);
    // Index 0 appends, like Add.
    void Insert(int index, TEntity* owner);
    // Removes the first occurrence.
    void Remove(TEntity* owner);
    bool Contains(TEntity* owner) const;
    // Empties the list, then calls `leave` for each owner it held, last first.
    template <class Leave>
    void LeaveAll(Leave leave)
    {
        StructureChanged();
        TEntity* single = std::exchange(single_, nullptr);
        const std::unique_ptr<TOwners> list = std::move(list_);
        if (single)
            leave(single);
        if (list)
            for (auto it = list->owners.rbegin(); it != list->owners.rend() - std::ptrdiff_t(list->first); ++it)
                leave(*it);
    }

private:
    struct TOwners {
        std::vector<TEntity*> owners; // those before `first` have left
        size_t first = 0;
        // How often each owner occurs, kept once the list is long.
        std::unique_ptr<std::unordered_map<TEntity*, int>> occurrences;
        auto begin() { return owners.begin() + std::ptrdiff_t(first); }
        auto begin() const { return owners.begin() + std::ptrdiff_t(first); }
        void Counted(TEntity* owner, int change);
        void EraseAt(std::vector<TEntity*>::iterator at);
    };
    // Makes the list, with the owner kept in place if there is one.
    TOwners& List();
    TEntity* single_ = nullptr; // the only owner while there is no list
    std::unique_ptr<TOwners> list_;
};

// A name of its own for an element or an entity class (TNameElement,
// TNameEntity): its size counts, it is stored when set, and the stream form
// carries it after everything else.
template <class Base>
class TNamed : public Base {
public:
    using Base::Base;
    int GetSize() override { return Base::GetSize() + (name_.isEmpty() ? 0 : int(name_.size()) + 1); }
    QString GetName() override { return name_.isEmpty() ? this->ClassName() : name_; }
    void SetName(const QString& name) override
    {
        name_ = name;
        StructureChanged();
    }
    bool IsNameStored() override { return !name_.isEmpty(); }
    QString OwnName() override { return name_; }
    void LoadFromReader(TReader& reader, TEntity& elementTable) override
    {
        Base::LoadFromReader(reader, elementTable);
        name_ = reader.ReadString();
        StructureChanged();
    }
    void SaveToWriter(TWriter& writer) override
    {
        Base::SaveToWriter(writer);
        writer.WriteString(GetName());
    }

private:
    QString name_;
};

using TNamedElement = TNamed<TElement>;

// The owner list of an owner class (TOwnerElement, TOwnerEntity) and the
// parts of its handling both classes share; finding and leaving owners
// differ and stay with each class.
template <class Base>
class TWithOwners : public Base {
public:
    using Base::Base;
    void InsertOwner(int index, TEntity* owner) override { owners_.Insert(index, owner); }
    int GetOwnersCount() override { return owners_.Count(); }
    void AddOwner(TEntity* owner) override { owners_.Add(owner); }
    void RemoveOwner(TEntity* owner) override { owners_.Remove(owner); }
    bool IsOwnedBy(TEntity* entity) override { return owners_.Contains(entity); }
    bool HasNoOwner() override { return owners_.Count() == 0; }

protected:
    // The first owner, as `look` sees it, that `matches`.
    template <class Look, class Matches>
    TEntity* FindOwner(Look look, Matches matches)
    {
        for (int i = 0; i < owners_.Count(); ++i)
            if (TEntity* owner = look(owners_.At(i)); owner && matches(owner))
                return owner;
        return nullptr;
    }

    TOwnerList owners_;
};

class TNameElement : public TNamedElement {
    VARDO_CLASS(TNameElement, TNamedElement)
};

using TOwnersNameElement = TWithOwners<TNameElement>;

class TOwnerElement : public TOwnersNameElement {
    VARDO_CLASS(TOwnerElement, TOwnersNameElement)
public:
    ~TOwnerElement() override;
    TEntity* GetOwner(int index) override;
    TEntity* FindOwnerByClass(TClassRef cls) override;
    TEntity* FindOwnerByName(const QString& name) override;

protected:
    void BeforeDestruction() override;

private:
    void LeaveOwners();
};

// Stands for another element under a name (TAliases). The target is held
// weakly: a freed target reads nullptr.
class TAliasElement : public TOwnerElement {
    VARDO_CLASS(TAliasElement, TOwnerElement)
public:
    TElement* Target() const { return target_.Get(); }
    void SetTarget(TElement* target) { target_ = target; }

private:
    TWeakRef<TElement> target_;
};

} // namespace framework
