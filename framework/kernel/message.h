#pragma once
// Framework messages: small elements with a code, a sender, a receiver (none:
// the main tool) and an optional data element. Posted messages are
// delivered later by the world's hook, which frees them after handling.
// Sender, receiver and data are held weakly: a message never reaches freed
// memory, and a posted message whose receiver was freed is dropped.
#include "framework/kernel/element.h"

namespace framework {

class TVardoMessage : public TElement {
    VARDO_CLASS(TVardoMessage, TElement)
public:
    TVardoMessage();
    // The trailing flag is accepted and not stored (KillData stays false).
    TVardoMessage(qint32 code, TElement* sender, TElement* receiver, TElement* data, bool flag = false);
    ~TVardoMessage() override;

    // Queues the message for delivery; it belongs to the queue from now on.
    void Post();
    // Delivers the message at once through the same hook, which frees it.
    void Send();
    void SetPostIt(qint32 code);
    void SetSendIt(qint32 code);

    qint32 Message() const { return message_; }
    void SetMessage(qint32 code) { message_ = code; }
    TElement* Sender() const { return sender_.Get(); }
    void SetSender(TElement* sender) { sender_ = sender; }
    TElement* Receiver() const { return receiver_.Get(); }
    void SetReceiver(TElement* receiver) { receiver_ = receiver; }
    // A receiver was set and has been freed since.
    bool ReceiverIsGone() const { return receiver_.IsDangling(); }
    TElement* Data() const { return data_.Get(); }
    void SetData(TElement* data) { data_ = data; }
    bool KillData() const { return killData_; }
    void SetKillData(bool kill) { killData_ = kill; }
    double Time() const { return time_; }
    void SetTime(double time) { time_ = time; }

private:
    TWeakRef<TElement> sender_;
    TWeakRef<TElement> receiver_;
    qint32 message_ = 0;
    TWeakRef<TElement> data_;
    bool killData_ = false;
    double time_ = 0;
};

class TVardoTextMessage : public TVardoMessage {
    VARDO_CLASS(TVardoTextMessage, TVardoMessage)
public:
    QString GetText() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

private:
    QString text_;
};

// Message codes that the framework defines.
namespace msg {
constexpr qint32 UserMessage = 0;
constexpr qint32 ToolClosed = 1;
constexpr qint32 CloseRequest = 2;
constexpr qint32 ToolRequest = 3;
constexpr qint32 ErrorText = 8;
constexpr qint32 ProgressStart = 10;
constexpr qint32 ProgressValue = 11;
constexpr qint32 ProgressEnd = 12;
constexpr qint32 ProgressText = 13;
constexpr qint32 NextScriptLine = 22;
constexpr qint32 Interpret = 31;
constexpr qint32 RedrawArea = 32;
constexpr qint32 TileCountText = 44;
constexpr qint32 AddNextToSender = 57;
} // namespace msg

} // namespace framework
