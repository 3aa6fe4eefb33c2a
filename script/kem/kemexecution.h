#pragma once
// Runs a compiled program on its own script thread. The thread holds the
// model lock while it runs a statement and lets the main thread in between
// statements; Stop and Pause take effect at the next statement. One run at
// a time; the end is reported on the main thread.
#include "script/kem/kemnodes.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace script {

class TKemThread;

class TKemExecution {
public:
    TKemExecution(TKemProgram* program, framework::TWorld* world);
    // Stops a run and waits for its end.
    ~TKemExecution();
    TKemExecution(const TKemExecution&) = delete;
    TKemExecution& operator=(const TKemExecution&) = delete;

    // Starts a run; false (and nothing happens) while one is running.
    bool Start();
    bool Running() const { return running_; }
    void Stop();
    void Pause();
    void Continue();
    bool Paused() const;
    // Waits for the end of the run with the model lock given up, handling
    // the main thread's events meanwhile; false when the time ran out.
    bool WaitForEnd(int timeoutMs = -1);
    void StopAndWait();
    const TKemRunResult& LastResult() const { return result_; }

    // Called on the main thread when a run has ended.
    std::function<void(const TKemRunResult&)> OnFinished;

private:
    void Finished();

    TKemProgram* program_;
    framework::TWeakRef<framework::TElement> world_;
    std::unique_ptr<TKemThread> thread_;
    std::unique_ptr<QObject> context_;
    TKemRun* run_ = nullptr;
    bool running_ = false;
    TKemRunResult result_;
};

// The text a run's end shows: the message and the line counted from 1.
QString RunErrorText(const TKemRunResult& result);

// Stack of the script thread: deep recursion must not overflow it.
constexpr uint ScriptThreadStackSize = 512u * 1024u * 1024u;

} // namespace script
