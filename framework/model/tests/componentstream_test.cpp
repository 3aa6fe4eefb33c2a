// Component streams: each element's own record, in post-order.
#include "framework/geometry/rectentity.h"
#include "framework/model/componentstream.h"
#include "framework/model/loader.h"
#include "framework/model/modelfile.h"
#include "framework/model/tests/modeltesting.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace framework;
using namespace framework::testing;

namespace {
QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
} // namespace

TEST(ComponentStreams, RecordsRoundTripThroughTheLoader)
{
    RegisterAllClasses();
    QTemporaryDir dir;
    TPostedMessages posted;
    platform::ScriptedInteraction ui;
    const QString path = dir.filePath(QStringLiteral("stream.vrd"));

    TOwned<TRectEntity> root(new TRectEntity());
    root->SetName(QStringLiteral("mapa"));
    auto* point = new T2DCoordinate();
    point->SetX(1.5);
    point->SetY(-2);
    point->SetCS(3);
    auto* text = new TText();
    text->Text = QStringLiteral("Dílec");
    text->Orientation = 90;
    text->GetRectangle()->IncludePoint(10, 20);
    text->GetRectangle()->IncludePoint(30, 25);
    root->AddElementAndInclude(point);
    root->AddElementAndInclude(text);

    TOwned<TSaver> saver(new TSaver());
    EXPECT_EQ(saver->Name(), QStringLiteral("VARDO.VRD"));
    saver->SetName(path);
    saver->SetInput(root.get());
    root->MarkAll();
    saver->DoIt();
    const QByteArray bytes = ReadFile(path);
    // The coordinate's record: class name, ID 0, CS, then X and Y as raw doubles.
    EXPECT_EQ(bytes.left(4 + 1 + 15 + 2 + 2 + 16),
              "TPF0" + Hex("01" "060d") + "T2DCoordinate" + Hex("0200" "0203" "000000000000f83f" "00000000000000c0"))
        << bytes.toHex(' ').toStdString();
    // The root comes last: its elements' IDs, its name, its rectangle.
    EXPECT_TRUE(bytes.contains(Hex("060b") + "TRectEntity" + Hex("0202" "01" "0200" "0201" "00" "0604") + "mapa"));
    EXPECT_TRUE(bytes.endsWith(Hex("00")));

    // TLoad hands a component stream to TLoader.
    TOwned<TLoad> loader(new TLoad(path));
    loader->DoIt();
    TOwned<TElement> loaded(loader->Output());
    auto* back = dynamic_cast<TRectEntity*>(loaded.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name(), QStringLiteral("mapa"));
    EXPECT_EQ(back->GetRectangle()->GetWorldRect(), root->GetRectangle()->GetWorldRect());
    ASSERT_EQ(back->GetCount(), 2);
    auto* backPoint = static_cast<T2DCoordinate*>(back->GetElement(0));
    EXPECT_EQ(backPoint->GetX(), 1.5);
    EXPECT_EQ(backPoint->CS(), 3);
    auto* backText = static_cast<TText*>(back->GetElement(1));
    EXPECT_EQ(backText->Text, QStringLiteral("Dílec"));
    EXPECT_EQ(backText->Orientation, 90);
    EXPECT_EQ(backText->GetHeight(), 5);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(ComponentStreams, ReadingStopsAtAnUnregisteredClass)
{
    RegisterAllClasses();
    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
    const QString path = dir.filePath(QStringLiteral("bad.vrd"));
    WriteFile(path, "TPF0" + Hex("01" "0609") + "TNameElem" + Hex("0200" "0601") + "x" + Hex("00"));
    TOwned<TLoader> loader(new TLoader());
    loader->SetName(path);
    loader->DoIt();
    EXPECT_EQ(loader->Output(), nullptr);
    EXPECT_EQ(ui.Texts(QStringLiteral("error")), QStringList{QStringLiteral("Neregistrovaný element: TNameElem")});

    loader->SetName(QString());
    EXPECT_THROW(loader->DoIt(), EBadStreamName);
}
