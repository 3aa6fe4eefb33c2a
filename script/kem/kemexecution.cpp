/*
 * Drives one run of a program from start to reported end. Start creates a thread object that holds
 * the run state and the result, and run_ points into it so that Stop, Pause and Continue can reach
 * the run. The end arrives by the queued finished signal or by the polling in WaitForEnd, and both
 * lead to Finished.
 */
#include "script/kem/kemexecution.h"

#include "framework/kernel/modellock.h"
#include "framework/kernel/world.h"
#include "script/kem/mainthreadui.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace script {

class TKemThread : public QThread {
public:
    TKemThread(TKemProgram* program, framework::TWorld* world) : program_(program), world_(world) {}
    TKemRun Run;
    TKemRunResult Result;

protected:
    void run() override
    {
        framework::ModelLock().Lock();
        Result = program_->RunHere(Run, world_.Get());
        framework::ModelLock().ReleaseAll();
    }

private:
    TKemProgram* program_;
    framework::TWeakRef<framework::TWorld> world_;
};

TKemExecution::TKemExecution(TKemProgram* program, framework::TWorld* world)
    : program_(program), world_(world), context_(std::make_unique<QObject>())
{
}

TKemExecution::~TKemExecution()
{
    StopAndWait();
}

bool TKemExecution::Start()
{
    if (running_)
        return false;
    InstallMainThreadUi();
    thread_ = std::make_unique<TKemThread>(program_, static_cast<framework::TWorld*>(world_.Get()));
    thread_->setStackSize(ScriptThreadStackSize);
    // Set before the thread starts, so a Stop right after Start already reaches the run.
    run_ = &thread_->Run;
    running_ = true;
    QObject::connect(thread_.get(), &QThread::finished, context_.get(), [this] { Finished(); }, Qt::QueuedConnection);
    thread_->start();
    return true;
}

void TKemExecution::Finished()
{
    // WaitForEnd may have finished the run already; the queued call that comes later must then do
    // nothing.
    if (!running_ || !thread_ || !thread_->isFinished())
        return;
    thread_->wait();
    result_ = thread_->Result;
    run_ = nullptr;
    thread_.reset();
    // Cleared before the callback, so that OnFinished may start the next run.
    running_ = false;
    if (OnFinished)
        OnFinished(result_);
}

void TKemExecution::Stop()
{
    if (run_)
        run_->RequestStop();
}

void TKemExecution::Pause()
{
    if (run_)
        run_->SetPaused(true);
}

void TKemExecution::Continue()
{
    if (!run_ || !run_->Paused())
        return;
    if (program_->Debug)
        program_->DebugInfo.Send(debugmsg::Continued, -1);
    run_->SetPaused(false);
}

bool TKemExecution::Paused() const
{
    return run_ && run_->Paused();
}

bool TKemExecution::WaitForEnd(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (running_) {
        if (thread_->isFinished()) {
            Finished();
            break;
        }
        {
            // The script thread needs the model lock to reach its end; waiting with it held would
            // block both threads.
            framework::TModelUnlocked unlocked;
            thread_->wait(QDeadlineTimer(10));
        }
        // Window tools run as jobs on the main thread, so its events must be served or the script
        // would wait forever.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (timeoutMs >= 0 && clock.elapsed() > timeoutMs)
            return !running_;
    }
    return true;
}

void TKemExecution::StopAndWait()
{
    Stop();
    WaitForEnd();
}

QString RunErrorText(const TKemRunResult& result)
{
    if (result.Line < 0)
        return result.Message;
    return result.Message + QStringLiteral(" (řádek ") + QString::number(result.Line + 1) + u')';
}

} // namespace script
