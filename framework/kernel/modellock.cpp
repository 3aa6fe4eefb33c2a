#include "framework/kernel/modellock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace framework {

void TModelLock::Acquire(int depth)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (owner_ == std::this_thread::get_id()) {
        depth_ += depth;
        return;
    }
    const quint64 ticket = nextTicket_++;
    waiters_.fetch_add(1, std::memory_order_relaxed);
    changed_.wait(lock, [&] { return serving_ == ticket; });
    waiters_.fetch_sub(1, std::memory_order_relaxed);
    owner_ = std::this_thread::get_id();
    depth_ = depth;
}

void TModelLock::Lock()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (owner_ == std::this_thread::get_id()) {
            ++depth_;
            return;
        }
    }
    Acquire(1);
}

void TModelLock::Unlock()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (owner_ != std::this_thread::get_id() || depth_ <= 0)
        return;
    if (--depth_ == 0) {
        owner_ = std::thread::id();
        ++serving_;
        changed_.notify_all();
    }
}

bool TModelLock::HeldByThisThread() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_ == std::this_thread::get_id();
}

int TModelLock::ReleaseAll()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (owner_ != std::this_thread::get_id())
        return 0;
    const int depth = depth_;
    depth_ = 0;
    owner_ = std::thread::id();
    ++serving_;
    changed_.notify_all();
    return depth;
}

void TModelLock::Reacquire(int depth)
{
    if (depth > 0)
        Acquire(depth);
}

void TModelLock::Yield()
{
    if (HasWaiters())
        Reacquire(ReleaseAll());
}

TModelLock& ModelLock()
{
    static TModelLock lock;
    return lock;
}

namespace {

// Takes the lock back for the main thread before any of its objects gets
// an event, with the depth it had when its event loop began to wait.
class TMainThreadLocker : public QObject {
public:
    int savedDepth = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!ModelLock().HeldByThisThread())
            ModelLock().Reacquire(savedDepth > 0 ? savedDepth : 1);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void InstallMainThreadModelLock()
{
    static TMainThreadLocker* locker = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (locker || !app || QThread::currentThread() != app->thread())
        return;
    locker = new TMainThreadLocker;
    locker->setParent(app);
    app->installEventFilter(locker);
    ModelLock().Lock();
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, locker, [] {
            if (ModelLock().HeldByThisThread())
                locker->savedDepth = ModelLock().ReleaseAll();
        });
}

} // namespace framework
