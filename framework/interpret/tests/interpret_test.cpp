// Interpreters: the walk through layers and a script, messages 31 and 32,
// the break, failures, and strips.
#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/interpret/interpret.h"
#include "framework/interpret/rectinterpret.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "framework/model/tests/modeltesting.h"
#include "framework/spatial/spatial.h"
#include "framework/system/clock.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

using namespace framework;

namespace {
// Delivers posted messages to their receivers and keeps the code-8 texts
// of messages without one.
class TDelivery {
public:
    // The hook takes over delivery for the whole application: it frees each message and clears the
    // caller's reference, so neither may be used afterwards. A text that has a receiver goes to
    // that receiver and is not kept here.
    TDelivery()
    {
        Application().SetMessageHook([this](TVardoMessage*& message, bool& handled) {
            if (TElement* receiver = message->Receiver())
                receiver->HandleMessage(message, handled);
            else if (auto* text = dynamic_cast<TVardoTextMessage*>(message); text && text->Message() == msg::ErrorText)
                texts_ << text->GetText();
            Free(message);
            message = nullptr;
        });
    }
    // The hook holds a pointer to this object, so it has to be removed before the object goes.
    ~TDelivery() { Application().SetMessageHook(nullptr); }
    // Runs the event loop first, so that texts still waiting in the queue reach the hook. The list
    // is emptied on the way out: a second call returns just what came in between.
    QStringList Texts()
    {
        QCoreApplication::processEvents();
        return std::exchange(texts_, {});
    }

private:
    QStringList texts_;
};

// Fills areas black; counts what it drew.
class TFillInterpret : public TInterpret {
    VARDO_CLASS(TFillInterpret, TInterpret)
public:
    // An Input that is no area, or a missing device, returns before the count, so Drawn and Names
    // hold real drawings only.
    void DoIt() override
    {
        auto* area = dynamic_cast<TAreaElement*>(Input());
        if (!area || !Device())
            return;
        ++Drawn;
        Names << area->Name();
        Device()->GetBrush()->Color = 0;
        Device()->GetPen()->Style = TPenStyle::psClear;
        Device()->DrawArea(area);
        // Runs after the area is counted and drawn: a callback that reads Drawn sees the current
        // area included, so Drawn == 3 means the third area is done.
        if (OnDraw)
            OnDraw();
        // Thrown last, so a failing area has already been counted and drawn.
        if (Fail)
            throw Exception(QStringLiteral("bez barvy"));
    }
    int Drawn = 0;
    QStringList Names;
    bool Fail = false;
    std::function<void()> OnDraw;
};
VARDO_DESCRIBE(TFillInterpret) {}

// A script stand-in: one interpreter for every area.
class TAreaChooser : public TOwnerEntity, public TInterpretChooser {
    VARDO_CLASS(TAreaChooser, TOwnerEntity)
public:
    TFillInterpret* Fill = nullptr;
    qint32 Passes = 1;
    qint32 Selected = -1;
    // The interpreter becomes an element of this owner entity, which keeps it; Fill is just a
    // shortcut to it and must not be freed by a test.
    TAreaChooser() : Fill(new TFillInterpret()) { SetNextElement(Fill); }
    void PrepareChooserForDevice(TDevice* device) override { Fill->PrepareForDevice(device); }
    void ReleaseChooserDevice() override { Fill->ReleaseDevice(); }
    bool ChooserMatches(TElement* element) override { return dynamic_cast<TAreaElement*>(element) != nullptr; }
    TInterpret* ChooseInterpret(TElement*) override { return Fill; }
    qint32 ChooserPassesCount() override { return Passes; }
    void SelectChooserPass(qint32 pass) override { Selected = pass; }
    qint32 ChooserError() override { return 0; }
};
VARDO_DESCRIBE(TAreaChooser) {}

// Builds a closed-looking square from four corners, starting at (x, y) and going up first:
// Square(10, 10, 20, "a") covers 10 to 30 on both axes. The caller holds the result until it is
// put into an owner.
TAreaElement* Square(double x, double y, double size, const char* name)
{
    auto* e = new TAreaElement();
    e->SetName(QString::fromLatin1(name));
    for (TWorldPoint p : {TWorldPoint{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}}) {
        auto* c = new T2DCoordinate();
        c->SetX(p.X);
        c->SetY(p.Y);
        e->AddElementAndInclude(c);
    }
    return e;
}

// A white page with two squares, "a" at 10 to 30 and "b" at 60 to 80. With 1000 pixels per metre,
// scale 1000 and the centre at (50, 50), one world unit is one pixel and y runs upwards, so world
// (20, 20) is pixel (20, 80). The members go in reverse order: the map first, then the
// interpreter, and the device they draw on last.
struct TScene {
    TOwned<TBitmapDevice> device{new TBitmapDevice()};
    TOwned<TUniversalInterpret> interpret{new TUniversalInterpret()};
    TOwned<TOwnerEntity> map{new TOwnerEntity()};
    TAreaChooser* chooser = new TAreaChooser();
    TScene()
    {
        // Registration comes before the rest because layers look up both their element class and
        // their interpreter by name.
        RegisterCanvasDeviceClasses();
        RegisterSpatialClasses();
        RegisterInterpretClasses();
        RegisterElementClass(TFillInterpret::StaticClass());
        // Set before the bitmap is handed over, as the image made on the next line has no other
        // owner.
        device->SetOwnsBitmap(true);
        device->SetBitmap(new QImage(100, 100, QImage::Format_RGB888));
        device->Page()->SetResolution(1000, 1000);
        device->Page()->SetBackgroundColor(0xFFFFFF);
        device->Projection()->Setup({50, 50}, device->Page(), 1000);
        map->SetNextElement(Square(10, 10, 20, "a"));
        map->SetNextElement(Square(60, 60, 20, "b"));
        // The interpreter takes the script over and frees it when another one is set; chooser is
        // valid only until then.
        interpret->SetScript(chooser);
        interpret->SetDevice(device.get());
        interpret->SetInput(map.get());
    }
    // Flushes first, so that drawing still held back by the device is in the bitmap when the pixel
    // is read. The coordinates are pixels, with y counted from the top.
    QRgb Pixel(int x, int y)
    {
        device->Flush();
        return device->Bitmap()->pixel(x, y);
    }
};
} // namespace

TEST(Interpret, ScriptDrawsEveryAreaInEveryPass)
{
    TScene s;
    s.chooser->Passes = 2;
    s.device->BeginOutput();
    s.interpret->DoIt();
    // Two areas in each of two passes make four drawings; the last pass selected is 1 because
    // passes count from 0.
    EXPECT_EQ(s.chooser->Fill->Drawn, 4);
    EXPECT_EQ(s.chooser->Selected, 1);
    EXPECT_EQ(s.Pixel(20, 80), 0xFF000000); // world (20, 20)
    EXPECT_EQ(s.Pixel(50, 50), 0xFFFFFFFF);
    EXPECT_FALSE(s.interpret->Busy());
    s.chooser->Passes = 0; // a script with no pass draws nothing
    s.interpret->DoIt();
    EXPECT_EQ(s.chooser->Fill->Drawn, 4);
}

// Both bounds of the range are exclusive: with 1000 to 10000, a scale of 1001 shows the layer
// while 1000 and 10000 themselves hide it.
TEST(Interpret, LayersByClassAndScaleRange)
{
    struct Case {
        double scale;
        bool visible;
    } cases[] = {{5000, true}, {1000, false}, {10000, false}, {1001, true}};
    for (const Case& c : cases) {
        TScene s;
        // Frees the scene's chooser, so s.chooser must not be touched in this test. With no script
        // left, the run has to go through the layers.
        s.interpret->SetScript(nullptr);
        auto* layer = new TInterpretLayer();
        layer->SetLayerClassName(QStringLiteral("TAreaElement"));
        layer->SetInterpretName(QStringLiteral("TFillInterpret"));
        layer->MinScaleNumber = 1000;
        layer->MaxScaleNumber = 10000;
        ASSERT_TRUE(dynamic_cast<TFillInterpret*>(layer->GetInterpret()));
        // The map's own squares lie outside the layer and are not drawn by its interpreter, which
        // is why a visible layer counts one drawing and not three.
        layer->SetNextElement(Square(10, 10, 5, "c"));
        s.map->SetNextElement(layer);
        s.device->Projection()->SetScale(c.scale);
        s.interpret->DoIt();
        EXPECT_EQ(static_cast<TFillInterpret*>(layer->GetInterpret())->Drawn, c.visible ? 1 : 0) << c.scale;
        EXPECT_FALSE(s.interpret->InterpretByLayer);
    }
    // Its range is 0 to 0, which sets no bound, so the switch alone hides this layer at 5000.
    TInterpretLayer layer;
    layer.SwitchedOff = true;
    EXPECT_FALSE(layer.IsVisible(5000));
    layer.SetInterpretName(QStringLiteral("TNoSuchInterpret"));
    EXPECT_EQ(layer.GetInterpret(), nullptr);
    EXPECT_EQ(layer.GetInterpretName(), QString());
}

TEST(Interpret, MessageWithDataInterpretsOnlyDataAndIsIgnoredWhileBusy)
{
    TDelivery delivery;
    TScene s;
    // Index 1 is the square "b"; the map keeps it, so the message carries a pointer it does not
    // own.
    TElement* second = s.map->GetElement(1);
    // Pumping events inside a drawing delivers the new message while the run is still going. Were
    // it not ignored, each drawing would start another run and the names below would hold more
    // than one "b".
    s.chooser->Fill->OnDraw = [&] {
        // A message arriving while the run is busy is ignored.
        s.interpret->PostMsg(msg::Interpret, s.interpret.get(), nullptr);
        QCoreApplication::processEvents();
    };
    s.interpret->PostMsg(msg::Interpret, s.interpret.get(), second);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.chooser->Fill->Names, QStringList{QStringLiteral("b")});
    // The run on the message's data must leave the interpreter's own Input as it was, since the
    // next message without data depends on it.
    EXPECT_EQ(s.interpret->Input(), s.map.get());
    s.chooser->Fill->OnDraw = nullptr;
    // Without Data the whole Input is drawn on a cleared page.
    s.interpret->PostMsg(msg::Interpret, s.interpret.get(), nullptr);
    QCoreApplication::processEvents();
    // One drawing from the first message and two from this one, "a" and "b".
    EXPECT_EQ(s.chooser->Fill->Drawn, 3);
}

TEST(Interpret, RedrawMessageClearsAndDrawsOnlyTheGrownRectangle)
{
    TDelivery delivery;
    TScene s;
    s.device->BeginOutput();
    s.interpret->DoIt();
    // Paint the page grey, then redraw around the first square only.
    s.device->GetBrush()->Color = 0x808080;
    // Grey is neither the background nor the fill, so a pixel that is still grey afterwards proves
    // that the redraw did not reach it.
    s.device->FillRect({0, 0, 100, 100});
    // The area covers 15 to 20 and is grown by 10 on each side to 5 to 30. It is owned by the test
    // and has to live until the posted message has been processed.
    TOwned<TRectEntity> area(new TRectEntity());
    area->GetRectangle()->IncludePoint(15, 15);
    area->GetRectangle()->IncludePoint(20, 20);
    s.interpret->PostMsg(msg::RedrawArea, s.interpret.get(), area.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Pixel(12, 88), 0xFF000000);   // (12, 12) drawn again, clipped
    EXPECT_EQ(s.Pixel(28, 72), 0xFF000000);   // inside the grown rectangle
    EXPECT_EQ(s.Pixel(8, 92), 0xFFFFFFFF);    // cleared (5 - 30 grown by 10)
    EXPECT_EQ(s.Pixel(40, 60), 0xFF808080);   // (40, 40) lies beyond the grown rectangle
    EXPECT_EQ(s.Pixel(70, 30), 0xFF808080);   // the second square lies outside: untouched
    EXPECT_FALSE(s.device->Page()->UseClipRect);
    EXPECT_EQ(s.device->Page()->ClipRect, s.device->Page()->PageRect);
    // Data that is no rect entity does nothing.
    s.interpret->PostMsg(msg::RedrawArea, s.interpret.get(), s.chooser);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Pixel(70, 30), 0xFF808080);
}

TEST(Interpret, BreakEndsTheRunAndAFailureIsReported)
{
    TDelivery delivery;
    TScene s;
    // With the scene's two squares this gives 52 areas, far more than the three that are drawn
    // before the run stops.
    for (int i = 0; i < 50; ++i)
        s.map->SetNextElement(Square(i, i, 2, "n"));
    qint64 now = 1000;
    // The run reads its time from this clock, which stands still unless the test moves it, so the
    // outcome does not depend on the speed of the machine.
    SetMonotonicClock([&] { return now; });
    s.chooser->Fill->OnDraw = [&] {
        // The break is asked for from the first drawing on, but time does not move until the third
        // one, when it jumps by 201 ms and passes the check interval. Areas one and two are thus
        // drawn although the break is already pending.
        s.interpret->SetBreakWork(true);
        if (s.chooser->Fill->Drawn == 3)
            now += TUniversalInterpret::kCheckInterval + 1;
    };
    s.interpret->DoIt();
    // The break is noticed at the first check after 200 ms: three areas drawn.
    EXPECT_EQ(s.chooser->Fill->Drawn, 3);
    // The clock function refers to a local variable of this test, so it must not stay installed
    // after the test ends.
    SetMonotonicClock({});
    EXPECT_TRUE(delivery.Texts().isEmpty()); // a break is no failure
    EXPECT_FALSE(s.interpret->Busy());

    // A failure outside the per-element handling ends the run with a code-8 text.
    s.chooser->Fill->OnDraw = nullptr;
    s.chooser->Fill->Fail = true;
    // Input is now the area itself and not a container.
    s.interpret->SetInput(s.map->GetElement(0));
    // The name becomes part of the reported text, which the last check compares in full.
    s.interpret->SetName(QStringLiteral("FST"));
    s.interpret->DoIt();
    const QStringList texts = delivery.Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], QStringLiteral("Interpretace \"FST\" selhala: bez barvy"));
}

TEST(Interpret, TiledRunDrawsEveryStrip)
{
    TDelivery delivery;
    TScene s;
    s.interpret->Tile = true;
    s.device->BeginOutput();
    s.interpret->DoIt();
    // The run draws through a strip device in between; afterwards the interpreter must hold the
    // original device again.
    EXPECT_EQ(s.interpret->Device(), s.device.get());
    EXPECT_EQ(s.Pixel(20, 80), 0xFF000000);
    EXPECT_EQ(s.Pixel(70, 30), 0xFF000000);
    EXPECT_EQ(s.Pixel(50, 50), 0xFFFFFFFF);
    // Each strip walks the whole map.
    auto* strips = dynamic_cast<TTileDevice*>(s.interpret->GetTileDevice());
    ASSERT_TRUE(strips);
    // Two squares walked in each of eight strips make 16 drawings, even though a square lies in a
    // few strips only.
    EXPECT_EQ(s.chooser->Fill->Drawn, 2 * 8);
}

TEST(Interpret, ContainerGrowsWithItsRectEntities)
{
    TOwned<TInterpretContainer> container(new TInterpretContainer());
    container->SetNextElement(Square(10, 20, 5, "a"));
    container->SetNextElement(new T2DCoordinate()); // no rect entity: not included
    container->SetNextElement(Square(-5, 0, 2, "b"));
    // The first square spans 10 to 15 by 20 to 25 and the second -5 to -3 by 0 to 2; their union
    // is -5 to 15 by 0 to 25.
    EXPECT_EQ(container->GetRectangle()->GetWorldRect(), (TWorldRect{-5, 0, 15, 25}));
    EXPECT_EQ(container->GetCount(), 3);
}

TEST(Interpret, LayersReadBackFromAModelFile)
{
    // The loader creates objects by class name, so the classes have to be registered before the
    // file is read.
    framework::testing::RegisterAllClasses();
    TScene s; // registers the interpreter classes
    QTemporaryDir dir;
    framework::testing::TPostedMessages posted;
    platform::ScriptedInteraction ui;
    TOwned<TInterpretContainer> container(new TInterpretContainer());
    auto* layer = new TInterpretLayer();
    layer->SetLayerClassName(QStringLiteral("TAreaElement"));
    layer->SetInterpretName(QStringLiteral("TFillInterpret"));
    layer->MinScaleNumber = 1000;
    layer->Path = QStringLiteral("porosty");
    container->SetNextElement(layer);
    const QString path = dir.filePath(QStringLiteral("vrstvy.vrd"));
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(container.get());
    saver->DoIt();
    ASSERT_EQ(saver->Error(), 0);
    TOwned<TLoad> loader(new TLoad(path));
    loader->DoIt();
    // The loaded tree is held here, and the layer fetched from it below is valid as long as this
    // holder is.
    TOwned<TElement> back(loader->Output());
    auto* loaded = dynamic_cast<TInterpretLayer*>(static_cast<TEntity*>(back.get())->GetElement(0));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetLayerClassName(), QStringLiteral("TAreaElement"));
    EXPECT_TRUE(dynamic_cast<TFillInterpret*>(loaded->GetInterpret()));
    EXPECT_DOUBLE_EQ(loaded->MinScaleNumber, 1000);
    EXPECT_EQ(loaded->Path, QStringLiteral("porosty"));
    // A property that can be written but not read back would still leave a layer behind, so the
    // warnings are checked as well as the values.
    const QStringList warnings = posted.Warnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(Interpret, ARectInterpreterRecordsWhatTheDeviceShows)
{
    TOwned<TDevice> device(new TDevice());
    T_Page* page = device->Page();
    page->PageRect = {0, 0, 1000, 500};
    page->SetResolution(1000, 1000);
    TPageProjection* projection = device->Projection();
    projection->Setup({0, 0}, page, 1000); // the page shows 1000 x 500 world units about (0, 0)
    TOwned<TRectInterpret> interpret(new TRectInterpret());
    interpret->PrepareForDevice(device.get());
    const TWorldRect clip = projection->GetClipWorldRect();
    EXPECT_EQ(interpret->GetVisibleMinX(), clip.MinX);
    EXPECT_EQ(interpret->GetVisibleMaxY(), clip.MaxY);
    const double w = clip.MaxX - clip.MinX, h = clip.MaxY - clip.MinY;
    // The page must be wider than high; for a square one the turn by 90 degrees would change
    // nothing and the checks below would prove nothing.
    ASSERT_GT(w, h);

    // Turned by 90 degrees about the page's centre, the corners turned back
    // reach as far up and down as the page is wide.
    projection->RotateCenter_X = (clip.MinX + clip.MaxX) / 2;
    projection->RotateCenter_Y = (clip.MinY + clip.MaxY) / 2;
    projection->Angle = std::numbers::pi / 2;
    interpret->PrepareForDevice(device.get());
    EXPECT_NEAR(interpret->GetVisibleMinX(), clip.MinX, 1e-9);
    EXPECT_NEAR(interpret->GetVisibleMaxX(), clip.MaxX, 1e-9);
    // With bounds of about -500 to 500 by -250 to 250, the corner (-500, -250) turns to (250,
    // -500) and the opposite one to (-250, 500). Y therefore grows to -500 to 500, while X keeps
    // the wider unturned bounds.
    EXPECT_NEAR(interpret->GetVisibleMinY(), projection->RotateCenter_Y - w / 2, 1e-9);
    EXPECT_NEAR(interpret->GetVisibleMaxY(), projection->RotateCenter_Y + w / 2, 1e-9);
    interpret->ReleaseDevice();
}
