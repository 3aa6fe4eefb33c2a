#pragma once
// The root of every object that publishes properties, and the handles that
// stand for such objects wherever a reference travels as a number (property
// texts, posted messages): a handle of a freed object finds nothing, so a
// number can never reach freed or arbitrary memory.
#include <QString>
#include <QtGlobal>

#include <memory>

namespace framework {

class TClassInfo;
using TClassRef = const TClassInfo*;

// Tag of the bare construction: the object's fields get their declared
// initial values and no creation logic runs (envelopes, component streams).
struct TBare {
    explicit TBare() = default;
};

class TPersistent {
public:
    TPersistent() = default;
    explicit TPersistent(TBare) {}
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent();

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassInfo() const;
    QString ClassName() const;
    // An instance of the class or of one of its descendants (defined with
    // the class descriptions, classinfo.h, so that it is inlined).
    inline bool InheritsFrom(TClassRef cls) const;
    template <class T>
    bool Is() const { return InheritsFrom(&T::StaticClass()); }

protected:
    // Runs on the whole object right before Free deletes it; entities free
    // their elements here, while the object can still take messages.
    virtual void BeforeDestruction() {}

private:
    friend void Free(TPersistent* object);
    friend class THandleTable;
    qint32 handle_ = 0;
};

// Frees an object (nothing for nullptr): BeforeDestruction, then delete.
void Free(TPersistent* object);

struct TFreeDeleter {
    void operator()(TPersistent* object) const { Free(object); }
};
// An object owned by a scope.
template <class T>
using TOwned = std::unique_ptr<T, TFreeDeleter>;

// The handle of an object, given on first request and never reused; 0 for
// nullptr. The handle dies with the object.
qint32 HandleOf(const TPersistent* object);
// The living object of a handle, nullptr for 0, unknown or freed handles.
TPersistent* ObjectOfHandle(qint64 handle);

// A reference that reads nullptr once its object is freed.
template <class T>
class TWeakRef {
public:
    TWeakRef() = default;
    TWeakRef(T* object) : handle_(HandleOf(object)) {}
    T* Get() const { return handle_ ? static_cast<T*>(ObjectOfHandle(handle_)) : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // An object was set and has been freed since.
    bool IsDangling() const { return handle_ != 0 && Get() == nullptr; }
    bool IsSet() const { return handle_ != 0; }
    qint32 Handle() const { return handle_; }

private:
    qint32 handle_ = 0;
};

} // namespace framework

// The class descriptions complete TPersistent::InheritsFrom.
#include "framework/kernel/classinfo.h"
