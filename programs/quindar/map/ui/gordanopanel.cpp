/*
 * Drives the forest view: reads or reuses the hierarchy, finds the unit named by the five codes,
 * and fits the projection to its rectangle. In the other direction it turns the pointer's world
 * position into codes by running a finder over the same hierarchy. Init creates the finder, and
 * Done or the destructor frees it. HierarchyRef links the two directions: Show sets it and picking
 * reads it.
 */
#include "programs/quindar/map/ui/gordanopanel.h"

#include "programs/quindar/map/draw/forestfinders.h"
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/model/hierarchy.h"

#include "framework/devices/projection.h"
#include "framework/geometry/rectentity.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "script/shell/maintool.h"

namespace quindar::map {

using namespace framework;

namespace {

void Tell(const QString& text) { platform::Ui().Inform(text); }

// Clears the flag when the scope ends, also by an exception.
struct TBusyScope {
    explicit TBusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~TBusyScope() { busy_ = false; }
    bool& busy_;
};

TWorldRect RectOf(TRectEntity* entity)
{
    return {entity->GetMinX(), entity->GetMinY(), entity->GetMaxX(), entity->GetMaxY()};
}

} // namespace

TGordanoPanel::TGordanoPanel(QWidget* parent) : TVardoPanel(parent) {}

TGordanoPanel::~TGordanoPanel() { DiscardFinder(); }

void TGordanoPanel::SetLHCDir(const QString& dir)
{
    if (!Initialized())
        return;
    TLesniMapa::SetLHCDir(dir);
    // The old finder was made before the folder changed, so a fresh one replaces it.
    RenewFinder();
}

// Starting and stopping ------------------------------------------------------------------

void TGordanoPanel::Init()
{
    TVardoPanel::Init();
    RunStartScripts(platform::ProgramDir());
    if (!finder_)
        finder_ = new TGordSkupina;
}

// Both Done and the destructor come through here, so the pointer must be nulled, or the second
// call would free the same object again.
void TGordanoPanel::DiscardFinder()
{
    Free(finder_);
    finder_ = nullptr;
}

void TGordanoPanel::Done()
{
    DiscardFinder();
    HierarchyRef = nullptr;
    TVardoPanel::Done();
}

// Does nothing once the finder is discarded, so a renewal cannot switch picking back on after
// Done.
void TGordanoPanel::RenewFinder()
{
    if (!finder_)
        return;
    Free(finder_);
    finder_ = new TGordSkupina;
}

// The forest ------------------------------------------------------------------------------

void TGordanoPanel::Show(bool renewAndRead)
{
    if (!Initialized())
        return;
    // While this flag is set SetAllByCoords returns at once, so codes are not overwritten by the
    // pointer while the forest is being read and searched.
    TBusyScope busy(Busy);
    if (renewAndRead) {
        RenewFinder();
        TRectEntity* known = HierarchyRef.Get();
        // Reading happens just when no hierarchy is known or the known one has no children; a
        // filled one is reused.
        if (!known || known->Count() == 0) {
            HierarchyRef = nullptr;
            ReadForest();
        }
    }
    TRectEntity* hierarchy = HierarchyOfData(true);
    if (!hierarchy)
        return;
    HierarchyRef = hierarchy;
    if (!renewAndRead && hierarchy->Count() == 0) {
        Tell(QStringLiteral("Objekt HIERARCHY je prázdný"));
        return;
    }
    auto* node = dynamic_cast<TRectEntity*>(FindSelected());
    if (!node) {
        Tell(QStringLiteral("Lesnický objekt ") + codes_[0] + u' ' + codes_[1] + u' ' + codes_[2] + u' ' + codes_[3] +
             u' ' + codes_[4] + QStringLiteral("\r\nnení v mapě nalezen"));
        return;
    }
    SelectMap(ActualMap);
    if (TPageProjection* projection = Projection())
        projection->FitToWorldRect(RectOf(node));
}

void TGordanoPanel::ShowTheForest() { Show(true); }

void TGordanoPanel::ReShowTheForest() { Show(false); }

void TGordanoPanel::ShowAll()
{
    if (!Initialized())
        return;
    RenewFinder();
    TRectEntity* hierarchy = HierarchyOfData(false);
    if (!hierarchy)
        return;
    SelectMap(ActualMap);
    if (TPageProjection* projection = Projection())
        projection->FitToWorldRect(RectOf(hierarchy));
    ReView();
}

// Picking is skipped while Show is at work or the finder is still running.
void TGordanoPanel::SetAllByCoords()
{
    if (!Initialized() || Busy || !finder_ || finder_->IsBusy())
        return;
    finder_->SetInput(HierarchyRef.Get());
    finder_->X = WorldX();
    finder_->Y = WorldY();
    // Cleared before each run, so a hit from the last position cannot pass for a new one.
    finder_->Found = false;
    finder_->DoIt();
    const bool found = finder_->Found;
    // On a miss all five codes become empty, so no code of an earlier unit stays behind.
    SetLHC(found ? finder_->GetLHC() : QString());
    SetODDELENI(found ? finder_->GetODD() : QString());
    SetDILEC(found ? finder_->GetDIL() : QString());
    SetPOROST(found ? finder_->GetPOR() : QString());
    SetSKUPINA(found ? finder_->GetPSk() : QString());
}

void TGordanoPanel::DrawSelected(qint32 brushColor, TBrushStyle brushStyle, qint32 /*penMode*/)
{
    TImageToolManager* manager = Manager();
    TDevice* device = manager ? manager->GetDevice() : nullptr;
    if (!device)
        return;
    device->SetBrush(TDeviceBrush{brushColor, brushStyle});
    if (TElement* node = FindSelected()) {
        TOwned<TDrawAreasRecursor> drawer(new TDrawAreasRecursor);
        drawer->SetDevice(device);
        drawer->SetInput(node);
        drawer->DoIt();
    }
    // Posted even when no unit was found.
    manager->PostMsg(mapmsg::Refresh, manager, nullptr);
}

} // namespace quindar::map
