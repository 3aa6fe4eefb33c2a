/*
 * Wraps the interaction in force so that questions and messages run on the thread of the
 * application object. Each override hands a lambda to OnMain, which runs it directly when it is
 * already on that thread or no application exists, and otherwise queues it there and blocks until
 * it has finished. Because the caller is blocked meanwhile, the lambdas can capture by reference
 * and leave the answer in a local of the override.
 */
#include "script/kem/mainthreadui.h"

#include "framework/kernel/modellock.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>
#include <QThread>

namespace script {

namespace {

class TMainThreadUi : public platform::Interaction {
public:
    explicit TMainThreadUi(platform::Interaction* inner) : inner_(inner) {}
    platform::Interaction* Inner() const { return inner_; }

    void Inform(const QString& t, const QString& c) override { OnMain([&] { inner_->Inform(t, c); }); }
    void Warn(const QString& t, const QString& c) override { OnMain([&] { inner_->Warn(t, c); }); }
    void Error(const QString& t, const QString& c) override { OnMain([&] { inner_->Error(t, c); }); }
    platform::Answer Ask(const QString& t, platform::Buttons b, platform::Answer d, const QString& c) override
    {
        platform::Answer a = d;
        OnMain([&] { a = inner_->Ask(t, b, d, c); });
        return a;
    }
    bool AskText(const QString& p, QString& v, const QString& c) override
    {
        bool ok = false;
        OnMain([&] { ok = inner_->AskText(p, v, c); });
        return ok;
    }
    QString ChooseFile(const QString& c, const QString& s, const QString& f, bool save) override
    {
        QString r;
        OnMain([&] { r = inner_->ChooseFile(c, s, f, save); });
        return r;
    }
    QString ChooseDirectory(const QString& c, const QString& s) override
    {
        QString r;
        OnMain([&] { r = inner_->ChooseDirectory(c, s); });
        return r;
    }

private:
    template <class F>
    void OnMain(F f)
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread()) {
            f();
            return;
        }
        // Must stand before the blocking call: a main thread waiting for the model lock would
        // otherwise never get to the queued lambda.
        framework::TModelUnlocked unlocked;
        QMetaObject::invokeMethod(app, [&] { f(); }, Qt::BlockingQueuedConnection);
    }

    platform::Interaction* inner_;
};

TMainThreadUi* installed = nullptr;

} // namespace

void InstallMainThreadUi()
{
    // Comparing addresses keeps a repeated call from wrapping the wrapper itself.
    if (installed && &platform::Ui() == installed)
        return;
    delete installed;
    installed = new TMainThreadUi(&platform::Ui());
    platform::SetUi(installed);
}

} // namespace script
