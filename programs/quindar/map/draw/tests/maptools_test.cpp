// The interactive tools through synthesized mouse and key events: redraws
// and closes during a drawing, the viewer's zoom and click, panning strips,
// the image tool manager and picture files.
#include "programs/quindar/map/draw/imagetools.h"
#include "programs/quindar/map/draw/registration.h"

#include "framework/devices/projection.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/application.h"
#include "framework/kernel/world.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// A universal interpreter that counts its drawings; the first one can run
// messages posted meanwhile, as a long drawing does.
class TCountingInterpret : public TUniversalInterpret {
    VARDO_CLASS(TCountingInterpret, TUniversalInterpret)
public:
    void BeforeInterpret() override
    {
        // The base class prepares first; the count goes up before During runs, so a callback
        // already sees this drawing counted.
        TUniversalInterpret::BeforeInterpret();
        ++Drawings;
        // Limited to the first drawing, because a callback that posts a redraw would otherwise
        // post another from each drawing it causes.
        if (Drawings == 1 && During)
            During();
        // Delivers queued messages while the drawing is still under way, which is the nesting that
        // the redraw and close tests depend on.
        QCoreApplication::processEvents();
    }
    int Drawings = 0;
    std::function<void()> During;
};
VARDO_DESCRIBE(TCountingInterpret) {}

class MapTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapDrawClasses();
        world_.reset(new TWorld);
        world_->InstallApplicationHooks();
        manager_ = new TImageToolManager;
        manager_->Initialize();
        manager_->SetImage(&picture_);
        world_->SetNextElement(manager_);
        counting_ = new TCountingInterpret;
        manager_->SetInterpret(counting_);
        model_.reset(new TRectEntity);
        model_->GetRectangle()->IncludePoint(0, 0);
        // 1000 by 800 has the 5 : 4 shape of the 200 by 160 picture, and its centre is 500, 400.
        model_->GetRectangle()->IncludePoint(1000, 800);
        manager_->SetInput(model_.get());
    }
    void Pump()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // Posts one event and pumps, so its effect can be checked on the next line. The default shift
    // means the left button is held; releases pass 0.
    void Mouse(qint32 code, qint32 x, qint32 y, quint8 button = 0, quint8 shift = shiftstate::Left, bool active = true)
    {
        // PostMouseEvent takes button and shift before the coordinates, the other way round from
        // Mouse.
        manager_->PostMouseEvent(code, manager_, button, shift, x, y, active);
        Pump();
    }
    TPageProjection* Projection() { return manager_->GetDevice()->Projection(); }

    // Declared before world_, so it is destroyed after it and outlives the manager that draws into
    // it.
    TOffscreenPicture picture_{QSize(200, 160)};
    TOwned<TWorld> world_;
    // A plain pointer that the fixture never frees. A Close message may end the object's life, so
    // a test that closes must go through weak references afterwards.
    TImageToolManager* manager_ = nullptr;
    TCountingInterpret* counting_ = nullptr;
    TOwned<TRectEntity> model_;
    platform::ScriptedInteraction ui_;
};

TEST_F(MapTools, ToolsOfThePanel)
{
    // The panning tool is active without having been chosen.
    EXPECT_EQ(manager_->GetActiveToolName(), QStringLiteral("Posun"));
    // The viewer is named "VIEWER" and its name reads "Prohlížeč".
    EXPECT_EQ(manager_->FindTool(QStringLiteral("VIEWER")), nullptr);
    EXPECT_NE(dynamic_cast<TViewer*>(manager_->FindTool(QStringLiteral("Prohlížeč"))), nullptr);
    TOffscreenPicture other(QSize(10, 10));
    manager_->SetImage(&other); // a second picture is not taken
    EXPECT_EQ(manager_->Image(), &picture_);
    EXPECT_EQ(manager_->GetLeft(), 0); // no window
}

TEST_F(MapTools, ARedrawDuringADrawingDrawsAgainOnce)
{
    // The message is delivered by processEvents in BeforeInterpret, that is, inside the first
    // drawing.
    counting_->During = [&] { manager_->PostMsg(mapmsg::Redraw, manager_, nullptr); };
    manager_->DoIt();
    Pump();
    // One drawing from DoIt and one restarted after it; the redraw neither nests nor gets lost.
    EXPECT_EQ(counting_->Drawings, 2);
    EXPECT_FALSE(manager_->RestartPending());
}

TEST_F(MapTools, ACloseDuringADrawingClosesAfterIt)
{
    bool pendingWhileDrawing = false;
    counting_->During = [&] {
        manager_->PostMsg(mapmsg::Close, manager_, nullptr);
        // Delivers the close at once, so that the flag can be read while the drawing still runs.
        QCoreApplication::processEvents();
        pendingWhileDrawing = manager_->ClosePending();
    };
    // Taken before DoIt, since the close may free both objects; manager_ and counting_ are not
    // touched after it.
    TWeakRef<TImageToolManager> weak(manager_);
    const TWeakRef<TCountingInterpret> interpret(counting_);
    manager_->DoIt();
    Pump();
    EXPECT_TRUE(pendingWhileDrawing);
    if (interpret)
        EXPECT_EQ(interpret->Drawings, 1);
    // Holds whether the close freed the manager or left it closed: if it still exists, nothing may
    // be pending.
    if (TImageToolManager* m = weak.Get()) {
        EXPECT_FALSE(m->ClosePending());
        EXPECT_FALSE(m->IsOpen());
    }
}

TEST_F(MapTools, ViewerZoomsIntoARectangleAndCentresOnAClick)
{
    manager_->SetActiveToolName(QStringLiteral("Prohlížeč"));
    Pump();
    ASSERT_EQ(manager_->GetActiveToolName(), QStringLiteral("Prohlížeč"));
    const double scale = Projection()->Scale;
    // A drag zooms when it goes down and to the right and is larger than 2 × 2 pixels. Other
    // gestures in an active window count as a click at the point of release.
    const struct {
        const char* what;
        QPoint from, to;
        bool active, zooms;
    } cases[] = {{"a drag", {20, 20}, {120, 100}, true, true},
                 {"2 × 2 pixels", {50, 50}, {52, 52}, true, false},
                 {"up and to the left", {120, 100}, {20, 20}, true, false},
                 {"into an inactive window", {20, 20}, {120, 100}, false, false}};
    for (const auto& c : cases) {
        // The case before may have moved or zoomed the page, so each starts from the same view.
        Projection()->SetScale(scale);
        Projection()->SetCenterPoint({500, 400});
        // Must be worked out before the events: once the page is recentred, the same pixel means
        // another world point.
        const TWorldPoint target = manager_->PixelToWorld(c.to.x(), c.to.y());
        counting_->Drawings = 0;
        // The press is active in every case; c.active applies to the move and the release.
        Mouse(mapmsg::MouseDown, c.from.x(), c.from.y());
        Mouse(mapmsg::MouseMove, c.to.x(), c.to.y(), 0, shiftstate::Left, c.active);
        Mouse(mapmsg::MouseUp, c.to.x(), c.to.y(), 0, 0, c.active);
        if (c.zooms) {
            EXPECT_LT(Projection()->Scale, scale) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(Projection()->Scale, scale) << c.what;
            if (c.active) {
                // The release point counts, not the press: the drag from 120, 100 to 20, 20
                // centres on what was at 20, 20.
                EXPECT_NEAR(Projection()->Center_X, target.X, 1e-6) << c.what;
                EXPECT_NEAR(Projection()->Center_Y, target.Y, 1e-6) << c.what;
            } else
                EXPECT_DOUBLE_EQ(Projection()->Center_X, 500) << c.what;
        }
        // A whole gesture costs one drawing, and none in an inactive window.
        EXPECT_EQ(counting_->Drawings, c.active ? 1 : 0) << c.what;
    }
}

TEST_F(MapTools, KeysChangeTheScaleOnce)
{
    for (const char* tool : {"Prohlížeč", "Posun"}) {
        // The names go through fromUtf8 because "Prohlížeč" has letters outside Latin-1.
        manager_->SetActiveToolName(QString::fromUtf8(tool));
        Pump();
        const double scale = Projection()->Scale;
        manager_->PostKeyEvent(mapmsg::Key, manager_, key::F6, 0);
        Pump();
        // Handling the key twice, say by the manager and again by the tool, would give four times
        // the scale.
        EXPECT_DOUBLE_EQ(Projection()->Scale, 2 * scale) << tool;
        manager_->PostKeyEvent(mapmsg::Key, manager_, key::F5, 0);
        Pump();
        EXPECT_DOUBLE_EQ(Projection()->Scale, scale) << tool;
    }
}

TEST_F(MapTools, PanningPaintsTheUncoveredStripsAndMovesTheCentre)
{
    manager_->DoIt();
    Pump();
    QImage& bitmap = *picture_.Bitmap();
    // Black everywhere, so whatever panning paints in the white page colour can be counted.
    bitmap.fill(Qt::black);
    manager_->SetPageColor(0xFFFFFF);
    const TWorldPoint centre{Projection()->Center_X, Projection()->Center_Y};
    // Counts along row 80, the middle of the 160 rows.
    auto whiteColumns = [&] {
        int n = 0;
        for (int x = 0; x < bitmap.width(); ++x)
            n += (bitmap.pixel(x, 80) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        return n;
    };
    Mouse(mapmsg::StartDrag, 50, 50);
    Mouse(mapmsg::DragOver, 50, 50);
    Mouse(mapmsg::DragOver, 60, 50);
    EXPECT_EQ(whiteColumns(), 10); // a 10-pixel strip on the left edge
    // Blackened again so that the strip just counted does not count for the next move.
    bitmap.fill(Qt::black);
    Mouse(mapmsg::DragOver, 56, 50);
    EXPECT_EQ(whiteColumns(), 0); // back left: no new strip
    counting_->Drawings = 0;
    // The shift is measured from the first drag-over, not from the last one at 56, so here it is
    // zero.
    Mouse(mapmsg::DragDrop, 50, 50, 0, 0); // where the first drag-over was
    Mouse(mapmsg::EndDrag, 50, 50, 0, 0);
    EXPECT_DOUBLE_EQ(Projection()->Center_X, centre.X);
    EXPECT_DOUBLE_EQ(Projection()->Center_Y, centre.Y);
    EXPECT_EQ(counting_->Drawings, 1); // the redraw is still posted
    Mouse(mapmsg::StartDrag, 50, 50);
    Mouse(mapmsg::DragOver, 50, 50);
    // 20 pixels right and 10 up. The picture follows the mouse, so the centre goes the other way:
    // X falls by 20 pixels' length, and Y falls by 10, as world Y grows upwards while pixel Y
    // grows downwards.
    Mouse(mapmsg::DragDrop, 70, 40, 0, 0);
    EXPECT_NEAR(Projection()->Center_X, centre.X - Projection()->DeviceLengthToWorld(20), 1e-9);
    EXPECT_NEAR(Projection()->Center_Y, centre.Y - Projection()->DeviceLengthToWorld(10), 1e-9);
}

TEST_F(MapTools, PanningNeedsTheImageCanvasDevice)
{
    TOwned<TShiftImage> shift(new TShiftImage);
    TOwned<TBitmapDevice> other(new TBitmapDevice);
    shift->SetDevice(other.get());
    TVardoMouseEvent event;
    bool handled = false;
    shift->StartDrag(event, handled);
    shift->DragOver(event, handled);
    shift->DragDrop(event, handled);
    // With a device of another class the three handlers return without claiming the event.
    EXPECT_FALSE(handled);
    // other is declared after shift and so destroyed first; without this shift would be left
    // pointing at a freed device.
    shift->SetDevice(nullptr);
}

TEST(PictureFiles, WrittenBesideAndRenamedIn)
{
    QTemporaryDir dir;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    // One name for each format, chosen by the extension.
    for (const char* name : {"m.png", "m.bmp", "m.jpg"}) {
        ASSERT_TRUE(SaveImageAtomically(image, dir.filePath(QString::fromLatin1(name)))) << name;
        EXPECT_EQ(QImage(dir.filePath(QString::fromLatin1(name))).size(), QSize(4, 3)) << name;
    }
    // An existing picture is not cut short when the new one cannot be written.
    EXPECT_FALSE(SaveImageAtomically(image, dir.filePath("neni/m.png")));
    // Three pictures and nothing else: no temporary file stays behind, neither from the writes nor
    // from the failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    // A null image cannot be encoded, so the write fails while m.png already exists; the next
    // check finds the old picture whole.
    EXPECT_FALSE(SaveImageAtomically(QImage(), dir.filePath("m.png")));
    EXPECT_EQ(QImage(dir.filePath("m.png")).size(), QSize(4, 3));
}

} // namespace
