/*
 * Searches for the stand group under the pointer on each mouse move and keeps the result in one
 * finder object. MouseMove sets the finder's coordinates, runs it and shows its texts in the
 * panels. MouseUp does not search again: it uses what the last move found, highlights it and
 * passes it on as output.
 */
#include "programs/quindar/map/ui/pskselector.h"

#include "programs/quindar/map/draw/forestfinders.h"

#include "framework/devices/device.h"
#include "framework/devices/projection.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/spatial/polyelements.h"
#include "platform/ui/interaction.h"
#include "script/shell/maintool.h"

#include <QLabel>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TPSKSelector) {}

// The finder is made only when the world's object model has "DATA" with "HIERARCHY" in it.
// Otherwise it stays null, and moving and clicking find nothing.
TPSKSelector::TPSKSelector()
{
    TWorld* world = script::World();
    auto* data = world ? dynamic_cast<TEntity*>(world->GetObjectModel()->FindElementByName(QStringLiteral("DATA")))
                       : nullptr;
    if (TElement* hierarchy = data ? data->FindElementByName(QStringLiteral("HIERARCHY")) : nullptr) {
        finder_ = new TGordSkupina;
        finder_->SetInput(hierarchy);
    }
}

TPSKSelector::~TPSKSelector() { Free(finder_); }

void TPSKSelector::SetStatusPanels(const QList<QLabel*>& panels)
{
    panels_.clear();
    for (QLabel* label : panels)
        panels_ << label;
}

void TPSKSelector::MouseMove(TVardoMouseEvent& event, bool& handled)
{
    handled = true;
    // A move that arrives while a search is still running is dropped, so the finder's input and
    // result are not changed under it.
    if (!finder_ || finder_->IsBusy())
        return;
    const TWorldPoint p = PixelToWorld(event.X, event.Y);
    finder_->X = p.X;
    finder_->Y = p.Y;
    // Reset before each search, so a hit from the previous position cannot pass for one here.
    finder_->Found = false;
    finder_->DoIt();
    const QString texts[] = {finder_->GetLHC(), finder_->GetODD(), finder_->GetDIL(), finder_->GetPOR(),
                             finder_->GetPSk()};
    // Fewer panels than texts are allowed: with three, only the first three texts are shown.
    // Labels are held by QPointer, so one deleted meanwhile is skipped, and a miss blanks the
    // panels.
    for (int i = 0; i < 5 && i < panels_.size(); ++i)
        if (QLabel* label = panels_[i])
            label->setText(finder_->Found ? texts[i] : QString());
}

void TPSKSelector::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    // Only the left button (0) over a found group is handled; for other clicks handled keeps the
    // value it came with.
    if (event.Button != 0 || !finder_ || !finder_->Found)
        return;
    handled = true;
    try {
        Highlight();
        SetOutput(finder_->Output());
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Hledač porostní skupiny: ") + QString::fromUtf8(e.what()));
    }
}

// A white back-diagonal hatch, then a black forward-diagonal one with a red
// outline, and crosses at the reference point (arms of 5 pixels).
void TPSKSelector::Highlight()
{
    TDevice* device = GetDevice();
    TAreaElement* kept = finder_->GetKeptArea();
    auto* found = dynamic_cast<TAreaElement*>(finder_->Output());
    TPageProjection* projection = device ? device->Projection() : nullptr;
    if (!device || !kept || !found || !projection)
        return;
    constexpr qint32 kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;
    device->BeginOutput();
    // The clear pen keeps the white hatch without an outline; the red outline comes with the
    // second pass.
    device->SetPen(TDevicePen{kWhite, 1, TPenStyle::psClear});
    device->SetBrush(TDeviceBrush{kWhite, TBrushStyle::bsBDiagonal});
    device->DrawArea(kept);
    device->SetPen(TDevicePen{kRed, 1, TPenStyle::psSolid});
    device->SetBrush(TDeviceBrush{kBlack, TBrushStyle::bsFDiagonal});
    device->DrawArea(kept);
    // Drawing is in world coordinates, so the five pixels are converted first and the arms look
    // equally long at any scale.
    const double arm = projection->DeviceLengthToWorld(5);
    const double x = found->GetX(), y = found->GetY();
    auto line = [&](double dx1, double dy1, double dx2, double dy2) {
        device->MoveTo(x + dx1, y + dy1);
        device->LineTo(x + dx2, y + dy2);
    };
    line(-arm, -arm, arm, arm);
    line(-arm, arm, arm, -arm);
    device->SetPen(TDevicePen{kWhite, 1, TPenStyle::psSolid});
    line(-arm, 0, arm, 0);
    line(0, -arm, 0, arm);
    device->EndOutput();
}

void RegisterMapPanelClasses() { RegisterElementClass(TPSKSelector::StaticClass()); }

} // namespace quindar::map
