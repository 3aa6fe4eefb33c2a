#include "framework/kernel/persistent.h"

#include "framework/kernel/classinfo.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <limits>

namespace framework {

// Handles of living objects. Script threads may read properties too, so the
// table is guarded.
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
            while (next_ == std::numeric_limits<qint32>::max() || objects_.contains(next_))
                next_ = next_ == std::numeric_limits<qint32>::max() ? 1 : next_ + 1; // only after 2^31 handles
            o->handle_ = next_++;
            objects_.insert(o->handle_, o);
        }
        return o->handle_;
    }

    TPersistent* Find(qint64 handle)
    {
        if (handle <= 0 || handle > std::numeric_limits<qint32>::max())
            return nullptr;
        QMutexLocker lock(&mutex_);
        return objects_.value(qint32(handle), nullptr);
    }

    void Forget(TPersistent* object)
    {
        if (object->handle_ == 0)
            return;
        QMutexLocker lock(&mutex_);
        objects_.remove(object->handle_);
        object->handle_ = 0;
    }

private:
    QMutex mutex_;
    QHash<qint32, TPersistent*> objects_;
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

bool TPersistent::InheritsFrom(TClassRef cls) const { return ClassInfo().InheritsFrom(cls); }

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
