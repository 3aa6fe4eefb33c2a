/*
 * Lays a grid of sheet rectangles over an element, sized from the printer's page, the scale and
 * the overlap. A new element, printer, scale or overlap goes straight to Recompute, which drops
 * the old grid and builds another from nothing. The sheets live in one child container, and the
 * object's own rectangle is grown to enclose them, which CenterPages relies on. SetOnePage only
 * stores its flag, so it takes effect at the next Recompute. When no grid can be made, there are
 * no sheets and both counts are zero.
 */
#include "programs/quindar/map/draw/printpages.h"

#include "framework/kernel/classbuilder.h"
#include "platform/ui/interaction.h"

#include <cmath>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TPrintPages) {}

namespace {

// Whole steps in a length, one more when the rest exceeds 0.001 of a step.
qint64 StepsIn(double length, double step)
{
    // The tolerance keeps rounding noise from costing an extra sheet: with a step of 100, a length
    // of 250 gives 3, but 200.05 gives 2, because its rest of 0.05 is below 0.1.
    const double whole = std::floor(length / step);
    return qint64(whole) + (length - whole * step > 0.001 * step ? 1 : 0);
}

} // namespace

void TPrintPages::SetPrinted(TRectEntity* element)
{
    printed_ = element;
    Recompute();
}

void TPrintPages::SetPrinter(TDevice* device)
{
    printer_ = device;
    Recompute();
}

void TPrintPages::SetScale(double scale)
{
    scale_ = scale;
    Recompute();
}

void TPrintPages::SetOverlap(double overlap)
{
    overlap_ = overlap;
    Recompute();
}

void TPrintPages::SetCenter(bool center)
{
    if (center == center_)
        return;
    center_ = center;
    Recompute();
}

TRectEntity* TPrintPages::Pages()
{
    // Recompute frees the container and nulls the pointer, so the first call after that makes a
    // new one.
    if (!pages_) {
        pages_ = new TRectEntity;
        SetNextElement(pages_);
    }
    return pages_;
}

int TPrintPages::PageCount() { return pages_ ? pages_->GetCount() : 0; }

TDrawRectangle* TPrintPages::Page(int index)
{
    return index >= 0 && index < PageCount() ? dynamic_cast<TDrawRectangle*>(pages_->GetElement(index)) : nullptr;
}

void TPrintPages::ClearPages()
{
    // Only the sheets go; the container stays, and Columns and Rows keep the values of the last
    // Recompute.
    if (pages_)
        pages_->FreeAll();
}

void TPrintPages::Recompute()
{
    if (pages_) {
        FreeElement(pages_);
        pages_ = nullptr;
    }
    // Everything derived is cleared before the first return, so an early exit cannot leave the
    // extent, counts or error of an earlier grid.
    GetRectangle()->Reset();
    columns_ = rows_ = 0;
    error_.clear();
    TRectEntity* element = printed_.Get();
    TDevice* printer = printer_.Get();
    if (!element || !printer)
        return;
    const double scale = GetScale();
    const double stepX = (printer->GetPageWidthUnits() - overlap_) * scale;
    const double stepY = (printer->GetPageHeightUnits() - overlap_) * scale;
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (!(stepX > 0) || !(stepY > 0)) {
        error_ = QStringLiteral("Přesah je větší než stránka.");
        platform::Ui().Error(error_);
        return;
    }
    const qint64 columns = onePage_ ? 1 : std::max<qint64>(1, StepsIn(element->GetWidth(), stepX));
    const qint64 rows = onePage_ ? 1 : std::max<qint64>(1, StepsIn(element->GetHeight(), stepY));
    // The product is taken in double because two large 64-bit counts could overflow as integers.
    if (!(double(columns) * double(rows) <= double(kMaxPrintPages))) {
        error_ = QStringLiteral("Příliš mnoho stránek tisku (%1 × %2).").arg(columns).arg(rows);
        platform::Ui().Error(error_);
        return;
    }
    columns_ = int(columns);
    rows_ = int(rows);
    TRectEntity* pages = Pages();
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            auto* page = new TDrawRectangle;
            page->PenColor = 0;
            page->PenStyle = TPenStyle::psSolid;
            page->BrushColor = 0xFFFFFF;
            page->BrushStyle = TBrushStyle::bsSolid;
            // Sheets advance by the step but reach back by the overlap: with a step of 100 and an
            // overlap of 10, sheet 0 spans -10 to 100 from the element's left edge and sheet 1
            // spans 90 to 200, sharing 10.
            const double x = element->GetMinX() + c * stepX, y = element->GetMinY() + r * stepY;
            page->GetRectangle()->Reset();
            page->GetRectangle()->IncludePoint(x - overlap_, y - overlap_);
            page->GetRectangle()->IncludePoint(x + stepX, y + stepY);
            pages->AddElementAndInclude(page);
            GetRectangle()->IncludeRectangle(page->GetRectangle());
        }
    if (center_)
        CenterPages();
}

void TPrintPages::CenterPages()
{
    TRectEntity* element = printed_.Get();
    if (!element || !pages_)
        return;
    // The shift is fixed before any sheet moves, from the extent Recompute has just gathered;
    // afterwards both the container's and this object's rectangles must be rebuilt, as they still
    // describe the old place.
    const double dx = element->GetCenterX() - GetCenterX(), dy = element->GetCenterY() - GetCenterY();
    for (int i = 0; i < pages_->GetCount(); ++i)
        if (auto* page = dynamic_cast<TRectEntity*>(pages_->GetElement(i)))
            page->MoveBy(dx, dy);
    pages_->RecalcRectangle();
    GetRectangle()->Reset();
    for (int i = 0; i < pages_->GetCount(); ++i)
        if (auto* page = dynamic_cast<TRectEntity*>(pages_->GetElement(i)))
            GetRectangle()->IncludeRectangle(page->GetRectangle());
}

} // namespace quindar::map
