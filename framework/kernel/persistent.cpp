#include "framework/kernel/persistent.h"

#include "framework/kernel/classinfo.h"

#include <QMutex>
#include <QMutexLocker>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace framework {

// Handles of living objects. Handles are given in increasing order, so the
// table is an array of pages indexed by handle: giving, finding and
// forgetting a handle take constant time, and a page goes when its last
// object does. Script threads may read properties too, so the table is
// guarded.
class THandleTable {
public:
    static THandleTable& Instance()
    {
        static auto* table = new THandleTable; // outlives every static object
        return *table;
    }

    qint32 HandleOf(const TPersistent* object)
    {
        if (!object)
            return 0;
        QMutexLocker lock(&mutex_);
        auto* o = const_cast<TPersistent*>(object);
        if (o->handle_ == 0) {
            while (Slot(next_) != nullptr) // only after 2^31 handles, when the count starts again
                next_ = next_ == std::numeric_limits<qint32>::max() ? 1 : next_ + 1;
            o->handle_ = next_;
            Place(next_, o);
            next_ = next_ == std::numeric_limits<qint32>::max() ? 1 : next_ + 1;
        }
        return o->handle_;
    }

    TPersistent* Find(qint64 handle)
    {
        if (handle <= 0 || handle > std::numeric_limits<qint32>::max())
            return nullptr;
        QMutexLocker lock(&mutex_);
        return Slot(qint32(handle));
    }

    void Forget(TPersistent* object)
    {
        if (object->handle_ == 0)
            return;
        QMutexLocker lock(&mutex_);
        const auto [page, slot] = Split(object->handle_);
        TPage* p = pages_[page].get();
        p->objects[slot] = nullptr;
        if (--p->living == 0)
            pages_[page].reset();
        object->handle_ = 0;
    }

private:
    static constexpr int kPageBits = 8; // small pages: one living object keeps 2 KB
    static constexpr size_t kPageSize = size_t(1) << kPageBits;
    struct TPage {
        TPersistent* objects[kPageSize] = {};
        size_t living = 0;
    };

    static std::pair<size_t, size_t> Split(qint32 handle)
    {
        return {size_t(handle) >> kPageBits, size_t(handle) & (kPageSize - 1)};
    }

    TPersistent* Slot(qint32 handle) const
    {
        const auto [page, slot] = Split(handle);
        return page < pages_.size() && pages_[page] ? pages_[page]->objects[slot] : nullptr;
    }

    void Place(qint32 handle, TPersistent* object)
    {
        const auto [page, slot] = Split(handle);
        if (page >= pages_.size())
            pages_.resize(page + 1);
        if (!pages_[page])
            pages_[page] = std::make_unique<TPage>();
        pages_[page]->objects[slot] = object;
        ++pages_[page]->living;
    }

    QMutex mutex_;
    std::vector<std::unique_ptr<TPage>> pages_;
    qint32 next_ = 1;
};

TPersistent::~TPersistent() { THandleTable::Instance().Forget(this); }

const TClassInfo& TPersistent::StaticClass()
{
    static const TClassInfo& info = *new TClassInfo(QStringLiteral("TPersistent"), nullptr, sizeof(TPersistent),
                                                    nullptr, nullptr);
    return info;
}

const TClassInfo& TPersistent::ClassInfo() const { return StaticClass(); }

QString TPersistent::ClassName() const { return ClassInfo().Name(); }

void Free(TPersistent* object)
{
    if (!object)
        return;
    object->BeforeDestruction();
    delete object;
}

qint32 HandleOf(const TPersistent* object) { return THandleTable::Instance().HandleOf(object); }

TPersistent* ObjectOfHandle(qint64 handle) { return THandleTable::Instance().Find(handle); }

} // namespace framework
