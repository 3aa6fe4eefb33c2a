#include "framework/kernel/message.h"

#include "framework/kernel/application.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/errors.h"
#include "platform/text/delphidate.h"
#include "platform/ui/interaction.h"

#include <QDateTime>

namespace framework {

VARDO_DESCRIBE(TVardoMessage)
{
    c.Integer("Message", &Self::message_);
    c.Object("Sender", &Self::sender_);
    c.Object("Receiver", &Self::receiver_);
    c.Object("Data", &Self::data_);
    c.Boolean("KillData", &Self::killData_).Default(0);
    c.Float("Time", &Self::time_).TypeName(QStringLiteral("TDateTime"));
    c.Integer("PostIt", nullptr, &Self::SetPostIt);
    c.Integer("SendIt", nullptr, &Self::SetSendIt);
}

VARDO_DESCRIBE(TVardoTextMessage)
{
    c.String("Text", &Self::GetText, &Self::SetText);
}

TVardoMessage::TVardoMessage() : time_(platform::SerialFromDateTime(QDateTime::currentDateTime())) {}

TVardoMessage::TVardoMessage(qint32 code, TElement* sender, TElement* receiver, TElement* data, bool)
    : TVardoMessage()
{
    message_ = code;
    sender_ = sender;
    receiver_ = receiver;
    data_ = data;
}

TVardoMessage::~TVardoMessage()
{
    if (killData_) {
        try {
            Free(data_.Get());
        } catch (...) {
        }
    }
}

void TVardoMessage::Post() { Application().PostMessage(this); }

void TVardoMessage::Send() { Application().SendMessage(this); }

void TVardoMessage::SetPostIt(qint32 code)
{
    if (code != 0)
        message_ = code;
    Post();
}

void TVardoMessage::SetSendIt(qint32 code)
{
    if (code != 0)
        message_ = code;
    Send();
}

// The element's side of messaging.

void TElement::HandleMessage(TVardoMessage*&, bool&) {}

void TElement::PassToOwners(TVardoMessage*& message, bool& handled)
{
    if (HasNoOwner()) {
        handled = true;
        return;
    }
    const int n = GetOwnersCount();
    for (int i = 0; i < n; ++i) {
        TEntity* owner = GetOwner(i);
        if (!owner)
            continue;
        try {
            owner->HandleMessage(message, handled);
        } catch (...) {
            platform::Ui().Error(QString::number(message ? message->Message() : 0));
        }
        if (handled)
            break;
    }
    handled = true;
}

void TElement::SendMsg(qint32 code, TElement* receiver, TElement* data, bool flag)
{
    (new TVardoMessage(code, this, receiver, data, flag))->Send();
}

void TElement::PostMsg(qint32 code, TElement* receiver, TElement* data, bool flag)
{
    (new TVardoMessage(code, this, receiver, data, flag))->Post();
}

void TElement::SendMsgToOwners(qint32 code, TElement* data, bool flag)
{
    // A handler may free this element or change its owners meanwhile.
    std::vector<TWeakRef<TEntity>> owners;
    for (int i = 0; i < GetOwnersCount(); ++i)
        owners.emplace_back(GetOwner(i));
    const TWeakRef<TElement> self(this);
    for (const auto& owner : owners) {
        if (!self)
            break;
        if (!owner.IsDangling())
            (new TVardoMessage(code, this, owner.Get(), data, flag))->Send();
    }
}

void TElement::PostMsgToOwners(qint32 code, TElement* data, bool flag)
{
    const int n = GetOwnersCount();
    for (int i = 0; i < n; ++i)
        (new TVardoMessage(code, this, GetOwner(i), data, flag))->Post();
}

void TElement::PostTextMsg(qint32 code, const QString& text, TElement* receiver)
{
    auto* message = new TVardoTextMessage(code, this, receiver, nullptr);
    message->SetText(text);
    message->Post();
}

} // namespace framework

