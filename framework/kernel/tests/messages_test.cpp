// Framework messages: sending, posting through the event loop, passing up
// to owners, and the world's delivery.
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace framework;

namespace {

struct TReceived {
    QString receiver;
    qint32 code;
    QString receiverField;
};
std::vector<TReceived> g_received;

// Records what it handles; optionally marks it handled, keeps it or throws.
class TListener : public TOwnerEntity {
    VARDO_CLASS(TListener, TOwnerEntity)
public:
    bool Handles = false;
    bool Keeps = false;
    bool Throws = false;
    TVardoMessage* Kept = nullptr;
    void HandleMessage(TVardoMessage*& message, bool& handled) override
    {
        g_received.push_back({Name(), message->Message(), message->Receiver() ? message->Receiver()->Name() : QString()});
        if (Throws)
            throw Exception(QStringLiteral("selhal handler"));
        if (Handles)
            handled = true;
        if (Keeps) {
            Kept = message;
            message = nullptr;
        }
    }
};
VARDO_DESCRIBE(TListener) {}

class TListeningTool : public TTechnology {
    VARDO_CLASS(TListeningTool, TTechnology)
public:
    void HandleMessage(TVardoMessage*& message, bool& handled) override
    {
        g_received.push_back({Name(), message->Message(), message->Receiver() ? message->Receiver()->Name() : QString()});
        inherited::HandleMessage(message, handled);
    }
};
VARDO_DESCRIBE(TListeningTool) {}

template <class T>
T* Named(const char* name)
{
    auto* e = new T;
    e->SetName(QString::fromUtf8(name));
    return e;
}

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterKernelClasses();
        g_received.clear();
        world.reset(new TWorld);
        world->InstallApplicationHooks();
    }
    void Deliver() { QCoreApplication::processEvents(); }
    QStringList Receivers() const
    {
        QStringList names;
        for (const auto& r : g_received)
            names.append(r.receiver);
        return names;
    }
    TOwned<TWorld> world;
};

} // namespace

TEST_F(Messages, PostedMessageWaitsForTheLoopAndIsFreedAfterHandling)
{
    TOwned<TListener> receiver(Named<TListener>("R"));
    auto* message = new TVardoMessage(5, nullptr, receiver.get(), nullptr);
    const TWeakRef<TVardoMessage> alive(message);
    message->Post();
    EXPECT_TRUE(g_received.empty());
    Deliver();
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].code, 5);
    EXPECT_FALSE(alive);
}

TEST_F(Messages, PostedMessageToAFreedReceiverIsDropped)
{
    auto* receiver = Named<TListener>("R");
    auto* data = Named<TOwnerElement>("D");
    auto* message = new TVardoMessage(5, nullptr, receiver, data);
    message->SetKillData(true);
    const TWeakRef<TVardoMessage> messageAlive(message);
    const TWeakRef<TOwnerElement> dataAlive(data);
    message->Post();
    Free(receiver);
    Deliver();
    EXPECT_TRUE(g_received.empty());
    EXPECT_FALSE(messageAlive);
    EXPECT_FALSE(dataAlive); // freed with the message
}

TEST_F(Messages, MessageWithoutReceiverGoesToTheMainTool)
{
    auto* tool = Named<TListeningTool>("Hlavní");
    world->SetMainTool(tool);
    TOwned<TElement> sender(new TElement);
    sender->PostMsg(77, nullptr, nullptr);
    Deliver();
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].receiver, "Hlavní");
    EXPECT_EQ(g_received[0].receiverField, "Hlavní");
}

TEST_F(Messages, WithoutMainToolTheMessageIsOnlyFreed)
{
    auto* message = new TVardoTextMessage(8, nullptr, nullptr, nullptr);
    message->SetText(QStringLiteral("varování"));
    const TWeakRef<TVardoMessage> alive(message);
    message->SetPropertyAsString(QStringLiteral("PostIt"), QStringLiteral("0")); // code 0: unchanged
    Deliver();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(g_received.empty());
}

TEST_F(Messages, PostItChangesTheCodeAndSendDeliversAtOnce)
{
    TOwned<TListener> receiver(Named<TListener>("R"));
    (new TVardoMessage(1, nullptr, receiver.get(), nullptr))->SetPostIt(9);
    (new TVardoMessage(2, nullptr, receiver.get(), nullptr))->SetSendIt(0);
    ASSERT_EQ(g_received.size(), 1u); // the sent one
    EXPECT_EQ(g_received[0].code, 2);
    Deliver();
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[1].code, 9);
}

TEST_F(Messages, HandlerMayKeepTheMessage)
{
    TOwned<TListener> receiver(Named<TListener>("R"));
    receiver->Keeps = true;
    receiver->PostMsg(3, receiver.get(), nullptr);
    Deliver();
    ASSERT_NE(receiver->Kept, nullptr);
    EXPECT_EQ(receiver->Kept->Sender(), receiver.get());
    Free(receiver->Kept);
}

TEST_F(Messages, PassToOwnersStopsAtTheFirstThatHandles)
{
    TOwned<TOwnerElement> element(new TOwnerElement);
    TVardoMessage message(4, element.get(), nullptr, nullptr);
    TVardoMessage* ref = &message;
    bool handled = false;
    element->PassToOwners(ref, handled); // no owners
    EXPECT_TRUE(handled);
    EXPECT_TRUE(g_received.empty());

    TOwned<TListener> a(Named<TListener>("A")), b(Named<TListener>("B")), c(Named<TListener>("C"));
    b->Handles = true;
    for (auto* owner : {a.get(), b.get(), c.get()})
        owner->SetNextElement(element.get());
    handled = false;
    element->PassToOwners(ref, handled);
    EXPECT_EQ(Receivers(), (QStringList{"A", "B"}));
    EXPECT_TRUE(handled);
    for (auto* owner : {a.get(), b.get(), c.get()})
        owner->SetElementToRemove(element.get());
}

TEST_F(Messages, PassToOwnersShowsAFailingOwnerAndGoesOn)
{
    platform::ScriptedInteraction ui;
    TOwned<TOwnerElement> element(new TOwnerElement);
    TOwned<TListener> a(Named<TListener>("A")), b(Named<TListener>("B"));
    a->Throws = true;
    a->SetNextElement(element.get());
    b->SetNextElement(element.get());
    TVardoMessage message(42, element.get(), nullptr, nullptr);
    TVardoMessage* ref = &message;
    bool handled = false;
    element->PassToOwners(ref, handled);
    EXPECT_EQ(Receivers(), (QStringList{"A", "B"}));
    EXPECT_EQ(ui.Texts("error"), QStringList{"42"});
    a->SetElementToRemove(element.get());
    b->SetElementToRemove(element.get());
}

TEST_F(Messages, PostMsgToOwnersAddressesEachOwner)
{
    TOwned<TOwnerElement> element(new TOwnerElement);
    std::vector<TOwned<TListener>> owners;
    for (const char* name : {"A", "B", "C"}) {
        owners.emplace_back(Named<TListener>(name));
        owners.back()->SetNextElement(element.get());
    }
    element->PostMsgToOwners(12, nullptr);
    Deliver();
    EXPECT_EQ(Receivers(), (QStringList{"A", "B", "C"}));
    for (const auto& r : g_received)
        EXPECT_EQ(r.receiverField, r.receiver);
    for (auto& o : owners)
        o->SetElementToRemove(element.get());
}

TEST_F(Messages, EnvelopePassesMessagesToItsOwner)
{
    TOwned<TListener> owner(Named<TListener>("Vlastník"));
    auto* envelope = new TEnvelopeEntity;
    owner->SetNextElement(envelope);
    envelope->PostMsg(6, envelope, nullptr);
    Deliver();
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].receiver, "Vlastník");
    EXPECT_EQ(g_received[0].receiverField, "Vlastník");
}

TEST_F(Messages, ExceptionsReachTheWorldLevelHandler)
{
    platform::ScriptedInteraction ui;
    TOwned<TListener> receiver(Named<TListener>("R"));
    receiver->Throws = true;
    receiver->PostMsg(1, receiver.get(), nullptr);
    Deliver();
    EXPECT_EQ(ui.Texts("error"), QStringList{"World Level Error :selhal handler"});
}
