#pragma once
// The one lock of the element model. Whoever reads or changes elements while
// a script runs on its own thread holds it: the main thread while it handles
// an event (InstallMainThreadModelLock), the script thread while it runs a
// statement. The lock is recursive and fair: a thread that gives it up for a
// moment (Yield) queues behind the threads already waiting for it.
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace framework {

class TModelLock {
public:
    void Lock();
    void Unlock();
    bool HeldByThisThread() const;
    // Gives the lock up whatever the depth and returns the depth (0 when
    // this thread did not hold it).
    int ReleaseAll();
    // Takes the lock again with the depth ReleaseAll returned (nothing for 0).
    void Reacquire(int depth);
    // Lets every thread that is waiting have the lock first.
    void Yield();
    bool HasWaiters() const { return waiters_.load(std::memory_order_relaxed) > 0; }

private:
    void Acquire(int depth);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    quint64 nextTicket_ = 0;
    quint64 serving_ = 0;
    std::thread::id owner_;
    int depth_ = 0;
    std::atomic<int> waiters_{0};
};

TModelLock& ModelLock();

class TModelLockGuard {
public:
    TModelLockGuard() { ModelLock().Lock(); }
    ~TModelLockGuard() { ModelLock().Unlock(); }
    TModelLockGuard(const TModelLockGuard&) = delete;
    TModelLockGuard& operator=(const TModelLockGuard&) = delete;
};

// Gives the lock up for a scope (a wait for another thread) and takes it
// back at its end.
class TModelUnlocked {
public:
    TModelUnlocked() : depth_(ModelLock().ReleaseAll()) {}
    ~TModelUnlocked() { ModelLock().Reacquire(depth_); }
    TModelUnlocked(const TModelUnlocked&) = delete;
    TModelUnlocked& operator=(const TModelUnlocked&) = delete;

private:
    int depth_;
};

// The main thread takes the lock now, keeps it while it handles events and
// gives it up whenever its event loop waits for more. Call once, on the
// main thread, after the application object exists.
void InstallMainThreadModelLock();

} // namespace framework
