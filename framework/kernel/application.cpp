#include "framework/kernel/application.h"

#include "framework/kernel/errors.h"
#include "framework/kernel/message.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

namespace framework {
namespace {

// A posted framework message on its way through the event queue. An event
// that is never delivered (the queue is dropped at exit) frees its message.
class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(TVardoMessage* message)
        : QEvent(QEvent::Type(TApplication::MessageEventType)), message_(message)
    {
    }
    ~TMessageEvent() override { Free(message_.Get()); }
    TVardoMessage* Take()
    {
        TVardoMessage* m = message_.Get();
        message_ = {};
        return m;
    }

private:
    TWeakRef<TVardoMessage> message_;
};

// Without a world: the receiver handles the message, then it is freed.
void DeliverToReceiver(TVardoMessage*& message, bool& handled)
{
    if (TElement* receiver = message->Receiver())
        receiver->HandleMessage(message, handled);
    Free(message);
}

} // namespace

VARDO_DESCRIBE(TApplication) {}

void TApplication::PostMessage(TVardoMessage* message)
{
    if (message)
        QCoreApplication::postEvent(this, new TMessageEvent(message));
}

void TApplication::SendMessage(TVardoMessage* message) { Deliver(message); }

void TApplication::SetHooks(TMessageHook messageHook, TExceptionHook exceptionHook, const void* owner)
{
    messageHook_ = std::move(messageHook);
    exceptionHook_ = std::move(exceptionHook);
    hooksOwner_ = owner;
}

void TApplication::ClearHooks(const void* owner)
{
    if (owner == hooksOwner_)
        SetHooks({}, {}, nullptr);
}

bool TApplication::event(QEvent* event)
{
    if (event->type() != QEvent::Type(MessageEventType))
        return QObject::event(event);
    Deliver(static_cast<TMessageEvent*>(event)->Take());
    return true;
}

void TApplication::Deliver(TVardoMessage* message)
{
    if (!message)
        return;
    if (message->ReceiverIsGone()) {
        Free(message);
        return;
    }
    bool handled = false;
    try {
        if (messageHook_)
            messageHook_(message, handled);
        else
            DeliverToReceiver(message, handled);
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        HandleException(Exception(QStringLiteral("Neznámá chyba")));
    }
}

void TApplication::HandleException(const std::exception& error)
{
    if (exceptionHook_)
        exceptionHook_(error);
    else
        platform::Ui().Error(MessageOf(error));
}

void TApplication::ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void TApplication::Beep()
{
    if (beepHook_)
        beepHook_();
}

void TApplication::SetCursorHooks(std::function<void()> busy, std::function<void()> restore,
                                  std::function<void()> reset)
{
    busyHook_ = std::move(busy);
    restoreHook_ = std::move(restore);
    resetHook_ = std::move(reset);
}

// Nested busy scopes (an entity freeing entities) change the cursor once.
void TApplication::ShowBusyCursor()
{
    if (busyDepth_++ == 0 && busyHook_)
        busyHook_();
}

void TApplication::RestoreCursor()
{
    if (busyDepth_ > 0 && --busyDepth_ == 0 && restoreHook_)
        restoreHook_();
}

void TApplication::ResetCursor()
{
    busyDepth_ = 0;
    if (resetHook_)
        resetHook_();
}

QString TApplication::ExeName() const { return platform::ProgramFile(); }

TApplication& Application()
{
    static QPointer<TApplication> application;
    if (!application) {
        application = new TApplication;
        if (QCoreApplication* core = QCoreApplication::instance()) {
            application->moveToThread(core->thread());
            application->setParent(core); // freed with the Qt application
        }
    }
    return *application;
}

} // namespace framework
